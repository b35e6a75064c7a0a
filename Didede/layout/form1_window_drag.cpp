// Moving the main window. It has no system caption: the learner drags it by its bare background
// or by a tile of its caption strip. A press keeps the grabbed point; every move with the left
// button alone moves the window by the pointer's travel (the grabbed point stays under the
// pointer, there are no bounds and no layout pass) and keeps the floating windows that belong to
// it (study count, word strip, video, subtitles) in their places beside it. The same handlers
// tidy the hover tips. The floating backup-video panel is dragged inside the window the same way.
#include "Didede/layout/form1_layout_p.h"
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "Didede/video/form15.h"
#include "Didede/video/form26.h"
#include "Didede/video/video_form.h"
#include "platform/forms/screen.h"

namespace Didede {

using platform::forms::vbLeftButton;

namespace {

constexpr int kArrowPointer = 1;

}  // namespace

// The moves that follow a handed-over press change nothing here (WindowDragStep).
void layout::handOverWindowMove(Form1& form, int button) {
    if (button == vbLeftButton && form.WindowsMode.toText() == QStringLiteral("0") &&
        !platform::forms::Screen::programPlacesWindows()) {
        form.dragWindow();
    }
}

void Form1::Form_MouseDown(int Button, int /*Shift*/, float X, float Y) {
    DragX = X;
    DragY = Y;
    layout::handOverWindowMove(*this, Button);
}

void Form1::Form_MouseMove(int Button, int /*Shift*/, float X, float Y) {
    if (Button == vbLeftButton) {
        WindowDragStep(X, Y, true);
    }
    // The video mode's tips close as soon as the pointer is over the bare window.
    if (ModeIndex.toVal() == 5) {
        Picture7(15).setVisible(false);
        Picture7(18).setVisible(false);
    }
}

void Form1::FaceImage_MouseDown(int /*Index*/, int Button, int /*Shift*/, float X, float Y) {
    DragX = X;
    DragY = Y;
    layout::handOverWindowMove(*this, Button);
}

void Form1::FaceImage_MouseMove(int /*Index*/, int Button, int /*Shift*/, float X, float Y) {
    if (Button == vbLeftButton) {
        WindowDragStep(X, Y, false);
    }
    setMousePointer(kArrowPointer);
}

void Form1::Frame1_MouseMove(int Index, int /*Button*/, int /*Shift*/, float /*X*/, float /*Y*/) {
    if (Index == 2) {
        Picture7(21).setVisible(false);
    }
}

void Form1::WindowDragStep(float X, float Y, bool background) {
    const float D = DpiRatio;
    const int mode = static_cast<int>(ModeIndex.toVal());
    const bool wholeMode = ModeIndex.toVal() == mode;
    // Where the window system keeps a program from moving its own window, the window stays and
    // its kept place with it.
    if (WindowsMode.toText() == QStringLiteral("0") &&
        platform::forms::Screen::programPlacesWindows()) {
        // One move of both coordinates.
        move(left() - DragX + X, top() - DragY + Y);
        SetNumForm();
        if (wholeMode && mode == 4) {
            // The word strip beside the dictation input.
            Form26& strip = form26();
            strip.setLeft(left() + SenModePicture.left() + WriteWordText.left() + 15 * D);
            strip.setTop(top() + SenModePicture.top() + WriteWordText.top() +
                         WriteWordText.height() / 2 - strip.height() / 2);
        }
        if (wholeMode && mode == 11) {
            SetBackXY();
        }
        // Kept with the settings: the last step's place is where the window reopens.
        TM19 = static_cast<double>(left());
        TM20 = static_cast<double>(top());
    }
    if (!Option3.value()) {
        VideoForm& video = videoForm();
        if (wholeMode && mode == 12) {
            video.hide();
        } else if (wholeMode && mode == 5) {
            video.move(left() + VideoModePicture.left() + 75 * D,
                       top() + VideoModePicture.top() + Picture8.top());
            if (background) {
                Form15& subtitles = form15();
                subtitles.move(video.left(), video.top() + video.height() - subtitles.height());
            }
        } else {
            video.move(left() + 30 * D, top() + 1020 * D);
        }
    } else if (background) {
        // The backup engine shows the video in the panel: the subtitles stay at its foot.
        Form15& subtitles = form15();
        subtitles.move(left() + VideoModePicture.left() + Picture8.left(),
                       top() + VideoModePicture.top() + Picture8.top() + Picture8.height() -
                           subtitles.height());
    }
}

void Form1::Picture13_MouseDown(int /*Button*/, int /*Shift*/, float X, float Y) {
    DragX = X;
    DragY = Y;
}

void Form1::Picture13_MouseMove(int Button, int /*Shift*/, float X, float Y) {
    if (Button == vbLeftButton) {
        Picture13.move(Picture13.left() - DragX + X, Picture13.top() - DragY + Y);
    }
}

void Form1::DesignWindowDragControls() {
    onMouseDown(
        [this](int Button, int Shift, float X, float Y) { Form_MouseDown(Button, Shift, X, Y); });
    onMouseMove(
        [this](int Button, int Shift, float X, float Y) { Form_MouseMove(Button, Shift, X, Y); });
    FaceImage.onMouseDown([this](int Index, int Button, int Shift, float X, float Y) {
        FaceImage_MouseDown(Index, Button, Shift, X, Y);
    });
    FaceImage.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        FaceImage_MouseMove(Index, Button, Shift, X, Y);
    });
    Frame1.onMouseMove([this](int Index, int Button, int Shift, float X, float Y) {
        Frame1_MouseMove(Index, Button, Shift, X, Y);
    });
    Picture13.onMouseDown([this](int Button, int Shift, float X, float Y) {
        Picture13_MouseDown(Button, Shift, X, Y);
    });
    Picture13.onMouseMove([this](int Button, int Shift, float X, float Y) {
        Picture13_MouseMove(Button, Shift, X, Y);
    });

    // The two scroll-key boxes, empty and out of sight: Combo1 in the store panel above the
    // window, Combo2 above the full-text panel's top edge.
    const design::Row stores[] = {{.index = 4, .place = design::Place{0, -666, 120, 270}}};
    design::applyDesign(Picture7, stores);
    PictureBox& store = Picture7(4);
    Combo1.setContainer(&store);
    Combo1.move(0, 0, 1590, 300);
    Combo2.setContainer(&AllWordModePicture);
    Combo2.move(5460, -1800, 1590, 300);
    Combo1.onKeyDown([this](int& KeyCode, int Shift) { Combo1_KeyDown(KeyCode, Shift); });
    Combo2.onKeyDown([this](int& KeyCode, int Shift) { Combo2_KeyDown(KeyCode, Shift); });
}

}  // namespace Didede
