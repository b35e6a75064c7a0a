// The window's Resize event. It runs at every size change, whether the window is shown or not
// (the first lesson is laid out before the window shows), and inside the assignment that changed
// the size; its own size changes (the minimum width, the height cap) run it again, at most two
// levels deep. The video and subtitle windows follow only while the window is shown.
#include <optional>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/layout/form1_layout_p.h"
#include "Didede/state/form1.h"
#include "Didede/video/form15.h"
#include "Didede/video/video_form.h"
#include "platform/forms/screen.h"

namespace Didede {

namespace {

constexpr int kMinimised = 1;

}  // namespace

namespace layout {

void placeCaptionButtons(Form1& form) {
    // The exit button keeps its place in the caption strip's panel, which SetOptionPicture keeps
    // by the window's right edge; the others stand left of it.
    form.MaxCommand.setLeft(form.ExitCommand.left() - form.MaxCommand.width());
    form.NormalCommand.setLeft(form.MaxCommand.left());
    form.MiniCommand.setLeft(form.MaxCommand.left() - form.MiniCommand.width());
}

}  // namespace layout

void Form1::Form_Resize() {
    const float r = DpiRatio;
    const bool mini = ModeIndex.toVal() == 12;
    const bool video = ModeIndex.toVal() == 5;
    const bool minimised = windowState() == kMinimised;

    // The minimum width outside the mini window.
    if (!mini && width() < 15090 * r) {
        setWidth(15090 * r);
    }

    const QSizeF size(width(), height());
    const bool sizeChanged = size != ResizeSeen;
    ResizeSeen = size;
    if (isVisible()) {
        // A word card stands by the word it was opened on, which a new size moves elsewhere: left
        // open it would stay at its old place on the screen, over whatever is there now. A card
        // the learner is editing stays with the edit. The mini strip changes its own width with
        // every sentence it reads on to, while its card stays (a card opened just before a step
        // was gone before the learner saw it).
        if (sizeChanged && !mini && !WordEditMode &&
            platform::forms::Forms::exists<WordPictureForm>() && wordPictureForm().isVisible()) {
            wordPictureForm().hide();
        }
        Form15& subtitles = form15();
        // The video window of the default engine: shown only in the video mode of a video
        // course. It follows the main window's new size by itself: the keyboard stays in the
        // main window.
        if (!Option3.value()) {
            VideoForm& host = videoForm();
            if (!mini && IsVideoCourse() && video) {
                host.showWithoutActivation(this);
            } else {
                host.hide();
            }
        }
        // The follow-up of the video window, and the subtitle window with the main window.
        if (!minimised) {
            Timer8.setEnabled(true);
            if (video) {
                subtitles.showWithoutActivation();
            }
        } else if (video) {
            subtitles.hide();
        }
        // The subtitle window's bottom edge on the video's.
        if (!Option3.value()) {
            const VideoForm& host = videoForm();
            subtitles.setTop(host.top() + host.height() - subtitles.height());
        } else {
            subtitles.setTop(top() + VideoModePicture.top() + Picture8.top() + Picture8.height() -
                             subtitles.height());
        }
    }

    // The controls anchored to the right and the bottom.
    if (!minimised) {
        SetOptionPicture();
        Label1(52).setTop(height() - (WinOrder.toVal() == 0 ? 290 : 335) * r);
        layout::placeCaptionButtons(*this);
        Image14(0).setLeft(width() - Image14(0).width());
        Image9(2).setLeft(width() - Image9(2).width());
    }

    // The visible one of the two buttons. The maximised mode always offers the restore button,
    // also where the height cap keeps the window below the screen's height.
    bool maximised = true;
    if (WindowsMode.toText() != QStringLiteral("1")) {
        if (const std::optional<float> gap = layout::maximisedGapTwips(r)) {
            const float fullHeight = platform::forms::Screen::height() - *gap;
            maximised = width() == platform::forms::Screen::width() && height() == fullHeight;
        }
    }
    MaxCommand.setVisible(!maximised);
    NormalCommand.setVisible(maximised);

    // The grip and the border lines on the edges.
    Image9(1).move(width() - Image9(1).width(), height() - Image9(1).height());
    Image9(1).zOrder(0);
    Label1(237).setLeft(width() - Label1(237).width());
    Label1(237).setHeight(height());
    Label1(238).move(0, height() - Label1(238).height());
    Label1(238).setWidth(width());

    // The height cap keeps a normal window at the design's height. A maximised window keeps the
    // screen's height less the taskbar instead, also when a lesson load asks for the design's
    // height: capped, it would leave the lower part of a taller screen bare. The full-screen
    // video's window, as high as the whole screen, keeps that height.
    if (WindowsMode.toText() == QStringLiteral("1") && !mini && !minimised) {
        const float screenHeight = platform::forms::Screen::height();
        const std::optional<float> gap = layout::maximisedGapTwips(r);
        if (gap && height() != screenHeight && height() != screenHeight - *gap) {
            setHeight(screenHeight - *gap);
        }
    } else if (height() > 9420 * r) {
        setHeight(9390 * r);
    }
    // The batch's button, when a maintainer shows it, in the bottom-right corner.
    PlaceMakerButton();
}

}  // namespace Didede
