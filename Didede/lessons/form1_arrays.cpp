// The control arrays of an open lesson: the clearing step before the sentence loop and the
// growing step of the current sentence's word arrays after it. Elements are made on demand, start
// hidden and are never removed; a shorter lesson leaves the extra ones hidden.
#include "Didede/state/form1.h"
#include "Didede/video/form15.h"

namespace Didede {

using platform::forms::Control;
using platform::forms::Label;

void Form1::ClearLessonArrays() {
    // 1. The record cursor at the lesson's leading "*".
    ResetRecordScan();

    // 2. Every sentence slot of the previous lesson hidden; the text labels take the font size
    // of their template, so a size set on the template reaches every slot.
    const int slotCount = BasicLabel.count() - 1;
    for (int i = 1; i <= slotCount; ++i) {
        for (Control* c : std::initializer_list<Control*>{
                 &BasicLabel(i), &FlashImage(i), &EnglishTextLabel(i), &Text2(i),
                 &ChineseTextLabel(i), &ChinesePointLabel(i), &SenLine(i), &HornImage(i),
                 &NoteImage(i), &KeyImage(i), &SenNumLabel(i), &AllVoiceImage(i),
                 &AllChineseLabel(i), &Label3(i)}) {
            c->setVisible(false);
        }
        EnglishTextLabel(i).setFontSize(EnglishTextLabel(0).fontSize());
        Text2(i).setFontSize(Text2(0).fontSize());
        ChineseTextLabel(i).setFontSize(ChineseTextLabel(0).fontSize());
        ChinesePointLabel(i).setFontSize(ChinesePointLabel(0).fontSize());
    }

    // 3-4. The full-text word labels hidden; each keeps the key-sentence colour behind a
    // transparent back, so a later highlight only makes it opaque.
    const int labels = AllWordTextLabel.count() - 1;
    for (int j = 1; j <= labels; ++j) {
        Label& word = AllWordTextLabel(j);
        word.setVisible(false);
        word.setForeColor(AllWordTextLabel(0).foreColor());
        word.setFontSize(AllWordTextLabel(0).fontSize());
        AllWordLine(j).setVisible(false);
        word.setBackColor(static_cast<int>(SenColor.toVal()));
        word.setBackStyle(0);
        WordShape(j).setVisible(false);
    }

    // 5.
    WriteTotal = 0;
}

void Form1::GetLonggestSen() {
    LongestSenIndex = 0;
    LongestSenLength = 0;
    // A sentence needs at least two "^" (one token) to count; equal counts keep the earlier one.
    int longest = 1;
    const int slotCount = EnglishTextLabel.count() - 1;
    for (int i = 1; i <= slotCount; ++i) {
        const QString record = BasicLabel(i).caption();
        const qsizetype hash = record.indexOf(QLatin1Char('#'));
        const int carets =
            static_cast<int>(QStringView(record).left(hash < 0 ? record.size() : hash).count(u'^'));
        if (carets > longest) {
            longest = carets;
            LongestSenIndex = i;
            LongestSenLength = carets;
        }
    }
}

void Form1::GrowSentenceWordArrays() {
    GetLonggestSen();
    const int longest = static_cast<int>(LongestSenLength.toVal());
    if (longest <= SenWordLabel.count() - 1) {
        return;
    }
    auto& subtitles = form15().Label1;
    for (int k = 1; k <= longest; ++k) {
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
