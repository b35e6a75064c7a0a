// The mouse on the word fill panel (mode 9): a release on its blank returns from a visit made by
// a held press or a word menu to the mode chosen on the tabs; a sentence word released on becomes
// the current word; a cue text clicked opens the word card; the right button offers the panel's
// settings; moves clear the hover tips and arm the card's delayed hiding.
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"

namespace Didede {

namespace {

// The custom hand pointer of a sentence word that begins with a letter.
constexpr int kHandPointer = 99;

}  // namespace

void Form1::CurrentWordModePicture_MouseDown(int Button, int, float X, float Y) {
    if (Button == platform::forms::vbLeftButton) {
        VoicePause();
    } else if (Button == platform::forms::vbRightButton) {
        // The settings end the visit: no later release returns from it.
        Picture7(59).setVisible(false);
        popupAt(form2().CurrentWordModeSet, CurrentWordModePicture, X, Y);
    }
    SetFoc();
    HideWordCard();
}

void Form1::CurrentWordModePicture_MouseMove(int, int, float, float) {
    ski = false;
    CurrentWordSenLabel_MouseMove(0, 0, 0, 0, 0);
    if (!WordEditMode) {
        Timer25(26).setEnabled(true);
    }
    for (int tip : {69, 70, 73}) {
        Picture7(tip).setVisible(false);
    }
}

void Form1::CurrentWordModePicture_MouseUp(int, int, float, float) {
    ReturnToChosenMode(59);
}

void Form1::CurrentWordSenLabel_MouseMove(int, int, int, float, float) {
    // The end notice keeps its moment (Timer25(7)); after it, the first move takes it away.
    if (Picture7(17).isVisible() && !Timer25(7).enabled()) {
        Picture7(17).setVisible(false);
    }
}

void Form1::CurrentWordSenLabel_MouseUp(int Index, int, int, float, float) {
    SenCurrentWord = Index;
    HideWordCard();
    // Punctuation keeps the current word.
    if (SenWordLabel.isLoaded(Index) && SenWordLabel(Index).mousePointer() == kHandPointer) {
        ClickWordIndex = Index;
        GetWord();
        SenWordIndex = Index;
        GetWordToken();
        CurrentWord = WordLemma;
        FindCurrentWord();
        SetWordButtons();
    }
    if (form2().CurrentWordPron.isChecked()) {
        ReadWord();
    }
    ModeIndex = 9;
    ModeSelect();
    SetFoc();
    MoveTabMarker(9);
}

void Form1::CurrentWordTextLabel_Click(int) {
    CurrentWord = WordLemma;
    FindCurrentWord();
    ReadWord();
    WordPictureSet();
    ShowWordPicture();
    SetWordButtons();
    // The card stays until the pointer next moves over a panel.
    Timer25(26).setEnabled(false);
    WordEditMode = false;
}

void Form1::CurrentWordTextLabel_MouseMove(int, int, int, float, float) {
    // Over a cue text the card stays and the tips keep their state.
}

}  // namespace Didede
