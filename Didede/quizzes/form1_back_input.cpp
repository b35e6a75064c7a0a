// Reverse dictation's input: the words of the heard sentence lie covered in BackLabel(1..), and
// the learner types them into BackText in any order (the letters find their blank) or for a
// blank picked with the mouse or the arrow keys. A text that spells its blank shows the word-right
// notice; Space accepts it and uncovers the word. A wrong attempt ends in a blank or a punctuation
// mark after the whole length of the word; it is sounded, listed for the retry and charged in the
// test mode. A blank is covered exactly while its back colour is the cover colour of Label1(220).
#include <algorithm>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"
#include "platform/media/interface_sound.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using design::Place;
using design::Row;
using design::Visibility;
using platform::runtime::equalsOrUnevaluable;

namespace {

constexpr int kArrowPointer = 1;
constexpr int kBlankPointer = 99;
const int kBlack = platform::forms::rgb(0, 0, 0);

void playSound(const char* name) {
    platform::media::InterfaceSound::shared().play(
        platform::files::resolve(QStringLiteral("\\SETTING\\Sound\\") + QLatin1String(name)));
}

// The tokens that become blanks: their first character, lower-cased, is a letter a to z.
bool beginsWithLetter(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    const QChar first = text.at(0).toLower();
    return first >= QLatin1Char('a') && first <= QLatin1Char('z');
}

int wordCount(const Form1& f) {
    return static_cast<int>(f.SenWordCount.toVal());
}

// The index of the current blank when it is a word of the sentence, else 0.
int currentBlank(const Form1& f) {
    const int i = static_cast<int>(f.BackIndex.toVal());
    return i >= 1 && i <= wordCount(f) ? i : 0;
}

// Sentence steps on, as Space on a finished sentence does.
void advance(Form1& f) {
    if (f.SenNextCommand.isEnabled()) {
        f.SenNextCommand_Click();
    } else {
        f.SenBegainCommand_Click();
    }
}

// The word-right notice sized to its text, its frame with it.
void fitWordRightNotice(Form1& f, const QString& text) {
    f.Label1(73).setCaption(text);
    f.Picture7(6).setWidth(f.Label1(73).width() + 145 * f.DpiRatio);
    f.ModeShape(22).setWidth(f.Picture7(6).width());
}

// The charge of one wrong word by the sentence's test words, never below 0.
void chargeWrongWord(Form1& f) {
    const double words = f.TestWordCount.toVal();
    const double points = words <= 5 ? 10 : (words <= 10 ? 5 : 3);
    const double score = platform::runtime::val(f.SenFractionLabel.caption()) - points;
    f.SenFractionLabel.setCaption(score < 0 ? QStringLiteral("0") : platform::runtime::cStr(score));
}

bool inTestMode(const Form1& f) {
    return equalsOrUnevaluable(f.WriteTestMode, 1);
}

void refuseInTestMode() {
    platform::forms::MsgBox(QStringLiteral("测试模式下请使用键盘进行输入"),
                            platform::forms::vbOKOnly | platform::forms::vbInformation,
                            QStringLiteral("提示"));
}

}  // namespace

void Form1::DesignReverseDictationControls() {
    // The input area: the prompt over the answer box, the frame behind the box and the rewrite
    // icon at its right end; the suffix of the end notice is only kept. (The box is measured by
    // the typing font's gauge Label1(67).)
    Control* const area = &Picture7(3);
    const Row labels[] = {
        {.index = 62,
         .container = area,
         .place = Place{60, 60},
         .caption = u"在此输入听到的单词：",
         .autoSize = true,
         .transparent = true},
        {.index = 156, .caption = u"", .visibility = Visibility::Hidden},
    };
    design::applyDesign(Label1, labels);
    const Row frames[] = {{.index = 44, .container = area, .place = Place{60, 360, 1245, 390}}};
    design::applyDesign(Picture7, frames);
    BackText.move(60, 360, 1245, 390);
    const Row icons[] = {
        {.index = 13, .container = area, .place = Place{1305, 435, 240, 240}, .toolTip = u"重写"}};
    design::applyDesign(IconImage, icons);
    // The frame lies behind the box (the start-up brings the box up once the controls exist).
    // The icon starts at the box's right end: an image lies beneath the box wherever the two
    // meet, so it keeps clear of it.

    BackText.setKeepsFocusOnTab(true);
    BackText.onChange([this] { BackText_Change(); });
    BackText.onKeyPress([this](int& key) { BackText_KeyPress(key); });
    BackText.onMouseUp(
        [this](int Button, int Shift, float X, float Y) { BackText_MouseUp(Button, Shift, X, Y); });
    BackModePicture.onMouseDown([this](int Button, int Shift, float X, float Y) {
        BackModePicture_MouseDown(Button, Shift, X, Y);
    });
    BackModePicture.onMouseMove([this](int Button, int Shift, float X, float Y) {
        BackModePicture_MouseMove(Button, Shift, X, Y);
    });
    BackModePicture.onMouseUp([this](int Button, int Shift, float X, float Y) {
        BackModePicture_MouseUp(Button, Shift, X, Y);
    });
}

void Form1::BackText_Change() {
    const float r = DpiRatio;
    const int words = wordCount(*this);

    // No blank is current once the sentence is finished: what is typed is cleared.
    if (currentBlank(*this) == 0 && !BackText.text().isEmpty() &&
        static_cast<int>(BackIndex.toVal()) > words) {
        BackText.setText(QString());
        return;
    }

    // A leading space empties the input; the nested run has done the steps for the empty text.
    if (BackText.text().startsWith(QLatin1Char(' '))) {
        BackText.setText(QString());
        BackRevealCount = 0;
        Picture7(24).setVisible(false);
        SetBackNo();
        return;
    }

    // A wrong attempt: the word's length typed and ended by a blank or a punctuation mark.
    const int blank = currentBlank(*this);
    if (blank > 0) {
        const QString t = BackText.text();
        const QString w = BackLabel(blank).caption();
        static const QString kEnds = QStringLiteral(" ,.?!");
        if (t.size() - 1 >= w.size() && kEnds.contains(t.back())) {
            const QString typed = t.chopped(1);
            BackText.setText(typed);
            BackText.setSelStart(static_cast<int>(typed.size()));
            const QString a = typed.toLower();
            const QString b = w.toLower();
            int k = static_cast<int>(a.size()) + 1;
            for (int p = 0; p < a.size(); ++p) {
                if (p >= b.size() || a.at(p) != b.at(p)) {
                    k = p + 1;
                    break;
                }
            }
            BackText.setSelStart(k - 1);
            BackText.setSelLength(static_cast<int>(typed.size()) - k + 1);
            WrongCountLabel.setCaption(
                platform::runtime::cStr(platform::runtime::val(WrongCountLabel.caption()) + 1));
            Label1(153).setCaption(Label1(153).caption() + QString::number(blank) +
                                   QStringLiteral("*"));
            WrongWordList();
            wnt = k - 1;
            playSound("Wrong.wav");
            if (form2().BackTestSet(1).isChecked()) {
                chargeWrongWord(*this);
            }
            // The nested run has checked the shortened text.
            return;
        }
    }

    Picture7(6).setVisible(false);
    WordEditMode = false;

    // The box grows with a long text; the icon and the notice follow its right end.
    Label1(67).setCaption(BackText.text());
    BackText.setWidth(std::max(1245 * r, Label1(67).width()));
    Picture7(44).setWidth(BackText.width());
    IconImage(13).setLeft(BackText.left() + BackText.width());
    Picture7(6).setLeft(IconImage(13).left() + IconImage(13).width() + 30 * r);

    // In free order the letters choose the blank: a covered word they begin, then one they spell
    // exactly; the leftmost wins each pass, and nothing found keeps the blank.
    if (!BackPickMode) {
        const int cover = Label1(220).backColor();
        const QString s = BackText.text().toLower();
        for (const bool exact : {false, true}) {
            for (int i = 1; i <= words; ++i) {
                const QString caption = BackLabel(i).caption().toLower();
                if (BackLabel(i).backColor() == cover &&
                    (exact ? caption == s : caption.startsWith(s))) {
                    BackIndex = i;
                    PlaceBackPointer(i, false);
                    SetBackXY();
                    break;
                }
            }
        }
    }

    // The text spells the current blank: the word-right notice waits for Space.
    const int now = currentBlank(*this);
    if (now == 0 || BackText.text().isEmpty() ||
        BackText.text().toLower() != BackLabel(now).caption().toLower()) {
        return;
    }
    Picture7(6).setTop(BackText.top() + 60 * r);
    if (form2().BackSetNum(1).isChecked()) {
        SenCurrentWord = now;
        SenWordIndex = now;
        GetWordToken();
        ClickWordIndex = now;
        GetWord();
        SenWordIndex = now;
        GetWordToken();
        CurrentWord = WordLemma;
        FindCurrentWord();
        ReadWord();
        WordPictureSet();
        WordPictureForm& card = wordPictureForm();
        card.setLeft(left() + BackModePicture.left() + Picture7(3).left() + BackText.left() - 15);
        card.setTop(top() + Picture7(3).top() + 1515 * r);
        KeepWordCardOffScoreStrip();
        WordCuePicture.setVisible(false);
        ShowWordPicture();
        SetWordButtons();
    }
    Picture7(6).setVisible(true);
    WordEditMode = true;
}

void Form1::BackText_KeyPress(int& KeyAscii) {
    fitWordRightNotice(*this, QStringLiteral("请按空格键继续，或按删除键重写"));
    FillDoneKey = 2;
    CueByKeyboard = 1;
    HideWordCard();
    ShowBackPointer();

    if (KeyAscii == 32 && Picture7(6).isVisible()) {
        form26().hide();
        WriteWordCount = WriteWordCount.toVal() + 1;
        TodayWordCount = TodayWordCount.toVal() + 1;
        CurrentWriteCount = CurrentWriteCount.toVal() + 1;
        BackWordAccept();
        // A sentence counts once per showing, when its last word is accepted with Space.
        if (CurrentWriteCount.toVal() == TestWordCount.toVal()) {
            WriteSenCount = WriteSenCount.toVal() + 1;
            TodaySenCount = TodaySenCount.toVal() + 1;
        }
    } else {
        playSound("type.wav");
    }

    if (KeyAscii == 8 && BackText.text().isEmpty()) {
        if (BackPickMode) {
            ShowBackPointer();
        } else {
            Picture7(24).setVisible(false);
            SetBackNo();
        }
    }

    if (Picture7(2).isVisible()) {
        Picture7(24).setTop(-90 * DpiRatio);
    }

    // "=" fills the word, "\" one more letter; the second press accepts it. Practice only.
    if (KeyAscii == 61 || KeyAscii == 92) {
        const bool whole = KeyAscii == 61;
        KeyAscii = 0;
        fitWordRightNotice(*this, QStringLiteral("继续点击进入下一词，点击右侧图标可以重写"));
        HideWordCard();
        FillDoneKey = whole ? 11 : 10;
        if (inTestMode(*this)) {
            refuseInTestMode();
            return;
        }
        ShowBackPointer();
        if (Picture7(2).isVisible()) {
            advance(*this);
        } else if (Picture7(6).isVisible()) {
            BackWordAccept();
        } else if (const int blank = currentBlank(*this); blank > 0) {
            const QString word = BackLabel(blank).caption();
            if (whole) {
                BackText.setText(word);
            } else {
                BackRevealCount = BackRevealCount.toVal() + 1;
                BackText.setText(word.left(static_cast<int>(BackRevealCount.toVal())));
            }
            BackText.setSelStart(static_cast<int>(BackText.text().size()));
        }
        return;
    }

    // "w" on a finished sentence covers its wrong blanks again.
    if (KeyAscii == 119 && Picture7(2).isVisible()) {
        KeyAscii = 0;
        if (equalsOrUnevaluable(ModeIndex, 11)) {
            if (Label1(153).caption() != QStringLiteral("*")) {
                BackRetryWrong();
            } else {
                platform::forms::MsgBox(QStringLiteral("本次拼写没有错词"),
                                        platform::forms::vbOKOnly | platform::forms::vbInformation,
                                        QStringLiteral("提示"));
            }
        }
    }
}

void Form1::BackWordAccept() {
    if (const int blank = currentBlank(*this); blank > 0) {
        Label& word = BackLabel(blank);
        word.setBackColor(AllWordTextPicture.backColor());
        word.setForeColor(kBlack);
        word.setMousePointer(kArrowPointer);
    }
    GetWord();
    BackText.setText(QString());
    BackRevealCount = 0;
    FindNextBack();
    Picture7(24).setVisible(false);
    SetBackNo();
    playSound("WordRight.wav");
    // Text the whole-sentence cue made readable is hidden again.
    const int cover = Label1(220).backColor();
    for (int i = 1; i <= wordCount(*this); ++i) {
        if (BackLabel(i).backColor() == cover) {
            BackLabel(i).setForeColor(cover);
        }
    }
}

namespace {

// Every word of the sentence covered again; other tokens shown on the panel colour.
void coverSentence(Form1& f) {
    const int cover = f.Label1(220).backColor();
    for (int i = 1; i <= wordCount(f); ++i) {
        platform::forms::Label& word = f.BackLabel(i);
        if (beginsWithLetter(f.SenWordLabel(i).caption())) {
            word.setForeColor(cover);
            word.setBackColor(cover);
            word.setMousePointer(kBlankPointer);
        } else {
            word.setForeColor(kBlack);
            word.setBackColor(f.AllWordTextPicture.backColor());
            word.setMousePointer(kArrowPointer);
        }
    }
    f.Picture7(2).setVisible(false);
    f.Picture7(6).setVisible(false);
    f.WordEditMode = false;
    f.BackText.setText(QString());
    f.BackRevealCount = 0;
}

}  // namespace

void Form1::BackToRest() {
    CurrentWriteCount = 0;
    HideWordCard();
    coverSentence(*this);
    FindNextBack();
    WrongCountLabel.setCaption(QStringLiteral("0"));
    NextCueCountLabel.setCaption(QStringLiteral("0"));
    WordCueCountLabel.setCaption(QStringLiteral("0"));
    SenFractionLabel.setCaption(QStringLiteral("100"));
}

void Form1::BackRetryWrong() {
    HideWordCard();
    coverSentence(*this);
    // The blanks ever typed wrong in this showing stay covered; the others show, still blanks.
    const QString wrong = Label1(153).caption();
    for (int i = 1; i <= wordCount(*this); ++i) {
        Label& word = BackLabel(i);
        if (word.mousePointer() == kBlankPointer &&
            !wrong.contains(QStringLiteral("*%1*").arg(i))) {
            word.setForeColor(kBlack);
            word.setBackColor(AllWordTextPicture.backColor());
        }
    }
    FindNextBack();
}

void Form1::PlaceBackPointer(int i, bool scaledGap) {
    if (i < 1 || i > wordCount(*this)) {
        return;
    }
    const Label& blank = BackLabel(i);
    const float r = DpiRatio;
    Picture7(24).setLeft(BackModePicture.left() + blank.left() + blank.width() / 2 - 45 * r);
    Picture7(24).setTop(BackModePicture.top() + blank.top() + blank.height() +
                        (scaledGap ? 15 * r : 15));
}

void Form1::ShowBackPointer() {
    // No blank is current on a finished sentence: nothing to point at.
    if (currentBlank(*this) == 0) {
        return;
    }
    Picture7(24).setVisible(true);
    Picture7(24).zOrder(0);
    SetBackLevel();
}

}  // namespace Didede
