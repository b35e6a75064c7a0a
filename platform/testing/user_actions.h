// User actions for tests: click, double-click, type into a text box, press a key, pick a menu
// item, read the last message box. Each goes through the control's own widget as real Qt input
// events (so disabled controls ignore them, key preview and KeyPress apply), loading the window
// first when needed; controls without a widget get their events raised directly.
#pragma once

#include <QString>

#include "platform/forms/control.h"
#include "platform/forms/keys.h"
#include "platform/testing/scripted_dialogs.h"

namespace platform::forms {
class Menu;
}

namespace platform::testing {

// Presses and releases `button` (1 left, 2 right, 4 middle) with `shift` (1, 2, 4) at x, y twips
// in the control (its centre when negative): MouseDown, then MouseUp and Click (or, for check
// boxes and option buttons, the value change with its Click and then MouseUp).
void click(forms::Control& control, int button = forms::vbLeftButton, int shift = 0, float x = -1,
           float y = -1);
// A click of `button` (1 left, 2 right, 4 middle) as the window system delivers it, at the
// control's centre through its window: the keyboard focus moves as a real click moves it (to the
// nearest control under the pointer that takes the focus by a click), which a click sent to the
// control alone never does. The test fails when another control is drawn over the control's
// centre (the press would be that control's).
void clickOnScreen(forms::Control& control, int button = forms::vbLeftButton);
// The same click at the centre of the control's box, taken by whatever shows there (the control or
// one drawn over it): for a test of what a click at a place reaches.
void clickPlaceOnScreen(forms::Control& control, int button = forms::vbLeftButton);
// The click of clickOnScreen at x, y twips in the control: on a bare part of a panel, say, where
// the press must move the keyboard as a real one does.
void clickOnScreenAt(forms::Control& control, float x, float y, int button = forms::vbLeftButton);
// A click followed by a second press and release: ... Click, DblClick, MouseUp.
void doubleClick(forms::Control& control);
// Moves the mouse over the control (MouseMove with no button).
void hover(forms::Control& control, float x = -1, float y = -1);
// The pointer leaves the control (its Leave event), as when it moves on to another control.
void leave(forms::Control& control);
// The three parts of a drag, each alone: a press of `button`, a pointer move with `buttons` held
// (their sum: 3 is left and right together) and a release of `button`, at x, y twips in the
// control as it stands when the event is sent.
void pressMouse(forms::Control& control, int button, int shift, float x, float y);
void moveMouse(forms::Control& control, int buttons, int shift, float x, float y);
void releaseMouse(forms::Control& control, int button, int shift, float x, float y);
// A drag as the user makes it: presses `button` at x, y twips in the control, moves the pointer by
// dx, dy twips on the screen in `steps` equal moves with the button held, and releases it there.
// Each move is sent at the control's own place of the pointer's screen position, so a control
// that moves under the pointer (a dragged window) gets the coordinates a real pointer gives.
void drag(forms::Control& control, float x, float y, float dx, float dy, int steps = 1,
          int button = forms::vbLeftButton);
// Asks for the control's context menu: by the right button (press, the request, release) or by
// the keyboard's menu key (the request alone).
void requestContextMenu(forms::Control& control, bool byKey = false);
// Closes every pop-up menu on show, a control's own built-in menu included; true when there was
// one.
bool closeShownMenus();
// Types `text` one character at a time (KeyDown where the key has a code, KeyPress, the change
// to the text and its Change event, KeyUp).
void typeText(forms::Control& control, const QString& text);
// Presses and releases a key by code (KeyDown/KeyPress/KeyUp; the window first with key preview).
void pressKey(forms::Control& control, int keyCode, int shift = 0);
// Turns the mouse wheel over the control by `delta` (120 per notch, positive away from the user);
// `horizontal` tilts it sideways instead. `shift` (1, 2, 4) and `buttons` (1, 2, 4 summed) are
// held during the turn.
void turnWheel(forms::Control& control, int delta, bool horizontal = false, int shift = 0,
               int buttons = 0);
// Picks a menu item as the user would from a shown menu (runs its Click handler) if the item and
// every menu above it are visible and enabled; returns whether it ran.
bool pickMenuItem(forms::Menu& item);
// The text of the last message box the scripted dialogs showed ("" when none).
QString lastMessageText(const ScriptedDialogs& dialogs);

}  // namespace platform::testing
