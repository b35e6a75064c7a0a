// The Chinese labels outside the covered rows: the Chinese copies and masks of the study panels
// laid over the place of sentence browse's Chinese, a click on sentence browse's Chinese that
// hides it behind its mask, the Chinese lines of the full text closing the word card, and the
// player cue that leaves the player at the start of the current sentence, paused.
#include "Didede/state/form1.h"

namespace Didede {

using platform::forms::Control;

void Form1::SetChineseLabel() {
    const float r = DpiRatio;
    const Control& s = SenChineseLabel;
    auto asSentence = [&s](Control& label) {
        label.move(s.left(), s.top(), s.width(), s.height());
    };
    asSentence(Label1(114));
    asSentence(Label1(115));
    Label1(115).setTop(WriteWordChineseLabel.top());
    asSentence(Label1(116));
    asSentence(Label1(117));
    asSentence(Label1(118));
    asSentence(Label1(119));
    // The ordering panel's mask stands under its last tile, closer with the taller YaHei lines;
    // a sentence without words has no tile, and the mask keeps its place.
    const int last = static_cast<int>(TestWordCount.toVal());
    if (last >= 1 && ShowClickLabel.isLoaded(last)) {
        asSentence(Label1(120));
        const Control& tile = ShowClickLabel(last);
        const float gap = SenYaHei.toFlag().value_or(false) ? 90 : 150;
        // A finished sentence keeps its Chinese line above its notice (the finish put it there).
        Label1(120).setTop(Picture7(1).isVisible() ? SenChineseLabel.top()
                                                   : tile.top() + tile.height() + gap * r);
    }
    asSentence(Label1(121));
    Label1(121).setTop(Label1(120).top());
    Label1(151).move(VoiceChineseTextLabel.left(), VoiceChineseTextLabel.top(),
                     VoiceChineseTextLabel.width(), VoiceChineseTextLabel.height());
    asSentence(Label1(122));
}

void Form1::Timer19_Timer() {
    // Sent to the start of the current sentence, started and paused at once: the player stands
    // ready there without reading on.
    Timer19.setEnabled(false);
    // A short word sound can end before this runs; the word pause its end started must go on,
    // or word study's automatic cycle stops on that word.
    const bool wordPause = Timer25(11).enabled();
    SenPlayCommand_Click();
    ReadTimer.setEnabled(false);
    VoicePause();
    if (wordPause) {
        Timer25(11).setEnabled(true);
    }
}

void Form1::SenChineseLabel_Click() {
    HideWordCard();
    SenChineseLabel.setVisible(false);
    Label1(114).setVisible(true);
    ShowNoteLine(false);
}

void Form1::AllChineseLabel_Click(int) {
    HideWordCard();
    Picture7(49).setVisible(false);
    Timer25(26).setEnabled(false);
    WordEditMode = false;
}

void Form1::AllChineseLabel_MouseMove(int, int, int, float, float) {
    KeyReturn();
    ViewMode = 1;
    HoverRowIndex = 0;
    if (!WordEditMode) {
        Timer25(26).setEnabled(true);
    }
}

}  // namespace Didede
