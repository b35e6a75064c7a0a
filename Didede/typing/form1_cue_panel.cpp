// The cue panel's geometry: the two orders of its five boxes, the widths of panel, boxes, frames
// and click images (fitted to the shown cues, never narrowed but by a reset), the reset for a new
// word, the place under the cued word with the window's right edge kept clear, and the
// first-sentence notice of the look-alike back buttons.
#include <algorithm>
#include <iterator>

#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::forms::Label;
using platform::runtime::isEqual;

namespace {

// The box tops of the five positions, top to bottom.
constexpr float kPositionTops[] = {60, 480, 900, 1320, 1745};

// The look-alike back button the learner sees now (the one pressed), or null.
platform::forms::Control* shownLookAlikeBack(Form1& f) {
    platform::forms::Control* const buttons[] = {&f.Command2,
                                                 &f.WriteCommand(9),
                                                 &f.WriteModeCommand(2),
                                                 &f.ClickWordModeCommand(1),
                                                 &f.OrderModeCommand(5),
                                                 &f.BackModeCommand(6)};
    for (platform::forms::Control* button : buttons) {
        bool shown = true;
        for (const platform::forms::Control* c = button; c && shown; c = c->container()) {
            shown = c->isVisible();
        }
        if (shown) {
            return button;
        }
    }
    return nullptr;
}

Label& cueLabel(Form1& f, int k) {
    Label* const labels[] = {&f.CueChineseLabel, &f.CueFristLabel, &f.WordReadLabel,
                             &f.CuePronLabel, &f.CueWordTextLabel};
    return *labels[k - 1];
}

// Box k and the panel widened to `need` (box 1's left is where the boxes begin).
void widenFor(Form1& f, int k, float need) {
    platform::forms::PictureBox& box = f.CueOrderPicture(k);
    if (need > box.width()) {
        box.setWidth(need);
    }
    const float start = f.CueOrderPicture(1).left();
    if (f.WordCuePicture.width() - start < box.width()) {
        f.WordCuePicture.setWidth(start + box.width() + 15 * f.DpiRatio);
    }
}

}  // namespace

void Form1::WriteCueOrder() {
    // The position of cue 1 (meaning) to 5 (word) in each order.
    int positions[5];
    if (isEqual(CueOrderMode, 1).value_or(false)) {
        const int order[] = {1, 2, 3, 4, 5};
        std::copy(std::begin(order), std::end(order), positions);
    } else if (isEqual(CueOrderMode, 2).value_or(false)) {
        const int order[] = {4, 2, 1, 3, 5};
        std::copy(std::begin(order), std::end(order), positions);
    } else {
        return;
    }
    Variant* const ah[] = {&ah1, &ah2, &ah3, &ah4, &ah5};
    for (int k = 1; k <= 5; ++k) {
        *ah[k - 1] = positions[k - 1];
        CueOrderPicture(k).setTop(kPositionTops[positions[k - 1] - 1] * DpiRatio);
    }
    const int item = static_cast<int>(CueOrderMode.toVal()) - 1;
    form2().CueOrderNum(item).setChecked(true);
    form2().BackOrderNum(item).setChecked(true);
}

void Form1::SetOrderWidth() {
    CueOrderPicture(1).setWidth(WordCuePicture.width() - 538 * DpiRatio);
    for (int k = 2; k <= 5; ++k) {
        CueOrderPicture(k).setWidth(CueOrderPicture(1).width());
    }
    for (int k = 1; k <= 5; ++k) {
        WordCueImage(k).setWidth(WordCuePicture.width());
    }
}

void Form1::SetCueWidth() {
    const float r = DpiRatio;
    // The meaning, first-letter and phonetic boxes by their labels; the read-aloud box is never
    // measured.
    for (int k : {1, 2, 4}) {
        const Label& label = cueLabel(*this, k);
        widenFor(*this, k, label.left() + label.width() + 185 * r);
    }
    // The word box by what stands after the word: the study box, else the class tag.
    const platform::forms::PictureBox& after =
        Picture7(58).isVisible() ? Picture7(58) : Picture7(66);
    widenFor(*this, 5, after.left() + after.width() + 60 * r);

    const float panel = WordCuePicture.width();
    Shape1.setWidth(panel);
    ModeShape(17).setWidth(panel - 45 * r);
    for (int k = 1; k <= 5; ++k) {
        WordCueImage(k).setWidth(panel);
    }
    // The rows keep the margin on the right that they keep on the left: the panel's two frames
    // lie beneath them, and a row run on to the panel's edge would cover the frames' right side
    // and leave it drawn only in the gaps between the rows.
    const float boxes = panel - 2 * CueOrderPicture(1).left();
    for (int k = 1; k <= 5; ++k) {
        CueOrderPicture(k).setWidth(boxes);
    }
}

void Form1::ResetCuePanel() {
    CueStep = 0;
    wnt = 0;
    WordCuePicture.setWidth(1935 * DpiRatio);
    SetOrderWidth();
    Shape1.setWidth(WordCuePicture.width());
    ModeShape(17).setWidth(WordCuePicture.width() - 45 * DpiRatio);
    SetCueStart();
}

void Form1::KeepCuePanelInside() {
    const float edge = width() - 180 * DpiRatio;
    if (WordCuePicture.left() + WordCuePicture.width() > edge) {
        WordCuePicture.setLeft(edge - WordCuePicture.width());
    }
    // In a test the score strip stands under the sentence: a panel that would cover it goes
    // below it, so that the counts and the score stay readable while the cues show.
    const platform::forms::PictureBox& strip = Picture7(27);
    const platform::forms::PictureBox& panel = WordCuePicture;
    if (strip.isVisible() && panel.top() < strip.top() + strip.height() &&
        panel.top() + panel.height() > strip.top() && panel.left() < strip.left() + strip.width() &&
        panel.left() + panel.width() > strip.left()) {
        WordCuePicture.setTop(strip.top() + strip.height() + 60 * DpiRatio);
    }
}

void Form1::PlaceCuePanelUnderBackInput() {
    const float r = DpiRatio;
    const platform::forms::PictureBox& area = Picture7(3);
    // At the input box's left edge (the 15 twips are unscaled).
    WordCuePicture.setLeft(BackText.left() + area.left() + BackModePicture.left() - 15);
    // Below the input area, never over it: the box and its frame stay in view.
    const float gap = 60 * r;
    float top =
        std::max(area.top() + 1515 * r, BackModePicture.top() + area.top() + area.height() + gap);
    // In the test mode the score strip stands under the input area: the panel goes below it, so
    // that the counts and the score stay readable while the cues show.
    const platform::forms::PictureBox& strip = Picture7(27);
    const float left = WordCuePicture.left();
    if (strip.isVisible() && top < strip.top() + strip.height() &&
        top + WordCuePicture.height() > strip.top() && left < strip.left() + strip.width() &&
        left + WordCuePicture.width() > strip.left()) {
        top = strip.top() + strip.height() + gap;
    }
    WordCuePicture.setTop(top);
}

void Form1::PlaceClickWordCue() {
    const int i = static_cast<int>(CueWordIndex.toVal());
    if (i >= 1 && ClickWordLabel.isLoaded(i)) {
        const Label& word = ClickWordLabel(i);
        WordCuePicture.setLeft(BackModePicture.left() + word.left());
        WordCuePicture.setTop(word.top() + word.height() + 1045 * DpiRatio);
    }
    KeepCuePanelInside();
    // Not over the sentence-end notice.
    if (!Picture7(5).isVisible()) {
        WordCuePicture.setVisible(true);
    }
}

void Form1::SetFristCue() {
    const float r = DpiRatio;
    platform::forms::PictureBox& notice = Picture7(29);
    // The notice as wide and as high as its text, just above the button pressed: where the
    // learner looks, not over the tab strip.
    notice.setWidth(Label1(95).left() + Label1(95).width() + 90 * r);
    notice.setHeight(Label1(95).top() + Label1(95).height() + 75 * r);
    if (platform::forms::Control* button = shownLookAlikeBack(*this)) {
        float left = 0;
        float top = 0;
        for (const platform::forms::Control* c = button; c; c = c->container()) {
            left += c->left();
            top += c->top();
        }
        notice.move(left, top - notice.height() - 60 * r);
    }
    notice.setVisible(true);
    Picture7(29).zOrder(0);
    // A second press shows the notice for a full second again.
    Timer25(4).setEnabled(false);
    Timer25(4).setEnabled(true);
}

void Form1::HideFirstSentenceNotices() {
    Timer25(4).setEnabled(false);
    for (int notice : {19, 28, 29}) {
        Picture7(notice).setVisible(false);
    }
    Timer25(5).setEnabled(false);
}

}  // namespace Didede
