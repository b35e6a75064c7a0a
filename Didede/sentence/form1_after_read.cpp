// The after-read timers: each mode that repeats its sentence has a one-shot timer that the end
// watcher starts after every reading; its interval is the pause. When it fires it reads the
// sentence again until the mode's read count is reached, and then sentence browse and the full
// text move on by themselves, the Chinese read-aloud takes over, or the player stays paused until
// the learner acts.
#include <algorithm>
#include <cmath>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/sound/speech_window.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::forms::Timer;

namespace {

// Readings of the series still to come: the count compared as numbers.
bool moreReadings(const Form1& form, const Variant& readCount) {
    return form.CurrentReadCount.toVal() < readCount.toVal();
}

// The count reached exactly (a count lowered during a series is not reached).
bool countReached(const Form1& form, const Variant& readCount) {
    return platform::runtime::isEqual(readCount, form.CurrentReadCount).value_or(false);
}

// The Chinese read-aloud component reads the current sentence's Chinese. Without a speech engine
// it does nothing, and the player stays paused.
void readAloudHandOver() {
    SpeechWindow& speech = speechWindow();
    speech.show();
    speech.Command1_Click();
}

// The replay of the series: from S1 again, with every other after-read timer cancelled.
void replay(Form1& form) {
    form.PlaySentence();
    form.CloseTimer();
}

// The timers of the modes that never move on by themselves: replay, then hand over only while
// the read-aloud switch is exactly "1".
void stayingModeTimer(Form1& form, Timer& timer, const Variant& readCount) {
    timer.setEnabled(false);
    if (moreReadings(form, readCount)) {
        replay(form);
        return;
    }
    if (form.TM14.toText() == QStringLiteral("1")) {
        readAloudHandOver();
    }
}

// The number of sentences of the loaded lesson, as the hidden count label reads.
double sentenceCount(const Form1& form) {
    return platform::runtime::val(form.SenCountLabel.caption());
}

// Selects item `place` of List4 and makes its sentence current.
void selectSortedItem(Form1& form, int place) {
    form.List4Index = place;
    form.List4.setListIndex(place);
    const QString item = form.List4.list(place);
    form.f = platform::runtime::val(item.mid(item.indexOf(QLatin1Char('*')) + 1));
}

// The full text moves on: the sentence shown, its series started when the mode reads at all.
void playNext(Form1& form) {
    form.ShowSentence();
    form.CurrentReadCount = 0;
    if (form.AllReadCount.toVal() > 0) {
        replay(form);
    }
    wordPictureForm().hide();
}

// The end of continuous play, by the choice under "连续播放完成后".
void continuousPlayEnd(Form1& form) {
    Form2& menu = form2();
    if (menu.ReadEnd(2).isChecked()) {
        form.IntoNextLesson();
    } else if (menu.ReadEnd(1).isChecked()) {
        form.SenFrist();
        const float thumbTop = 255 * form.DpiRatio;
        form.AllWordMainPicture.setTop(0);
        form.ShowFullTextNearView();
        form.MainPicture.setTop(0);
        form.AllWordMoveImage.setTop(thumbTop);
        form.MoveImage.setTop(thumbTop);
    }
}

// Keeps the underlined words of the current sentence in the full-text viewport: when they end
// below it, the canvas moves up half a page, or to its lower end when less than that is left.
void followScroll(Form1& form) {
    int last = 0;
    for (int i = form.AllWordTextLabel.count() - 1; i >= 1; --i) {
        if (form.AllWordLine.isLoaded(i) && form.AllWordLine(i).isVisible()) {
            last = i;
            break;
        }
    }
    const platform::forms::Label& word = form.AllWordTextLabel(last);
    platform::forms::PictureBox& canvas = form.AllWordMainPicture;
    const float viewport = form.AllWordTextPicture.height();
    const float bottom = word.top() + canvas.top() + word.height();
    if (bottom <= viewport) {
        return;
    }
    const double halfPage = std::trunc(platform::runtime::roundHalfEven(viewport) / 2);
    if (canvas.height() - viewport + canvas.top() >= halfPage) {
        canvas.setTop(static_cast<float>(canvas.top() - halfPage));
    } else {
        canvas.setTop(viewport - canvas.height());
    }
    form.ShowFullTextNearView();
    // The thumb at the whole percent scrolled; a canvas no taller than its viewport has no range
    // to divide by, and its thumb stays at the top of the track.
    const float r = form.DpiRatio;
    const double range = canvas.height() - viewport;
    if (range <= 0) {
        form.AllWordMoveImage.setTop(255 * r);
        return;
    }
    const double percent = std::floor(-canvas.top() / range * 100);
    const double track = form.AllWordDownCommand.top() - form.AllWordUpCommand.top() -
                         form.AllWordMoveImage.height() - 255 * r;
    form.AllWordMoveImage.setTop(static_cast<float>(percent * track / 100 + 255 * r));
}

}  // namespace

void Form1::Timer5_Timer() {
    Timer5.setEnabled(false);
    if (moreReadings(*this, AllReadCount)) {
        // The same sentence is brought into every view again first.
        ShowSentence();
        replay(*this);
        return;
    }
    if (TM14.toText() == QStringLiteral("0")) {
        // The step to the next sentence (or the lesson end) passes the gate: it waits while a box
        // typed for this sentence holds it, and is made the moment it is left.
        PassMove(&Timer5, [this] { AllNextSen(); });
    } else {
        readAloudHandOver();
    }
}

void Form1::Timer3_Timer() {
    Timer3.setEnabled(false);
    if (moreReadings(*this, SenReadCount)) {
        replay(*this);
        return;
    }
    if (TM14.toText() == QStringLiteral("0")) {
        PassMove(&Timer3, [this] { SenAutoRead(); });
    } else {
        readAloudHandOver();
    }
}

void Form1::Timer4_Timer() {
    stayingModeTimer(*this, Timer4, WriteReadCount);
}

void Form1::Timer7_Timer() {
    stayingModeTimer(*this, Timer7, PenReadCount);
}

void Form1::Timer6_Timer() {
    stayingModeTimer(*this, Timer6, ClickReadCount);
}

void Form1::Timer9_Timer() {
    stayingModeTimer(*this, Timer9, OrderReadCount);
}

void Form1::Timer10_Timer() {
    stayingModeTimer(*this, Timer10, BackReadCount);
}

// The mini strip: the readings of the series, then on by itself (MiniNextSen,
// Didede/video/form1_mini_mode.cpp) or the Chinese read aloud, after which the strip waits.
void Form1::Timer12_Timer() {
    Timer12.setEnabled(false);
    if (moreReadings(*this, MiniReadCount)) {
        replay(*this);
        return;
    }
    if (TM14.toText() == QStringLiteral("0")) {
        PassMove(&Timer12, [this] { MiniNextSen(); });
    } else {
        readAloudHandOver();
    }
}

void Form1::SenAutoRead() {
    // Only when the learner asked for it and the series has just ended.
    if (!platform::runtime::isEqual(PlayMode, 1).value_or(false) ||
        !countReached(*this, SenReadCount)) {
        return;
    }
    // By the position itself, not by the next button.
    const double count = sentenceCount(*this);
    const double order = om.toVal();
    if (order == 1) {
        if (f.toVal() < count) {
            SenNextCommand_Click();
        } else {
            SenBegainCommand_Click();
        }
    } else if (order > 1) {
        if (List4Index.toVal() < count - 1) {
            SenNextCommand_Click();
        } else {
            SenBegainCommand_Click();
        }
    }
}

void Form1::AllNextSen() {
    // The gate: continuous play on, the last action on the lesson text, the series ended.
    const bool gate = TM24.toText() == QStringLiteral("1") &&
                      platform::runtime::isEqual(SeeMode, 1).value_or(false) &&
                      countReached(*this, AllReadCount);
    const double count = sentenceCount(*this);
    const double order = om.toVal();
    if (gate && count >= 1 && order == 1) {
        // Lesson order.
        Picture7(16).setVisible(false);
        f = f.toVal() + 1;
        if (f.toVal() <= count) {
            playNext(*this);
        } else {
            f = count;
            continuousPlayEnd(*this);
        }
    } else if (gate && order > 1) {
        // A sorted order; a List4 shorter than the lesson ends at its last item.
        const int last = static_cast<int>(std::min<double>(count, List4.listCount())) - 1;
        if (last >= 0) {
            Picture7(16).setVisible(false);
            const int place = std::max(static_cast<int>(List4Index.toVal()) + 1, 0);
            if (place <= last) {
                selectSortedItem(*this, place);
                playNext(*this);
            } else {
                selectSortedItem(*this, last);
                continuousPlayEnd(*this);
            }
        }
    }
    // On every call, whether or not the sentence changed.
    followScroll(*this);
}

}  // namespace Didede
