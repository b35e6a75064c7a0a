/*
 * Drives Mmedia through a recording sender, so a test can compare the exact command text and also
 * the state that the session reports afterwards. Playback time is moved on with clock_.advance,
 * which makes positions exact numbers. Queries are commands too and land in the same list, so
 * tests clear it or count it before they ask for status, length or position.
 */
#include "lumeno/shell/mmedia.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "platform/files/paths.h"
#include "platform/media/sound_file.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/virtual_clock.h"

namespace lumeno {
namespace {

using platform::media::MciCommandSession;
using platform::media::MciResult;

// A program folder with the two short sounds of the Windows media folder, a session of its own
// and every command string that was sent.
class MmediaTest : public ::testing::Test {
  protected:
    // The program folder is set first because makeFolder and the later mmOpen calls take paths
    // relative to it.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        platform::files::setProgramFolder(dir_.path());
        platform::files::makeFolder(QStringLiteral("\\Windows\\media"));
        // One second of silence at 8 kHz, mono.
        const QByteArray pcm(16000, '\0');
        ASSERT_TRUE(
            platform::media::writeWavFile(dir_.path() + "/Windows/media/type.wav", pcm, 8000, 1));
        ASSERT_TRUE(
            platform::media::writeWavFile(dir_.path() + "/Windows/media/ding.WAV", pcm, 8000, 1));
    }

    // Records before forwarding, so a command that fails is still listed. The lambda holds the
    // fixture's `this`, so an Mmedia using it must end before the fixture does; its destructor may
    // still send a Close.
    Mmedia::Sender recorder() {
        return [this](const QString& command, QString* returned) {
            sent_.append(command);
            return session_.send(command, returned);
        };
    }

    QString real(const QString& relative) const { return dir_.path() + relative; }

    // Members are built in this order and destroyed in reverse, so the clock and the simulated
    // media outlive the session.
    platform::testing::VirtualClock clock_;
    platform::testing::SimulatedMedia media_;
    QTemporaryDir dir_;
    MciCommandSession session_;
    QStringList sent_;
};

TEST_F(MmediaTest, OpensAWaveFileUnderThePathItWasGiven) {
    Mmedia m(recorder());
    const QString given = QStringLiteral("\\Windows\\media\\type.wav");
    m.mmOpen(given);
    const QString path = real("/Windows/media/type.wav");
    // Counted before Status() and Length(), which would each append a "Status" command; it also
    // guards the index below.
    ASSERT_EQ(sent_.size(), 1);
    EXPECT_EQ(sent_[0], "Open " + path + " ALIAS " + given + " TYPE Waveaudio");
    EXPECT_EQ(m.filename(), given) << "the path as given, not the real path";
    EXPECT_EQ(m.Status(), "stopped");
    EXPECT_FLOAT_EQ(m.Length(), 1000);
}

TEST_F(MmediaTest, EndingIsComparedUpperCasedAndOtherTypesAreNotOpened) {
    struct Case {
        const char* file;
        bool opened;
    };
    const Case cases[] = {
        {"\\Windows\\media\\ding.WAV", true},
        {"\\Windows\\media\\type.wav", true},
    };
    for (const Case& c : cases) {
        // Drops the Close that the previous round's object sent from its destructor.
        sent_.clear();
        Mmedia m(recorder());
        m.mmOpen(QString::fromUtf8(c.file));
        EXPECT_EQ(sent_.size(), c.opened ? 1 : 0) << c.file;
        EXPECT_TRUE(sent_.value(0).endsWith(" TYPE Waveaudio")) << c.file;
    }
    // An mp3 is not opened, but the object keeps its name, so later commands go out under it.
    const QByteArray noise(100, 'x');
    // The file has to exist, or mmOpen would stop at the missing-file message; its content plays
    // no part, as the type comes from the last three letters.
    ASSERT_TRUE(platform::media::writeWavFile(real("/a.mp3"), noise, 8000, 1));
    sent_.clear();
    Mmedia m(recorder());
    m.mmOpen(QStringLiteral("\\a.mp3"));
    EXPECT_TRUE(sent_.isEmpty());
    EXPECT_EQ(m.filename(), QStringLiteral("\\a.mp3"));
    m.mmStop();
    EXPECT_EQ(sent_.value(0), QStringLiteral("Stop \\a.mp3"));
}

TEST_F(MmediaTest, MissingFileClosesTheOpenOneAndReportsItsName) {
    Mmedia m(recorder());
    m.mmOpen(QStringLiteral("\\Windows\\media\\type.wav"));
    // Forgets the Open, so the list below shows exactly what the failed second open sends: mmClose
    // runs before the existence check.
    sent_.clear();
    m.mmOpen(QStringLiteral("\\Windows\\media\\gone.wav"));
    EXPECT_EQ(sent_, QStringList{QStringLiteral("Close \\Windows\\media\\type.wav")});
    EXPECT_EQ(m.filename(), QStringLiteral("文件\\Windows\\media\\gone.wav 不存在！"));
    // Closed: the queries send nothing and read 0, 0 and "".
    sent_.clear();
    EXPECT_EQ(m.Length(), 0);
    EXPECT_EQ(m.Position(), 0);
    EXPECT_EQ(m.Status(), QString());
    m.mmPlay();
    m.mmPause();
    EXPECT_TRUE(sent_.isEmpty());
}

TEST_F(MmediaTest, PlaysPausesResumesAndStopsAtTheStart) {
    Mmedia m(recorder());
    m.mmOpen(QStringLiteral("\\Windows\\media\\type.wav"));
    m.mmPlay();
    clock_.advance(400);
    EXPECT_EQ(m.Status(), "playing");
    m.mmPause();
    EXPECT_EQ(m.Status(), "paused");
    EXPECT_FLOAT_EQ(m.Position(), 400);
    // mmPause finds the mode "paused" and calls mmPlay; position 400 differs from length 1000, so
    // no seek is sent and play goes on from 400.
    m.mmPause();  // the second pause resumes
    EXPECT_EQ(m.Status(), "playing");
    clock_.advance(100);
    m.mmStop();
    EXPECT_EQ(m.Position(), 0);
    EXPECT_EQ(m.Status(), "stopped");
    EXPECT_TRUE(sent_.contains(QStringLiteral("Seek \\Windows\\media\\type.wav to 0")));
}

TEST_F(MmediaTest, PlayAtTheEndStartsAgainFromTheStart) {
    Mmedia m(recorder());
    m.mmOpen(QStringLiteral("\\Windows\\media\\type.wav"));
    m.mmPlay();
    // 1500 runs past the 1000 of the sound, and the position stays at the length, which is the
    // equality mmPlay tests for.
    clock_.advance(1500);
    EXPECT_FLOAT_EQ(m.Position(), m.Length());
    sent_.clear();
    m.mmPlay();
    const QString alias = QStringLiteral("\\Windows\\media\\type.wav");
    // Looked up anywhere in the list, because mmPlay's length and position queries are recorded
    // ahead of the seek.
    EXPECT_TRUE(sent_.contains("Seek " + alias + " to 0"));
    EXPECT_EQ(sent_.last(), "Play " + alias);
    clock_.advance(200);
    EXPECT_FLOAT_EQ(m.Position(), 200);

    // Stopped in the middle, play goes on from there.
    m.mmPause();
    // The position is 200 of 1000 here, so mmPlay must send Play without a seek.
    sent_.clear();
    m.mmPlay();
    EXPECT_FALSE(sent_.contains("Seek " + alias + " to 0"));
}

TEST_F(MmediaTest, WaitIsAddedToPlayAndDestructionCloses) {
    const QString alias = QStringLiteral("\\Windows\\media\\type.wav");
    {
        Mmedia m(recorder());
        EXPECT_FALSE(m.Wait());
        // Set before the open on purpose: mmOpen leaves the flag alone, and mmPlay reads it when
        // it builds the command.
        m.setWait(true);
        m.mmOpen(QStringLiteral("\\Windows\\media\\type.wav"));
        m.mmPlay();
        EXPECT_EQ(sent_.last(), "Play " + alias + " wait");
    }
    // The inner block has ended, so the last command comes from the destructor.
    EXPECT_EQ(sent_.last(), "Close " + alias);
}

TEST_F(MmediaTest, VideoInAWindowUsesTheChildStyle) {
    // Sound data under an ".avi" name is enough, since only the ending and a window handle above 0
    // choose this form of the command.
    const QByteArray pcm(1600, '\0');
    ASSERT_TRUE(platform::media::writeWavFile(real("/clip.avi"), pcm, 8000, 1));
    Mmedia m(recorder());
    m.mmOpen(QStringLiteral("\\clip.avi"), 42);
    const QString path = real("/clip.avi");
    EXPECT_EQ(sent_.value(0),
              "open " + path + " ALIAS \\clip.avi TYPE AVIVideo parent 42 style 1073741824");
}

}  // namespace
}  // namespace lumeno
