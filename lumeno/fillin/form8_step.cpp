// The sentence cursor of the fill-in drill: next, previous and first sentence in both blank modes
// (in new-word mode only records holding a "☆" are exercises), the end of the lesson (back to
// the first, or on to the next lesson), redo; reading the sentence aloud, repeating it after each
// play until the repeat count is reached, and the window's one-shot timers. Records are addressed
// by the "*" before and after them; every scan stops at the end of the text.
#include "lumeno/fillin/form8.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "platform/forms/keys.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

using platform::runtime::val;

const QString kNewWordMark = QStringLiteral("☆");

// The 1-based position of the first "*" after position `pos`; the text's length + 1 when there
// is none (a damaged text's last record runs to its end).
int starAfter(const QString& text, int pos) {
    const qsizetype found = text.indexOf(QLatin1Char('*'), pos < 0 ? 0 : pos);
    return found < 0 ? static_cast<int>(text.size()) + 1 : static_cast<int>(found) + 1;
}

// The 1-based position of the last "*" before position `pos`; 1 when there is none.
int starBefore(const QString& text, int pos) {
    if (pos <= 1) {
        return 1;
    }
    const qsizetype found = text.lastIndexOf(QLatin1Char('*'), pos - 2);
    return found < 0 ? 1 : static_cast<int>(found) + 1;
}

// The 1-based position of the first "☆" after position `pos`; 0 when there is none.
int newWordAfter(const QString& text, int pos) {
    const qsizetype found = text.indexOf(kNewWordMark, pos < 0 ? 0 : pos);
    return found < 0 ? 0 : static_cast<int>(found) + 1;
}

}  // namespace

void Form8::CutRecord() {
    const QString& text = form6().kewen;
    if (RecordStart < 1 || RecordEnd <= RecordStart) {
        CurrentRecord.clear();
        return;
    }
    CurrentRecord = text.mid(RecordStart, RecordEnd - RecordStart - 1);
}

void Form8::TakeRecordAround(int pos) {
    const QString& text = form6().kewen;
    NewWordPos = pos;
    RecordStart = starBefore(text, pos);
    RecordEnd = starAfter(text, pos);
}

void Form8::Command1_Click() {
    Form6& main = form6();
    const QString& text = main.kewen;
    Command2.setEnabled(true);
    // During the opening the window never hands over to the next lesson (it would close and
    // reopen itself from inside its own load): the end of the lesson wraps to its start.
    const bool nextLesson = main.Check2.value() != 0 && !loading_;
    if (FillMode == 0) {
        RecordStart = RecordEnd;
        RecordEnd = starAfter(text, RecordStart);
        if (RecordStart < 1 || RecordStart >= text.size()) {
            // The sentence just left was the last one.
            if (nextLesson) {
                main.WordNextLesson();
                return;
            }
            RecordStart = 1;
            RecordEnd = starAfter(text, 1);
            Command2.setEnabled(false);
        }
        hbs();
        return;
    }
    const int found = newWordAfter(text, RecordEnd);
    if (found > 0) {
        TakeRecordAround(found);
        hbs();
        return;
    }
    if (nextLesson) {
        main.WordNextLesson();
        return;
    }
    // Back to the lesson's first new word (a lesson without one keeps the record shown).
    if (const int first = newWordAfter(text, 1); first > 0) {
        TakeRecordAround(first);
    }
    Command2.setEnabled(false);
    hbs();
}

void Form8::Command2_Click() {
    const QString& text = form6().kewen;
    Command1.setCaption(QStringLiteral("下一句"));
    SenTipPicture.setVisible(false);
    if (FillMode == 0) {
        if (RecordStart <= 1) {
            Command2.setEnabled(false);  // nothing before the first record
            return;
        }
        RecordEnd = RecordStart;
        RecordStart = starBefore(text, RecordEnd);
        CutRecord();
        if (RecordStart == 1) {
            Command2.setEnabled(false);
        }
        Label7.setCaption(QString::number(val(Label7.caption()) - 1));
    } else {
        const qsizetype found =
            RecordStart > 1 ? text.lastIndexOf(kNewWordMark, RecordStart - 2) : -1;
        if (found < 0) {
            Command2.setEnabled(false);  // no earlier new word
            return;
        }
        TakeRecordAround(static_cast<int>(found) + 1);
        CutRecord();
        int ordinal = 0;
        for (qsizetype at = text.indexOf(QLatin1Char('*')); at >= 0 && at + 1 <= RecordStart;
             at = text.indexOf(QLatin1Char('*'), at + 1)) {
            ++ordinal;
        }
        Label7.setCaption(QString::number(ordinal < 1 ? 1 : ordinal));
    }
    BuildBlanks();
}

void Form8::ThisLabel_Click() {
    const QString& text = form6().kewen;
    if (FillMode == 0) {
        RecordStart = 1;
        RecordEnd = starAfter(text, 1);
    } else if (const int first = newWordAfter(text, 1); first > 0) {
        TakeRecordAround(first);
    }
    Command2.setEnabled(false);
    hbs();
    SenTipPicture.setVisible(false);
}

void Form8::Command5_Click() {
    BuildBlanks();
}

void Form8::Command1_MouseMove(int, int, float, float) {
    if (Command1.caption() == QStringLiteral("下一课")) {
        SenTipPicture.setVisible(true);
    }
}

void Form8::Label11_Click(int index) {
    if (index == 2) {
        RevealChinese();
    }
}

void Form8::Command4_Click() {
    form6().PlaySpan();
    Text1.setFocus();
}

void Form8::Command4_MouseDown(int button, int, float, float) {
    if (button == platform::forms::vbRightButton) {
        popupMenu(form18().RightMenu);
    }
}

void Form8::Timer1_Timer() {
    Form6& main = form6();
    Timer1.setEnabled(false);
    const double count = val(Label12.caption());
    if (main.Option2.value()) {
        if (main.rPlayNum.toVal() < count) {
            main.PlaySpan();
        }
    } else if (main.PlayNum.toVal() < count) {
        main.PlaySpan();
    }
}

void Form8::Timer7_Timer() {
    Timer7.setEnabled(false);
    Command4_Click();
}

void Form8::Timer9_Timer() {
    Timer9.setEnabled(false);
    Text1.setFocus();
}

}  // namespace lumeno
