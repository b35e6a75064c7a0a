// The end of the start-up as the learner finds it: the options kept in the general slots come
// back, the saved sentence of a sorted order is current again, the backup engine plays, the word
// gap and the video size limits are set, and the window shows the click-to-read edition's header.
#include <cmath>
#include <tuple>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/startup/startup_end_fixture.h"
#include "Didede/video/form26.h"
#include "Didede/video/video_form.h"
#include "platform/forms/screen.h"
#include "platform/runtime/numbers.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

class ClosingTest : public StartupEndTest {};

TEST_F(ClosingTest, ASortedOrderMakesTheSavedSentenceCurrentAgain) {
    writeAllCourses(2, 9);
    writeSound(course(1), 1);
    struct Case {
        const char* what;
        QString order;  // TM57
        int current;
        bool listSelected;
    };
    const Case cases[] = {
        {"length order", "3", 7, true},
        {"lesson order", "0", 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sentence browse reads each sentence once.
        writeSettings({{1, "2"}, {2, "7"}, {3, "2"}, {10, "1"}, {80, kToday}, {166, c.order}});
        Form1& f = started();
        EXPECT_EQ(f.f.toVal(), c.current);
        EXPECT_EQ(f.SeeMode.toVal(), 1);
        if (c.listSelected) {
            EXPECT_TRUE(f.ReadTimer.enabled()) << "the saved sentence plays again";
            // The sorted list walked to the item of sentence 7; without one the last item stays.
            for (const auto& [items, expected] : {std::pair{QStringList{"a*2", "b*7", "c*5"}, 1},
                                                  std::pair{QStringList{"a*2", "b*3"}, 1}}) {
                f.List4.clear();
                for (const QString& item : items) {
                    f.List4.addItem(item);
                }
                f.GetTime();
                EXPECT_EQ(f.f.toVal(), 7);
                EXPECT_EQ(f.List4.listIndex(), expected);
                EXPECT_EQ(f.List4Index.toVal(), expected);
            }
        }
        restart();
    }
}

// A start in the video mode under a sorted text leaves the video's continuous play alone: the
// saved sentence of the sorted order is not made current and played once beside it, which stopped
// the video at that sentence's end, before the next cartoon.
TEST_F(ClosingTest, AStartInTheVideoModeUnderASortedTextKeepsTheVideosContinuousPlay) {
    const QString cartoons = u"三年级上册动画版"_s;
    writeAllCourses(2, 3);
    writeBookList(course(1),
                  catalogue::buildBookList({course(1) + u" 第1课"_s, course(1) + u" 第2课"_s,
                                            cartoons, u"Cartoon 1"_s, u"Cartoon 2"_s}));
    for (int n : {1, 2}) {
        // Sentences of 1, 2 and 4 words: falling length shows 3, 2, 1.
        writeLesson(cartoons, n, lessons::joinRecords({record(1, 1), record(2, 2), record(3, 4)}));
        writeSound(cartoons, n, ".wmv");
    }
    for (const int saved : {1, 2}) {
        SCOPED_TRACE(saved);
        writeSettings({{1, "5"},
                       {2, QString::number(saved)},
                       {3, "5"},
                       {10, "1"},
                       {80, kToday},
                       {166, "4"},
                       {73, "True"}});
        Form1& f = started();
        f.show();
        ASSERT_EQ(f.CurrentBook, cartoons);
        ASSERT_EQ(f.ModeIndex.toVal(), 5);
        ASSERT_EQ(f.om.toVal(), 4);
        const auto continuous = [&f] {
            return f.VideoTimer.enabled() && f.VideoPauseCommand.isVisible() &&
                   !f.ReadTimer.enabled();
        };
        EXPECT_TRUE(continuous()) << "no single play runs beside the video";
        EXPECT_EQ(f.f.toVal(), saved) << "the sentence the video started from";
        restart();
    }
}

// Start, the video mode entered from sentence browse, maximised or not, closed, started again: the
// course tree and the video panel stand where they stood before the restart. A start in the video
// mode left the tree at its design width, narrower than the size step's, and the panel after it.
TEST_F(ClosingTest, AfterARestartInTheVideoModeTheTreeAndTheVideoPanelKeepTheirPlaces) {
    const QString cartoons = u"三年级上册动画版"_s;
    writeAllCourses(2, 3);
    writeBookList(course(1),
                  catalogue::buildBookList({course(1) + u" 第1课"_s, course(1) + u" 第2课"_s,
                                            cartoons, u"Cartoon 1"_s, u"Cartoon 2"_s}));
    for (int n : {1, 2}) {
        writeLesson(cartoons, n, lessons::joinRecords({record(1, 1), record(2, 2), record(3, 4)}));
        writeSound(cartoons, n, ".wmv");
    }
    // A screen larger than the window, as a learner's is.
    platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1024));
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "at the design size");
        writeSettings({{1, "5"}, {2, "1"}, {3, "2"}, {10, "1"}, {80, kToday}});
        Form1& f = started();
        f.show();
        clock_.advance(3000);
        ASSERT_EQ(f.CurrentBook, cartoons);
        f.TabImage_Click(5);
        if (maximised) {
            f.MaxCommand_Click();
        }
        clock_.advance(3000);
        const auto places = [](const Form1& w) {
            return QList<float>{w.TreeView1.left(), w.TreeView1.width(), w.VideoModePicture.left(),
                                w.VideoModePicture.width()};
        };
        const QList<float> before = places(f);
        f.ExitCommand_Click();
        restart();

        Form1& again = started();
        again.show();
        clock_.advance(3000);
        ASSERT_EQ(again.ModeIndex.toVal(), 5);
        ASSERT_EQ(again.WindowsMode.toText() == u"1"_s, maximised);
        EXPECT_EQ(places(again), before) << "tree left, width; video panel left, width";
        restart();
    }
    platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
}

TEST_F(ClosingTest, TheGeneralSlotsBringTheirOptionsBack) {
    writeAllCourses(2, 3);
    struct Case {
        const char* what;
        Values stored;
        int passNum;
        QString tm42;
        int cueItem;       // ticked CueReadInt item, -1 none
        int wordSoundLen;  // 0: unset
        bool exam;
        QString videoCaption;
    };
    const Case cases[] = {
        {"threshold 0 stands for 10, 1 s pause, exam running",
         {{152, "0"}, {147, "3"}, {164, "1"}, {139, "0"}},
         10,
         "10",
         3,
         1000,
         true,
         QStringLiteral(u"关闭视频")},
        // No item 7: a new learner's pause, the first.
        {"threshold 5, no item 7, no exam",
         {{152, "5"}, {147, "7"}, {164, "0"}, {139, "1"}},
         5,
         "5",
         0,
         300,
         false,
         QStringLiteral(u"打开视频")},
        // A new learner's video picture is shown (TM29 "0").
        {"empty slots: 10, the first pause, no phantom exam",
         {},
         10,
         "10",
         0,
         300,
         false,
         QStringLiteral(u"关闭视频")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Values values = c.stored;
        values.push_back({80, kToday});
        writeSettings(values);
        Form1& f = started();
        Form2& m = form2();
        EXPECT_EQ(f.WordPassNum.toVal(), c.passNum);
        EXPECT_EQ(f.TM42.toText(), c.tm42);
        EXPECT_EQ(ticked(m.CueReadInt), c.cueItem < 0 ? QList<int>() : QList<int>{c.cueItem});
        if (c.wordSoundLen == 0) {
            EXPECT_TRUE(f.WordSoundLen.isEmpty());
        } else {
            EXPECT_EQ(f.WordSoundLen.toVal(), c.wordSoundLen);
        }
        EXPECT_EQ(f.Picture7(89).isVisible(), c.exam);
        EXPECT_EQ(f.Image1.isVisible(), c.exam);
        EXPECT_EQ(m.ClickModeNum(0).isEnabled(), !c.exam) << "the exam locks the practice modes";
        EXPECT_EQ(m.SetTheMode(0).isEnabled(), !c.exam);
        EXPECT_EQ(m.LookWriteModeSet(2).isEnabled(), !c.exam);
        EXPECT_EQ(form4().VideoSize(3).caption(), c.videoCaption);
        // The picture follows the close state outside the video mode (CloseVideo).
        if (!f.Option3.value() && f.ModeIndex.toVal() != 5) {
            EXPECT_EQ(videoForm().Player1View.isVisible(), c.videoCaption == u"关闭视频"_s);
        }
        restart();
    }
}

TEST_F(ClosingTest, TheDailySumsKeepWhatTheOpeningCountedBeforeTheyCameBack) {
    // The last lesson opens in word fill on its new word, which counts one word studied today
    // before the kept sums come back: a sum holds it, so today never exceeds the total.
    writeAllCourses(2, 3);
    const QString word = QStringLiteral("Tom$tom$◆$$$$");
    writeLesson(
        course(1), 1,
        lessons::joinRecords({lessons::normaliseRecord(QStringLiteral("^Hello$hello$$$$$^") + word +
                                                       QStringLiteral("^.^#中文#1#2#"))}));
    writeSettings({{3, "9"}, {80, kToday}, {145, "12"}, {146, "29"}});
    Form1& f = started();
    ASSERT_EQ(f.ModeIndex.toVal(), 9);
    const double todayWords = platform::runtime::val(f.Label1(286).caption());
    const double todaySentences = platform::runtime::val(f.Label1(282).caption());
    ASSERT_GE(todayWords, 1) << "the opening counted its word";
    EXPECT_EQ(platform::runtime::val(f.Label1(283).caption()), 29 + todayWords);
    EXPECT_EQ(platform::runtime::val(f.Label1(279).caption()), 12 + todaySentences);
    // The overview of the first day: the words of today, on average and in all agree.
    form2().StudyFace();
    const QString today = f.Label1(286).caption();
    EXPECT_GE(platform::runtime::val(f.Label1(283).caption()), platform::runtime::val(today));
    EXPECT_GE(platform::runtime::val(f.Label1(171).caption()),
              platform::runtime::val(f.Label1(200).caption()));
}

TEST_F(ClosingTest, WordFillRecallAndDictationMenusFollowTheirSlots) {
    writeAllCourses(2, 3);
    writeSettings({{80, kToday},
                   {137, "2"},  // TM27: recall by listening and choosing
                   {142, "2"},  // TM32
                   {143, "1"},  // TM33
                   {144, "0"},  // TM34
                   {158, "0"},  // TM48: practice
                   {159, "0"},
                   {160, "0"},
                   {161, "1"},
                   {162, "0"},
                   {163, "87"},   // TM53
                   {168, "1"}});  // TM59: key sentences
    Form1& f = started();
    Form2& m = form2();
    EXPECT_TRUE(f.SoundChineseModePicture.isVisible());
    EXPECT_TRUE(m.CurrentClickMode(2).isVisible());
    EXPECT_FALSE(f.ClickWordModeCommand(4).isVisible());
    EXPECT_FALSE(m.CueWordPlay.isVisible());
    EXPECT_FALSE(m.SetReadInt.isVisible());
    EXPECT_FALSE(m.CueWordLevel.isVisible());
    EXPECT_EQ(f.FillModeIndex.toVal(), 2);
    EXPECT_TRUE(m.FillWordMode(2).isChecked());
    EXPECT_EQ(f.TheFillIndex.toVal(), 1);
    EXPECT_TRUE(m.SetTheFill(1).isChecked());
    EXPECT_FALSE(m.ReadAfterWrite.isChecked());
    EXPECT_TRUE(m.SetTheWord(2).isVisible()) << "practice offers the fill settings";
    EXPECT_TRUE(m.SetTheMode(0).isChecked());
    EXPECT_FALSE(f.Picture7(72).isVisible());
    // Word fill's buttons laid out for practice.
    EXPECT_FLOAT_EQ(f.Command7(1).left(), 4815 * f.DpiRatio);
    EXPECT_FALSE(m.WriteSetNum(0).isChecked());
    EXPECT_TRUE(m.BackSetNum(2).isChecked());
    EXPECT_EQ(m.ShowNumForm.caption(), QStringLiteral(u"显示句子学习次数"));
    EXPECT_EQ(f.TestNum.toText(), QStringLiteral("87"));
    EXPECT_TRUE(f.Option1(1).value());
    EXPECT_FALSE(f.Option1(0).value());
    EXPECT_TRUE(m.TextStyle(0).isChecked()) << "the full text shows its Chinese";
    EXPECT_FALSE(m.TextStyle(1).isChecked());
    EXPECT_FLOAT_EQ(f.CueChineseLabel.left(), 645) << "the Song faces";
    EXPECT_TRUE(form26().isLoaded());
    EXPECT_FALSE(form26().isVisible()) << "shown once, owned by the window, hidden again";
    // The word card's count 0 is below the threshold: no mastered mark.
    EXPECT_FALSE(wordPictureForm().Image1.isVisible());
    EXPECT_FALSE(f.Label1(209).isVisible());
    EXPECT_FALSE(form26().Label1(168).isVisible());
}

TEST_F(ClosingTest, TheBackupEngineOpensAndPlaysTheSentenceAtStart) {
    writeAllCourses(2, 3);
    writeSound(course(1), 1);
    for (const auto& [engine, backup] : {std::pair{"1", true}, std::pair{"2", false}}) {
        SCOPED_TRACE(engine);
        writeSettings({{1, "2"}, {3, "2"}, {34, QString::fromLatin1(engine)}, {80, kToday}});
        Form1& f = started();
        EXPECT_EQ(f.Option3.value(), backup);
        EXPECT_EQ(f.ReadTimer.enabled(), backup) << "the play button's action plays the sentence";
        if (backup) {
            EXPECT_TRUE(f.MMControl2.fileName().endsWith(QStringLiteral("1.mp3")))
                << "the sentence's sound is open in the backup engine";
        }
        restart();
    }
}

TEST_F(ClosingTest, TheWordGapComesBackIntoItsTimerWithItsTick) {
    writeAllCourses(2, 3);
    struct Case {
        const char* what;
        std::optional<QString> value69;
        int interval;
        int item;  // -1 none
    };
    const Case cases[] = {
        {"3 s", QStringLiteral("3000"), 3000, 3},
        {"5 s", QStringLiteral("5000"), 5000, 4},
        {"1.5 s has no item", QStringLiteral("1500"), 1500, -1},
        {"a decimal is rounded", QStringLiteral("1000.6"), 1001, -1},
        {"no gap", QStringLiteral("10"), 10, 0},
        {"empty gives 0", QString(), 0, -1},
        {"beyond a timer keeps the design", QStringLiteral("70000"), 2000, 2},
        {"no settings file", std::nullopt, 2000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(platform::files::resolve(kSetFile));
        if (c.value69) {
            writeSettings({{69, *c.value69}, {80, kToday}});
        }
        Form1& f = started();
        EXPECT_EQ(f.Timer25(11).interval(), c.interval);
        EXPECT_EQ(ticked(form2().WordIntTimeSet), c.item < 0 ? QList<int>() : QList<int>{c.item});
        EXPECT_FALSE(videoForm().WindowsMediaPlayer1().autoStart()) << "tly";
        f.SetDat();
        EXPECT_EQ(valuesOnDisk()[69 - 1], QString::number(c.interval));
        restart();
    }
}

TEST_F(ClosingTest, TheVideoSizeMenuStopsAtItsEndsAndTheVoicePanelIsCentred) {
    writeAllCourses(2, 3);
    Form1& f = started();
    Form4& video = form4();
    for (const auto& [size, larger, smaller] :
         {std::tuple{1, true, false}, std::tuple{2, true, true}, std::tuple{3, true, true},
          std::tuple{4, false, true}, std::tuple{0, true, true}}) {
        SCOPED_TRACE(size);
        video.VideoSize(0).setEnabled(true);
        video.VideoSize(1).setEnabled(true);
        f.VideoSizeIndex = size;
        f.Picture7(12).setWidth(4000);
        f.Picture7(12).setHeight(2400);
        f.RestoreWordGapAndVideoLimits();
        EXPECT_EQ(video.VideoSize(0).isEnabled(), larger);
        EXPECT_EQ(video.VideoSize(1).isEnabled(), smaller);
        EXPECT_FLOAT_EQ(f.width(), 15090) << "the window's least width";
        EXPECT_FLOAT_EQ(f.Picture7(12).left(), 6305) << "7545 - 2000 + 760";
        EXPECT_FLOAT_EQ(f.Picture7(12).top(), std::floor(std::round(f.height()) / 2) - 1200);
    }
}

TEST_F(ClosingTest, AStoredVideoSizeOutsideTheFourStepsStartsAtTheNearestEnd) {
    writeAllCourses(2, 3);
    const struct {
        QString stored;
        double step;
    } cases[] = {{u"3"_s, 3}, {u"9"_s, 4}, {u"0"_s, 1}, {u"-2"_s, 1}, {u""_s, 1}, {u"x"_s, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        writeSettings({{106, c.stored}});
        Form1& f = started();
        EXPECT_EQ(f.CurrentVideoSize.toVal(), c.step);
        // The first lesson, of an ordinary course, runs at the first step whatever was stored.
        EXPECT_EQ(f.VideoSizeIndex.toVal(), 1);
        EXPECT_TRUE(form4().VideoSize(0).isEnabled());
        EXPECT_FALSE(form4().VideoSize(1).isEnabled());
        restart();
    }
}

TEST_F(ClosingTest, TheWindowShowsTheClickToReadEditionsHeader) {
    writeAllCourses(2, 3);
    writePicture(QStringLiteral("\\Bitmap\\op.ico"), "ICO");
    writePicture(QStringLiteral("\\Bitmap\\ddj.ico"), "ICO");
    // The designed exam panel: scope frame 1000 high, subjects frame at 1240, panel 4800 high,
    // buttons at 4200.
    const float frame = 1000, subjects = 1240, panel = 4800, start = 4200;
    Form1& f = started();
    Form2& m = form2();
    EXPECT_EQ(m.bjk(9).caption(), QStringLiteral(u"语音引擎"));
    EXPECT_FALSE(m.bjk(10).isVisible()) << "电子语音引擎 is not offered";
    // The exam panel keeps its design with the scope options "全文" and "重点句" shown.
    EXPECT_FLOAT_EQ(f.Frame1(5).height(), frame);
    EXPECT_FLOAT_EQ(f.Frame1(6).top(), subjects);
    EXPECT_FLOAT_EQ(f.Picture7(84).height(), panel);
    EXPECT_FLOAT_EQ(f.Command12(38).top(), start);
    EXPECT_TRUE(f.Option1(0).isVisible());
    EXPECT_TRUE(f.Option1(1).isVisible());
    EXPECT_TRUE(f.IconImage(7).picture().endsWith(QStringLiteral("op.ico")));
    EXPECT_TRUE(f.IconImage(17).picture().endsWith(QStringLiteral("op.ico")));
    EXPECT_FLOAT_EQ(f.IconImage(7).left(), 75);
    EXPECT_FLOAT_EQ(f.IconImage(7).top(), 60);
    EXPECT_FLOAT_EQ(f.Label1(12).left(), 390);
    EXPECT_FLOAT_EQ(f.Label1(12).top(), 75);
    EXPECT_FLOAT_EQ(f.Label1(77).left(), 360);
    EXPECT_FLOAT_EQ(f.Label1(77).top(), 60);
    EXPECT_EQ(f.Label1(77).caption(), f.caption());
    EXPECT_TRUE(f.icon().endsWith(QStringLiteral("ddj.ico")));
    EXPECT_EQ(f.TM99.toText(), QStringLiteral("1"));
}

}  // namespace
}  // namespace Didede
