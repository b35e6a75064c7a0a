// The current sentence's word labels flowed again after a relayout. Sentence browse's labels are
// the reference rows; word study flows its own labels on its own measure; five other panels put
// their labels (and underlines) on the places of the reference rows; the ordering tiles flow
// below the slots; then the controls that stand at a word follow: the icon after the last word,
// the dictation input, the word-level strip and the cue box.
//
// A label starts a new line only when it reaches past the measure and its caption ends in a
// letter: punctuation stays at the end of its line. Widths and heights are never touched, so the
// flow is a run of moves over labels whose sizes the sentence's layout already gave.
#include "Didede/layout/form1_layout_p.h"
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"
#include "platform/runtime/variant.h"

namespace Didede {

namespace {

using platform::forms::ControlArray;
using platform::forms::Label;
using platform::forms::Line;

bool endsInLetter(const QString& caption) {
    if (caption.isEmpty()) {
        return false;
    }
    const QChar last = caption.back();
    return (last >= u'a' && last <= u'z') || (last >= u'A' && last <= u'Z');
}

// Member i after member i - 1 (member 1 after the template), on a new line when it passes the
// measure and ends in a letter; a new line starts at member 1's Left (member 1 keeps its own).
void flow(ControlArray<Label>& labels, int i, float measure, float space, float lineSpace) {
    const Label& previous = labels(i - 1);
    Label& label = labels(i);
    float left = previous.left() + previous.width() + space;
    float top = previous.top();
    if (left + label.width() > measure && endsInLetter(label.caption())) {
        top = previous.top() + previous.height() + lineSpace;
        if (i != 1) {
            left = labels(1).left();
        }
    }
    label.move(left, top);
}

// Puts `label` on the place of `reference`.
void placeOn(Label& label, const Label& reference) {
    label.move(reference.left(), reference.top());
}

// The underline along the bottom edge of `label`.
void underline(Line& line, const Label& label) {
    const float bottom = label.top() + label.height();
    line.setPoints(label.left(), bottom, label.left() + label.width(), bottom);
}

int indexOf(const Variant& value) {
    return static_cast<int>(value.toVal());
}

}  // namespace

int Form1::SenWordWrap() {
    const float d = DpiRatio;
    const int words = std::max(0, indexOf(SenWordCount));

    // 1. The reference rows, word study's rows, and the five panels put on the reference rows.
    const float senMeasure = SenModePicture.width() - 300 * d;
    const float recordMeasure = VoiceModePicture.width() - 500 * d;
    int n = 1;
    for (int i = 1; i <= words; ++i) {
        if (!SenWordLabel.isLoaded(i)) {
            return n;
        }
        flow(SenWordLabel, i, senMeasure, 0, 30 * d);
        flow(RecordWordLabel, i, recordMeasure, 0, 0);
        const Label& reference = SenWordLabel(i);
        placeOn(ClickWordLabel(i), reference);
        underline(ClickWordLine(i), ClickWordLabel(i));
        placeOn(WriteWordLabel(i), reference);
        underline(WriteWordLine(i), WriteWordLabel(i));
        placeOn(CurrentWordSenLabel(i), reference);
        underline(CurrentWordSenLine(i), CurrentWordSenLabel(i));
        placeOn(OrderLabel(i), reference);
        underline(OrderLine(i), ClickWordLabel(i));
        placeOn(BackLabel(i), reference);
        underline(BackLine(i), ClickWordLabel(i));
        n = i;
    }
    if (!SenWordLabel.isLoaded(n) || !OrderLabel.isLoaded(n)) {
        return n;
    }

    // 2, 3. The ordering tiles below the slots, each line from under the first slot.
    ShowClickLabel(0).setTop(OrderLabel(n).top() + OrderLabel(n).height() + 140 * d);
    const float tileMeasure = OrderModePicture.width() - 300 * d;
    for (int j = 1; j <= words; ++j) {
        flow(ShowClickLabel, j, tileMeasure, 180 * d, 60 * d);
        ShowClickLabel(j).zOrder(0);
        ShowClickLabel(1).setLeft(OrderLabel(1).left());
    }

    // 4. The sentence end: the notice out of sight, the icon after the last word.
    const Label& last = SenWordLabel(n);
    Picture7(42).setTop(-800);
    IconImage(28).setTop(last.top() + last.height() / 2 - IconImage(28).height() / 2 - 15);
    Picture7(42).setLeft(last.left() + last.width() + 30 * d);
    IconImage(28).setLeft(Picture7(42).left());

    layout::makeRoomAroundWordFillBox(*this);

    // 5. The dictation input on the word being written.
    const int writing = indexOf(WriteWordIndex);
    if (!WriteWordLabel.isLoaded(writing)) {
        return n;
    }
    WriteWordText.move(WriteWordLabel(writing).left(), WriteWordLabel(writing).top());
    layout::makeRoomAroundDictationBox(*this);

    // 6. In the dictation test: the word refresh, the level strip beside the input, the focus.
    const int mode = indexOf(ModeIndex);
    if (mode == 4) {
        Timer25(48).setEnabled(true);
        Form26& strip = form26();
        strip.setLeft(left() + SenModePicture.left() + WriteWordText.left() + 15 * d);
        strip.setTop(top() + SenModePicture.top() + WriteWordText.top() +
                     WriteWordText.height() / 2 - strip.height() / 2);
        if (TM50.toText() == QStringLiteral("1")) {
            strip.showWithoutActivation(this);
        }
        SetFoc();
    }

    // 7. In the dictation test and sentence recall: the cue box under the cued word, inside the
    // window.
    if (mode == 4 || mode == 8) {
        const int cued = indexOf(CueWordIndex);
        if (!ClickWordLabel.isLoaded(cued)) {
            return n;
        }
        const Label& word = ClickWordLabel(cued);
        WordCuePicture.setLeft(BackModePicture.left() + word.left());
        WordCuePicture.setTop(word.top() + word.height() + 1045 * d);
        const float limit = width() - 180 * d;
        if (WordCuePicture.left() + WordCuePicture.width() > limit) {
            WordCuePicture.setLeft(width() - WordCuePicture.width() - 180 * d);
        }
    }
    return n;
}

}  // namespace Didede
