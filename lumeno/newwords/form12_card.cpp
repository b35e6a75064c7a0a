// The new-word card: everything shown for the current "☆" of the lesson text, found from its
// position alone: the word (or the phrase it forms with the next marked word) as the dictionary
// writes it, its phonetic and meaning, the sentence cut into token labels with the word in the
// mark colour, the sentence's Chinese, the sentence's span for the engines and the wait after
// each reading of the word; then the word is read once.
#include <cmath>

#include "lumeno/dictionary/word_dictionary.h"
#include "lumeno/newwords/form12.h"
#include "lumeno/shell/form6.h"
#include "platform/files/paths.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

using platform::runtime::val;

const QChar kMarkChar(0x2606);  // "☆"
const int kWhite = platform::forms::rgb(255, 255, 255);
const int kMaskGrey = platform::forms::rgb(218, 218, 218);

bool isLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// The 1-based position of the first non-letter before position `pos` (0 when the text starts
// with letters).
int nonLetterBefore(const QString& text, int pos) {
    int i = pos - 1;
    while (i >= 1 && isLetter(text.at(i - 1))) {
        --i;
    }
    return i;
}

// 1-based position of `c` at or after `from` (1-based); 0 when none.
int findFrom(const QString& text, QChar c, int from) {
    const qsizetype at = text.indexOf(c, std::max(from, 1) - 1);
    return at < 0 ? 0 : static_cast<int>(at) + 1;
}

// The tokens of `text`: longest runs of letters and longest runs of other characters.
QStringList tokensOf(const QString& text) {
    QStringList tokens;
    for (qsizetype i = 0; i < text.size();) {
        const bool letters = isLetter(text.at(i));
        qsizetype j = i;
        while (j < text.size() && isLetter(text.at(j)) == letters) {
            ++j;
        }
        tokens.append(text.mid(i, j - i));
        i = j;
    }
    return tokens;
}

// The wait allowed for one reading of a word sound of `size` bytes.
int readingWait(qint64 size) {
    if (size < 5000) {
        return 1000;
    }
    return size < 7000 ? 1300 : 1600;
}

}  // namespace

void Form12::ShowWordCard() {
    Form6& main = form6();
    const QString& text = main.kewen;
    const float f = DpiFactor;
    if (CurrentMark < 1 || CurrentMark > text.size()) {
        return;
    }

    // The Chinese line sizes to its text on one line (a wrapping label would keep its width and
    // grow down, a column of characters in a box of no width).
    Label2.setWordWrap(false);
    Label2.setAutoSize(true);
    // The word: the letters right before the mark.
    int scan = nonLetterBefore(text, CurrentMark);
    MarkedWord = text.mid(scan, CurrentMark - 1 - scan);
    // The sentence: its record's English field without the marks.
    const int recordStart = static_cast<int>(text.lastIndexOf(u'*', CurrentMark - 1)) + 1;
    int hash = findFrom(text, u'#', CurrentMark);
    const int englishEnd = hash > 0 ? hash : static_cast<int>(text.size()) + 1;
    SenEnglish = text.mid(recordStart, englishEnd - recordStart - 1);
    SenEnglish.remove(kMarkChar);
    SenEnglish.remove(u'|');
    // The fields after the English; a truncated record leaves the rest empty.
    QStringList fields;
    int from = englishEnd + 1;
    for (int i = 0; i < 7 && from <= text.size(); ++i) {
        const int next = findFrom(text, i < 6 ? u'#' : u'*', from);
        const int end = next > 0 ? next : static_cast<int>(text.size()) + 1;
        fields.append(text.mid(from - 1, end - from));
        from = end + 1;
    }
    while (fields.size() < 7) {
        fields.append(QString());
    }
    const bool british = main.Option3.value();
    SenStart = val(fields.at(british ? 3 : 5));
    SenEnd = val(fields.at(british ? 4 : 6));
    main.rv1 = SenStart;
    main.kv1 = SenStart;
    main.rv2 = SenEnd;
    main.kv2 = SenEnd;
    Label2.setCaption(fields.at(0));
    Label4.setCaption(QString());
    Label5.setCaption(QString());
    // A long Chinese line wraps in a fixed box.
    if (Label2.width() > 6015 * f) {
        Label2.setAutoSize(false);
        Label2.setWordWrap(true);
        Label2.setWidth(6015 * f);
        Label2.setHeight((Label2.fontName() == QLatin1String("微软雅黑") ? 560 : 420) * f);
    }

    auto showMeaning = [this] {
        if (Check1.value() == 0) {
            Label5.setCaption(nys);
            Label5.setForeColor(kWhite);
        } else {
            Label5.setCaption(QString(nys.size(), QChar(0x25A0)));  // "■" per character
            Label5.setForeColor(kMaskGrey);
        }
    };

    // The word's entry. A word without one shows itself, with no phonetic and no meaning, so
    // that nothing of the previous card stays on this one.
    LookupKey = MarkedWord;
    FindWordEntry(main.ciku, LookupKey, &Entry);
    if (Entry.found()) {
        Label1.setCaption(Entry.headword());
        nys = Entry.meaning();
        showMeaning();
        Label4.setCaption(Entry.bracketedPhonetic());
    } else {
        Label1.setCaption(MarkedWord);
        nys.clear();
        showMeaning();
    }
    Label4.setTop(Label1.top() + Label1.height() + 120 * f);
    Label5.setTop(Label4.top() + Label4.height() + 210 * f);

    // The token labels.
    for (const int i : Label3.indexes()) {
        if (i > 0) {
            Label3.unload(i);
        }
    }
    const int markColour = static_cast<int>(val(main.Label18(7).caption()));
    const QStringList tokens = tokensOf(SenEnglish);
    int labelIndex = 0;
    for (const QString& token : tokens) {
        ++labelIndex;
        Label& before = Label3(labelIndex - 1);
        Label& label = Label3.load(labelIndex);
        label.setCaption(token);
        label.move(before.left() + before.width(), before.top());
        if (isLetter(token.back()) && label.left() + label.width() > 7400 * f) {
            label.move(Label3(0).left() + Label3(0).width(), before.top() + before.height());
        }
        if (token == LookupKey) {
            label.setForeColor(markColour);
        }
        label.setVisible(true);
    }

    // The Chinese below the last row, the spelling box below the Chinese.
    const float lastTop = Label3(labelIndex).top();
    if (Label2.fontName() == QLatin1String("微软雅黑")) {
        Label2.setTop(lastTop + ((lastTop - Label3(1).top() < 990) ? 385 : 335) * f);
    } else {
        Label2.setTop(lastTop + 430 * f);
    }
    Frame1.setTop(std::min(Label2.top() + Label2.height() + 170 * f, 7080 * f));

    // A phrase with the next marked word.
    NextMark = findFrom(text, kMarkChar, CurrentMark + 1);
    if (NextMark > 0) {
        scan = nonLetterBefore(text, NextMark);
        Text2.setText(text.mid(scan - 1, NextMark - scan));
        LookupKey = Label1.caption() + Text2.text();
        FindWordEntry(main.ciku, LookupKey, &Entry);
        if (Entry.found()) {
            Label1.setCaption(Entry.headword());
            nys = Entry.meaning();
            showMeaning();
            Label4.setCaption(QString());
            const QString second = Text2.text().mid(1);
            for (int i = 0; i <= labelIndex; ++i) {
                if (Label3(i).caption() == second) {
                    Label3(i).setForeColor(markColour);
                    break;
                }
            }
        }
    }

    // The word's sound and the wait after each reading of it.
    SoundWord = Label1.caption();
    Text3.setFocus();
    SetPauseIntervals();
    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer4.setEnabled(false);
    const QString sound = WordCardSoundPath(SoundWord);
    if (!sound.isEmpty() && platform::files::fileExists(sound)) {
        Text4.setText(QString::number(platform::files::fileLength(sound)));
    }
    // No size taken since the window loaded: the longest wait.
    Timer4.setInterval(Text4.text() == QLatin1String("Text4")
                           ? 1600
                           : readingWait(static_cast<qint64>(val(Text4.text()))));
    main.PlayNum = 0;
    wPlayNum = 0;
    main.rPlayNum = 0;
    // The first reading.
    Command5_Click();
    Text3.setText(QString());
    main.StopSentenceSound();
}

}  // namespace lumeno
