// The dictated sentence started over: every word to write hidden again, the score back to 100,
// the counters cleared and the sentence played again; and the return from the whole-sentence cue
// to the dictation box, the words it showed hidden again.
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"

namespace Didede {

namespace {

const int kBlack = platform::forms::rgb(0, 0, 0);
constexpr int kWordPointer = 99;

// The word-level strip beside the box, shown when its setting asks for it; the keyboard back on
// the box.
void placeLevelStrip(Form1& f) {
    const float r = f.DpiRatio;
    Form26& strip = form26();
    strip.setLeft(f.left() + f.SenModePicture.left() + f.WriteWordText.left() + 15 * r);
    strip.setTop(f.top() + f.SenModePicture.top() + f.WriteWordText.top() +
                 f.WriteWordText.height() / 2 - strip.height() / 2);
    if (f.TM50.toText() == QStringLiteral("1")) {
        strip.showWithoutActivation(&f);
    }
    f.SetFoc();
}

}  // namespace

void Form1::WriteToRest() {
    Label1(89).setCaption(QStringLiteral("*"));
    CurrentWriteCount = 0;
    const int count = static_cast<int>(SenWordCount.toVal());
    for (int i = 1; i <= count && WriteWordLabel.isLoaded(i); ++i) {
        const bool toWrite = WriteWordLabel(i).mousePointer() == kWordPointer;
        WriteWordLabel(i).setForeColor(toWrite ? AllWordTextPicture.backColor() : kBlack);
        WriteWordLine(i).setVisible(toWrite);
    }
    CueStep = 0;
    WriteWordIndex = 0;
    LastWord = QString();
    WriteWordText.setVisible(true);
    placeLevelStrip(*this);
    WriteSenEnd();
    WordCuePicture.setVisible(false);
    HideWordCard();
    WriteWordText.setText(QString());
    WriteLetterCount = 0;
    WriteCommand(5).setEnabled(true);
    WriteCommand(6).setEnabled(false);
    WriteCommand(4).setVisible(false);
    WrongCountLabel.setCaption(QStringLiteral("0"));
    NextCueCountLabel.setCaption(QStringLiteral("0"));
    WordCueCountLabel.setCaption(QStringLiteral("0"));
    SenFractionLabel.setCaption(QStringLiteral("100"));
    SenPlaySound();
    Text1(2).setVisible(false);
}

void Form1::ReturnWrite() {
    Text1(2).setVisible(false);
    WriteWordText.setVisible(true);
    placeLevelStrip(*this);
    const int hidden = AllWordTextPicture.backColor();
    const int count = static_cast<int>(SenWordCount.toVal());
    for (int i = 1; i <= count && WriteWordLabel.isLoaded(i); ++i) {
        if (WriteWordLine(i).isVisible()) {
            WriteWordLabel(i).setForeColor(hidden);
            WriteWordLabel(i).setBackColor(hidden);
        }
    }
}

}  // namespace Didede
