// The page box sized from the zoom and the display, the lesson reopened for it, the page loaded
// and centred in its panel; the probe that leaves everything alone without a page; the panel
// sized after the covered-text panel; the courseware icons beside their sentences.
#include "Didede/page/page_fixture.h"

namespace Didede {
namespace {

using PageSize = PageTest;

TEST_F(PageSize, ThePageTakesTheBoxOfTheZoomAndStandsCentredInItsPanel) {
    const struct {
        float dpi;
        float textPanel;
        float width, height;
    } cases[] = {
        {1, 9060, 12150, 8505},    // 96 dpi: overhangs the design panel on both sides
        {0.8f, 9060, 9720, 6804},  // 120 dpi
        {1, 16000, 12150, 8505},   // a panel wider than the page
        {1, 6000, 12150, 8505},    // a narrow panel
    };
    writePageLesson();
    Form1& f = opened();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " " << c.textPanel);
        f.DpiRatio = c.dpi;
        f.TextModePicture.setWidth(c.textPanel);
        // The closing steps of a reopened lesson hide the page tab when the display slot says so.
        f.TM13 = QStringLiteral("0");
        f.TabImage(13).setVisible(true);
        f.SetPictureSize();
        EXPECT_FLOAT_EQ(f.Picture2.width(), c.width);
        EXPECT_FLOAT_EQ(f.Picture2.height(), c.height);
        EXPECT_EQ(f.PictureZoomIndex.toText(), QStringLiteral("0.9"));
        EXPECT_FALSE(f.TabImage(13).isVisible()) << "the lesson is reopened";
        f.TM13 = QStringLiteral("1");
        EXPECT_EQ(f.AllSenCount.toVal(), 3) << "every sentence shown";
        const QString page = platform::files::resolve(QStringLiteral("\\Image\\") + course(1) +
                                                      QStringLiteral("\\0.9\\无标题-1.jpg"));
        EXPECT_EQ(f.Picture2.picture(), page);
        // cvl: the panel and the viewport. The reopened lesson lays the window out again, which
        // gives the text panel the window's width.
        EXPECT_FLOAT_EQ(f.ImageModePicture.width(), f.TextModePicture.width() + 15 * c.dpi);
        EXPECT_FLOAT_EQ(f.ImageModePicture.height(), 8530 * c.dpi);
        EXPECT_FLOAT_EQ(f.Picture7(92).width(), f.ImageModePicture.width());
        EXPECT_FLOAT_EQ(f.Picture7(92).height(), f.ImageModePicture.height());
        EXPECT_FLOAT_EQ(f.Label1(416).top(), f.Label1(414).top());
        // Centred without clamping: negative when the viewport is narrower.
        EXPECT_FLOAT_EQ(f.Picture2.left(), f.Picture7(92).width() / 2 - c.width / 2);
        EXPECT_FLOAT_EQ(f.Picture2.top(), f.Picture7(92).height() / 2 - c.height / 2);
        // The regions follow the zoom of the reopened lesson.
        EXPECT_FLOAT_EQ(f.PictureClickLabel(1).left(), 1350);
        // A second call gives the same size and place.
        const float left = f.Picture2.left();
        f.SetPictureSize();
        EXPECT_FLOAT_EQ(f.Picture2.left(), left);
        EXPECT_FLOAT_EQ(f.Picture2.width(), c.width);
    }
    // In the view of key sentences the view is rebuilt after the reopening: only the key
    // sentence of the file read again is shown.
    QStringList keyed = pageLesson();
    keyed[1] += QStringLiteral("@#");
    writeLesson(course(1), 1, lessons::joinRecords(keyed));
    f.DpiRatio = 1;
    f.ShowLessonMode = 1;
    f.SetPictureSize();
    EXPECT_EQ(f.AllSenCount.toVal(), 1);
    EXPECT_EQ(lessons::recordField(f.BasicLabel(1).caption(), 0),
              lessons::recordField(keyed[1], 0));
    EXPECT_TRUE(lessons::isKeySentence(f.BasicLabel(1).caption()));
}

TEST_F(PageSize, WithoutALoadablePageNothingChangesAndTheLessonIsNotReopened) {
    writePageLesson();
    // Lesson 2 of the course: missing, damaged or oversized page.
    const QString folder = QStringLiteral("\\Image\\") + course(1) + QStringLiteral("\\0.9");
    writePage(course(1), 3, QSize(9000, 20));
    QFile damaged(platform::files::resolve(folder + QStringLiteral("\\无标题-4.jpg")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a picture");
    damaged.close();
    // A course name that is more than one path component, even where such a page exists.
    makeFolder(QStringLiteral("\\Image\\上册\\点读版\\0.9"));
    writePage(QStringLiteral("上册\\点读版"), 1, QSize(810, 567));
    const struct {
        QString course;
        int lesson;
    } cases[] = {
        {course(1), 2},  // missing
        {course(1), 3},  // larger than a page can be
        {course(1), 4},  // damaged
        {QStringLiteral("上册\\点读版"), 1},
        {QStringLiteral("三年级上册同步版"), 1},  // not a click-to-read course
    };
    Form1& f = opened();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.course.toStdString() + " " + std::to_string(c.lesson));
        f.CurrentBook = c.course;
        f.LessonIndex = c.lesson;
        f.PictureZoomIndex = 0.9;
        f.Picture2.move(100, 200, 300, 400);
        f.ImageModePicture.setHeight(50);
        f.TM13 = QStringLiteral("0");
        f.TabImage(13).setVisible(true);
        f.SetPictureSize();
        EXPECT_TRUE(f.TabImage(13).isVisible()) << "not reopened";
        EXPECT_FALSE(f.PictureZoomIndex.isText());
        EXPECT_FLOAT_EQ(f.Picture2.left(), 100);
        EXPECT_FLOAT_EQ(f.Picture2.width(), 300);
        EXPECT_FLOAT_EQ(f.ImageModePicture.height(), 50);
    }
}

TEST_F(PageSize, ThePanelFollowsOnlyInAClickToReadCourse) {
    writeAllCourses();
    Form1& f = opened();
    f.TextModePicture.setWidth(9000);
    f.CurrentBook = QStringLiteral("三年级上册同步版");
    f.ImageModePicture.move(0, 0, 100, 100);
    f.Picture7(92).move(0, 0, 100, 100);
    f.cvl();
    EXPECT_FLOAT_EQ(f.ImageModePicture.width(), 100);
    EXPECT_FLOAT_EQ(f.Picture7(92).height(), 100);
    f.CurrentBook = course(1);
    f.Label1(414).setTop(8700);
    f.cvl();
    EXPECT_FLOAT_EQ(f.ImageModePicture.width(), 9015);
    EXPECT_FLOAT_EQ(f.Picture7(92).height(), 8530);
    EXPECT_FLOAT_EQ(f.Label1(416).top(), 8700);
}

TEST_F(PageSize, CoursewareIconsStandBesideTheLastRegionOfTheirSentenceHidden) {
    QStringList records = pageLesson();
    records[0].insert(records[0].size() - 1, QStringLiteral("}"));   // "}" in a later field
    records[2].insert(records[2].size() - 1, QStringLiteral("}}"));  // "}}"
    writePageLesson(records);
    Form1& f = opened();
    const float r = f.DpiRatio;
    const double zoom = f.PictureZoomIndex.toVal();
    for (int n = 1; n <= 3; ++n) {
        f.FlashImage(n).move(1, 1, 300, 300);
        f.FlashImage(n).setVisible(true);
    }
    f.vdm();
    // Sentence 1: beside label 4 (its full stop, which carries the rectangle of "Tom").
    const platform::forms::Label& stop = f.PictureClickLabel(4);
    EXPECT_FLOAT_EQ(f.FlashImage(1).left(),
                    static_cast<float>(stop.left() + stop.width() + 380 * r * zoom));
    EXPECT_FLOAT_EQ(f.FlashImage(1).top(), stop.top() + stop.height() / 2 - 150);
    EXPECT_FALSE(f.FlashImage(1).isVisible());
    // Sentence 2 has no "}": untouched.
    EXPECT_FLOAT_EQ(f.FlashImage(2).left(), 1);
    EXPECT_TRUE(f.FlashImage(2).isVisible());
    // Sentence 3: "}}" puts it close to "walk".
    const platform::forms::Label& walk = f.PictureClickLabel(15);
    EXPECT_FLOAT_EQ(f.FlashImage(3).left(),
                    static_cast<float>(walk.left() + walk.width() + 15 * r * zoom));
    EXPECT_FALSE(f.FlashImage(3).isVisible());
}

}  // namespace
}  // namespace Didede
