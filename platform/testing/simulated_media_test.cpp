/*
 * Checks the simulated engine against a virtual clock that the tests move by hand. A test gives a
 * file a duration, makes an engine through Engine::create() as a player would, sends it commands
 * and advances the clock. Positions and states can be read straight after a call, but events come
 * later, so tests that look at events let the clock run or settle first. The log is compared
 * whole, which pins the order of commands and events as well as their text.
 */
#include "platform/testing/simulated_media.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/media/sound_file.h"
#include "platform/testing/virtual_clock.h"

namespace platform::testing {
namespace {

using media::Engine;
using media::PlayState;

class SimulatedMediaTest : public ::testing::Test {
  protected:
    // Declared before media_ so that it is in place when engines pick up the current clock, and is
    // destroyed after media_.
    VirtualClock clock_;
    SimulatedMedia media_;
};

// Follows one position through its changes: 2.0 after the seek, 250 ms at rate 1 make 2.25, 1000
// ms at rate 0.5 make 2.75, and the pause holds it there.
TEST_F(SimulatedMediaTest, PositionFollowsTheClockAtTheRate) {
    media_.setDuration("/s/a.mp3", 10.0);
    std::unique_ptr<Engine> engine = Engine::create();
    ASSERT_NE(engine, nullptr);
    engine->open("/s/a.mp3", true);
    engine->seek(2.0);
    clock_.advance(500);
    EXPECT_DOUBLE_EQ(engine->position(), 2.0);  // paused: does not move
    engine->play();
    clock_.advance(250);
    EXPECT_DOUBLE_EQ(engine->position(), 2.25);
    engine->setRate(0.5);
    clock_.advance(1000);
    EXPECT_DOUBLE_EQ(engine->position(), 2.75);
    engine->pause();
    clock_.advance(1000);
    EXPECT_DOUBLE_EQ(engine->position(), 2.75);
}

TEST_F(SimulatedMediaTest, EndOfFileComesThroughTheClockAfterTheStoppedState) {
    media_.setDuration("/s/a.mp3", 1.0);
    std::unique_ptr<Engine> engine = Engine::create();
    engine->open("/s/a.mp3", false);
    // The 1 s file ends at 1000 ms: one millisecond earlier it must still be playing.
    clock_.advance(999);
    EXPECT_EQ(engine->state(), PlayState::Playing);
    clock_.advance(1);
    EXPECT_EQ(engine->state(), PlayState::Stopped);
    // Lets the posted events through, so that the log below is complete.
    clock_.settle();
    EXPECT_DOUBLE_EQ(engine->position(), 1.0);
    EXPECT_EQ(media_.log(1),
              (QStringList{"open \"/s/a.mp3\" playing", "event state playing", "event opened",
                           "event state stopped", "event end of file"}));
}

// Three state changes are made before the clock gets a turn. They must arrive one by one, and not
// be merged into the last state.
TEST_F(SimulatedMediaTest, EventsAreDeliveredAfterTheCallInOrder) {
    media_.setDuration("/s/a.mp3", 5.0);
    std::unique_ptr<Engine> engine = Engine::create();
    std::vector<PlayState> states;
    QObject::connect(engine.get(), &Engine::stateChanged,
                     [&](PlayState s) { states.push_back(s); });
    engine->open("/s/a.mp3", true);
    engine->play();
    engine->pause();
    EXPECT_TRUE(states.empty());  // nothing from inside the calls
    clock_.settle();
    EXPECT_EQ(states,
              (std::vector<PlayState>{PlayState::Paused, PlayState::Playing, PlayState::Paused}));
}

TEST_F(SimulatedMediaTest, DurationIsReadFromAWavFile) {
    QTemporaryDir dir;
    const QString wav = dir.filePath("x.wav");
    // 8000 samples a second of 2 bytes for 3 s, one channel: 48000 bytes. No duration is set, so
    // the 3.0 below must come from the file.
    ASSERT_TRUE(media::writeWavFile(wav, QByteArray(8000 * 2 * 3, '\0'), 8000, 1));
    std::unique_ptr<Engine> engine = Engine::create();
    engine->open(wav, true);
    EXPECT_DOUBLE_EQ(engine->duration(), 3.0);
}

TEST_F(SimulatedMediaTest, FailureCases) {
    struct Case {
        const char* name;
        bool engineAvailable;
        bool markMissing;
        const char* file;
    };
    const Case cases[] = {
        {"engine cannot be created", false, false, "/s/a.mp3"},
        {"file not on disk", true, false, "/nowhere/b.mp3"},
        {"file marked missing", true, true, "/s/a.mp3"},
    };
    // The cases share one media_. This duration stays in force in the last case, which shows that
    // a missing mark wins over it.
    media_.setDuration("/s/a.mp3", 4.0);
    for (const Case& c : cases) {
        media_.clearLog();
        media_.setEngineAvailable(c.engineAvailable);
        if (c.markMissing) {
            // There is no call to take the mark back, so a case that needs this file to open has
            // to stand before this one.
            media_.setMissing(c.file);
        }
        std::unique_ptr<Engine> engine = Engine::create();
        if (!c.engineAvailable) {
            EXPECT_EQ(engine, nullptr) << c.name;
            EXPECT_EQ(media_.log(), QStringList{"engine could not be created"}) << c.name;
            continue;
        }
        ASSERT_NE(engine, nullptr) << c.name;
        bool failed = false;
        QObject::connect(engine.get(), &Engine::failed, [&] { failed = true; });
        engine->open(c.file, false);
        clock_.settle();
        EXPECT_TRUE(failed) << c.name;
        EXPECT_EQ(engine->state(), PlayState::Closed) << c.name;
        // play() on a closed engine must do nothing: after a second of clock time the position is
        // still 0.
        engine->play();
        clock_.advance(1000);
        EXPECT_EQ(engine->position(), 0.0) << c.name;
    }
}

TEST_F(SimulatedMediaTest, EndSetBySpanStopsThereAndPlayAtTheEndReportsTheEndAgain) {
    media_.setDuration("/s/a.mp3", 10.0);
    std::unique_ptr<Engine> engine = Engine::create();
    int ends = 0;
    QObject::connect(engine.get(), &Engine::endOfFile, [&] { ++ends; });
    engine->open("/s/a.mp3", true);
    engine->seek(1.0);
    engine->setEnd(1.5);
    engine->play();
    // The span from 1.0 to 1.5 takes 500 ms; the other 1500 ms show that the position stays put
    // and the end is reported once.
    clock_.advance(2000);
    EXPECT_EQ(ends, 1);
    EXPECT_DOUBLE_EQ(engine->position(), 1.5);
    // Nothing is left to play, so the end timer is set for 0 ms and settling the clock is enough
    // to fire it.
    engine->play();
    clock_.settle();
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(engine->state(), PlayState::Stopped);
}

TEST_F(SimulatedMediaTest, LogListsEveryCommandOfEachEngine) {
    media_.setDuration("/s/a.mp3", 10.0);
    std::unique_ptr<Engine> first = Engine::create();
    std::unique_ptr<Engine> second = Engine::create();
    first->open("/s/a.mp3", true);
    second->setVolume(70);
    first->seek(12.5);
    first->setRate(0.5);
    first->stop();
    first->close();
    // The clock has not run since the commands, so no events are in the log yet. The seek shows
    // 12.5 although the file lasts 10 s.
    EXPECT_EQ(media_.log(),
              (QStringList{"#1 open \"/s/a.mp3\" paused", "#2 volume 70", "#1 seek 12.5 exact",
                           "#1 rate 0.5", "#1 stop", "#1 close"}));
    EXPECT_EQ(media_.engines().size(), 2u);
    EXPECT_EQ(media_.lastEngine()->id(), 2);
    EXPECT_EQ(media_.enginesMade(), 2);
}

}  // namespace
}  // namespace platform::testing
