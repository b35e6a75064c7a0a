// Key codes as the programs number them (the original virtual-key codes) and their mapping from Qt
// keys, plus the shift mask of keyboard modifiers.
#pragma once

#include <Qt>

namespace platform::forms {

// The key codes the programs test for.
enum KeyCode : int {
    vbKeyBack = 8,
    vbKeyTab = 9,
    vbKeyReturn = 13,
    vbKeyShift = 16,
    vbKeyControl = 17,
    vbKeyMenu = 18,  // Alt
    vbKeyPause = 19,
    vbKeyCapital = 20,
    vbKeyEscape = 27,
    vbKeySpace = 32,
    vbKeyPageUp = 33,
    vbKeyPageDown = 34,
    vbKeyEnd = 35,
    vbKeyHome = 36,
    vbKeyLeft = 37,
    vbKeyUp = 38,
    vbKeyRight = 39,
    vbKeyDown = 40,
    vbKeyInsert = 45,
    vbKeyDelete = 46,
    vbKey0 = 48,  // digits 48–57
    vbKeyA = 65,  // letters 65–90
    vbKeyNumpad0 = 96,
    vbKeyMultiply = 106,
    vbKeyAdd = 107,
    vbKeySubtract = 109,
    vbKeyDecimal = 110,
    vbKeyDivide = 111,
    vbKeyF1 = 112,  // F1–F12: 112–123
    vbKeyF2 = 113,
    vbKeyF12 = 123,
    vbKeyNumlock = 144,
    vbKeySemicolon = 186,
    vbKeyEquals = 187,
    vbKeyComma = 188,
    vbKeyMinus = 189,
    vbKeyPeriod = 190,
    vbKeySlash = 191,
    vbKeyBacktick = 192,
    vbKeyLeftBracket = 219,
    vbKeyBackslash = 220,
    vbKeyRightBracket = 221,
    vbKeyQuote = 222,
};

// The key code of a Qt key (0 when it has none); `keypad` marks keys of the numeric keypad.
int keyCodeFromQt(int qtKey, bool keypad = false);
// The shift mask (1 Shift, 2 Ctrl, 4 Alt) of Qt keyboard modifiers.
int shiftMaskFromQt(Qt::KeyboardModifiers modifiers);
// The Qt key of a key code (for synthesising key events in tests); 0 when unknown.
int qtKeyFromKeyCode(int keyCode);

}  // namespace platform::forms
