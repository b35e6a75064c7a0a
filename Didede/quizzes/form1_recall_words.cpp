// Sentence recall's gestures on the words. Hovering a covered word looks it up and counts one
// study of it (in sub-mode "0" it also pauses the sentence and reads the word); a press frames
// the word and, held 400 ms in "0", acts on the whole sentence; a left release uncovers (in "1"
// toggles) the word, a second one opens its card; a right release re-covers and reads it ("0") or
// opens its cue panel ("1"); a double click in "1" toggles the whole sentence 200 ms later. In
// sub-mode "2" (listen-and-choose) the words do not react.
#include "Didede/quizzes/recall_words.h"
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"
#include "platform/forms/screen.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;
using platform::runtime::equalsOrUnevaluable;

namespace {

const QString kBlankClickNotice = QStringLiteral(u"点击页面空白处可以进入下一句");

bool subMode(const Form1& f, const char16_t* value) {
    return QString::number(recall::subModeOf(f)) == QString::fromUtf16(value);
}

// The words are the listen-and-choose panel's while it shows.
bool wordsAsleep(const Form1& f) {
    return f.SoundChineseModePicture.isVisible();
}

void restart(platform::forms::Timer& timer) {
    timer.setEnabled(false);
    timer.setEnabled(true);
}

// The cue panel under word i: at `left`, 1045 below the word, its right edge kept 180 inside the
// window.
void placeCuePanel(Form1& f, int i, float left) {
    const float r = f.DpiRatio;
    const platform::forms::Label& word = f.ClickWordLabel(i);
    f.WordCuePicture.setLeft(left);
    f.WordCuePicture.setTop(word.top() + word.height() + 1045 * r);
    if (f.WordCuePicture.left() + f.WordCuePicture.width() > f.width() - 180 * r) {
        f.WordCuePicture.setLeft(f.width() - f.WordCuePicture.width() - 180 * r);
    }
}

void placeUnderLeftClick(Form1& f, int i) {
    placeCuePanel(f, i, f.ClickWordLabel(i).left() + 3125 * f.DpiRatio);
}

// Word i made the current word, read, and its card filled and shown.
void openCard(Form1& f, int i) {
    f.SenCurrentWord = i;
    f.SenWordIndex = i;
    f.GetWordToken();
    f.GetWord();
    f.CurrentWord = f.WordLemma;
    f.FindCurrentWord();
    f.ReadWord();
    f.WordPictureSet();
    f.ShowWordPicture();
    f.SetWordButtons();
}

}  // namespace

void Form1::ClickWordLabel_MouseDown(int Index, int Button, int, float, float) {
    if (wordsAsleep(*this) || !recall::isLetterWord(*this, Index)) {
        return;
    }
    ClickWordButton = Button;
    recall::frameAround(*this, Index);
    if (subMode(*this, u"0")) {
        // Held 400 ms, the press acts on the whole sentence.
        restart(Timer25(28));
        recall::wholeSentenceCheck(*this, kBlankClickNotice);
    }
    Picture7(26).setVisible(false);
    Picture7(43).setVisible(false);
    PlayClickSound(QStringLiteral("\\SETTING\\Sound\\MouDown.wav"));
    HideWordCard();
    ClickWordRead = false;
    WordSoundStop();
    Timer25(29).setEnabled(false);
}

void Form1::ClickWordLabel_MouseUp(int Index, int Button, int, float, float) {
    if (wordsAsleep(*this)) {
        return;
    }
    if (recall::isLetterWord(*this, Index)) {
        Timer25(26).setEnabled(false);
        WordEditMode = false;
        ClickWordButton = Button;
        if (subMode(*this, u"0")) {
            Timer25(28).setEnabled(false);
        }
        PlayClickSound(QStringLiteral("\\SETTING\\Sound\\MouUp.wav"));
        CueWordIndex = Index;
        ClickWordIndex = Index;
        const bool covered = recall::isCovered(*this, Index);

        if (Button == vbLeftButton && subMode(*this, u"1")) {
            WordCuePicture.setVisible(false);
            if (covered) {
                recall::uncover(*this, Index);
                ModeShape(31).setVisible(false);
            } else {
                recall::cover(*this, Index);
                recall::frameAround(*this, Index);
            }
            placeUnderLeftClick(*this, Index);
            recall::wholeSentenceCheck(*this, kBlankClickNotice);
        } else if (Button == vbLeftButton && subMode(*this, u"0")) {
            if (covered) {
                recall::uncover(*this, Index);
                ModeShape(31).setVisible(false);
                placeUnderLeftClick(*this, Index);
                recall::wholeSentenceCheck(*this, kBlankClickNotice);
            } else if (!recall::wordCardShown()) {
                openCard(*this, Index);
            }
        }

        if (Button == vbRightButton) {
            form26().hide();
            if (subMode(*this, u"1")) {
                Timer25(1).setEnabled(false);
                if (covered) {
                    if (WordCuePicture.isVisible() &&
                        equalsOrUnevaluable(LastClickWordIndex, Index)) {
                        ShowClickWordCue();
                    } else {
                        ResetCuePanel();
                        placeCuePanel(*this, Index,
                                      ClickWordLabel(Index).left() + BackModePicture.left());
                        WordCuePicture.setVisible(true);
                    }
                } else {
                    SenCurrentWord = Index;
                    SenWordIndex = Index;
                    GetWordToken();
                    CurrentWriteIndex = Index;
                    SetSenKeyWord();
                    openCard(*this, Index);
                }
            } else if (subMode(*this, u"0")) {
                HideWordCard();
                ClickWordRead = false;
                Picture7(57).setVisible(false);
                recall::cover(*this, Index);
                recall::frameAround(*this, Index);
                Timer25(29).setEnabled(false);
                WordSoundStop();
                SenCurrentWord = Index;
                SenWordIndex = Index;
                GetWordToken();
                GetWord();
                CurrentWord = WordLemma;
                FindCurrentWord();
                ReadWord();
                ClickWordRead = true;
                SetWordButtons();
            }
        }
        LastClickWordIndex = Index;
    }
    // Every release ends on the word last clicked (a punctuation mark keeps the one before).
    GetWord();
}

void Form1::ClickWordLabel_DblClick(int Index) {
    if (wordsAsleep(*this) || !recall::isLetterWord(*this, Index)) {
        return;
    }
    if (subMode(*this, u"1")) {
        // The releases of the pair toggled the word twice; the sentence follows 200 ms later.
        restart(Timer25(1));
        return;
    }
    if (subMode(*this, u"0") && equalsOrUnevaluable(ClickWordButton, vbLeftButton)) {
        WordCuePicture.setVisible(false);
        if (recall::isCovered(*this, Index)) {
            HideWordCard();
            ClickWordLine(Index).setVisible(true);
            recall::frameAround(*this, Index);
        } else {
            recall::uncover(*this, Index);
            ModeShape(31).setVisible(false);
            openCard(*this, Index);
            recall::wholeSentenceCheck(*this, kBlankClickNotice);
        }
    }
}

void Form1::ClickWordLabel_MouseMove(int Index, int, int, float, float) {
    if (wordsAsleep(*this)) {
        return;
    }
    const float r = DpiRatio;
    if (Picture7(17).isVisible() && !Timer25(7).enabled()) {
        Picture7(17).setVisible(false);
    }
    const bool entered = !equalsOrUnevaluable(HoverClickWord, Index);
    if (entered) {
        ClickWordRead = false;
    }
    const bool letter = recall::isLetterWord(*this, Index);
    if (letter && recall::isCovered(*this, Index)) {
        Form26& strip = form26();
        const QPointF pointer = platform::forms::Screen::pointerPosition();
        const float x = static_cast<float>(pointer.x()) / platform::forms::Screen::twipsPerPixelX();
        const float y = static_cast<float>(pointer.y()) / platform::forms::Screen::twipsPerPixelY();
        strip.setLeft(x * 15 * r + 150 * r);
        strip.setTop(y * 15 * r + 150 * r);
        if (entered) {
            HideWordCard();
            recall::frameAround(*this, Index);
            WordCuePicture.setVisible(false);
            Timer25(29).setEnabled(false);
            const bool hoverReads = subMode(*this, u"0");
            if (hoverReads) {
                WordSoundStop();
            }
            SenCurrentWord = Index;
            SenWordIndex = Index;
            ClickWordIndex = Index;
            GetWordToken();
            CurrentWord = WordLemma;
            FindCurrentWord();
            if (hoverReads) {
                VoicePause();
            }
            SetWordLevel();
            WordStudyAdd();
            if (TM49.toText() == QStringLiteral("1")) {
                strip.showWithoutActivation(this);
            }
            // The count may have widened the strip's number or brought its tick.
            SetLevelPicture();
            if (hoverReads) {
                ReadWord();
            }
            ClickWordRead = true;
            SetWordButtons();
        }
    } else {
        ModeShape(31).setVisible(false);
        form26().hide();
    }
    HoverClickWord = Index;
    if (!WordEditMode && !equalsOrUnevaluable(LastHoverWordIndex, Index) && letter) {
        Timer25(26).setEnabled(true);
    }
    LastHoverWordIndex = Index;
}

}  // namespace Didede
