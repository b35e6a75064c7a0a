// The window frame: the caption strip panel, the tiles of the caption strip, the sides and the
// bottom, the corner pieces and the caption buttons, the left column's frame and the separator.
//
// Tile 0 of each edge is designed; the pass makes the others as copies of it when they are
// missing and never removes one, so a narrower window keeps the tiles a wider one needed (they
// are clipped). Each row ends with one tile that starts beyond the window's edge. A loop also
// ends when a tile does not advance or its array is full, so no design can hang the pass.
#include "Didede/layout/form1_layout_p.h"
#include "Didede/state/form1.h"

namespace Didede {

namespace {

using Tiles = platform::forms::ControlArray<platform::forms::Image>;

// Member k of `tiles`, made when it is missing; nullptr when it cannot be made.
platform::forms::Image* tile(Tiles& tiles, int k) {
    if (!tiles.isLoaded(k)) {
        tiles.load(k);
    }
    return tiles.isLoaded(k) ? &tiles(k) : nullptr;
}

// The mode tabs share the caption band with the caption tiles, which each pass brings to the
// front as it places them: the tab strip comes back above them, the end piece, the tabs, the
// current tab's marker and frame, the captions, and the exam's blocker over all of them.
void raiseTabStrip(Form1& f) {
    if (f.IconImage.isLoaded(20)) {
        f.IconImage(20).zOrder(0);
    }
    for (int mode = 1; mode <= 13; ++mode) {
        if (f.TabImage.isLoaded(mode)) {
            f.TabImage(mode).zOrder(0);
        }
    }
    for (int marker : {16}) {
        if (f.IconImage.isLoaded(marker)) {
            f.IconImage(marker).zOrder(0);
        }
    }
    for (int frame : {18, 27}) {
        if (f.ModeShape.isLoaded(frame)) {
            f.ModeShape(frame).zOrder(0);
        }
    }
    for (int caption : {415, 17, 18, 21, 54, 40, 22, 47, 15, 44}) {
        if (f.Label1.isLoaded(caption)) {
            f.Label1(caption).zOrder(0);
        }
    }
    f.Image1.zOrder(0);
}

}  // namespace

void Form1::LayoutFrame() {
    const float r = DpiRatio;
    const float w = width();
    const float h = height();
    const float overlap = 60 * r;

    // The caption strip panel, first placement (SetOptionPicture moves it at the end).
    if (Picture7.isLoaded(7)) {
        Picture7(7).setLeft(w - Picture7(7).width() - 1830 * r);
    }

    // The first bottom and right tiles.
    if (Image5.isLoaded(0)) {
        Image5(0).setTop(h - Image5(0).height());
    }
    if (Image14.isLoaded(0)) {
        Image14(0).setLeft(w - Image14(0).width());
    }

    // The caption tiles, each brought to the front as it is placed.
    if (FaceImage.isLoaded(0)) {
        for (int k = 1; k <= Tiles::kMaxIndex; ++k) {
            platform::forms::Image* t = tile(FaceImage, k);
            if (!t) {
                break;
            }
            const float left = FaceImage(k - 1).left() + t->width() - overlap;
            t->setLeft(left);
            t->setVisible(true);
            t->zOrder(0);
            if (left > w || left <= FaceImage(k - 1).left()) {
                break;
            }
        }
    }
    raiseTabStrip(*this);
    Label1(237).zOrder(0);
    Image9(1).zOrder(0);
    Label1(112).zOrder(0);

    // The side tiles; the left column decides where both columns end.
    if (Image8.isLoaded(0) && Image14.isLoaded(0)) {
        for (int k = 1; k <= Tiles::kMaxIndex; ++k) {
            platform::forms::Image* left = tile(Image8, k);
            platform::forms::Image* right = tile(Image14, k);
            if (!left || !right) {
                break;
            }
            const float top = Image8(k - 1).top() + left->height() - overlap;
            left->setTop(top);
            left->setVisible(true);
            right->move(w - right->width(), Image14(k - 1).top() + right->height() - overlap);
            right->zOrder(0);
            right->setVisible(true);
            if (top > h || top <= Image8(k - 1).top()) {
                break;
            }
        }
    }
    Label1(237).zOrder(0);
    Image9(1).zOrder(0);
    Image8(1).setVisible(true);
    Image14(1).setVisible(true);

    // The bottom tiles, then every one of them on the bottom edge.
    if (Image5.isLoaded(0)) {
        for (int k = 1; k <= Tiles::kMaxIndex; ++k) {
            platform::forms::Image* t = tile(Image5, k);
            if (!t) {
                break;
            }
            const float left = Image5(k - 1).left() + t->width() - overlap;
            t->setLeft(left);
            t->setVisible(true);
            t->zOrder(0);
            if (left > w || left <= Image5(k - 1).left()) {
                break;
            }
        }
        Label1(238).zOrder(0);
        const float bottom = h - Image5(0).height();
        for (int i = 1; i < Image5.count(); ++i) {
            Image5(i).setTop(bottom);
        }
    }

    // The corner pieces; the grip sits 30 lower than the bottom-left piece's height puts it.
    if (Image9.isLoaded(0)) {
        Image9(0).setTop(h - Image9(0).height());
        if (Image9.isLoaded(1)) {
            Image9(1).setTop(h - Image9(0).height() + 30 * r);
        }
    }
    Image9(1).setLeft(w - Image9(1).width());
    Image9(1).zOrder(0);
    Image9(2).setLeft(w - Image9(2).width());

    // The caption buttons, from the exit button anchored at the right end.
    layout::placeCaptionButtons(*this);
}

void Form1::LayoutLeftColumnFrame() {
    // 15 twips at every DPI setting.
    if (Label1.isLoaded(51)) {
        Label1(51).setHeight(Picture6.height() + 15);
    }
    // The course tree reaches down to where the mode panels end, 400 above the window's foot, at
    // every size: with its design height it ended a sixth of the column short at the design size
    // and stayed so when the window grew.
    const float tree = height() - 400 * DpiRatio - TreeView1.top();
    if (tree > 0) {
        TreeView1.setHeight(tree);
    }
}

void Form1::RaiseFrameEdges() {
    Image14(0).zOrder(0);
    Label1(237).zOrder(0);
    Image9(1).zOrder(0);
}

void Form1::LayoutSeparator() {
    if (Label1.isLoaded(112)) {
        Label1(112).setHeight(height() - Label1(112).top() - 405 * DpiRatio);
    }
}

}  // namespace Didede
