// The dictation box out of sight while it has no word to stand on.
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"

namespace Didede {

void Form1::HideIdleDictationBox() {
    // The box always lies over the word being written, with that word's size, and the word-level
    // strip beside it; the word step puts them there. With no word being written (none reached
    // yet, or the sentence complete) the box would stand in its design place and size, one long
    // empty box over the sentence's first words, and the strip beside nothing.
    if (WriteWordIndex.toVal() < 1) {
        WriteWordText.setVisible(false);
        if (platform::forms::Forms::exists<Form26>()) {
            form26().hide();
        }
    }
}

}  // namespace Didede
