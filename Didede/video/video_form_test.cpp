// The video window as the learner meets it: its load at the display's density, and the mouse on
// its picture: a press picks the subtitle word under the pointer or pauses and continues, a
// release pops the video menus, the pointer in full screen brings the toolbar, a double click
// leaves full screen, a click on the empty window opens the closed picture. The same tests run at
// 96 dpi and, in their own process, at 120 dpi (DpiRatio 0.8).
#include <QCoreApplication>
#include <QCursor>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/layout/layout_fixture.h"
#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "Didede/video/form15.h"
#include "Didede/video/redraws_asked.h"
#include "Didede/video/video_form.h"
#include "platform/forms/screen.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::Screen;

QRectF rect(const platform::forms::Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
}

class VideoHost : public LayoutTest {
  protected:
    // A lesson open in the video mode with three subtitle words laid out at known places: the
    // overlay at 1500, 6000; words 1080 × 600 at 600, 1800 and 3000 within it, 60 from its top.
    // On the screen the words run 2100–3180, 3300–4380 and 4500–5580 across, 6060–6660 down.
    Form1& videoMode() {
        Form1& f = shown();
        clock_.advance(3000);
        f.ModeIndex = 5;
        placeWords(f);
        dialogs.clearRecords();
        return f;
    }
    // The three words and the overlay at their known places (a subtitle layout moves them).
    static void placeWords(Form1& f) {
        f.SenWordCount = 3;
        Form15& overlay = form15();
        overlay.move(1500 * f.DpiRatio, 6000 * f.DpiRatio, 9000 * f.DpiRatio, 1200 * f.DpiRatio);
        for (int i = 1; i <= 3; ++i) {
            if (!overlay.Label1.isLoaded(i)) {
                overlay.Label1.load(i);
            }
            platform::forms::Label& word = overlay.Label1(i);
            word.setAutoSize(false);
            word.move((600 + (i - 1) * 1200) * f.DpiRatio, 60 * f.DpiRatio, 1080 * f.DpiRatio,
                      600 * f.DpiRatio);
            word.setMousePointer(99);
        }
        overlay.VideoIndex = 0;
    }
    // The subtitle layout centres the Chinese line: a mark it moves shows that it ran.
    static void markLayout() { form15().Label2.setLeft(-12345); }
    static bool laidOut() { return form15().Label2.left() != -12345; }
    // The pointer at screen twips (x, y) of the design scale (× DpiRatio), as pixels.
    static void pointAt(const Form1& f, float x, float y) {
        const float perPixel = 15 * f.DpiRatio;
        QCursor::setPos(qRound(x * f.DpiRatio / perPixel), qRound(y * f.DpiRatio / perPixel));
    }
    static QStringList lastPopup(const platform::testing::ScriptedDialogs& d) {
        return d.popups().isEmpty() ? QStringList() : d.popups().last();
    }
};

TEST_F(VideoHost, TheLoadScalesTheWindowAndItsPictureOnlyAwayFrom96Dpi) {
    Form1& f = shown();
    VideoForm& video = videoForm();
    ASSERT_TRUE(video.isLoaded());
    EXPECT_EQ(f.WmpEnable.toVal(), 1);
    EXPECT_EQ(video.borderStyle(), 0);
    EXPECT_FALSE(video.showInTaskbar());
    EXPECT_EQ(video.backColor(), 0xF3F3F3);
    EXPECT_FALSE(video.Text1.isVisible());
    EXPECT_EQ(video.Text1.text(), u"全屏模式"_s);
    const float r = f.DpiRatio;
    EXPECT_FALSE(video.isVisible()) << "an ordinary course shows no video";
    // A window as designed, before and after its own load (the layout has placed the one above).
    VideoForm design;
    EXPECT_EQ(rect(design), QRectF(0, 0, 2955, 2310));
    EXPECT_EQ(rect(design.Player1View), QRectF(-15, 0, 3120, 2355));
    design.load();
    if (r == 1.0f) {
        EXPECT_EQ(rect(design), QRectF(0, 0, 2955, 2310));
        EXPECT_EQ(rect(design.Player1View), QRectF(-15, 0, 3120, 2355));
        EXPECT_FALSE(design.isVisible()) << "nothing scaled, nothing shown";
    } else {
        EXPECT_EQ(rect(design), QRectF(0, 0, 2955 * r, 2310 * r));
        EXPECT_EQ(rect(design.Player1View), QRectF(0, 0, 3120 * r, 2355 * r));
        EXPECT_EQ(design.ExitCommand.width(), 1110) << "its controls keep their design";
    }
    // A second after the load the focus timer has run once.
    clock_.advance(1000);
    EXPECT_FALSE(video.Timer3.enabled());
    EXPECT_TRUE(video.Timer4.enabled());
    // The picture's surface is hosted in the picture's rectangle.
    platform::media::VideoSurface* surface = video.WindowsMediaPlayer1().videoSurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->parentWidget(), video.Player1View.hostWidget());
    video.Player1View.move(0, 0, 3000, 1500);
    video.Player1View.setVisible(true);  // (the fixture's stored close state closed it)
    video.show();
    const QSize picture = video.Player1View.hostWidget()->size();  // the picture placed first
    // 3000 × 1500 twips in the display's pixels.
    const float perPixel = 15 * r;
    EXPECT_EQ(picture, QSize(qRound(3000 / perPixel), qRound(1500 / perPixel)));
    EXPECT_EQ(surface->size(), picture);
}

// The picture placed in its window at the load draws there at once: a paused or closed video
// would otherwise show nothing there until a frame came.
TEST_F(VideoHost, TheHostedPictureIsAskedToDrawAtTheLoad) {
    shown();
    VideoForm& video = videoForm();
    video.unload();
    video.load();
    ASSERT_TRUE(video.playersCreated());
    QWidget* picture = video.WindowsMediaPlayer1().videoSurface();
    ASSERT_NE(picture, nullptr);
    RedrawsAsked redraws(picture);
    QCoreApplication::sendPostedEvents(picture, QEvent::MetaCall);
    EXPECT_GE(redraws.count, 1);
}

// A file opened draws the picture once, whatever it holds: a surface draws its first picture only
// when it first paints, and without a frame of its own (a file of sound alone) that came with the
// learner's first click on it, which it swallowed.
TEST_F(VideoHost, AnOpenedFileAsksThePictureToDrawOnce) {
    for (const char* file : {"sound.wav", "video.wmv"}) {
        SCOPED_TRACE(file);
        shown();
        VideoForm& video = videoForm();
        ASSERT_TRUE(video.playersCreated());
        QWidget* picture = video.WindowsMediaPlayer1().videoSurface();
        ASSERT_NE(picture, nullptr);
        QCoreApplication::sendPostedEvents();
        RedrawsAsked redraws(picture);
        media_.setDuration(QString::fromLatin1(file), 5.0);
        video.WindowsMediaPlayer1().setUrl(QString::fromLatin1(file));
        for (int i = 0; i < 3; ++i) {
            clock_.advance(10);
            QCoreApplication::sendPostedEvents();
        }
        EXPECT_GE(redraws.count, 1) << "the picture waits for a first click to draw";
        platform::forms::Forms::reset();
    }
}

TEST_F(VideoHost, WithoutAMediaEngineTheLoadLeavesWmpEnableAtZero) {
    // (The start-up's fallback to the backup engine on this result is the start-up's test.)
    Form1& f = shown();
    VideoForm& video = videoForm();
    video.unload();
    f.WmpEnable = 0;
    media_.setEngineAvailable(false);
    video.load();
    EXPECT_TRUE(video.isLoaded());
    EXPECT_EQ(f.WmpEnable.toVal(), 0);
    EXPECT_FALSE(video.playersCreated());
    video.unload();
    media_.setEngineAvailable(true);
    video.load();
    EXPECT_EQ(f.WmpEnable.toVal(), 1);
}

TEST_F(VideoHost, APressOnThePictureInTheVideoMode) {
    const struct {
        const char* what;
        float x, y;
        int button;
        bool english;        // the English subtitles shown
        bool paused;         // VideoReadCommand shown
        int picked;          // VideoIndex; 0 none
        const char* action;  // the word picked, a pause or a continue; none when empty
    } cases[] = {
        {"a word", 3840, 6360, 1, true, false, 2, "VideoWord"},
        {"a word with the right button", 3840, 6360, 2, true, false, 2, "VideoWord"},
        {"the gap before a word", 3240, 6360, 1, true, false, 2, "VideoWord"},
        {"a word with the English off", 2400, 6360, 1, false, false, 1, "VideoWord"},
        {"the rectangle's left edge", 2100, 6060, 1, true, false, 1, "VideoWord"},
        {"the rectangle's right edge", 5580, 6360, 1, true, false, 0, ""},
        {"the rectangle's bottom edge", 2400, 6660, 1, true, false, 0, ""},
        {"outside, playing", 3840, 3000, 1, true, false, 0, "VideoPauseCommand_Click"},
        {"outside, paused", 3840, 3000, 1, true, true, 0, "VideoReadCommandClick"},
        {"outside with the right button", 3840, 3000, 2, true, false, 0, ""},
        {"just below the words", 2400, 6720, 1, true, false, 0, "VideoPauseCommand_Click"},
    };
    Form1& f = videoMode();
    VideoForm& video = videoForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Away from 96 dpi a twip edge falls between two pixels: the pointer cannot stand on it.
        if (f.DpiRatio != 1 && QByteArray(c.what).contains("edge")) {
            continue;
        }
        placeWords(f);
        for (int i = 1; i <= 3; ++i) {
            form15().Label1(i).setVisible(c.english);
        }
        markLayout();
        f.SenCurrentWord = 0;
        f.VideoReadCommand.setVisible(c.paused);
        f.VideoPauseCommand.setVisible(!c.paused);
        form15().VideoIndex = 0;
        f.VideoWrite = false;
        f.Timer25(42).setEnabled(false);
        pointAt(f, c.x, c.y);
        video.WindowsMediaPlayer1_MouseDown(c.button, 0, 0, 0);
        EXPECT_EQ(f.VideoButton.toVal(), c.button);
        EXPECT_TRUE(f.VideoWrite);
        EXPECT_TRUE(f.Timer25(42).enabled()) << "the hold starts with every press";
        EXPECT_EQ(form15().VideoIndex.toVal(), c.picked);
        const QByteArray action(c.action);
        EXPECT_EQ(f.SenCurrentWord.toVal(), c.picked) << "the word action ran on the word";
        if (action == "VideoPauseCommand_Click") {
            EXPECT_TRUE(f.VideoReadCommand.isVisible()) << "paused";
        } else if (action == "VideoReadCommandClick") {
            EXPECT_TRUE(f.VideoPauseCommand.isVisible()) << "playing on";
            EXPECT_TRUE(f.VideoTimer.enabled());
        } else {
            EXPECT_EQ(f.VideoReadCommand.isVisible(), c.paused) << "neither paused nor continued";
        }
        EXPECT_EQ(laidOut(), c.picked == 0 && !action.isEmpty())
            << "the subtitles laid out after a pause or a continue";
        f.VideoTimer.setEnabled(false);
    }
}

TEST_F(VideoHost, APressInAnotherModeOnlyKeepsTheButton) {
    Form1& f = videoMode();
    f.ModeIndex = 1;
    pointAt(f, 3840, 3000);
    videoForm().WindowsMediaPlayer1_MouseDown(1, 0, 0, 0);
    EXPECT_EQ(f.VideoButton.toVal(), 1);
    EXPECT_FALSE(f.VideoWrite);
    EXPECT_FALSE(f.Timer25(42).enabled());
    EXPECT_EQ(f.ModeIndex.toVal(), 1) << "the mode stays";
}

TEST_F(VideoHost, AHeldPressTurnsIntoWordStudyAndAnEarlyReleaseCancelsIt) {
    Form1& f = videoMode();
    VideoForm& video = videoForm();
    pointAt(f, 3840, 3000);
    video.WindowsMediaPlayer1_MouseDown(2, 0, 0, 0);
    clock_.advance(290);
    video.WindowsMediaPlayer1_MouseUp(1, 0, 0, 0);
    clock_.advance(100);
    EXPECT_EQ(f.ModeIndex.toVal(), 5) << "the early release stays in the video mode";
    EXPECT_FALSE(f.VideoWrite);
    video.WindowsMediaPlayer1_MouseDown(2, 0, 0, 0);
    clock_.advance(300);
    EXPECT_EQ(f.ModeIndex.toVal(), 6) << "the held press opens the word study";
}

TEST_F(VideoHost, AReleasePopsTheVideoSettingsInTheVideoModeAndTheWindowMenuElsewhere) {
    const struct {
        double mode;
        int button;
        float x, y;
        const char16_t* menu;  // the first item of the menu popped; none when empty
    } cases[] = {
        {5, 2, 3840, 3000, u"全屏播放"},
        {5, 2, 3840, 6360, u""},
        {5, 1, 3840, 3000, u""},
        {5, 2, 5580, 6360, u""},  // the rectangle's edge counts as inside
        {1, 1, 3840, 3000, u"放大视频"},
        {1, 2, 3840, 6360, u"放大视频"},
        {13, 4, 100, 100, u"放大视频"},
    };
    Form1& f = videoMode();
    VideoForm& video = videoForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.button));
        // Away from 96 dpi a twip edge falls between two pixels: the pointer cannot stand on it.
        if (f.DpiRatio != 1 && c.x == 5580) {
            continue;
        }
        f.ModeIndex = c.mode;
        f.VideoWrite = true;
        f.Timer25(42).setEnabled(true);
        f.Timer25(37).setEnabled(true);
        dialogs.clearRecords();
        pointAt(f, c.x, c.y);
        video.WindowsMediaPlayer1_MouseUp(c.button, 0, 0, 0);
        const QString menu = QString::fromUtf16(c.menu);
        if (menu.isEmpty()) {
            EXPECT_TRUE(dialogs.popups().isEmpty());
        } else {
            ASSERT_EQ(dialogs.popups().size(), 1);
            EXPECT_TRUE(lastPopup(dialogs).contains(menu))
                << lastPopup(dialogs).join(u"|"_s).toStdString();
        }
        if (c.mode == 5) {
            EXPECT_FALSE(f.VideoWrite);
            EXPECT_FALSE(f.Timer25(42).enabled());
            EXPECT_FALSE(f.Timer25(37).enabled());
        }
    }
    // The window's own release takes the same path while the picture shows.
    f.ModeIndex = 1;
    video.Player1View.setVisible(true);
    dialogs.clearRecords();
    video.Form_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(dialogs.popups().size(), 1);
    video.Player1View.setVisible(false);
    video.Form_MouseUp(1, 0, 0, 0);
    EXPECT_EQ(dialogs.popups().size(), 1) << "the closed picture's window only opens it";
}

TEST_F(VideoHost, MovingThePointer) {
    Form1& f = videoMode();
    VideoForm& video = videoForm();
    WordPictureForm& card = wordPictureForm();
    // Near the words the card stays; away from them it goes with the tooltip, unless pinned.
    for (const auto& [x, y, pinned, cardAfter] : {std::tuple{2400.0f, 6720.0f, false, true},
                                                  {2400.0f, 6780.0f, false, false},
                                                  {3840.0f, 3000.0f, true, true},
                                                  {3840.0f, 3000.0f, false, false}}) {
        SCOPED_TRACE(std::to_string(y));
        card.show();
        f.Picture7(36).setVisible(true);
        f.WordEditMode = pinned;
        pointAt(f, x, y);
        video.WindowsMediaPlayer1_MouseMove(0, 0, 0, 0);
        EXPECT_EQ(card.isVisible(), cardAfter);
        EXPECT_EQ(f.Picture7(36).isVisible(), cardAfter && !pinned);
    }
    f.WordEditMode = false;
}

TEST_F(VideoHost, InFullScreenThePointerNearTheTopOrTheSubtitlesBringsTheToolbar) {
    Form1& f = videoMode();
    VideoForm& video = videoForm();
    form2().AllScreen.setCaption(u"退出全屏"_s);
    // Rows: the pointer's height, from the screen's top or (fromOverlay) from the subtitles' top
    // as the layout of the step before left it; the text after the move.
    const struct {
        float y;
        bool fromOverlay;
        const char16_t* text;
    } cases[] = {
        {600, false, u"显示工具栏"},
        {3000, false, u"全屏模式"},
        {-500, true, u"显示工具栏"},
        {-560, true, u"全屏模式"},
    };
    for (const auto& c : cases) {
        const float y = c.fromOverlay ? form15().top() / f.DpiRatio + c.y : c.y;
        SCOPED_TRACE(y);
        pointAt(f, 3840, y);
        markLayout();
        const QString before = video.Text1.text();
        video.WindowsMediaPlayer1_MouseMove(0, 0, 0, 0);
        EXPECT_EQ(video.Text1.text(), QString::fromUtf16(c.text));
        EXPECT_EQ(video.ExitCommand.isVisible(), video.Text1.text() == u"显示工具栏"_s)
            << "the layout follows the toolbar state";
        EXPECT_EQ(laidOut(), before != video.Text1.text())
            << "the subtitles are laid out again at each change";
    }
}

TEST_F(VideoHost, FullScreenKeepsTheWindowAtTheTopAndADoubleClickLeavesIt) {
    Form1& f = videoMode();
    VideoForm& video = videoForm();
    form2().xxcc();
    ASSERT_EQ(form2().AllScreen.caption(), u"退出全屏"_s);
    video.move(0, 600);
    clock_.advance(100);
    EXPECT_EQ(video.top(), 0) << "the guard puts it back";
    video.WindowsMediaPlayer1_DoubleClick();
    EXPECT_EQ(form2().AllScreen.caption(), u"全屏播放"_s);
    EXPECT_TRUE(f.VideoTimer.enabled()) << "plays on";
    EXPECT_TRUE(f.VideoPauseCommand.isVisible());
    // (Paused again and the player's state changes delivered, which place the window.)
    f.VideoPauseCommand_Click();
    clock_.advance(100);
    video.move(0, 600);
    clock_.advance(100);
    EXPECT_EQ(video.top(), 600) << "out of full screen the guard idles";
    EXPECT_TRUE(f.isLoaded());
}

TEST_F(VideoHost, OutsideFullScreenTheWindowsSizeIsThePictures) {
    videoMode();
    VideoForm& video = videoForm();
    video.Player1View.move(-30, -60, 10, 10);
    video.setWidth(3000);
    video.setHeight(2000);
    EXPECT_EQ(video.Player1View.width(), 3000);
    EXPECT_EQ(video.Player1View.height(), 2000);
    EXPECT_EQ(video.ExitCommand.left(), 3000 - video.ExitCommand.width() -
                                            90 * platform::forms::Forms::get<Form1>().DpiRatio);
}

}  // namespace
}  // namespace Didede
