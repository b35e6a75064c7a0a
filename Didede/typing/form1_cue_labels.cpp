// The five cue labels of the cue panel and their two states. Waiting, a label shows its key,
// exactly "(F1)" to "(F5)", in a small grey font; shown, it holds its cue taken from the word
// card: the meaning, the first wnt letters of the headword, "复读" for the word read aloud, the
// phonetic in the phonetic font, or the headword itself, the word box then also showing the
// word's level icon, class tag and study box. The ordered cue step finds the cues still to give
// by those five key captions, so a shown cue never reads like one.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/state/form1.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::forms::Label;
using platform::runtime::equalsOrUnevaluable;

namespace {

// With "微软雅黑" on the machine the labels use it; otherwise the fallbacks of each style.
bool yaHei(const Form1& f) {
    return !equalsOrUnevaluable(f.WinOrder, 0);
}

struct Style {
    QString font;
    float size;  // points, before DpiRatio
    float top;   // twips in the box, before DpiRatio
    int grey;
};

// A caption as a shown cue: never one of the waiting captions.
QString asShown(const QString& text) {
    for (int k = 1; k <= 5; ++k) {
        if (text == QStringLiteral("(F%1)").arg(k)) {
            return text + QLatin1Char(' ');
        }
    }
    return text;
}

void apply(Form1& f, Label& label, const Style& style, const QString& caption) {
    const float r = f.DpiRatio;
    label.setFontName(style.font);
    label.setFontSize(style.size * r);
    label.setCaption(caption);
    label.setTop(style.top * r);
    label.setForeColor(platform::forms::rgb(style.grey, style.grey, style.grey));
}

// The meaning and the read-aloud mark share one style.
Style meaningStyle(const Form1& f) {
    return yaHei(f) ? Style{QStringLiteral("微软雅黑"), 10.5f, 45, 20}
                    : Style{QStringLiteral("Arial"), 10.5f, 90, 30};
}

Style wordStyle() {
    return {QStringLiteral("Arial"), 12, 75, 30};
}

void toWaiting(Form1& f, Label& label, int key) {
    const Style style = yaHei(f) ? Style{QStringLiteral("微软雅黑"), 9, 75, 30}
                                 : Style{QStringLiteral("新宋体"), 9, 120, 50};
    apply(f, label, style, QStringLiteral("(F%1)").arg(key));
}

}  // namespace

void Form1::SetCueChineseLabel() {
    apply(*this, CueChineseLabel, meaningStyle(*this),
          asShown(wordPictureForm().WordChineseTextLabel.caption()));
}

void Form1::SetCueFristLabel() {
    const QString headword = wordPictureForm().WordEnglishTextLabel.caption();
    const double count = wnt.toVal();
    apply(*this, CueFristLabel, wordStyle(),
          asShown(count > 0 ? headword.left(static_cast<qsizetype>(count)) : QString()));
}

void Form1::SetWordReadLabel() {
    apply(*this, WordReadLabel, meaningStyle(*this), QStringLiteral("复读"));
}

void Form1::SetCuePronLabel() {
    // The phonetic font shows the stored letters as phonetic symbols.
    CuePronLabel.setFontBold(true);
    apply(*this, CuePronLabel, {QStringLiteral("pron"), 9.75f, 90, 30},
          asShown(wordPictureForm().WordPronTextLabel.caption()));
}

void Form1::SetCueWordTextLabel() {
    const float r = DpiRatio;
    apply(*this, CueWordTextLabel, wordStyle(),
          asShown(wordPictureForm().WordEnglishTextLabel.caption()));
    // The level icon, the class tag and the study box after the word.
    IconImage(68).setVisible(true);
    IconImage(68).setLeft(CueWordTextLabel.left() + CueWordTextLabel.width() + 120 * r);
    Picture7(66).setVisible(true);
    Picture7(66).setLeft(IconImage(68).left() + IconImage(68).width() + 90 * r);
    Picture7(58).setLeft(Picture7(66).left() + Picture7(66).width());
    Picture7(58).setVisible(true);
    Label1(168).setLeft(Label1(163).left() + Label1(163).width() + 30 * r);
    SetWordLevel();
    // A study box left at its empty width has nothing to show and would only cover the word.
    if (Picture7(58).width() <= 15 * r) {
        Picture7(58).setVisible(false);
    }
}

void Form1::CueChineseLabelF1() {
    toWaiting(*this, CueChineseLabel, 1);
}

void Form1::CueFristLabelF2() {
    toWaiting(*this, CueFristLabel, 2);
}

void Form1::WordReadLabelF3() {
    toWaiting(*this, WordReadLabel, 3);
}

void Form1::CuePronLabelF4() {
    CuePronLabel.setFontBold(false);
    toWaiting(*this, CuePronLabel, 4);
}

void Form1::CueWordTextLabelF5() {
    // The word leaving the panel counts as studied (once, if it was the last word counted).
    WordStudyAdd();
    toWaiting(*this, CueWordTextLabel, 5);
    IconImage(68).setVisible(false);
    Picture7(66).setVisible(false);
    Picture7(58).setVisible(false);
}

void Form1::SetCueStart() {
    CueChineseLabelF1();
    CueFristLabelF2();
    WordReadLabelF3();
    CuePronLabelF4();
    CueWordTextLabelF5();
}

void Form1::CueFristLabel_Click() {
    wnt = 1;
    SetCueFristLabel();
}

void Form1::CuePronLabel_Click() {
    SetCuePronLabel();
}

void Form1::CueWordTextLabel_Click() {
    SetCueWordTextLabel();
}

}  // namespace Didede
