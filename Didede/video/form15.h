// Didede::Form15, the subtitle overlay window of the video mode: one label per word of the
// current sentence (element 0 is the template) and its Chinese line, over the bottom of the video.
// The lesson opening grows the array to the longest sentence; the sentence word layout fills it,
// the subtitle layout (xdp) places it and the video geometry shows it.
//
// The window is drawn into the video picture instead of onto the screen (Form::setDrawnInto): it
// keeps the words' places but shows no pixel of its own and takes no mouse, and each whole
// drawing of it (the words and the Chinese line on a transparent ground) replaces the last in the
// picture's own frames, so a subtitle changes in one step. A press on the video finds the word by
// the labels' rectangles.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"
#include "platform/runtime/variant.h"

namespace Didede {

class Form15 : public platform::forms::Form {
  public:
    Form15();

    void Form_Load();
    // A press on a word picks it for the word card (the button kept, the 300 ms hold started);
    // moving onto another word hides the card unless it is pinned; the release ends the hold.
    void Label1_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Label1_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void Label1_MouseUp(int Index, int Button, int Shift, float X, float Y);

    platform::forms::ControlArray<platform::forms::Label> Label1{this, QStringLiteral("Label1")};
    // The Chinese line of the current sentence.
    platform::forms::Label Label2{this, QStringLiteral("Label2")};

    // The subtitle word last picked by a press on it or on the video under it.
    platform::runtime::Variant VideoIndex;
    // True while a new video file opens: the subtitles of its first sentence wait for its
    // picture instead of standing over the last frame of the video before.
    bool WaitingForPicture = false;
    // Ends the wait after two seconds whatever the player says: the subtitles never stay away.
    platform::forms::Timer PictureWaitTimer{this, QStringLiteral("PictureWaitTimer")};
};

// The window, made on first use (and loaded hidden when a control is touched).
Form15& form15();

// A new video file is opening in the video mode: its subtitles are kept off the screen until the
// player has it (WaitForPicture), then shown as the English and Chinese switches say
// (PictureArrived, also when the file fails, so nothing stays hidden).
void WaitForPicture();
void PictureArrived();

// The subtitle window's whole drawing (null: none shows) put into the picture of the engine that
// plays, its corner where the window stands.
void SubtitlesDrawn(const QImage& drawing);

}  // namespace Didede
