// Editing the current sentence: the editor panel changes its English (with the new-word marks),
// its Chinese and its note at once; the note line under the Chinese takes a note in place and
// saves it whenever it loses the focus. Both write through SaveSentenceRecord into the lesson
// text in memory; the main window writes the lesson file when the lesson is left.
#include "lumeno/sentence/form1.h"
#include "platform/forms/move_gate.h"

namespace lumeno {

void Form1::OpenEditor() {
    // The fields were filled when the sentence showed; since then a note may have been typed in
    // place or a word marked on its card, and OK writes every field back, so they are filled
    // again from the record as it is now.
    KeepTypedNote();
    Text3.setText(SenEnglishToSave);
    Text4.setText(Label4.caption());
    Text5.setText(Text2.text());
    Picture8.setVisible(true);
}

void Form1::Command14_Click() {
    // An automatic step that waited for the editor goes on as set once it closes.
    const bool stepWaiting = Timer1.enabled();
    WriteEditor();
    mkd();  // shown again from the new record; nothing is played
    Timer1.setEnabled(stepWaiting);
}

void Form1::WriteEditor() {
    Picture8.setVisible(false);
    SenEnglishToSave = Text3.text();
    Label4.setCaption(Text4.text());
    Text2.setText(Text5.text());
    SaveSentenceRecord();
}

void Form1::Command15_Click() {
    Picture8.setVisible(false);
}

void Form1::ChangeCommand_Click() {
    Picture8.setVisible(false);
}

void Form1::Label18_Click() {
    Picture3.setVisible(false);
    Text2.setFocus();
}

void Form1::Picture3_Click() {
    Picture3.setVisible(false);
    Text2.setFocus();
}

void Form1::Text2_LostFocus() {
    NoteKeyboard = false;
    // Every loss of focus saves, also without a change; the display is not rebuilt.
    SaveSentenceRecord();
    NoteTyped = false;
}

void Form1::KeepTypedNote() {
    // The editor open over the sentence: what it holds is that sentence's, written as OK writes
    // it before the step, the lesson change or the exit that runs this would refill it.
    if (Picture8.isVisible()) {
        WriteEditor();
        return;
    }
    // The box is about to be refilled (another sentence, the window closing) while it may still
    // hold the focus, so its LostFocus would come too late for the note typed into it.
    if (NoteTyped) {
        SaveSentenceRecord();
        NoteTyped = false;
    }
}

void Form1::RegisterHolds() {
    using platform::forms::MoveGate;
    Holds_.push_back(MoveGate::addHold(QStringLiteral("句子：注释框"), [this] {
        return isVisible() && Text2.isVisible() && !Text2.text().isEmpty() &&
               (NoteKeyboard || NoteTyped);
    }));
    Holds_.push_back(MoveGate::addHold(QStringLiteral("句子：修改句子"),
                                       [this] { return isVisible() && Picture8.isVisible(); }));
    Holds_.push_back(MoveGate::addHold(QStringLiteral("句子：拼写框"), [this] {
        return isVisible() && Picture2.isVisible() && !Text1.text().isEmpty() &&
               platform::forms::hasKeyboard(Text1);
    }));
}

void Form1::ShowChineseLine(bool shown) {
    Label4.setVisible(shown);
    Text2.setVisible(shown);
    Label18.setVisible(shown);
    Picture7.setVisible(!shown);
}

void Form1::Label10_Click(int index) {
    if (index == 26) {
        // Reveal the Chinese line and the note under the cover.
        ShowChineseLine(true);
        Picture3.setVisible(Text2.text().isEmpty());
    } else if (index == 32) {
        // The spelling box's input hint.
        Picture11.setVisible(false);
        Text1.setFocus();
    }
}

}  // namespace lumeno
