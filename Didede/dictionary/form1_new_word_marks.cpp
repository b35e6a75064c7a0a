// The new-word mark "◆" of one occurrence of a word: set or removed from a sentence view
// (SetSenKeyWord) or from the full text and the page (SetAllKeyWord), each only while its Ctrl gate
// is open. The direction follows the clicked label's colour; the token is rewritten at its place in
// the record, both views are recoloured, the lesson is saved at once and the list rebuilt.
// AddKeyWord and DelKeyWord find the occurrence a word panel or a list row means.
#include <algorithm>

#include "Didede/dictionary/word_data.h"
#include "Didede/state/form1.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::forms::Label;
using platform::runtime::equalsOrUnevaluable;

namespace {

// Position (0-based) of the "^" that opens token `word` (1-based) of `record`; -1 when the record
// has fewer tokens.
qsizetype tokenStart(const QString& record, int word) {
    qsizetype at = -1;
    for (int k = 0; k < word; ++k) {
        at = record.indexOf(QLatin1Char('^'), at + 1);
        if (at < 0) {
            return -1;
        }
    }
    return at;
}

// The surface text of the token holding `found` (a "$" position): from the last "^" before it.
QString surfaceBefore(const QString& text, qsizetype found) {
    const qsizetype open = text.lastIndexOf(QLatin1Char('^'), found);
    return open < 0 ? QString() : text.mid(open + 1, found - open - 1);
}

}  // namespace

bool Form1::ToggleNewWordToken(int word, bool mark) {
    const int current = static_cast<int>(f.toVal());
    if (word < 1 || current < 1 || !BasicLabel.isLoaded(current)) {
        return false;
    }
    QString record = BasicLabel(current).caption();
    const qsizetype p = tokenStart(record, word);
    if (p < 0) {
        return false;
    }
    // Subfield 2 starts after the token's second "$"; a punctuation token has none before the
    // next token.
    const qsizetype next = record.indexOf(QLatin1Char('^'), p + 1);
    const qsizetype d1 = record.indexOf(QLatin1Char('$'), p + 1);
    const qsizetype d2 = d1 < 0 ? -1 : record.indexOf(QLatin1Char('$'), d1 + 1);
    if (d2 < 0 || (next >= 0 && d2 > next)) {
        return false;
    }
    if (mark) {
        record.insert(d2 + 1, dictionary::kNewWordMark);
    } else {
        // Only a mark is taken away: whatever else subfield 2 might hold stays.
        if (!record.mid(d2 + 1).startsWith(dictionary::kNewWordMark)) {
            return false;
        }
        record.remove(d2 + 1, dictionary::kNewWordMark.size());
    }
    BasicLabel(current).setCaption(record);
    // A filtered view writes the whole-lesson copy the save takes, found by its place.
    if (WholeLessonCopiesHeld()) {
        const size_t at = static_cast<size_t>(current);
        const int whole = at < ViewLessonIndex.size() ? ViewLessonIndex[at] : 0;
        if (whole >= 1 && Label2.isLoaded(whole)) {
            Label2(whole).setCaption(record);
        }
    }
    return true;
}

void Form1::NewWordToggleTail() {
    SaveData();
    LoadWordList();
    ListMode();
    HoverRowIndex = 0;
    WordCuePicture.zOrder(0);
}

void Form1::SetSenKeyWord() {
    if (!SenSetWord.toFlag().value_or(false)) {
        return;
    }
    // The clicked label names the occurrence: its token and its full-text label.
    const int i = static_cast<int>(CurrentWriteIndex.toVal());
    if (i < 1 || i > SenWordCount.toVal() || !SenWordLabel.isLoaded(i)) {
        return;
    }
    Label& word = SenWordLabel(i);
    const bool mark = word.foreColor() == SenWordLabel(0).foreColor();
    if (!ToggleNewWordToken(i, mark)) {
        return;
    }
    const bool markers = equalsOrUnevaluable(ShowKeyMode, 1);
    const int full = static_cast<int>(SenWordOffset.toVal()) + i;
    const bool inText = full >= 1 && full <= AllWordCount.toVal();
    const int wordColor = static_cast<int>(WordColor.toVal());
    word.setForeColor(mark ? wordColor : SenWordLabel(0).foreColor());
    if (markers) {
        KeyWordPicture(i).setVisible(mark);
    }
    if (inText) {
        AllWordTextLabel(full).setForeColor(mark ? wordColor : AllWordTextLabel(0).foreColor());
        if (markers) {
            WordShape(full).setVisible(mark);
        }
    }
    NewWordToggleTail();
}

void Form1::SetAllKeyWord() {
    if (!AllSetWord) {
        return;
    }
    const int j = static_cast<int>(AllCurrentWord.toVal());
    if (j < 1 || j > AllWordCount.toVal()) {
        return;
    }
    const int i = j - static_cast<int>(AllWordIndex.toVal());
    Label& label = AllWordTextLabel(j);
    const bool mark = label.foreColor() == AllWordTextLabel(0).foreColor();
    if (!ToggleNewWordToken(i, mark)) {
        return;
    }
    const bool markers = equalsOrUnevaluable(ShowKeyMode, 1);
    const int wordColor = static_cast<int>(WordColor.toVal());
    label.setForeColor(mark ? wordColor : AllWordTextLabel(0).foreColor());
    if (markers) {
        WordShape(j).setVisible(mark);
    }
    // The sentence view's marker is drawn from the record at its next layout; only a removed
    // mark takes it away at once.
    if (i <= SenWordCount.toVal() && SenWordLabel.isLoaded(i)) {
        SenWordLabel(i).setForeColor(mark ? wordColor : SenWordLabel(0).foreColor());
        if (markers && !mark) {
            KeyWordPicture(i).setVisible(false);
        }
    }
    NewWordToggleTail();
}

void Form1::AddKeyWord() {
    const QString w = Label1(142).caption();
    const int current = static_cast<int>(f.toVal());
    if (w.isEmpty() || current < 1 || !BasicLabel.isLoaded(current)) {
        return;
    }
    const QString record = BasicLabel(current).caption();
    const qsizetype found = record.indexOf(QLatin1Char('$') + w + QLatin1Char('$'));
    if (found < 0) {
        return;
    }
    const QString surface = surfaceBefore(record, found);
    const int words = std::max(0, static_cast<int>(SenWordCount.toVal()));
    for (int i = 1; i <= words; ++i) {
        if (SenWordLabel(i).caption() == surface) {
            CurrentWriteIndex = i;
            return;
        }
    }
}

void Form1::DelKeyWord() {
    const int row = static_cast<int>(ListRowIndex.toVal());
    if (row < 1 || row > WordEnglishLabel.count() - 1) {
        return;
    }
    const QString w = WordEnglishLabel(row).caption();
    const QString lesson = LessonData.toText();
    const qsizetype found =
        w.isEmpty()
            ? -1
            : lesson.indexOf(QLatin1Char('$') + w + QLatin1Char('$') + dictionary::kNewWordMark);
    if (found < 0) {
        return;
    }
    const QString surface = surfaceBefore(lesson, found);
    const int wordColor = static_cast<int>(WordColor.toVal());
    const int labels = std::max(0, static_cast<int>(AllWordCount.toVal()));
    int j = 1;
    while (j <= labels && (AllWordTextLabel(j).caption() != surface ||
                           AllWordTextLabel(j).foreColor() != wordColor)) {
        ++j;
    }
    if (j > labels) {
        return;
    }
    AllCurrentWord = j;
    AllSetWord = true;
    int open = j;
    while (open >= 1 && !AllWordTextLabel(open).caption().startsWith(QLatin1Char('#'))) {
        --open;
    }
    AllWordIndex = std::max(open, 0);
    SetAllKeyWord();
    AllSetWord = false;
}

}  // namespace Didede
