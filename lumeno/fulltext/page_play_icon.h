// The play icon at the head of a sentence of a page (full-text browse, the translation drill): a
// press pushes the icon in with a click sound (the right button opens the speed menu instead), the
// release plays the icon's sentence once in the chosen engine, whatever the read count. The main
// window's end watcher then wakes the page's after-read timer as after any play.
#pragma once

#include "lumeno/fulltext/page_sentence.h"
#include "platform/forms/form.h"
#include "platform/forms/pictures.h"

namespace lumeno {

// What the release works on: the page's labels, its Chinese line and its current sentence.
struct PlayIconPage {
    PageLabels& labels;               // Label1: runs and end labels
    platform::forms::Label& chinese;  // Label17: the sentence's Chinese, also as its tooltip
    PageSentence& sentence;
};

// A press on `icon` with `button` on `window`, whose DPI factor is `f`.
void PlayIconMouseDown(platform::forms::Form& window, platform::forms::Image& icon, int button,
                       float f);
// The release of play icon `index` (it stands at the first run of its sentence; icon 0 is the
// first sentence's). A release after a right-button press does nothing: the press only opened the
// menu and did not push the icon in.
void PlayIconMouseUp(const PlayIconPage& page, platform::forms::Image& icon, int index, int button,
                     float f);

}  // namespace lumeno
