// The dictation box out of sight while it has no word to stand on.
#include "Didede/state/form1.h"

namespace Didede {

void Form1::HideIdleDictationBox() {
    // The box always lies over the word being written, with that word's size; the word step puts
    // it there. With no word being written (none reached yet, or the sentence complete) it would
    // stand in its design place and size, one long empty box over the sentence's first words.
    if (WriteWordIndex.toVal() < 1) {
        WriteWordText.setVisible(false);
    }
}

}  // namespace Didede
