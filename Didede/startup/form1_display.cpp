// The display steps of the start-up: the scaling pass for a display that is not 96 pixels per
// inch, and the probe for the YaHei font.
#include "Didede/state/form1.h"
#include "platform/forms/fonts.h"

namespace Didede {

void Form1::ScaleForDisplay(int dpi) {
    DPI = dpi;
    if (DPI == 0) {
        return;  // no factor: nothing is scaled and DpiRatio keeps its value
    }
    DpiRatio = static_cast<float>(1440.0 / DPI / 15.0);
    const float r = DpiRatio;
    if (DPI == 96 || r == 1.0f) {
        return;
    }
    move(left() * r, top() * r, width() * r, height() * r);
    setFontSize(fontSize() * r);
    for (platform::forms::Control* c : controls()) {
        c->move(c->left() * r, c->top() * r, c->width() * r, c->height() * r);
        c->setFontSize(c->fontSize() * r);
        if (auto* line = dynamic_cast<platform::forms::Line*>(c)) {
            line->setX1(line->x1() * r);
            line->setY1(line->y1() * r);
            line->setX2(line->x2() * r);
            line->setY2(line->y2() * r);
            line->zOrder(0);
        } else if (auto* image = dynamic_cast<platform::forms::Image*>(c)) {
            if (!image->stretch()) {
                // Stretch on and off again gives the image its picture's size back: only its
                // place scales.
                image->setStretch(true);
                image->setStretch(false);
            }
        }
    }
    // The rest of the start-up runs with the window on the screen.
    show();
}

void Form1::ProbeYaHeiFont() {
    WinOrder = 0;
    YaHeiFont = false;
    AllYaHei = false;
    SenYaHei = false;
    MiniYaHei = false;
    for (const QString& name : platform::forms::installedFontNames()) {
        if (name == QStringLiteral("微软雅黑")) {
            WinOrder = 1;
            YaHeiFont = true;
        }
    }
}

}  // namespace Didede
