// The navigation buttons of every study panel, set by the current-sentence routine whatever the
// mode, so a later switch of mode finds its panel's buttons right. The enabled state left on
// SenBackCommand and SenNextCommand is the program-wide sign that a previous and a next sentence
// exist in the current order. At the first position every back button is hidden and a look-alike
// at its place answers with the first-sentence notice; at the last position a first-sentence /
// next-lesson button stands in place of the next button.
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::forms::CommandButton;
using platform::runtime::equalsOrUnevaluable;

void Form1::SetNavigationEnabled() {
    const auto setBack = [this](bool on) {
        for (CommandButton* b :
             {&SenBackCommand, &WriteSenBackCommand, &WordBackCommand, &WriteCommand(1)}) {
            b->setEnabled(on);
        }
    };
    const auto setNext = [this](bool on) {
        for (CommandButton* b :
             {&SenNextCommand, &WriteSenNextCommand, &WordNextCommand, &WriteCommand(2)}) {
            b->setEnabled(on);
        }
    };
    // The number of sentences as the caption reads: a caption that is no number counts as 0.
    const double count = platform::runtime::val(SenCountLabel.caption());
    const double order = om.toVal();
    if (order == 1) {
        const double current = f.toVal();
        setBack(current > 1);
        setNext(true);
        if (current == 1) {
            setBack(false);
        }
        if (current == count) {
            setNext(false);
        }
    } else if (order > 1) {
        const double place = List4Index.toVal();
        setBack(place > 0);
        setNext(true);
        if (place == 0) {
            setBack(false);
        }
        if (place == count - 1) {
            setNext(false);
        }
    }
}

void Form1::MirrorNavigationButtons() {
    // A recording belongs to the sentence it was made on.
    UserVoiceCommand.setEnabled(false);
    const bool back = SenBackCommand.isEnabled();
    for (CommandButton* b : {&VideoBackCommand, &OrderModeCommand(1), &BackModeCommand(1)}) {
        b->setEnabled(back);
    }
    const bool next = SenNextCommand.isEnabled();
    OrderModeCommand(2).setEnabled(next);
    BackModeCommand(2).setEnabled(next);
    form2().MiniBack.setEnabled(back);
}

void Form1::SetLastSentenceButtons() {
    Form2& menus = form2();
    const bool next = BackModeCommand(2).isEnabled();
    // Each lesson-end button stands over the greyed next button in its place, where a click
    // reaches it.
    for (CommandButton* b : {&BackModeCommand(0), &WriteCommand(0)}) {
        b->setVisible(!next);
        if (!next) {
            b->zOrder(0);
        }
    }
    if (next) {
        menus.MiniNext.setCaption(QStringLiteral("下一句"));
    } else {
        // The caption is the state the mini menu's handler acts on.
        menus.MiniNext.setCaption(equalsOrUnevaluable(MiniNextLesson, 0)
                                      ? QStringLiteral("首句")
                                      : QStringLiteral("下一课"));
    }
}

void Form1::SetLessonEndButtons() {
    SetCurrentNext();
    const bool next = SenNextCommand.isEnabled();
    for (CommandButton* b :
         {&SenBegainCommand, &WriteModeCommand(3), &OrderModeCommand(0), &WordBegainCommand}) {
        b->setVisible(!next);
        if (!next) {
            b->zOrder(0);
        }
    }
}

void Form1::SetFirstSentenceLookAlikes() {
    const bool back = SenBackCommand.isEnabled();
    // Each back button with its look-alike, in this order.
    const std::pair<CommandButton*, CommandButton*> pairs[] = {
        {&WriteCommand(1), &WriteCommand(9)},         {&WriteSenBackCommand, &WriteModeCommand(2)},
        {&BackModeCommand(1), &BackModeCommand(6)},   {&OrderModeCommand(1), &OrderModeCommand(5)},
        {&WordBackCommand, &ClickWordModeCommand(1)}, {&SenBackCommand, &Command2},
    };
    for (const auto& [real, lookAlike] : pairs) {
        real->setVisible(back);
        lookAlike->setVisible(!back);
    }
    // The word panel's look-alike previous-word button has no partner here.
    VoiceModeCommand(5).setVisible(!back);
}

}  // namespace Didede
