// The steps of the lesson opening after the sentence loop: the start sentence, the navigation
// buttons, the longest sentence, the current sentence and its sound, the mode panel and the
// dictation progress panel.
#include <cmath>

#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::val;

void Form1::AfterSentenceLoop() {
    SetVScroll();

    // The start sentence, kept inside the lesson: a stored sentence may be 0, no number, or
    // past the end of a shorter lesson, and then the lesson starts at its first sentence.
    const double count = val(SenCountLabel.caption());
    const std::optional<double> start = StartSenIndex.toNumber();
    const bool inside = start && *start >= 1 && *start <= count && *start == std::floor(*start);
    f = inside ? *start : 1.0;

    // The back and next buttons of the four sentence panels, before the current-sentence
    // routine sets them from the position.
    for (platform::forms::CommandButton* next :
         {&SenNextCommand, &WordNextCommand, &WriteSenNextCommand, &WriteCommand(2)}) {
        next->setEnabled(true);
    }
    if (f.toVal() == 1) {
        for (platform::forms::CommandButton* back :
             {&SenBackCommand, &WordBackCommand, &WriteSenBackCommand, &WriteCommand(1)}) {
            back->setEnabled(false);
        }
    }
    if (f.toVal() == count) {
        for (platform::forms::CommandButton* next :
             {&SenNextCommand, &WordNextCommand, &WriteSenNextCommand, &WriteCommand(2)}) {
            next->setEnabled(false);
        }
    }

    // The longest sentence noted; its word arrays grow only when the sentence layout lays it out.
    GetLonggestSen();
    ShowSentence();
    SenPlaySound();
    ModeSelect();

    // The dictation progress: tested of all, with the completion icon when every
    // sentence is tested.
    const double tested = val(WriteCountLabel.caption());
    Label1(27).setCaption(WriteCountLabel.caption() + QStringLiteral(" / ") +
                          SenCountLabel.caption());
    const bool allTested = WriteCountLabel.caption() == SenCountLabel.caption();
    IconImage(36).setVisible(allTested);
    Label1(297).setVisible(allTested);

    // The panel placed, its labels after the count, the icon after the bar (a fixed gap).
    Picture7(27).setLeft(SenModePicture.left() + 60 * DpiRatio);
    PlacePassCountLabel();
    IconImage(26).setLeft(ProgressPicture.left() + ProgressPicture.width() + 120);

    // The bar's right edge at the tested share of the frame; no sentences, no move.
    if (count != 0) {
        WidthPicture.setLeft(
            static_cast<float>(ProgressPicture.width() * tested / count - WidthPicture.width()));
    }
}

}  // namespace Didede
