// Two small placement routines: the caption strip panel by the window's right edge, and the
// sentence strip of the video panel, one cell per sentence under the video area. Each stops at
// the first control that is not there; what it set before stays set.
#include "Didede/state/form1.h"

namespace Didede {

void Form1::SetOptionPicture() {
    const float r = DpiRatio;
    if (!Picture7.isLoaded(7)) {
        return;
    }
    platform::forms::PictureBox& strip = Picture7(7);
    strip.setLeft(width() - strip.width() - 160 * r);
    MiniLabel.setCaption(QStringLiteral("迷你模式"));
    if (!Picture7.isLoaded(52)) {
        return;
    }
    Picture7(52).setLeft(strip.left() + strip.width());
}

void Form1::SetPos() {
    const float r = DpiRatio;
    const int n = static_cast<int>(AllSenCount.toVal());
    if (!Label3.isLoaded(0)) {
        return;
    }
    Label3(0).setTop(Picture8.top() + Picture8.height());
    // Neighbouring cells overlap by 15 twips (scaled).
    const float cell = n > 0 ? Picture8.width() / static_cast<float>(n) + 15 * r : 0;
    for (int i = 1; i <= n; ++i) {
        if (!Label3.isLoaded(i)) {
            return;
        }
        const platform::forms::Label& before = Label3(i - 1);
        platform::forms::Label& label = Label3(i);
        label.setWidth(cell);
        label.move(before.left() + before.width() - 15 * r, before.top());
        label.setVisible(true);
    }
    // The last cell ends at the video area's right edge, unless it starts right of it.
    platform::forms::Label& last = Label3(n);
    const float d = Picture8.left() + Picture8.width() - last.left();
    if (d >= 0) {
        last.setWidth(d);
    }
    Picture7(36).setTop(Label3(0).top() + 230 * r);
}

}  // namespace Didede
