// Scrolling the translation page with the full-text page's operations (page_scroll.h) on this
// window's view, page and scroll bar: the wheel, the Up and Down keys, the arrows and the thumb.
// A click on the page's background stops the sound, clears the underlines and closes the card.
#include "lumeno/shell/form6.h"
#include "lumeno/translation/form15.h"

namespace lumeno {

PageScrollBar Form15::ScrollBar() {
    return PageScrollBar{Picture1, Picture7, Command32, Command33, Image33, DpiFactor};
}

void Form15::PointChange() {
    PageWheelStep(ScrollBar(), form6().MouseWheel.toText());
}

void Form15::Combo1_KeyDown(int& keyCode, int) {
    PageKeyStep(ScrollBar(), keyCode);
}

void Form15::Command32_Click() {
    PageStepUp(ScrollBar());
    PlaceThumb(ScrollBar());
    Picture1.setFocus();
}

void Form15::Command33_Click() {
    PageStepDown(ScrollBar());
    PlaceThumb(ScrollBar());
    Picture1.setFocus();
}

void Form15::Image33_MouseDown(int, int, float, float y) {
    ThumbDownY = y;
}

void Form15::Image33_MouseMove(int button, int, float, float y) {
    DragThumb(ScrollBar(), button, ThumbDownY, y);
}

void Form15::Picture7_Click() {
    Picture4.setVisible(false);
    HaltSentenceSound();
    HideUnderlines();
    Picture1.setFocus();
}

void Form15::Picture1_Click() {
    Picture7_Click();
}

void Form15::Picture2_Click() {
    Picture7_Click();
}

}  // namespace lumeno
