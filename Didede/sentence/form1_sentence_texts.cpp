// The sentence texts and the layout of the sentence panels, step 7 of the current-sentence
// routine: the English and Chinese of sentence f go into every sentence panel, shown or not, so
// that a later switch of the study mode finds its panel filled; then the note, the per-sentence
// reset of the dictation, the marks of dictated sentences and the vertical layout of the panels,
// whose long sentences wrap at a width taken from the window.
#include "Didede/layout/form1_layout_p.h"
#include "Didede/layout/layout_rules_p.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/form15.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/strings.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

float bottom(const platform::forms::Control& control) {
    return control.top() + control.height();
}

}  // namespace

void Form1::WrapSentenceLabel(platform::forms::Label& label, float lineHeight) {
    // One line first; a label strictly wider than the line width gets as many lines as its width
    // needs, with a 45-twip allowance counted before the quotient. A line width of 0 or less (the
    // small mini-mode sizes) leaves the label on its one line.
    label.setWordWrap(false);
    label.setAutoSize(true);
    const float limit = static_cast<float>(SenLineWidth.toVal());
    if (limit <= 0 || label.width() <= limit) {
        return;
    }
    const auto quotient = platform::runtime::intDiv(label.width() + 45 * DpiRatio, limit);
    if (!quotient) {
        return;
    }
    label.setAutoSize(false);
    label.setWordWrap(true);
    // The lines as high as the line height each, and apart by the room wrapped Chinese lines
    // keep between them.
    label.setHeight(platform::forms::wrappedLinesHeight(
        label.font(), label.caption(), static_cast<int>(*quotient) + 1, lineHeight));
    label.setWidth(limit);
}

void Form1::ShowSentenceTexts() {
    const int current = static_cast<int>(f.toVal());
    const float r = DpiRatio;
    Form2& menus = form2();

    // The texts of every panel.
    SenEnglishTextLabel.setCaption(EnglishTextLabel(current).caption());
    SetSenWords();
    SenChineseLabel.setCaption(ChineseTextLabel(current).caption());
    form15().Label2.setCaption(SenChineseLabel.caption());
    MiniChineseTextLabel.setCaption(SenChineseLabel.caption());
    MiniChineseTextLabel.setAutoSize(true);
    VoiceEnglishTextLabel.setCaption(SenEnglishTextLabel.caption());
    VoiceChineseTextLabel.setCaption(SenChineseLabel.caption());
    Label1(69).setCaption(SenChineseLabel.caption());

    // The English of free spelling, in clear or masked, and the menu item offering the other.
    if (equalsOrUnevaluable(WriteEnglishCheck, 0)) {
        SetWriteSenEnglishLabel();
        menus.SetEnglishText.setCaption(QStringLiteral("显示英文"));
    } else {
        WriteSenEnglishLabel.setCaption(SenEnglishTextLabel.caption());
        RichTextBox2.setText(SenEnglishTextLabel.caption());
        menus.SetEnglishText.setCaption(QStringLiteral("隐藏英文"));
    }

    // The note, or the add-note prompt while the Chinese shows. The same sentence shown again
    // (a repeated reading) leaves a note being typed as it stands, and the prompt never covers
    // the box that has the keyboard.
    const int sentence = static_cast<int>(f.toVal());
    if (noteBoxKeyboard_ != nullptr && noteBoxSentence_ == sentence) {
        // The other box shows what is being typed, as a key's release would make it.
        const QString typed = noteBoxKeyboard_->text();
        for (platform::forms::TextBox* box : {&SenNoteText, &AllNoteText}) {
            if (box != noteBoxKeyboard_ && box->text() != typed) {
                box->setText(typed);
            }
        }
    } else {
        SenNoteText.setText(platform::runtime::trim(S3.toText()));
        AllNoteText.setText(SenNoteText.text());
        // Another sentence's note shown: nothing the learner typed or emptied is in the box.
        noteEmptied_ = false;
    }
    noteBoxSentence_ = sentence;
    noteTyped_ = false;
    NoneNotePicture.setVisible(equalsOrUnevaluable(SenChineseCheck, 1) &&
                               SenNoteText.text().isEmpty() && noteBoxKeyboard_ == nullptr);

    // The dictation starts afresh, and the settings file restores this sentence next time.
    WriteWordText.setText(QString());
    WriteLetterCount = 0;
    WordCuePicture.setVisible(false);
    CueStep = 0;
    SetCueStart();
    StartSenIndex = f;

    // The marks of sentences already dictated, in the two test modes only.
    const bool scored = !S4.toText().isEmpty();
    if (equalsOrUnevaluable(WriteTestMode, 1)) {
        Picture7(35).setVisible(scored);
    }
    if (menus.BackTestSet(1).isChecked()) {
        Picture7(42).setVisible(scored);
    }

    // The English wraps at the width of the text view, or of the video area in full screen.
    const float lineWidthBase = menus.AllScreen.caption() == QStringLiteral("全屏播放")
                                    ? TextPicture.width()
                                    : Picture8.width();
    SenLineWidth = static_cast<double>(lineWidthBase - 800 * r);
    WrapSentenceLabel(SenEnglishTextLabel, Label1(57).height());
    VoiceEnglishTextLabel.setWidth(SenEnglishTextLabel.width());
    VoiceEnglishTextLabel.setHeight(SenEnglishTextLabel.height());
    VoiceEnglishTextLabel.setFontSize(SenEnglishTextLabel.fontSize());

    // The line width of free spelling.
    WriteLineWidth = static_cast<double>(TextPicture.width() - 760 * r);
    SetWriteSenWords();

    // The clear English leaves the mask's font; the rich-text box lies over the label.
    if (equalsOrUnevaluable(WriteEnglishCheck, 1) &&
        WriteSenEnglishLabel.fontName() == QStringLiteral("Times New Roman")) {
        WriteSenEnglishLabel.setFontName(QStringLiteral("Arial"));
        RichTextBox2.setFontName(QStringLiteral("Arial"));
    }
    RichTextBox2.setTop(WriteSenEnglishLabel.top());
    RichTextBox2.setLeft(WriteSenEnglishLabel.left());
    RichTextBox2.setHeight(WriteSenEnglishLabel.height());
    RichTextBox2.setWidth(WriteSenEnglishLabel.width() + 60 * r);

    // The rows of the panels, closer together in the YaHei font.
    const bool yaHei = SenYaHei.toFlag().value_or(false);
    const int lastWord = static_cast<int>(SenWordCount.toVal());
    SenChineseLabel.setTop(bottom(SenWordLabel(lastWord)) + (yaHei ? 75 : 135) * r);
    SoundChineseModePicture.setTop(SenChineseLabel.top());
    SoundChineseModePicture.setHeight(layout::heightAboveButtonBar(
        ClickWordModePicture.height(), SoundChineseModePicture.top(), 550, r));
    Label1(69).setTop(SenChineseLabel.top());
    WrapSentenceLabel(SenChineseLabel, Label1(53).height());
    VoiceChineseTextLabel.setWidth(SenChineseLabel.width());
    VoiceChineseTextLabel.setHeight(SenChineseLabel.height());
    SenNoteText.setTop(bottom(SenChineseLabel) + (yaHei ? 90 : 155) * r);
    NoneNotePicture.setTop(SenNoteText.top());
    Label1(2).setTop(SenNoteText.top());
    SenNoteCheckImage.setTop(Label1(2).top());
    SetCnTop();
    WriteSenChineseLabel.setTop(bottom(WriteSenEnglishLabel) + (yaHei ? 60 : 125) * r);
    layout::placeNoteBox(*this);
    WriteSenChineseLabel.setHeight(SenChineseLabel.height());
    WriteSenChineseLabel.setWidth(SenChineseLabel.width());
    Label1(4).setTop(WriteSenChineseLabel.top());
    // The switch centred on its caption "中文：", as the English row's switch is on "英文：".
    ChineseCheckImage.setTop(Label1(4).top() + Label1(4).height() / 2 -
                             ChineseCheckImage.height() / 2);
    WriteText.setTop(bottom(WriteSenChineseLabel) + 110 * r);
    Label1(5).setTop(WriteText.top() + Label1(57).height() / 2 - Label1(5).height() / 2);
    Label1(6).setTop(Label1(5).top() - 15 * r);
}

}  // namespace Didede
