// The full-text window's fonts, scaling and placement: the page's templates take the fonts of the
// settings, the window scales for the display, takes "微软雅黑" where it is installed, and lies
// either over the main window's rectangle or over the whole screen above the task bar, its skin
// images tiled along the longer edges.
#include "lumeno/fulltext/form2.h"
#include "lumeno/fulltext/page_fonts.h"
#include "lumeno/fulltext/skin_tiles.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/taskbar_height.h"
#include "lumeno/shell/window_helpers.h"
#include "platform/forms/screen.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

void Form2::SetPageFonts() {
    ApplyStoredPageFont(Label1(0), 8, 9);
    ApplyStoredPageFont(Label2(0), 10, 11);
    Label12(13).setFontName(Label2(0).fontName());
    Label12(13).setFontSize(Label2(0).fontSize());
}

void Form2::ApplyChineseFontRule() {
    const float f = DpiFactor;
    // The English words, the sentence numbers, the card's phonetic and the page title keep
    // their fonts.
    SetUiFont(*this, f, {&Label1(0), &Label4(0), &Label5, &Label8});
    tla.setLeft(tla.left() + 60 * f);
    Command4.setTop(Command4.top() - 15 * f);
    Label5.setForeColor(platform::forms::rgb(45, 45, 45));
    Label11.setFontSize(13.5f * f);
}

void Form2::PlaceWindow() {
    if (form18().WinMax.isChecked()) {
        PlaceMaximised();
        return;
    }
    // Over the main window; the background picture draws the frame at this size.
    const Form6& main = form6();
    move(main.left(), main.top(), main.width(), main.height());
    Image11.setVisible(false);
    Image12.setVisible(false);
    Image13.setVisible(false);
    Image9(0).setVisible(false);
    Image10(0).setVisible(false);
}

void Form2::TileAcross(Array<Image>& edge, float limit) {
    TileSkinAcross(edge, limit, DpiFactor);
}

void Form2::TileDown(Array<Image>& edge, float limit, float height) {
    TileSkinDown(edge, limit, height, DpiFactor);
}

void Form2::PlaceMaximised() {
    using platform::forms::Screen;
    const float f = DpiFactor;
    // The screen above the task bar (the taskbar's twips formed as a 16-bit number).
    const qint16 taskbarTwips = static_cast<qint16>(GetTaskbarHeight() * 15);
    const float W = Screen::width();
    const float H = Screen::height() - taskbarTwips * f;
    move(0, 0, W, H);

    // The viewport and the page.
    Picture1.setWidth(W - Picture1.left() - 495 * f);
    Picture1.setHeight(H - Picture1.top() - 1000 * f);
    Picture6.setWidth(Picture1.width() - 420 * f);

    // The scroll bar at the viewport's right edge.
    Image32.setLeft(Picture1.width() - Image32.width() + 15 * f);
    Image33.setLeft(Image32.left() + 15 * f);
    Image5.setLeft(Image32.left());
    Command32.setLeft(Image32.left() + 15 * f);
    Command33.setLeft(Command32.left());

    // Controls anchored to the right edge.
    Command7(0).setLeft(W - 420 * f);
    Command7(1).setLeft(W - 870 * f);
    Command4.setLeft(W - 1260 * f);
    Command13.setLeft(W - 810 * f);
    Label12(2).setLeft(W - 2780 * f);

    // The status strip and the bottom bar under the viewport.
    const float below = Picture1.top() + Picture1.height();
    Frame3.setTop(below + 90 * f);
    if (form6().WinOrder.toVal() == 0) {
        Label17.setTop(below + 135 * f);
        Image4.setTop(Label17.top() - 15 * f);
        tla.setTop(Image4.top() + 15 * f);
    } else {
        Label17.setTop(below + 90 * f);
        Image4.setTop(Label17.top() + 30 * f);
        tla.setTop(Image4.top() - 30 * f);
    }
    Image4.zOrder(0);
    tla.zOrder(0);
    Label12(9).setTop(Label17.top());

    // The bar's bottom piece and down button.
    Image14.setTop(Picture1.height() - Image14.height());
    Image14.setLeft(Image32.left());
    Command33.setTop(Picture1.height() - Command33.height());
    Label17.zOrder(0);

    // The skin along the four edges.
    TileAcross(Image6, W);
    TileDown(Image7, H - 800 * f, H);
    Image9(0).setTop(H - Image9(0).height());
    TileAcross(Image9, W);
    Image10(0).setLeft(W - Image10(0).width());
    TileDown(Image10, H - 800 * f, H);

    // The corners.
    Image11.setTop(H - Image11.height());
    Image12.setTop(H - Image12.height());
    Image12.setLeft(W - Image12.width());
    Image13.setLeft(W - Image13.width());

    // The free spelling box.
    Picture7.setWidth(Picture1.width() - Picture7.left() - 260 * f);
    Picture7.setTop(H - Picture7.height() - 1260 * f);
    Text4.setWidth(Picture7.width() - 60 * f);
    Text4.setHeight(Picture7.height() - 60 * f);
}

}  // namespace lumeno
