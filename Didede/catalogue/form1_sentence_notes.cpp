// The note of the current sentence (field 4 of its record): the sentence-browse box SenNoteText
// and the full text's note popup box AllNoteText, kept showing the same text, each writing the
// note back into the record and the lesson file when it loses the focus; the placeholder that
// invites a first note; the note markers of the full text.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/layout/form1_layout_p.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "common/records.h"
#include "platform/runtime/clock.h"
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
    // A box that has the keyboard and was emptied holds its sentence no longer: the moves the
    // program makes by itself go on.
    AllNoteText.onChange([this] {
        noteTyped_ = true;
        if (noteBoxKeyboard_ == &AllNoteText) {
            noteEmptied_ = AllNoteText.text().isEmpty();
        }
        protectTypedNote(AllNoteText);
    });
    // The sentence-browse box grows and shrinks with its lines, leaving the panel under it bare.
    SenNoteText.onChange([this] {
        noteTyped_ = true;
        if (noteBoxKeyboard_ == &SenNoteText) {
            noteEmptied_ = SenNoteText.text().isEmpty();
        }
        protectTypedNote(SenNoteText);
        layout::placeNoteBox(*this);
    });
    AllNoteText.onKeyUp([this](int&, int) { AllNoteText_KeyUp(); });
    AllNoteText.onMouseDown([this](int, int, float, float) { AllNoteText_MouseDown(); });
    AllNoteText.onGotFocus([this] { noteBoxKeyboard_ = &AllNoteText; });
    AllNoteText.onLostFocus([this] { AllNoteText_LostFocus(); });
    SenNoteText.onKeyUp([this](int&, int) { SenNoteText_KeyUp(); });
    SenNoteText.onMouseDown([this](int, int, float, float) { SenNoteText_MouseDown(); });
    SenNoteText.onGotFocus([this] { noteBoxKeyboard_ = &SenNoteText; });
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
    noteBoxKeyboard_ = nullptr;
    StoreNote(AllNoteText.text());
}

void Form1::NoteLeft() {
    *noteJustLeft_ = true;
    platform::runtime::Clock::current().schedule(0, [flag = std::weak_ptr<bool>(noteJustLeft_)] {
        if (const std::shared_ptr<bool> left = flag.lock()) {
            *left = false;
        }
    });
}

void Form1::SenNoteText_LostFocus() {
    noteBoxKeyboard_ = nullptr;
    NoteLeft();
    StoreNote(SenNoteText.text());
}

void Form1::StoreNote(const QString& typed) {
    const int sentence = noteBoxSentence_;
    if (!WriteNote(sentence, typed)) {
        return;
    }
    // Both boxes show the note as written (an input method types no key that would mirror it).
    for (platform::forms::TextBox* box : {&SenNoteText, &AllNoteText}) {
        if (box->text() != typed) {
            box->setText(typed);
        }
    }
    noteTyped_ = false;
    NoteImage(sentence).setVisible(!common::protectSeparators(typed, kNoteSeparators).isEmpty());
    wordPictureForm().hide();
}

bool Form1::WriteNote(int sentence, const QString& typed) {
    if (sentence < 1 || !BasicLabel.isLoaded(sentence)) {
        return false;
    }
    // Fields 4 and 5 together, every other character of the record as it was (the key mark
    // included); there is no test for a change.
    const QString note = common::protectSeparators(typed, kNoteSeparators);
    QString record = BasicLabel(sentence).caption();
    record = lessons::replaceRecordField(record, lessons::kNoteField, note);
    record = lessons::replaceRecordField(record, lessons::kDictationScoreField, S4.toText());
    BasicLabel(sentence).setCaption(record);

    // A filtered view writes the whole lesson's copy through the index it keeps for the record:
    // two untimed sentences never take each other's note.
    if (WholeLessonCopiesHeld()) {
        const size_t at = static_cast<size_t>(sentence);
        const int whole = at < ViewLessonIndex.size() ? ViewLessonIndex[at] : 0;
        if (whole >= 1 && Label2.isLoaded(whole)) {
            Label2(whole).setCaption(record);
        }
    }
    SaveData();
    return true;
}

void Form1::KeepTypedNote() {
    const int sentence = noteBoxSentence_;
    if (!noteTyped_ || sentence < 1 || !BasicLabel.isLoaded(sentence)) {
        return;
    }
    // The box being typed in, else the one whose text differs from the record (a Chinese input
    // method types no key, so the boxes may not mirror each other yet).
    const QString stored = platform::runtime::trim(
        lessons::recordField(BasicLabel(sentence).caption(), lessons::kNoteField));
    const platform::forms::TextBox* typed = noteBoxKeyboard_;
    for (const platform::forms::TextBox* box : {&AllNoteText, &SenNoteText}) {
        if (typed == nullptr && box->text() != stored) {
            typed = box;
        }
    }
    if (typed != nullptr && WriteNote(sentence, typed->text())) {
        noteTyped_ = false;
    }
}

void Form1::ShowNoteLine(bool shown) {
    if (!shown && noteBoxKeyboard_ == &SenNoteText) {
        KeepTypedNote();
        SenModePicture.setFocus();
    }
    SenNoteText.setVisible(shown);
    NoneNotePicture.setVisible(shown && SenNoteText.text().isEmpty() &&
                               noteBoxKeyboard_ == nullptr);
}

void Form1::NoneNoteLabel_Click() {
    NoneNotePicture_Click();
}

void Form1::NoneNotePicture_Click() {
    NoneNotePicture.setVisible(false);
    // Opened to write a note in: the empty box holds the sentence until it is left.
    noteEmptied_ = false;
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
