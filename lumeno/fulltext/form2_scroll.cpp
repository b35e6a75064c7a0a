// Scrolling the full-text page inside its viewport: the up and down buttons, the thumb, the mouse
// wheel and the Up and Down keys move the page by one step of 500 twips (the last step lands on
// the page's end), and the thumb and the page follow each other in whole percentages.
#include "lumeno/fulltext/form2.h"
#include "lumeno/shell/form6.h"
#include "platform/forms/keys.h"

#include <cmath>

namespace lumeno {

namespace {

constexpr float kStep = 500;
constexpr float kThumbTop = 255;

}  // namespace

float Form2::ThumbTravel() const {
    auto& self = const_cast<Form2&>(*this);
    return self.Command33.top() - self.Command32.top() - self.Image33.height() -
           kThumbTop * DpiFactor;
}

void Form2::StepUp() {
    const float step = kStep * DpiFactor;
    const float T = Picture6.top();
    Picture6.setTop(T <= -step ? T + step : 0);
}

void Form2::StepDown() {
    const float step = kStep * DpiFactor;
    const float T = Picture6.top();
    const float rest = Picture6.height() + T - Picture1.height();
    Picture6.setTop(rest < step ? Picture1.height() - Picture6.height() : T - step);
}

void Form2::ThumbFollowsPage() {
    const float span = Picture6.height() - Picture1.height();
    if (span <= 0) {
        return;
    }
    const double p = std::floor(-Picture6.top() / span * 100);
    Image33.setTop(static_cast<float>(p * ThumbTravel() / 100) + kThumbTop * DpiFactor);
}

void Form2::PageFollowsThumb() {
    const float travel = ThumbTravel();
    if (travel <= 0) {
        return;
    }
    const double p = std::floor((Image33.top() - kThumbTop * DpiFactor) / travel * 100);
    Picture6.setTop(static_cast<float>(p * (Picture1.height() - Picture6.height()) / 100));
}

void Form2::WheelChange() {
    if (!Image33.isVisible()) {
        return;
    }
    const QString direction = form6().MouseWheel.toText();
    if (direction == QStringLiteral("+")) {
        StepUp();
    } else if (direction == QStringLiteral("-")) {
        StepDown();
    }
    ThumbFollowsPage();
}

void Form2::Combo1_KeyDown(int& keyCode, int) {
    if (!Image33.isVisible()) {
        return;
    }
    if (keyCode == platform::forms::vbKeyUp) {
        StepUp();
    } else if (keyCode == platform::forms::vbKeyDown) {
        StepDown();
    }
    ThumbFollowsPage();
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
    // Only the left button alone drags.
    if (button != platform::forms::vbLeftButton) {
        return;
    }
    Image33.setTop(Image33.top() - ThumbDownY + y);
    if (Image33.top() < kThumbTop * DpiFactor) {
        Image33.setTop(kThumbTop * DpiFactor);
    }
    if (Command33.top() < Image33.top() + Image33.height()) {
        Image33.setTop(Command33.top() - Image33.height());
    }
    PageFollowsThumb();
}

}  // namespace lumeno
