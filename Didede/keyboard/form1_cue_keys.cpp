// The function keys F1 to F8 and F10 to F12: the cue and test keys of the typing modes. In the
// dictation (4), the reverse dictation (11), the recall (8) and the word fill (9) each key gives
// the same kind of cue on the word being typed or recalled (F1 meaning, F2 first letters, F3 the
// word read, F4 phonetic, F5 the whole word), F6 the cue panel or the next cue, F7 and F8 move
// between words, F10 the whole sentence, F11 its Chinese, F12 starts the sentence again. Cues cost
// points of the sentence score; F5 is priced here, the others by the procedures they call. In the
// full text (1) some of the keys mark the text or open its pages. Form_KeyDown runs these rows as
// the key's row and applies its rules for every key afterwards.
#include "Didede/dictionary/new_word_chooser_window.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/exam/course_review_window.h"
#include "Didede/exam/lesson_statistics_window.h"
#include "Didede/keyboard/keyboard_steps_p.h"
#include "Didede/menus/form2.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/media/interface_sound.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

using keyboard::advance;
using keyboard::inMode;
using keyboard::inPractice;

constexpr int kArrowPointer = 1;

// The word being cued: chosen by the mode, its token read, its dictionary entry on the card.
void lookUp(Form1& f) {
    if (inMode(f, 9)) {
        f.SenWordIndex = f.LessonWordIndex.toVal() - f.SenWordOffset.toVal();
    }
    if (inMode(f, 4)) {
        f.CueWordIndex = f.WriteWordIndex;
        f.SenWordIndex = f.CueWordIndex;
    }
    if (inMode(f, 11)) {
        f.CueWordIndex = f.BackIndex;
        f.SenWordIndex = f.CueWordIndex;
    }
    if (inMode(f, 8)) {
        f.SenWordIndex = f.CueWordIndex;
    }
    f.GetWordToken();
    f.CurrentWord = f.WordLemma;
    f.FindCurrentWord();
}

// The cue marks of the reverse-dictation blank, in front.
void openCueMarks(Form1& f) {
    f.Picture7(24).setVisible(true);
    f.Picture7(24).zOrder(0);
    f.SetBackLevel();
}

// The cue panel beside the reverse-dictation input.
void placeBesideBackInput(Form1& f) {
    f.PlaceCuePanelUnderBackInput();
}

// The cue panel pulled back inside the window's right edge and kept off the test's score strip.
void keepInside(Form1& f) {
    f.KeepCuePanelInside();
}

void showCuePanel(Form1& f) {
    // Recall's cue panel opens under the word, where an open word card stands: the cue asked
    // for takes the card's place.
    if (inMode(f, 8)) {
        f.HideWordCard();
    }
    f.WordCuePicture.setVisible(true);
}

// The price of the whole word: one more word shown, 15, 10 or 5 points off.
void chargeWholeWord(Form1& f) {
    f.WordCueCountLabel.setCaption(
        platform::runtime::cStr(platform::runtime::val(f.WordCueCountLabel.caption()) + 1));
    keyboard::lowerScore(f, keyboard::pointsByTestWords(f, 15, 10, 5));
}

// The first-letters cue: one letter more, back to one after the whole word.
void nextLetterCount(Variant& count, const QString& word) {
    count = count.toVal() + 1;
    if (count.toVal() > word.size()) {
        count = 1;
    }
}

QString cardWord() {
    return wordPictureForm().WordEnglishTextLabel.caption();
}

void playInterfaceSound(const QString& programPath) {
    platform::media::InterfaceSound::shared().play(platform::files::resolve(programPath));
}

// A text colour readable on `back`: black on a light colour, white on a dark one (the default
// cover is a saturated blue, on which black cannot be read).
int readableOn(int back) {
    const int red = back & 0xFF;
    const int green = (back >> 8) & 0xFF;
    const int blue = (back >> 16) & 0xFF;
    const int luma = (299 * red + 587 * green + 114 * blue) / 1000;
    return luma < 140 ? platform::forms::rgb(255, 255, 255) : platform::forms::rgb(0, 0, 0);
}

// The reverse-dictation words whose cover still shows (their back colour is the cover colour of
// Label1(220)) take `foreColor`.
void colourCoveredBackWords(Form1& f, int foreColor) {
    const int cover = f.Label1(220).backColor();
    const int words = static_cast<int>(f.SenWordCount.toVal());
    for (int i = 1; i <= words; ++i) {
        if (f.BackLabel(i).backColor() == cover) {
            f.BackLabel(i).setForeColor(foreColor);
        }
    }
}

void f1Row(Form1& f) {
    if (inMode(f, 1)) {
        newWordChooserWindow().openOn(f);
    }
    if (inMode(f, 9)) {
        f.NoteReadSen = false;
        lookUp(f);
        f.CurrentWordTextLabel(1).setCaption(wordPictureForm().WordChineseTextLabel.caption() +
                                             QStringLiteral("  "));
        f.SetCue();
    }
    if (inMode(f, 6)) {
        // The card's meaning as it stands; no look-up.
        f.Label1(144).setForeColor(0);
        f.Label1(144).setCaption(wordPictureForm().WordChineseTextLabel.caption());
        f.RichTextBox5.setVisible(true);
        f.Picture7(62).setVisible(true);
    }
    if (inMode(f, 11)) {
        openCueMarks(f);
        lookUp(f);
        f.SetCueChineseLabel();
        f.CueCountAdd();
        f.SetCueWidth();
        placeBesideBackInput(f);
        keepInside(f);
        showCuePanel(f);
    }
    if (inMode(f, 4)) {
        lookUp(f);
        f.PlaceClickWordCue();
        f.SetCueChineseLabel();
        showCuePanel(f);
        f.CueCountAdd();
        f.SetCueWidth();
        keepInside(f);
    }
    if (inMode(f, 8)) {
        lookUp(f);
        // As F2 to F5 do, the meaning brings a hidden panel up.
        showCuePanel(f);
        f.SetCueChineseLabel();
        f.SetCueWidth();
        keepInside(f);
    }
}

void f2Row(Form1& f) {
    if (inMode(f, 1)) {
        if (equalsOrUnevaluable(f.ShowLessonMode, 0)) {
            f.KeySentenceManager();
        } else {
            platform::forms::MsgBox(QStringLiteral("请在显示全文模式下使用重点句管理器"),
                                    platform::forms::vbOKOnly | platform::forms::vbInformation,
                                    QStringLiteral("提示"));
        }
    }
    if (inMode(f, 9)) {
        f.NoteReadSen = false;
        lookUp(f);
        // With "提示字母" ticked the first letter already shows, so the first F2 shows two.
        if (equalsOrUnevaluable(f.wnp, 0) && form2().CurrentWordFrist.isChecked()) {
            f.wnp = 1;
        }
        const QString word = cardWord();
        nextLetterCount(f.wnp, word);
        f.CurrentWordTextLabel(3).setCaption(word.left(static_cast<qsizetype>(f.wnp.toVal())) +
                                             QStringLiteral("   "));
        f.SetCue();
        f.WordCueUsed = true;
    }
    if (inMode(f, 11)) {
        openCueMarks(f);
        lookUp(f);
        nextLetterCount(f.wnt, cardWord());
        f.SetCueFristLabel();
        f.CueCountAdd();
        f.SetCueWidth();
        placeBesideBackInput(f);
        keepInside(f);
        showCuePanel(f);
    }
    if (inMode(f, 4)) {
        lookUp(f);
        f.PlaceClickWordCue();
        showCuePanel(f);
        nextLetterCount(f.wnt, cardWord());
        f.SetCueFristLabel();
        f.CueCountAdd();
        f.SetCueWidth();
        keepInside(f);
    }
    if (inMode(f, 8)) {
        lookUp(f);
        showCuePanel(f);
        nextLetterCount(f.wnt, cardWord());
        f.SetCueFristLabel();
        f.SetCueWidth();
        keepInside(f);
    }
}

void f3Row(Form1& f) {
    if (inMode(f, 1)) {
        f.SetAnnoShow();
    }
    if (inMode(f, 9)) {
        f.NoteReadSen = false;
        lookUp(f);
        f.ReadWord();
        f.CurrentWordTextLabel(4).setCaption(QStringLiteral("复读"));
        // Its place on the cue line, after the word.
        f.SetCue();
    }
    if (inMode(f, 6)) {
        f.VoicePause();
        f.ReadWord();
    }
    if (inMode(f, 11)) {
        openCueMarks(f);
        lookUp(f);
        f.SetWordReadLabel();
        f.ReadWord();
        placeBesideBackInput(f);
        showCuePanel(f);
        f.CueCountAdd();
    }
    if (inMode(f, 4)) {
        lookUp(f);
        f.PlaceClickWordCue();
        f.SetWordReadLabel();
        f.ReadWord();
        showCuePanel(f);
        f.CueCountAdd();
    }
    if (inMode(f, 8)) {
        lookUp(f);
        showCuePanel(f);
        f.SetWordReadLabel();
        f.ReadWord();
    }
}

void f4Row(Form1& f) {
    if (inMode(f, 1)) {
        f.wsv();
    }
    if (inMode(f, 9)) {
        f.NoteReadSen = false;
        lookUp(f);
        f.CurrentWordTextLabel(2).setCaption(wordPictureForm().WordPronTextLabel.caption() +
                                             QStringLiteral("   "));
        f.SetCue();
    }
    if (inMode(f, 11)) {
        openCueMarks(f);
        lookUp(f);
        f.SetCuePronLabel();
        f.CueCountAdd();
        f.SetCueWidth();
        placeBesideBackInput(f);
        keepInside(f);
        showCuePanel(f);
    }
    if (inMode(f, 4)) {
        lookUp(f);
        f.PlaceClickWordCue();
        f.SetCuePronLabel();
        f.CueCountAdd();
        f.SetCueWidth();
        keepInside(f);
    }
    if (inMode(f, 8)) {
        f.WordCuePicture.setFocus();
        lookUp(f);
        showCuePanel(f);
        f.SetCuePronLabel();
        f.SetCueWidth();
        keepInside(f);
    }
}

// F5 on a reverse-dictation blank whose word is shown: the blank is accepted and the input goes
// on to the next one.
void acceptBackBlank(Form1& f) {
    const int blank = static_cast<int>(f.BackIndex.toVal());
    f.BackLabel(blank).setBackColor(f.AllWordTextPicture.backColor());
    f.BackLabel(blank).setForeColor(0);
    f.BackText.setText(QString());
    f.BackRevealCount = 0;
    f.FindNextBack();
    f.Picture7(24).setVisible(false);
    f.SetBackNo();
    playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\WordRight.wav"));
    // The words still under their cover stay unreadable.
    colourCoveredBackWords(f, f.Label1(220).backColor());
}

void f5Row(Form1& f) {
    // In the full text: the lesson's statistics.
    if (inMode(f, 1)) {
        showLessonStatistics(f);
    }
    f.FillDoneKey = 8;
    if (inMode(f, 9)) {
        f.NoteReadSen = false;
        if (!f.CurrentWordTextLabel(0).caption().isEmpty()) {
            // The word shows already: in practice F5 goes on.
            if (f.TM48.toText() == QStringLiteral("0")) {
                f.hmk();
            }
        } else {
            lookUp(f);
            f.CurrentWordTextLabel(0).setCaption(cardWord() + QStringLiteral("  "));
            f.SetCue();
            f.WordCueUsed = true;
        }
    }
    if (inMode(f, 4) && inPractice(f) && f.Picture7(5).isVisible()) {
        // The finished sentence is left; the key has done its work. (Going on to the cue step
        // would show the next sentence's first word, unasked, and charge it.)
        advance(f);
        return;
    }
    if (f.CueWordTextLabel.caption() != cardWord()) {
        // The whole word is not shown yet.
        if (inMode(f, 4)) {
            lookUp(f);
            f.PlaceClickWordCue();
            f.SetCueWordTextLabel();
            showCuePanel(f);
            f.SetCueWidth();
            keepInside(f);
            chargeWholeWord(f);
        }
        if (inMode(f, 8)) {
            lookUp(f);
            showCuePanel(f);
            f.SetCueWordTextLabel();
            f.SetCueWidth();
            keepInside(f);
        }
        if (inMode(f, 11)) {
            if (f.Picture7(2).isVisible()) {
                advance(f);
            } else {
                const int blank = static_cast<int>(f.BackIndex.toVal());
                // Shown on its cover, which still marks it as the blank to write.
                f.BackLabel(blank).setForeColor(readableOn(f.BackLabel(blank).backColor()));
                f.BackLabel(blank).setMousePointer(kArrowPointer);
                openCueMarks(f);
                lookUp(f);
                f.SetCueWordTextLabel();
                f.SetCueWidth();
                placeBesideBackInput(f);
                keepInside(f);
                chargeWholeWord(f);
                showCuePanel(f);
            }
        }
        return;
    }
    // The word is shown: F5 goes on (a practice feature in the two dictations).
    if (inMode(f, 4) && inPractice(f)) {
        if (f.Picture7(5).isVisible()) {
            advance(f);
        } else {
            f.WritWordNext();
        }
    }
    if (inMode(f, 11) && inPractice(f)) {
        if (f.Picture7(2).isVisible()) {
            advance(f);
        } else {
            acceptBackBlank(f);
        }
    }
    if (inMode(f, 8)) {
        playInterfaceSound(QStringLiteral("\\SETTING\\Sound\\MouUp.wav"));
        f.WordCuePicture.setVisible(false);
        const int word = static_cast<int>(f.CueWordIndex.toVal());
        f.ClickWordLabel(word).setForeColor(0);
        f.ClickWordLabel(word).setBackColor(f.AllWordTextPicture.backColor());
        f.ClickWordLine(word).setVisible(false);
    }
}

void f6Row(Form1& f) {
    if (inMode(f, 1)) {
        f.wsf();
    }
    f.FillDoneKey = 5;
    if (inMode(f, 4)) {
        if (f.Picture7(5).isVisible()) {
            if (inPractice(f)) {
                advance(f);
            }
        } else {
            f.CueWordIndex = f.WriteWordIndex;
            f.ShowClickWordCue();
        }
    }
    if (inMode(f, 11)) {
        if (f.Picture7(2).isVisible()) {
            advance(f);
        } else {
            f.CueWordIndex = f.BackIndex;
            f.SetBackLabel();
        }
    }
    if (inMode(f, 9)) {
        f.NoteReadSen = false;
        f.TextCueOrder();
    }
}

void f7Row(Form1& f) {
    // In the full text: the course review.
    if (inMode(f, 1)) {
        showCourseReview(f);
    }
    if (inMode(f, 4) && inPractice(f) && f.WriteCommand(6).isEnabled()) {
        f.WriteWordModePicture.setFocus();
        f.WritWordBack();
    }
    if (inMode(f, 9)) {
        f.NoteReadSen = false;
        keyboard::emptyFillBox(f);
    }
    if (inMode(f, 11)) {
        f.OrderPointBack();
    }
    if (inMode(f, 7)) {
        f.WriteBackText();
    }
}

void f8Row(Form1& f) {
    f.FillDoneKey = 7;
    if (inMode(f, 9)) {
        f.NoteReadSen = false;
        keyboard::wordFillStep(f);
    }
    if (inMode(f, 7)) {
        f.WriteNextText();
    }
    if (inMode(f, 4) && inPractice(f)) {
        keyboard::dictationNextWordOrSentence(f);
    }
    f.KeyReleased = 0;
    if (inMode(f, 11)) {
        f.OrderPointNext();
    }
}

void f10Row(Form1& f) {
    if (inMode(f, 11)) {
        // The words shown on their covers, which still mark the blanks to write.
        colourCoveredBackWords(f, readableOn(f.Label1(220).backColor()));
        f.SetShowEnglish();
    }
    if (inMode(f, 7)) {
        f.CueEnglishCommand_Click();
    }
    if (inMode(f, 9)) {
        f.FillDoneKey = 9;
        f.NoteReadSen = false;
        keyboard::wordFillStep(f);
    }
    if (inMode(f, 4)) {
        f.WriteCueMode();
    }
}

void f11Row(Form1& f) {
    if (inMode(f, 1)) {
        f.c16();
    }
    if (inMode(f, 7)) {
        f.CueChineseCommand_Click();
    }
    if (inMode(f, 11)) {
        f.Label1(117).setVisible(false);
        f.Label1(116).setVisible(true);
    }
    if (inMode(f, 4)) {
        f.Label1(115).setVisible(false);
        f.WriteWordChineseLabel.setVisible(true);
    }
    if (inMode(f, 9)) {
        f.NoteReadSen = false;
        f.Label1(118).setVisible(true);
        f.Label1(119).setVisible(false);
    }
    if (inMode(f, 6)) {
        f.VoiceChineseTextLabel.setMousePointer(kArrowPointer);
        f.VoiceChineseTextLabel.setVisible(true);
        f.Label1(151).setVisible(false);
    }
}

void f12Row(Form1& f) {
    if (inMode(f, 1)) {
        f.c20();
    }
    if (inMode(f, 4)) {
        f.WriteToRest();
    }
    if (inMode(f, 8)) {
        f.ClickModeRest();
    }
    if (inMode(f, 11)) {
        f.BackToRest();
    }
    if (inMode(f, 9)) {
        f.NoteReadSen = false;
        f.CurrentWordWriteText.setText(QString());
        f.FillLetterCount = 0;
    }
    if (inMode(f, 7)) {
        f.WriteText.setText(QString());
        f.Picture7(31).setVisible(false);
    }
}

}  // namespace

void Form1::CueKeyRow(int KeyCode) {
    switch (KeyCode - platform::forms::vbKeyF1 + 1) {
        case 1:
            f1Row(*this);
            break;
        case 2:
            f2Row(*this);
            break;
        case 3:
            f3Row(*this);
            break;
        case 4:
            f4Row(*this);
            break;
        case 5:
            f5Row(*this);
            break;
        case 6:
            f6Row(*this);
            break;
        case 7:
            f7Row(*this);
            break;
        case 8:
            f8Row(*this);
            break;
        case 10:
            f10Row(*this);
            break;
        case 11:
            f11Row(*this);
            break;
        case 12:
            f12Row(*this);
            break;
        default:
            break;
    }
}

}  // namespace Didede
