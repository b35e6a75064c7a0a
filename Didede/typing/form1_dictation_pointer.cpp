// The dictation panel under the pointer: a written word released on is read and its card shown
// (with Ctrl or Shift held it also marks the word or the sentence, or files the sentence in the
// notebook); leaving a word for another word or for the empty panel closes the card a moment
// later; the empty panel pauses on a left press, offers its settings on a right press and goes on
// at a click once the sentence is finished; a click on the Chinese hides it behind its
// placeholder.
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

bool startsWithLetter(const QString& caption) {
    if (caption.isEmpty()) {
        return false;
    }
    const QChar first = caption.at(0).toLower();
    return first >= QLatin1Char('a') && first <= QLatin1Char('z');
}

void hideEndHint(Form1& f) {
    if (f.Picture7(17).isVisible() && !f.Timer25(7).enabled()) {
        f.Picture7(17).setVisible(false);
    }
}

bool cardShown() {
    return platform::forms::Forms::exists<WordPictureForm>() && wordPictureForm().isVisible();
}

}  // namespace

void Form1::WriteWordLabel_MouseMove(int Index, int, int, float, float) {
    hideEndHint(*this);
    if (!WordEditMode && !equalsOrUnevaluable(LastHoverWordIndex, Index) &&
        startsWithLetter(WriteWordLabel(Index).caption())) {
        Timer25(26).setEnabled(true);
    }
    LastHoverWordIndex = Index;
}

void Form1::WriteWordLabel_MouseUp(int Index, int Button, int, float, float) {
    SenCurrentWord = Index;
    WordCuePicture.setVisible(false);
    HideWordCard();
    // Only a word already written answers; one still to write keeps its secret.
    if (startsWithLetter(WriteWordLabel(Index).caption()) && !WriteWordLine(Index).isVisible()) {
        SenWordIndex = Index;
        GetWordToken();
        if (Button == platform::forms::vbRightButton) {
            CurrentWriteIndex = Index;
            SetSenKeyWord();
        } else if (Button == platform::forms::vbLeftButton) {
            SetAllKeySen();
            if (CurrentBook != QString::fromUtf16(catalogue::kNotebookCourse) && MarkWordFlag) {
                SetNote();
            }
        }
        ClickWordIndex = Index;
        GetWord();
        SenWordIndex = Index;
        GetWordToken();
        CurrentWord = WordLemma;
        FindCurrentWord();
        ReadWord();
        WordPictureSet();
        ShowWordPicture();
        SetWordButtons();
    }
    Timer25(26).setEnabled(false);
    WordEditMode = false;
}

void Form1::WriteWordModePicture_MouseMove(int, int, float, float) {
    ski = false;
    if (Picture7(32).isVisible()) {
        Picture7(32).setVisible(false);
    }
    hideEndHint(*this);
    if (!WordEditMode) {
        Timer25(26).setEnabled(true);
    }
}

void Form1::WriteWordModePicture_MouseDown(int Button, int, float X, float Y) {
    ModePanel_MouseDown(form2().WriteSet, Button, WriteWordModePicture, X, Y);
    SetFoc();
}

void Form1::WriteWordModePicture_Click() {
    // A finished sentence goes on, in the test too (even one scored below the pass mark).
    if (!cardShown() && Picture7(5).isVisible()) {
        if (SenNextCommand.isEnabled()) {
            SenNextCommand_Click();
        } else {
            SenBegainCommand_Click();
        }
    }
    WordCuePicture.setVisible(false);
    Picture7(26).setVisible(false);
    Picture7(43).setVisible(false);
    if (WriteWordText.isVisible()) {
        SetFoc();
    }
    HideWordCard();
    WordEditMode = false;
}

void Form1::WriteWordChineseLabel_Click() {
    WriteWordChineseLabel.setVisible(false);
    Label1(115).setVisible(true);
}

}  // namespace Didede
