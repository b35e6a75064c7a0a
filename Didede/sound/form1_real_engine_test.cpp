// The sentence player and the word player on the real libmpv engine with the null audio output
// and the real clock, once per engine: a span played on the window's road stops just past its end
// second and starts its mode's after-read timer; a word's end continues word study. Waits pump the
// event loop with generous upper bounds; the only timing assertion is that the stop comes after
// the end second and well before the next half second.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "Didede/catalogue/book_list.h"
#include "Didede/catalogue/book_list_file.h"
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/test_support.h"
#include "Didede/video/video_form.h"
#include "platform/files/paths.h"
#include "platform/media/engine.h"
#include "platform/media/sound_file.h"
#include "platform/testing/event_loop.h"
#include "platform/testing/scripted_dialogs.h"

namespace Didede {
namespace {

class RealEngine : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        oldFolder_ = platform::files::programFolder();
        platform::files::setProgramFolder(dir_.path());
        platform::media::setNullOutput(true);
        const QString course = catalogue::gradeBookCourses().first();
        for (const QString& path :
             {QStringLiteral("\\SETTING\\BookList"), QStringLiteral("\\setting\\studylist"),
              QStringLiteral("\\Book\\") + course, QStringLiteral("\\Sound\\") + course,
              QStringLiteral("\\Word\\a")}) {
            ASSERT_TRUE(platform::files::makeFolder(path));
        }
        ASSERT_TRUE(catalogue::saveBookListFile(
            course, catalogue::buildBookList({QStringLiteral("Lesson 1")})));
        ASSERT_TRUE(lessons::saveLessonFile(
            course, 1, lessons::joinRecords({QStringLiteral("^Hello$hello$$$$$^#你好#1.5#2#")})));
        ASSERT_TRUE(platform::media::writeWavFile(
            platform::files::resolve(QStringLiteral("\\Sound\\") + course +
                                     QStringLiteral("\\1.mp3")),
            platform::testing::sinePcm(6), 22050, 1));
        ASSERT_TRUE(platform::media::writeWavFile(
            platform::files::resolve(QStringLiteral("\\Word\\a\\apple.wav")),
            QByteArray(2 * 22050 / 4, '\0'), 22050, 1));
    }
    void TearDown() override {
        platform::forms::Forms::reset();
        platform::files::setProgramFolder(oldFolder_);
    }

  private:
    // A first start's usage note is answered here instead of waiting for a click.
    platform::testing::ScriptedDialogs dialogs_;
    QTemporaryDir dir_;
    QString oldFolder_;
};

const struct {
    const char* name;
    bool backup;
} kEngines[] = {{"default", false}, {"backup", true}};

TEST_F(RealEngine, ASpanStopsJustPastItsEndAndAWordEndContinuesWordStudy) {
    for (const auto& engine : kEngines) {
        SCOPED_TRACE(engine.name);
        Form1& f = platform::forms::Forms::get<Form1>();
        f.load();  // the start-up opens the lesson and its recording
        if (!videoForm().WindowsMediaPlayer1().isCreated()) {
            GTEST_SKIP() << "libmpv is not installed";
        }
        f.Option3.setValue(engine.backup);
        f.Option4.setValue(!engine.backup);
        ASSERT_TRUE(f.VoiceSet());
        ASSERT_TRUE(f.VoiceOpen());
        const auto seconds = [&] {
            f.VoiceGetPosition();
            return engine.backup ? f.GetCurrentPosition.toVal() / 1000
                                 : f.GetCurrentPosition.toVal();
        };
        f.ModeIndex = 2;
        f.S1 = engine.backup ? Variant(1500) : Variant(QStringLiteral("1.5"));
        f.S2 = engine.backup ? Variant(2000) : Variant(QStringLiteral("2"));
        f.CurrentReadCount = 0;
        f.VoiceSetPosition();
        f.VoicePlay();
        f.ReadTimer.setEnabled(true);
        f.CloseTimer();
        double stopped = 0;
        ASSERT_TRUE(platform::testing::pumpUntil([&] {
            if (f.ReadTimer.enabled()) {
                return false;
            }
            stopped = seconds();
            return true;
        }));
        EXPECT_GT(stopped, 2.0);
        // The recording plays 6 seconds: halting well before its end shows the span stopped it.
        // A loaded machine (the whole suite at once under the sanitizers) can take a second more
        // to notice the end than a quiet one.
        EXPECT_LT(stopped, 3.5);
        EXPECT_EQ(f.CurrentReadCount.toVal(), 1);
        EXPECT_TRUE(f.Timer3.enabled()) << "sentence browse's after-read timer";
        f.CloseTimer();

        // A quarter-second word in word study: its end starts the repeat step.
        f.ModeIndex = 6;
        f.SelectModePicture.setVisible(false);
        wordPictureForm().WordEnglishTextLabel.setCaption(QStringLiteral("apple"));
        f.WordSoundOpen();
        EXPECT_TRUE(platform::testing::pumpUntil([&] { return f.Timer25(11).enabled(); }));
        platform::forms::Forms::reset();
    }
}

// Continuous play of the video mode on the real engine: the second sentence becomes current once
// the first one's end has passed, and play stops at the lesson's end, well before the recording's.
TEST_F(RealEngine, ContinuousPlayFollowsTheSentencesAndStopsAtTheLessonsEnd) {
    const QString course = catalogue::gradeBookCourses().first();
    ASSERT_TRUE(lessons::saveLessonFile(
        course, 1,
        lessons::joinRecords({QStringLiteral("^Hello$hello$$$$$^#你好#0.5#1.5#"),
                              QStringLiteral("^Bye$bye$$$$$^#再见#2#3#")})));
    Form1& f = platform::forms::Forms::get<Form1>();
    f.load();
    if (!videoForm().WindowsMediaPlayer1().isCreated()) {
        GTEST_SKIP() << "libmpv is not installed";
    }
    f.Option3.setValue(false);
    f.Option4.setValue(true);
    form2().AutoNextLesson.setChecked(false);
    ASSERT_TRUE(f.VoiceSet());
    ASSERT_TRUE(f.VoiceOpen());
    // The lesson's end mark as the opening left it; continuous play from the first sentence as
    // the read button starts it.
    ASSERT_DOUBLE_EQ(f.LessonSpanStart.toVal() + f.LessonSpanLength.toVal(), 3);
    f.ModeIndex = 5;
    f.f = 1;
    f.ShowSentence();
    f.VoiceSetPosition();
    f.VideoReadCommandClick();
    ASSERT_TRUE(f.VideoTimer.enabled());
    const auto seconds = [&] {
        f.VoiceGetPosition();
        return f.GetCurrentPosition.toVal();
    };
    double changed = 0;
    ASSERT_TRUE(platform::testing::pumpUntil([&] {
        if (f.f.toVal() != 2) {
            return false;
        }
        changed = seconds();
        return true;
    }));
    EXPECT_GT(changed, 1.5);
    EXPECT_LT(changed, 2.5) << "in the gap, before the second sentence starts";
    double stopped = 0;
    ASSERT_TRUE(platform::testing::pumpUntil([&] {
        if (f.VideoTimer.enabled()) {
            return false;
        }
        stopped = seconds();
        return true;
    }));
    EXPECT_GT(stopped, 3.0);
    EXPECT_LT(stopped, 4.5) << "the recording runs 6 s: the lesson's end stopped it";
    EXPECT_EQ(f.f.toVal(), 2);
    EXPECT_TRUE(f.VideoReadCommand.isVisible());
    EXPECT_FALSE(f.VideoPauseCommand.isVisible());
}

// Word study's automatic cycle on the real engine: the first new word is read once, its sound's
// real end starts the word pause, and with no sentence reading the panel goes on to the lesson's
// second new word by itself.
TEST_F(RealEngine, TheAutomaticCycleReachesTheSecondNewWordByTheWordSoundsEnd) {
    const QString course = catalogue::gradeBookCourses().first();
    ASSERT_TRUE(lessons::saveLessonFile(
        course, 1,
        lessons::joinRecords({lessons::normaliseRecord(QStringLiteral(
                                  u"^Hello$hello$$$$$^Tom$tom$◆$$$$^.^#你好，汤姆#0.5#1.5#")),
                              lessons::normaliseRecord(QStringLiteral(
                                  u"^I$i$$$$$^like$like$◆$$$$^it$it$$$$$^.^#我喜欢#2#3#"))})));
    ASSERT_TRUE(platform::files::makeFolder(QStringLiteral("\\Word\\t")));
    ASSERT_TRUE(platform::media::writeWavFile(
        platform::files::resolve(QStringLiteral("\\Word\\t\\tom.wav")),
        QByteArray(2 * 22050 / 4, '\0'), 22050, 1));
    for (const auto& engine : kEngines) {
        SCOPED_TRACE(engine.name);
        Form1& f = platform::forms::Forms::get<Form1>();
        f.load();
        if (!videoForm().WindowsMediaPlayer1().isCreated()) {
            GTEST_SKIP() << "libmpv is not installed";
        }
        f.Option3.setValue(engine.backup);
        f.Option4.setValue(!engine.backup);
        ASSERT_TRUE(f.VoiceSet());
        ASSERT_TRUE(f.VoiceOpen());
        f.ModeIndex = 6;
        f.TabModeIndex = 6;
        f.ModeSelect();
        f.SelectModePicture.setVisible(false);
        Form2& m = platform::forms::Forms::get<Form2>();
        for (int i : m.RecordModeReadSet.indexes()) {
            m.RecordModeReadSet(i).setChecked(i == 0);  // "不朗读"
        }
        f.WordAutoMode = true;
        f.WordReadCount = 1;
        f.PlayStateNum = 0;
        f.Timer25(11).setInterval(10);
        // "下一词" from the lesson's start lands on Tom and reads it.
        f.LessonWordIndex = 0;
        f.CurrentWordIndex.setCaption(QStringLiteral("0"));
        f.Command1_Click();
        ASSERT_EQ(f.CurrentWord.toText(), QStringLiteral("tom"));
        EXPECT_TRUE(platform::testing::pumpUntil(
            [&] { return f.CurrentWord.toText() == QStringLiteral("like"); }));
        EXPECT_EQ(f.f.toVal(), 2);
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
