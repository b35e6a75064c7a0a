/*
 * Keeps a user's lesson review schedule in a file and lists the lessons due today, one of which
 * can be opened. Loading the window does the scheduling: the file is read, unusable records drop
 * out, the main window's current lesson is entered and the result is written back before the list
 * is filled. Choosing a lesson moves the main window to it, while cancelling just brings that
 * window back. ScheduleCurrentLesson runs the same load for its effect on the file alone. Here a
 * damaged file is written over only after a copy of it was kept.
 */
#include "lumeno/shell/form11.h"

#include "lumeno/shell/form10.h"

#include "common/text_files.h"
#include "lumeno/shell/damaged_files.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/form7.h"
#include "lumeno/shell/review_schedule.h"
#include "lumeno/shell/study_windows.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/session_end.h"
#include "platform/runtime/dates.h"

namespace lumeno {

namespace {

using platform::forms::Font;
using platform::forms::MsgBox;

const Font kSong9{QStringLiteral("新宋体"), 9.0f};
const Font kSong9Bold{QStringLiteral("新宋体"), 9.0f, true};

}  // namespace

bool WriteReviewSchedule(const QString& path, const QString& schedule) {
    // The one place the schedule is written: only a usable schedule (checked in test builds).
    Q_ASSERT_X(isUsableSchedule(schedule), "WriteReviewSchedule", "an unusable schedule");
    return common::writeRtfFile(path, schedule);
}

QString reviewSchedulePath(const QString& user) {
    return QStringLiteral("\\user\\") + user + QStringLiteral("\\review.sim");
}

namespace {

// While the session is ending no box is shown, as it would wait for an answer.
void tellReviewScheduleDamaged(const QString& kept) {
    if (platform::forms::isSessionEnding()) {
        return;
    }
    MsgBox(QStringLiteral("复习计划文件已损坏，无法读出的复习日期已从计划中去掉。"
                          "损坏的文件保存在：") +
               kept,
           platform::forms::vbInformation, QStringLiteral("提示"));
}

}  // namespace

ReviewScheduleRead ReadReviewSchedule(const QString& user) {
    // A missing or unreadable file is the empty schedule.
    ReviewScheduleRead read;
    // The name becomes a folder in the path, so one that is not a safe component is neither read
    // nor copied, and the schedule stays empty.
    read.userOk = platform::files::isSafeComponent(user);
    QString found;
    const bool present = read.userOk && common::readTextFile(reviewSchedulePath(user), &found);
    // Only usable records are read (and written back); the file as found is kept before a save
    // rewrites it.
    read.text = usableSchedule(found, &read.damaged, &read.lost);
    // A file that is there but empty, or damaged with no record left, counts as at least one loss,
    // so that the user is told. A missing file is not present and stays undamaged.
    if (present && (read.damaged || found.isEmpty()) && reviewRecords(read.text).isEmpty()) {
        read.damaged = true;
        read.lost =
            qMax(read.lost, 1);  // a schedule with nothing left: made again as a missing one
    }
    if (read.userOk && read.damaged) {
        // An empty `kept` means that no copy could be made, and the callers then leave the file as
        // it is.
        read.kept = KeepDamagedOriginalNamed(reviewSchedulePath(user));
    }
    return read;
}

void MendReviewScheduleAtStart() {
    const QString user = form4().Combo1.text();
    const ReviewScheduleRead read = ReadReviewSchedule(user);
    // The write stands last in the condition, so it is tried only for a damaged file whose copy
    // exists.
    if (!read.damaged || read.kept.isEmpty() ||
        !WriteReviewSchedule(reviewSchedulePath(user), read.text)) {
        return;  // whole, or not to be written over: the review window reads it as found
    }
    // Damage that cost no record is mended without a message.
    if (read.lost > 0) {
        tellReviewScheduleDamaged(read.kept);
    }
}

Form11::Form11() : Form(QStringLiteral("Form11")) {
    setCaption(QStringLiteral("lumeno"));
    setBorderStyle(0);
    move(0, 0, 12000, 9000);

    Label1.add(1).setCaption(QStringLiteral("课程复习"));
    Label1(1).setFont(kSong9Bold);
    Label1(1).move(1320, 1620, 1200, 180);
    Label1.add(0).setCaption(QStringLiteral("今天需要复习的课程"));
    Label1(0).setFont(kSong9);
    Label1(0).move(1320, 1985, 2400, 180);
    List1.setFont(kSong9);
    List1.setBackColor(0xFFFFFF);
    List1.move(1245, 2235, 9480, 5088);
    Command2.setCaption(QStringLiteral("确定"));
    Command2.move(7470, 7560, 1365, 435);
    Command1.setCaption(QStringLiteral("取消"));
    Command1.move(9210, 7560, 1365, 435);
    Command2.setFont(kSong9);
    Command1.setFont(kSong9);
    Command12.move(10410, 1575, 240, 240);
    Command12.setToolTipText(QStringLiteral("使用要点"));
    Command7.add(0).move(11580, 80, 285, 285);
    Command7.add(1).move(11130, 80, 285, 285);
    Label2.setCaption(QStringLiteral("版本：2.0"));
    Label2.setFont(kSong9);
    Label2.move(9105, 480, 1200, 180);
    for (platform::forms::Label* label : {&Label1(0), &Label1(1), &Label2}) {
        label->setBackStyle(0);
    }

    onLoad([this] { Form_Load(); });
    onMouseDown([this](int b, int s, float x, float y) { Form_MouseDown(b, s, x, y); });
    // Closed through the window manager, the review window cancels, which brings the main window
    // back.
    setCloseProcedure([this] { Command1_Click(); });
    Command1.onClick([this] { Command1_Click(); });
    Command2.onClick([this] { Command2_Click(); });
    Command12.onClick([this] { Command12_Click(); });
    Command7.onClick([this](int index) { Command7_Click(index); });
    List1.onDblClick([this] { List1_DblClick(); });
}

void Form11::Form_Load() {
    // The date is taken once, so scheduling and the due list agree even if midnight passes during
    // the load.
    TodayDate = platform::runtime::date();
    dpiFactor_ = ScaleWindowForDpi(*this, DpiScaling{false, true});
    Form6& main = form6();
    if (main.WinOrder.toVal() == 1) {
        SetUiFont(*this, dpiFactor_);
    }
    centre();

    const QString user = form4().Combo1.text();
    const ReviewScheduleRead read = ReadReviewSchedule(user);
    // The new schedule is held in memory first, so the list below is right for this session even
    // when it cannot be saved.
    schedule_ = scheduleLesson(read.text, main.Label5.caption(), main.Label1.caption(), TodayDate);
    // Saved whether or not a record was added; not over a damaged file that could not be kept.
    saved_ = read.userOk && (!read.damaged || !read.kept.isEmpty()) &&
             WriteReviewSchedule(reviewSchedulePath(user), schedule_);
    if (saved_ && read.lost > 0) {
        tellReviewScheduleDamaged(read.kept);
    }

    List1.clear();
    for (const QString& entry : dueLessons(schedule_, TodayDate)) {
        List1.addItem(entry);
    }
    // The placeholder is an ordinary list entry, so the button is turned off to keep it from being
    // opened as a lesson.
    if (List1.listCount() == 0) {
        List1.addItem(kNothingToReview);
        Command2.setEnabled(false);
    }
    // From here the main window is hidden, so both cancelling and opening a lesson have to show it
    // again.
    main.hide();
}

void Form11::Command2_Click() {
    if (List1.listIndex() < 0) {
        MsgBox(QStringLiteral("请选择需要复习的课程！"), platform::forms::vbInformation,
               QStringLiteral("提示"));
        return;
    }
    const std::optional<ReviewEntry> entry = parseReviewEntry(List1.text());
    // The lesson copy is prepared before the main window's lesson fields change, so a failure here
    // leaves the learner on the old lesson with the list still open.
    if (!entry || !PrepareLessonCopy(entry->book, entry->lesson)) {
        MsgBox(QStringLiteral("这一课的课文无法打开。"), platform::forms::vbInformation,
               QStringLiteral("提示"));
        return;
    }
    Form6& main = form6();
    // The lesson current until now is saved before the due one replaces it.
    if (!main.SaveLessonBeforeSwitch()) {
        return;
    }
    main.CurrentLesson = entry->lesson;
    main.CurrentBook = entry->book;
    main.Label1.setCaption(entry->title);
    main.Label5.setCaption(QString::number(entry->book));
    main.LoadLessonText();

    const bool british = main.Option3.value();
    const QString sound = british ? main.BritishSoundPath() : main.AmericanSoundPath();
    // A missing recording is only reported; the lesson opens all the same, with its text.
    if (!platform::files::fileExists(sound)) {
        MsgBox(british ? QStringLiteral("本课的英音录音尚未安装。")
                       : QStringLiteral("本课的美音录音尚未安装。"),
               platform::forms::vbInformation, QStringLiteral("提示"));
    }

    main.ResetStudyPositions();

    main.show();
    main.OpenLessonSound();
    main.tpk();
    unload();
}

void Form11::Command1_Click() {
    form6().show();
    unload();
}

void Form11::Command7_Click(int index) {
    if (index == 0) {
        Command1_Click();
    } else if (index == 1) {
        setWindowState(1);
    }
}

void Form11::Command12_Click() {
    ShowTipsWindow(this);
}

void Form11::List1_DblClick() {
    // A double click does not pass through the disabled button, so the placeholder has to be ruled
    // out here as well.
    if (List1.text() != kNothingToReview) {
        Command2_Click();
    }
}

void Form11::Form_MouseDown(int, int, float, float) {
    DragWindow(*this);
}

// Gives false when the user name is not usable, when a damaged file could not be kept, or when the
// write failed. The load also hides the main window, and this function does not show it again.
bool ScheduleCurrentLesson() {
    Form11& review = form11();
    review.unload();  // a fresh load schedules, also when the window was open
    review.load();
    const bool saved = review.ScheduleSaved();
    review.hide();
    review.unload();
    return saved;
}

Form11& form11() {
    return platform::forms::Forms::get<Form11>();
}

}  // namespace lumeno
