// Screen checks for window tests: what a user sees and where a click lands, read from the pixels
// the offscreen platform holds for a window after the event loop has painted (its backing store,
// grabbed through the screen), never from a fresh drawing of a widget, which would hide a change
// that did not reach the screen.
//
// Coordinates are twips in the window's client area (the unit of the controls' own geometry); a
// control's rectangle is taken on screen (all containers' offsets summed).
#pragma once

#include <QImage>
#include <QPointF>
#include <QString>

#include "platform/forms/control.h"
#include "platform/forms/form.h"

namespace platform::testing {

// Lets the event loop run its pending work (posted z-order, layouts, paints) so that the offscreen
// platform's backing store holds what a user would see now.
void paintNow();
// The control a mouse press at (x, y) of `form` reaches, or nullptr (the form itself / nothing).
platform::forms::Control* topControlAt(platform::forms::Form& form, float xTwips, float yTwips);
// The control a mouse press at (x, y) of `control`'s own box reaches (its centre when x or y is
// negative), found through its containers' places in `form`.
platform::forms::Control* topControlAt(platform::forms::Form& form,
                                       const platform::forms::Control& control, float xTwips = -1,
                                       float yTwips = -1);
// The centre of `control`'s box in its window's coordinates, in twips (through its containers'
// places).
QPointF centreInWindow(const platform::forms::Control& control);
// True when the control's on-screen rectangle, in the painted pixels of the window, holds pixels
// other than its background colour.
bool inkIn(platform::forms::Control& control);
// Empty when the control is visible in full: shown, inside its window and its containers, no other
// control drawn over any part of it, its caption not cut by its own box. Otherwise what is wrong
// ("covered by Frame2 at ...", "text cut: needs 960x180 twips, has 900x180"), for test messages.
QString notFullyVisible(platform::forms::Control& control);
inline bool fullyVisible(platform::forms::Control& control) {
    return notFullyVisible(control).isEmpty();
}

// The painted pixels of the control's on-screen rectangle (the part inside its window), after
// paintNow(): for comparing what a change left on the screen. In the screen's device pixels (1.25
// to each of the window's on a 120-dpi screen that Qt scales). Null when the window is not shown.
QImage shownPixels(platform::forms::Control& control);
// The first pixel column of ink in the top quarter of a text box's shown pixels, inside its
// two-pixel border (-1 when nothing is drawn there): how far a text stands off its left border.
int firstInkColumn(platform::forms::Control& box);
// The name a control goes by in messages: "Command1", or "Label8(3)" for an array member.
QString controlName(const platform::forms::Control& control);

}  // namespace platform::testing
