// Reading the sentence aloud: the read-aloud restarts the current sentence in the engine chosen on
// the main window, the repeat timer (woken by the main window's end watchers) plays it again until
// the read count is reached, the spinners set the count and the pause, and the start timer puts
// the focus in the answer box a second after the opening.
#include "lumeno/dictation/form13.h"
#include "lumeno/shell/form6.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

using platform::runtime::cInt;
using platform::runtime::val;

}  // namespace

void Form13::Command4_Click() {
    form6().PlaySpan();
    Text1.setFocus();
}

void Form13::Timer1_Timer() {
    Form6& main = form6();
    Timer1.setEnabled(false);
    const double count = val(Label12.caption());
    if (main.Option1.value() || main.Option5.value()) {
        if (main.PlayNum.toVal() < count) {
            main.PlaySpan();
        }
    } else if (main.Option2.value() && main.rPlayNum.toVal() < count) {
        main.PlaySpan();
    }
}

void Form13::Command6_Click() {
    if (const std::optional<qint16> count = cInt(Label12.caption())) {
        Label12.setCaption(QString::number(*count + 1));
    }
}

void Form13::Command8_Click() {
    if (const std::optional<qint16> count = cInt(Label12.caption())) {
        const int lower = *count - 1;
        Label12.setCaption(QString::number(lower < 1 ? 0 : lower));
    }
}

void Form13::Command10_Click() {
    if (const std::optional<qint16> pause = cInt(Label13.caption())) {
        const int longer = *pause + 1 > 60 ? 60 : *pause + 1;
        Label13.setCaption(QString::number(longer));
        Timer1.setInterval(PauseInterval());
    }
}

void Form13::Command9_Click() {
    if (const std::optional<qint16> pause = cInt(Label13.caption())) {
        const int shorter = *pause - 1 < 0 ? 0 : *pause - 1;
        Label13.setCaption(QString::number(shorter));
        Timer1.setInterval(PauseInterval());
    }
}

void Form13::Timer6_Timer() {
    Timer6.setEnabled(false);
    SenTipPicture.setVisible(false);
    Text1.setFocus();
}

}  // namespace lumeno
