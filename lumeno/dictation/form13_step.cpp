// The sentence cursor of the dictation test: next, previous and first sentence, the end of the
// lesson (back to sentence 1, or on to the next lesson), redo, the last-sentence tip, and the
// write-back of the current record into the lesson text. Records are addressed by their place
// between the "*" before and after them; every scan stops at the end of the text.
#include "lumeno/dictation/form13.h"
#include "lumeno/shell/form6.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

const QString kNextSentence = QStringLiteral("下一句");
const QString kNextLesson = QStringLiteral("下一课");
const QString kFirstSentence = QStringLiteral("首句");

// The 1-based position of the first "*" after position `pos`; the text's length + 1 when there
// is none (a damaged text's last record runs to its end).
int starAfter(const QString& text, int pos) {
    const qsizetype found = text.indexOf(QLatin1Char('*'), pos < 0 ? 0 : pos);
    return found < 0 ? static_cast<int>(text.size()) + 1 : static_cast<int>(found) + 1;
}

}  // namespace

void Form13::CutRecord() {
    const QString& text = form6().kewen;
    if (RecordStart < 1 || RecordEnd <= RecordStart) {
        CurrentRecord.clear();
        return;
    }
    CurrentRecord = text.mid(RecordStart, RecordEnd - RecordStart - 1);
}

void Form13::CountSentenceNumber() {
    const QString& text = form6().kewen;
    int scan = 0;
    int count = 0;
    do {
        scan = starAfter(text, scan);
        ++count;
    } while (scan <= text.size() && scan < RecordStart);
    Label7.setCaption(QString::number(count));
}

void Form13::Command1_Click() {
    Form6& main = form6();
    const QString& text = main.kewen;
    // One record on.
    Command2.setEnabled(true);
    RecordStart = RecordEnd;
    RecordEnd = starAfter(text, RecordStart);
    if (SentenceCount < 1) {
        // A lesson without records shows no sentence and never moves on by itself.
        RecordStart = 0;
        RecordEnd = 0;
        CurrentRecord.clear();
        Command2.setEnabled(false);
        Label7.setCaption(QStringLiteral("0"));
        BuildBlanks();
        return;
    }
    if (RecordStart >= 1 && RecordStart < text.size()) {
        CutRecord();
    } else if (main.Check2.value() != 0) {
        // Past the last sentence: the next lesson reopens this window before this returns.
        main.WriteNextLesson();
        return;
    } else {
        RecordStart = 1;
        RecordEnd = starAfter(text, 1);
        Command2.setEnabled(false);
        CutRecord();
    }
    // Number, layout, the next button's caption.
    CountSentenceNumber();
    BuildBlanks();
    if (Label6.caption() != Label7.caption()) {
        Command1.setCaption(kNextSentence);
    } else if (main.Check2.value() != 0) {
        Command1.setCaption(kNextLesson);
    } else {
        Command1.setCaption(kFirstSentence);
        SenTipPicture.setVisible(false);
    }
}

void Form13::Command2_Click() {
    const QString& text = form6().kewen;
    Command1.setCaption(kNextSentence);
    SenTipPicture.setVisible(false);
    if (RecordStart <= 1) {
        Command2.setEnabled(false);  // nothing before the first record
        return;
    }
    RecordEnd = RecordStart;
    RecordStart = static_cast<int>(text.lastIndexOf(QLatin1Char('*'), RecordEnd - 2)) + 1;
    CutRecord();
    if (RecordStart == text.indexOf(QLatin1Char('*')) + 1) {
        Command2.setEnabled(false);
    }
    if (const std::optional<double> number = platform::runtime::cDbl(Label7.caption())) {
        Label7.setCaption(QString::number(*number - 1));
    }
    BuildBlanks();
}

void Form13::ThisLabel_Click() {
    RecordStart = 1;
    RecordEnd = starAfter(form6().kewen, 1);
    Command2.setEnabled(false);
    CutRecord();
    CountSentenceNumber();
    BuildBlanks();
    Command1.setCaption(kNextSentence);
    SenTipPicture.setVisible(false);
}

void Form13::Command5_Click() {
    BuildBlanks();
}

void Form13::Command19_Click() {
    Command1_Click();
}

void Form13::Command1_MouseMove(int, int, float, float) {
    if (Command1.caption() == kNextLesson) {
        SenTipPicture.setVisible(true);
    }
}

void Form13::RichTextBox4_LostFocus() {
    SaveSentenceRecord();
}

void Form13::SaveSentenceRecord() {
    using platform::runtime::cStr;
    Form6& main = form6();
    const QString& text = main.kewen;
    if (RecordStart < 1 || RecordStart > text.size() ||
        text.at(RecordStart - 1) != QLatin1Char('*') || RecordEnd <= RecordStart + 1) {
        return;  // no current record to write to
    }
    CurrentRecord = RecordEnglish + QLatin1Char('#') + Label4.caption() + QLatin1Char('#') +
                    RecordScore + QLatin1Char('#') + QLatin1Char(' ') + RichTextBox4.text() +
                    QLatin1Char('#') + cStr(BritishStart) + QLatin1Char('#') + cStr(BritishEnd) +
                    QLatin1Char('#') + cStr(AmericanStart) + QLatin1Char('#') + cStr(AmericanEnd);
    // The record is replaced at its own place, so an equal record elsewhere keeps its score.
    main.kewen = text.left(RecordStart) + CurrentRecord + text.mid(RecordEnd - 1);
    RecordEnd = starAfter(main.kewen, RecordStart);
}

}  // namespace lumeno
