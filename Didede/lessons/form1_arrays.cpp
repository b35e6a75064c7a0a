// The control arrays of an open lesson: the clearing step before the sentence loop, and the growing
// step of the sentence word arrays that the sentence layout runs for the sentence it lays out.
// Elements are made on demand, start hidden and are never removed; a shorter sentence leaves the
// extra ones hidden.
#include <algorithm>

#include "Didede/state/form1.h"
#include "Didede/video/form15.h"

namespace Didede {

using platform::forms::Control;
using platform::forms::Label;

namespace {

// Setters that leave a control alone when it already holds the value: a reopening of a long
// lesson touches thousands of controls that are hidden and sized already.
void hideIfShown(Control& c) {
    if (c.isVisible()) {
        c.setVisible(false);
    }
}

void sameFontSize(Control& c, float size) {
    if (c.fontSize() != size) {
        c.setFontSize(size);
    }
}

}  // namespace

void Form1::ClearLessonArrays() {
    // The record cursor at the lesson's leading "*".
    ResetRecordScan();

    // Every sentence slot of the previous lesson hidden; the text labels take the font size
    // of their template, so a size set on the template reaches every slot.
    // Each array is walked through its members in index order rather than looked up slot by
    // slot: a long lesson has thousands of them.
    const int slotCount = BasicLabel.count() - 1;
    using platform::forms::ControlArrayBase;
    for (ControlArrayBase* array : std::initializer_list<ControlArrayBase*>{
             &BasicLabel, &FlashImage, &EnglishTextLabel, &Text2, &ChineseTextLabel,
             &ChinesePointLabel, &SenLine, &HornImage, &NoteImage, &KeyImage, &SenNumLabel,
             &AllVoiceImage, &AllChineseLabel, &Label3}) {
        const QList<Control*> members = array->members();
        const bool sized = array == &EnglishTextLabel || array == &Text2 ||
                           array == &ChineseTextLabel || array == &ChinesePointLabel;
        const float size = sized && !members.isEmpty() ? members.first()->fontSize() : 0;
        for (Control* c : members) {
            if (c->index() < 1 || c->index() > slotCount) {
                continue;
            }
            hideIfShown(*c);
            if (sized) {
                sameFontSize(*c, size);
            }
        }
    }

    // The full-text word labels hidden; each keeps the key-sentence colour behind a
    // transparent back, so a later highlight only makes it opaque.
    const int labels = AllWordTextLabel.count() - 1;
    for (int j = 1; j <= labels; ++j) {
        Label& word = AllWordTextLabel(j);
        hideIfShown(word);
        word.setForeColor(AllWordTextLabel(0).foreColor());
        sameFontSize(word, AllWordTextLabel(0).fontSize());
        hideIfShown(AllWordLine(j));
        word.setBackColor(static_cast<int>(SenColor.toVal()));
        word.setBackStyle(0);
        hideIfShown(WordShape(j));
    }

    WriteTotal = 0;
}

int Form1::SentenceWordLimit() {
    int limit = form15().Label1.maxIndex();
    for (const platform::forms::ControlArrayBase* array :
         std::initializer_list<const platform::forms::ControlArrayBase*>{
             &SenWordLabel, &KeyWordPicture, &RecordWordLabel, &ClickWordLabel, &ClickWordLine,
             &WriteWordLabel, &WriteWordLine, &SenTipLabel, &CurrentWordSenLabel,
             &CurrentWordSenLine, &OrderLabel, &OrderLine, &BackLabel, &BackLine,
             &ShowClickLabel}) {
        limit = std::min(limit, array->maxIndex());
    }
    return limit;
}

void Form1::GrowSentenceWordArrays(int count) {
    // Members are made for the sentence being laid out, not for the lesson's longest one at its
    // opening: a sentence of tens of thousands of tokens made sixteen controls per token before
    // the lesson showed, even when that sentence was never shown. Each array grows from its own
    // last member, so an array that lost its run-time members (its window unloaded) gets them back.
    auto& subtitles = form15().Label1;
    const int last = std::min(count, SentenceWordLimit());
    int first = last + 1;
    for (const platform::forms::ControlArrayBase* array :
         std::initializer_list<const platform::forms::ControlArrayBase*>{
             &SenWordLabel, &KeyWordPicture, &RecordWordLabel, &ClickWordLabel, &ClickWordLine,
             &WriteWordLabel, &WriteWordLine, &SenTipLabel, &subtitles, &CurrentWordSenLabel,
             &CurrentWordSenLine, &OrderLabel, &OrderLine, &BackLabel, &BackLine,
             &ShowClickLabel}) {
        first = std::min(first, array->ubound() + 1);
    }
    // Member by member across the arrays, so that each panel's labels and underlines are made
    // in the order they always were.
    for (int k = std::max(first, 1); k <= last; ++k) {
        SenWordLabel.load(k);
        KeyWordPicture.load(k);
        RecordWordLabel.load(k);
        ClickWordLabel.load(k);
        ClickWordLine.load(k);
        WriteWordLabel.load(k);
        WriteWordLine.load(k);
        SenTipLabel.load(k);
        subtitles.load(k);
        CurrentWordSenLabel.load(k);
        CurrentWordSenLine.load(k);
        OrderLabel.load(k);
        OrderLine.load(k);
        BackLabel.load(k);
        BackLine.load(k);
        ShowClickLabel.load(k);
    }
}

}  // namespace Didede
