// Sentence playback on the translation page. A sentence's start and end second come from its tail
// label (fields 5 and 6 with "英音", else 7 and 8); the main window's chosen engine plays it once
// and its end watcher stops it at the end second. SoundIndex 8 wakes no window, so nothing here
// repeats, waits or moves on. The play icon starts its sentence whatever the reading count; the
// current-sentence step only underlines; the focus timer hands the keys to the view.
#include "lumeno/fulltext/page_play_icon.h"
#include "lumeno/shell/form6.h"
#include "lumeno/translation/form15.h"
#include "platform/files/paths.h"
#include "platform/media/interface_sound.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

void Form15::PlayInterfaceSound(const QString& programPath) {
    // Played without waiting; a missing file is silent; a new sound cuts the one playing.
    if (!sounds_) {
        sounds_ = std::make_unique<platform::media::InterfaceSound>();
    }
    sounds_->play(platform::files::resolve(programPath));
}

bool Form15::TakeSoundTimes(int tail) {
    if (!Label1.isLoaded(tail)) {
        return false;
    }
    // A tail with fewer than seven "#" falls outside the format and plays nothing.
    const EndLabelFields fields = TakeUpEndLabel(Label1(tail).caption(), Sentence);
    if (fields.complete) {
        Sentence.SenEndIndex = tail;
    }
    return fields.complete;
}

void Form15::StartSentence() {
    Form6& main = form6();
    main.PlaySpan();
    main.PlayNum = 0;
    main.rPlayNum = 0;
}

void Form15::MarkNextSentence() {
    HideUnderlines();
    const int last = Label1.count() - 1;
    if (CurrentTail < last) {
        int j = CurrentTail + 1;
        while (j <= last && !IsTail(j)) {
            Line5(j).setVisible(true);
            ++j;
        }
        if (platform::runtime::val(Label9.caption()) != 0) {
            Command6.setEnabled(true);
            Label16.setCaption(QString());
        }
        CurrentTail = IsTail(j) ? j : 0;
    } else {
        CurrentTail = 0;
    }
}

// ---- Play icons (the full-text page's operations, page_play_icon.h) ---------------------------

void Form15::Image8_MouseDown(int index, int button, int, float, float) {
    PlayIconMouseDown(*this, Image8(index), button, DpiFactor);
}

void Form15::Image8_MouseUp(int index, int button, int, float, float) {
    const int before = Sentence.SenEndIndex;
    Sentence.SenEndIndex = 0;
    PlayIconMouseUp(PlayIconPage{Label1, Label17, Sentence}, Image8(index), index, button,
                    DpiFactor);
    // The icon's sentence becomes current; a release that found none leaves it as it was.
    if (Sentence.SenEndIndex > 0) {
        CurrentTail = Sentence.SenEndIndex;
    } else {
        Sentence.SenEndIndex = before;
    }
}

// ---- Timers -------------------------------------------------------------------------------------

void Form15::Timer2_Timer() {
    Timer2.setEnabled(false);
    // A spelling box open after the load (brought back over a size change) keeps the keyboard.
    if (Picture3.isVisible()) {
        Text1.setFocus();
    } else {
        Picture1.setFocus();
    }
}

void Form15::Timer6_Timer() {
    // Nothing wakes the repeat timer here: a sentence plays once.
    Timer6.setEnabled(false);
}

void Form15::Timer1_Timer() {
    // A-B repeat is not offered on this page.
    Timer1.setEnabled(false);
}

}  // namespace lumeno
