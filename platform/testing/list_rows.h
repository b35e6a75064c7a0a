// Screen checks of the rows of lists and of combo boxes' drop-down lists, read from the pixels the
// offscreen platform painted (as screen_check.h does for controls): whether each row shows its
// text whole, and a click on a row as the user makes it.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/forms/list_boxes.h"

namespace platform::testing {

// Opens a combo box's drop-down list as a click on its arrow does; false when it did not open.
bool openDropDown(forms::ComboBox& combo);

// Each row of a list box, or of a combo box's open drop-down list, whose text is not seen whole,
// one line each ("row 2 \"Lily\": cut at its bottom"): a row not shown in full inside its view
// (for the first `rows` rows; all when negative), text that reaches the row's top or bottom pixel
// line (a row as tall as its text's line cuts the strokes there, and the selection's frame is
// drawn over them), or text wider than the row where the view does not scroll sideways. Empty
// when every row is whole, or "no drop-down list shown" for a combo box whose list is closed.
QStringList rowFaults(forms::ListControl& list, int rows = -1);

// A left click at the centre of row `row` as the window system delivers it: on a list box's row,
// or on a row of a combo box's open drop-down list. False when the row is not shown.
bool clickRow(forms::ListControl& list, int row);

}  // namespace platform::testing
