// The window's own resize grips: the corner Image9(1), the right edge Label1(237) and the bottom
// edge Label1(238). A drag changes the size at every move (the Resize event applies the limits
// and puts the grips on the new edges, so the next move measures from there); the release lays
// the window out again and remembers its size as the normal window's.
#include "Didede/state/form1.h"

namespace Didede {

namespace {

constexpr int kCornerGrip = 1;
constexpr int kRightGrip = 237;
constexpr int kBottomGrip = 238;
// The pointers over the grips in the normal window: NW-SE, W-E, N-S.
constexpr int kPointerCorner = 8;
constexpr int kPointerWidth = 9;
constexpr int kPointerHeight = 7;
// A dimension the drag would bring to this or less stays as it is (at every DPI setting).
constexpr float kFloor = 500;

void setBorderTilesVisible(Form1& form, bool visible) {
    for (platform::forms::ControlArray<platform::forms::Image>* tiles :
         {&form.Image14, &form.Image5}) {
        for (platform::forms::Control* tile : tiles->members()) {
            tile->setVisible(visible);
        }
    }
}

void dragGrip(Form1& form, platform::forms::Control& grip, int pointer, bool widthBy, bool heightBy,
              int button, float x, float y) {
    grip.setMousePointer(form.WindowsMode.toText() == QStringLiteral("1") ? 0 : pointer);
    if (button == 0) {
        return;
    }
    setBorderTilesVisible(form, false);
    if (widthBy && form.width() + x > kFloor) {
        form.setWidth(form.width() + x);
    }
    if (heightBy && form.height() + y > kFloor) {
        form.setHeight(form.height() + y);
    }
}

void releaseGrip(Form1& form) {
    form.tnk();
    setBorderTilesVisible(form, true);
    form.TM21 = static_cast<double>(form.width());
    form.TM22 = static_cast<double>(form.height());
    form.FitPageToWindow();
}

}  // namespace

void Form1::Image9_MouseMove(int index, int button, int, float x, float y) {
    if (index == kCornerGrip) {
        dragGrip(*this, Image9(kCornerGrip), kPointerCorner, true, true, button, x, y);
    }
}

void Form1::Image9_MouseUp(int index, int, int, float, float) {
    if (index == kCornerGrip) {
        releaseGrip(*this);
    }
}

void Form1::GripLabel_MouseMove(int index, int button, float x, float y) {
    if (index == kRightGrip) {
        dragGrip(*this, Label1(kRightGrip), kPointerWidth, true, false, button, x, y);
    } else if (index == kBottomGrip) {
        dragGrip(*this, Label1(kBottomGrip), kPointerHeight, false, true, button, x, y);
    }
}

void Form1::Label1_MouseUp(int index, int, int, float, float) {
    if (index == kRightGrip || index == kBottomGrip) {
        releaseGrip(*this);
    }
}

}  // namespace Didede
