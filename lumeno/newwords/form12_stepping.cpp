// Stepping through the new words (next, previous, back to the first, on to the next lesson) and
// the timed reading of each: the word the set number of times with its pause, then, when the
// sentence is read at all, the meaning revealed and the sentence the set number of times with its
// pause, then in automatic mode the next word.
#include <algorithm>

#include "lumeno/dictionary/word_dictionary.h"
#include "lumeno/newwords/form12.h"
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "platform/files/paths.h"
#include "platform/forms/move_gate.h"
#include "platform/media/real_player.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

using platform::runtime::val;

const QString kMark = QStringLiteral("☆");

// 1-based position of the first "☆" after position `after`; 0 when none.
int markAfter(const QString& text, int after) {
    const qsizetype at = text.indexOf(kMark, std::max(after, 0));
    return at < 0 ? 0 : static_cast<int>(at) + 1;
}

// 1-based position of the last "☆" before position `before`; 0 when none.
int markBefore(const QString& text, int before) {
    if (before <= 1) {
        return 0;
    }
    const qsizetype at = text.lastIndexOf(kMark, before - 2);
    return at < 0 ? 0 : static_cast<int>(at) + 1;
}

bool automaticMode() {
    return form18().WordPlayMode.caption() == QStringLiteral("切换至手动模式");
}

}  // namespace

void Form12::PlaceWordNumber() {
    Label12.setLeft((Label12.width() <= 110 * DpiFactor ? 3855 : 3815) * DpiFactor);
}

void Form12::Command1_Click() {
    Form6& main = form6();
    Command2.setEnabled(true);
    CurrentMark = markAfter(main.kewen, CurrentMark);
    if (CurrentMark > 0) {
        Label12.setCaption(QString::number(val(Label12.caption()) + 1));
        iot();
        return;
    }
    // The current word was the last one.
    if (main.Check2.value() == 0) {
        CurrentMark = markAfter(main.kewen, 0);
        Label12.setCaption(QStringLiteral("1"));
        Command2.setEnabled(false);
        iot();
    } else {
        // The main window closes this window and opens it again on the next lesson, at its
        // first word; nothing more is done here.
        main.KeyNextLesson();
    }
}

void Form12::iot() {
    const Form6& main = form6();
    ShowWordCard();
    // A phrase counts as two words: its second word is not shown on its own.
    if (Entry.found() && NextMark > 0) {
        CurrentMark = NextMark;
        Label12.setCaption(QString::number(val(Label12.caption()) + 1));
    }
    PlaceWordNumber();
    if (val(Label11.caption()) != val(Label12.caption())) {
        Command1.setCaption(QStringLiteral("下一词"));
    } else if (main.Check2.value() != 0) {
        Command1.setCaption(QStringLiteral("下一课"));
    } else {
        SenTipPicture.setVisible(false);
        Command1.setCaption(QStringLiteral("首词"));
    }
}

void Form12::Command2_Click() {
    const QString& text = form6().kewen;
    Command1.setCaption(QStringLiteral("下一词"));
    SenTipPicture.setVisible(false);
    Label12.setCaption(QString::number(val(Label12.caption()) - 1));
    PlaceWordNumber();
    const int before = markBefore(text, CurrentMark);
    if (before == 0) {
        Command2.setEnabled(false);
        return;
    }
    CurrentMark = before;
    ShowWordCard();
    if (markBefore(text, CurrentMark) == 0) {
        Command2.setEnabled(false);
    }
}

void Form12::ThisLabel_Click() {
    CurrentMark = markAfter(form6().kewen, 0);
    Label12.setCaption(QStringLiteral("1"));
    Command2.setEnabled(false);
    iot();
    SenTipPicture.setVisible(false);
}

void Form12::Command4_Click() {
    // The read-aloud of the sentence from its start, with the end watcher around the seek.
    form6().PlaySpan();
    Text3.setFocus();
}

void Form12::Command5_Click() {
    Form6& main = form6();
    main.StopSentenceSound();
    Timer4.setEnabled(false);
    Timer4.setEnabled(true);
    // A headword that is not one path component has no sound.
    const QString sound = platform::files::resolve(WordCardSoundPath(SoundWord));
    if (!sound.isEmpty()) {
        if (main.Option2.value()) {
            platform::media::RealPlayer& player = form16().RealAudio2();
            player.setSource(sound);
            player.doPlay();
        } else if (main.Option1.value()) {
            form14().WindowsMediaPlayer2().setUrl(sound);
        } else if (main.Option5.value()) {
            main.MMControl2.setCommand(QStringLiteral("close"));
            main.MMControl2.setFileName(sound);
            main.MMControl2.setCommand(QStringLiteral("open"));
            main.MMControl2.setCommand(QStringLiteral("play"));
        }
    }
    Text3.setFocus();
}

void Form12::Timer4_Timer() {
    Timer4.setEnabled(false);
    Timer1.setEnabled(true);
    wPlayNum += 1;
}

void Form12::Timer1_Timer() {
    Timer1.setEnabled(false);
    // The word again.
    if (wPlayNum < val(Label6.caption())) {
        Command5_Click();
        return;
    }
    // The meaning shows and the sentence is read, or the next word comes.
    if (val(Label8.caption()) != 0) {
        Label5.setCaption(nys);
        Label5.setForeColor(platform::forms::rgb(255, 255, 255));
        Command4_Click();
    } else if (automaticMode()) {
        StepOnByItself();
    }
}

void Form12::StepOnByItself() {
    platform::forms::MoveGate::pass(this, [this, at = CurrentMark] {
        if (isVisible() && automaticMode() && CurrentMark == at) {
            Command1_Click();
        }
    });
}

void Form12::Timer2_Timer() {
    Form6& main = form6();
    Timer2.setEnabled(false);
    const double count = main.Option2.value() ? main.rPlayNum.toVal() : main.PlayNum.toVal();
    if (count < val(Label8.caption())) {
        main.PlaySpan();
    } else if (automaticMode()) {
        StepOnByItself();
    }
}

void Form12::Timer3_Timer() {
    Timer3.setEnabled(false);
    Text3.setFocus();
}

}  // namespace lumeno
