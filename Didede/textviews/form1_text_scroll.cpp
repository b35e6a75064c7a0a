// Keeping the current sentence in view in the two text views (covered text and full text), the
// height of the full-text canvas with the word list under the text, and the deferred focus of the
// dictation mode.
#include <vector>

#include "Didede/catalogue/course_catalogue.h"
#include "Didede/state/form1.h"
#include "Didede/textviews/text_scroll_p.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::forms::Control;
using platform::runtime::equalsOrUnevaluable;

namespace {

using textviews::placeThumb;
using textviews::ScrolledView;

// Brings the top of `label` to the middle of the viewport, kept inside the scroll range.
void centreOn(const ScrolledView& v, float labelTop, float r) {
    if (v.canvas.height() <= v.viewport.height()) {
        return;
    }
    v.canvas.setTop(v.viewport.height() / 2 - labelTop);
    placeThumb(v, r);
    if (-v.canvas.top() > v.canvas.height() - v.viewport.height()) {
        v.canvas.setTop(v.viewport.height() - v.canvas.height());
        placeThumb(v, r);
    }
    if (v.canvas.top() > 0) {
        v.canvas.setTop(0);
        placeThumb(v, r);
    }
}

}  // namespace

void Form1::SetPictureScroll() {
    const int current = static_cast<int>(f.toVal());
    if (!EnglishTextLabel.isLoaded(current)) {
        return;  // no label of that sentence: nothing changes
    }
    centreOn({TextPicture, MainPicture, MoveImage, UpCommand, DownCommand},
             EnglishTextLabel(current).top(), DpiRatio);
}

void Form1::AllSen() {
    const int offset = static_cast<int>(SenWordOffset.toVal());
    if (!AllWordTextLabel.isLoaded(offset)) {
        return;
    }
    centreOn({AllWordTextPicture, AllWordMainPicture, AllWordMoveImage, AllWordUpCommand,
              AllWordDownCommand},
             AllWordTextLabel(offset).top(), DpiRatio);
    // The first sentence in lesson order shows the text from its top.
    if (f.toVal() == 1 && om.toVal() == 1) {
        AllWordMainPicture.setTop(0);
    }
    ShowFullTextNearView();
}

void Form1::showWordLabel(int i) {
    if (AllWordCount.toVal() <= WordLabelsShownWhole) {
        AllWordTextLabel(i).setVisible(true);
        return;
    }
    const auto at = static_cast<size_t>(i);
    if (at >= wordLabelShown_.size()) {
        wordLabelShown_.resize(at + 1, false);
    }
    wordLabelShown_[at] = true;
}

void Form1::ShowFullTextNearView() {
    const int labels = static_cast<int>(AllWordCount.toVal());
    if (labels <= WordLabelsShownWhole) {
        return;
    }
    // Each label shown is weighed against every other label of the canvas when the text is
    // drawn: tens of thousands shown at once keep the window busy for minutes. Only those in the
    // viewport or a scroll step (500) from it are shown.
    const float margin = 500 * DpiRatio;
    const float from = -AllWordMainPicture.top() - margin;
    const float to = -AllWordMainPicture.top() + AllWordTextPicture.height() + margin;
    const int last = qMin(labels, AllWordTextLabel.ubound());
    std::vector<int> changed;
    for (int i = 1; i <= last; ++i) {
        platform::forms::Label& label = AllWordTextLabel(i);
        const auto at = static_cast<size_t>(i);
        const bool shown = at < wordLabelShown_.size() && wordLabelShown_[at] &&
                           label.top() + label.height() >= from && label.top() <= to;
        if (label.isVisible() != shown) {
            changed.push_back(i);
        }
    }
    // Each label shown in a window on the screen makes Qt look for the widget under the pointer,
    // a walk over every label of the canvas: a viewport's worth of labels shown one by one kept
    // the window busy for half a minute. Many are shown while the canvas is hidden, which walks
    // its labels once when it shows again.
    constexpr size_t kShownOneByOne = 16;
    const bool batch = changed.size() > kShownOneByOne && AllWordMainPicture.isVisible();
    if (batch) {
        AllWordMainPicture.setVisible(false);
    }
    for (const int i : changed) {
        platform::forms::Label& label = AllWordTextLabel(i);
        label.setVisible(!label.isVisible());
    }
    if (batch) {
        AllWordMainPicture.setVisible(true);
    }
}

void Form1::SetWordTop() {
    // Every layout ends here, with its labels in place: they show for the canvas as it ends up.
    struct ShowNearViewAtEnd {
        Form1& form;
        ~ShowNearViewAtEnd() { form.ShowFullTextNearView(); }
    } showNearView{*this};
    const float r = DpiRatio;
    const bool listOpen = equalsOrUnevaluable(CloseWord, 0);
    const bool chineseShown = !equalsOrUnevaluable(AllChineseCheck, 0);
    const bool pictureAnchored =
        CurrentBook == QString::fromUtf16(catalogue::kSpeakerCourseBritish) ||
        CurrentBook == QString::fromUtf16(catalogue::kSpeakerCourseAmerican);
    // The canvas ends under the anchor's row; the open word list sits 135 under it.
    auto place = [this, r, listOpen](const Control& anchor, float rowHeight) {
        const float bottom = anchor.top() + rowHeight;
        if (listOpen) {
            WordListPicture.setVisible(true);
            WordListPicture.setTop(bottom + 135 * r);
            AllWordMainPicture.setHeight(bottom + 90 * r + WordListPicture.height());
        } else {
            WordListPicture.setVisible(false);
            AllWordMainPicture.setHeight(bottom + 90 * r);
        }
    };
    const int picture = static_cast<int>(LessonImageIndex.toVal());
    if (om.toVal() > 1) {
        // A sorted order measures at the sentence it shows last.
        const std::optional<int> last = LastSentenceOfOrder();
        if (!last) {
            return;
        }
        const int n = *last;
        if (chineseShown) {
            place(AllChineseLabel(n), AllChineseLabel(n).height());
        } else if (listOpen && pictureAnchored) {
            place(LessonImage(picture), LessonImage(picture).height());
        } else {
            place(NoteImage(n), AllWordTextLabel(1).height());
        }
        SetVScroll();
        return;
    }
    // The lesson's own order, and no order at all (none stored yet): the text is laid out in
    // lesson order, and the list must not stay where it was, over the text. The text ends with
    // the last sentence laid out: sentences past the label arrays' last member, should the
    // numbering ever reach it, have no labels and are not laid out.
    const int labels = qMin(static_cast<int>(AllWordCount.toVal()), AllWordTextLabel.ubound());
    const int sentences = sentencesWithLabels();
    if (chineseShown) {
        place(AllChineseLabel(sentences), AllChineseLabel(sentences).height());
    } else if (listOpen && pictureAnchored) {
        place(LessonImage(picture), LessonImage(picture).height());
    } else {
        place(AllWordTextLabel(labels), AllWordTextLabel(1).height());
    }
    SetVScroll();
}

void Form1::Timer18_Timer() {
    Timer18.setEnabled(false);
    SetFoc();
}

}  // namespace Didede
