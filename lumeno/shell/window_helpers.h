// Window plumbing shared by the lumeno windows: the DPI scaling helper, the interface font switch
// and the window drag helper.
//
// ScaleWindowForDpi keeps a layout drawn in twips at 96 dots per inch at its size in pixels on a
// display with another logical dpi: it multiplies the position, size and font size of the window
// and of every control by 96 / dpi. At 96 dpi (or when the dpi cannot be read) it changes
// nothing and shows nothing. SetUiFont switches a window's buttons, option buttons, frames,
// labels and "新宋体" text boxes to "微软雅黑" when the main window found that font installed.
#pragma once

#include <QString>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"

namespace lumeno {

// How a window runs the DPI scaling helper.
struct DpiScaling {
    // Show the window at the end when it was scaled (the lesson chooser and the main window do
    // not).
    bool showWhenScaled = true;
    // Controls whose name begins with "RichTextBox" have their font scaled too (the main window's
    // keep their font size).
    bool richTextBoxesAsButtons = true;
};

// Scales `window` and its controls for the primary screen's logical dpi and returns the window's
// factor (1 at 96 dpi, where nothing is scaled and nothing shown).
float ScaleWindowForDpi(platform::forms::Form& window, const DpiScaling& how = {});
// The same for a given factor (96 / dpi), as a display of that dpi gives it.
float ScaleWindowForDpi(platform::forms::Form& window, float factor, const DpiScaling& how);

// Switches the window's interface font to "微软雅黑" when the main window's WinOrder is 1;
// `factor` is the window's DPI factor. `skip` names labels left at their place and font.
void SetUiFont(platform::forms::Form& window, float factor,
               const QList<const platform::forms::Control*>& skip = {});

// Starts moving `window` with the mouse, as a press on its caption does.
void DragWindow(platform::forms::Form& window);
// Starts moving a panel (a picture box) inside its window with the mouse.
void DragWindow(platform::forms::Control& panel);

// Lays `text` out one character per member of `characters` (members 1 to n are loaded as needed,
// shown and given one character each; member 0 is the template: the first line starts at its
// right edge and its top), line under line, each line ending before `lineRight`. A line breaks
// after a blank or a punctuation mark and before an opening bracket, so that a word ("blue",
// "蓝色") is not cut at a line's end and stays whole on the next; a piece longer than a whole line
// breaks where the line is full, at the last place there that is not inside a Latin word when it
// has one. No line ends in an opening bracket or quote ("（", "“") and none
// starts with a closing one or a mark that ends a phrase ("）", "”", "，", "。").
// Members after n are hidden.
void LayOutCharacterLabels(platform::forms::ControlArray<platform::forms::Label>& characters,
                           const QString& text, float lineRight);

}  // namespace lumeno
