// Keeping the learner's place when the full-text window reopens itself (maximised or restored,
// another layout, other fonts): the window is unloaded and loaded again, so the place is taken
// before and put back by the next layout. The page's labels keep their indexes over a reopening
// (the unload hands the same lesson text back), so the place is kept by label index.
#include "lumeno/fulltext/form2.h"
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form6.h"
#include "platform/forms/move_gate.h"
#include "platform/media/real_player.h"

namespace lumeno {

void Form2::KeepPlace() {
    KeptPlace place;
    place.labelCount = Label1.count();
    place.layout = mode;
    place.currentEnd = IsEndLabel(Page.SenEndIndex) ? Page.SenEndIndex : 0;
    QList<float> tops;
    for (int i = 1; i < Label1.count(); ++i) {
        tops.append(Label1(i).top());
        if (IsEndLabel(i)) {
            if (mode == 3 && Label2(i).foreColor() != Label2(0).backColor()) {
                place.shownChinese.append(i);
            }
        } else if (mode == 4 && Label1(i).isVisible()) {
            place.shownRuns.append(i);
        }
    }
    place.anchor = FirstInView(ScrollBar(), tops) + 1;
    if (place.anchor >= 1) {
        place.anchorBelow = Label1(place.anchor).top() + Picture6.top();
    }
    place.atTop = Picture6.top() >= 0;
    place.playing = PagePlaying();
    place.spelling = KeepSpelling(Picture7, Text4);
    kept_ = place;
}

bool Form2::PagePlaying() const {
    const Form6& main = form6();
    // The end watcher of the sound engine chosen in the options.
    const bool sounding = main.Option2.value()
                              ? platform::forms::Forms::exists<Form16>() && form16().isLoaded() &&
                                    form16().RealAudio1().isPlaying()
                          : main.Option5.value() ? main.Timer7.enabled()
                                                 : main.Timer1.enabled();
    // A step waiting at the gate reads on by itself once the hold ends.
    return sounding || Timer6.enabled() || Timer1.enabled() ||
           platform::forms::MoveGate::parked(&Timer6) || platform::forms::MoveGate::parked(this);
}

int Form2::RestoreKeptPlace(bool* stopped) {
    if (!kept_) {
        return 0;
    }
    const KeptPlace place = *kept_;
    kept_.reset();
    // What was typed comes back whatever page the new layout made.
    RestoreSpelling(place.spelling, Picture7, Text4);
    if (place.labelCount != Label1.count() || place.labelCount < 2) {
        return 0;  // another lesson text: nothing of the old page applies
    }
    *stopped = !place.playing;
    // What the learner uncovered, where the layout hides it.
    if (mode == place.layout) {
        for (const int e : place.shownChinese) {
            Label2(e).setForeColor(Label2(0).foreColor());
        }
        for (const int i : place.shownRuns) {
            Label1(i).setVisible(true);
        }
    }
    // The line that was at the view's top is there again, as far below it as it was; a page at
    // its top stays there, its first line under the page's margin, not at the view's edge. The
    // current sentence is in view.
    const PageScrollBar bar = ScrollBar();
    if (place.atTop) {
        ScrollPageTo(bar, 0);
    } else if (place.anchor >= 1) {
        ScrollPageTo(bar, Label1(place.anchor).top() - place.anchorBelow);
    }
    if (place.currentEnd > 0) {
        const int first = PreviousEndLabel(place.currentEnd) + 1;
        const float top = Label1(first).top();
        const float bottom = Label1(place.currentEnd).top() + Label1(place.currentEnd).height();
        if (top < -Picture6.top() || bottom > -Picture6.top() + Picture1.height()) {
            ScrollPageTo(bar, top);
        }
    }
    return place.currentEnd;
}

int Form2::PreviousEndLabel(int end) {
    for (int i = end - 1; i >= 1; --i) {
        if (IsEndLabel(i)) {
            return i;
        }
    }
    return 0;
}

void Form2::MarkCurrentSentence(int end) {
    HideUnderlines();
    for (int i = PreviousEndLabel(end) + 1; i < end; ++i) {
        Line5(i).setVisible(true);
    }
    const EndLabelFields fields = TakeUpEndLabel(Label1(end).caption(), Page);
    if (fields.complete) {
        ShowChineseLine(fields.chinese);
    }
    Page.SenEndIndex = end;
    form6().PlayNum = 0;
    form6().rPlayNum = 0;
}

}  // namespace lumeno
