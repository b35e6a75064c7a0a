/*
 * Runs MediaPlayer on a simulated engine with a virtual clock, mostly in the way a program plays
 * sentences and words: set a URL, seek, play and watch the position. State changes are collected
 * through the signal, which arrives only once the clock settles or advances, so the tests compare
 * whole sequences of states. A polling helper ends a sentence from outside the player, as the
 * player itself has no end position.
 */
#include "platform/media/media_player.h"

#include <gtest/gtest.h>

#include <QWidget>
#include <functional>

#include "platform/testing/simulated_media.h"
#include "platform/testing/virtual_clock.h"

namespace platform::media {
namespace {

using testing::SimulatedMedia;
using testing::VirtualClock;

// The programs' 10 ms end-of-sentence watcher: polls the position and pauses once it is past
// the end (strictly greater), then stops polling.
class Watcher {
  public:
    // Keeps a reference, so the player must outlive the watcher. The tests declare the player
    // first for that reason.
    Watcher(MediaPlayer& player, double end) : player_(player), end_(end) {}
    // The scheduled callback captures this, so a pending tick has to be cancelled before the
    // object goes away.
    ~Watcher() { stop(); }

    // Schedules a single tick, and tick() calls this again to keep polling. Only one tick may be
    // pending at a time, because id_ remembers just the latest.
    void start() {
        id_ = runtime::Clock::current().schedule(10, [this] { tick(); });
    }
    void stop() {
        if (id_ != 0) {
            runtime::Clock::current().cancel(id_);
            id_ = 0;
        }
    }
    int fired() const { return fired_; }
    const std::vector<double>& seen() const { return seen_; }

  private:
    void tick() {
        // This tick has already run, so its id is cleared first and a later stop() has nothing to
        // cancel.
        id_ = 0;
        const double at = player_.currentPosition();
        // Recorded before the comparison, so the last entry is the reading that caused the pause.
        seen_.push_back(at);
        if (at > end_) {
            player_.pause();
            ++fired_;
            return;
        }
        start();
    }

    MediaPlayer& player_;
    double end_;
    // 0 means that no tick is pending.
    int id_ = 0;
    int fired_ = 0;
    std::vector<double> seen_;
};

class MediaPlayerTest : public ::testing::Test {
  protected:
    // Only durations are registered and no files are made on disk. A path without a duration
    // counts as missing, which a later test relies on.
    void SetUp() override {
        media_.setDuration("/l/1.mp3", 60.0);
        media_.setDuration("/w/l/look.wav", 0.6);
        media_.setDuration("/w/a/after.wav", 0.7);
    }

    VirtualClock clock_;
    SimulatedMedia media_;
};

// The paused open reports Paused, and the extra pause() before the seek adds no second event. The
// span of 1.2 s is polled every 10 ms, so the pause may come up to 0.010 past 3.2; the 1e-9 allows
// for rounding.
TEST_F(MediaPlayerTest, SentenceSpanPlaysAndTheWatcherPausesJustPastItsEnd) {
    MediaPlayer player;
    ASSERT_TRUE(player.isCreated());
    std::vector<int> states;
    QObject::connect(&player, &MediaPlayer::playStateChanged, [&](int s) { states.push_back(s); });
    player.setAutoStart(false);
    player.setUrl("/l/1.mp3");
    clock_.settle();

    const double start = 2.0;
    const double end = 3.2;
    Watcher watcher(player, end);
    player.pause();
    player.setCurrentPosition(start);
    player.play();
    watcher.start();
    clock_.advance(5000);

    EXPECT_EQ(watcher.fired(), 1);
    EXPECT_EQ(player.playState(), MediaPlayer::Paused);
    EXPECT_GT(player.currentPosition(), end);
    EXPECT_LE(player.currentPosition(), end + 0.010 + 1e-9);
    // No tick at or below the end halted it.
    for (size_t i = 0; i + 1 < watcher.seen().size(); ++i) {
        EXPECT_LE(watcher.seen()[i], end) << "tick " << i;
    }
    EXPECT_EQ(states,
              (std::vector<int>{MediaPlayer::Paused, MediaPlayer::Playing, MediaPlayer::Paused}));
    // The first engine's log shows that volume and rate, set in the constructor, reach the engine
    // before the file is opened.
    EXPECT_EQ(media_.log(1).mid(0, 5),
              (QStringList{"volume 50", "rate 1", "open \"/l/1.mp3\" paused", "event state paused",
                           "event opened"}));
}

// One second of sound at rate 0.5 takes 2000 ms. The tick at 1990 reads 10.995, the one at 2000
// reads 11.0 and is not yet past the end, and the one at 2010 reads 11.005 and fires. The rate is
// set before the URL and must survive the open.
TEST_F(MediaPlayerTest, AtHalfSpeedTheSpanTakesTwiceAsLong) {
    MediaPlayer player;
    player.setAutoStart(false);
    player.setRate(0.5);
    player.setUrl("/l/1.mp3");
    player.setCurrentPosition(10.0);
    player.play();
    Watcher watcher(player, 11.0);
    watcher.start();
    clock_.advance(1990);
    EXPECT_EQ(watcher.fired(), 0);
    clock_.advance(20);
    EXPECT_EQ(watcher.fired(), 1);
}

// Playing from 4.0 reaches the end of the file after one second, and the position then stays at
// 5.0, below the watcher's 6.0. Over 3000 ms that makes about 300 ticks, hence the check for more
// than 250.
TEST_F(MediaPlayerTest, EndBeyondTheFileStopsAtTheFileEndAndTheWatcherNeverFires) {
    media_.setDuration("/l/short.mp3", 5.0);
    MediaPlayer player;
    std::vector<int> states;
    QObject::connect(&player, &MediaPlayer::playStateChanged, [&](int s) { states.push_back(s); });
    player.setAutoStart(false);
    player.setUrl("/l/short.mp3");
    player.setCurrentPosition(4.0);
    player.play();
    Watcher watcher(player, 6.0);
    watcher.start();
    clock_.advance(3000);
    EXPECT_EQ(watcher.fired(), 0);
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    EXPECT_DOUBLE_EQ(player.currentPosition(), 5.0);  // still readable at the end
    EXPECT_EQ(states.back(), MediaPlayer::Stopped);
    EXPECT_GT(watcher.seen().size(), 250u);  // still polling
}

// The seek to 0 right after the automatic start must not show up as an extra state change: one
// Playing and one Stopped are the whole sequence.
TEST_F(MediaPlayerTest, WordSoundPlaysOnItsUrlAndItsEndIsReportedOnce) {
    MediaPlayer word;
    std::vector<int> states;
    QObject::connect(&word, &MediaPlayer::playStateChanged, [&](int s) { states.push_back(s); });
    word.setVolume(70);
    word.setUrl("/w/l/look.wav");  // autoStart is on: it plays by itself
    word.setCurrentPosition(0);
    clock_.advance(2000);
    EXPECT_EQ(std::count(states.begin(), states.end(), MediaPlayer::Stopped), 1);
    EXPECT_EQ(states, (std::vector<int>{MediaPlayer::Playing, MediaPlayer::Stopped}));
}

// The first word would have ended 300 ms after the switch, well inside the 650 ms in which no
// Stopped may appear. The second lasts 700 ms, so its end falls in the last 100. The switch itself
// reports nothing, as the player was playing before and after it.
TEST_F(MediaPlayerTest, ANewWordCutsTheOldOneAndOnlyItsEndIsReported) {
    MediaPlayer word;
    std::vector<int> states;
    QObject::connect(&word, &MediaPlayer::playStateChanged, [&](int s) { states.push_back(s); });
    word.setUrl("/w/l/look.wav");
    clock_.advance(300);
    word.setUrl("/w/a/after.wav");
    word.setCurrentPosition(0);
    clock_.advance(650);
    EXPECT_TRUE(std::count(states.begin(), states.end(), MediaPlayer::Stopped) == 0);
    clock_.advance(100);
    EXPECT_EQ(states, (std::vector<int>{MediaPlayer::Playing, MediaPlayer::Stopped}));
}

// Covers both ways back to the start: stop() rewinds at once, while a file that ran out is rewound
// by the next play(). Half a second after that play the position is 0.5 and not 2.0.
TEST_F(MediaPlayerTest, StopRewindsAndPlayAfterTheEndStartsAgain) {
    media_.setDuration("/l/short.mp3", 2.0);
    MediaPlayer player;
    player.setUrl("/l/short.mp3");
    clock_.advance(1500);
    player.stop();
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    EXPECT_DOUBLE_EQ(player.currentPosition(), 0.0);
    player.play();
    clock_.advance(2500);
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    player.play();
    clock_.advance(500);
    EXPECT_DOUBLE_EQ(player.currentPosition(), 0.5);
}

// inCall is true only while play() runs, so during counts signals delivered inside the call. The
// state already reads Playing when play() returns, but the handler's pause takes effect only after
// the event is delivered. The second settle leaves room for what that pause sets off.
TEST_F(MediaPlayerTest, StateEventsComeAfterTheCallThatCausedThem) {
    MediaPlayer player;
    player.setAutoStart(false);
    player.setUrl("/l/1.mp3");
    clock_.settle();
    int during = 0;
    bool inCall = false;
    QObject::connect(&player, &MediaPlayer::playStateChanged, [&](int s) {
        if (inCall) {
            ++during;
        }
        // A handler that pauses at once (word modes refuse sentence sound).
        if (s == MediaPlayer::Playing) {
            player.pause();
        }
    });
    inCall = true;
    player.play();
    inCall = false;
    EXPECT_EQ(during, 0);
    EXPECT_EQ(player.playState(), MediaPlayer::Playing);
    clock_.settle();
    clock_.settle();
    EXPECT_EQ(player.playState(), MediaPlayer::Paused);
}

// The engine is made in the constructor, so it has to be unavailable before the player is
// declared. The URL is still remembered, while state, position and duration give their resting
// values.
TEST_F(MediaPlayerTest, PlayerThatCannotBeCreatedIsInert) {
    media_.setEngineAvailable(false);
    MediaPlayer player;
    EXPECT_FALSE(player.isCreated());
    player.setUrl("/l/1.mp3");
    player.play();
    player.setCurrentPosition(3.0);
    clock_.advance(1000);
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    EXPECT_EQ(player.currentPosition(), 0.0);
    EXPECT_EQ(player.duration(), 0.0);
    EXPECT_EQ(player.url(), "/l/1.mp3");
}

TEST_F(MediaPlayerTest, MissingFileDoesNotPlay) {
    MediaPlayer player;
    player.setUrl("/l/none.mp3");
    clock_.advance(1000);
    EXPECT_EQ(player.playState(), MediaPlayer::Stopped);
    EXPECT_EQ(player.currentPosition(), 0.0);
}

// A second call must return the same surface, because the engine already holds that pointer.
TEST_F(MediaPlayerTest, VideoSurfaceIsGivenToTheEngine) {
    MediaPlayer player;
    VideoSurface* surface = player.videoSurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(player.videoSurface(), surface);
    EXPECT_EQ(media_.lastEngine()->videoSurface(), surface);
    player.setVideoScaling(VideoScaling::Crop);
    EXPECT_EQ(media_.log(1).back(), "video scaling crop");
    EXPECT_FALSE(player.fullScreen());
}

// The host is declared after the player and so is destroyed first, taking its child surface with
// it. The player's QPointer is then null and its destructor deletes nothing. In full screen the
// surface is a window of its own; afterwards both the parent and the old geometry must be back.
TEST_F(MediaPlayerTest, FullScreenLeavesTheHostAndComesBackToItsPlace) {
    MediaPlayer player;
    QWidget host;
    host.resize(400, 300);
    VideoSurface* surface = player.videoSurface();
    surface->setParent(&host);
    surface->setGeometry(10, 20, 200, 150);
    std::vector<bool> changes;
    QObject::connect(surface, &VideoSurface::fullScreenChanged,
                     [&](bool on) { changes.push_back(on); });
    player.setFullScreen(true);
    EXPECT_TRUE(player.fullScreen());
    EXPECT_TRUE(surface->isWindow());
    player.setFullScreen(false);
    EXPECT_FALSE(player.fullScreen());
    EXPECT_EQ(surface->parentWidget(), &host);
    EXPECT_EQ(surface->geometry(), QRect(10, 20, 200, 150));
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace platform::media
