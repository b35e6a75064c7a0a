/*
 * Translates keys between Qt and the vbKey codes in both directions, and packs Qt's modifiers into
 * a small bit mask. Letters, digits and F1 to F12 are converted by their distance from the first
 * of their run, and other keys go through one table that both directions search from the top.
 * Several Qt keys can share a code, so a key taken to its code and back may come out as a
 * different Qt key. Zero means there is no match.
 */
#include "platform/forms/keys.h"

#include <array>
#include <utility>

namespace platform::forms {

namespace {

// Qt key ↔ key code for the keys that are not letters, digits or function keys.
constexpr std::array<std::pair<int, int>, 37> kKeys{{
    {Qt::Key_Backspace, vbKeyBack},
    {Qt::Key_Tab, vbKeyTab},
    {Qt::Key_Backtab, vbKeyTab},
    {Qt::Key_Return, vbKeyReturn},
    {Qt::Key_Enter, vbKeyReturn},
    {Qt::Key_Shift, vbKeyShift},
    {Qt::Key_Control, vbKeyControl},
    {Qt::Key_Alt, vbKeyMenu},
    {Qt::Key_AltGr, vbKeyMenu},
    {Qt::Key_Pause, vbKeyPause},
    {Qt::Key_CapsLock, vbKeyCapital},
    {Qt::Key_Escape, vbKeyEscape},
    {Qt::Key_Space, vbKeySpace},
    {Qt::Key_PageUp, vbKeyPageUp},
    {Qt::Key_PageDown, vbKeyPageDown},
    {Qt::Key_End, vbKeyEnd},
    {Qt::Key_Home, vbKeyHome},
    {Qt::Key_Left, vbKeyLeft},
    {Qt::Key_Up, vbKeyUp},
    {Qt::Key_Right, vbKeyRight},
    {Qt::Key_Down, vbKeyDown},
    {Qt::Key_Insert, vbKeyInsert},
    {Qt::Key_Delete, vbKeyDelete},
    {Qt::Key_NumLock, vbKeyNumlock},
    {Qt::Key_Semicolon, vbKeySemicolon},
    {Qt::Key_Colon, vbKeySemicolon},
    {Qt::Key_Equal, vbKeyEquals},
    {Qt::Key_Plus, vbKeyEquals},
    {Qt::Key_Comma, vbKeyComma},
    {Qt::Key_Minus, vbKeyMinus},
    {Qt::Key_Period, vbKeyPeriod},
    {Qt::Key_Slash, vbKeySlash},
    {Qt::Key_QuoteLeft, vbKeyBacktick},
    {Qt::Key_BracketLeft, vbKeyLeftBracket},
    {Qt::Key_Backslash, vbKeyBackslash},
    {Qt::Key_BracketRight, vbKeyRightBracket},
    {Qt::Key_Apostrophe, vbKeyQuote},
}};

}  // namespace

// The keypad is asked first because Qt gives its keys the same values as the main ones: Key_5
// becomes vbKeyNumpad0 + 5 with `keypad` set and vbKey0 + 5 without. Keypad keys not handled
// there, such as Enter or the arrows, fall through to the general rules.
int keyCodeFromQt(int qtKey, bool keypad) {
    if (keypad) {
        if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
            return vbKeyNumpad0 + (qtKey - Qt::Key_0);
        }
        switch (qtKey) {
            case Qt::Key_Asterisk:
                return vbKeyMultiply;
            // Without this case the keypad's plus would reach the table and come out as
            // vbKeyEquals.
            case Qt::Key_Plus:
                return vbKeyAdd;
            case Qt::Key_Minus:
                return vbKeySubtract;
            case Qt::Key_Period:
                return vbKeyDecimal;
            case Qt::Key_Slash:
                return vbKeyDivide;
            default:
                break;
        }
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return vbKeyA + (qtKey - Qt::Key_A);
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return vbKey0 + (qtKey - Qt::Key_0);
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        return vbKeyF1 + (qtKey - Qt::Key_F1);
    }
    for (const auto& [qt, code] : kKeys) {
        if (qt == qtKey) {
            return code;
        }
    }
    return 0;
}

// The bits add up, so Shift with Alt gives 1 + 4 = 5. Other modifiers, such as Meta, leave the
// mask unchanged.
int shiftMaskFromQt(Qt::KeyboardModifiers modifiers) {
    int mask = 0;
    if (modifiers & Qt::ShiftModifier) {
        mask |= 1;
    }
    if (modifiers & Qt::ControlModifier) {
        mask |= 2;
    }
    if (modifiers & Qt::AltModifier) {
        mask |= 4;
    }
    return mask;
}

int qtKeyFromKeyCode(int keyCode) {
    if (keyCode >= vbKeyA && keyCode < vbKeyA + 26) {
        return Qt::Key_A + (keyCode - vbKeyA);
    }
    if (keyCode >= vbKey0 && keyCode < vbKey0 + 10) {
        return Qt::Key_0 + (keyCode - vbKey0);
    }
    if (keyCode >= vbKeyF1 && keyCode < vbKeyF1 + 12) {
        return Qt::Key_F1 + (keyCode - vbKeyF1);
    }
    // The first row with the code wins, so the order of kKeys matters: vbKeyReturn gives
    // Key_Return, not Key_Enter, and vbKeyTab gives Key_Tab, not Key_Backtab.
    for (const auto& [qt, code] : kKeys) {
        if (code == keyCode) {
            return qt;
        }
    }
    return 0;
}

}  // namespace platform::forms
