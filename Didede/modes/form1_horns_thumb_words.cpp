// The mouse on four places that act on the current sentence or word: the horn beside each
// covered row (pressed look and click sound; the release makes its sentence current and reads
// it), the thumb of the covered text's scroll bar (dragged with the left button, it scrolls the
// text in whole percent of its overhang), the words of the word panel (a click makes the word
// current, shows its card and reads it; Ctrl and Shift add the marks and the notebook), and the
// video panel's control bar (moving over it closes the notices and the word card).
#include <cmath>

#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/media/interface_sound.h"

namespace Didede {

using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;

namespace {

// The custom (hand) mouse pointer of a word label; punctuation carries the arrow.
constexpr int kHandPointer = 99;

void playSound(const char* name) {
    platform::media::InterfaceSound::shared().play(
        platform::files::resolve(QStringLiteral("\\SETTING\\Sound\\") + QLatin1String(name)));
}

}  // namespace

// --- The horns ---

void Form1::HornImage_MouseDown(int Index, int, int, float, float) {
    // Pressed look: a fixed 15 twips right, 15 scaled twips down.
    platform::forms::Image& horn = HornImage(Index);
    horn.move(horn.left() + 15, horn.top() + 15 * DpiRatio);
    playSound("MouDown.wav");
}

void Form1::HornImage_MouseUp(int Index, int Button, int, float, float) {
    // The sentence was chosen in the text.
    ViewMode = 1;
    SeeMode = 1;
    platform::forms::Image& horn = HornImage(Index);
    horn.move(horn.left() - 15, horn.top() - 15 * DpiRatio);
    playSound("MouUp.wav");
    f = Index;
    ShowSentence();
    VoiceSetPosition();
    VoicePlay();
    ReadTimer.setEnabled(true);
    CloseTimer();
    // The media player's speeds are offered on the right button; the backup engine has none.
    if (!Option3.value() && Button == vbRightButton) {
        popupMenu(form2().RightMenu);
    }
    SetFoc();
}

// --- The scroll thumb ---

void Form1::MoveImage_MouseDown(int, int, float X, float Y) {
    DragX = X;
    DragY = Y;
}

void Form1::MoveImage_MouseMove(int Button, int, float, float Y) {
    // Only a drag with the left button alone moves the thumb and the text.
    if (Button == vbLeftButton) {
        const float r = 255 * DpiRatio;
        float top = MoveImage.top() - DragY + Y;
        if (top < r) {
            top = r;
        }
        if (top + MoveImage.height() > DownCommand.top()) {
            top = DownCommand.top() - MoveImage.height();
        }
        const float track = DownCommand.top() - UpCommand.top() - MoveImage.height() - r;
        const float overhang = TextPicture.height() - MainPicture.height();
        if (track <= 0 || overhang >= 0) {
            // No room to drag in, or nothing to scroll: the thumb stays at the top of its track
            // and the text where it is.
            MoveImage.setTop(r);
        } else {
            MoveImage.setTop(top);
            if (top != r) {
                const double percent = std::floor((top - r) / track * 100);
                MainPicture.setTop(static_cast<float>(percent * overhang / 100));
            } else {
                MainPicture.setTop(0);
            }
        }
    }
    // The study-count window follows the text, pressed or not.
    SetNumForm();
}

// --- The word panel's words ---

void Form1::RecordWordLabel_MouseMove(int, int, int, float, float) {
    // The first-sentence hint stays while its own timer runs.
    if (Picture7(17).isVisible() && !Timer25(7).enabled()) {
        Picture7(17).setVisible(false);
    }
}

void Form1::RecordWordLabel_MouseUp(int Index, int Button, int, float, float) {
    // The press gave the keyboard to the panel under the word: it goes back to the spelling box,
    // where the word is typed and Enter returns from the details view.
    if (Text1(3).isVisible() && Text1(3).isEnabled()) {
        Text1(3).setFocus();
    }
    SenCurrentWord = Index;
    // Punctuation only records its place.
    if (SenWordLabel(Index).mousePointer() != kHandPointer) {
        return;
    }
    SenWordIndex = Index;
    GetWordToken();
    if (Button == vbRightButton) {
        // The new-word mark of this word, while Ctrl is held.
        CurrentWriteIndex = Index;
        SetSenKeyWord();
    } else {
        // The key-sentence mark while Ctrl is held; with Shift the sentence also goes to the
        // notebook, unless the notebook itself is open.
        SetAllKeySen();
        if (CurrentBook != QStringLiteral("我的笔记本") && MarkWordFlag) {
            SetNote();
        }
    }
    ClickWordIndex = Index;
    GetWord();
    SenWordIndex = Index;
    GetWordToken();
    CurrentWord = WordLemma;
    FindCurrentWord();
    VoicePause();
    ReadWord();
    SetWordButtons();
    SetCnTop();
}

// --- The video panel's control bar ---

void Form1::Picture4_MouseMove(int, int, float, float) {
    for (int k : {15, 18, 36}) {
        if (Picture7(k).isVisible()) {
            Picture7(k).setVisible(false);
        }
    }
    if (!WordEditMode) {
        HideWordCard();
    }
}

}  // namespace Didede
