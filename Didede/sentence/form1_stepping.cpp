// Sentence stepping: one step forward, one step back, the first sentence and the lesson-end
// button, in the sentence order om. Lesson order moves f itself; a sorted order moves List4Index
// in the hidden list List4 and takes f from the item's number after "*". Both clamp at the ends
// and never show a message. The current-sentence routine then brings every view to f, and the
// arrival rule decides whether the sentence plays. The enabled state of SenNextCommand that the
// steps leave is the program-wide sign that another sentence follows.
#include <algorithm>

#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::forms::CommandButton;
using platform::runtime::val;

namespace {

// The study delay after a step (the current sentence counted as studied) and the delay after
// which the first sentence plays.
constexpr int kStudyDelay = 46;
constexpr int kFirstSentencePlayDelay = 27;

void setBackButtons(Form1& form, bool enabled) {
    for (CommandButton* b : {&form.SenBackCommand, &form.WriteSenBackCommand, &form.WordBackCommand,
                             &form.WriteCommand(1)}) {
        b->setEnabled(enabled);
    }
}

void setNextButtons(Form1& form, bool enabled) {
    for (CommandButton* b : {&form.SenNextCommand, &form.WriteSenNextCommand, &form.WordNextCommand,
                             &form.WriteCommand(2)}) {
        b->setEnabled(enabled);
    }
}

// The number of sentences of the loaded lesson, as the hidden count label reads.
double sentenceCount(const Form1& form) {
    return val(form.SenCountLabel.caption());
}

// The last position a sorted order can select: the last sentence, or the last item of a List4
// that holds fewer items than sentences. -1 when there is none.
int lastSortedPosition(const Form1& form) {
    const double count = sentenceCount(form);
    const int items = form.List4.listCount();
    return static_cast<int>(std::min<double>(count, items)) - 1;
}

// Selects item `place` of List4 and makes its sentence current: the number after the first "*"
// (leading digits; 0 when there are none).
void selectSortedItem(Form1& form, int place) {
    form.List4Index = place;
    form.List4.setListIndex(place);
    const QString item = form.List4.list(place);
    form.f = val(item.mid(item.indexOf(QLatin1Char('*')) + 1));
}

bool isLessonOrder(const Form1& form) {
    return form.om.toVal() == 1;
}

}  // namespace

void Form1::SenNextCommand_Click() {
    // A window that edits a sentence and holds typed text asks first.
    if (!MayLeaveEdits(false)) {
        return;
    }
    // The position one step on, never past the last one.
    const double count = sentenceCount(*this);
    if (isLessonOrder(*this)) {
        if (count < 1) {
            return;  // no sentence to go to
        }
        f = std::min(f.toVal() + 1, count);
        if (f.toVal() == count) {
            setNextButtons(*this, false);
        }
    } else {
        const int last = lastSortedPosition(*this);
        if (last < 0) {
            return;
        }
        const int place = std::clamp(static_cast<int>(List4Index.toVal()) + 1, 0, last);
        selectSortedItem(*this, place);
        if (place == List4.listCount() - 1) {
            setNextButtons(*this, false);
        }
    }
    // The back buttons are the current-sentence routine's to enable.
    ShowSentence();
    SenPlaySound();
    Timer25(kStudyDelay).setEnabled(true);
    WordCuePicture.zOrder(0);
}

void Form1::SenBackCommand_Click() {
    if (!MayLeaveEdits(false)) {
        return;
    }
    // The position one step back, never before the first one.
    if (isLessonOrder(*this)) {
        if (sentenceCount(*this) < 1) {
            return;
        }
        f = std::max(f.toVal() - 1, 1.0);
        if (f.toVal() == 1) {
            setBackButtons(*this, false);
        }
    } else {
        const int last = lastSortedPosition(*this);
        if (last < 0) {
            return;
        }
        const int place = std::clamp(static_cast<int>(List4Index.toVal()) - 1, 0, last);
        selectSortedItem(*this, place);
        if (f.toVal() < 1) {
            f = 1;
        }
        if (place == 0) {
            setBackButtons(*this, false);
        }
    }
    // Another sentence follows after a step back, even where the routine found none (a
    // lesson of one sentence).
    ShowSentence();
    SenPlaySound();
    setNextButtons(*this, true);
    Timer25(kStudyDelay).setEnabled(true);
}

void Form1::SenFrist() {
    if (isLessonOrder(*this)) {
        if (sentenceCount(*this) < 1) {
            return;
        }
        f = 1;
    } else {
        if (lastSortedPosition(*this) < 0) {
            return;
        }
        selectSortedItem(*this, 0);
    }
    // Shown without playing on arrival.
    setNextButtons(*this, true);
    setBackButtons(*this, false);
    ShowSentence();
    // It plays from its start a moment later, whatever the mode and its read count.
    Timer25(kFirstSentencePlayDelay).setEnabled(true);
    // Free spelling gets its keyboard back.
    if (ModeIndex.toVal() == 7) {
        WriteModePicture.setFocus();
        SetFoc();
    }
}

void Form1::SenBegainCommand_Click() {
    const bool noSentences =
        isLessonOrder(*this) ? sentenceCount(*this) < 1 : lastSortedPosition(*this) < 0;
    if (noSentences || !MayLeaveEdits(false)) {
        return;
    }
    if (form2().AutoNextLesson.isChecked()) {
        IntoNextLesson();
    } else {
        SenFrist();
    }
    // The study delay is armed after a change of lesson too.
    Timer25(kStudyDelay).setEnabled(true);
}

void Form1::DesignSteppingControls() {
    SenNextCommand.onClick([this] { SenNextCommand_Click(); });
    SenBackCommand.onClick([this] { SenBackCommand_Click(); });
    SenBegainCommand.onClick([this] { SenBegainCommand_Click(); });

    // The play button and the Chinese switch of sentence browse.
    SenPlayCommand.setContainer(&SenModePicture);
    SenPlayCommand.setCaption(QStringLiteral("朗读"));
    SenPlayCommand.move(2700, 7650, 1095, 375);
    SenPlayCommand.onClick([this] { SenPlayCommand_Click(); });
    SenChineseCheckImage.setContainer(&SenModePicture);
    SenChineseCheckImage.move(7200, 1200, 195, 195);
    SenChineseCheckImage.onClick([this] { SenChineseCheckImage_Click(); });
    SenShowChineseLabel.setContainer(&SenModePicture);
    SenShowChineseLabel.setCaption(QStringLiteral("中文"));
    SenShowChineseLabel.setAutoSize(true);
    SenShowChineseLabel.setBackStyle(0);
    SenShowChineseLabel.move(7440, 1200);
    SenShowChineseLabel.onClick([this] { SenShowChineseLabel_Click(); });
    SenModePicture.onClick([this] { SenModePicture_Click(); });

    // The after-read timers of the modes that repeat their sentence.
    Timer5.onTimer([this] { Timer5_Timer(); });
    Timer3.onTimer([this] { Timer3_Timer(); });
    Timer4.onTimer([this] { Timer4_Timer(); });
    Timer7.onTimer([this] { Timer7_Timer(); });
    Timer6.onTimer([this] { Timer6_Timer(); });
    Timer9.onTimer([this] { Timer9_Timer(); });
    Timer10.onTimer([this] { Timer10_Timer(); });
}

}  // namespace Didede
