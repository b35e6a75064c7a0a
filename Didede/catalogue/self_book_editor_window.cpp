/*
 * Lets the learner add sentences to the five self-built textbooks, and save times or delete in the
 * lesson that is open. Adding checks the boxes, builds a lesson record from them, appends it to
 * the lesson file on disk and then has the main window open that lesson. Saving times and deleting
 * are handed to the main window instead, and only when the two lists name the lesson it has open.
 * The main window takes its target from PickBook and PickIndex, so these are set before OpenPick
 * or PickDel is called.
 */
#include "Didede/catalogue/self_book_editor_window.h"

#include "Didede/catalogue/book_list.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"

namespace Didede {

namespace {

Form1& mainWindow() {
    return platform::forms::Forms::get<Form1>();
}

void tell(const QString& text) {
    platform::forms::MsgBox(text, platform::forms::vbOKOnly | platform::forms::vbInformation,
                            QStringLiteral("提示"));
}

// A time box's text when it holds seconds (empty counts as 0); nothing otherwise.
std::optional<QString> seconds(const QString& typed) {
    // " 5 " gives "5" and a blank box gives "0"; a nullopt makes the callers ask for seconds
    // again.
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        return QStringLiteral("0");
    }
    // Seconds as a lesson stores them (digits and one "."), within the longest lesson.
    if (!lessons::isUsableFieldValue(lessons::kStartField, text)) {
        return std::nullopt;
    }
    return text;
}

// Tells whether the character at i, which must lie inside the text, belongs to a word. Digits
// count as well as letters. A mark at the end of the text fails for want of a neighbour, so
// "don't" is one word, but "dogs'" is a word and a separate apostrophe.
bool isWordCharacter(const QString& text, qsizetype i) {
    const QChar c = text.at(i);
    if (c.isLetterOrNumber()) {
        return c.unicode() < 0x3000;  // Latin words; Chinese characters stand alone
    }
    // An apostrophe or hyphen inside a word ("don't", "well-known").
    return (c == u'\'' || c == u'-') && i > 0 && i + 1 < text.size() &&
           text.at(i - 1).isLetterOrNumber() && text.at(i + 1).isLetterOrNumber();
}

// The textbook the box names, when it is one of the five by its exact name.
bool isSelfBook(Form1& main, const QString& name) {
    for (const auto* book :
         {&main.NewBook1, &main.NewBook2, &main.NewBook3, &main.NewBook4, &main.NewBook5}) {
        // An empty name is refused even when a book's own name is empty, so an empty box never
        // picks a book.
        if (!name.isEmpty() && book->toText() == name) {
            return true;
        }
    }
    return false;
}

// The lesson the editor names is the one open in the main window.
bool editsOpenLesson(Form1& main, const SelfBookEditorWindow& editor) {
    // The list counts from 0 and LessonIndex from 1, so list index 2 stands for lesson 3.
    return main.CurrentBook == editor.Combo2.text() &&
           static_cast<int>(main.LessonIndex.toVal()) == editor.Combo1.listIndex() + 1;
}

}  // namespace

// Builds the English field of a record from typed text, as tokens closed by "^". A word is stored
// as typed and in its lower-case form, any other character alone: "Hi I" becomes "^Hi$hi$$$$$$^
// ^I$I$$$$$$^".
QString selfBookEnglishField(const QString& typed) {
    // Line breaks and runs of blanks become one space. safeRecordText must run before the loop, so
    // that it works on the typed text and not on the "^" and "$" added below.
    const QString text = lessons::safeRecordText(typed.simplified());
    QString field = QStringLiteral("^");
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i;
        while (end < text.size() && isWordCharacter(text, end)) {
            ++end;
        }
        // No word starts here, so the character, be it a space, a punctuation mark or a Chinese
        // character, becomes a token by itself. Without the step forward the loop would never end.
        if (end == i) {
            field += text.at(i) + QLatin1Char('^');
            ++i;
            continue;
        }
        const QString word = text.mid(i, end - i);
        const QString form = word == QStringLiteral("I") ? word : word.toLower();
        field += word + QLatin1Char('$') + form + QStringLiteral("$$$$$$^");
        i = end;
    }
    // Blank input leaves the opening "^" alone; the empty result tells Command1_Click that there
    // is no sentence.
    return field == QStringLiteral("^") ? QString() : field;
}

SelfBookEditorWindow::SelfBookEditorWindow() : Form(QStringLiteral("SelfBookEditorWindow")) {
    setCaption(QStringLiteral("自建课本"));
    setBorderStyle(1);
    move(0, 0, 7320, 5520);
    Label1.move(120, 165, 600, 300);
    Label1.setCaption(QStringLiteral("课本"));
    Combo2.move(720, 120, 3000, 300);
    Label2.move(3960, 165, 600, 300);
    Label2.setCaption(QStringLiteral("课文"));
    Combo1.move(4560, 120, 2520, 300);
    Combo1.setStyle(2);
    // The lessons must be added in order from 1, because the click procedures take list index + 1
    // as the lesson number.
    for (int n = 1; n <= catalogue::kSelfBookLessonCount; ++n) {
        Combo1.addItem(QStringLiteral("第%1课").arg(n));
    }
    Label3.move(120, 600, 3000, 300);
    Label3.setCaption(QStringLiteral("英文句子"));
    Text1.move(120, 900, 6960, 1080);
    Label4.move(120, 2100, 3000, 300);
    Label4.setCaption(QStringLiteral("中文翻译"));
    Text2.move(120, 2400, 6960, 1080);
    Label5.move(120, 3645, 600, 300);
    Label5.setCaption(QStringLiteral("开始"));
    Text3.move(720, 3600, 1200, 330);
    Label6.move(2160, 3645, 600, 300);
    Label6.setCaption(QStringLiteral("结束"));
    Text4.move(2760, 3600, 1200, 330);
    Command1.move(120, 4320, 1560, 480);
    Command1.setCaption(QStringLiteral("添加"));
    Command2.move(1920, 4320, 1560, 480);
    Command2.setCaption(QStringLiteral("保存时间"));
    Command3.move(3720, 4320, 1560, 480);
    Command3.setCaption(QStringLiteral("删除"));
    CloseCommand.move(5520, 4320, 1560, 480);
    CloseCommand.setCaption(QStringLiteral("关闭"));
    Timer1.setInterval(500);
    Timer1.setEnabled(false);
    onLoad([this] { Form_Load(); });
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    Command3.onClick([this] { Command3_Click(); });
    CloseCommand.onClick([this] { CloseCommand_Click(); });
    setCloseProcedure([this] { CloseCommand_Click(); });
    // The form sees a key before the control with the focus does, so Esc closes the window from
    // any of its boxes.
    setKeyPreview(true);
    onKeyDown([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    centre();
}

void SelfBookEditorWindow::Form_Load() {
    Form1& main = mainWindow();
    // Emptied first, so that loading again does not list the books twice.
    Combo2.clear();
    for (const auto* book :
         {&main.NewBook1, &main.NewBook2, &main.NewBook3, &main.NewBook4, &main.NewBook5}) {
        Combo2.addItem(book->toText());
    }
}

// The checks all come before the save, and the boxes are emptied only after it has succeeded, so a
// refused or failed sentence can be corrected and tried again.
void SelfBookEditorWindow::Command1_Click() {
    Form1& main = mainWindow();
    const QString book = Combo2.text();
    // An index of -1, with no lesson chosen, becomes 0 and is refused by the test below.
    const int lesson = Combo1.listIndex() + 1;
    if (!isSelfBook(main, book) || lesson < 1) {
        tell(QStringLiteral("请选择自建课本和课文"));
        return;
    }
    const QString english = selfBookEnglishField(Text1.text());
    if (english.isEmpty()) {
        tell(QStringLiteral("请输入英文句子"));
        return;
    }
    const auto start = seconds(Text3.text());
    const auto end = seconds(Text4.text());
    if (!start || !end) {
        tell(QStringLiteral("开始和结束时间请输入秒数"));
        return;
    }
    // The lesson as it is on disk; one that is there but cannot be read is not written over.
    QString text = QStringLiteral("*");
    // Without a file the text stays "*", a lesson with no sentences yet, and the new record
    // becomes its first.
    if (lessons::lessonFileExists(book, lesson)) {
        const auto read = lessons::readLessonFile(book, lesson);
        // A lesson found damaged is told of (where the file as found is kept).
        main.ShowDamagedLessonNotice();
        if (!read) {
            tell(QStringLiteral("课文保存失败"));
            return;
        }
        text = *read;
    }
    QStringList records = lessons::splitRecords(text);
    // The separators are put in place first, so that each field can then be filled by its own
    // constant.
    QString record = QStringLiteral("####");
    record = lessons::replaceRecordField(record, lessons::kEnglishField, english);
    record = lessons::replaceRecordField(record, lessons::kChineseField,
                                         lessons::safeRecordText(Text2.text().simplified()));
    record = lessons::replaceRecordField(record, lessons::kStartField, *start);
    record = lessons::replaceRecordField(record, lessons::kEndField, *end);
    records.append(lessons::normaliseRecord(record));
    // The textbook's first sentence makes its folder.
    if (platform::files::isSafeComponent(book)) {
        // The book's name becomes part of the path, hence the test that it can stand as a single
        // folder name.
        platform::files::makeFolder(QStringLiteral("\\Book\\") + book);
    }
    if (!lessons::saveLessonFile(book, lesson, lessons::joinRecords(records))) {
        tell(QStringLiteral("课文保存失败"));
        return;
    }
    // The times, book and lesson are not reset here, so the next sentence can be typed straight
    // away.
    Text1.setText(QString());
    Text2.setText(QString());
    main.PickBook = book;
    main.PickIndex = lesson;
    main.OpenPick();
}

void SelfBookEditorWindow::Command2_Click() {
    Form1& main = mainWindow();
    if (!editsOpenLesson(main, *this)) {
        tell(QStringLiteral("请先打开要编辑的自建课文"));
        return;
    }
    // Two blank boxes pass, since seconds reads them as "0". The results serve only as a check;
    // SavePickSound is called without arguments.
    if (!seconds(Text3.text()) || !seconds(Text4.text())) {
        tell(QStringLiteral("开始和结束时间请输入秒数"));
        return;
    }
    main.SavePickSound();
}

void SelfBookEditorWindow::Command3_Click() {
    Form1& main = mainWindow();
    // Keeps the deletion from reaching a lesson other than the one the learner has in view.
    if (!editsOpenLesson(main, *this)) {
        tell(QStringLiteral("请先打开要编辑的自建课文"));
        return;
    }
    main.PickBook = Combo2.text();
    main.PickIndex = Combo1.listIndex() + 1;
    main.PickDel();
}

// The button, the close procedure and Esc all end here, so Timer1 is stopped whichever way the
// window goes.
void SelfBookEditorWindow::CloseCommand_Click() {
    Timer1.setEnabled(false);
    hide();
}

void SelfBookEditorWindow::Form_KeyDown(int& keyCode, int) {
    if (keyCode == platform::forms::vbKeyEscape) {
        // The code is passed by reference; setting it to 0 marks the key as used, so the focused
        // control does not act on it too.
        keyCode = 0;
        CloseCommand_Click();
    }
}

SelfBookEditorWindow& selfBookEditorWindow() {
    return platform::forms::Forms::get<SelfBookEditorWindow>();
}

void openSelfBookEditor(Form1& main) {
    SelfBookEditorWindow& editor = selfBookEditorWindow();
    // Shown before its boxes are set, because Form_Load clears and refills Combo2 and could wipe a
    // name set earlier.
    editor.show(&main);
    editor.Combo2.setText(main.CurrentBook);
    editor.Combo1.setListIndex(static_cast<int>(main.LessonIndex.toVal()) - 1);
}

}  // namespace Didede
