// Keeping the learner's place when the translation window reopens itself for a size change: the
// window is unloaded and loaded again, so the place is taken before and put back after the new
// layout. The page's labels keep their indexes over a reopening in the same mode (the same lesson
// text laid out again), so the place is kept by label index.
#include "lumeno/shell/form6.h"
#include "lumeno/translation/form15.h"

namespace lumeno {

namespace {

constexpr int kWhite = 0xFFFFFF;
const int kChineseGrey = platform::forms::rgb(245, 245, 245);

}  // namespace

QList<int> Form15::WordsOf(int tail) const {
    if (tail < 2 || IsTail(tail - 1)) {
        return {};
    }
    int found = 0;
    return SentenceOf(tail - 1, &found);
}

void Form15::KeepPlace() {
    KeptPlace place;
    place.labelCount = Label1.count();
    place.mode = mode;
    place.currentTail = IsTail(CurrentTail) ? CurrentTail : 0;
    QList<float> tops;
    for (int i = 1; i < Label1.count(); ++i) {
        tops.append(Label1(i).top());
        if (!IsTail(i)) {
            continue;
        }
        const QList<int> words = WordsOf(i);
        if (i == place.currentTail) {
            for (const int j : words) {
                place.underlined = place.underlined || Line5(j).isVisible();
            }
        }
        const Label& chinese = Label2(i);
        if ((mode == 3 && chinese.foreColor() != Label2(0).backColor()) ||
            (mode == 5 && chinese.foreColor() != kChineseGrey)) {
            place.shownChinese.append(i);
        }
        if (!words.isEmpty()) {
            const Label& word = Label1(words.first());
            if ((mode == 4 && word.foreColor() != Label1(0).backColor()) ||
                (mode == 5 && word.foreColor() != word.backColor())) {
                place.shownEnglish.append(i);
            }
        }
    }
    place.anchor = FirstInView(ScrollBar(), tops) + 1;
    place.spelling = KeepSpelling(Picture3, Text1);
    kept_ = place;
}

void Form15::RestoreKeptPlace() {
    if (!kept_) {
        return;
    }
    const KeptPlace place = *kept_;
    kept_.reset();
    // What was typed comes back whatever page the new layout made.
    RestoreSpelling(place.spelling, Picture3, Text1);
    if (place.labelCount != Label1.count() || place.mode != mode || place.labelCount < 2) {
        return;  // another page: nothing of the old one applies
    }
    // What the learner uncovered, as the clicks uncovered it.
    for (const int t : place.shownChinese) {
        Label& chinese = Label2(t);
        chinese.setForeColor(Label2(0).foreColor());
        if (mode == 5) {
            chinese.setBackColor(Label2(0).backColor());
            wil(t).setBackStyle(0);
        }
    }
    for (const int t : place.shownEnglish) {
        for (const int j : WordsOf(t)) {
            Label1(j).setForeColor(Label1(0).foreColor());
            if (mode == 5) {
                Label1(j).setBackColor(kWhite);
            }
        }
    }
    // The sentence that was current is current again, with its times; it does not play.
    if (place.currentTail > 0) {
        CurrentTail = place.currentTail;
        Sentence.SenEndIndex = place.currentTail;
        TakeSoundTimes(place.currentTail);
        const QStringList fields = Label1(place.currentTail).caption().split(QLatin1Char('#'));
        const QString chinese = fields.size() > 1 ? fields[1] : QString();
        Label17.setCaption(chinese);
        Label17.setToolTipText(chinese);
        if (place.underlined) {
            for (const int j : WordsOf(place.currentTail)) {
                Line5(j).setVisible(true);
            }
        }
    }
    // The line that was at the view's top is there again.
    if (place.anchor >= 1) {
        ScrollPageTo(ScrollBar(), Label1(place.anchor).top());
    }
}

}  // namespace lumeno
