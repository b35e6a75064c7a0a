// A press held on a word: after 300 ms the word fill (mode 9) or the word study panel (mode 6)
// opens on the pressed word. The press starts the element of its view and target, the release on
// the same control stops it, so only a press held through the interval reaches these steps. The
// tabs keep the mode the learner chose; the panel's return hint leads back to it.
#include <cmath>

#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

bool isWordCaption(const QString& caption) {
    if (caption.isEmpty()) {
        return false;
    }
    const QChar first = caption.at(0).toLower();
    return first >= QLatin1Char('a') && first <= QLatin1Char('z');
}

bool isBoundary(const QString& caption) {
    return caption.startsWith(QLatin1Char('#'));
}

// A variant that holds a whole number, else 0.
int wholeOrZero(const platform::runtime::Variant& v) {
    const double d = v.toVal();
    return d == std::floor(d) && std::abs(d) < 1e9 ? static_cast<int>(d) : 0;
}

}  // namespace

int Form1::HeldFullTextLabel() {
    const int count = wholeOrZero(AllWordCount);
    int label = wholeOrZero(nzc);
    if (label < 1 || label > count) {
        return 0;
    }
    // A press on punctuation moves one label: forward when the token opens its sentence, else
    // back. The first label has nothing before it and stays.
    if (!isWordCaption(AllWordTextLabel(label).caption()) && label > 1) {
        label += isBoundary(AllWordTextLabel(label - 1).caption()) ? 1 : -1;
    }
    if (label > count) {
        return 0;
    }
    // The sentence must be closed by a boundary label.
    for (int i = label; i <= count; ++i) {
        if (isBoundary(AllWordTextLabel(i).caption())) {
            return label;
        }
    }
    return 0;
}

void Form1::SelectHeldFullTextWord(int label) {
    const int count = wholeOrZero(AllWordCount);
    NoteReadSen = false;
    nzc = label;
    AllCurrentWord = label;
    Picture7(41).setVisible(false);
    for (int i = 1; i <= count; ++i) {
        AllWordLine(i).setVisible(false);
    }
    // Underlined forward through the boundary that closes the sentence; that boundary tells the
    // sentence's number.
    int closing = label;
    for (; closing <= count; ++closing) {
        AllWordLine(closing).setVisible(true);
        if (isBoundary(AllWordTextLabel(closing).caption())) {
            break;
        }
    }
    int sentence = 0;
    for (int i = 1; i <= closing; ++i) {
        if (AllWordTextLabel(i).caption().endsWith(QLatin1Char('#'))) {
            ++sentence;
        }
    }
    f = sentence;
    // And back through the boundary before it (none before the first sentence: 0).
    int opening = label;
    for (; opening >= 1; --opening) {
        AllWordLine(opening).setVisible(true);
        if (isBoundary(AllWordTextLabel(opening).caption())) {
            break;
        }
    }
    AllWordIndex = opening;
    ShowSentence();
    SenWordIndex = label - opening;
    GetWordToken();
    SetAllKeyWord();
    ClickWordIndex = SenWordIndex;
    GetWord();
    ReadTimer.setEnabled(false);
    // The pressed token itself is the current word, whatever GetWord chose.
    SenWordIndex = label - opening;
    GetWordToken();
    CurrentWord = WordLemma;
    FindCurrentWord();
    VoicePause();
}

void Form1::PlaceWordFillStrip() {
    const platform::forms::Label& meaning = CurrentWordTextLabel(1);
    Picture7(72).setTop(meaning.top() + meaning.height() + 620 * DpiRatio);
}

void Form1::WordHoldTimer(int index) {
    Timer25(index).setEnabled(false);
    Form2& menus = form2();
    const bool fullText = index == 34 || index == 39;
    const bool toFill = index == 34 || index == 37;
    const int mode = toFill ? 9 : 6;
    int label = 0;
    if (fullText) {
        label = HeldFullTextLabel();
        if (label == 0) {
            return;
        }
    }
    // Out of full-screen video and out of the mini window first.
    if ((fullText || index == 37 || index == 42) && equalsOrUnevaluable(ModeIndex, 5) &&
        menus.AllScreen.caption() == QStringLiteral(u"退出全屏")) {
        menus.xxcc();
    }
    if (fullText && equalsOrUnevaluable(ModeIndex, 12)) {
        MiniClose();
    }
    if (fullText) {
        SelectHeldFullTextWord(label);
    }
    // The word's sound: the full text's fill reads it only as its cue, its word study once the
    // lookup is on the way; the sentence word's study plays none of its own (its press did).
    if (index == 34) {
        if (menus.CurrentWordRead.isChecked()) {
            ReadWord();
        }
    } else if (index == 39) {
        Timer25(38).setEnabled(true);
        ReadWord();
    } else if (index != 42) {
        ReadWord();
    }
    ModeIndex = mode;
    ModeSelect();
    SetFoc();
    MoveTabMarker(mode);
    if (index == 40) {
        IntoRecord();
    }
    if (toFill) {
        Picture7(59).setVisible(true);
        PlaceWordFillStrip();
    } else {
        Picture7(63).setVisible(true);
    }
    Picture7(49).setVisible(false);
    if (index == 40) {
        for (int badge : {61, 67, 71}) {
            Picture7(badge).setVisible(false);
        }
    }
    if (index == 37 || index == 41 || index == 42) {
        sck();
    }
    if (index == 41 || index == 42) {
        Timer25(38).setEnabled(true);
    }
    // The word study panel opens on its browse view; the sentence word's member focuses first.
    const bool resetView = !toFill && !menus.WordLate(0).isChecked();
    if (resetView && index != 42) {
        WordFindView();
    }
    if (index != 40) {
        SetFoc();
    }
    if (resetView && index == 42) {
        WordFindView();
    }
}

}  // namespace Didede
