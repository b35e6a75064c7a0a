// The end-of-sentence watcher: a sentence plays from S1 to the end of the sound file, and the
// 10 ms timer ReadTimer stops it once the position has passed S2, counts the play and starts the
// one-shot after-read timer of the study mode, which replays or moves on. CloseTimer cancels every
// after-read timer still pending; each play and each pause call it.
#include "Didede/sound/speech_window.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

void Form1::ReadTimer_Timer() {
    // A position that cannot be read leaves the previous one to compare.
    VoiceGetPosition();

    // Strictly past S2; a comparison that cannot be made (S2 no number, an empty time field)
    // counts as passed. An end second beyond the file is passed when the player reports the end
    // of the file, so the repeats never wait for a position that cannot come. A pause by the
    // user is not an end: the watcher goes on polling a position that no longer moves.
    const Variant position(platform::runtime::val(GetCurrentPosition.toText()));
    const std::optional<int> order = compare(position, S2);
    const bool ended = !order || *order > 0 || SentenceFileEnded;
    if (!ended) {
        return;
    }

    VoicePause();
    VideoReadCommand.setVisible(true);
    VideoPauseCommand.setVisible(false);
    ReadTimer.setEnabled(false);
    CurrentReadCount = CurrentReadCount.toVal() + 1;
    // The after-read timer of the mode, tested in this order; at most one matches.
    const double mode = ModeIndex.toVal();
    if (mode == 2) {
        Timer3.setEnabled(true);
    } else if (mode == 4) {
        Timer4.setEnabled(true);
    } else if (mode == 1) {
        Timer5.setEnabled(true);
    } else if (mode == 8) {
        Timer6.setEnabled(true);
    } else if (mode == 7) {
        Timer7.setEnabled(true);
    } else if (mode == 10) {
        Timer9.setEnabled(true);
    } else if (mode == 11) {
        Timer10.setEnabled(true);
    } else if (mode == 12) {
        Timer12.setEnabled(true);
    } else if (mode == 6) {
        Timer25(12).setEnabled(true);
    }
    // Covered text and word fill have no after-read step: the Chinese is read at once.
    if ((mode == 3 || mode == 9) && equalsOrUnevaluable(TM14, Variant(QStringLiteral("1")))) {
        SpeechWindow& speech = speechWindow();
        speech.show();
        speech.Command1_Click();
    }
}

void Form1::CloseTimer() {
    for (platform::forms::Timer* timer :
         {&Timer3, &Timer4, &Timer5, &Timer6, &Timer7, &Timer9, &Timer10, &Timer12}) {
        timer->setEnabled(false);
    }
    Timer25(11).setEnabled(false);
    Timer25(12).setEnabled(false);
}

}  // namespace Didede
