// Didede's lesson sound and page image on copies of the sample folder: every sample lesson,
// opened from the course tree, finds its recording and its page image (simulated engine on the
// virtual clock); and on the real engine (libmpv with null output, the real clock) the first
// sentence of a sample lesson is sought, played and paused inside its span.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "Didede/video/download_form.h"
#include "Didede/video/video_form.h"
#include "platform/files/paths.h"
#include "platform/media/engine.h"
#include "platform/runtime/clock.h"
#include "platform/testing/copy_tree.h"
#include "platform/testing/event_loop.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/virtual_clock.h"
#include "sample/content.h"

namespace {

namespace files = platform::files;

bool copySampleFolder(const QString& to) {
    return platform::testing::copyTree(QStringLiteral(SAMPLE_DIDEDE_DIR), to);
}

class SampleDidedeSound : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(copySampleFolder(dir_.path()));
        files::setProgramFolder(dir_.path());
        platform::forms::Forms::reset();
    }
    void TearDown() override {
        platform::forms::Forms::reset();
        files::setProgramFolder(QString());
    }

    // Opens every lesson node of the course tree as the user clicks it. The notebooks under
    // "我的笔记本" and the self-built textbooks' lessons are the learner's own, empty in the sample
    // and without recordings.
    static void clickEveryLesson(Didede::Form1& f, const std::function<void()>& check) {
        for (int node = 1; node <= f.TreeView1.nodeCount(); ++node) {
            if (!f.TreeView1.nodeChildren(node).isEmpty()) {
                continue;
            }
            const int parent = f.TreeView1.nodeParent(node);
            if (parent > 0 && (f.TreeView1.nodeText(parent) == QStringLiteral(u"我的笔记本") ||
                               f.TreeView1.nodeText(parent).contains(QStringLiteral(u"自建")))) {
                continue;
            }
            f.TreeView1.setNodeSelected(node, true);
            f.TreeView1.raiseNodeClick(node);
            check();
        }
    }

    platform::testing::ScriptedDialogs dialogs;

  private:
    QTemporaryDir dir_;
};

class SampleDidedeSoundSimulated : public SampleDidedeSound {
  protected:
    platform::testing::VirtualClock clock;
    platform::testing::SimulatedMedia media;
};

TEST_F(SampleDidedeSoundSimulated, EveryLessonFindsItsRecordingAndItsPageImage) {
    Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
    f.load();
    int lessons = 0;
    clickEveryLesson(f, [&] {
        const QString lesson = f.LessonIndex.toText();
        const std::string where = f.CurrentBook.toStdString() + " " + lesson.toStdString();
        // The animated edition's cartoons are videos.
        const bool cartoon = f.CurrentBook == QString::fromUtf8(sample::kDidedeAnimatedCourse);
        const QString sound = QStringLiteral("\\Sound\\") + f.CurrentBook + QLatin1Char('\\') +
                              lesson + (cartoon ? ".wmv" : ".mp3");
        EXPECT_EQ(f.GetCurrentPath.toText(), sound) << where;
        EXPECT_TRUE(files::fileExists(sound)) << where;
        EXPECT_EQ(Didede::videoForm().WindowsMediaPlayer1().url(), files::resolve(sound)) << where;
        EXPECT_GT(Didede::videoForm().WindowsMediaPlayer1().duration(), 0) << where;
        const QString page = QStringLiteral("\\Image\\") + f.CurrentBook +
                             QStringLiteral("\\0.9\\无标题-") + lesson + QStringLiteral(".jpg");
        EXPECT_TRUE(files::fileExists(page)) << where;
        if (!cartoon) {
            EXPECT_EQ(f.Picture2.picture(), files::resolve(page)) << where;
        }
        ++lessons;
    });
    int expected = 0;
    for (const sample::DidedeCourse& course : sample::didedeCourses()) {
        expected += static_cast<int>(course.lessons.size());
    }
    // The last course's list also holds its animated edition's entry and cartoons.
    expected += 1 + static_cast<int>(sample::didedeAnimatedLessons().size());
    EXPECT_EQ(lessons, expected);
    EXPECT_FALSE(Didede::downLoadForm().isLoaded()) << "nothing to fetch";
    for (const auto& message : dialogs.messages()) {
        // The animated edition says once that it holds only the animated pages.
        if (message.text.startsWith(QStringLiteral(u"您使用的是动画版"))) {
            continue;
        }
        ADD_FAILURE() << "unexpected message: " << message.text.toStdString();
    }
}

class SampleDidedeSoundReal : public SampleDidedeSound {
  protected:
    void SetUp() override {
        SampleDidedeSound::SetUp();
        platform::media::setNullOutput(true);
        // The real clock drives the engine; the virtual one comes back before the windows go.
        platform::runtime::Clock::setCurrent(nullptr);
    }
    void TearDown() override {
        platform::forms::Forms::reset();
        platform::runtime::Clock::setCurrent(&clock);
        SampleDidedeSound::TearDown();
    }
    platform::testing::VirtualClock clock;
};

TEST_F(SampleDidedeSoundReal, TheFirstSentencePlaysAndPausesInsideItsSpan) {
    Didede::Form1& f = platform::forms::Forms::get<Didede::Form1>();
    f.load();  // the start-up opens the first lesson of the first course
    platform::media::MediaPlayer& player = Didede::videoForm().WindowsMediaPlayer1();
    if (!player.isCreated()) {
        GTEST_SKIP() << "libmpv is not installed";
    }
    ASSERT_TRUE(files::fileExists(f.GetCurrentPath.toText()));
    ASSERT_TRUE(platform::testing::pumpUntil([&] { return player.duration() > 0; }));
    const QString record = f.BasicLabel(1).caption();
    const double start =
        Didede::lessons::recordField(record, Didede::lessons::kStartField).toDouble();
    const double end = Didede::lessons::recordField(record, Didede::lessons::kEndField).toDouble();
    ASSERT_LT(start, end);

    f.S1 = Didede::lessons::recordField(record, Didede::lessons::kStartField);
    ASSERT_TRUE(f.VoiceSetPosition());
    f.VoicePlay();
    const double middle = (start + end) / 2;
    ASSERT_TRUE(platform::testing::pumpUntil(
        [&] { return f.VoiceGetPosition() && f.GetCurrentPosition.toVal() >= middle; }));
    f.VoicePause();
    ASSERT_TRUE(f.VoiceGetPosition());
    const double paused = f.GetCurrentPosition.toVal();
    EXPECT_GE(paused, start);
    EXPECT_LE(paused, end);
    // mpv's own report of where the sound stopped comes after the pause and corrects the
    // estimate by the time its core took to act on it: a fraction of a millisecond on an idle
    // machine, a few hundredths of a second on a busy one.
    platform::testing::pumpUntil([] { return false; }, 300);
    ASSERT_TRUE(f.VoiceGetPosition());
    const double settled = f.GetCurrentPosition.toVal();
    EXPECT_NEAR(settled, paused, 0.1);
    // From there the sound does not move on.
    platform::testing::pumpUntil([] { return false; }, 300);
    ASSERT_TRUE(f.VoiceGetPosition());
    EXPECT_NEAR(f.GetCurrentPosition.toVal(), settled, 0.005) << "it stays paused";
    EXPECT_EQ(player.playState(), platform::media::MediaPlayer::Paused);
}

}  // namespace
