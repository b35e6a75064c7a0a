// The word timer array Timer25(0) to Timer25(59) and its one handler. Each element carries one
// delayed action: a press held long enough, a hover delay, a follow-up step, a notice that closes
// itself, a repeat while a button is held, a pause of the automatic word mode, and the two clocks
// of study and listening seconds. Every element is off at load except the two clocks (20 and 21),
// which run from the start; a one-shot action first switches its own element off.
#include <utility>

#include "Didede/state/form1.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

void Form1::DesignWordTimers() {
    // The design interval of every element in ms. 11 (the word pause) is restored from the
    // settings file and set by its menu, 12 (mode 6's sentence pause) by every sentence and 29
    // (the word loop) by its starters; the others keep these.
    static constexpr int kIntervals[60] = {
        300,  200,  100,  300, 1000, 2000, 10,   1500, 150, 300,   // 0-9
        250,  2000, 2000, 150, 250,  30,   30,   300,  300, 50,    // 10-19
        1000, 1000, 300,  850, 500,  1000, 200,  500,  400, 300,   // 20-29
        1000, 300,  50,   1,   300,  1000, 300,  300,  10,  300,   // 30-39
        300,  300,  300,  300, 50,   100,  10,   150,  50,  10,    // 40-49
        30,   100,  100,  300, 1000, 300,  1000, 500,  10,  500};  // 50-59
    for (int i = 0; i <= 59; ++i) {
        platform::forms::Timer& timer = Timer25.add(i);
        timer.setInterval(kIntervals[i]);
        timer.setEnabled(i == 20 || i == 21);
    }
}

void Form1::Timer25_Timer(int index) {
    // The two clocks repeat; every other action runs once per start.
    if (index == 20) {
        mbw();
        return;
    }
    if (index == 21) {
        mbl();
        return;
    }
    switch (index) {
        case 4:
            // The first-sentence notices go a second after they showed.
            HideFirstSentenceNotices();
            break;
        case 6:
            // The word sound requested by a word click or key, played once the click is done.
            Timer25(6).setEnabled(false);
            WordSoundOpen();
            break;
        case 7:
            // The last-sentence hints go after their moment.
            HideLastSentenceHints();
            break;
        case 9:
            // The dictation's word box being written becomes the current word.
            Timer25(9).setEnabled(false);
            if (equalsOrUnevaluable(ModeIndex, 4)) {
                CueWordIndex = WriteWordIndex;
                SenWordIndex = CueWordIndex;
                GetWordToken();
                CurrentWord = WordLemma;
            }
            break;
        case 10:
            // The read cue of the automatic cues.
            Timer25(10).setEnabled(false);
            ReadWord();
            break;
        case 23:
            // Full screen laid out again a moment after a lesson load.
            FullScreenAgain();
            break;
        case 26:
            WordCardHideTimer();
            break;
        case 33:
            WordCardSecondPass();
            break;
        case 38:
            WordPanelLookupTimer();
            break;
        case 22:
            // A refused key filter: the full view's menus after its caller's own changes.
            KeyFilterRestore();
            break;
        case 27:
            // The first sentence plays a moment after it was made current.
            Timer25(27).setEnabled(false);
            SenPlayCommand_Click();
            break;
        case 29:
            // Sentence recall's word loop: the word plays again until the pointer moves.
            Timer25(29).setEnabled(false);
            ReadWord();
            break;
        case 15:
        case 16:
        case 17:
        case 18:
            // Free spelling's fill and erase buttons held: after 300 ms, a step every 30 ms.
            FreeSpellingHoldTimer(index);
            break;
        case 3:
            // The reverse-dictation hint button held: the whole sentence shows.
            BackRevealSentence();
            break;
        case 11:
            WordPauseTimer();
            break;
        case 12:
            SentencePauseTimer();
            break;
        case 48:
        case 49:
        case 50:
        case 53:
            // The level window: the word in hand looked up and shown, or the window hidden.
            WordLevelTimer(index);
            break;
        case 13:
        case 14:
            // The listen view's hover reading of a list row, and its icon lit meanwhile.
            WordListHoverTimer(index);
            break;
        case 36:
            // A list row's menu icon held: the word fill on the row's word.
            WordListLongPress();
            break;
        case 34:
        case 37:
        case 39:
        case 40:
        case 41:
        case 42:
            // A press held on a word: the word fill or the word study panel on that word.
            WordHoldTimer(index);
            break;
        case 5:
            // The video window placed a moment after a lesson load.
            Timer25(5).setEnabled(false);
            SetVideoWindow();
            break;
        case 46:
            // The sentence stepped to counts as studied.
            Timer25(46).setEnabled(false);
            SenStudyAdd();
            break;
        case 47:
            // The horn's double click: the study count of the strip, once it is counted.
            Timer25(47).setEnabled(false);
            StudyCountMessage();
            break;
        case 0:
        case 8:
        case 31:
        case 32:
            // The dictation buttons held: the whole sentence, the skip, the fill's repeat.
            DictationHoldTimer(index);
            break;
        case 1:
        case 28:
            // Sentence recall: a double click (1) or a press held (28) acts on the whole sentence.
            RecallWholeSentenceTimer(index);
            break;
        case 43:
        case 44:
        case 45:
            // Word fill: the held fill button's start and its letters, the finished test's text.
            WordFillTimer(index);
            break;
        case 51:
            // The meaning choice's pass over: its final notice after the last answer's.
            SelectFinishedNotice();
            break;
        case 52:
            // Listen-and-choose: the three other options filled after the sentence is shown.
            ChineseOptionsFill();
            break;
        case 58:
            // One step of the maintainers' catalogue batch.
            Timer25(58).setEnabled(false);
            cnk();
            break;
        default:
            // An element without an action of its own fires only once.
            Timer25(index).setEnabled(false);
            break;
    }
}

}  // namespace Didede
