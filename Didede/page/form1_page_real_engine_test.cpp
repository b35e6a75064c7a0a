// A click on the page with the real libmpv engine (null audio output, real clock): the clicked
// word's sentence plays from its start second and the end watcher pauses it just past its end
// second. Skipped where libmpv cannot be created.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "Didede/catalogue/book_list.h"
#include "Didede/catalogue/book_list_file.h"
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/lessons/lesson_files.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "Didede/test_support.h"
#include "Didede/video/video_form.h"
#include "platform/files/paths.h"
#include "platform/media/engine.h"
#include "platform/media/sound_file.h"
#include "platform/testing/event_loop.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

class PageRealEngine : public ::testing::Test {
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
              QStringLiteral("\\Image\\") + course + QStringLiteral("\\0.9")}) {
            ASSERT_TRUE(platform::files::makeFolder(path));
        }
        ASSERT_TRUE(catalogue::saveBookListFile(
            course, catalogue::buildBookList({QStringLiteral("Lesson 1")})));
        // Two sentences; the second, "Good morning", spans 3.0 to 3.6 seconds.
        ASSERT_TRUE(lessons::saveLessonFile(
            course, 1,
            lessons::joinRecords(
                {QStringLiteral("^Hello$hello$$$$1500/1500/900/400$$^#你好#1#1.6#"),
                 QStringLiteral("^Good$good$$$$1500/2200/700/400$$^morning$morning$$$$2300/"
                                "2200/1200/400$$^#早上好#3#3.6#")})));
        ASSERT_TRUE(platform::media::writeWavFile(
            platform::files::resolve(QStringLiteral("\\Sound\\") + course +
                                     QStringLiteral("\\1.mp3")),
            platform::testing::sinePcm(6), 22050, 1));
        QImage page(810, 567, QImage::Format_RGB32);
        page.fill(Qt::white);
        ASSERT_TRUE(page.save(platform::files::resolve(QStringLiteral("\\Image\\") + course +
                                                       QStringLiteral("\\0.9\\无标题-1.jpg")),
                              "JPG"));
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

TEST_F(PageRealEngine, AClickOnAWordPlaysItsSentenceAndStopsJustPastItsEnd) {
    Form1& f = platform::forms::Forms::get<Form1>();
    f.load();  // the start-up opens the lesson, its recording and its page
    if (!videoForm().WindowsMediaPlayer1().isCreated()) {
        GTEST_SKIP() << "libmpv is not installed";
    }
    ASSERT_TRUE(f.PictureClickLabel(4).isVisible()) << "the region of \"morning\"";
    f.Option3.setValue(false);
    f.Option4.setValue(true);
    ASSERT_TRUE(f.VoiceSet());
    ASSERT_TRUE(f.VoiceOpen());
    f.ModeIndex = 13;
    f.AllReadCount = 1;
    ASSERT_TRUE(platform::testing::pumpUntil([&] { return f.VoiceGetPosition(); }));
    platform::testing::click(f.PictureClickLabel(4));
    EXPECT_EQ(f.f.toVal(), 2);
    double stopped = 0;
    ASSERT_TRUE(platform::testing::pumpUntil([&] {
        if (f.ReadTimer.enabled()) {
            return false;
        }
        f.VoiceGetPosition();
        stopped = f.GetCurrentPosition.toVal();
        return true;
    }));
    EXPECT_GT(stopped, 3.6);
    // The recording plays 6 seconds: halting well before its end shows the span stopped it. A
    // loaded machine (the whole suite at once under the sanitizers) can take a second more to
    // notice the end than a quiet one.
    EXPECT_LT(stopped, 5.0);
    EXPECT_EQ(f.CurrentReadCount.toVal(), 1);
}

}  // namespace
}  // namespace Didede
