// The layout pass's rules for the sentence block and the rows of each sentence mode: the wrap
// width, the English and Chinese lines wrapped to it, the note under them, the copies of the lines
// in the other panels, and every message, result and cue panel under the block.
//
// Each rule skips by itself when a control it reads or sets is missing (a sentence not laid out
// yet, a blank or slot of a test not set up), so the control keeps its place.
#include "Didede/layout/form1_layout_p.h"
#include "Didede/layout/layout_rules_p.h"
#include "Didede/menus/form2.h"
#include "Didede/sentence/chinese_line_copies.h"
#include "Didede/state/form1.h"
#include "platform/runtime/variant.h"

namespace Didede {

using layout::bottomOf;
using layout::loaded;
using platform::runtime::equalsOrUnevaluable;

namespace {

// The gap under a sentence line: tighter in the YaHei sentence font.
float gap(const Variant& yaHei, float plain, float tight) {
    return yaHei.toFlag().value_or(false) ? tight : plain;
}

// A panel's visibility as a condition: a missing panel cannot be asked, and a condition that
// cannot be evaluated takes its first branch.
bool shownOrUnknown(const platform::forms::Control& panel) {
    return !loaded({&panel}) || panel.isVisible();
}

}  // namespace

namespace layout {

void placeNoteBox(Form1& form) {
    const float r = form.DpiRatio;
    platform::forms::TextBox& box = form.SenNoteText;
    box.setHeight(form.SenModePicture.height() - box.top() - 690 * r);
    keepWithin(box, form.ModeShape(3), 60 * r);
    const float needed = box.textHeight();
    if (needed < box.height()) {
        box.setHeight(needed);
    }
}

}  // namespace layout

void Form1::LayoutNoteFirstSize() {
    // The note box's first size (its height is set again under the Chinese line).
    const float r = DpiRatio;
    SenNoteText.setWidth(SenModePicture.width() - SenChineseLabel.left() - 300 * r);
    SenNoteText.setHeight(SenModePicture.height() - 2800 * r);
    // The note box's rules measure it from the Chinese line's Left and down to the button row,
    // while the box starts right of its caption "注释：": it stays inside the panel's frame.
    layout::keepWithin(SenNoteText, ModeShape(3), 60 * r);
}

void Form1::LayoutEnglishLine() {
    // The English line wraps at the text view's width, or at the video area's in full screen.
    const float r = DpiRatio;
    const float base = form2().AllScreen.caption() == QStringLiteral("全屏播放")
                           ? TextPicture.width()
                           : Picture8.width();
    SenLineWidth = static_cast<double>(base - 800 * r);
    if (loaded({&Label1(57)})) {
        WrapSentenceLabel(SenEnglishTextLabel, Label1(57).height());
    }
    VoiceEnglishTextLabel.setWidth(SenEnglishTextLabel.width());
    VoiceEnglishTextLabel.setHeight(SenEnglishTextLabel.height());
    WriteLineWidth = static_cast<double>(TextPicture.width() - 760 * r);
}

void Form1::LayoutChineseLinePlace() {
    // The Chinese line starts under the last line of the word labels. Member 0 is the template
    // of the word labels, not a word: with no word laid out the line stays.
    const int last = static_cast<int>(SenWordCount.toVal());
    platform::forms::Label& lastWord = SenWordLabel(last);
    if (last < 1 || !loaded({&lastWord})) {
        return;
    }
    const float r = DpiRatio;
    SenChineseLabel.setTop(bottomOf(lastWord) + gap(SenYaHei, 135, 75) * r);
    SoundChineseModePicture.setTop(SenChineseLabel.top());
    SoundChineseModePicture.setHeight(layout::heightAboveButtonBar(
        ClickWordModePicture.height(), SoundChineseModePicture.top(), 550, r));
}

void Form1::LayoutChineseLineSizeAndNote() {
    // The Chinese line wrapped, the note row under it.
    const float r = DpiRatio;
    if (loaded({&Label1(53)})) {
        WrapSentenceLabel(SenChineseLabel, Label1(53).height());
    }
    VoiceChineseTextLabel.setWidth(SenChineseLabel.width());
    VoiceChineseTextLabel.setHeight(SenChineseLabel.height());
    SenNoteText.setTop(bottomOf(SenChineseLabel) + gap(SenYaHei, 155, 90) * r);
    NoneNotePicture.setTop(SenNoteText.top());
    if (loaded({&Label1(2)})) {
        Label1(2).setTop(SenNoteText.top());
        SenNoteCheckImage.setTop(Label1(2).top());
    }
}

void Form1::LayoutSentenceCopiesAndWriteRows() {
    const float r = DpiRatio;
    // The copies of the lines in the other panels.
    if (SenLineWidth.toVal() > 0) {
        VoiceChineseTextLabel.setWidth(static_cast<float>(SenLineWidth.toVal()));
    }
    WriteSenChineseLabel.setTop(bottomOf(WriteSenEnglishLabel) + gap(SenYaHei, 125, 60) * r);
    RichTextBox2.setTop(WriteSenEnglishLabel.top());
    RichTextBox2.setLeft(WriteSenEnglishLabel.left());
    layout::placeNoteBox(*this);
    copyChineseLineToDictationAndRecall(*this);
    WriteSenChineseLabel.setHeight(SenChineseLabel.height());
    WriteSenChineseLabel.setWidth(SenChineseLabel.width());

    // The free-spelling rows under the Chinese line.
    if (loaded({&Label1(4)})) {
        Label1(4).setTop(WriteSenChineseLabel.top());
    }
    // The switch centred on its caption "中文：", as the English row's switch is on "英文：".
    if (loaded({&Label1(4)})) {
        ChineseCheckImage.setTop(Label1(4).top() + Label1(4).height() / 2 -
                                 ChineseCheckImage.height() / 2);
    }
    WriteText.setTop(bottomOf(WriteSenChineseLabel) + 110 * r);
    if (loaded({&Label1(5), &Label1(57)})) {
        Label1(5).setTop(WriteText.top() + Label1(57).height() / 2 - Label1(5).height() / 2);
        if (loaded({&Label1(6)})) {
            Label1(6).setTop(Label1(5).top() - 15 * r);
        }
    }
}

void Form1::LayoutDictationResultPanel() {
    // The dictation result panel under the Chinese line, lower while a message shows above it.
    platform::forms::PictureBox& result = Picture7(27);
    if (!loaded({&result})) {
        return;
    }
    // Reverse dictation's input area stands under its Chinese line: the strip goes under the
    // input area (and its notice), wherever the lesson was reached from.
    if (equalsOrUnevaluable(ModeIndex, 11) && loaded({&Picture7(2), &Picture7(3), &Label1(64)})) {
        PlaceBackNotice();
        return;
    }
    float k = 645;
    if (equalsOrUnevaluable(ModeIndex, 4)) {
        k = shownOrUnknown(Picture7(5)) ? 590 : 210;
    } else if (shownOrUnknown(Picture7(2))) {
        k = 1025;
    }
    result.setTop(SenModePicture.top() + bottomOf(SenChineseLabel) + k * DpiRatio);
}

void Form1::LayoutWordFillCueRow() {
    // The word-fill cue row: the messages under the cue labels, the typing box over the word.
    const float r = DpiRatio;
    const int current = static_cast<int>(CurrentWriteIndex.toVal());
    const platform::forms::Label& word = SenWordLabel(current);
    // With no word current (none chosen yet) the box would stand empty in the panel's corner,
    // over the cue labels: it shows only over a word.
    CurrentWordWriteText.setVisible(current >= 1 && loaded({&word}));
    bool empty = true;
    for (int i = 0; i <= 3; ++i) {
        empty = empty && CurrentWordTextLabel(i).caption().isEmpty();
    }
    // The notices under the cue row, cue or no cue (the Chinese line above it stays readable).
    if (loaded({&Picture7(0), &CurrentWordTextLabel(1)})) {
        Picture7(0).setTop(bottomOf(CurrentWordTextLabel(1)) + 132 * r);
        if (loaded({&Picture7(59)})) {
            Picture7(59).setTop(Picture7(0).top());
        }
        // The wrong-word notice in the completion notice's place.
        if (loaded({&Picture7(123)})) {
            Picture7(123).setTop(Picture7(0).top());
        }
    }
    if (empty) {
        return;
    }
    if (current >= 1 && loaded({&word})) {
        CurrentWordWriteText.setLeft(word.left());
        CurrentWordWriteText.setTop(word.top());
        CurrentWordWriteText.setWidth(word.width());
        if (loaded({&Label1(59)})) {
            CurrentWordWriteText.setWidth(
                std::max(CurrentWordWriteText.width(), layout::answerBoxNarrowest(*this)));
        }
        CurrentWordWriteText.setHeight(word.height());
        layout::makeRoomAroundWordFillBox(*this);
    }
    platform::forms::Line& line = CurrentWordSenLine(current);
    const platform::forms::Line& from = WriteWordLine(current);
    if (loaded({&line, &from})) {
        line.setX1(from.x1());
        line.setX2(from.x2());
        line.setY1(from.y1());
        line.setY2(from.y2());
    }
}

void Form1::LayoutWriteEnglishRow() {
    // The free-spelling English row.
    if (loaded({&Label1(57)})) {
        EnglishCheckImage.setTop(640 * DpiRatio + Label1(57).height() / 2 -
                                 EnglishCheckImage.height() / 2);
        if (loaded({&Label1(3)})) {
            Label1(3).setTop(EnglishCheckImage.top());
        }
    }
}

void Form1::LayoutWriteTypingBox() {
    // The free-spelling typing box.
    const float r = DpiRatio;
    WriteText.setWidth(static_cast<float>(WriteLineWidth.toVal()) - 60 * r);
    WriteText.setHeight(WriteModePicture.height() - WriteText.top() - 780 * r);
    // To the panel's foot less 780 it ran over the button bar above the hint row: it ends inside
    // the panel's frame, as the other boxes of the panels do.
    layout::keepWithin(WriteText, ModeShape(7), 60 * r);
}

void Form1::LayoutBackDictationMarkers() {
    const float r = DpiRatio;
    // The cue panel of reverse dictation under its input box, never closer than 180 twips to
    // the window's right edge. The 15 twips are unscaled.
    if (equalsOrUnevaluable(ModeIndex, 11) && loaded({&Picture7(3)})) {
        PlaceCuePanelUnderBackInput();
        const float edge = width() - 180 * r;
        if (WordCuePicture.left() + WordCuePicture.width() > edge) {
            WordCuePicture.setLeft(edge - WordCuePicture.width());
        }
    }
    // The popup under the current blank.
    const int blankIndex = static_cast<int>(BackIndex.toVal());
    const platform::forms::Label& blank = BackLabel(blankIndex);
    if (blankIndex >= 1 && loaded({&Picture7(24), &blank})) {
        Picture7(24).setLeft(BackModePicture.left() + blank.left() + blank.width() / 2 - 45 * r);
        Picture7(24).setTop(BackModePicture.top() + bottomOf(blank) + 15 * r);
    }
}

void Form1::LayoutOrderSlotMarker() {
    // The marker on the next ordering slot.
    const float r = DpiRatio;
    const int slotIndex = static_cast<int>(OrderSlotIndex.toVal());
    const platform::forms::Label& slot = OrderLabel(slotIndex);
    if (slotIndex >= 1 && loaded({&Label1(68), &slot})) {
        Label1(68).setLeft(slot.left() + slot.width() / 2 - 60 * r);
        Label1(68).setTop(slot.top() + slot.height() / 2 - 60 * r);
    }
}

void Form1::LayoutOrderingHints() {
    // The ordering hints under the last word tile.
    const int last = static_cast<int>(TestWordCount.toVal());
    const platform::forms::Label& tile = ShowClickLabel(last);
    if (last < 1 || !loaded({&tile})) {
        return;
    }
    // A finished sentence shows its Chinese line where the finish put it, on the sentence's
    // Chinese row above its notice, not under the tiles it no longer shows.
    const float top = Picture7(1).isVisible() ? SenChineseLabel.top()
                                              : bottomOf(tile) + gap(SenYaHei, 150, 90) * DpiRatio;
    Label1(120).setTop(top);
    Label1(121).setTop(top);
}

void Form1::LayoutBackInputArea() {
    // The reverse-dictation input area under its Chinese line.
    if (loaded({&Picture7(3), &Label1(116)})) {
        Picture7(3).setTop(bottomOf(Label1(116)) + 45 * DpiRatio);
    }
}

void Form1::LayoutDoneMessages() {
    // The "done" messages of dictation and free spelling.
    const float r = DpiRatio;
    Picture7(5).setTop(bottomOf(SenChineseLabel) + 180 * r);
    Picture7(31).setTop(WriteText.top() + RichTextBox2.height() + 140 * r);
}

void Form1::LayoutOrderResultPanel() {
    // The ordering result panel under the message, or under the hints.
    const float r = DpiRatio;
    platform::forms::PictureBox& result = Picture7(55);
    if (!loaded({&result})) {
        return;
    }
    if (shownOrUnknown(Picture7(1))) {
        if (loaded({&Picture7(1)})) {
            result.setTop(bottomOf(Picture7(1)) + 60 * r);
        }
    } else if (loaded({&Label1(120)})) {
        result.setTop(bottomOf(Label1(120)) + 135 * r);
    }
}

namespace layout {

float answerBoxNarrowest(Form1& form) {
    platform::forms::Label& gauge = form.Label1(59);
    const QString held = gauge.caption();
    gauge.setCaption(QStringLiteral("A"));
    const float width = gauge.width();
    gauge.setCaption(held);
    return width;
}

}  // namespace layout

}  // namespace Didede
