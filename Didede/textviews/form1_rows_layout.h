// Helpers the three full-text layouts share (private to Didede/textviews).
#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "platform/forms/bars_shapes.h"
#include "platform/forms/label.h"
#include "platform/runtime/variant.h"

namespace Didede::textviews {

// A sentence-end label: its caption begins with "#".
inline bool isSentenceEnd(const platform::forms::Label& label) {
    return label.caption().startsWith(QLatin1Char('#'));
}

// Lays the underline of a full-text label at height `y`: along the label's foot, or with no length
// under a sentence-end label (`end`). The sentence walks show an end label's line with the words
// it closes or follows, but the hidden label stands for no word: the length of its box, just after
// the full stop of a sentence that is no longer current, would draw a stray dash there.
inline void placeUnderline(platform::forms::Line& line, const platform::forms::Label& label,
                           float y, bool end) {
    line.setPoints(label.left(), y, end ? label.left() : label.left() + label.width(), y);
}

// Tells, label after label in ascending order, which labels end a sentence, from the list of the
// sentence-end labels in order: a layout pass then reads no caption to find the ends.
class SentenceEndWalk {
  public:
    explicit SentenceEndWalk(std::vector<int> ends) : ends_(std::move(ends)) {}
    // True when label `i` ends a sentence; `i` never goes down from one call to the next.
    bool isEnd(int i) {
        while (next_ < ends_.size() && ends_[next_] < i) {
            ++next_;
        }
        return next_ < ends_.size() && ends_[next_] == i;
    }

  private:
    std::vector<int> ends_;
    size_t next_ = 0;
};

// The row layouts wrap a label whose caption begins with a letter a to z of either case, or is
// empty; punctuation, digits, blanks, other scripts and the "#" of an end label never wrap.
bool wrapsOnFirstCharacter(const QString& caption);
// The flowing layout wraps a label whose caption ends in a letter a to z of either case.
bool wrapsOnLastCharacter(const QString& caption);

// Places `label` on a row after `before` (right of it, same top), or at the start of the next
// row (`rowGap` under `before`, at `margin`) when its caption wraps (wrapsOnFirstCharacter) and it
// would reach past `limit`. One placement, where the label ends up.
void placeOnRow(platform::forms::Label& label, const platform::forms::Label& before, float limit,
                float margin, float rowGap);

// Auto-sizes a Chinese label on one line and, when it is wider than `wrapWidth`, wraps it:
// `templateHeight` × (1 + (width + 45 × ratio) \ wrapWidth) high (both rounded to whole twips
// before the division), exactly `wrapWidth` wide. A wrap width of 0 or less wraps nothing.
// True when the label was wrapped.
bool fitChineseLabel(platform::forms::Label& label, double wrapWidth, float templateHeight,
                     float ratio);

// The caption of sentence number n: two digits and a full stop up to 99 ("07.", "42."), three
// from 100 on ("120.").
QString sentenceNumberCaption(int n);

// True for a Variant that holds a true flag (or a number other than 0).
bool isTrue(const platform::runtime::Variant& value);

}  // namespace Didede::textviews
