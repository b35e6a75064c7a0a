// Sentence browse with the main window as a learner uses them: "句子" opens the window, every
// engine plays each sentence the set number of times with the set pause and then goes on, the
// last sentence leads into the next lesson, and the settings reach set.ini at the program's end.

#include <QFile>

#include "lumeno/sentence/form1_fixture.h"
#include "lumeno/shell/lesson_text.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::testing::click;

using testing::SentencePlayTest;

TEST_F(SentencePlayTest, TheSentenceButtonOpensTheWindowAtTheSavedSentence) {
    setBrowse("句子", "2");
    setBrowse("朗读次数", "1");
    Form6& main = startOn(1, 1);
    click(main.Command1);
    Form1& w = form1();
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("2"));
    EXPECT_EQ(w.Label6.caption(), QStringLiteral("2"));
    EXPECT_EQ(w.Label4.caption(), QStringLiteral("早上好。"));
    EXPECT_EQ(w.Label2.caption(), testing::lessonTitle(1, 1));
    EXPECT_EQ(main.SoundIndex.toVal(), 1);
    EXPECT_EQ(main.HelpIndex, 2);
    EXPECT_TRUE(w.CurrentReadSen);  // the opening plays the sentence
}

TEST_F(SentencePlayTest, EachSentenceSoundsThreeTimesWithItsPauseAndThenTheNextPlays) {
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
        setBrowse("朗读次数", "3");
        setBrowse("间隔时间", "2");
        setBrowse("自动播放", "True");
        setBrowse("句子", "1");
        Form6& main = startOn(1, 1, c.engine);
        media.clearLog();
        const qint64 opened = clock.elapsedMs();
        click(main.Command1);

        // Each start of a sentence is a seek to its start second; note when each one happened.
        QList<std::pair<double, QString>> starts;
        int seen = 0;
        for (int step = 0; step < 1400 && starts.size() < 4; ++step) {
            const QStringList log = media.log();
            for (; seen < log.size(); ++seen) {
                if (log[seen].contains(QStringLiteral(" seek "))) {
                    starts.append({(clock.elapsedMs() - opened) / 1000.0, log[seen]});
                }
            }
            clock.advance(10);
        }
        ASSERT_EQ(starts.size(), 4);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(starts[i].second.contains(QStringLiteral("seek 1.5 ")))
                << starts[i].second.toStdString();
        }
        EXPECT_TRUE(starts[3].second.contains(QStringLiteral("seek 3 ")))
            << starts[3].second.toStdString();
        // Sentence 1 lasts 1.5 s; after every play comes the pause of 2.01 s.
        for (int i = 1; i < 4; ++i) {
            const double gap = starts[i].first - starts[i - 1].first;
            EXPECT_GE(gap, 1.5 + 2.01 - 0.011) << "play " << i;
            EXPECT_LE(gap, 1.5 + 2.01 + c.lateness + 0.011) << "play " << i;
        }
        EXPECT_EQ(form1().Label7.caption(), QStringLiteral("2"));
    }
}

TEST_F(SentencePlayTest, TheLastSentenceLeadsToTheFirstLessonAfterTheBooksLast) {
    setBrowse("句子", "1");
    setBrowse("朗读次数", "0");
    addLesson(4, 1);
    Form6& main = startOn(4, 48);
    main.Check2.setValue(1);
    click(main.Command1);
    Form1& w = form1();
    w.move(2400, 1200);
    click(w.Command1);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("2"));
    EXPECT_EQ(w.Command1.caption(), QStringLiteral("下一课"));

    click(w.Command1);
    EXPECT_EQ(main.CurrentBook.toVal(), 4);
    EXPECT_EQ(main.CurrentLesson.toVal(), 1);
    EXPECT_EQ(main.kewen, testing::sampleLesson(4, 1));
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("1"));
    EXPECT_EQ(w.Label10(22).caption(), QStringLiteral("Hello, Tom. 4-1"));
    EXPECT_EQ(w.Label2.caption(), testing::lessonTitle(4, 1));
    EXPECT_FLOAT_EQ(w.left(), 2400);
    EXPECT_FLOAT_EQ(w.top(), 1200);
    EXPECT_EQ(main.SoundIndex.toVal(), 1);
    // The lesson left behind was saved.
    EXPECT_EQ(read(lessonUserPath(kDefaultUserName, QStringLiteral("4"), QStringLiteral("48"))),
              testing::sampleLesson(4, 48));
}

TEST_F(SentencePlayTest, ClosingWritesTheSettingsBackAndTheExitStoresThem) {
    setBrowse("朗读次数", "2");
    setBrowse("间隔时间", "1");
    setBrowse("英文", "True");
    setBrowse("中文", "True");
    setBrowse("注释", "True");
    setBrowse("自动播放", "False");
    setBrowse("句子", "1");
    Form6& main = startOn(1, 1);
    click(main.Command1);
    Form1& w = form1();
    click(w.Command5);   // count 3
    click(w.Command10);  // pause 2
    click(w.Command1);   // sentence 2
    click(w.Command7(0));
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.Label8(0).caption(), QStringLiteral("3"));
    EXPECT_EQ(main.Label8(1).caption(), QStringLiteral("2"));
    EXPECT_EQ(main.Label8(5).caption(), QStringLiteral("False"));
    EXPECT_EQ(main.Label8(7).caption(), QStringLiteral("2"));

    main.ExitMain();
    EXPECT_EQ(storedBrowse("朗读次数"), QStringLiteral("3"));
    EXPECT_EQ(storedBrowse("间隔时间"), QStringLiteral("2"));
    EXPECT_EQ(storedBrowse("英文"), QStringLiteral("True"));
    EXPECT_EQ(storedBrowse("自动播放"), QStringLiteral("False"));
    EXPECT_EQ(storedBrowse("句子"), QStringLiteral("2"));
}

// A read count or pause no window can take (a damaged or edited settings file) is damage: the
// boxes show the master value ("3" readings, "2" s), the file as found is kept aside, and the exit
// writes the master value; a figure in range is shown and stored as it was written.
TEST_F(SentencePlayTest, ACountOrPauseOutOfRangeIsDamageAndTakesTheMasterValue) {
    struct Case {
        const char* count;
        const char* pause;
        const char* shownCount;
        const char* shownPause;
        bool damaged;
    };
    const Case cases[] = {
        {"0", "0", "0", "0", false},
        {"5", "60", "5", "60", false},
        {"999", "7", "999", "7", false},
        {"1000", "2", "3", "2", true},
        {"4", "61", "4", "2", true},
        {"-1", "1", "3", "1", true},
        {"-2147483648", "-2147483648", "3", "2", true},
        {"2147483647", "1", "3", "1", true},
        {"1E+20", "1E+308", "3", "2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " / " + c.pause);
        platform::forms::Forms::reset();
        const QString settings = real(settingsPath(kDefaultUserName));
        QFile::remove(settings + QStringLiteral(".damaged"));
        setBrowse("朗读次数", c.count);
        setBrowse("间隔时间", c.pause);
        setBrowse("句子", "1");
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray asWritten = file.readAll();
        file.close();
        Form6& main = startOn(1, 1);
        click(main.Command1);
        Form1& w = form1();
        EXPECT_EQ(w.Label12.caption(), QString::fromLatin1(c.shownCount));
        EXPECT_EQ(w.Label13.caption(), QString::fromLatin1(c.shownPause));
        QFile kept(settings + QStringLiteral(".damaged"));
        EXPECT_EQ(kept.exists(), c.damaged);
        if (c.damaged) {
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), asWritten) << "kept byte for byte";
        }
        click(w.Command7(0));
        main.ExitMain();
        EXPECT_EQ(storedBrowse("朗读次数"), QString::fromLatin1(c.shownCount));
        EXPECT_EQ(storedBrowse("间隔时间"), QString::fromLatin1(c.shownPause));
    }
}

TEST_F(SentencePlayTest, ClosingStopsTheSoundAndNoLaterWakeReopensTheWindow) {
    setBrowse("朗读次数", "3");
    setBrowse("句子", "1");
    Form6& main = startOn(1, 1);
    click(main.Command1);
    clock.advance(500);
    form1().ExitSen();
    EXPECT_FALSE(form1().isLoaded());
    EXPECT_FALSE(main.Timer1.enabled());
    main.WakeStudyWindow();  // a stray wake while SoundIndex still names the closed window
    clock.advance(5000);
    EXPECT_FALSE(form1().isLoaded());
    EXPECT_TRUE(main.isVisible());
}

}  // namespace
}  // namespace lumeno
