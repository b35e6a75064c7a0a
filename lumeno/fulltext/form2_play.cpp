// Playback on the full-text page: the sentence after the current one is underlined, its Chinese
// (or its mask) shown in the bar, the page scrolled to it and its span played in the engine
// chosen on the main window; the main window's end watcher halts it at its end, counts the play
// and wakes the after-read timer Timer6, which replays the sentence until the read count is
// reached and then, with continuous play, goes on to the next sentence; after the last one the
// next lesson opens when the main window's automatic next lesson is ticked. A left release on a
// run selects and plays its sentence; with Ctrl held it marks or unmarks a new word. F11 loops a
// stretch of the sentence (A-B repeat) while the after-read timer is held.
#include "lumeno/fulltext/form2.h"
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form18.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/form7.h"
#include "platform/forms/keys.h"
#include "platform/forms/move_gate.h"
#include "platform/media/media_player.h"
#include "platform/media/real_player.h"
#include "platform/runtime/numbers.h"

#include <algorithm>

namespace lumeno {

namespace {

using platform::runtime::roundHalfEven;
using platform::runtime::val;

// A pause is held to what the spinner allows.
constexpr double kLongestPause = 60;

// The position of the sentence engine in use, in seconds (A-B repeat).
double enginePosition() {
    Form6& main = form6();
    if (main.Option1.value()) {
        return form14().WindowsMediaPlayer1().currentPosition();
    }
    if (main.Option5.value()) {
        return static_cast<double>(main.MMControl1.position()) / 1000.0;
    }
    return static_cast<double>(form16().RealAudio1().position()) / 1000.0;
}

// Moves the sentence engine in use to `seconds`; MCI plays on from there, as it only moves by a
// new play.
void moveEngineTo(double seconds) {
    Form6& main = form6();
    const qint64 ms = platform::runtime::wholeMilliseconds(seconds);
    if (main.Option1.value()) {
        form14().WindowsMediaPlayer1().setCurrentPosition(seconds);
    } else if (main.Option5.value()) {
        main.MMControl1.setFrom(ms);
        main.MMControl1.setCommand(QStringLiteral("play"));
    } else {
        form16().RealAudio1().seek(ms);
    }
}

}  // namespace

// ---- Shared steps -------------------------------------------------------------------------------

void Form2::StartSound() {
    form6().PlaySpan();
}

void Form2::StopSound() {
    form6().StopSentenceSound();
}

void Form2::HideUnderlines() {
    for (int i = 1; i < Line5.count(); ++i) {
        Line5(i).setVisible(false);
    }
}

int Form2::AfterReadInterval() {
    const double pause = std::clamp(val(Label13.caption()), 0.0, kLongestPause);
    return static_cast<int>(roundHalfEven(pause * 1000 + 10));
}

void Form2::ShowChineseLine(const QString& chinese) {
    Label17.setCaption(chinese);
    Label17.setToolTipText(chinese);
    Label& mask = Label12(9);
    mask.setCaption(QString());
    mask.setWidth(Label17.width());
    mask.setHeight(Label17.height());
    mask.setCaption(MaskedChinese(chinese));
    const bool shown = Check2.value() == 1;
    mask.setVisible(!shown);
    Label17.setVisible(shown);
}

// ---- The next sentence ----------------------------------------------------------------------

void Form2::PlaySentence() {
    Form6& main = form6();
    const int N = Label1.count();

    // No sentence is underlined.
    HideUnderlines();

    // Past the last sentence: the next lesson, when the main window goes on by itself.
    if (Page.SenEndIndex >= N - 1) {
        if (main.Check2.value() == 1) {
            GoToNextLesson(N <= 1);
        }
        return;
    }

    // The new sentence's runs are underlined up to its end label.
    int e = 0;
    for (int i = Page.SenEndIndex + 1; i <= N - 1; ++i) {
        if (IsEndCaption(Label1(i).caption())) {
            e = i;
            break;
        }
        Line5(i).setVisible(true);
    }
    if (e == 0) {
        return;
    }
    EmptyLessonsInARow_ = 0;

    // Its Chinese or mask, the held after-read timer, its times. A damaged end label
    // becomes current but plays nothing.
    const EndLabelFields fields = TakeUpEndLabel(Label1(e).caption(), Page);
    if (fields.complete) {
        ShowChineseLine(fields.chinese);
    }
    Timer6.setEnabled(false);

    // A sentence whose next line cannot be seen moves the page up by half a view, or until
    // the page's bottom meets the frame's.
    if (Label1(e).top() + Picture6.top() + 315 * DpiFactor > Picture1.height()) {
        const double h = std::floor(roundHalfEven(Picture1.height()) / 2);
        if (Picture6.height() - Picture1.height() + Picture6.top() >= h) {
            Picture6.setTop(Picture6.top() - static_cast<float>(h));
        } else {
            Picture6.setTop(Picture1.height() - Picture6.height());
        }
        ThumbFollowsPage();
    }

    // Played unless the read count is 0.
    if (fields.complete && val(Label9.caption()) != 0) {
        Command6.setEnabled(true);
        Label16.setCaption(QString());
        StartSound();
    }

    // It is the current sentence, not yet heard.
    Page.SenEndIndex = e;
    main.PlayNum = 0;
    main.rPlayNum = 0;
}

void Form2::GoToNextLesson(bool emptyPage) {
    // Lessons without a sentence would hand on to each other for ever: the chain stops after
    // one round of the book.
    if (emptyPage) {
        if (++EmptyLessonsInARow_ > form7().List1.listCount()) {
            EmptyLessonsInARow_ = 0;
            return;
        }
    } else {
        EmptyLessonsInARow_ = 0;
    }
    // The load's own layout and a box typed over this page hold the turn at the gate.
    platform::forms::MoveGate::pass(this, [this] {
        // A sentence the learner chose while the end waited plays on from there.
        if (!isVisible() || Page.SenEndIndex < Label1.count() - 1) {
            return;
        }
        form6().AllNextLesson();
    });
}

void Form2::RegisterHolds() {
    using platform::forms::hasKeyboard;
    using platform::forms::MoveGate;
    Holds_.push_back(
        MoveGate::addHold(QStringLiteral("全文：打开中"), [this] { return Loading_; }));
    // The spelling box writes out the whole page: it holds the lesson, not the page's sentences,
    // so continuous play reads on under it up to the last sentence, whose end turns the lesson.
    Holds_.push_back(MoveGate::addHold(QStringLiteral("全文：拼写框"), [this] {
        return isVisible() && Picture7.isVisible() && !Text4.text().isEmpty() &&
               hasKeyboard(Text4) && Page.SenEndIndex >= Label1.count() - 1;
    }));
    Holds_.push_back(MoveGate::addHold(QStringLiteral("全文：注释框"), [this] {
        return isVisible() && Picture3.isVisible() && !Text1.text().isEmpty() &&
               (hasKeyboard(Text1) || !TypedNoteCaption().isEmpty());
    }));
}

void Form2::Timer6_Timer() {
    Form6& main = form6();
    Timer6.setEnabled(false);
    const double r = val(Label9.caption());
    // Each engine for itself; only the selected one acts.
    auto afterRead = [this, r](double p) {
        if (p < r) {
            StartSound();
        } else if (p == r && ContinuousPlay) {
            // The next sentence waits at the gate while something holds the page, and is read
            // then only if the learner has not chosen or stopped meanwhile.
            platform::forms::MoveGate::pass(&Timer6, [this, at = Page.SenEndIndex] {
                if (isVisible() && ContinuousPlay && Page.SenEndIndex == at) {
                    PlaySentence();
                }
            });
        }
    };
    if (main.Option1.value()) {
        afterRead(main.PlayNum.toVal());
    } else if (main.Option2.value()) {
        afterRead(main.rPlayNum.toVal());
    } else if (main.Option5.value()) {
        afterRead(main.PlayNum.toVal());
    }
}

// ---- The empty page and the focus -------------------------------------------------------------

void Form2::StopPage() {
    StopForNote();
    // The A-B loop ends with the page.
    Timer1.setEnabled(false);
    ABStep = 0;
    Label16.setCaption(QString());
    Timer6.setInterval(AfterReadInterval());
    platform::forms::MoveGate::drop(&Timer6);
    platform::forms::MoveGate::drop(this);
}

void Form2::Picture1_Click() {
    Picture4.setVisible(false);
    // Whatever the page is doing by itself (a read, the pause after it, the step to the next
    // sentence or lesson), the learner's click stops it.
    StopPage();
    HideUnderlines();
    setFocus();
}

void Form2::Picture2_Click() {
    Picture1_Click();
}

void Form2::Picture6_Click() {
    Picture1_Click();
}

void Form2::Timer2_Timer() {
    Timer2.setEnabled(false);
    // A note box the learner has clicked into keeps the keyboard.
    if (Picture3.isVisible() && platform::forms::hasKeyboard(Text1)) {
        return;
    }
    // A spelling box open after the load (brought back over a size change) keeps the keyboard.
    if (Picture7.isVisible()) {
        Text4.setFocus();
    } else {
        setFocus();
    }
}

// ---- A left release on a run --------------------------------------------------------------------

void Form2::SelectSentence(int index) {
    Form6& main = form6();

    // Any A-B repeat ends; the after-read timer gets its interval back.
    Label16.setCaption(QString());
    ABStep = 0;
    Timer1.setEnabled(false);
    Command6.setEnabled(false);
    Timer6.setInterval(AfterReadInterval());

    // The clicked sentence is underlined (and covered again in layout 4).
    HideUnderlines();
    for (int k = index; k >= 1; --k) {
        if (IsEndCaption(Label1(k).caption())) {
            break;
        }
        Line5(k).setVisible(true);
        if (mode == 4) {
            Label1(k).setVisible(false);
        }
    }
    const int last = Label1.count() - 1;
    int e = index;
    for (; e <= last; ++e) {
        if (IsEndCaption(Label1(e).caption())) {
            break;
        }
        Line5(e).setVisible(true);
        if (mode == 4) {
            Label1(e).setVisible(false);
        }
    }
    if (e > last) {
        return;  // no end label after it (a page always has one)
    }
    Page.SenEndIndex = e;

    // Its Chinese or mask, the after-read timer stopped, its times.
    const EndLabelFields fields = TakeUpEndLabel(Label1(e).caption(), Page);
    if (fields.complete) {
        ShowChineseLine(fields.chinese);
    }
    Timer6.setEnabled(false);

    // Played unless the read count is 0 or the English is covered.
    if (fields.complete && val(Label9.caption()) != 0 && mode < 4) {
        Command6.setEnabled(true);
        Label16.setCaption(QString());
        StartSound();
    }

    main.PlayNum = 0;
    main.rPlayNum = 0;
}

void Form2::ToggleNewWord(int index) {
    Label& word = Label1(index);
    if (!EndsInLetter(word.caption())) {
        return;
    }
    const int marker = Labelcol.foreColor();
    word.setForeColor(word.foreColor() == marker ? Label1(0).foreColor() : marker);
    form6().Label18(4).setCaption(QStringLiteral("1"));
}

// ---- A-B repeat ---------------------------------------------------------------------------------

void Form2::Command6_Click() {
    Timer6.setInterval(0);
    ++ABStep;
    if (ABStep == 1) {
        PointA = enginePosition();
        Label16.setCaption(QStringLiteral("A-"));
    } else if (ABStep == 2) {
        PointB = enginePosition();
        Timer1.setEnabled(true);
        moveEngineTo(PointA);
        Label16.setCaption(QStringLiteral("A-B"));
    } else {
        Timer1.setEnabled(false);
        moveEngineTo(PointB);
        ABStep = 0;
        Timer6.setInterval(AfterReadInterval());
        Label16.setCaption(QString());
    }
}

void Form2::Timer1_Timer() {
    if (enginePosition() > PointB) {
        moveEngineTo(PointA);
    }
}

}  // namespace lumeno
