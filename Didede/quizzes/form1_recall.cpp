// Sentence recall of study mode 8: the sentence stands with its words covered (a block of the
// cover colour with an underline), and the learner uncovers them by hovering, clicking, holding
// a press or double-clicking, as the sub-mode in TM27 allows ("0" hover and click, "1" click and
// double click, "2" listen-and-choose, where the words do not react). This file holds the cover
// itself, the whole-sentence check and its notice, the panel's buttons, the blank panel and the
// two delayed whole-sentence actions; the gestures on the words are in form1_recall_words.cpp.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/quizzes/recall_words.h"
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace recall {

// The mouse pointer set on a label is the only mark that tells a letter word from punctuation. The
// load test comes first because the label array may have gaps.
bool isLetterWord(Form1& f, int i) {
    return f.ClickWordLabel.isLoaded(i) && f.ClickWordLabel(i).mousePointer() == kWordPointer;
}

// Covered means that text and background both have the back colour of Label1(220), so the word
// melts into its own block.
bool isCovered(Form1& f, int i) {
    return f.ClickWordLabel.isLoaded(i) &&
           f.ClickWordLabel(i).backColor() == f.Label1(220).backColor() &&
           f.ClickWordLabel(i).foreColor() == f.ClickWordLabel(i).backColor();
}

// Word i must be loaded; there is no test here. The colour is read from Label1(220) at the moment
// of covering, and the later tests compare with that same label, so both sides must keep one
// source.
void cover(Form1& f, int i) {
    const int colour = f.Label1(220).backColor();
    f.ClickWordLabel(i).setForeColor(colour);
    f.ClickWordLabel(i).setBackColor(colour);
    f.ClickWordLine(i).setVisible(true);
}

void uncover(Form1& f, int i) {
    f.ClickWordLabel(i).setBackColor(f.AllWordTextPicture.backColor());
    f.ClickWordLabel(i).setForeColor(kBlack);
    f.ClickWordLine(i).setVisible(false);
}

int wordCount(const Form1& f) {
    return static_cast<int>(f.SenWordCount.toVal());
}

// Changes only the labels and their underlines. ClickAllShown keeps the value of the last
// whole-sentence check.
void uncoverAll(Form1& f) {
    for (int i = 1; i <= wordCount(f); ++i) {
        if (f.ClickWordLabel.isLoaded(i)) {
            uncover(f, i);
        }
    }
}

// Looks at the background alone, and labels that are not loaded are skipped. A sentence of no
// words gives false and so counts as wholly shown.
bool anyCovered(Form1& f) {
    const int colour = f.Label1(220).backColor();
    for (int i = 1; i <= wordCount(f); ++i) {
        if (f.ClickWordLabel.isLoaded(i) && f.ClickWordLabel(i).backColor() == colour) {
            return true;
        }
    }
    return false;
}

void showNotice(Form1& f, const QString& text) {
    // The caption goes in first because the box, and then the shape inside it, take their widths
    // from the label.
    f.Label1(261).setCaption(text);
    f.Picture7(57).setWidth(f.Label1(261).width() + 150 * f.DpiRatio);
    f.ModeShape(32).setWidth(f.Picture7(57).width());
    f.Picture7(57).setVisible(true);
}

// Records the state found at the call in ClickAllShown, which the delayed action and the "全显"
// button read afterwards to choose their direction.
void wholeSentenceCheck(Form1& f, const QString& notice) {
    f.ClickAllShown = !anyCovered(f);
    if (f.ClickAllShown) {
        showNotice(f, notice);
    } else {
        f.Picture7(57).setVisible(false);
    }
}

void frameAround(Form1& f, int i) {
    const float r = f.DpiRatio;
    const platform::forms::Label& word = f.ClickWordLabel(i);
    platform::forms::Shape& frame = f.ModeShape(31);
    // The frame stands out 30 units on each side, scaled by DpiRatio: at ratio 1 a word from 300
    // to 700 is framed from 270 to 730.
    frame.move(word.left() - 30 * r, word.top() - 30 * r, word.width() + 60 * r,
               word.height() + 60 * r);
    frame.setVisible(true);
    frame.zOrder(0);
}

bool wordCardShown() {
    // Existence is asked first, so the form is not fetched merely to learn that it is hidden.
    return platform::forms::Forms::exists<WordPictureForm>() && wordPictureForm().isVisible();
}

void goOn(Form1& f) {
    f.PanelAdvanceStep();
}

// Any value but "1" or "2", such as an empty one or "7", acts as sub-mode 0. TM27 itself is left
// as it was read.
int subModeOf(const Form1& f) {
    const QString value = f.TM27.toText();
    return value == QStringLiteral("1") ? 1 : (value == QStringLiteral("2") ? 2 : 0);
}

}  // namespace recall

namespace {

const QString kBlankClickNotice = QStringLiteral(u"点击页面空白处可以进入下一句");

bool subMode(const Form1& f, const char16_t* value) {
    return QString::number(recall::subModeOf(f)) == QString::fromUtf16(value);
}

}  // namespace

void Form1::DesignRecallControls() {
    ClickWordModePicture.onMouseMove([this](int Button, int Shift, float X, float Y) {
        ClickWordModePicture_MouseMove(Button, Shift, X, Y);
    });
    ClickWordModePicture.onClick([this] { ClickWordModePicture_Click(); });
    SoundChineseModePicture.onMouseMove([this](int Button, int Shift, float X, float Y) {
        SoundChineseModePicture_MouseMove(Button, Shift, X, Y);
    });
    SoundChineseModePicture.onClick([this] { SoundChineseModePicture_Click(); });
    List5.onMouseUp(
        [this](int Button, int Shift, float X, float Y) { List5_MouseUp(Button, Shift, X, Y); });
}

void Form1::ClickText() {
    if (subMode(*this, u"1")) {
        Label1(41).setCaption(
            QStringLiteral(u"单击显示/隐藏单词，双击显示/隐藏整句，左键单词提示"));
    } else if (subMode(*this, u"2")) {
        Label1(41).setCaption(QStringLiteral(u"听句子读音选择正确的译文"));
    } else {
        Label1(41).setCaption(
            QStringLiteral(u"鼠标悬停读词，点击显示单词，再点击显示词义，左键重置/复读单词"));
    }
}

void Form1::ClickModeRest() {
    Picture7(57).setVisible(false);
    // Only the words are covered; punctuation stays on the page.
    for (int i = 1; i <= recall::wordCount(*this); ++i) {
        if (!ClickWordLabel.isLoaded(i)) {
            continue;
        }
        // Both branches set colours and underline outright, so the result does not depend on what
        // was shown before: "Hello , Lily Bye" becomes covered, shown, covered, covered.
        if (recall::isLetterWord(*this, i)) {
            recall::cover(*this, i);
        } else {
            recall::uncover(*this, i);
        }
    }
    CueStep = 0;
    WordCuePicture.setVisible(false);
    // The card of a word the sentence covers again would show it, and it stood over the cue
    // panel the next cue opens under that word.
    HideWordCard();
    LastWord = QString();
    LastClickWordIndex = Variant();
    // With any other setting the Chinese line and its placeholder stay as they are.
    if (equalsOrUnevaluable(ClickChineseCheck, 0)) {
        ClickWordChineseLabel.setVisible(false);
        Label1(122).setVisible(true);
    }
    ModeShape(31).setVisible(false);
}

void Form1::RecallWholeSentenceTimer(int index) {
    // Stopped before the mode test, so that a timer still pending when mode 8 is left does not
    // fire again.
    Timer25(index).setEnabled(false);
    if (!equalsOrUnevaluable(ModeIndex, 8)) {
        return;
    }
    // The choice rests on the flag, not on the labels as they stand now: a wholly shown sentence
    // is covered again, while a partly or fully covered one is uncovered.
    if (ClickAllShown) {
        ClickModeRest();
        return;
    }
    recall::uncoverAll(*this);
    ModeShape(31).setVisible(false);
    recall::showNotice(*this, kBlankClickNotice);
}

void Form1::ClickWordModeCommand_Click(int Index) {
    switch (Index) {
        case 0:
            SenPlayCommand_Click();
            break;
        case 1:
            LookAlikeBack_Click();
            break;
        case 2: {
            // "全显": the words, then a hidden Chinese line, then the next sentence.
            if (subMode(*this, u"2")) {
                // Returns before any cover, notice or frame is touched.
                platform::forms::MsgBox(QStringLiteral(u"选择中文后会自动显示英文句子"),
                                        platform::forms::vbOKOnly | platform::forms::vbInformation,
                                        QStringLiteral(u"提示"));
                return;
            }
            const QString onward = QStringLiteral(u"继续点击“全显”按钮可以进入下一句");
            ModeShape(31).setVisible(false);
            // Must run before anything is uncovered, since the branches below depend on the state
            // the press found. With the Chinese hidden, the first press uncovers the words, the
            // second shows the Chinese and the third goes on; with it already visible, the second
            // goes on.
            recall::wholeSentenceCheck(*this, onward);
            if (ClickAllShown) {
                if (ClickWordChineseLabel.isVisible()) {
                    recall::goOn(*this);
                } else {
                    ClickWordChineseLabel.setVisible(true);
                    Label1(122).setVisible(false);
                    recall::showNotice(*this, onward);
                }
            } else {
                recall::uncoverAll(*this);
                recall::showNotice(*this, equalsOrUnevaluable(ClickChineseCheck, 0)
                                              ? QStringLiteral(u"继续点击“全显”按钮可以显示中文")
                                              : onward);
            }
            break;
        }
        case 3: {
            // Read once before either label changes, so that exactly one of the two is visible
            // afterwards.
            const bool shown = ClickWordChineseLabel.isVisible();
            ClickWordChineseLabel.setVisible(!shown);
            Label1(122).setVisible(shown);
            break;
        }
        case 4:
            ClickModeRest();
            break;
        default:
            break;
    }
}

// Reaching the blank panel means the pointer has left the words, so the hover state is undone
// here.
void Form1::ClickWordModePicture_MouseMove(int, int, float, float) {
    form26().hide();
    // While Timer25(7) runs, the picture is left standing.
    if (Picture7(17).isVisible() && !Timer25(7).enabled()) {
        Picture7(17).setVisible(false);
    }
    ModeShape(31).setVisible(false);
    // With both marks cleared no word counts as the one under the pointer, and coming back to a
    // word is a new entry.
    HoverClickWord = 0;
    ClickWordRead = false;
    Timer25(29).setEnabled(false);
    if (!WordEditMode) {
        Timer25(26).setEnabled(true);
    }
    for (int i = 1; i <= 4; ++i) {
        Label8(i).setForeColor(recall::kBlack);
    }
}

void Form1::ClickWordModePicture_Click() {
    Picture7(26).setVisible(false);
    Picture7(43).setVisible(false);
    // Taken before the panel and card are closed below. A click with either open therefore only
    // closes it, and the next click can go on.
    const bool clear = !WordCuePicture.isVisible() && !recall::wordCardShown();
    if (SoundChineseModePicture.isVisible()) {
        // In listen-and-choose the covered words do not matter; the caption must have changed from
        // "（未测试）" first.
        if (clear && Label1(344).caption() != QStringLiteral(u"（未测试）")) {
            recall::goOn(*this);
        }
    } else if (clear && !recall::anyCovered(*this)) {
        recall::goOn(*this);
    }
    // Runs on every path, also after the step to the next sentence.
    WordCuePicture.setVisible(false);
    HideWordCard();
    WordEditMode = false;
}

}  // namespace Didede
