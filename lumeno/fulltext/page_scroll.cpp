/*
 * Scrolls by setting the page's top, which for a page taller than the view runs from 0 down to the
 * view's height minus the page's. Steps, wheel, keys and ScrollPageTo move the page first and then
 * place the thumb; a drag moves the thumb first and the page follows. Nothing is stored here, as
 * the controls hold all the state.
 */
#include "lumeno/fulltext/page_scroll.h"

#include <algorithm>
#include <cmath>

#include "platform/forms/keys.h"

namespace lumeno {

namespace {

constexpr float kStep = 500;
constexpr float kThumbTop = 255;

float thumbTravel(const PageScrollBar& bar) {
    return bar.down.top() - bar.up.top() - bar.thumb.height() - kThumbTop * bar.dpiFactor;
}

}  // namespace

void PageStepUp(const PageScrollBar& bar) {
    const float step = kStep * bar.dpiFactor;
    const float T = bar.page.top();
    // At factor 1 a top of -700 goes to -200, and the next step to 0.
    bar.page.setTop(T <= -step ? T + step : 0);
}

void PageStepDown(const PageScrollBar& bar) {
    const float step = kStep * bar.dpiFactor;
    const float T = bar.page.top();
    const float rest = bar.page.height() + T - bar.view.height();
    // View 800, page 2000, top -900: 300 are left below, less than a step, so the top becomes
    // -1200.
    bar.page.setTop(rest < step ? bar.view.height() - bar.page.height() : T - step);
}

void PlaceThumb(const PageScrollBar& bar) {
    const float span = bar.page.height() - bar.view.height();
    if (span <= 0) {
        return;
    }
    // A top of -500 in a span of 1200 is 41.67 percent, taken as 41.
    const double p = std::floor(-bar.page.top() / span * 100);
    bar.thumb.setTop(static_cast<float>(p * thumbTravel(bar) / 100) + kThumbTop * bar.dpiFactor);
}

void ScrollPageTo(const PageScrollBar& bar, float pageY) {
    // For a page shorter than the view the minimum gives 0, as std::clamp needs a lower bound not
    // above the upper.
    const float end = std::min(0.0f, bar.view.height() - bar.page.height());
    bar.page.setTop(std::clamp(-pageY, end, 0.0f));
    PlaceThumb(bar);
}

int FirstInView(const PageScrollBar& bar, const QList<float>& tops) {
    // A line counts from its top; the one above it still shows while the next one lies below
    // the view's top.
    const float viewTop = -bar.page.top();
    // Tops 0, 300, 600 with the view's top at 400 give 1. The loop stops at the first larger top,
    // so they must ascend.
    int first = tops.isEmpty() ? -1 : 0;
    for (int i = 0; i < tops.size(); ++i) {
        if (tops[i] > viewTop) {
            break;
        }
        first = i;
    }
    return first;
}

void PageFollowsThumb(const PageScrollBar& bar) {
    const float travel = thumbTravel(bar);
    if (travel <= 0) {
        return;
    }
    const double p = std::floor((bar.thumb.top() - kThumbTop * bar.dpiFactor) / travel * 100);
    bar.page.setTop(static_cast<float>(p * (bar.view.height() - bar.page.height()) / 100));
}

void PageWheelStep(const PageScrollBar& bar, const QString& direction) {
    if (!bar.thumb.isVisible()) {
        return;
    }
    if (direction == QStringLiteral("+")) {
        PageStepUp(bar);
    } else if (direction == QStringLiteral("-")) {
        PageStepDown(bar);
    }
    PlaceThumb(bar);
}

void PageKeyStep(const PageScrollBar& bar, int keyCode) {
    if (!bar.thumb.isVisible()) {
        return;
    }
    if (keyCode == platform::forms::vbKeyUp) {
        PageStepUp(bar);
    } else if (keyCode == platform::forms::vbKeyDown) {
        PageStepDown(bar);
    }
    PlaceThumb(bar);
}

void DragThumb(const PageScrollBar& bar, int button, float pressY, float y) {
    // Only the left button alone drags.
    if (button != platform::forms::vbLeftButton) {
        return;
    }
    const float top = kThumbTop * bar.dpiFactor;
    // Both y values are measured within the thumb, so their difference is how far it has to move.
    bar.thumb.setTop(bar.thumb.top() - pressY + y);
    if (bar.thumb.top() < top) {
        bar.thumb.setTop(top);
    }
    if (bar.down.top() < bar.thumb.top() + bar.thumb.height()) {
        bar.thumb.setTop(bar.down.top() - bar.thumb.height());
    }
    PageFollowsThumb(bar);
}

}  // namespace lumeno
