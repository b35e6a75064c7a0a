// The dictation's row around the typing box. The box grows to show the typed word whole inside
// its frame, and a one-letter word's box is as wide as the letter "A": either can reach over the
// sentence's next label (a comma, the next word's first letter). The dictation's own copies of the
// labels after the box on its line move right until nothing of the sentence lies under the box or
// the rewrite icon after it; every copy goes back to its place in the sentence first. The continue
// hint stands beside the word while that covers no word of the sentence and no study-count strip,
// else over the word, after the line's end, or under the line.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include <QFontMetricsF>
#include <QLineEdit>
#include <QRectF>
#include <QStyle>

#include "Didede/layout/form1_layout_p.h"
#include "Didede/layout/layout_rules_p.h"
#include "Didede/state/form1.h"
#include "Didede/video/form32.h"

namespace Didede::layout {

namespace {

using platform::forms::Control;
using platform::forms::Label;

float rightOf(const Control& c) {
    return c.left() + c.width();
}

QRectF rectOf(const Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
}

bool sameLine(const Label& a, const Label& b) {
    return std::abs(a.top() - b.top()) < 1;
}

// A label with something to read (a blank token's label shows nothing).
bool inked(const Label& l) {
    return l.isVisible() && !l.caption().trimmed().isEmpty();
}

// The line under `label` along its bottom edge.
void underline(platform::forms::Line& line, const Label& label) {
    const float bottom = label.top() + label.height();
    line.setPoints(label.left(), bottom, label.left() + label.width(), bottom);
}

// The height a one-line box needs for a line of its font inside its frame and margins.
float lineBoxHeight(const platform::forms::TextBox& box) {
    const auto* line = qobject_cast<const QLineEdit*>(box.widget());
    if (line == nullptr) {
        return 0;
    }
    const QMargins m = line->textMargins();
    const int frame = line->hasFrame() ? 2 * line->style()->pixelMetric(
                                                 QStyle::PM_DefaultFrameWidth, nullptr, line)
                                       : 0;
    const double pixels =
        std::ceil(QFontMetricsF(line->font()).height()) + m.top() + m.bottom() + frame;
    return platform::forms::pixelsToTwips(pixels);
}

// The study-count strip's place in the dictation panel, when it shows.
std::optional<QRectF> stripInPanel(Form1& f) {
    if (!platform::forms::Forms::exists<Form32>() || !form32().isVisible()) {
        return std::nullopt;
    }
    const Form32& strip = form32();
    return QRectF(strip.left() - f.left() - f.WriteWordModePicture.left(),
                  strip.top() - f.top() - f.WriteWordModePicture.top(), strip.width(),
                  strip.height());
}

// The continue hint at `place` covers nothing of the sentence, stays inside the panel and off
// the study-count strip.
bool hintFits(Form1& f, const QRectF& place, int words) {
    const Control& panel = f.WriteWordModePicture;
    if (place.left() < 0 || place.top() < 0 || place.right() > panel.width() ||
        place.bottom() > panel.height()) {
        return false;
    }
    for (int k = 1; k <= words && f.WriteWordLabel.isLoaded(k); ++k) {
        if (inked(f.WriteWordLabel(k)) && place.intersects(rectOf(f.WriteWordLabel(k)))) {
            return false;
        }
    }
    if (place.intersects(rectOf(f.WriteWordText))) {
        return false;
    }
    if (const auto strip = stripInPanel(f); strip && place.intersects(*strip)) {
        return false;
    }
    return true;
}

}  // namespace

void placeDictationContinueHint(Form1& f) {
    const int words = static_cast<int>(f.SenWordCount.toVal());
    const int writing = static_cast<int>(f.WriteWordIndex.toVal());
    if (writing < 1 || writing > words || !loaded({&f.WriteWordLabel(writing)})) {
        return;
    }
    const Label& word = f.WriteWordLabel(writing);
    const float r = f.DpiRatio;
    platform::forms::PictureBox& hint = f.Picture7(38);
    // Out of sight it is only the mark of a complete word.
    if (!hint.isVisible() || hint.top() + hint.height() <= 0) {
        return;
    }
    const float w = hint.width();
    const float h = hint.height();
    float lineEnd = rightOf(word);
    float lineBottom = word.top() + word.height();
    for (int k = 1; k <= words && f.WriteWordLabel.isLoaded(k); ++k) {
        const Label& l = f.WriteWordLabel(k);
        if (sameLine(l, word) && inked(l)) {
            lineEnd = std::max(lineEnd, rightOf(l));
            lineBottom = std::max(lineBottom, l.top() + l.height());
        }
    }
    if (const auto strip = stripInPanel(f);
        strip && strip->top() < lineBottom && strip->bottom() > word.top()) {
        lineEnd = std::max(lineEnd, static_cast<float>(strip->right()));
    }
    const std::array<QPointF, 4> places = {
        QPointF(hint.left(), hint.top()),               // beside the word, as designed
        QPointF(word.left(), word.top() - h - 30 * r),  // over the word
        QPointF(lineEnd + 90 * r, hint.top()),          // after the line's end
        QPointF(word.left(), lineBottom + 60 * r),      // under the line
    };
    for (const QPointF& at : places) {
        if (hintFits(f, QRectF(at, QSizeF(w, h)), words)) {
            hint.move(static_cast<float>(at.x()), static_cast<float>(at.y()));
            return;
        }
    }
}

float dictationRoomShift(Form1& f, int k) {
    const int words = static_cast<int>(f.SenWordCount.toVal());
    const int writing = static_cast<int>(f.WriteWordIndex.toVal());
    const platform::forms::TextBox& box = f.WriteWordText;
    if (f.ModeIndex.toVal() != 4 || !box.isVisible() || writing < 1 || k <= writing || k > words) {
        return 0;
    }
    for (int i = writing; i <= k; ++i) {
        if (!loaded({&f.WriteWordLabel(i), &f.SenWordLabel(i)})) {
            return 0;
        }
    }
    const Label& word = f.SenWordLabel(writing);
    float end = rightOf(box);
    const platform::forms::PictureBox& icons = f.Picture7(37);
    if (icons.isVisible() && loaded({&f.IconImage(23)})) {
        end = std::max(end, icons.left() + f.IconImage(23).left() + f.IconImage(23).width());
    }
    // The first label with something to read after the box on its line takes the shift, and
    // every label after it on the line.
    for (int i = writing + 1; i <= k; ++i) {
        const Label& at = f.SenWordLabel(i);
        if (!sameLine(at, word)) {
            return 0;
        }
        if (f.WriteWordLabel(i).isVisible() && !at.caption().trimmed().isEmpty()) {
            return at.left() < end ? end - at.left() : 0;
        }
    }
    return 0;
}

void makeRoomAroundDictationBox(Form1& f) {
    const int words = static_cast<int>(f.SenWordCount.toVal());
    for (int k = 1; k <= words; ++k) {
        if (!loaded({&f.WriteWordLabel(k), &f.SenWordLabel(k), &f.WriteWordLine(k)})) {
            return;
        }
    }
    platform::forms::TextBox& box = f.WriteWordText;
    const int writing = static_cast<int>(f.WriteWordIndex.toVal());
    if (f.ModeIndex.toVal() == 4 && box.isVisible() && writing >= 1 && writing <= words) {
        // On its word's place in the sentence: the step from a word that had room made lands
        // on the next word's moved copy.
        box.move(f.SenWordLabel(writing).left(), f.SenWordLabel(writing).top());
        // The whole sentence's box over the word takes its place; its height is its own (the
        // whole sentence's view sizes it to the word it shows).
        f.Text1(2).move(box.left(), box.top());
        // As high as a line of its font needs inside its frame: the word's label is a line of
        // the same font without a frame.
        if (const float high = lineBoxHeight(box); high > box.height()) {
            box.setHeight(high);
        }
    }
    for (int k = 1; k <= words; ++k) {
        Label& copy = f.WriteWordLabel(k);
        copy.move(f.SenWordLabel(k).left() + dictationRoomShift(f, k), f.SenWordLabel(k).top());
        underline(f.WriteWordLine(k), copy);
    }
}

void makeRoomAroundWordFillBox(Form1& f) {
    const int words = static_cast<int>(f.SenWordCount.toVal());
    for (int k = 1; k <= words; ++k) {
        if (!loaded({&f.CurrentWordSenLabel(k), &f.SenWordLabel(k), &f.CurrentWordSenLine(k)})) {
            return;
        }
    }
    const platform::forms::TextBox& box = f.CurrentWordWriteText;
    const int filling = static_cast<int>(f.CurrentWriteIndex.toVal());
    // The first label with something to read after the box on its line, and how far it moves.
    int first = words + 1;
    float shift = 0;
    if (f.ModeIndex.toVal() == 9 && box.isVisible() && filling >= 1 && filling <= words) {
        const Label& word = f.SenWordLabel(filling);
        for (int i = filling + 1; i <= words && sameLine(f.SenWordLabel(i), word); ++i) {
            if (f.CurrentWordSenLabel(i).isVisible() &&
                !f.SenWordLabel(i).caption().trimmed().isEmpty()) {
                first = i;
                shift = std::max(0.0f, rightOf(box) - f.SenWordLabel(i).left());
                break;
            }
        }
    }
    for (int k = 1; k <= words; ++k) {
        const Label& place = f.SenWordLabel(k);
        const bool moved = k >= first && sameLine(place, f.SenWordLabel(filling));
        Label& copy = f.CurrentWordSenLabel(k);
        copy.move(place.left() + (moved ? shift : 0), place.top());
        underline(f.CurrentWordSenLine(k), copy);
    }
    // The study-count strip stands after the line's last label: it goes with it, to the line's
    // end as laid out now (moved by the shift alone, a strip placed after another line kept
    // that line's distance).
    f.KeepNumFormAfterTypedBox();
}

}  // namespace Didede::layout
