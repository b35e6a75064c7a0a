// The study and listening clocks as the learner uses the program, and the statistics panel they
// feed: the points of the worked examples, the averages over the days of use, the first and the
// second day, the narrow window, "0次", a second opening, and the stars with a missing picture.
#include <QImage>

#include "Didede/exam/daily_points_window.h"
#include "Didede/exam/study_figures.h"
#include "Didede/menus/form2.h"
#include "Didede/sound/sound_fixture.h"
#include "Didede/video/form32.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

// Fixture for tests that count clock ticks. Time passes only when a test advances clock_, so
// expected seconds follow exactly from the milliseconds given, and lessonOpen() must come first
// because it brings the counters to a known zero.
class StudyClocks : public SoundTest {
  protected:
    // The main window with a lesson of ten-second recordings open, at sentence 1.
    Form1& lessonOpen() {
        writeAllCourses();
        Form1& f = opened();
        clickNode(f, 3);
        // Playing is paused and the study timer switched off before the four counters are cleared,
        // so nothing the opening started can add a second later. A test that needs the study clock
        // must start it itself, by raiseActivate() or by enabling Timer25(20).
        f.VoicePause();
        f.Timer25(20).setEnabled(false);
        f.StudyTime = 0;
        f.SpokenTime = 0;
        f.TodayStudyTime = 0;
        f.TodaySpokenTime = 0;
        return f;
    }
    // Plays the current span from the start of sentence 1.
    static void play(Form1& f) {
        // The span of eight seconds is longer than the playing time of the tests here, so a play
        // ends by a pause or by the panel and not by reaching its end.
        f.S1 = QStringLiteral("1.5");
        f.S2 = QStringLiteral("9.5");
        f.VoiceSetPosition();
        f.VoicePlay();
    }
};

TEST_F(StudyClocks, ListeningCountsWholeSecondsOfEachPlay) {
    Form1& f = lessonOpen();
    play(f);
    // One millisecond short of the first tick. The rest is dropped at the pause and not carried
    // over: 999 + 2500 = 3499 ms would otherwise make 3 seconds, while the second play must give
    // 2.
    clock_.advance(999);
    f.VoicePause();
    EXPECT_EQ(f.SpokenTime.toVal(), 0) << "less than a second";
    play(f);
    clock_.advance(2500);
    f.VoicePause();
    EXPECT_EQ(f.SpokenTime.toVal(), 2) << "2.5 s of playing";
    EXPECT_EQ(f.TodaySpokenTime.toVal(), 2);
    EXPECT_EQ(f.Label1(145).caption(), QStringLiteral("00:00:02"));
    EXPECT_EQ(f.Label1(204).caption(), QStringLiteral("00:00:02"));

    // A replay while the clock runs starts a fresh second.
    play(f);
    // Had the first tick kept its time, it would fall 1000 ms after the first play, inside the
    // second 700 ms. The replay sets the interval back, so the tick comes only with the last 300
    // ms, 1000 ms after the replay.
    clock_.advance(700);
    play(f);
    clock_.advance(700);
    EXPECT_EQ(f.SpokenTime.toVal(), 2);
    clock_.advance(300);
    EXPECT_EQ(f.SpokenTime.toVal(), 3);
    EXPECT_EQ(f.StudyTime.toVal(), 0) << "the study clock was off";
}

TEST_F(StudyClocks, ASentenceWithoutTimesDoesNotStartTheListeningClock) {
    Form1& f = lessonOpen();
    f.CurrentBook = QStringLiteral("自建课本1");
    // The times are cleared in the sentence's record (fields 2 and 3) as well as in S1 and S2
    // below, so neither place offers a span to play. A clock that started all the same would show
    // 3 after the 3000 ms.
    f.BasicLabel(1).setCaption(lessons::replaceRecordField(
        lessons::replaceRecordField(f.BasicLabel(1).caption(), 2, "0"), 3, QStringLiteral("0")));
    f.S1 = 0;
    f.S2 = 0;
    f.VoicePlay();
    clock_.advance(3000);
    EXPECT_EQ(f.SpokenTime.toVal(), 0);
}

TEST_F(StudyClocks, TheStudyClockFollowsTheWindowsActivationButNotInTheMiniWindow) {
    Form1& f = lessonOpen();
    f.raiseActivate();
    // Two whole ticks; the half second begun when the window is deactivated is lost.
    clock_.advance(2500);
    EXPECT_EQ(f.StudyTime.toVal(), 2);
    EXPECT_EQ(f.Label1(66).caption(), QStringLiteral("00:00:02"));
    EXPECT_EQ(f.Label1(203).caption(), QStringLiteral("00:00:02"));
    f.raiseDeactivate();
    clock_.advance(3000);
    EXPECT_EQ(f.StudyTime.toVal(), 2);

    f.raiseActivate();
    // Form_LostFocus compares ModeIndex with 12 at the moment of deactivation, so the mode has to
    // be set before raiseDeactivate(). The timer then runs on and 2 becomes 3.
    f.ModeIndex = 12;
    f.raiseDeactivate();
    clock_.advance(1000);
    EXPECT_EQ(f.StudyTime.toVal(), 3) << "the mini window keeps it running";
    EXPECT_EQ(f.TodayStudyTime.toVal(), 3);
}

TEST_F(StudyClocks, ThePanelStopsBothClocksAndItsCloseStartsThem) {
    Form1& f = lessonOpen();
    f.Timer25(20).setEnabled(true);
    play(f);
    f.StudyDate = 1;
    // No clock time passes between these values and the checks, so 60 and 10 come from the opening
    // alone. Starting at 59 also makes the caption carry into the minutes, 00:01:00.
    f.StudyTime = 59;
    f.SpokenTime = 9;
    form2().OpenWin_Click(2);
    EXPECT_TRUE(f.Picture7(46).isVisible());
    EXPECT_EQ(f.StudyTime.toVal(), 60) << "one second more at the opening";
    EXPECT_EQ(f.SpokenTime.toVal(), 10);
    EXPECT_EQ(f.Label1(66).caption(), QStringLiteral("00:01:00"));
    EXPECT_FALSE(f.Timer25(20).enabled());
    EXPECT_FALSE(f.Timer25(21).enabled());
    EXPECT_NE(player().playState(), platform::media::MediaPlayer::Playing);
    clock_.advance(5000);
    EXPECT_EQ(f.StudyTime.toVal(), 60);

    platform::testing::click(f.Command12(27));
    EXPECT_FALSE(f.Picture7(46).isVisible());
    // One tick for each clock, 60 to 61 and 10 to 11: the five seconds spent with the panel open
    // are not made up after the close.
    clock_.advance(1000);
    EXPECT_EQ(f.StudyTime.toVal(), 61);
    EXPECT_EQ(f.SpokenTime.toVal(), 11) << "listening runs until the next pause";
}

// Fixture for the figures of the panel. StudyFace() reads its counts from label captions and
// writes its results to captions too, so the tests feed it through counts() and read it back
// through cell().
class StatisticsPanel : public StudyClocks {
  protected:
    // The counters of the panel as the study records leave them.
    static void counts(Form1& f, std::initializer_list<std::pair<int, const char*>> cells) {
        for (const auto& [cell, text] : cells) {
            f.Label1(cell).setCaption(QString::fromUtf8(text));
        }
    }
    static QString cell(Form1& f, int index) { return f.Label1(index).caption(); }
    // Writes a star picture of 20 × 19 pixels.
    void writeStar(const char* name) {
        makeFolder(QStringLiteral("\\Bitmap"));
        QImage star(20, 19, QImage::Format_RGB32);
        star.fill(Qt::yellow);
        ASSERT_TRUE(star.save(
            platform::files::resolve(QStringLiteral("\\Bitmap\\") + QString::fromLatin1(name)),
            "JPG"));
    }
    // The stars of a row, "1" for each full star and "0" for each empty one; "-" for none.
    static QString row(Form1& f, int first) {
        QString shown;
        for (int k = 0; k < 5; ++k) {
            // Only the path of the picture is looked at, not its pixels. A path that is set but
            // does not end in "_1.jpg" counts as an empty star. Row 39 covers IconImage 39 to 43,
            // row 44 starts today's stars and row 49 those of the total.
            const QString picture = f.IconImage(first + k).picture();
            shown += picture.isEmpty()                            ? QLatin1Char('-')
                     : picture.endsWith(QStringLiteral("_1.jpg")) ? QLatin1Char('1')
                                                                  : QLatin1Char('0');
        }
        return shown;
    }
};

TEST_F(StatisticsPanel, TheWorkedExampleGives148PointsOverTwoDays) {
    Form1& f = lessonOpen();
    counts(f, {{164, "10"},
               {167, "3"},
               {171, "4"},
               {172, "8"},
               {279, "6"},
               {283, "5"},
               {282, "2"},
               {202, "5"},
               {199, "3"},
               {286, "2"},
               {201, "1"},
               {200, "1"}});
    f.StudyDate = 2;
    // Like the next value, 599, 119 and 59 are one short because StudyFace() adds a second before
    // it calculates. They become 600, 120 and 60, which give the whole points 30, 6 and 6.
    f.StudyTime = 599;
    f.SpokenTime = 7324;  // one second more at the opening: 7325
    f.WriteSenCount = 2;
    f.WriteWordCount = 7;
    f.TodaySenCount = 1;
    f.TodayWordCount = 3;
    f.TodayStudyTime = 119;
    f.TodaySpokenTime = 59;
    form2().StudyFace();
    // 50 + 4 + 600 / 20 + 7325 / 10 = 816.5 → 816, + 20 + 14.
    EXPECT_EQ(cell(f, 173), QStringLiteral("850"));
    // The average is the total over the days of use: 850 / 2.
    EXPECT_EQ(cell(f, 194), QStringLiteral("425"));
    // Today: 25 + 3 + 120 / 20 + 60 / 10 = 40, + 10 + 6.
    EXPECT_EQ(cell(f, 198), QStringLiteral("56"));
    // Average times drop the half second: 7325 / 2 = 3662.5 gives 3662 s, or 01:01:02, and 600 / 2
    // gives 300 s.
    EXPECT_EQ(cell(f, 189), QStringLiteral("01:01:02"));
    EXPECT_EQ(cell(f, 188), QStringLiteral("00:05:00"));
    // Repeats are times over different items, with one decimal and no trailing zero: 10 / 3 gives
    // 3.3, 8 / 4 gives 2, today's 5 / 2 gives 2.5 and 3 / 2 gives 1.5.
    EXPECT_EQ(cell(f, 176), QStringLiteral(u"3.3次"));
    EXPECT_EQ(cell(f, 187), QStringLiteral(u"3.3次"));
    EXPECT_EQ(cell(f, 185), QStringLiteral(u"2次"));
    EXPECT_EQ(cell(f, 205), QStringLiteral(u"2.5次"));
    EXPECT_EQ(cell(f, 206), QStringLiteral(u"1.5次"));
    // Daily averages of counts are cut to whole numbers, not rounded: 3 / 2 gives 1 and 5 / 2
    // gives 2, beside the even 6 / 2 = 3 and 10 / 2 = 5.
    EXPECT_EQ(cell(f, 191), QStringLiteral("1"));
    EXPECT_EQ(cell(f, 281), QStringLiteral("3"));
    EXPECT_EQ(cell(f, 285), QStringLiteral("2"));
    EXPECT_EQ(cell(f, 190), QStringLiteral("5"));
    EXPECT_EQ(cell(f, 192), QStringLiteral("2"));
    EXPECT_EQ(cell(f, 193), QStringLiteral("4"));
    EXPECT_EQ(cell(f, 214), QStringLiteral("7"));
    EXPECT_EQ(cell(f, 213), QStringLiteral("3"));
    EXPECT_EQ(cell(f, 216), QStringLiteral("2"));
    EXPECT_EQ(cell(f, 217), QStringLiteral("1"));
    EXPECT_EQ(cell(f, 212), QStringLiteral("3"));
    EXPECT_EQ(cell(f, 218), QStringLiteral("1"));
    for (int heading : {196, 288, 291}) {
        EXPECT_EQ(cell(f, heading), QStringLiteral(u"2天平均"));
    }
    // On a first day this cell would take the 2 of Label1(282); from the second day on it must
    // keep its own 1.
    EXPECT_EQ(cell(f, 201), QStringLiteral("1")) << "no first-day copies";
    EXPECT_FLOAT_EQ(f.IconImage(25).left(),
                    f.Label1(194).left() + f.Label1(194).width() + 60 * f.DpiRatio);

    // A second opening adds a second to each clock again; the counts stay.
    form2().StudyFace();
    // 599 + 1 + 1 for the total and 59 + 1 + 1 for today: each StudyFace() call counts, so calling
    // it only to refresh the panel changes the times.
    EXPECT_EQ(f.StudyTime.toVal(), 601);
    EXPECT_EQ(f.TodaySpokenTime.toVal(), 61);
    EXPECT_EQ(cell(f, 176), QStringLiteral(u"3.3次"));
    EXPECT_EQ(cell(f, 164), QStringLiteral("10"));
}

TEST_F(StatisticsPanel, TheFirstDayShowsTheTotalsAsTodayAndTheAverage) {
    Form1& f = lessonOpen();
    counts(f, {{164, "7"},
               {167, "3"},
               {171, "2"},
               {172, "0"},
               {279, "4"},
               {283, "2"},
               {282, "4"},
               {202, "7"},
               {199, "0"},
               {286, "0"},
               {201, "3"},
               {200, "2"}});
    f.StudyDate = 1;
    f.StudyTime = 59;
    f.SpokenTime = 9;
    form2().StudyFace();
    // ⌊35 + 2 + 60 / 20 + 10 / 10⌋ = 41.
    EXPECT_EQ(cell(f, 173), QStringLiteral("41"));
    // Today's own figures would give only 35 points, from 7 sentences and clocks that stand at 1
    // second. The 41 shows that the total is taken over on the first day.
    EXPECT_EQ(cell(f, 198), QStringLiteral("41"));
    EXPECT_EQ(cell(f, 194), QStringLiteral("41"));
    EXPECT_EQ(cell(f, 185), QStringLiteral(u"0次")) << "no word studied";
    EXPECT_EQ(cell(f, 206), QStringLiteral(u"0次"));
    // The new sentences and words take the different ones, in all three columns.
    EXPECT_EQ(cell(f, 201), QStringLiteral("4"));
    EXPECT_EQ(cell(f, 191), QStringLiteral("4"));
    EXPECT_EQ(cell(f, 167), QStringLiteral("4"));
    EXPECT_EQ(cell(f, 192), QStringLiteral("2"));
    EXPECT_EQ(cell(f, 171), QStringLiteral("2"));
    // Today's study counter started at 0 and holds 1 second after the opening, so an equal caption
    // means the total of 00:01:00 was copied.
    EXPECT_EQ(cell(f, 203), cell(f, 66));
    EXPECT_EQ(cell(f, 188), QStringLiteral("00:01:00"));
    for (int heading : {196, 288, 291}) {
        EXPECT_EQ(cell(f, heading), QStringLiteral(u"平均每天"));
    }
}

// As the learner opens it from the menu: the window becomes active again when the menu closes.
// The open panel holds the study clock all the same, so on the first day today's time, the
// average and the total stay one figure, as they were shown with today's and the total seconds
// ahead of the average.
TEST_F(StatisticsPanel, OnTheFirstDayTheThreeTimesStayOneWhileThePanelIsOpen) {
    Form1& f = lessonOpen();
    f.StudyDate = 1;
    f.raiseActivate();
    clock_.advance(1341000);  // 00:22:21 of study
    form2().OpenWin_Click(2);
    ASSERT_TRUE(f.Picture7(46).isVisible());
    // Form_GotFocus returns early while Picture7(46) is visible. If it enabled Timer25(20) here,
    // the next 2000 ms would bring StudyTime to 1344 and leave the average two seconds behind;
    // instead it stays at 1341 + 1.
    f.raiseDeactivate();  // the menu took the keyboard, and gives it back
    f.raiseActivate();
    clock_.advance(2000);
    EXPECT_EQ(f.StudyTime.toVal(), 1342);
    EXPECT_EQ(cell(f, 66), QStringLiteral("00:22:22"));
    EXPECT_EQ(cell(f, 203), cell(f, 66));
    EXPECT_EQ(cell(f, 188), cell(f, 66));
    // Closed, the clock goes on.
    platform::testing::click(f.Command12(27));
    clock_.advance(1000);
    EXPECT_EQ(f.StudyTime.toVal(), 1343);
}

TEST_F(StatisticsPanel, NothingStudiedAndNoDaysDivideByNothing) {
    Form1& f = lessonOpen();
    counts(f, {{164, "0"},
               {167, "0"},
               {171, "0"},
               {172, "0"},
               {282, "0"},
               {286, "5"},
               {199, ""},
               {205, "0"},
               {206, "before"},
               {191, "kept"}});
    // With zero days there is nothing to divide by, although both clocks hold 1 second after the
    // opening. The average times then read 00:00:00, while an average count such as cell 191 keeps
    // its text.
    f.StudyDate = 0;
    form2().StudyFace();
    EXPECT_EQ(cell(f, 176), QStringLiteral(u"0次"));
    // Unlike cell 176, which writes "0次" for a zero divisor, today's repeats are left as they
    // were. For cell 206 the empty caption of 199 is enough, even though its divisor in 286 is 5.
    EXPECT_EQ(cell(f, 205), QStringLiteral("0")) << "no sentence today keeps the text";
    EXPECT_EQ(cell(f, 206), QStringLiteral("before")) << "an empty count keeps the text";
    EXPECT_EQ(cell(f, 191), QStringLiteral("kept"));
    EXPECT_EQ(cell(f, 188), QStringLiteral("00:00:00"));
    EXPECT_EQ(cell(f, 189), QStringLiteral("00:00:00"));
}

TEST_F(StatisticsPanel, ThePanelIsCentredButNeverLeftOfTheSentencePanel) {
    Form1& f = lessonOpen();
    const float r = f.DpiRatio;
    f.StudyDate = 3;
    platform::forms::PictureBox& panel = f.Picture7(46);
    f.SenModePicture.setLeft(100);
    form2().StudyFace();
    // Each size is rounded and halved to a whole number before the subtraction, so widths of 1001
    // and 400 give 500 - 200 = 300. Halving the difference in one step could be off by a part of a
    // twip.
    const auto half = [](float twips) { return std::floor(std::round(twips) / 2); };
    const float centred = half(f.width()) - half(panel.width()) + 760 * r;
    // Makes sure the first case really tests the centring: if the centred place were not right of
    // 100, the panel would stand at the sentence panel's left edge instead.
    ASSERT_GT(centred, 100);
    EXPECT_FLOAT_EQ(panel.left(), centred);
    EXPECT_FLOAT_EQ(panel.top(), half(f.height()) - half(panel.height()));
    // A window so narrow that the centred panel would begin left of the sentence panel.
    f.SenModePicture.setLeft(centred + 500);
    form2().StudyFace();
    EXPECT_FLOAT_EQ(panel.left(), centred + 500);
}

TEST_F(StatisticsPanel, StarsFollowTheThresholdsOfTheirRows) {
    writeStar("Star_1.jpg");
    writeStar("Star_0.jpg");
    Form1& f = lessonOpen();
    const struct {
        const char* average;
        const char* today;
        const char* total;
        const char* averageRow;
        const char* todayRow;
        const char* totalRow;
    } cases[] = {
        {"999", "0", "9999", "00000", "00000", "00000"},
        {"1000", "4999", "10000", "10000", "11100", "10000"},
        {"5000", "5000", "5000", "11110", "11110", "00000"},
        {"25000", "10000", "100000", "11111", "11111", "11100"},
        {"", "-3", "1000000", "00000", "11111", "11111"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.average);
        counts(f, {{194, c.average}, {198, c.today}, {173, c.total}});
        // StudyStar() is called directly because StudyFace() would first replace the three figures
        // with ones worked out from the counts.
        f.StudyStar();
        EXPECT_EQ(row(f, 39), QString::fromLatin1(c.averageRow));
        EXPECT_EQ(row(f, 44), QString::fromLatin1(c.todayRow)) << "a negative figure keeps its row";
        EXPECT_EQ(row(f, 49), QString::fromLatin1(c.totalRow));
    }
}

TEST_F(StatisticsPanel, AMissingStarStopsTheStarsButThePanelOpens) {
    // Only the full star exists. Ten sentences give 50 points and an average of 25, far below the
    // first star, so every place in these rows needs the missing empty star and stays without a
    // picture.
    writeStar("Star_1.jpg");
    Form1& f = lessonOpen();
    f.StudyDate = 2;
    counts(f, {{164, "10"}, {167, "2"}, {171, "0"}, {172, "0"}});
    form2().OpenWin_Click(2);
    EXPECT_TRUE(f.Picture7(46).isVisible());
    EXPECT_EQ(row(f, 39), QStringLiteral("-----"));
    EXPECT_EQ(row(f, 49), QStringLiteral("-----"));
    // 10 / 2, so the figures are still worked out although the stars could not be drawn.
    EXPECT_EQ(cell(f, 176), QStringLiteral(u"5次"));
    EXPECT_FALSE(f.Timer25(21).enabled());
}

TEST_F(StatisticsPanel, TheButtonsShowTheRulesAndTheDailyPoints) {
    Form1& f = lessonOpen();
    counts(f, {{198, "12"}, {194, "30"}, {173, "60"}});
    platform::testing::click(f.Command12(28));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().last().title, QStringLiteral(u"计分标准"));
    EXPECT_EQ(dialogs.messages().last().text.split(QStringLiteral("\r\n")),
              QStringList(
                  {QStringLiteral(u"学习1句（次）：+5分"), QStringLiteral(u"学习1词（次）：+1分"),
                   QStringLiteral(u"拼写1句（次）：+10分"), QStringLiteral(u"拼写1词（次）：+2分"),
                   QStringLiteral(u"朗读1分钟：+5分"), QStringLiteral(u"学习1分钟：+3分"),
                   QStringLiteral(u"【注意】句子和单词需要使用键盘输入（不使用填写功能）才能计入"
                                  u"拼写次数。")}));
    // The daily points open in their window, with the panel's three figures.
    platform::testing::click(f.Command12(26));
    // Still the one message of the rules: the daily points must not come as a second message box.
    EXPECT_EQ(dialogs.messages().size(), 1);
    DailyPointsWindow& points = dailyPointsWindow();
    ASSERT_TRUE(points.isVisible());
    EXPECT_TRUE(points.Label1.caption().contains(QStringLiteral(u"今日积分：12")));
    EXPECT_TRUE(points.Label1.caption().contains(QStringLiteral(u"每日平均：30")));
    EXPECT_TRUE(points.Label1.caption().contains(QStringLiteral(u"积分合计：60")));
}

TEST_F(StatisticsPanel, ALearnerWhoPlaysALessonFindsEachCountInThePanel) {
    Form1& f = lessonOpen();
    // Opening the lesson may already have counted a sentence, so the check at the end is relative
    // to this value.
    const int before = static_cast<int>(f.SpokenNum.toVal());
    // Sentence 1 comes twice, because cell 164 counts showings and not different sentences: four
    // steps add 4. The clock moves on after each one so that timers due by then run before the
    // next sentence.
    for (int n : {1, 2, 3, 1}) {
        f.f = n;
        f.ShowSentence();
        clock_.advance(10);
    }
    EXPECT_EQ(form32().Label2.caption(), QStringLiteral("2"));
    // A second day keeps the first day's copying of totals out of the result.
    f.StudyDate = 2;
    form2().OpenWin_Click(2);
    EXPECT_EQ(cell(f, 164), QString::number(before + 4));
}

// Words studied, the program closed and started again the same day, more words: "学习单词"
// reads today as many as its total on the first day, and the files agree with the panel.
TEST_F(StatisticsPanel, TodaysWordsAndTheirSumAgreeOverARestartOnTheFirstDay) {
    Form1& f = lessonOpen();
    const auto study = [](Form1& g, const QString& word) {
        g.CurrentWord = word;
        g.WordStudyAdd();
    };
    for (const char* w : {"apple", "pear", "apple", "plum"}) {
        study(f, QString::fromLatin1(w));
    }
    EXPECT_EQ(cell(f, 286), cell(f, 283));
    // Both saves must come before the reset, since the window opened afterwards can know the
    // earlier words only from the files. From the reset on the test uses again and no longer f.
    f.SetDat();
    ASSERT_TRUE(f.SaveWordLib());
    platform::forms::Forms::reset();
    Form1& again = opened();
    EXPECT_EQ(cell(again, 286), cell(again, 283)) << "after the restart";
    // "pear" was studied before the restart and "fig" is new. If the restart lost today's words,
    // "pear" would count as new for today but not for the total, and the two cells would part.
    for (const char* w : {"pear", "fig"}) {
        study(again, QString::fromLatin1(w));
    }
    // Today, average and total agree only on the first day, so the comparisons below mean nothing
    // if the restart moved the day on.
    ASSERT_EQ(again.StudyDate.toVal(), 1);
    form2().OpenWin_Click(2);
    EXPECT_EQ(cell(again, 286), cell(again, 283));
    EXPECT_EQ(cell(again, 285), cell(again, 283));
}

}  // namespace
}  // namespace Didede
