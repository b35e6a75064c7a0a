// Reading and stepping in the mini play bar: the reading of the current sentence with the engine
// in use, the repeat step that the main window's end watchers wake after every reading, the next
// and previous sentence (after the last one, sentence 1 again or the next lesson), reading again
// with a fresh count, and the two speeds.
#include <algorithm>

#include "lumeno/minibar/form3.h"
#include "lumeno/minibar/mini_bar_text.h"
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/move_gate.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

using platform::runtime::val;

const QString kNextSentence = QStringLiteral("下一句(&N) ");
const QString kNextLesson = QStringLiteral("下一课(&N) ");
const QString kFirstSentence = QStringLiteral("首句(&F) ");

// The readings of the current sentence so far, counted by the watcher of the engine in use.
double readingsSoFar() {
    Form6& main = form6();
    return main.Option2.value() ? main.rPlayNum.toVal() : main.PlayNum.toVal();
}

}  // namespace

void Form3::CutRecord() {
    const QString& text = form6().kewen;
    // A last record without its closing "*" runs to the end of the text.
    const int end = RecordEnd > RecordStart ? RecordEnd : static_cast<int>(text.size()) + 1;
    CurrentRecord = RecordStart < 1 ? QString() : text.mid(RecordStart, end - RecordStart - 1);
}

void Form3::Command4_Click() {
    form6().PlaySpan();
}

void Form3::Timer1_Timer() {
    // One step per end of reading.
    Timer1.setEnabled(false);
    // Again while the count is below the setting, then on to the next sentence.
    const double n = val(mcr);
    if (readingsSoFar() < n) {
        form6().PlaySpan();
    }
    if (readingsSoFar() >= n) {
        // The step waits at the gate while something the learner typed holds the program, and
        // is made then only if the learner has not moved meanwhile.
        platform::forms::MoveGate::pass(&Timer1, [this, at = Label2.caption()] {
            if (isVisible() && Label2.caption() == at) {
                Command1_Click();
            }
        });
    }
}

void Form3::AR6_Click() {
    // A pending repeat step is dropped and the count starts again.
    Timer1.setEnabled(false);
    form6().PlayNum = 0;
    form6().rPlayNum = 0;
    Command4_Click();
}

void Form3::Command1_Click() {
    Form6& main = form6();
    Command2.setEnabled(true);
    AR2.setEnabled(true);
    // One record on.
    RecordStart = RecordEnd;
    RecordEnd = StarAfter(main.kewen, RecordStart);
    const double total = val(Label3.caption());
    Label2.setCaption(QString::number(val(Label2.caption()) + 1));

    // Past the last sentence: sentence 1 again, or the next lesson. A lesson without sentences
    // never goes on by itself, so a run of empty lessons cannot chain openings.
    if (total < val(Label2.caption())) {
        if (main.Check2.value() != 0 && total >= 1) {
            main.MiniNextLesson();
            return;
        }
        RecordStart = 1;
        RecordEnd = StarAfter(main.kewen, 1);
        Label2.setCaption(QStringLiteral("1"));
        Command2.setEnabled(false);
        AR2.setEnabled(false);
    }

    CutRecord();
    ShowSentence();

    // The caption of the next step on the last sentence.
    if (Label3.caption() != Label2.caption()) {
        AR3.setCaption(kNextSentence);
    } else {
        AR3.setCaption(main.Check2.value() != 0 ? kNextLesson : kFirstSentence);
    }
}

void Form3::Command2_Click() {
    const QString& text = form6().kewen;
    if (RecordStart <= 1) {
        // Already on the first record: nothing before it.
        Command2.setEnabled(false);
        AR2.setEnabled(false);
        return;
    }
    RecordEnd = RecordStart;
    RecordStart = StarBefore(text, RecordEnd);
    CutRecord();
    const double number = val(Label2.caption()) - 1;
    Label2.setCaption(QString::number(number));
    if (number == 1) {
        Command2.setEnabled(false);
        AR2.setEnabled(false);
    }
    ShowSentence();
    AR3.setCaption(kNextSentence);
}

// ---- Speeds ---------------------------------------------------------------------------------

void Form3::SlowPlay_Click() {
    Form6& main = form6();
    if (!main.Option1.value()) {
        platform::forms::MsgBox(QStringLiteral("该功能仅在使用默认发音引擎时有效。"),
                                platform::forms::vbInformation, QStringLiteral("提示"));
        return;
    }
    NormalPlay.setChecked(false);
    SlowPlay.setChecked(true);
    form18().NormalPlay.setChecked(false);
    form18().SlowPlay.setChecked(true);
    // The options' clicks store the speed.
    main.Option6.setValue(false);
    main.Option7.setValue(true);
    form14().WindowsMediaPlayer1().setRate(0.5);
}

void Form3::NormalPlay_Click() {
    Form6& main = form6();
    NormalPlay.setChecked(true);
    SlowPlay.setChecked(false);
    form18().NormalPlay.setChecked(true);
    form18().SlowPlay.setChecked(false);
    main.Option6.setValue(true);
    main.Option7.setValue(false);
    form14().WindowsMediaPlayer1().setRate(1.0);
}

}  // namespace lumeno
