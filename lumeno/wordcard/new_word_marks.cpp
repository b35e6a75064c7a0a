#include "lumeno/wordcard/new_word_marks.h"

namespace lumeno {

namespace {

const QChar kStar = QChar(u'☆');

}  // namespace

QList<bool> StoredNewWordMarks(const QString& english, const QStringList& captions) {
    QList<bool> marks;
    qsizetype at = 0;
    const qsizetype size = english.size();
    for (const QString& caption : captions) {
        for (const QChar c : caption) {
            // A label that opened with "☆" (the mark of the word before it) shows the rest of
            // its text without any "☆": those in the English are skipped.
            while (at < size && english[at] != c && english[at] == kStar) {
                ++at;
            }
            if (at >= size || english[at] != c) {
                return {};
            }
            ++at;
        }
        const bool marked = at < size && english[at] == kStar;
        marks.append(marked);
        if (marked) {
            ++at;
        }
    }
    // Whatever is left can only be marks no label shows.
    for (; at < size; ++at) {
        if (english[at] != kStar) {
            return {};
        }
    }
    return marks;
}

}  // namespace lumeno
