// The courseware of the page's sentences: the file name taken from the sentence, the markers shown
// where the file exists, their press and release, the left button's window and the other
// buttons' desktop handler, and the window's size and place after the main window.
#include "Didede/page/page_fixture.h"
#include "Didede/video/courseware.h"
#include "Didede/video/form36.h"
#include "platform/forms/screen.h"
#include "platform/shell/shell.h"

namespace Didede {
namespace {

using platform::forms::vbLeftButton;
using platform::forms::vbMiddleButton;
using platform::forms::vbRightButton;

TEST(CoursewareName, TheSentenceLosesItsMarksAndOneFinalPoint) {
    const struct {
        const char16_t* sentence;
        const char16_t* name;
    } cases[] = {
        {u"Is it red?", u"Is it red"},
        {u"Look out!", u"Look out"},
        {u"Yes/No", u"YesNo"},
        {u"It's 3:30, Mr. Li.", u"It's 330, Mr. Li"},
        {u"Wait..", u"Wait."},
        {u"Hi. Bye.", u"Hi. Bye"},
        {u"  Good morning.  ", u"Good morning"},
        {u"Good morning .", u"Good morning"},
        {u"What?!", u"What"},
        {u"well-known, isn't it", u"well-known, isn't it"},
        {u"Ready?.", u"Ready"},
        {u"", u""},
    };
    for (const auto& c : cases) {
        const QString sentence = QString::fromUtf16(c.sentence);
        EXPECT_EQ(courseware::coursewareName(sentence), QString::fromUtf16(c.name))
            << sentence.toStdString();
    }
}

TEST(CoursewareName, OnlyANameOfOnePathComponentNamesAFile) {
    const QString course = QStringLiteral("三年级上册点读版");
    EXPECT_EQ(courseware::coursewarePath(course, QStringLiteral("3"), QStringLiteral("Is it red")),
              QStringLiteral("\\Flash\\三年级上册点读版\\3\\Is it red.swf"));
    for (const QString& name :
         {QStringLiteral(".."), QString(), QStringLiteral("a\\b"), QStringLiteral("tab\there")}) {
        EXPECT_EQ(courseware::coursewarePath(course, QStringLiteral("3"), name), QString())
            << name.toStdString();
    }
    EXPECT_EQ(courseware::coursewarePath(QStringLiteral("a\\b"), QStringLiteral("3"),
                                         QStringLiteral("x")),
              QString());
    // "..." loses one point and keeps two: no longer a name of its own.
    EXPECT_EQ(courseware::coursewareName(QStringLiteral("...")), QStringLiteral(".."));
}

class Courseware : public PageTest {
  protected:
    // The courseware file of a sentence of the page lesson (lesson 1 of the first course).
    QString writeCourseware(const QString& name) {
        const QString folder = QStringLiteral("\\Flash\\") + course(1) + QStringLiteral("\\1");
        makeFolder(folder);
        const QString path = folder + QLatin1Char('\\') + name + QStringLiteral(".swf");
        writePlain(path, QStringLiteral("FWS"));
        return path;
    }
    // The page lesson with "}" in the records of sentences 1 and 3, the courseware of the first
    // one written; the window on it in page mode.
    Form1& markedPage() {
        QStringList records = pageLesson();
        for (int i : {0, 2}) {
            records[i] = lessons::replaceRecordField(records[i], lessons::kCoursewareField,
                                                     QStringLiteral("}"));
        }
        writePageLesson(records);
        Form1& f = opened();
        name1 = courseware::coursewareName(f.EnglishTextLabel(1).caption());
        path1 = writeCourseware(name1);
        f.ModeIndex = 13;
        f.vdm();
        return f;
    }

    QString name1, path1;
};

TEST_F(Courseware, AMarkerShowsWhereTheSentencesCoursewareExists) {
    Form1& f = markedPage();
    EXPECT_FALSE(name1.isEmpty());
    EXPECT_TRUE(f.FlashImage(1).isVisible());
    EXPECT_FALSE(f.FlashImage(2).isVisible()) << "no mark";
    EXPECT_FALSE(f.FlashImage(3).isVisible()) << "marked, no file";
    // The file gone: the marker goes at the next layout.
    QFile::remove(platform::files::resolve(path1));
    f.vdm();
    EXPECT_FALSE(f.FlashImage(1).isVisible());
}

TEST_F(Courseware, ThePressLooksPressedAndTheReleaseMovesBack) {
    Form1& f = markedPage();
    platform::shell::RecordingDesktop desktop;
    f.DpiRatio = 0.8f;  // the offset is not scaled
    f.FlashImage(1).move(2000, 1000, 300, 300);
    f.FlashImage_MouseDown(1, vbRightButton, 0, 10, 10);
    EXPECT_FLOAT_EQ(f.FlashImage(1).left(), 2015);
    EXPECT_FLOAT_EQ(f.FlashImage(1).top(), 1015);
    f.FlashImage_MouseUp(1, vbRightButton, 0, 10, 10);
    EXPECT_FLOAT_EQ(f.FlashImage(1).left(), 2000);
    EXPECT_FLOAT_EQ(f.FlashImage(1).top(), 1000);
}

TEST_F(Courseware, TheLeftButtonOpensTheWindowAndAnotherTheDesktopsHandler) {
    Form1& f = markedPage();
    f.show();
    platform::shell::RecordingDesktop desktop;

    // Another button: the file with the desktop's handler, no window.
    for (int button : {vbRightButton, vbMiddleButton}) {
        f.FlashImage(1).raiseMouseDown(button, 0, 10, 10);
        f.FlashImage(1).raiseMouseUp(button, 0, 10, 10);
    }
    EXPECT_EQ(f.FlashPath.toText(), path1);
    ASSERT_EQ(desktop.openedUrls.size(), 2);
    EXPECT_EQ(desktop.openedUrls[0],
              QUrl::fromLocalFile(QFileInfo(platform::files::resolve(path1)).absoluteFilePath()));
    EXPECT_FALSE(platform::forms::Forms::exists<Form36>() && form36().isVisible());

    // The left button: the window, owned by the main window, naming the file.
    f.FlashImage(1).raiseMouseDown(vbLeftButton, 0, 10, 10);
    f.FlashImage(1).raiseMouseUp(vbLeftButton, 0, 10, 10);
    EXPECT_EQ(desktop.openedUrls.size(), 2);
    Form36& w = form36();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.caption(), QStringLiteral("动画课件"));
    EXPECT_EQ(w.Label1.caption(), name1 + QStringLiteral(".swf"));
    EXPECT_EQ(w.Label2.caption(), QStringLiteral("此动画课件无法在本程序中播放。"));

    // A second left click, on another sentence, keeps the first courseware in the open window.
    f.FlashImage_MouseUp(3, vbLeftButton, 0, 10, 10);
    EXPECT_NE(f.FlashPath.toText(), path1);
    EXPECT_EQ(w.Label1.caption(), name1 + QStringLiteral(".swf"));
    // Closed and opened again: the courseware of that click.
    w.unload();
    f.FlashImage_MouseUp(3, vbLeftButton, 0, 10, 10);
    EXPECT_EQ(w.Label1.caption(),
              courseware::coursewareName(f.EnglishTextLabel(3).caption()) + QStringLiteral(".swf"));

    // A courseware that does not exist goes nowhere outside.
    f.FlashImage_MouseUp(3, vbRightButton, 0, 10, 10);
    EXPECT_EQ(desktop.openedUrls.size(), 2);
    w.unload();
}

TEST_F(Courseware, ARefusedNameNamesNoFile) {
    Form1& f = markedPage();
    f.show();
    platform::shell::RecordingDesktop desktop;
    // A file that a name with a separator would reach.
    writeCourseware(QStringLiteral("a"));
    for (const QString& sentence : {QStringLiteral("..."), QStringLiteral("a\\..\\a")}) {
        SCOPED_TRACE(sentence.toStdString());
        f.EnglishTextLabel(1).setCaption(sentence);
        f.FlashImage_MouseUp(1, vbRightButton, 0, 10, 10);
        EXPECT_EQ(f.FlashPath.toText(), QString());
        EXPECT_TRUE(desktop.openedUrls.isEmpty());
        f.FlashImage_MouseUp(1, vbLeftButton, 0, 10, 10);
        EXPECT_TRUE(form36().isVisible());
        EXPECT_FALSE(form36().Label1.isVisible());
        EXPECT_TRUE(form36().Label2.isVisible());
        form36().unload();
    }
}

TEST_F(Courseware, TheWindowFollowsTheMainWindowsHeightAndStandsCentred) {
    Form1& f = markedPage();
    const struct {
        float dpi;
        float mainHeight;
        float height, width;
    } cases[] = {
        {1, 9390, 8732.7f, 11614.491f}, {1, 6000, 5580, 7421.4f}, {0.8f, 7512, 6986.16f, 9291.59f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mainHeight);
        f.DpiRatio = c.dpi;
        f.setHeight(c.mainHeight);
        f.FlashImage_MouseUp(1, vbLeftButton, 0, 10, 10);
        Form36& w = form36();
        EXPECT_NEAR(w.height(), c.height, 0.5);
        EXPECT_NEAR(w.width(), c.width, 0.5);
        EXPECT_NEAR(w.Frame1.width(), c.width - 105 * c.dpi, 0.5);
        EXPECT_NEAR(w.Frame1.height(), c.height - 435 * c.dpi, 0.5);
        const float taskbar = platform::forms::GetTaskbarHeight() * 15 * c.dpi;
        EXPECT_NEAR(w.top(), (platform::forms::Screen::height() - taskbar) / 2 - c.height / 2, 1);
        EXPECT_NEAR(w.left(), platform::forms::Screen::width() / 2 - c.width / 2, 1);
        EXPECT_EQ(w.Frame1.backColor(), 0x0080FFFF);
        EXPECT_EQ(w.Frame1.borderStyle(), 0);
        EXPECT_EQ(w.borderStyle(), 1);
        // The main window changing while it is open leaves it as it opened.
        f.setHeight(c.mainHeight - 1000);
        f.FlashImage_MouseUp(1, vbLeftButton, 0, 10, 10);
        EXPECT_NEAR(w.height(), c.height, 0.5);
        w.unload();
    }
}

}  // namespace
}  // namespace Didede
