// The review schedule as the user's lessons meet it: every lesson left is scheduled with six
// review days, and a shown review window lists and opens the lessons due today.
#include "lumeno/shell/form11.h"

#include "lumeno/shell/form10.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/form7.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/review_schedule.h"
#include "lumeno/shell/study_shell_test_support.h"
#include "lumeno/shell/user_list.h"
#include "platform/files/paths.h"
#include "platform/testing/user_actions.h"

#include <functional>

namespace lumeno {
namespace {

using platform::testing::click;
using testing::lessonTitle;
using testing::sampleLesson;

const QString kReview = QStringLiteral("\\user\\默认用户\\review.sim");

class ReviewTest : public testing::StudyShellTest {
  protected:
    // Whether the media engine opened the file of `programPath`.
    bool opened(const QString& programPath) const {
        const QString needle = QStringLiteral(" open \"") + real(programPath) + u'"';
        for (const QString& line : media.log()) {
            if (line.contains(needle)) {
                return true;
            }
        }
        return false;
    }
    // Shows the review window on `day` and returns its entries.
    QStringList entriesOn(const QDate& day) {
        clock.setNow(QDateTime(day, QTime(8, 0)));
        Form11& review = form11();
        review.show();
        QStringList entries;
        for (int i = 0; i < review.List1.listCount(); ++i) {
            entries.append(review.List1.list(i));
        }
        click(review.Command1);
        return entries;
    }
};

TEST_F(ReviewTest, ALessonStudiedOnTheFifthOfJanuaryIsDueOnItsSixDaysOnly) {
    Form6& main = start();  // the virtual clock starts on 2024/1/5
    click(main.Command3);
    click(form7().Command2);
    const QString entry = QStringLiteral("第1册 ") + lessonTitle(1, 1);
    const QList<QDate> due = {QDate(2024, 1, 6), QDate(2024, 1, 9), QDate(2024, 1, 14),
                              QDate(2024, 2, 3), QDate(2024, 3, 4), QDate(2024, 4, 13)};
    for (QDate day(2024, 1, 5); day <= QDate(2024, 4, 20); day = day.addDays(1)) {
        const QStringList entries = entriesOn(day);
        if (due.contains(day)) {
            EXPECT_EQ(entries, QStringList{entry}) << day.toString(Qt::ISODate).toStdString();
        } else {
            EXPECT_EQ(entries, QStringList{kNothingToReview})
                << day.toString(Qt::ISODate).toStdString();
        }
    }
    EXPECT_TRUE(main.isVisible());
    // One record for the one lesson, however often it was scheduled.
    EXPECT_EQ(reviewRecords(read(kReview)).size(), 1);
}

TEST_F(ReviewTest, LoadingTwiceOnOneDayAddsOneRecord) {
    start();
    EXPECT_TRUE(ScheduleCurrentLesson());
    EXPECT_TRUE(ScheduleCurrentLesson());
    EXPECT_EQ(read(kReview), QStringLiteral("^") +
                                 reviewRecord("1", lessonTitle(1, 1), QDate(2024, 1, 5)) +
                                 QStringLiteral("^"));
    EXPECT_FALSE(form11().isLoaded());
}

TEST_F(ReviewTest, AMissingScheduleStartsEmpty) {
    platform::files::deleteFile(kReview);
    start();
    EXPECT_TRUE(ScheduleCurrentLesson());
    EXPECT_EQ(reviewRecords(read(kReview)).size(), 1);
    EXPECT_TRUE(read(kReview).startsWith(u'^'));
}

TEST_F(ReviewTest, OpeningADueLessonSavesTheCurrentOneFirstAndOpensItsRecording) {
    setSetting(QStringLiteral("发音方式"), QStringLiteral("语音"), QStringLiteral("2"));
    setSetting(QStringLiteral("发音方式"), QStringLiteral("播放器"), QStringLiteral("1"));
    addLesson(2, 12);
    addRecording(QStringLiteral("\\sound\\第2册\\II-12.mp3"));
    writeRtf(kReview, QStringLiteral("^") +
                          reviewRecord("2", lessonTitle(2, 12), QDate(2024, 1, 4)) +
                          QStringLiteral("^"));
    Form6& main = start();
    main.kewen += QStringLiteral("Mine.#我的#000##1#2#1#2*");
    main.Label18(4).setCaption(QStringLiteral("4"));
    Form11& review = form11();
    review.show();
    EXPECT_FALSE(main.isVisible());
    ASSERT_EQ(review.List1.listCount(), 1);
    review.List1.setListIndex(0);
    media.clearLog();
    click(review.Command2);

    EXPECT_TRUE(opened(QStringLiteral("\\sound\\第2册\\II-12.mp3")));
    EXPECT_TRUE(dialogs.messages().isEmpty()) << "the recording is there";
    EXPECT_TRUE(read(lessonUserPath(kDefaultUserName, QStringLiteral("1"), QStringLiteral("1")))
                    .endsWith(QStringLiteral("Mine.#我的#000##1#2#1#2*")));
    EXPECT_EQ(main.CurrentBook.toVal(), 2);
    EXPECT_EQ(main.CurrentLesson.toVal(), 12);
    EXPECT_EQ(main.Label1.caption(), lessonTitle(2, 12));
    EXPECT_EQ(main.Label5.caption(), QStringLiteral("2"));
    EXPECT_EQ(main.kewen, sampleLesson(2, 12));
    EXPECT_EQ(main.Label18(4).caption(), QStringLiteral("1"));
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(review.isLoaded());
}

TEST_F(ReviewTest, ADamagedScheduleKeepsItsRecordsAndTheOriginalIsKeptAsideOnce) {
    const QString old = reviewRecord("2", lessonTitle(2, 12), QDate(2024, 1, 4));
    writeRtf(kReview, old + QStringLiteral("^"));  // its leading "^" lost
    const QByteArray original = bytes(kReview);
    start();
    EXPECT_TRUE(ScheduleCurrentLesson());
    const QString saved = read(kReview);
    EXPECT_TRUE(saved.startsWith(QStringLiteral("^") + old + QStringLiteral("^")))
        << saved.toStdString();
    EXPECT_EQ(reviewRecords(saved).size(), 2);
    EXPECT_EQ(bytes(kReview + QStringLiteral(".damaged")), original);
    // A later damaged version does not replace the first one kept; damaged while the program runs,
    // it is told when the schedule is next read, naming its own copy.
    writeRtf(kReview, QStringLiteral("garbage"));
    dialogs.clearRecords();
    EXPECT_TRUE(ScheduleCurrentLesson());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(
        dialogs.messages().first().text.endsWith(real(kReview + QStringLiteral(".damaged.2"))));
    EXPECT_EQ(bytes(kReview + QStringLiteral(".damaged")), original);
    // What is no record is not written back; that version is kept aside too.
    EXPECT_FALSE(read(kReview).contains(QStringLiteral("garbage")));
    EXPECT_TRUE(isUsableSchedule(read(kReview)));
    EXPECT_EQ(read(kReview + QStringLiteral(".damaged.2")), QStringLiteral("garbage"));
}

// A damaged schedule is mended as the program starts, before the learner studies with it: the
// file as found kept aside, its usable records written back, and the learner told there and then,
// naming the copy. The exit's save finds a usable schedule and tells nothing more.
TEST_F(ReviewTest, ADamagedScheduleIsToldAtTheStartBeforeAnyStudy) {
    writeRtf(kReview, QStringLiteral("garbage"));
    const QByteArray original = bytes(kReview);
    const auto toldOfTheSchedule = [this] {
        QStringList told;
        for (const auto& m : dialogs.messages()) {
            if (m.text.startsWith(QStringLiteral("复习计划文件已损坏"))) {
                told << m.text;
            }
        }
        return told;
    };
    start();
    const QStringList told = toldOfTheSchedule();
    ASSERT_EQ(told.size(), 1) << "told once, at the start";
    EXPECT_TRUE(told[0].endsWith(real(kReview + QStringLiteral(".damaged"))))
        << told[0].toStdString();
    EXPECT_EQ(bytes(kReview + QStringLiteral(".damaged")), original);
    EXPECT_TRUE(isUsableSchedule(read(kReview))) << "mended before anything is studied";
    dialogs.clearRecords();
    EXPECT_TRUE(ScheduleCurrentLesson());
    EXPECT_TRUE(toldOfTheSchedule().isEmpty()) << "nothing more at the exit";
    EXPECT_FALSE(exists(kReview + QStringLiteral(".damaged.2")));
}

TEST_F(ReviewTest, ClosingThroughTheWindowManagerBringsTheMainWindowBack) {
    Form6& main = start();
    Form11& review = form11();
    review.show();
    ASSERT_FALSE(main.isVisible());
    review.requestClose();
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(review.isLoaded());
}

TEST_F(ReviewTest, NothingSelectedOrNothingDue) {
    start();
    Form11& review = form11();
    review.show();
    EXPECT_EQ(review.List1.list(0), kNothingToReview);
    EXPECT_FALSE(review.Command2.isEnabled());
    review.List1.setListIndex(0);
    review.List1.raiseDblClick();
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_TRUE(review.isLoaded());
    review.List1.setListIndex(-1);
    review.Command2_Click();
    EXPECT_EQ(platform::testing::lastMessageText(dialogs),
              QStringLiteral("请选择需要复习的课程！"));
}

TEST_F(ReviewTest, TheMainWindowsReviewButtonSavesTheLessonAndOpensTheReviewWindow) {
    writeRtf(QStringLiteral("\\help\\4.knt"), QStringLiteral("$每课学完后安排复习。$"));
    Form6& main = start();
    main.kewen += QStringLiteral("Mine.#我的#000##1#2#1#2*");
    click(main.ReviewButton);
    Form11& review = form11();
    // The lesson was saved before anything else could replace it.
    EXPECT_TRUE(read(lessonUserPath(kDefaultUserName, QStringLiteral("1"), QStringLiteral("1")))
                    .endsWith(QStringLiteral("Mine.#我的#000##1#2#1#2*")));
    EXPECT_TRUE(review.isVisible());
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(main.HelpIndex, 4);
    EXPECT_EQ(review.List1.list(0), kNothingToReview);
    EXPECT_EQ(reviewRecords(read(kReview)).size(), 1);
    // Its tips page, with the tip flag of the master settings on.
    EXPECT_TRUE(form10().isVisible());
    EXPECT_EQ(form10().Label4.caption(), QStringLiteral("每课学完后安排复习。"));
}

TEST_F(ReviewTest, EveryWayOutOfTheReviewWindowShowsTheMainWindow) {
    addLesson(2, 12);
    setSetting(QStringLiteral("使用要点"), QStringLiteral("要点4"), QStringLiteral("0"));
    struct Case {
        const char* name;
        std::function<void(Form11&)> leave;
    };
    const Case cases[] = {
        {"取消", [](Form11& w) { click(w.Command1); }},
        {"close button", [](Form11& w) { click(w.Command7(0)); }},
        {"window manager", [](Form11& w) { w.requestClose(); }},
        {"确定",
         [](Form11& w) {
             w.List1.setListIndex(0);
             click(w.Command2);
         }},
        {"double click",
         [](Form11& w) {
             w.List1.setListIndex(0);
             w.List1.raiseDblClick();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        writeRtf(kReview, QStringLiteral("^") +
                              reviewRecord("2", lessonTitle(2, 12), QDate(2024, 1, 4)) +
                              QStringLiteral("^"));
        Form6& main = start();
        click(main.ReviewButton);
        Form11& review = form11();
        ASSERT_TRUE(review.isVisible());
        EXPECT_FALSE(form10().isLoaded());  // the tip flag is off
        // Minimised, it stays open over the hidden main window.
        click(review.Command7(1));
        EXPECT_TRUE(review.isLoaded());
        EXPECT_FALSE(main.isVisible());
        review.setWindowState(0);
        c.leave(review);
        EXPECT_TRUE(main.isVisible());
        EXPECT_FALSE(review.isLoaded());
    }
}

}  // namespace
}  // namespace lumeno
