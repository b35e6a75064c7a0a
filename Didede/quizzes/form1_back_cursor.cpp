// Reverse dictation between two words: the word cursor BackIndex on the leftmost covered blank
// (or the sentence's end notice, worded by how the learner has been working, and its score), the
// cursor keys that pick a blank, the input's prompts, the word-level strip Form26 that floats over
// the current blank and the whole sentence shown while the hint button is held.
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

const int kBlack = platform::forms::rgb(0, 0, 0);

int wordCount(const Form1& f) {
    return static_cast<int>(f.SenWordCount.toVal());
}

int currentBlank(const Form1& f) {
    const int i = static_cast<int>(f.BackIndex.toVal());
    return i >= 1 && i <= wordCount(f) ? i : 0;
}

bool covered(Form1& f, int i) {
    return f.BackLabel(i).backColor() == f.Label1(220).backColor();
}

// The end notice of a finished sentence by how its last step was taken: with a next sentence,
// else the head and tail around the lesson-end action.
struct EndNotice {
    int way;
    const char16_t* next;
    const char16_t* head;
    const char16_t* tail;
};

constexpr EndNotice kEndNotices[] = {
    {1, u"句子填写完成，请继续点击“填写”按钮进入下一句，或点击“重置”按钮重做当前句子",
     u"句子填写完成，当前句为最后一句，继续点击“填写”按钮将", u"，点击“重置”按钮可以重做"},
    {3, u"句子提示完成，请继续点击“提示”按钮进入下一句，或点击“重置”按钮重做当前句子",
     u"句子提示完成，当前句为最后一句，继续点击“提示”按钮将", u"，点击“重置”按钮可以重做"},
    {4, u"句子填写完成，请继续按右方向键进入下一句，或按住左方向键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按右方向键将", u"，按住左方向键可以重做"},
    {5, u"句子提示完成，请继续按F6键进入下一句，或按F12键重做当前句子",
     u"句子提示完成，当前句为最后一句，继续按F6键将", u"，按F12键可以重做"},
    {6, u"句子提示完成，请继续点击拼写框进入下一句，或点击“重置”按钮重做当前句子",
     u"句子提示完成，当前句为最后一句，继续点击拼写框将", u"，点击“重置”按钮可以重做"},
    {7, u"句子填写完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子",
     u"句子填写完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"},
    {8, u"句子填写完成，请继续按F5键进入下一句，或按F12键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按F5键将", u"，按F12键可以重做"},
    {9, u"句子提示完成，请点击页面空白处进入下一句，或点击“重置”按钮重做当前句子",
     u"句子提示完成，当前句为最后一句，点击页面空白处将", u"，点击“重置”按钮可以重做"},
    {10, u"句子填写完成，请继续按“\\”键进入下一句，或按F12键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按“\\”键将", u"，按F12键可以重做"},
    {11, u"句子填写完成，请继续按“=”键进入下一句，或按F12键重做当前句子",
     u"句子填写完成，当前句为最后一句，继续按“=”键将", u"，按F12键可以重做"},
};
// Typing and Space, and every way without a row of its own (0 before any step).
constexpr EndNotice kSpaceNotice = {2, u"句子拼写完成，请按空格键进入下一句，或按F12键重做",
                                    u"句子拼写完成，当前句为最后一句，按空格键将",
                                    u"，按F12键可以重做"};

const EndNotice& endNoticeFor(const Variant& way) {
    for (const EndNotice& row : kEndNotices) {
        if (equalsOrUnevaluable(way, row.way)) {
            return row;
        }
    }
    return kSpaceNotice;
}

// The cue panel closed and the input emptied before the cursor keys move the cursor.
void prepareCursorKey(Form1& f) {
    const float r = f.DpiRatio;
    f.CueStep = 0;
    f.wnt = 0;
    f.WordCuePicture.setWidth(1935 * r);
    f.SetOrderWidth();
    f.Shape1.setWidth(f.WordCuePicture.width());
    f.ModeShape(17).setWidth(f.WordCuePicture.width() - 45 * r);
    f.SetCueStart();
    f.BackPickMode = true;
    f.BackCaption();
    f.WordCuePicture.setVisible(false);
    f.BackText.setText(QString());
    f.BackRevealCount = 0;
}

}  // namespace

void Form1::FindNextBack() {
    const int words = wordCount(*this);
    int found = words + 1;
    for (int i = 1; i <= words; ++i) {
        if (covered(*this, i)) {
            found = i;
            break;
        }
    }
    BackIndex = found;
    if (found <= words) {
        PlaceBackPointer(found, true);
        SetBackXY();
    } else if (equalsOrUnevaluable(ModeIndex, 11)) {
        // The sentence is finished: its notice, worded by the last step, then its score.
        Picture7(2).setVisible(true);
        Label1(156).setCaption(Label1(153).caption() == QStringLiteral("*")
                                   ? QString()
                                   : QStringLiteral("，按W键重写错词"));
        const EndNotice& notice = endNoticeFor(FillDoneKey);
        if (SenNextCommand.isEnabled()) {
            Label1(64).setCaption(QString::fromUtf16(notice.next) + Label1(156).caption());
        } else {
            SenEndAction = form2().AutoNextLesson.isChecked() ? QStringLiteral("进入下一课")
                                                              : QStringLiteral("返回首句");
            Label1(64).setCaption(QString::fromUtf16(notice.head) + SenEndAction +
                                  QString::fromUtf16(notice.tail) + Label1(156).caption());
        }
        BackResults();
        PlaceBackNotice();
    }

    // Ready for the next word, in free order.
    BackText.setText(QString());
    BackRevealCount = 0;
    LastBack = QString();
    wnt = 0;
    BackPickMode = false;
    BackCaption();
    Picture7(6).setVisible(false);
    WordEditMode = false;
    Picture7(24).setVisible(false);
    SetBackNo();
    WordCuePicture.setVisible(false);
    SetCueStart();
}

void Form1::BackCaption() {
    if (BackPickMode) {
        Label1(62).setCaption(QStringLiteral("在此输入指定的单词："));
        Label1(70).setCaption(QStringLiteral("请输入指定的单词，F6提示，F9复读，左右方向键选词"));
    } else {
        Label1(62).setCaption(QStringLiteral("在此输入听到的单词："));
        Label1(70).setCaption(QStringLiteral("请输入听到的单词，无需按句子顺序，F6提示，F9复读"));
    }
    const float gap = equalsOrUnevaluable(WinOrder, 0) ? 30 : 60;
    Label1(109).setLeft(Label1(70).left() + Label1(70).width() + gap * DpiRatio);
}

void Form1::OrderPointBack() {
    prepareCursorKey(*this);
    // The first press after a word only shows where the cursor is.
    if (Picture7(24).isVisible()) {
        const int words = wordCount(*this);
        const int at = static_cast<int>(BackIndex.toVal());
        if (at <= 1 || at > words) {
            return;
        }
        int found = 0;
        for (int j = at - 1; j >= 1; --j) {
            if (covered(*this, j)) {
                found = j;
                break;
            }
        }
        // None before the cursor: the first covered blank of the sentence.
        if (found == 0 && words >= 2) {
            for (int j = 1; j <= words; ++j) {
                if (covered(*this, j)) {
                    found = j;
                    break;
                }
            }
        }
        if (found == 0) {
            return;
        }
        BackIndex = found;
        PlaceBackPointer(found, true);
        SetBackXY();
    }
    ShowBackPointer();
}

void Form1::OrderPointNext() {
    prepareCursorKey(*this);
    if (Picture7(24).isVisible()) {
        const int words = wordCount(*this);
        const int at = static_cast<int>(BackIndex.toVal());
        // The last label is normally the closing punctuation: the cursor stays before it.
        if (at >= words - 1) {
            return;
        }
        int found = 0;
        for (int j = at + 1; j <= words; ++j) {
            if (covered(*this, j)) {
                found = j;
                break;
            }
        }
        // None after the cursor: the last covered blank of the sentence.
        for (int j = words; found == 0 && j >= 1; --j) {
            if (covered(*this, j)) {
                found = j;
            }
        }
        if (found == 0) {
            return;
        }
        BackIndex = found;
        PlaceBackPointer(found, true);
        SetBackXY();
    }
    ShowBackPointer();
}

void Form1::SetBackXY() {
    const int blank = currentBlank(*this);
    if (!equalsOrUnevaluable(ModeIndex, 11) || blank == 0) {
        return;
    }
    Form26& strip = form26();
    const Label& word = BackLabel(blank);
    strip.move(left() + SenModePicture.left() + word.left() + (word.width() - strip.width()) / 2,
               top() + Picture7(24).top() - word.height() - strip.height());
}

void Form1::SetBackLevel() {
    form26().hide();
    Timer25(49).setEnabled(true);
    SetBackXY();
    if (TM51.toText() == QStringLiteral("1")) {
        form26().showWithoutActivation(this);
    }
    SetFoc();
}

void Form1::SetBackNo() {
    if (!equalsOrUnevaluable(ModeIndex, 11)) {
        return;
    }
    form26().hide();
    Timer25(50).setEnabled(true);
}

void Form1::BackRevealSentence() {
    Timer25(3).setEnabled(false);
    SetShowEnglish();
    // Readable on the cover, still covered: the next accepted word hides them again.
    for (int i = 1; i <= wordCount(*this); ++i) {
        if (covered(*this, i)) {
            BackLabel(i).setForeColor(kBlack);
        }
    }
}

}  // namespace Didede
