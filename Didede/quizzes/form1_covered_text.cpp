// Covered text of study mode 3: every sentence of the lesson as an English and a Chinese line, one
// side (or both) covered for the learner to recall and click open. A layout covers its side of
// every line afresh, whatever the learner opened before, and is remembered in ClickMode, which the
// reset button and the next lesson's load apply again. The flowing text's underline of the
// current sentence is here too: one walk over the kept sentence-end labels.
#include "Didede/state/form1.h"

namespace Didede {

namespace {

constexpr int kDefaultPointer = 0;
constexpr int kArrowPointer = 1;
constexpr int kCoverPointer = 99;

struct Layout {
    const char16_t* hint;
    bool chineseCovered;
    bool englishCovered;
};

const Layout kLayouts[] = {
    {u"点击遮挡的中文可显示或隐藏，按重置恢复界面", true, false},
    {u"点击遮挡的英文可显示或隐藏，按重置恢复界面", false, true},
    {u"点击喇叭图标朗读句子，点击遮挡的英文和中文可显示或隐藏", true, true},
};

}  // namespace

void Form1::CoverTextLines(int layout) {
    if (layout < 1 || layout > 3) {
        return;
    }
    const Layout& l = kLayouts[layout - 1];
    const int cover = Label1(220).backColor();
    const int count = static_cast<int>(AllSenCount.toVal());
    for (int i = 1; i <= count; ++i) {
        Label& chinese = ChineseTextLabel(i);
        Label& block = ChinesePointLabel(i);
        Label& english = EnglishTextLabel(i);
        platform::forms::TextBox& box = Text2(i);
        if (l.chineseCovered) {
            chinese.setForeColor(ChineseTextLabel(0).backColor());
            chinese.setBackStyle(1);
            chinese.setMousePointer(kCoverPointer);
            block.setBackStyle(1);
            block.setMousePointer(kCoverPointer);
        } else {
            chinese.setForeColor(ChineseTextLabel(0).foreColor());
            chinese.setBackStyle(0);
            chinese.setMousePointer(kDefaultPointer);
            block.setBackStyle(0);
            block.setMousePointer(kDefaultPointer);
        }
        if (l.englishCovered) {
            english.setForeColor(EnglishTextLabel(0).backColor());
            english.setBackStyle(1);
            english.setMousePointer(kCoverPointer);
            box.setForeColor(cover);
            box.setBackColor(cover);
            box.setMousePointer(kCoverPointer);
        } else {
            english.setForeColor(EnglishTextLabel(0).foreColor());
            english.setBackColor(AllWordTextPicture.backColor());
            english.setBackStyle(0);
            english.setMousePointer(kDefaultPointer);
            box.setForeColor(Text2(0).foreColor());
            box.setBackColor(AllWordTextPicture.backColor());
            box.setMousePointer(kArrowPointer);
        }
        chinese.setVisible(true);
        block.setVisible(true);
    }
}

void Form1::PointChinese() {
    Label1(8).setCaption(QString::fromUtf16(kLayouts[0].hint));
    CoverTextLines(1);
    ClickMode = 1;
}

void Form1::PointEnglish() {
    Label1(8).setCaption(QString::fromUtf16(kLayouts[1].hint));
    CoverTextLines(2);
    ClickMode = 2;
}

void Form1::PointEnglishChinese() {
    Label1(8).setCaption(QString::fromUtf16(kLayouts[2].hint));
    CoverTextLines(3);
    ClickMode = 3;
}

void Form1::SetSenOrder() {
    const int labels = static_cast<int>(AllWordCount.toVal());
    AllWordLine.hideRange(1, labels);
    UnderlineSentenceWords(static_cast<int>(f.toVal()), labels, false);
}

}  // namespace Didede
