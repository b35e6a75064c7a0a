// The libmpv engine over a core that has stalled for good (an audio output hung in its driver):
// the learner's steps on the players never wait for the core, and the program's end waits for
// the engines' closes only so long. The stalled library (stalled_mpv.cpp) records every wait of
// the UI thread inside it; the watchdog is that record (no wait at all, none near 200 ms). The
// same library lets a test play the core's part by hand, giving the engine orders of reports a
// real core gives only now and then.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "platform/media/engine.h"
#include "platform/media/mci_device.h"
#include "platform/media/media_player.h"
#include "platform/media/mpv_engine.h"
#include "platform/media/mpv_library.h"
#include "platform/media/real_player.h"
#include "platform/media/sound_file.h"
#include "platform/media/stalled_mpv_control.h"
#include "platform/testing/event_loop.h"

namespace platform::media {
namespace {

class StalledEngine : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(stall_.installed()) << "the stalled library stands in for libmpv";
        for (const char* name : {"1.wav", "2.wav"}) {
            ASSERT_TRUE(writeWavFile(dir_.filePath(QString::fromLatin1(name)),
                                     QByteArray(44100 * 2 * 4, '\0'), 44100, 1));
        }
    }
    void TearDown() override {
        stall_.release();
        EXPECT_TRUE(finishEngineCloses(10000));
    }
    QString file(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    // Runs `step` as the UI thread does and lets the event loop turn (events of the engine).
    void step(const char* what, const std::function<void()>& action) {
        SCOPED_TRACE(what);
        const int before = stall_.uiWaits();
        action();
        QCoreApplication::processEvents();
        EXPECT_EQ(stall_.uiWaits(), before) << what << ": the UI thread waited for the core";
    }

    QTemporaryDir dir_;
    testing::StalledMpv stall_{QStringLiteral(STALLED_MPV_LIBRARY)};
};

TEST_F(StalledEngine, ALearnersStepsNeverWaitForTheCore) {
    MediaPlayer player;
    ASSERT_TRUE(player.isCreated());
    std::unique_ptr<Engine> engine = Engine::create();
    ASSERT_NE(engine, nullptr);
    MciDevice mci;
    RealPlayer real;

    step("open a lesson's sound", [&] {
        engine->open(file("1.wav"), true);
        player.setUrl(file("1.wav"));
        mci.setFileName(file("1.wav"));
        mci.setCommand(QStringLiteral("open"));
        real.setSource(file("1.wav"));
    });
    step("play", [&] {
        engine->play();
        player.play();
        mci.setCommand(QStringLiteral("play"));
        real.doPlay();
    });
    // The sentence watcher asks for the position every 10 ms.
    step("the watcher's positions", [&] {
        for (int i = 0; i < 50; ++i) {
            engine->position();
            player.currentPosition();
            mci.position();
            real.position();
        }
        engine->duration();
        player.duration();
        player.playState();
    });
    step("step through sentences", [&] {
        for (int i = 0; i < 5; ++i) {
            engine->pause();
            engine->seek(1.0 + i * 0.5, true);
            engine->play();
            player.setCurrentPosition(1.0 + i * 0.5);
            mci.setFrom(1000 + i * 500);
            mci.setCommand(QStringLiteral("play"));
        }
    });
    EXPECT_DOUBLE_EQ(engine->position(), 3.0) << "a seek's target answers while mpv is silent";
    step("A-B repeat", [&] {
        for (int i = 0; i < 3; ++i) {
            engine->seek(0.5, true);
            engine->setEnd(1.5);
            engine->play();
        }
        engine->setEnd(-1);
    });
    step("speed and volume", [&] {
        engine->setRate(0.5);
        player.setRate(0.5);
        engine->setVolume(30);
        player.setVolume(30);
    });
    step("stop and pause", [&] {
        engine->stop();
        player.stop();
        player.pause();
        mci.setCommand(QStringLiteral("stop"));
        real.doStop();
    });
    step("the next lesson", [&] {
        engine->open(file("2.wav"), false);
        player.setUrl(file("2.wav"));
        mci.setCommand(QStringLiteral("close"));
        mci.setFileName(file("2.wav"));
        mci.setCommand(QStringLiteral("open"));
        real.setSource(file("2.wav"));
    });
    step("close", [&] {
        engine->close();
        mci.setCommand(QStringLiteral("close"));
    });
    EXPECT_GT(stall_.asyncCalls(), 20) << "the commands went to mpv, without waiting";
    step("the exit: the players go", [&] { engine.reset(); });
    EXPECT_EQ(stall_.uiWaits(), 0);
    EXPECT_LT(stall_.longestUiWaitMs(), 200) << "the watchdog: no stall of the UI thread";
}

// The core's reports after a seek back from the end, in orders a real core gives only now and
// then, made here by hand one at a time: every end a learner plays to is reported once, as a
// stop at the end, whichever way the reports come; an answer that belongs to before the seek
// reports no end.
TEST_F(StalledEngine, EveryEndIsReportedWhateverTheOrderOfTheCoresReports) {
    enum Step {
        Back,      // the learner seeks back to shortly before the end and plays
        Seek,      // mpv begins the seek
        Restart,   // and ends it
        Refused,   // mpv refuses the seek
        Notice,    // mpv says the end may have changed
        AtEnd,     // the engine's newest question "at the end?" is answered yes
        NotAtEnd,  // ... no
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        int ends;  // ends reported in all, the first included
        PlayState after;
    };
    const Case cases[] = {
        {"the seek lands at the end", {Back, Seek, Restart, AtEnd}, 2, PlayState::Stopped},
        {"the end's notice comes before the seek's end",
         {Back, Seek, Notice, Restart, AtEnd},
         2,
         PlayState::Stopped},
        {"the end comes after the seek",
         {Back, Seek, Restart, NotAtEnd, Notice, AtEnd},
         2,
         PlayState::Stopped},
        {"mpv refuses the seek", {Back, Refused, Notice, AtEnd}, 2, PlayState::Stopped},
        {"an answer asked for before the seek comes after it",
         {Notice, Back, AtEnd, Seek, Restart, NotAtEnd},
         1,
         PlayState::Playing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<Engine> engine = Engine::create();
        ASSERT_NE(engine, nullptr);
        int ends = 0;
        QObject::connect(engine.get(), &Engine::endOfFile, [&] { ++ends; });
        const auto turn = [] {
            for (int i = 0; i < 3; ++i) {
                QCoreApplication::processEvents();
            }
        };
        const auto answerEnd = [&](bool at) {
            const quint64 question = stall_.request("get eof-reached");
            ASSERT_NE(question, 0u) << "the engine did not ask whether playback stands at the end";
            stall_.send(MPV_EVENT_GET_PROPERTY_REPLY, question, 0, "eof-reached", MPV_FORMAT_FLAG,
                        at ? 1 : 0);
        };
        const auto run = [&](Step step) {
            switch (step) {
                case Back:
                    engine->seek(3.9, true);
                    engine->play();
                    break;
                case Seek:
                    stall_.send(MPV_EVENT_SEEK);
                    break;
                case Restart:
                    stall_.send(MPV_EVENT_PLAYBACK_RESTART);
                    break;
                case Refused:
                    stall_.send(MPV_EVENT_COMMAND_REPLY, stall_.request("seek"), MPV_ERROR_COMMAND);
                    break;
                case Notice:
                    stall_.send(MPV_EVENT_PROPERTY_CHANGE,
                                stall_.request("observe eof-reached", false), 0, "eof-reached");
                    break;
                case AtEnd:
                case NotAtEnd:
                    answerEnd(step == AtEnd);
                    break;
            }
            turn();
        };

        // A four-second sound opened, played from 3.7 s to its end.
        engine->open(file("1.wav"), true);
        stall_.send(MPV_EVENT_COMMAND_REPLY, stall_.request("loadfile"));
        stall_.send(MPV_EVENT_START_FILE);
        stall_.send(MPV_EVENT_FILE_LOADED);
        turn();
        stall_.send(MPV_EVENT_GET_PROPERTY_REPLY, stall_.request("get duration"), 0, "duration",
                    MPV_FORMAT_DOUBLE, 4.0);
        turn();
        ASSERT_DOUBLE_EQ(engine->duration(), 4.0);
        engine->seek(3.7, true);
        engine->play();
        for (Step step : {Seek, Restart, NotAtEnd, Notice, AtEnd}) {
            run(step);
        }
        ASSERT_TRUE(platform::testing::pumpUntil([&] { return ends == 1; }, 5000));
        ASSERT_EQ(engine->state(), PlayState::Stopped);

        for (Step step : c.steps) {
            run(step);
        }
        platform::testing::pumpUntil([&] { return ends > c.ends; }, 100);
        EXPECT_EQ(ends, c.ends);
        EXPECT_EQ(engine->state(), c.after);
        if (c.after == PlayState::Stopped) {
            EXPECT_DOUBLE_EQ(engine->position(), 4.0) << "the position kept at the end";
        }
    }
}

// The end of a run: engines whose closes do not end are left behind after the bound, and the
// program ends with its own status and its last output written out; closes that end are waited
// for.
TEST_F(StalledEngine, TheEndWaitsForClosesOnlySoLong) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child of the exit check runs this test again from its start: it takes the parent's
    // output file from the environment it inherits.
    const char* const kOutputVariable = "STALLED_ENGINE_END_OUTPUT";
    QTemporaryDir outputFolder;
    ASSERT_TRUE(outputFolder.isValid());
    if (!qEnvironmentVariableIsSet(kOutputVariable)) {
        qputenv(kOutputVariable,
                QFile::encodeName(outputFolder.filePath(QStringLiteral("out.txt"))));
    }
    const QByteArray output = qgetenv(kOutputVariable);
    EXPECT_EXIT(
        {
            stall_.setStall(60000);
            {
                std::unique_ptr<Engine> engine = Engine::create();
                engine->open(file("1.wav"), false);
            }
            // The program's output goes to a file (a log, the journal), held in its buffer.
            if (std::freopen(output.constData(), "w", stdout) == nullptr) {
                std::_Exit(98);
            }
            std::setvbuf(stdout, nullptr, _IOFBF, 4096);
            std::printf("the run's last line\n");
            QElapsedTimer ending;
            ending.start();
            const int status = endAfterEngineCloses(7, 300);
            std::fprintf(stderr, "returned %d after %lld ms\n", status,
                         static_cast<long long>(ending.elapsed()));
            std::_Exit(99);
        },
        ::testing::ExitedWithCode(7), "did not close within 300 ms");
    QFile written(QFile::decodeName(output));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("the run's last line\n"))
        << "what the program wrote before the end is not lost with it";
    qunsetenv(kOutputVariable);

    {
        std::unique_ptr<Engine> engine = Engine::create();
        engine->open(file("1.wav"), false);
        engine.reset();  // returns at once: the close runs on
    }
    EXPECT_EQ(stall_.uiWaits(), 0);
    EXPECT_FALSE(finishEngineCloses(50)) << "the close waits for the core";
    EXPECT_EQ(stall_.closesOpen(), 1);
    stall_.release();
    EXPECT_TRUE(finishEngineCloses(10000));
    EXPECT_EQ(endAfterEngineCloses(5, 100), 5) << "closed in time: main returns its status";
}

}  // namespace
}  // namespace platform::media
