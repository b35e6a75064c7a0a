// The note of the current sentence (field 4 of its record): the sentence-browse box SenNoteText
// and the full text's note popup box AllNoteText, kept showing the same text, each writing the
// note back into the record and the lesson file when it loses the focus; the placeholder that
// invites a first note; the note markers of the full text.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/layout/form1_layout_p.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "common/records.h"
#include "platform/runtime/strings.h"

namespace Didede {

namespace {

// What a typed note may not hold: the lesson format's separators, and "~", by which a notebook
// entry finds its source.
constexpr QStringView kNoteSeparators = u"*#^$@~";

// The box's text with every separator made full-width, where it holds any.
void protectTypedNote(platform::forms::TextBox& box) {
    const QString typed = box.text();
    const QString safe = common::protectSeparators(typed, kNoteSeparators);
    if (safe != typed) {
        // Each full-width form takes one character: the caret stays where the learner types.
        const int caret = box.selStart();
        box.setText(safe);
        box.setSelStart(caret);
    }
}

}  // namespace

void Form1::ConnectNoteEvents() {
    AllNoteText.onChange([this] { protectTypedNote(AllNoteText); });
    // The sentence-browse box grows and shrinks with its lines, leaving the panel under it bare.
    SenNoteText.onChange([this] {
        protectTypedNote(SenNoteText);
        layout::placeNoteBox(*this);
    });
    AllNoteText.onKeyUp([this](int&, int) { AllNoteText_KeyUp(); });
    AllNoteText.onMouseDown([this](int, int, float, float) { AllNoteText_MouseDown(); });
    AllNoteText.onLostFocus([this] { AllNoteText_LostFocus(); });
    SenNoteText.onKeyUp([this](int&, int) { SenNoteText_KeyUp(); });
    SenNoteText.onMouseDown([this](int, int, float, float) { SenNoteText_MouseDown(); });
    SenNoteText.onLostFocus([this] { SenNoteText_LostFocus(); });
    NoneNoteLabel.onClick([this] { NoneNoteLabel_Click(); });
    NoneNotePicture.onClick([this] { NoneNotePicture_Click(); });
}

void Form1::AllNoteText_KeyUp() {
    SenNoteText.setText(AllNoteText.text());
}

void Form1::AllNoteText_MouseDown() {
    SenNoteText.setText(AllNoteText.text());
}

void Form1::SenNoteText_KeyUp() {
    AllNoteText.setText(SenNoteText.text());
}

void Form1::SenNoteText_MouseDown() {
    AllNoteText.setText(SenNoteText.text());
}

void Form1::AllNoteText_LostFocus() {
    StoreNote(AllNoteText.text());
}

void Form1::SenNoteText_LostFocus() {
    StoreNote(SenNoteText.text());
}

void Form1::StoreNote(const QString& typed) {
    const int current = static_cast<int>(f.toVal());
    if (!WriteNote(typed)) {
        return;
    }
    NoteImage(current).setVisible(!common::protectSeparators(typed, kNoteSeparators).isEmpty());
    wordPictureForm().hide();
}

bool Form1::WriteNote(const QString& typed) {
    const int current = static_cast<int>(f.toVal());
    if (current < 1 || !BasicLabel.isLoaded(current)) {
        return false;
    }
    // Fields 4 and 5 together, every other character of the record as it was (the key mark
    // included); there is no test for a change.
    const QString note = common::protectSeparators(typed, kNoteSeparators);
    QString record = BasicLabel(current).caption();
    record = lessons::replaceRecordField(record, lessons::kNoteField, note);
    record = lessons::replaceRecordField(record, lessons::kDictationScoreField, S4.toText());
    BasicLabel(current).setCaption(record);

    // A filtered view writes the whole lesson's copy through the index it keeps for the record:
    // two untimed sentences never take each other's note.
    if (WholeLessonCopiesHeld()) {
        const size_t at = static_cast<size_t>(current);
        const int whole = at < ViewLessonIndex.size() ? ViewLessonIndex[at] : 0;
        if (whole >= 1 && Label2.isLoaded(whole)) {
            Label2(whole).setCaption(record);
        }
    }
    SaveData();
    return true;
}

void Form1::KeepTypedNote() {
    const int current = static_cast<int>(f.toVal());
    if (current < 1 || !BasicLabel.isLoaded(current)) {
        return;
    }
    // Each box shows the current sentence's note from the moment the sentence shows, so a box
    // whose text differs from the record holds what the learner typed (a Chinese input method
    // types no key, so the boxes may not mirror each other yet).
    const QString stored = platform::runtime::trim(
        lessons::recordField(BasicLabel(current).caption(), lessons::kNoteField));
    for (const platform::forms::TextBox* box : {&AllNoteText, &SenNoteText}) {
        if (box->text() != stored) {
            WriteNote(box->text());
            return;
        }
    }
}

void Form1::NoneNoteLabel_Click() {
    NoneNotePicture_Click();
}

void Form1::NoneNotePicture_Click() {
    NoneNotePicture.setVisible(false);
    SenNoteText.setFocus();
    wordPictureForm().hide();
}

void Form1::NoteImage_Click(int Index) {
    f = Index;
    ShowSentence();
    VoicePause();
    SetAnnoShow();
}

}  // namespace Didede
