// Scrolling the full-text page inside its viewport: the up and down buttons, the thumb, the mouse
// wheel and the Up and Down keys move the page by one step of 500 twips (the last step lands on
// the page's end), and the thumb and the page follow each other in whole percentages.
#include "lumeno/fulltext/form2.h"
#include "lumeno/fulltext/page_scroll.h"
#include "lumeno/shell/form6.h"

namespace lumeno {

PageScrollBar Form2::ScrollBar() {
    return PageScrollBar{Picture1, Picture6, Command32, Command33, Image33, DpiFactor};
}

void Form2::StepUp() {
    PageStepUp(ScrollBar());
}

void Form2::StepDown() {
    PageStepDown(ScrollBar());
}

void Form2::ThumbFollowsPage() {
    PlaceThumb(ScrollBar());
}

void Form2::PageFollowsThumb() {
    lumeno::PageFollowsThumb(ScrollBar());
}

void Form2::WheelChange() {
    PageWheelStep(ScrollBar(), form6().MouseWheel.toText());
}

void Form2::Combo1_KeyDown(int& keyCode, int) {
    PageKeyStep(ScrollBar(), keyCode);
}

void Form2::Command32_Click() {
    StepUp();
    ThumbFollowsPage();
    setFocus();
}

void Form2::Command33_Click() {
    StepDown();
    ThumbFollowsPage();
    setFocus();
}

void Form2::Image33_MouseDown(int, int, float, float y) {
    ThumbDownY = y;
}

void Form2::Image33_MouseMove(int button, int, float, float y) {
    DragThumb(ScrollBar(), button, ThumbDownY, y);
}

}  // namespace lumeno
