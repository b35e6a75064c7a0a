/*
 * Runs the lesson chooser window and the file checks behind it. A tab click sets ChooserBook and
 * refills List1. The list entries come from the book's title file, padded with numbered entries up
 * to the last lesson that has text. Confirming or double-clicking leads to ChooseSelectedLesson,
 * which secures the user's copy of the text before it changes anything in the main window, then
 * loads the lesson there and unloads the chooser. Tabs and list entries count from 0, books and
 * lessons from 1.
 */
#include "lumeno/shell/form7.h"

#include "common/text_files.h"
#include "lumeno/shell/form11.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

using platform::forms::Font;

const Font kSong9{QStringLiteral("新宋体"), 9.0f};
const Font kSong9Bold{QStringLiteral("新宋体"), 9.0f, true};
constexpr int kDarkBlue = 0x800000;
const char* const kTabCaptions[kBookCount] = {"三年级上", "三年级下", "四年级上", "四年级下"};
// The tabs start 1160 apart but are 1170 wide, so neighbours overlap by 10: the first ends at
// 2490, the second starts at 2480.
constexpr float kTabLefts[kBookCount] = {1320, 2480, 3640, 4800};

QString tabPicture(bool chosen) {
    return platform::files::resolve(chosen ? QStringLiteral("\\Bitmap\\t.bmp")
                                           : QStringLiteral("\\Bitmap\\o.bmp"));
}

// The current user's folder name, when it is usable as one.
QString currentUser() {
    // The name becomes part of file paths, so one that isSafeComponent rejects turns into an empty
    // string, which callers treat as having no user.
    const QString user = form4().Combo1.text();
    return platform::files::isSafeComponent(user) ? user : QString();
}

}  // namespace

bool HasLessonText(int book, int lesson) {
    // Without a usable user name only the master counts here, whereas PrepareLessonCopy returns
    // false in that case.
    const QString user = currentUser();
    return (!user.isEmpty() && platform::files::fileExists(lessonUserPath(
                                   user, QString::number(book), QString::number(lesson)))) ||
           platform::files::fileExists(lessonMasterPath(book, lesson));
}

bool PrepareLessonCopy(int book, int lesson) {
    const QString user = currentUser();
    if (user.isEmpty()) {
        return false;
    }
    const QString copy = lessonUserPath(user, QString::number(book), QString::number(lesson));
    // An existing copy ends the work before the master is looked at, so whatever the user has
    // changed in it is never overwritten.
    if (platform::files::fileExists(copy)) {
        return true;
    }
    const QString master = lessonMasterPath(book, lesson);
    if (!platform::files::fileExists(master)) {
        return false;
    }
    // The folder comes first because the copy is written into it; the result of copyFile alone
    // decides what the caller is told.
    platform::files::makeFolder(QStringLiteral("\\user\\") + user + QStringLiteral("\\book\\") +
                                QString::number(book));
    return platform::files::copyFile(master, copy);
}

Form7::Form7() : Form(QStringLiteral("Form7")) {
    setCaption(QStringLiteral("lumeno"));
    setBorderStyle(0);
    move(0, 0, 12000, 9000);

    Label2.setCaption(QStringLiteral("选择课程"));
    Label2.setFont(kSong9Bold);
    Label2.move(1320, 1470, 1200, 180);
    Label3.setCaption(QStringLiteral("版本：2.0"));
    Label3.setFont(kSong9);
    Label3.move(9105, 480, 1200, 180);
    Label2.setBackStyle(0);
    Label3.setBackStyle(0);
    // Index i stands for book i + 1 in both arrays. The caption lies over its picture, so a click
    // may land on either control, and Label1_Click passes it on to Image1_Click.
    for (int i = 0; i < kBookCount; ++i) {
        platform::forms::Image& tab = Image1.add(i);
        tab.setStretch(true);
        tab.move(kTabLefts[i], 1890, 1170, 405);
        platform::forms::Label& caption = Label1.add(i);
        caption.setCaption(QString::fromUtf8(kTabCaptions[i]));
        caption.setBackStyle(0);
        caption.setForeColor(kDarkBlue);
        caption.setFont(kSong9);
        caption.setAutoSize(true);
        caption.move(kTabLefts[i] + 230, 1995);
    }
    // The note on book 1's exercises, shown after a click on book 1's tab.
    Label5.setCaption(QStringLiteral("注：第一册偶数课是练习"));
    Label5.setBackStyle(0);
    Label5.setFont(kSong9);
    Label5.move(1410, 7700, 3075, 225);
    Label5.setVisible(false);
    List1.setBackColor(0xFFFFFF);
    List1.setFont(kSong9);
    List1.move(1410, 2369, 9105, 5088);
    Command1.setCaption(QStringLiteral("确定"));
    Command1.move(7170, 7620, 1365, 435);
    Command2.setCaption(QStringLiteral("取消"));
    Command2.move(8940, 7620, 1365, 435);
    for (platform::forms::CommandButton* b : {&Command1, &Command2}) {
        b->setFont(kSong9);
    }
    Command3.move(10360, 1395, 285, 285);
    Command3.setToolTipText(QStringLiteral("取消"));
    Command7.add(0).move(11580, 78, 285, 285);
    Command7(0).setToolTipText(QStringLiteral("关闭"));
    Command7.add(1).move(11130, 78, 285, 285);
    Command7(1).setToolTipText(QStringLiteral("最小化"));
    Label6.setBackColor(0x875458);
    Label6.move(10590, 2115, 15, 5340);
    Line1.setX1(1320);
    Line1.setY1(2220);
    Line1.setX2(1320);
    Line1.setY2(2340);
    // The bar and the line were drawn to meet the frame of the window's background picture,
    // which is not here: beside the list they were two stray lines joining nothing.
    Label6.setVisible(false);
    Line1.setVisible(false);
    Timer1.setInterval(100);
    // The timer stays off until a double click on the list starts it; it then fires after 100 ms.
    Timer1.setEnabled(false);

    onLoad([this] { Form_Load(); });
    onResize([this] { Form_Resize(); });
    // Closed through the window manager, the chooser cancels, which brings the main window back.
    setCloseProcedure([this] { Cancel(); });
    onMouseDown([this](int b, int s, float x, float y) { Form_MouseDown(b, s, x, y); });
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    Command7.onClick([this](int index) { Command7_Click(index); });
    Image1.onClick([this](int index) { Image1_Click(index); });
    Label1.onClick([this](int index) { Label1_Click(index); });
    List1.onDblClick([this] { List1_DblClick(); });
    Timer1.onTimer([this] { Timer1_Timer(); });
}

void Form7::Form_Load() {
    dpiFactor_ = ScaleWindowForDpi(*this, DpiScaling{false, true});
    Form6& main = form6();
    if (main.WinOrder.toVal() == 1) {
        SetUiFont(*this, dpiFactor_);
    }
    centre();

    // The lesson current until now goes on the review schedule.
    ScheduleCurrentLesson();

    const std::optional<double> book = main.CurrentBook.toNumber();
    // A missing, non-numeric or out-of-range book falls back to 1. Fractions are cut off: 2.7
    // gives book 2, while 4.5 exceeds kBookCount and gives 1.
    ChooserBook = book && *book >= 1 && *book <= kBookCount ? static_cast<int>(*book) : 1;
    MarkTab(ChooserBook - 1);
    // Filling must precede the selection below, since it clears the list and selects entry 0.
    FillLessonList();

    // The current lesson's entry; when there is none, the first entry stays selected. Either
    // way the main window's title takes the selected entry.
    const std::optional<double> lesson = main.CurrentLesson.toNumber();
    // Lesson 9 is entry 8. Lesson 500 gives 499, which lies past the end of the list, so entry 0
    // stays selected.
    const int entry = lesson ? static_cast<int>(*lesson) - 1 : -1;
    if (entry >= 0 && entry < List1.listCount()) {
        List1.setListIndex(entry);
    }
    if (List1.listIndex() >= 0) {
        main.Label1.setCaption(List1.text());
    }
    main.hide();
}

// Sets the picture of every tab, so the previously chosen one is reset without having to be
// remembered.
void Form7::MarkTab(int index) {
    for (int i = 0; i < kBookCount; ++i) {
        Image1(i).setPicture(tabPicture(i == index));
    }
}

int LastLessonWithText(int book) {
    // Checked before kLessonsOfBook is indexed.
    if (book < 1 || book > kBookCount) {
        return 0;
    }
    // Counting down makes gaps harmless: if only lessons 1, 2 and 50 of book 3 have text, the
    // result is 50.
    for (int lesson = kLessonsOfBook[book]; lesson >= 1; --lesson) {
        if (HasLessonText(book, lesson)) {
            return lesson;
        }
    }
    return 0;
}

// For "^Lesson 1 A^Lesson 4 D^" and a last lesson of 5, the result is "Lesson 1 A", "Lesson 2",
// "Lesson 3", "Lesson 4 D", "Lesson 5".
QStringList ChooserEntries(const QString& titleList, int lastLesson) {
    const int lessons = lastLesson;
    QStringList entries;
    // Does nothing when the list already holds `count` entries, so it can only add, never remove
    // or move.
    const auto listUpTo = [&entries](int count) {
        while (entries.size() < count) {
            entries.append(QStringLiteral("Lesson ") + QString::number(entries.size() + 1));
        }
    };
    // "^", then each title followed by "^"; a text without its final "^" ends at its last one.
    qsizetype p = 0;
    while (p < titleList.size()) {
        const qsizetype q = titleList.indexOf(QLatin1Char('^'), p + 1);
        if (q < 0) {
            break;
        }
        const QString title = titleList.mid(p + 1, q - p - 1);
        // The "^" that closes one title also opens the next.
        p = q;
        const QStringList words = title.split(QLatin1Char(' '));
        const std::optional<qint16> lesson =
            words.size() >= 2 ? platform::runtime::cInt(words.at(1)) : std::nullopt;
        // Only numbers up to the last lesson cause padding, so a garbled large number cannot flood
        // the list. A number lower than its place adds nothing, and the title simply goes next.
        if (lesson && *lesson <= lessons) {
            listUpTo(*lesson - 1);  // titles lost before it
        }
        entries.append(title);
    }
    listUpTo(lessons);
    return entries;
}

void Form7::FillLessonList() {
    const QString text = common::readTextFile(QStringLiteral("\\Title\\%1.knt").arg(ChooserBook));
    List1.clear();
    for (const QString& entry : ChooserEntries(text, LastLessonWithText(ChooserBook))) {
        List1.addItem(entry);
    }
    if (List1.listCount() > 0) {
        List1.setListIndex(0);
    }
    form6().tpk();
}

void Form7::SelectLesson() {
    ChooseSelectedLesson();
}

bool Form7::ChooseSelectedLesson() {
    const int entry = List1.listIndex();
    if (entry < 0) {
        return false;
    }
    // The entry-to-lesson step relies on ChooserEntries keeping each lesson in its place.
    const int book = ChooserBook;
    const int lesson = entry + 1;
    // The lesson becomes current only with its text; the current one stays otherwise.
    if (!PrepareLessonCopy(book, lesson)) {
        platform::forms::MsgBox(
            QStringLiteral("本课没有课文（第一册的偶数课是练习），请选择其他课程。"),
            platform::forms::vbInformation, QStringLiteral("提示"));
        return false;
    }
    Form6& main = form6();
    // Set before the sound path and the text are requested, because those calls are not passed the
    // book or lesson.
    main.CurrentBook = book;
    main.CurrentLesson = lesson;
    main.Label1.setCaption(List1.text());
    main.Label5.setCaption(QString::number(book));

    const QString sound = main.Option3.value() ? main.BritishSoundPath() : main.AmericanSoundPath();
    // A missing recording only brings up a message; the lesson is still loaded.
    if (!platform::files::fileExists(sound)) {
        platform::forms::MsgBox(QStringLiteral("本课的真人发音录音尚未安装。"),
                                platform::forms::vbInformation, QStringLiteral("提示"));
    }

    // Every study window starts the new lesson at its beginning.
    main.ResetStudyPositions();

    main.LoadLessonText();
    main.OpenLessonSound();
    main.tpk();
    main.show();
    // Unloading comes last, after the list's text has been read and the main window, hidden by
    // Form_Load, is visible again.
    unload();
    return true;
}

// The shared exit for the cancel and close buttons and the window manager. ChooserBook may differ
// from the main window's book by now, but it is never copied there on this path.
void Form7::Cancel() {
    // The current book and lesson never changed; the main window comes back as it was.
    Form6& main = form6();
    main.DeCode();
    main.show();
    unload();
}

void Form7::Command1_Click() {
    SelectLesson();
}

void Form7::Command2_Click() {
    Cancel();
}

void Form7::Command3_Click() {
    Cancel();
}

void Form7::Command7_Click(int index) {
    if (index == 0) {
        Cancel();
    } else if (index == 1) {
        setWindowState(1);
    }
}

void Form7::Image1_Click(int index) {
    Label5.setVisible(index == 0);
    MarkTab(index);
    // ChooserBook must change before the refill, which reads it to pick the title file.
    ChooserBook = index + 1;
    FillLessonList();
}

void Form7::Label1_Click(int index) {
    Image1_Click(index);
}

// Choosing unloads this form, which should not happen while its list is still handling the click.
void Form7::List1_DblClick() {
    // The choice waits until the double click has been handled.
    Timer1.setEnabled(true);
}

void Form7::Timer1_Timer() {
    // Stopped first so that one double click makes one choice. A refused lesson leaves the chooser
    // open, and a running timer would try it again 100 ms later.
    Timer1.setEnabled(false);
    SelectLesson();
}

void Form7::Form_MouseDown(int, int, float, float) {
    DragWindow(*this);
}

void Form7::Form_Resize() {
    List1.setFocus();
}

Form7& form7() {
    return platform::forms::Forms::get<Form7>();
}

}  // namespace lumeno
