// What the learner sees of the courseware: the balloon beside its sentence on the page, seen whole
// and taking the click at its place, and the courseware window it opens with the file name and the
// notice drawn in full inside its frame; at the design size and maximised.
#include <QImage>

#include "Didede/page/page_fixture.h"
#include "Didede/video/courseware.h"
#include "Didede/video/form36.h"
#include "platform/shell/shell.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using platform::forms::Control;
using platform::testing::fullyVisible;
using platform::testing::inkIn;
using platform::testing::notFullyVisible;
using platform::testing::topControlAt;

using CoursewareScreen = PageTest;

TEST_F(CoursewareScreen, TheBalloonOpensTheWindowWhoseTextIsDrawnWhole) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        QStringList records = pageLesson();
        records[0] =
            lessons::replaceRecordField(records[0], lessons::kCoursewareField, QStringLiteral("}"));
        writePageLesson(records);
        Form1& f = opened();
        // The balloon's picture.
        QImage balloon(20, 18, QImage::Format_RGB32);
        balloon.fill(Qt::darkYellow);
        for (int x = 6; x < 14; ++x) {
            balloon.setPixel(x, 9, qRgb(255, 255, 255));
        }
        const QString picture = platform::files::resolve(QStringLiteral("\\balloon.png"));
        ASSERT_TRUE(balloon.save(picture, "PNG"));
        f.FlashImage(1).setPicture(picture);
        const QString name = courseware::coursewareName(f.EnglishTextLabel(1).caption());
        const QString folder = QStringLiteral("\\Flash\\") + course(1) + QStringLiteral("\\1");
        makeFolder(folder);
        writePlain(folder + QLatin1Char('\\') + name + QStringLiteral(".swf"),
                   QStringLiteral("FWS"));

        f.ModeIndex = 13;
        f.show();
        if (maximised) {
            f.WinMax();
        }
        f.ModeSelect();
        f.vdm();
        platform::testing::paintNow();

        platform::forms::Image& marker = f.FlashImage(1);
        ASSERT_TRUE(marker.isVisible());
        EXPECT_TRUE(fullyVisible(marker)) << notFullyVisible(marker).toStdString();
        EXPECT_TRUE(inkIn(marker));
        EXPECT_EQ(topControlAt(f, marker), &marker);

        platform::shell::RecordingDesktop desktop;
        platform::testing::click(marker);
        Form36& w = form36();
        ASSERT_TRUE(w.isVisible());
        platform::testing::paintNow();
        EXPECT_TRUE(desktop.openedUrls.isEmpty());
        EXPECT_EQ(w.Label1.caption(), name + QStringLiteral(".swf"));
        for (Control* c : std::initializer_list<Control*>{&w.Frame1, &w.Label1, &w.Label2}) {
            SCOPED_TRACE(platform::testing::controlName(*c).toStdString());
            EXPECT_TRUE(fullyVisible(*c)) << notFullyVisible(*c).toStdString();
            EXPECT_TRUE(inkIn(*c));
        }
        EXPECT_EQ(topControlAt(w, w.Label1), &w.Label1);
        EXPECT_EQ(topControlAt(w, w.Label2), &w.Label2);
        EXPECT_EQ(topControlAt(w, w.Frame1, 60, 60), &w.Frame1);
        // The marker back at its place after the click.
        EXPECT_EQ(topControlAt(f, marker), &marker);
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
