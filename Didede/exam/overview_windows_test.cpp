// The study-overview windows as the learner opens them: each from its menu item, key, button or
// click, over the lesson as it stands at that moment; what each shows, what a double click opens,
// and that nothing but the daily points' own file is written.
#include "Didede/dictionary/phonetic_chart_window.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/exam/course_review_window.h"
#include "Didede/exam/daily_points_window.h"
#include "Didede/exam/day_points.h"
#include "Didede/exam/lesson_progress_window.h"
#include "Didede/exam/lesson_statistics_window.h"
#include "Didede/exam/word_progress_window.h"
#include "Didede/menus/form4.h"
#include "Didede/menus/menu_choice_fixture.h"
#include "Didede/sound/speech_window.h"
#include "platform/runtime/dates.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using lessons::replaceRecordField;
using platform::forms::vbRightButton;

class OverviewWindows : public MenuChoiceTest {
  protected:
    // The full text's menu popped by a right press on the text, answered by `pick`.
    void fromFullTextMenu(Form1& f, const QString& pick) {
        dialogs.queueMenuPick(pick);
        platform::testing::click(f.AllWordMainPicture, vbRightButton);
    }
    static QStringList rows(const platform::forms::ListBox& list) {
        QStringList items;
        for (int i = 0; i < list.listCount(); ++i) {
            items << list.list(i);
        }
        return items;
    }
    // The bytes of every lesson and study-list file of the first course.
    QList<QByteArray> courseFiles() {
        return {bytes(lessons::lessonFilePath(course(1), 1)),
                bytes(lessons::lessonFilePath(course(1), 2)),
                bytes(lessons::studyListFilePath(course(1)))};
    }
    static QString title(int n) { return course(1) + u" 第%1课"_s.arg(n); }
    // The window a shown window is owned by (nullptr: none).
    static const QWidget* ownerOf(platform::forms::Form& w) { return w.widget()->parentWidget(); }
};

// ---- Lesson statistics ----

TEST_F(OverviewWindows, LessonStatisticsOpenFromTheMenuAndF5WithTheLessonAsItStands) {
    Form1& f = lessonOf(3, 1);
    f.ModeSelect();
    // Sentence 2 studied four times, dictated with 87 and ordered at 90 %, a key sentence with a
    // note; sentence 3 answered wrong in listen-and-choose.
    QString second = f.BasicLabel(2).caption();
    second = replaceRecordField(second, lessons::kStudyCountField, u"4"_s);
    second = replaceRecordField(second, lessons::kDictationScoreField, u"087"_s);
    second = replaceRecordField(second, lessons::kOrderAccuracyField, u"90"_s);
    second = replaceRecordField(second, lessons::kNoteField, u"一条注释"_s);
    f.BasicLabel(2).setCaption(second + u"@#"_s);
    f.BasicLabel(3).setCaption(
        replaceRecordField(f.BasicLabel(3).caption(), lessons::kListenChoiceField, u"（错误）"_s));
    const QList<QByteArray> before = courseFiles();

    fromFullTextMenu(f, u"查看课文统计"_s);
    LessonStatisticsWindow& w = lessonStatisticsWindow();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(ownerOf(w), f.widget());
    EXPECT_TRUE(w.Label1.caption().startsWith(title(2)));
    const QStringList shown = rows(w.List1);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].split(u' ', Qt::SkipEmptyParts).mid(0, 6),
              (QStringList{u"1"_s, u"0"_s, u"-"_s, u"-"_s, u"-"_s, u"-"_s}));
    EXPECT_EQ(shown[1].split(u' ', Qt::SkipEmptyParts).mid(0, 7),
              (QStringList{u"2"_s, u"4"_s, u"87"_s, u"90%"_s, u"-"_s, u"重点"_s, u"注释"_s}));
    EXPECT_EQ(shown[2].split(u' ', Qt::SkipEmptyParts).value(4), u"错误"_s);
    EXPECT_TRUE(w.Label3.caption().contains(u"已学1句，共3句"_s))
        << w.Label3.caption().toStdString();
    EXPECT_TRUE(w.Label3.caption().contains(u"重点句1句，注释1句"_s));
    EXPECT_TRUE(w.Label3.caption().contains(u"第1次考试"_s));
    EXPECT_EQ(courseFiles(), before) << "the window writes nothing";

    // Closed, the lesson studied on, opened again by F5: the new count.
    w.requestClose();
    ASSERT_FALSE(w.isLoaded());
    f.BasicLabel(1).setCaption(
        replaceRecordField(f.BasicLabel(1).caption(), lessons::kStudyCountField, u"2"_s));
    platform::testing::pressKey(f, 116);
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(rows(w.List1)[0].split(u' ', Qt::SkipEmptyParts).value(1), u"2"_s);
    EXPECT_TRUE(w.Label3.caption().contains(u"已学2句"_s));
}

TEST_F(OverviewWindows, ALessonNotStudiedSaysSo) {
    Form1& f = lessonOf(2, 1);
    form2().irk_Click(14);
    LessonStatisticsWindow& w = lessonStatisticsWindow();
    ASSERT_TRUE(w.isVisible());
    EXPECT_TRUE(w.Label3.caption().startsWith(u"本课尚未学习"_s))
        << w.Label3.caption().toStdString();
    EXPECT_EQ(w.List1.listCount(), 2);
    // F5 in another mode opens nothing.
    w.unload();
    f.ModeIndex = 2;
    f.ModeSelect();
    platform::testing::pressKey(f, 116);
    EXPECT_FALSE(w.isLoaded());
}

// ---- Lesson progress and course review ----

TEST_F(OverviewWindows, LessonProgressListsTheCourseAndADoubleClickOpensTheLesson) {
    Form1& f = lessonOf(3, 1);
    f.ModeSelect();
    const QList<QByteArray> before = courseFiles();
    fromFullTextMenu(f, u"课文学习进度"_s);
    LessonProgressWindow& w = lessonProgressWindow();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(ownerOf(w), f.widget());
    ASSERT_EQ(w.List1.listCount(), 2);
    EXPECT_TRUE(w.List1.list(0).contains(title(1)));
    EXPECT_TRUE(w.List1.list(1).contains(title(2)));
    EXPECT_TRUE(w.List1.list(1).contains(f.CurrentTime.toText())) << "first studied today";
    EXPECT_TRUE(w.Label2.caption().startsWith(u"序号"_s));
    EXPECT_EQ(courseFiles(), before);

    // A double click on lesson 1 opens it in the main window, at its first sentence.
    w.List1.setListIndex(0);
    w.List1.raiseDblClick();
    EXPECT_EQ(f.LessonIndex.toVal(), 1);
    EXPECT_EQ(f.Label1(13).caption(), title(1));
    EXPECT_EQ(f.f.toVal(), 1);
    EXPECT_EQ(f.SenEnglishTextLabel.caption(), f.EnglishTextLabel(1).caption());
}

TEST_F(OverviewWindows, CourseReviewListsTheStudiedLessonsOldestFirstAndOpensOne) {
    writeAllCourses(3, 2);
    // Lesson 3 studied ten days ago, lesson 1 four days ago, lesson 2 never.
    const QDate today = platform::runtime::date();
    QString list = lessons::buildStudyList({title(1), title(2), title(3)});
    list = lessons::setStudyListField(list, title(3), lessons::kStudyFirstDate,
                                      platform::runtime::shortDateText(today.addDays(-10)));
    list = lessons::setStudyListField(list, title(1), lessons::kStudyFirstDate,
                                      platform::runtime::shortDateText(today.addDays(-4)));
    list = lessons::setStudyListField(list, title(1), lessons::kStudyShare, u"50"_s);
    writeRtf(lessons::studyListFilePath(course(1)), list);
    Form1& f = opened();
    clickNode(f, 1 + 3);  // lesson 3 opened again: its date stays
    f.ModeIndex = 1;
    f.ModeSelect();

    form2().LessonFace_Click(2);
    CourseReviewWindow& w = courseReviewWindow();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(ownerOf(w), f.widget());
    // The start-up opened lesson 1 (its date stays too); lesson 2 is not listed.
    ASSERT_EQ(w.List1.listCount(), 2);
    EXPECT_TRUE(w.List1.list(0).contains(title(3)));
    EXPECT_TRUE(w.List1.list(0).contains(u"10天"_s));
    EXPECT_TRUE(w.List1.list(1).contains(title(1)));
    EXPECT_TRUE(w.List1.list(1).contains(u"4天"_s));
    EXPECT_TRUE(w.List1.list(1).contains(u"%"_s)) << "the share of its sentences studied";

    // F7 in the full text opens it too; a double click opens the oldest lesson.
    w.unload();
    f.show();
    platform::testing::pressKey(f, 118);
    ASSERT_TRUE(w.isVisible());
    clickNode(f, 1 + 2);
    EXPECT_EQ(f.LessonIndex.toVal(), 2);
    w.List1.setListIndex(0);
    w.List1.raiseDblClick();
    EXPECT_EQ(f.LessonIndex.toVal(), 3);
    EXPECT_EQ(f.Label1(13).caption(), title(3));
}

TEST_F(OverviewWindows, ACourseNeverStudiedBeforeHasNothingToReview) {
    writeAllCourses(2, 2);
    Form1& f = opened();
    // The start-up's lesson is the only one dated; taken back, the course is new.
    f.RichTextBox4.setText(lessons::buildStudyList({title(1), title(2)}));
    form2().LessonFace_Click(2);
    CourseReviewWindow& w = courseReviewWindow();
    ASSERT_TRUE(w.isVisible());
    EXPECT_TRUE(w.Label1.caption().contains(u"本课程尚未学习"_s));
    ASSERT_EQ(w.List1.listCount(), 1);
    // The text row opens nothing.
    const int lesson = static_cast<int>(f.LessonIndex.toVal());
    w.List1.setListIndex(0);
    w.List1_DblClick();
    EXPECT_EQ(f.LessonIndex.toVal(), lesson);
}

// ---- New-word progress ----

TEST_F(OverviewWindows, NewWordProgressListsTheLessonsNewWordsWithTheirStudiesLevelAndAnswers) {
    const auto token = [](const QString& word, bool isNew, const QString& fill = {},
                          const QString& choice = {}) {
        return word + u'$' + word + u'$' + (isNew ? u"◆"_s : QString()) + u'$' + fill + u'$' +
               choice + u"$$"_s;
    };
    const auto sentence = [](const QStringList& tokens, int n) {
        return lessons::normaliseRecord(u'^' + tokens.join(u'^') + u"^#中文%1#%1.5#%1.9#"_s.arg(n));
    };
    writeAllCourses(2, 2);
    writeLesson(
        course(1), 2,
        lessons::joinRecords(
            {sentence({token(u"I"_s, false), token(u"like"_s, true, u"（拼写正确）"_s),
                       token(u"apple"_s, true, u"（拼写正确）"_s)},
                      1),
             sentence({token(u"apple"_s, true, u"（出错或查看提示）"_s, u"（选择正确）"_s)}, 2)}));
    Form1& f = opened();
    clickNode(f, 3);
    f.ModeIndex = 1;
    f.ModeSelect();
    // The word records as the learner's studies left them (the opening counted the first word).
    f.WordStudyData = u"*like$3$◆$x\\2$$$$*tree$1$$x\\1$$$$*"_s;
    form4().WordLevel2 = u"$apple$"_s;
    form2().OpenWin_Click(1);
    WordProgressWindow& w = wordProgressWindow();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(ownerOf(w), f.widget());
    // Each word once, in the order the lesson first marks it, with its last answers ("apple" was
    // spelled right in sentence 1, then wrong in sentence 2).
    ASSERT_EQ(w.List1.listCount(), 2);
    EXPECT_EQ(w.List1.list(0).split(u' ', Qt::SkipEmptyParts),
              (QStringList{u"like"_s, u"3次"_s, u"-"_s, u"正确"_s, u"未测试"_s}));
    EXPECT_EQ(w.List1.list(1).split(u' ', Qt::SkipEmptyParts),
              (QStringList{u"apple"_s, u"0次"_s, u"二星"_s, u"错误"_s, u"正确"_s}));
    EXPECT_TRUE(w.Label1.caption().contains(u"生词2个，已学1个"_s));
}

TEST_F(OverviewWindows, ALessonWithoutNewWordsSaysSo) {
    lessonOf(2, 1);
    form2().OpenWin_Click(1);
    WordProgressWindow& w = wordProgressWindow();
    ASSERT_TRUE(w.isVisible());
    EXPECT_TRUE(w.Label1.caption().endsWith(u"本课没有生词"_s));
    EXPECT_EQ(w.List1.listCount(), 1);
}

// ---- Daily points ----

TEST_F(OverviewWindows, DailyPointsOpenFromEveryWayAndKeepTodaysPoints) {
    Form1& f = lessonOf(2, 1);
    const auto counters = [&f] {
        f.StudyDate = 3;
        f.Label1(164).setCaption(u"20"_s);  // sentence studies: 100 points
        f.Label1(171).setCaption(u"5"_s);   // words: 5 points
        f.Label1(202).setCaption(u"4"_s);   // today: 20 points
        f.Label1(199).setCaption(u"2"_s);   // today: 2 points
        for (platform::runtime::Variant* v :
             {&f.StudyTime, &f.SpokenTime, &f.TodayStudyTime, &f.TodaySpokenTime, &f.WriteSenCount,
              &f.WriteWordCount, &f.TodaySenCount, &f.TodayWordCount}) {
            *v = 0;
        }
    };
    const QList<QByteArray> before = courseFiles();
    const struct {
        const char* way;
        std::function<void()> open;
        bool owned;
    } ways[] = {
        {"the menu item", [&] { fromFullTextMenu(f, u"每日积分"_s); }, true},
        {"the panel's button",
         [&] {
             fromFullTextMenu(f, u"学习概况"_s);
             platform::testing::click(f.Command12(26));
         },
         true},
        {"the icon after the average",
         [&] {
             fromFullTextMenu(f, u"学习概况"_s);
             platform::testing::click(f.IconImage(25));
         },
         true},
        {"the points area",
         [&] {
             fromFullTextMenu(f, u"学习概况"_s);
             platform::testing::click(f.Label1(184));
         },
         false},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        f.ModeIndex = 1;
        f.ModeSelect();
        counters();
        way.open();
        DailyPointsWindow& w = dailyPointsWindow();
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(ownerOf(w), way.owned ? f.widget() : nullptr);
        // The three figures on one line, each apart from the next caption.
        EXPECT_EQ(w.Label1.caption(), u"今日积分：22    每日平均：35    积分合计：105"_s);
        ASSERT_EQ(w.List1.listCount(), 1);
        EXPECT_EQ(w.List1.list(0).split(u' ', Qt::SkipEmptyParts),
                  (QStringList{platform::runtime::date().toString(u"yyyy-MM-dd"_s), u"22"_s}));
        w.unload();
        f.Picture7(46).setVisible(false);
    }
    EXPECT_EQ(exam::readDayPoints(), (QList<exam::DayPoints>{{platform::runtime::date(), 22}}));
    EXPECT_EQ(courseFiles(), before) << "no lesson or study file written";
}

TEST_F(OverviewWindows, DailyPointsListEveryDayNewestFirstAndKeepADamagedFileAside) {
    lessonOf(2, 1);
    const QDate today = platform::runtime::date();
    const QString yesterday = today.addDays(-1).toString(u"yyyy-MM-dd"_s);
    const QString earlier = today.addDays(-5).toString(u"yyyy-MM-dd"_s);
    writePlain(exam::kDayPointsFile, u"*"_s + earlier + u"$300*garbled*"_s + yesterday + u"$45*"_s);
    form2().OpenWin_Click(3);
    DailyPointsWindow& w = dailyPointsWindow();
    ASSERT_TRUE(w.isVisible());
    const QStringList shown = rows(w.List1);
    ASSERT_GE(shown.size(), 3);
    EXPECT_TRUE(shown[0].startsWith(today.toString(u"yyyy-MM-dd"_s)));
    EXPECT_TRUE(shown[1].startsWith(yesterday));
    EXPECT_TRUE(shown[1].endsWith(u"45"_s));
    EXPECT_TRUE(shown[2].startsWith(earlier));
    // The piece that is no entry is kept in the copy set aside before the rewrite.
    EXPECT_TRUE(read(exam::kDayPointsFile + u".damaged"_s).contains(u"garbled"_s));
    EXPECT_FALSE(read(exam::kDayPointsFile).contains(u"garbled"_s));
    EXPECT_EQ(exam::readDayPoints().size(), 3);
}

// The header agrees with the days listed under it: today's points are today's row, the total is
// never less than the rows add up to, and the average shares the total over the days of use,
// which are at least the days from the first listed day to today.
TEST_F(OverviewWindows, DailyPointsHeaderAgreesWithTheDaysListed) {
    clock_.setNow(QDateTime(QDate(2026, 12, 25), QTime(9, 0)));
    Form1& f = lessonOf(2, 1);
    writePlain(exam::kDayPointsFile, u"*2026-12-20$30*2026-12-22$10*"_s);
    // The counters know today's 12 points alone, as on a first day.
    f.StudyDate = 1;
    for (const auto& [cell, value] : {std::pair{164, "2"}, {171, "2"}, {202, "2"}, {199, "2"}}) {
        f.Label1(cell).setCaption(QString::fromLatin1(value));
    }
    for (platform::runtime::Variant* v :
         {&f.StudyTime, &f.SpokenTime, &f.TodayStudyTime, &f.TodaySpokenTime, &f.WriteSenCount,
          &f.WriteWordCount, &f.TodaySenCount, &f.TodayWordCount}) {
        *v = 0;
    }
    form2().OpenWin_Click(3);
    DailyPointsWindow& w = dailyPointsWindow();
    ASSERT_TRUE(w.isVisible());
    // 52 points over the six days from 2026-12-20 to today.
    EXPECT_EQ(w.Label1.caption(), u"今日积分：12    每日平均：8    积分合计：52"_s);
    const QStringList shown = rows(w.List1);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0].split(u' ', Qt::SkipEmptyParts), (QStringList{u"2026-12-25"_s, u"12"_s}));
    EXPECT_EQ(shown[1].split(u' ', Qt::SkipEmptyParts), (QStringList{u"2026-12-22"_s, u"10"_s}));
    EXPECT_EQ(shown[2].split(u' ', Qt::SkipEmptyParts), (QStringList{u"2026-12-20"_s, u"30"_s}));
}

// Points no day can earn (a damaged or edited file) are damage: the list leaves the day out,
// the file as found is kept aside before the rewrite, and the live file holds the readable days.
TEST_F(OverviewWindows, DailyPointsNoDayCanEarnAreDamageAndKeptAside) {
    lessonOf(2, 1);
    const QDate today = platform::runtime::date();
    const QString yesterday = today.addDays(-1).toString(u"yyyy-MM-dd"_s);
    const QString earlier = today.addDays(-5).toString(u"yyyy-MM-dd"_s);
    const struct {
        const char* points;
        bool shown;  // in range: shown and kept, and no copy made
    } cases[] = {
        {"0", true},   {"45", true},    {"25.5", true},   {"1000000", true}, {"1000001", false},
        {"-5", false}, {"-0.5", false}, {"1E+20", false}, {"1E+308", false}, {"2147483647", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        QFile::remove(platform::files::resolve(exam::kDayPointsFile + u".damaged"_s));
        const QString file = u"*"_s + earlier + u"$300*"_s + yesterday + u"$"_s +
                             QString::fromLatin1(c.points) + u"*"_s;
        writePlain(exam::kDayPointsFile, file);
        form2().OpenWin_Click(3);
        DailyPointsWindow& w = dailyPointsWindow();
        ASSERT_TRUE(w.isVisible());
        const QStringList shown = rows(w.List1);
        ASSERT_GE(shown.size(), 2);
        EXPECT_TRUE(shown[0].startsWith(today.toString(u"yyyy-MM-dd"_s)));
        EXPECT_EQ(shown[1].startsWith(yesterday), c.shown) << shown[1].toStdString();
        EXPECT_TRUE(shown[c.shown ? 2 : 1].startsWith(earlier));
        for (const QString& row : shown) {
            EXPECT_FALSE(row.contains(u"E+"_s) || row.contains(u"-5"_s) ||
                         row.contains(u"2147483647"_s))
                << row.toStdString();
        }
        EXPECT_EQ(exists(exam::kDayPointsFile + u".damaged"_s), !c.shown);
        if (!c.shown) {
            EXPECT_EQ(read(exam::kDayPointsFile + u".damaged"_s), file) << "kept byte for byte";
        }
        EXPECT_EQ(exam::readDayPoints().size(), c.shown ? 3 : 2);
        w.unload();
    }
}

TEST_F(OverviewWindows, ThePointFiguresAreThePanels) {
    Form1& f = lessonOf(2, 1);
    // On the first day today and the average are the total, as the panel shows them.
    const struct {
        double days;
        double today, average, total;
    } cases[] = {{1, 105, 105, 105}, {3, 22, 35, 105}, {0, 22, 105, 105}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        for (const auto& [cell, value] : {std::pair{164, "20"},
                                          {171, "5"},
                                          {202, "4"},
                                          {199, "2"},
                                          {167, "1"},
                                          {172, "0"},
                                          {279, "1"},
                                          {283, "5"},
                                          {282, "1"},
                                          {286, "1"}}) {
            f.Label1(cell).setCaption(QString::fromLatin1(value));
        }
        for (platform::runtime::Variant* v :
             {&f.StudyTime, &f.SpokenTime, &f.TodayStudyTime, &f.TodaySpokenTime, &f.WriteSenCount,
              &f.WriteWordCount, &f.TodaySenCount, &f.TodayWordCount}) {
            *v = 0;
        }
        f.StudyDate = c.days;
        const exam::PointFigures p = exam::pointFigures(f);
        EXPECT_EQ(p.today, c.today);
        EXPECT_EQ(p.average, c.average);
        EXPECT_EQ(p.total, c.total);
    }
}

TEST_F(OverviewWindows, DayPointsTextRoundTrips) {
    const QDate d(2026, 3, 4);
    const QList<exam::DayPoints> days = {{d, 10}, {d.addDays(1), 25.5}};
    EXPECT_EQ(exam::dayPointsText(days), u"*2026-03-04$10*2026-03-05$25.5*"_s);
    EXPECT_EQ(exam::parseDayPoints(exam::dayPointsText(days)), days);
    // A later entry of a day replaces the earlier; pieces that are no entries are passed over.
    EXPECT_EQ(exam::parseDayPoints(u"*2026-03-04$10*x*2026-13-01$5*2026-03-04$12*$*"_s),
              (QList<exam::DayPoints>{{d, 12}}));
    EXPECT_EQ(exam::withDay(days, {d, 1}).first().points, 1);
    EXPECT_EQ(exam::withDay(days, {d.addDays(2), 1}).size(), 3);
}

TEST_F(OverviewWindows, DayPointsNotWrittenAsTheProgramWritesThemAreDamage) {
    const QDate d(2026, 3, 4);
    const struct {
        const char* name;
        QString text;
        QList<exam::DayPoints> days;
        int passedOver;
        bool damaged;
    } cases[] = {
        {"as written",
         u"*2026-03-04$10*2026-03-05$25.5*"_s,
         {{d, 10}, {d.addDays(1), 25.5}},
         0,
         false},
        {"empty", u""_s, {}, 0, false},
        {"a figure cut short", u"*2026-03-04$10*2026-03-05$2"_s, {{d, 10}}, 1, true},
        {"a figure written otherwise", u"*2026-03-04$010*"_s, {{d, 10}}, 0, true},
        {"a day listed twice", u"*2026-03-04$10*2026-03-04$12*"_s, {{d, 12}}, 0, true},
        {"no leading *", u"2026-03-04$10*"_s, {{d, 10}}, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int passedOver = -1;
        bool damaged = !c.damaged;
        EXPECT_EQ(exam::parseDayPoints(c.text, &passedOver, &damaged), c.days);
        EXPECT_EQ(passedOver, c.passedOver);
        EXPECT_EQ(damaged, c.damaged);
    }
}

// ---- Phonetic chart ----

TEST_F(OverviewWindows, ThePhoneticChartOpensFromTheMenuAndTheCardAndReadsItsExamples) {
    Form1& f = lessonOf(2, 1);
    f.ModeSelect();
    // A word of the dictionary gives "she" way to its own example of /ʃ/.
    f.WordData = u"$ship[SIp]船$"_s;
    fromFullTextMenu(f, u"音标教程"_s);
    PhoneticChartWindow& w = phoneticChartWindow();
    ASSERT_TRUE(w.isVisible());
    EXPECT_EQ(ownerOf(w), f.widget());
    const QStringList shown = rows(w.List1);
    EXPECT_EQ(shown.first(), u"【单元音】"_s);
    EXPECT_EQ(shown.size(), 3 + 12 + 8 + 24);
    int ship = -1;
    int cat = -1;
    for (int i = 0; i < shown.size(); ++i) {
        if (shown[i].startsWith(u"/ʃ/"_s)) {
            ship = i;
        }
        if (shown[i].startsWith(u"/æ/"_s)) {
            cat = i;
        }
    }
    ASSERT_GE(ship, 0);
    EXPECT_TRUE(shown[ship].contains(u"ship  [ʃɪp]"_s)) << shown[ship].toStdString();
    ASSERT_GE(cat, 0);
    EXPECT_TRUE(shown[cat].endsWith(u"cat"_s));

    // A word with a recording plays it on the word player; one without goes to the speech reader.
    makeFolder(u"\\Word\\s"_s);
    writePlain(u"\\Word\\s\\ship.wav"_s, u"sound"_s);
    media_.clearLog();
    w.List1.setListIndex(ship);
    bool played = false;
    for (const QString& line : media_.log()) {
        played = played || line.contains(u"ship.wav"_s);
    }
    EXPECT_TRUE(played) << media_.log().join(u'\n').toStdString();
    EXPECT_FALSE(platform::forms::Forms::exists<SpeechWindow>() && speechWindow().isVisible());
    w.List1.setListIndex(cat);
    EXPECT_TRUE(speechWindow().isVisible()) << "no recording of cat: the speech reader reads it";
    // A heading reads nothing.
    media_.clearLog();
    w.List1.setListIndex(0);
    EXPECT_TRUE(media_.log().isEmpty());

    // The grammar tutorial is not offered; the card's phonetic opens the chart.
    EXPECT_FALSE(form2().HelpTool(3).isVisible());
    w.unload();
    wordPictureForm().WordPronTextLabel.raiseClick();
    EXPECT_TRUE(w.isVisible());
}

TEST_F(OverviewWindows, TheChartTakesSymbolsOfTheDictionaryThatItDoesNotList) {
    const QList<PhoneticChartRow> rows =
        phoneticChartRows(u"$naive[nai'i:v]天真的$x[ks]$baron['bQrEn]男爵$"_s);
    EXPECT_EQ(rows.first().heading, u"单元音"_s);
    // "a", "i" alone are no symbols of the chart: they come last, under "其它".
    const qsizetype others = rows.indexOf(PhoneticChartRow{{}, u"其它"_s, {}, {}});
    ASSERT_GE(others, 0);
    EXPECT_EQ(rows.mid(others + 1),
              (QList<PhoneticChartRow>{{u"a"_s, {}, u"naive"_s, u"nai'i:v"_s},
                                       {u"i"_s, {}, u"naive"_s, u"nai'i:v"_s}}));
    EXPECT_EQ(phoneticIpa(u"'bQrEn"_s), u"ˈbærən"_s);
}

}  // namespace
}  // namespace Didede
