// The mini play bar reading a lesson as a learner uses it: each sentence sounds the set number of
// times with the set pause and the bar goes on; after the last sentence it starts again or goes on
// into the next lesson; the menu steps, reads again and sets the speed; closing writes the
// settings back, which reach set.ini at the program's end, and the bar opens again where it was.
#include "lumeno/minibar/form3_fixture.h"
#include "lumeno/minibar/form9.h"
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/lesson_text.h"

namespace lumeno {
namespace {

using platform::testing::click;
using testing::MiniBarTest;

// The seeks of the engine log since `from`, with the virtual time (s) each was seen at.
struct Seek {
    double at;
    QString line;
};

TEST_F(MiniBarTest, EachSentenceSoundsItsCountWithItsPauseAndThenTheNextIsRead) {
    struct Case {
        const char* name;
        const char* engine;
        double lateness;  // how late the engine's end watcher may see an end (s)
    };
    const Case cases[] = {
        {"media player", "1", 0.02},
        {"MCI", "3", 0.02},
        {"RealAudio", "2", 0.11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        setBar("朗读次数", "3");
        setBar("间隔时间", "2");
        setBar("句子", "1");
        startOn(1, 1, c.engine).Check2.setValue(0);
        media.clearLog();
        const qint64 opened = clock.elapsedMs();
        Form3& bar = openBar();

        QList<Seek> seeks;
        int seen = 0;
        for (int step = 0; step < 1400 && seeks.size() < 4; ++step) {
            const QStringList log = media.log();
            for (; seen < log.size(); ++seen) {
                if (log[seen].contains(QStringLiteral(" seek "))) {
                    seeks.append({(clock.elapsedMs() - opened) / 1000.0, log[seen]});
                }
            }
            clock.advance(10);
        }
        ASSERT_EQ(seeks.size(), 4);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(seeks[i].line.contains(QStringLiteral("seek 1.5 ")))
                << seeks[i].line.toStdString();
        }
        EXPECT_TRUE(seeks[3].line.contains(QStringLiteral("seek 3 ")))
            << seeks[3].line.toStdString();
        // Sentence 1 lasts 1.5 s; after each reading comes the pause of 2.01 s.
        for (int i = 1; i < 4; ++i) {
            const double gap = seeks[i].at - seeks[i - 1].at;
            EXPECT_GE(gap, 1.5 + 2.01 - 0.011) << "reading " << i;
            EXPECT_LE(gap, 1.5 + 2.01 + c.lateness + 0.011) << "reading " << i;
        }
        EXPECT_EQ(bar.Label2.caption(), QStringLiteral("2"));
        EXPECT_EQ(bar.Label4.caption(), QStringLiteral("早上好。"));
        EXPECT_EQ(bar.AR3.caption(), QStringLiteral("首句(&F) "));
    }
}

TEST_F(MiniBarTest, AfterTheLastSentenceTheBarStartsAgainOrGoesOnToTheNextLesson) {
    struct Case {
        const char* name;
        int book, lesson;
        bool autoNext;
        const char* lastCaption;
        int lessonAfter;
    };
    const Case cases[] = {
        {"same lesson again", 1, 1, false, "首句(&F) ", 1},
        {"the next lesson", 2, 9, true, "下一课(&N) ", 10},
        {"the book's first lesson after its last", 4, 48, true, "下一课(&N) ", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        setBar("朗读次数", "1");
        setBar("间隔时间", "0");
        setBar("句子", "2");
        const int next = c.lesson == 48 ? 1 : c.lesson + 1;
        addLesson(c.book, next);
        addRecording(QStringLiteral("\\sound\\%1\\%2.mp3").arg(c.book).arg(next));
        Form6& main = startOn(c.book, c.lesson);
        main.Check2.setValue(c.autoNext ? 1 : 0);
        Form3& bar = openBar();
        bar.move(2400, 600);
        EXPECT_EQ(bar.AR3.caption(), QString::fromUtf8(c.lastCaption));
        // Stepping back sets the caption back; stepping on returns to the last sentence.
        pick(bar, "AR2");
        EXPECT_EQ(bar.AR3.caption(), QStringLiteral("下一句(&N) "));
        EXPECT_FALSE(bar.AR2.isEnabled());
        pick(bar, "AR3");
        EXPECT_EQ(bar.AR3.caption(), QString::fromUtf8(c.lastCaption));
        EXPECT_TRUE(bar.AR2.isEnabled());

        // The last sentence is read once, then the bar goes on by itself.
        media.clearLog();
        run(2600 + 100);
        EXPECT_EQ(main.CurrentLesson.toVal(), c.lessonAfter);
        EXPECT_EQ(main.CurrentBook.toVal(), c.book);
        EXPECT_TRUE(bar.isVisible());
        EXPECT_FALSE(main.isVisible());
        EXPECT_EQ(bar.Label2.caption(), QStringLiteral("1"));
        EXPECT_FALSE(bar.AR2.isEnabled());
        EXPECT_EQ(bar.AR3.caption(), QStringLiteral("下一句(&N) "));
        EXPECT_EQ(main.SoundIndex.toVal(), kMiniPlayBar);
        EXPECT_TRUE(media.log().join(u'\n').contains(QStringLiteral(" seek 1.5 ")))
            << "sentence 1 is read";
        EXPECT_FLOAT_EQ(bar.left(), 2400);
        EXPECT_FLOAT_EQ(bar.top(), 600);
        if (c.autoNext) {
            EXPECT_EQ(main.kewen, testing::sampleLesson(c.book, c.lessonAfter));
            EXPECT_EQ(main.HelpIndex, 6);
        }
    }
}

TEST_F(MiniBarTest, ReadingAgainRestartsTheCountWithEveryEngine) {
    struct Case {
        const char* name;
        const char* engine;
        const char* count;
        int readingsOfFirst;  // after "朗读(&R) " on sentence 1
    };
    const Case cases[] = {
        {"count 0, media player: read once, then the next is shown unread", "1", "0", 1},
        {"count 0, MCI", "3", "0", 1},
        {"count 0, RealAudio", "2", "0", 1},
        {"count 2, media player: read twice again", "1", "2", 2},
        {"count 2, RealAudio", "2", "2", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        setBar("朗读次数", c.count);
        setBar("间隔时间", "0");
        setBar("句子", "1");
        startOn(1, 1, c.engine);
        media.clearLog();
        Form3& bar = openBar();
        if (QString::fromUtf8(c.count) == QStringLiteral("0")) {
            run(3000);
            EXPECT_FALSE(media.log().join(u'\n').contains(QStringLiteral(" seek ")))
                << "a count of 0 shows the sentence without reading it";
        } else {
            run(700);  // within the first reading
        }
        media.clearLog();
        pick(bar, "AR6");
        // Count the readings of sentence 1 until the bar goes on.
        int readings = 0;
        int seen = 0;
        for (int step = 0; step < 800 && bar.Label2.caption() == QStringLiteral("1"); ++step) {
            const QStringList log = media.log();
            for (; seen < log.size(); ++seen) {
                readings += log[seen].contains(QStringLiteral(" seek 1.5 ")) ? 1 : 0;
            }
            clock.advance(10);
        }
        EXPECT_EQ(readings, c.readingsOfFirst);
        EXPECT_EQ(bar.Label2.caption(), QStringLiteral("2"));
        if (c.readingsOfFirst == 1) {
            media.clearLog();
            run(3000);
            EXPECT_FALSE(media.log().join(u'\n').contains(QStringLiteral(" seek ")))
                << "sentence 2 stands unread";
            EXPECT_EQ(bar.Label2.caption(), QStringLiteral("2"));
        }
    }
}

TEST_F(MiniBarTest, SlowSpeedOnlyWithTheMediaPlayerAndBothMenusFollow) {
    struct Case {
        const char* name;
        const char* engine;
        const char* item;
        bool refused;
        bool slow;
    };
    const Case cases[] = {
        {"media player, slow", "1", "SlowPlay", false, true},
        {"media player, normal", "1", "NormalPlay", false, false},
        {"MCI, slow", "3", "SlowPlay", true, false},
        {"MCI, normal", "3", "NormalPlay", false, false},
        {"RealAudio, slow", "2", "SlowPlay", true, false},
        {"RealAudio, normal", "2", "NormalPlay", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        dialogs.clearRecords();
        startOn(1, 1, c.engine);
        Form6& main = form6();
        Form3& bar = openBar();
        // The bar copied the shared speed menu's marks when it opened.
        EXPECT_EQ(bar.NormalPlay.isChecked(), form18().NormalPlay.isChecked());
        EXPECT_EQ(bar.SlowPlay.isChecked(), form18().SlowPlay.isChecked());
        if (QString::fromUtf8(c.item) == QStringLiteral("NormalPlay")) {
            // Start from slow where that is possible, so that the change shows.
            pick(bar, "SlowPlay");
            dialogs.clearRecords();
        }
        pick(bar, c.item);
        if (c.refused) {
            ASSERT_EQ(dialogs.messages().size(), 1);
            EXPECT_EQ(dialogs.lastMessage().text,
                      QStringLiteral("该功能仅在使用默认发音引擎时有效。"));
            EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
            EXPECT_EQ(dialogs.lastMessage().icon, platform::forms::vbInformation);
        } else {
            EXPECT_TRUE(dialogs.messages().isEmpty());
        }
        EXPECT_EQ(bar.SlowPlay.isChecked(), c.slow);
        EXPECT_EQ(bar.NormalPlay.isChecked(), !c.slow);
        EXPECT_EQ(form18().SlowPlay.isChecked(), c.slow);
        EXPECT_EQ(form18().NormalPlay.isChecked(), !c.slow);
        EXPECT_EQ(main.Option7.value(), c.slow);
        EXPECT_EQ(main.Option6.value(), !c.slow);
        EXPECT_EQ(form14().WindowsMediaPlayer1().rate(), c.slow ? 0.5 : 1.0);
    }
}

TEST_F(MiniBarTest, ClosingWritesTheSettingsWhichReachTheFileAndTheBarReopensWhereItWas) {
    setBar("朗读次数", "2");
    setBar("间隔时间", "1");
    setBar("句子", "1");
    setBar("显示中文", "1");
    setBar("半透明", "1");
    setBar("字体颜色", "0");
    setBar("背景颜色", "16777215");
    Form6& main = startOn(1, 1);
    Form3& bar = openBar();
    pick(bar, "AR3");   // sentence 2
    pick(bar, "AR8");   // Chinese hidden
    pick(bar, "AR16");  // opaque
    dialogs.queueColor(255);
    pick(bar, "AR12");  // red text
    dialogs.queueColor(65280);
    pick(bar, "AR13");  // green background
    bar.mcr = QStringLiteral("4");
    bar.mco = QStringLiteral("3");
    bar.move(1500, 900);
    const float englishSize = bar.Label1(0).fontSize();

    pick(bar, "AR5");
    EXPECT_FALSE(bar.isLoaded());
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(main.Timer1.enabled()) << "the sound stopped";
    const QStringList expected = {"4", "3", "2", "0", "255", "65280", "0"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(main.Label11(i).caption(), expected[i]) << "Label11(" << i << ")";
    }
    EXPECT_FLOAT_EQ(bar.LastLeft, 1500);
    EXPECT_FLOAT_EQ(bar.LastTop, 900);
    EXPECT_FLOAT_EQ(bar.LastFontSize, englishSize);
    EXPECT_EQ(bar.LastChineseName, QStringLiteral("新宋体"));

    // A stray wake after the close does not open the bar again.
    main.WakeStudyWindow();
    run(3000);
    EXPECT_FALSE(bar.isLoaded());

    // Opened again in the same run: where it was closed.
    click(main.Command8);
    EXPECT_EQ(bar.Label2.caption(), QStringLiteral("2"));
    EXPECT_EQ(bar.Check1.value(), 0);
    EXPECT_EQ(bar.opacity(), 255);
    EXPECT_EQ(bar.Label4.foreColor(), 255);
    EXPECT_EQ(bar.backColor(), 65280);
    EXPECT_EQ(bar.mcr, QStringLiteral("4"));
    pick(bar, "AR5");

    // The program's end stores them; the next run opens the bar the same way.
    main.ExitMain();
    const char* keys[] = {"朗读次数", "间隔时间", "句子",  "显示中文",
                          "字体颜色", "背景颜色", "半透明"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(storedBar(keys[i]), expected[i]) << keys[i];
    }
    platform::forms::Forms::reset();
    start();
    Form3& again = openBar();
    EXPECT_EQ(again.Label2.caption(), QStringLiteral("2"));
    EXPECT_EQ(again.Check1.value(), 0);
    EXPECT_EQ(again.opacity(), 255);
    EXPECT_EQ(again.Label1(0).foreColor(), 255);
    EXPECT_EQ(again.backColor(), 65280);
    EXPECT_EQ(again.mcr, QStringLiteral("4"));
    EXPECT_EQ(again.mco, QStringLiteral("3"));
}

TEST_F(MiniBarTest, TheSessionEndingWithTheBarOpenKeepsItsSettings) {
    setBar("句子", "1");
    setBar("半透明", "1");
    Form6& main = startOn(1, 1);
    Form3& bar = openBar();
    pick(bar, "AR3");
    pick(bar, "AR16");
    ASSERT_TRUE(bar.unload(platform::forms::vbAppWindows));
    EXPECT_EQ(main.Label11(2).caption(), QStringLiteral("2"));
    EXPECT_EQ(main.Label11(6).caption(), QStringLiteral("0"));
}

TEST_F(MiniBarTest, ThePauseGivesTheRepeatTimerAnIntervalWithinItsRange) {
    struct Case {
        const char* pause;
        int interval;
    };
    const Case cases[] = {
        // A pause that is empty, no number or outside 0 to 60 seconds is damage: the master
        // pause, 2 seconds, is used.
        {"2", 2010}, {"0", 10}, {"", 2010}, {"-5", 2010}, {"1.5", 1510}, {"100", 2010}, {"x", 2010},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pause);
        platform::forms::Forms::reset();
        setBar("间隔时间", c.pause);
        startOn(1, 1);
        Form3& bar = openBar();
        EXPECT_EQ(bar.Timer1.interval(), c.interval);
        EXPECT_FALSE(bar.Timer1.enabled());
    }
}

TEST_F(MiniBarTest, ALessonWithoutSentencesShowsNothingAndNeverGoesOnByItself) {
    setBar("朗读次数", "3");
    Form6& main = startOn(1, 1);
    main.Check2.setValue(1);
    media.clearLog();
    Form3& bar = openBarOn(QStringLiteral("*"));
    run(3000);
    pick(bar, "AR3");
    EXPECT_EQ(main.CurrentLesson.toVal(), 1);
    EXPECT_EQ(bar.Label3.caption(), QStringLiteral("0"));
    EXPECT_EQ(bar.Label1.ubound(), 0);
    EXPECT_FALSE(media.log().join(u'\n').contains(QStringLiteral(" seek ")));
}

}  // namespace
}  // namespace lumeno
