// The study-count strip Form32 beside the current sentence, and the settle delay that runs a
// moment after lesson changes and relayouts. The strip's positions are screen twips: the main
// window's left and top plus the offsets of the panels and controls it follows.
#include <algorithm>
#include <optional>
#include <utility>

#include <QRectF>

#include "Didede/dictionary/add_word_window.h"
#include "Didede/exam/score_window.h"
#include "Didede/exam/wrong_word_stats_window.h"
#include "Didede/layout/form1_layout_p.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/form32.h"

namespace Didede {

namespace {

bool endsWithBlank(const QString& text) {
    return text.endsWith(QLatin1Char(' '));
}

// `window` made, shown and over any part of `place` (screen twips).
template <class W>
bool shownOver(const QRectF& place, const platform::forms::Form* leaving) {
    if (!platform::forms::Forms::exists<W>()) {
        return false;
    }
    const W& window = platform::forms::Forms::get<W>();
    return &window != leaving && window.isLoaded() && window.isVisible() &&
           QRectF(window.left(), window.top(), window.width(), window.height()).intersects(place);
}

// Where the dictation's box ends on the sentence's last line, with the rewrite icon of a complete
// word after it (screen twips, 0 when the box is elsewhere): the box grows to show what is typed
// and may reach past the sentence's last label, where the strip would stand over the icon.
float typedBoxEnd(Form1& f) {
    if (!(f.ModeIndex.toVal() == 4) || !f.WriteWordText.isVisible()) {
        return 0;
    }
    const int words = static_cast<int>(f.SenWordCount.toVal());
    if (words < 1 || !f.WriteWordLabel.isLoaded(words)) {
        return 0;
    }
    // The dictation's own copy of the last label, in the panel the box stands in.
    const platform::forms::Label& last = f.WriteWordLabel(words);
    const platform::forms::TextBox& box = f.WriteWordText;
    if (box.top() + box.height() <= last.top() || box.top() >= last.top() + last.height()) {
        return 0;
    }
    float end = box.left() + box.width();
    const platform::forms::PictureBox& icons = f.Picture7(37);
    if (icons.isVisible()) {
        end = std::max(end, icons.left() + f.IconImage(23).left() + f.IconImage(23).width());
    }
    return f.left() + f.WriteWordModePicture.left() + end;
}

// The strip's left after the last word of the sentence line (the template when it has no words),
// in the modes whose sentence line follows sentence browse's layout. Word fill shows the sentence
// in its own line, whose blank is wider than the word it stands for: there the strip follows that
// line, or it would stand apart from its end. In the dictation it also stands after the typed box.
float sentenceLineStripLeft(Form1& f) {
    const float r = f.DpiRatio;
    const int words = static_cast<int>(f.SenWordCount.toVal());
    const bool wordFill = f.ModeIndex.toVal() == 9;
    const platform::forms::Label& last =
        wordFill ? f.CurrentWordSenLabel(words) : f.SenWordLabel(words);
    const platform::forms::PictureBox& panel =
        wordFill ? f.CurrentWordModePicture : f.SenModePicture;
    // The dictation's line may stand wider, making room for its typing box.
    const float base = f.left() + panel.left() + last.left() + last.width() +
                       (wordFill ? 0 : layout::dictationRoomShift(f, words));
    const bool blank = endsWithBlank(last.caption());
    float x = 0;
    // Sentence browse's note icon stands after its line; word fill's line has none.
    if (!wordFill && f.IconImage(28).isVisible()) {
        x = base + f.IconImage(28).width() + (blank ? 60 : 120) * r;
    } else {
        x = blank ? base - 60 * r : base + 90 * r;
    }
    if (const float box = typedBoxEnd(f); box > 0) {
        x = std::max(x, box + 90 * r);
    }
    return x;
}

}  // namespace

bool stripCoveredByAWindow(const platform::forms::Form* leaving) {
    const Form32& strip = form32();
    const QRectF place(strip.left(), strip.top(), strip.width(), strip.height());
    return shownOver<ScoreWindow>(place, leaving) ||
           shownOver<WrongWordStatsWindow>(place, leaving) ||
           shownOver<AddWordWindow>(place, leaving);
}

void windowOverStripShown() {
    if (!platform::forms::Forms::exists<Form32>()) {
        return;
    }
    Form32& strip = form32();
    if (strip.isVisible() && stripCoveredByAWindow()) {
        strip.hide();
        strip.hiddenUnderAWindow = true;
    }
}

void windowOverStripClosing(const platform::forms::Form& window) {
    if (!platform::forms::Forms::exists<Form32>() || !platform::forms::Forms::exists<Form1>()) {
        return;
    }
    Form32& strip = form32();
    if (!strip.hiddenUnderAWindow || stripCoveredByAWindow(&window)) {
        return;
    }
    // Placed again by the settle delay, as the view stands then (it may have changed under the
    // window); the delay goes with the main window when this close is part of the main window's.
    strip.hiddenUnderAWindow = false;
    Form1& main = platform::forms::Forms::get<Form1>();
    if (main.isLoaded()) {
        main.SetFocusTimer.setEnabled(false);
        main.SetFocusTimer.setEnabled(true);
    }
}

void Form1::SetNumForm() {
    const float r = DpiRatio;
    Form2& menus = form2();
    Form32& strip = form32();
    strip.hiddenUnderAWindow = false;

    // The counts are switched off.
    if (menus.ShowNumForm.caption() != QStringLiteral("隐藏句子学习次数")) {
        strip.hide();
        return;
    }

    // Shows the strip, or hides it when it would stand outside the viewport from v1 to v2 (a
    // check only the scrolling views make); the focus goes back to the mode either way.
    const auto place = [&](float left, float top, std::optional<std::pair<float, float>> view) {
        strip.setLeft(left);
        strip.setTop(top);
        if (view && (view->first > strip.top() || view->second < strip.top() + strip.height())) {
            strip.hide();
        } else if (stripCoveredByAWindow()) {
            // Shown, it would stand over the rows of that window.
            strip.hide();
            strip.hiddenUnderAWindow = true;
        } else {
            strip.showWithoutActivation(this);
        }
        SetFoc();
    };

    const int mode = static_cast<int>(ModeIndex.toVal());
    const bool modeIsWhole = ModeIndex.toVal() == mode;
    const int current = static_cast<int>(f.toVal());
    if (modeIsWhole &&
        (mode == 2 || mode == 4 || mode == 8 || mode == 9 || mode == 10 || mode == 11)) {
        const bool wordFill = mode == 9;
        if (wordFill && StripAwaitsWordLine) {
            return;
        }
        const int words = static_cast<int>(SenWordCount.toVal());
        const platform::forms::Label& last =
            wordFill ? CurrentWordSenLabel(words) : SenWordLabel(words);
        const platform::forms::PictureBox& panel =
            wordFill ? CurrentWordModePicture : SenModePicture;
        const float x = sentenceLineStripLeft(*this);
        const float y =
            top() + panel.top() + last.top() + last.height() / 2 - strip.height() / 2 - 15 * r;
        place(x, y, std::nullopt);
        return;
    }
    if (modeIsWhole && mode == 1 && menus.ShowNumForm.isEnabled()) {
        // Beside the note icon of the sentence's row in the full text.
        const platform::forms::Image& note = NoteImage(current);
        // Across as down, through the panel, the viewport and the canvas the icon lies in: without
        // the viewport's and the canvas's offsets the strip stood over the icon. A shown icon
        // (315 wide) keeps the strip at its right edge at least: 210 on covered its last third.
        float beside = note.isVisible() ? std::max(210 * r, note.width()) : 105 * r;
        // A key sentence's flag after the icon keeps the strip after the flag too.
        const platform::forms::Image& key = KeyImage(current);
        if (key.isVisible()) {
            beside = std::max(beside, key.left() + key.width() - note.left() + 30 * r);
        }
        const float x = left() + AllWordModePicture.left() + AllWordTextPicture.left() +
                        AllWordMainPicture.left() + note.left() + beside;
        const float y = top() + AllWordModePicture.top() + AllWordTextPicture.top() +
                        AllWordMainPicture.top() + note.top() + AllWordTextLabel(1).height() / 2 -
                        strip.height() / 2 - 15 * r;
        const float v1 = top() + AllWordModePicture.top() + AllWordTextPicture.top();
        place(x, y, std::make_pair(v1, v1 + AllWordTextPicture.height()));
        return;
    }
    if (modeIsWhole && mode == 3) {
        // After the typing box of the sentence's row in the covered text.
        const platform::forms::TextBox& box = Text2(current);
        const float x = left() + AllWordModePicture.left() + box.left() + box.width() + 60 * r;
        const float y = top() + AllWordModePicture.top() + TextPicture.top() + MainPicture.top() +
                        box.top() - 15 * r + EnglishTextLabel(0).height() / 2 - strip.height() / 2;
        const float v1 = top() + AllWordModePicture.top() + TextPicture.top();
        place(x, y, std::make_pair(v1, v1 + TextPicture.height()));
        return;
    }
    if (modeIsWhole && mode == 7) {
        // Just right of the free-spelling sentence box, a little below its top edge. A line that
        // wraps reaches the panel's frame, where the count stood on the frame's edge and a count
        // of two digits ran past it: then it stands under the line's end, inside the frame by its
        // margin (the panel's corner icon stands above the line).
        const auto& frame = ModeShape(7);
        const float inside = left() + WriteModePicture.left() + frame.left() + frame.width() -
                             60 * r - strip.width();
        float x =
            left() + SenModePicture.left() + RichTextBox2.left() + RichTextBox2.width() - 15 * r;
        float y = top() + SenModePicture.top() + RichTextBox2.top() + 60 * r;
        if (x > inside) {
            x = inside;
            y = top() + SenModePicture.top() + RichTextBox2.top() + RichTextBox2.height() + 15 * r;
        }
        place(x, y, std::nullopt);
        return;
    }
    // The other modes have no place for it.
    strip.hide();
    SetFoc();
}

void Form1::KeepNumFormAfterTypedBox() {
    if (!platform::forms::Forms::exists<Form32>()) {
        return;
    }
    Form32& strip = form32();
    const bool wordFill = ModeIndex.toVal() == 9;
    if (!strip.isVisible() || !(ModeIndex.toVal() == 4 || wordFill) ||
        (wordFill && StripAwaitsWordLine)) {
        return;
    }
    strip.setLeft(sentenceLineStripLeft(*this));
}

void Form1::SetFocusTimer_Timer() {
    SetFocusTimer.setEnabled(false);
    SetFoc();
    SetMovieSize();
    SetNumForm();
    // The full-text tip covers the place of the strip.
    if (Picture7(16).isVisible()) {
        form32().hide();
    }
}

}  // namespace Didede
