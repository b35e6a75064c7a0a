// Splitting a phrase of the current sentence (one token "look at" or "look-up") into one token per
// part, at most three, each with the dictionary form the word card found for that part and the
// separator as a token of its own; the lesson is saved and opened again so every view shows the
// parts as words. A token that carries a test result or a page rectangle is left whole.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"

namespace Didede {

void Form1::CutListSet() {
    CurrentWord = WordLemma;
    FindCurrentWord();
    WordPictureSet();
    SetWordButtons();
    CutWord();
}

void Form1::CutWord() {
    const int current = static_cast<int>(f.toVal());
    const QString s = SenWordLabel(static_cast<int>(CurrentWriteIndex.toVal())).caption();
    const QChar separator = s.contains(QLatin1Char('-'))   ? QLatin1Char('-')
                            : s.contains(QLatin1Char(' ')) ? QLatin1Char(' ')
                                                           : QChar();
    if (!separator.isNull() && current >= 1 && BasicLabel.isLoaded(current)) {
        const qsizetype first = s.indexOf(separator);
        const qsizetype second = s.indexOf(separator, first + 1);
        PhraseSepPos1 = static_cast<int>(first + 1);
        PhraseSepPos2 = second < 0 ? 0 : static_cast<int>(second + 1);
        const QString head = s.left(first);
        const QString part = second < 0 ? s.mid(first + 1) : s.mid(first + 1, second - first - 1);
        const QString lemma = WordLemma.toText();
        const QString plain = QStringLiteral("$$$$$^");
        QString record = BasicLabel(current).caption();
        QString find = QLatin1Char('^') + s + QLatin1Char('$') + lemma + plain;
        if (!record.contains(find)) {
            find = QLatin1Char('^') + s + QLatin1Char('$') + lemma + QStringLiteral("$◆$$$$^");
        }
        WordPictureForm& card = wordPictureForm();
        QString repl = QLatin1Char('^') + head + QLatin1Char('$') + card.Label1(153).caption() +
                       plain + separator + QLatin1Char('^') + part + QLatin1Char('$') +
                       card.Label1(158).caption() + plain;
        if (second >= 0) {
            repl += separator + QLatin1Char('^') + s.mid(second + 1) + QLatin1Char('$') +
                    card.Label1(161).caption() + plain;
        }
        record.replace(find, repl);
        BasicLabel(current).setCaption(record);
        if (WholeLessonCopiesHeld()) {
            const size_t at = static_cast<size_t>(current);
            const int whole = at < ViewLessonIndex.size() ? ViewLessonIndex[at] : 0;
            if (whole >= 1 && Label2.isLoaded(whole)) {
                Label2(whole).setCaption(record);
            }
        }
    }
    SaveData();
    LoadData();
    VoicePause();
    platform::forms::MsgBox(QStringLiteral("词组拆分完毕"), platform::forms::vbInformation,
                            QStringLiteral("提示"));
}

}  // namespace Didede
