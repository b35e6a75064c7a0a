/*
 * Drives MciDevice through its properties and commands, and MciCommandSession through command
 * texts, both on a simulated engine. The fixture makes empty files on disk and tells the engine
 * how long each one lasts, so no real sound is needed. Time moves when a test advances the virtual
 * clock, which lets positions and end reports be checked to the millisecond. The command-string
 * tests build on the same fixture and add a session of their own.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/media/mci_device.h"
#include "platform/media/mci_string.h"
#include "platform/media/recorder.h"
#include "platform/media/sound_file.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/virtual_clock.h"

namespace platform::media {
namespace {

using testing::SimulatedMedia;
using testing::VirtualClock;

class MciTest : public ::testing::Test {
  protected:
    // Gives the tests three files of 30000, 600 and 700 ms. The assertion ends the setup at once
    // when there is no temporary directory, since each path below depends on it.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        lesson_ = file("1.mp3", 30.0);
        look_ = file("look.wav", 0.6);
        after_ = file("after.wav", 0.7);
    }

    // A file that exists on disk, with a duration the simulated engine knows.
    QString file(const QString& name, double seconds) {
        // Opening for writing is enough to create the file, and QFile closes it on return. It
        // stays empty, so the duration comes from setDuration alone, which must get the same path
        // that the device is later given.
        const QString path = dir_.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        media_.setDuration(path, seconds);
        return path;
    }

    // Members are destroyed in reverse order: the simulated engine goes before the clock, and the
    // directory with its files goes last. Devices made inside a test body are gone before any of
    // them.
    QTemporaryDir dir_;
    VirtualClock clock_;
    SimulatedMedia media_;
    QString lesson_;
    QString look_;
    QString after_;
};

// Plays one sentence out of a longer file, with the caller and not the device deciding where it
// ends. No To is set, so without the watcher the play would run on towards 30000.
TEST_F(MciTest, SentenceFromStartWithTheMillisecondWatcher) {
    MciDevice mci;
    int done = 0;
    QObject::connect(&mci, &MciDevice::done, [&](int) { ++done; });
    mci.setCommand("close");
    mci.setNotify(true);
    mci.setShareable(false);
    mci.setTimeFormat(0);
    mci.setFileName(lesson_);
    mci.setCommand("open");
    EXPECT_EQ(mci.error(), MciDevice::NoError);
    EXPECT_EQ(mci.mode(), MciDevice::Stopped);
    EXPECT_EQ(mci.length(), 30000);

    const qint64 start = 12500;
    const qint64 end = 13000;
    mci.setCommand("stop");
    mci.setFrom(start);
    mci.setCommand("play");
    EXPECT_EQ(mci.mode(), MciDevice::Playing);
    // Timer7: every 10 ms, stop once the position is past the end.
    int polls = 0;
    // The function schedules itself again by name, so it has to be a named std::function captured
    // by reference that outlives the last poll. The comparison is strict: poll 50 reads exactly
    // 13000 and goes on, poll 51 reads 13010 and stops.
    std::function<void()> watch = [&] {
        ++polls;
        if (mci.position() > end) {
            mci.setCommand("stop");
            return;
        }
        clock_.schedule(10, watch);
    };
    clock_.schedule(10, watch);
    // The watcher needs 510 ms. The remaining time would show up as more than 51 polls or a later
    // position if stop had not ended both the play and the polling.
    clock_.advance(2000);
    EXPECT_EQ(mci.mode(), MciDevice::Stopped);
    EXPECT_EQ(mci.position(), 13010);
    EXPECT_EQ(polls, 51);
    EXPECT_EQ(done, 0);  // a play cut short by stop reports nothing
}

// The sound lasts 600 ms, so 599 ms must bring no report and the next 1000 ms exactly one.
// Collecting the codes in a list catches a repeated report as well as a wrong code.
TEST_F(MciTest, NotifiedPlayToTheEndReportsDoneOnce) {
    MciDevice mci;
    std::vector<int> codes;
    QObject::connect(&mci, &MciDevice::done, [&](int code) {
        codes.push_back(code);
        EXPECT_EQ(mci.mode(), MciDevice::Stopped);  // the device has stopped when Done comes
    });
    mci.setNotify(true);
    mci.setFileName(look_);
    mci.setCommand("open");
    mci.setCommand("play");
    clock_.advance(599);
    EXPECT_TRUE(codes.empty());
    clock_.advance(1000);
    EXPECT_EQ(codes, std::vector<int>{MciDevice::Successful});
    EXPECT_EQ(mci.mode(), MciDevice::Stopped);
    EXPECT_EQ(mci.position(), 600);
}

// From 1000 to 1500 takes 500 ms, and the clock is advanced by twice that, so a position of 1500
// shows that the device halted at To and did not run on to 2000.
TEST_F(MciTest, PlayToAPointEndsThereWithDone) {
    MciDevice mci;
    int done = 0;
    QObject::connect(&mci, &MciDevice::done, [&](int) { ++done; });
    mci.setNotify(true);
    mci.setFileName(lesson_);
    mci.setCommand("open");
    mci.setFrom(1000);
    mci.setTo(1500);
    mci.setCommand("play");
    clock_.advance(1000);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(mci.position(), 1500);
    // From and To were for that play only: the next play goes on to the end.
    mci.setCommand("play");
    // Played without From, the device goes on from 1500, and 500 ms later it stands at 2000. A
    // leftover To of 1500 would have held it back.
    clock_.advance(500);
    EXPECT_EQ(mci.position(), 2000);
}

// The second round's close cuts the first word at 300 ms, before its end at 600, so that word must
// stay silent. The second word starts at 300 and lasts 700, which puts the single report at 1000
// ms. In the first round close meets a device with nothing open.
TEST_F(MciTest, TwoQuickWordsReportOnlyTheSecondWordsEnd) {
    MciDevice word;
    std::vector<qint64> doneAt;
    QObject::connect(&word, &MciDevice::done, [&](int) { doneAt.push_back(clock_.elapsedMs()); });
    word.setNotify(true);
    for (const QString& path : {look_, after_}) {
        word.setCommand("close");
        word.setFileName(path);
        word.setCommand("open");
        word.setCommand("play");
        clock_.advance(300);
    }
    clock_.advance(2000);
    EXPECT_EQ(doneAt, std::vector<qint64>{300 + 700});
}

// Each row gets a fresh device, so an error cannot carry over from the row before. A null file
// means that no file name is set at all.
TEST_F(MciTest, CommandFailures) {
    struct Case {
        const char* name;
        const char* file;
        const char* command;
        int error;
    };
    const Case cases[] = {
        {"missing file", "/nowhere/x.mp3", "open", MciDevice::FileNotFound},
        {"play before open", nullptr, "play", MciDevice::NotOpenError},
        {"unknown command", nullptr, "explode", MciDevice::UnknownCommand},
        {"record on a player", "1.mp3", "record", MciDevice::NotOpenError},
    };
    for (const Case& c : cases) {
        MciDevice mci;
        // A name starting with a slash is used as it stands, and any other is looked up in the
        // temporary directory. The file is opened beforehand unless open is itself the command
        // under test, so the error read below belongs to the row's own command.
        if (c.file != nullptr) {
            mci.setFileName(QString(c.file).startsWith('/') ? QString(c.file)
                                                            : dir_.filePath(c.file));
            if (QString(c.command) != "open") {
                mci.setCommand("open");
            }
        }
        mci.setCommand(c.command);
        EXPECT_EQ(mci.error(), c.error) << c.name;
        EXPECT_NE(mci.mode(), MciDevice::Playing) << c.name;
    }
}

// The engine is switched off before the device opens its file. The file does exist, so the error
// must be CannotCreate and not FileNotFound, and reading the position must still work and give 0.
TEST_F(MciTest, EngineThatCannotBeCreatedRefusesOpen) {
    media_.setEngineAvailable(false);
    MciDevice mci;
    mci.setFileName(lesson_);
    mci.setCommand("open");
    EXPECT_EQ(mci.error(), MciDevice::CannotCreate);
    EXPECT_EQ(mci.mode(), MciDevice::NotOpen);
    EXPECT_EQ(mci.position(), 0);
}

TEST_F(MciTest, RecordingWithoutMicrophoneFailsQuietlyAndPlayBackPlaysTheCarrier) {
    Recorder::setInputDisabled(true);
    const QString carrier = dir_.filePath("Recorder.wav");
    // 16000 zero bytes are 8000 two-byte samples, one second of silence at 8000 samples per second
    // on one channel. That is why the position ends at 1000 below, although the clock advances by
    // 1500.
    ASSERT_TRUE(writeWavFile(carrier, QByteArray(8000 * 2, '\0'), 8000, 1));
    MciDevice mci;
    mci.setNotify(false);
    mci.setWait(true);
    mci.setShareable(false);
    mci.setDeviceType("WaveAudio");
    mci.setCommand("close");
    mci.setFileName(carrier);
    mci.setCommand("open");
    EXPECT_EQ(mci.error(), MciDevice::NoError);
    EXPECT_FALSE(mci.wait());  // Wait was for one command
    // A refused record must leave the device open and stopped, because the stop and play that
    // follow use the same open file.
    mci.setCommand("record");
    EXPECT_EQ(mci.error(), MciDevice::NoInputDevice);
    EXPECT_EQ(mci.mode(), MciDevice::Stopped);
    mci.setCommand("stop");
    mci.setFrom(0);
    mci.setCommand("play");
    EXPECT_EQ(mci.mode(), MciDevice::Playing);
    clock_.advance(1500);
    EXPECT_EQ(mci.mode(), MciDevice::Stopped);
    EXPECT_EQ(mci.position(), 1000);
    // The switch belongs to the Recorder class and not to one object, so it is put back for the
    // tests that run later in this process.
    Recorder::setInputDisabled(false);
}

// ---- command strings ----------------------------------------------------------------------

class MciStringTest : public MciTest {
  protected:
    MciResult send(const QString& command, QString* returned = nullptr) {
        return session_.send(command, returned);
    }
    // Reads one status value as text. A failed command is reported with the word asked for, and
    // the test goes on with whatever text came back.
    QString status(const QString& alias, const QString& what) {
        QString text;
        EXPECT_EQ(send("Status " + alias + " " + what, &text), MciResult::Ok) << qPrintable(what);
        return text;
    }
    // Each test has its own session instead of the global one, so no alias survives into the next
    // test. As a member of the derived class it is destroyed before the clock and the simulated
    // engine that its devices use.
    MciCommandSession session_;
};

// The path is sent without quotes and doubles as the alias, which parses only while it contains no
// blank. The clock stands still between pause and resume, so 350 of the 600 ms are left and
// advancing 1000 reaches the end.
TEST_F(MciStringTest, WrapperSequenceOpenPlayPauseResumeStopSeekClose) {
    const QString a = look_;
    ASSERT_EQ(send("Open " + a + " ALIAS " + a + " TYPE Waveaudio"), MciResult::Ok);
    EXPECT_EQ(status(a, "mode"), "stopped");
    EXPECT_EQ(status(a, "length"), "600");
    EXPECT_EQ(send("Play " + a), MciResult::Ok);
    EXPECT_EQ(status(a, "mode"), "playing");
    clock_.advance(250);
    EXPECT_EQ(status(a, "position"), "250");
    EXPECT_EQ(send("Pause " + a), MciResult::Ok);
    EXPECT_EQ(status(a, "mode"), "paused");
    EXPECT_EQ(send("resume " + a), MciResult::Ok);
    EXPECT_EQ(status(a, "mode"), "playing");
    clock_.advance(1000);
    EXPECT_EQ(status(a, "mode"), "stopped");
    EXPECT_EQ(status(a, "position"), status(a, "length"));
    EXPECT_EQ(send("Seek " + a + " to 0"), MciResult::Ok);
    EXPECT_EQ(status(a, "position"), "0");
    EXPECT_EQ(send("Close " + a), MciResult::Ok);
    // The text starts as "x" to show that a failing command empties it and does not leave the old
    // value behind.
    QString text = "x";
    EXPECT_EQ(send("Status " + a + " mode", &text), MciResult::UnknownAlias);
    EXPECT_EQ(text, "");
}

// Milliseconds in the command become seconds at the engine: 500 is logged as a seek to 0.5 and 800
// as an end of 0.8. The play takes 300 ms, so the position still reads 800 after 1000.
TEST_F(MciStringTest, PlayFromToReachesTheEngineAsArguments) {
    ASSERT_EQ(send("open \"" + lesson_ + "\" type mpegvideo alias snd"), MciResult::Ok);
    EXPECT_EQ(send("play snd from 500 to 800"), MciResult::Ok);
    clock_.advance(1000);
    EXPECT_EQ(status("snd", "position"), "800");
    const QStringList log = media_.log(media_.lastEngine()->id());
    EXPECT_TRUE(log.contains("open \"" + lesson_ + "\" paused")) << qPrintable(log.join('\n'));
    EXPECT_TRUE(log.contains("seek 0.5 exact"));
    EXPECT_TRUE(log.contains("end 0.8"));
}

TEST_F(MciStringTest, ParsingTable) {
    const QString spaced = file("with blank.wav", 1.0);
    const QString other = file("sound.mp3", 1.0);
    struct Case {
        QString command;
        MciResult result;
    };
    // The rows share one session and run in order. The second opens "blank", the third collides
    // with it, later rows play, seek and query it, and the last closes it. In the first row the
    // unquoted path breaks at its blank, so "blank.wav" is read as a keyword. The row with ";
    // close all" shows that text after a command is not run as a second one.
    const Case cases[] = {
        {"Open " + spaced + " ALIAS " + spaced + " TYPE Waveaudio", MciResult::UnknownKeyword},
        {"open \"" + spaced + "\" alias blank", MciResult::Ok},
        {"open \"" + other + "\" alias blank", MciResult::AliasInUse},
        {"open \"" + other + "\"", MciResult::Ok},  // type by extension, alias = file
        {"open \"" + other + "\" type mpegvideo alias x; close all", MciResult::UnknownKeyword},
        {"open \"" + other + "\" type cdrom alias y", MciResult::UnknownKeyword},
        {"open \"" + dir_.filePath("none.wav") + "\" alias z", MciResult::FileNotFound},
        {"open \"" + other, MciResult::MissingArgument},
        {"open", MciResult::MissingArgument},
        {"", MciResult::UnknownCommand},
        {"delete blank", MciResult::UnknownCommand},
        {"play nobody", MciResult::UnknownAlias},
        {"play blank sideways", MciResult::UnknownKeyword},
        {"play blank from", MciResult::MissingArgument},
        {"play blank from abc", MciResult::MissingArgument},
        {"seek blank 100", MciResult::MissingArgument},
        {"seek blank to start", MciResult::Ok},
        {"set blank time format milliseconds", MciResult::Ok},
        {"set blank time format frames", MciResult::UnknownKeyword},
        {"status blank volume", MciResult::UnknownKeyword},
        {"STATUS BLANK MODE", MciResult::Ok},
        {"close blank", MciResult::Ok},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(send(c.command), c.result) << qPrintable(c.command);
    }
    // Only the two successful opens reached an engine.
    EXPECT_EQ(media_.enginesMade(), 2);
}

// Besides both aliases being unknown afterwards, the simulation must have no engine left, so
// closing frees the engine and does not merely forget the name.
TEST_F(MciStringTest, CloseAllClosesEveryDevice) {
    ASSERT_EQ(send("open \"" + look_ + "\" alias a"), MciResult::Ok);
    ASSERT_EQ(send("open \"" + after_ + "\" alias b"), MciResult::Ok);
    EXPECT_EQ(send("close all"), MciResult::Ok);
    EXPECT_EQ(send("play a"), MciResult::UnknownAlias);
    EXPECT_EQ(send("play b"), MciResult::UnknownAlias);
    EXPECT_TRUE(media_.engines().empty());
}

}  // namespace
}  // namespace platform::media
