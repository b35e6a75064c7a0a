// Stepping through the lesson and playing: next, previous and first sentence, the end of the
// lesson (start again or the next lesson), the play command, the repeat step that the main
// window's end watchers wake after every play, the spinners of the repeat count and the pause,
// the last-sentence tip and the focus timer of the spelling box.
#include "lumeno/sentence/form1.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "platform/forms/move_gate.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

using platform::runtime::cDbl;
using platform::runtime::cInt;
using platform::runtime::val;

const QString kNextSentence = QStringLiteral("下一句");
const QString kNextLesson = QStringLiteral("下一课");
const QString kFirstSentence = QStringLiteral("首句");

// The position of the first "*" after `pos` (1-based), 0 when there is none.
int starAfter(const QString& text, int pos) {
    const int found = text.indexOf(QLatin1Char('*'), pos < 0 ? 0 : pos);
    return found < 0 ? 0 : found + 1;
}

// The engine chosen on the main window now (read at every use): the media player, else MCI,
// else RealAudio.
Form6::SoundEngine chosenEngine() {
    Form6& main = form6();
    if (main.Option1.value()) {
        return Form6::SoundEngine::MediaPlayer;
    }
    return main.Option5.value() ? Form6::SoundEngine::Mci : Form6::SoundEngine::RealAudio;
}

// The pause timer's interval for a pause in seconds.
int pauseInterval(int seconds) {
    return seconds * 1000 + 10;
}

}  // namespace

void Form1::CutRecord() {
    const QString& text = form6().kewen;
    if (SenStartStar < 1) {
        SenRecord.clear();
        return;
    }
    // A last record without its closing "*" runs to the end of the text.
    const int end = SenEndStar > SenStartStar ? SenEndStar : static_cast<int>(text.size()) + 1;
    SenRecord = text.mid(SenStartStar, end - SenStartStar - 1);
}

void Form1::ShowAndPlayRecord() {
    CutRecord();
    mkd();
    if (cDbl(Label6.caption()).value_or(0) < 1) {
        return;  // a lesson without sentences has nothing to play
    }
    if (val(Label12.caption()) > 0 || !cDbl(Label12.caption())) {
        // A count that is no number fails its test, and the failed test is skipped: it plays.
        Command4_Click();
    }
}

void Form1::Command1_Click() {
    Form6& main = form6();
    KeepTypedNote();
    // One record on.
    Command2.setEnabled(true);
    SenStartStar = SenEndStar;
    SenEndStar = starAfter(main.kewen, SenStartStar);
    const std::optional<double> current = cDbl(Label7.caption());
    if (current) {
        Label7.setCaption(QString::number(*current + 1));
    }
    const std::optional<double> number = cDbl(Label7.caption());
    const std::optional<double> total = cDbl(Label6.caption());

    // The button's caption on the last sentence.
    if (number && total) {
        if (*number != *total) {
            Command1.setCaption(kNextSentence);
        } else if (main.Check2.value() != 0) {
            Command1.setCaption(kNextLesson);
        } else {
            SenTipPicture.setVisible(false);
            Command1.setCaption(kFirstSentence);
        }
    }

    // Within the lesson: show and play.
    if (!number || !total || *number <= *total) {
        ShowAndPlayRecord();
        return;
    }

    // Past the last sentence: start again, or on to the next lesson. An empty lesson never
    // goes on by itself, so a run of empty lessons cannot chain openings.
    SenTipPicture.setVisible(false);
    if (main.Check2.value() == 0 || *total < 1) {
        SenStartStar = 1;
        SenEndStar = starAfter(main.kewen, 1);
        Label7.setCaption(QStringLiteral("1"));
        Command2.setEnabled(false);
        ShowAndPlayRecord();
        return;
    }
    main.SenNextLesson();
}

void Form1::Command2_Click() {
    KeepTypedNote();
    const QString& text = form6().kewen;
    Command1.setCaption(kNextSentence);
    if (SenStartStar <= 1) {
        // Already on the first record: nothing before it.
        Command2.setEnabled(false);
        SenTipPicture.setVisible(false);
        return;
    }
    SenEndStar = SenStartStar;
    SenStartStar = text.lastIndexOf(QLatin1Char('*'), SenEndStar - 2) + 1;
    CutRecord();
    if (const std::optional<double> current = cDbl(Label7.caption())) {
        Label7.setCaption(QString::number(*current - 1));
        if (*current - 1 == 1) {
            Command2.setEnabled(false);
        }
    }
    mkd();
    if (val(Label12.caption()) > 0 || !cDbl(Label12.caption())) {
        Command4_Click();
    }
    SenTipPicture.setVisible(false);
}

void Form1::ThisLabel_Click() {
    KeepTypedNote();
    SenStartStar = 1;
    SenEndStar = starAfter(form6().kewen, 1);
    Label7.setCaption(QStringLiteral("1"));
    Command2.setEnabled(false);
    ShowAndPlayRecord();
    SenTipPicture.setVisible(false);
    Command1.setCaption(kNextSentence);
}

void Form1::Command1_MouseMove(int, int, float, float) {
    if (Command1.caption() == kNextLesson) {
        SenTipPicture.setVisible(true);
    }
}

void Form1::Command4_Click() {
    Form6& main = form6();
    CurrentReadSen = true;
    // The A-B hint starts again from its first point.
    SetABHint(QStringLiteral("请点击选择开始点"));
    // Always the whole sentence, also after an A-B repeat narrowed the span.
    main.kv1 = SenSpanStart;
    main.kv2 = SenSpanEnd;
    main.rv1 = SenSpanStart;
    main.rv2 = SenSpanEnd;
    main.PlaySpan();
    ABStep = 0;
    if (Picture2.isVisible()) {
        Text1.setFocus();
    }
}

void Form1::Command4_MouseDown(int button, int, float, float) {
    if (button == platform::forms::vbRightButton) {
        popupMenu(form18().RightMenu);
    }
}

void Form1::Timer1_Timer() {
    Form6& main = form6();
    Timer1.setEnabled(false);
    const double n = val(Label12.caption());
    const double played = chosenEngine() == Form6::SoundEngine::RealAudio ? main.rPlayNum.toVal()
                                                                          : main.PlayNum.toVal();
    if (played < n) {
        main.PlaySpan();  // the span now set: the A-B segment while one is set
    }
    if (SenAutoPlay && played >= n) {
        // The step waits at the gate while a box typed for this sentence holds it, and is made
        // then only if the learner has not moved meanwhile.
        const QString at = Label7.caption();
        platform::forms::MoveGate::pass(&Timer1, [this, at] {
            if (isVisible() && SenAutoPlay && Label7.caption() == at) {
                Command1_Click();
            }
        });
    }
}

void Form1::Timer2_Timer() {
    Timer2.setEnabled(false);
    // A box the learner clicked into during that second (the note, the editor's, the meaning
    // editor) keeps the keyboard: the letters typed next are meant for it.
    for (const platform::forms::TextBox* box : {&Text2, &Text3, &Text4, &Text5, &Text6}) {
        if (platform::forms::hasKeyboard(*box)) {
            return;
        }
    }
    Text1.setFocus();
}

void Form1::Command5_Click() {
    if (const std::optional<qint16> count = cInt(Label12.caption())) {
        Label12.setCaption(QString::number(*count + 1));
    }
}

void Form1::Command8_Click() {
    if (const std::optional<qint16> count = cInt(Label12.caption())) {
        const int lower = *count - 1;
        Label12.setCaption(QString::number(lower < 1 ? 0 : lower));
    }
}

void Form1::Command10_Click() {
    if (const std::optional<qint16> pause = cInt(Label13.caption())) {
        const int longer = *pause + 1 > 60 ? 60 : *pause + 1;
        Label13.setCaption(QString::number(longer));
        Timer1.setInterval(pauseInterval(longer));
    }
}

void Form1::Command9_Click() {
    if (const std::optional<qint16> pause = cInt(Label13.caption())) {
        const int shorter = *pause - 1 < 0 ? 0 : *pause - 1;
        Label13.setCaption(QString::number(shorter));
        Timer1.setInterval(pauseInterval(shorter));
    }
}

}  // namespace lumeno
