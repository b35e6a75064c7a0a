// Scrolling a page that moves inside a fixed view with the window's own scroll bar, as the
// full-text page and the translation page do: a step of 500 twips up or down (the last step lands
// on the page's end), the thumb placed at the page's whole percentage, the page following a
// dragged thumb in whole percent steps. Lengths are twips times the window's DPI factor.
#pragma once

#include <QList>
#include <QString>

#include "platform/forms/controls.h"

namespace lumeno {

// The controls one page scrolls with. The thumb travels between the up arrow (255 twips high)
// and the top of the down arrow.
struct PageScrollBar {
    platform::forms::PictureBox& view;   // the fixed view
    platform::forms::PictureBox& page;   // the page inside it; its top is the scroll offset
    platform::forms::CommandButton& up;  // up arrow
    platform::forms::CommandButton& down;
    platform::forms::Image& thumb;
    float dpiFactor = 1;
};

// One step towards the page's top: to 0 when less than a step is left above the view.
void PageStepUp(const PageScrollBar& bar);
// One step towards the page's end: the page's bottom on the view's bottom when less than a step
// is left below the view.
void PageStepDown(const PageScrollBar& bar);
// The thumb at the page's place, in whole percent of its travel (nothing when the page fits).
void PlaceThumb(const PageScrollBar& bar);
// The page at the thumb's place, in whole percent steps.
void PageFollowsThumb(const PageScrollBar& bar);
// One wheel step: "+" up, "-" down, then the thumb follows; nothing while the thumb is hidden.
void PageWheelStep(const PageScrollBar& bar, const QString& direction);
// A key on the page's key sink: Up one step up, Down one step down, then the thumb follows;
// nothing while the thumb is hidden.
void PageKeyStep(const PageScrollBar& bar, int keyCode);
// The page moved so that its point `pageY` (twips from the page's top) stands at the view's top,
// held between the page's top and its end, and the thumb placed: how a reopened page comes back
// to the place the learner left.
void ScrollPageTo(const PageScrollBar& bar, float pageY);
// The first of `tops` (page coordinates, in page order) whose line is at least partly in the
// view, as an index into `tops`; -1 when none is.
int FirstInView(const PageScrollBar& bar, const QList<float>& tops);
// A mouse move over the thumb pressed at `pressY` (within the thumb): with the left button alone
// the thumb follows the mouse within its track and the page follows the thumb.
void DragThumb(const PageScrollBar& bar, int button, float pressY, float y);

}  // namespace lumeno
