// The details view of a word: the word study panel in its browse view with the word's dictionary
// entry, entered from the word menus ("查看单词详解") after the switch to mode 6, and left by a
// click in the entry, which returns to the mode the learner came from while the return hint
// Picture7(63) shows. Dragging over the entry selects text and hides the hint, so the view stays
// for copying.
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"

namespace Didede {

void Form1::WordFindView() {
    Form2& m = form2();
    for (int i = 0; i <= 2; ++i) {
        m.WordLate(i).setChecked(false);
    }
    m.WordLate(0).setChecked(true);
    m.WordLateIndex = 0;
    ViewIndex = 1;
    SelectModePicture.setVisible(false);
    // The settings menu as the browse view has it; the sentence keeps playing.
    for (platform::forms::Menu* item :
         {&m.SelectPlayMode(0), &m.SelectPlayMode(1), &m.RecordModeRead, &m.RecordReadTime, &m.vju,
          &m.mbn, &m.RecordPlayRate, &m.WordToolColor}) {
        item->setVisible(true);
    }
    m.SelectPlayMode(2).setVisible(false);
    m.SelectPlayMode(3).setVisible(false);
    WordChineseSet();
}

void Form1::RichTextBox5_GotFocus() {
    RichTextBox5.hideCaret();
}

void Form1::RichTextBox5_MouseMove(int, int, float, float) {
    // A card pinned for editing keeps the keyboard.
    if (!WordEditMode) {
        RichTextBox5.setFocus();
        RichTextBox5.hideCaret();
    }
    HideWordCard();
}

void Form1::RichTextBox5_MouseUp(int, int, float, float) {
    if (RichTextBox5.selLength() > 0) {
        Picture7(63).setVisible(false);
    }
    GoAll();
}

}  // namespace Didede
