// Test fixture of the end of the lesson opening: the sound fixture (courses with recordings, the
// engine's log) with records that carry test results, and lessons whose translations are told
// apart by lesson and sentence.
#pragma once

#include "Didede/sound/sound_fixture.h"

namespace Didede {

class OpeningEndTest : public SoundTest {
  public:
    // A word token with its new-word mark and the spelling and meaning-choice results.
    static QString token(int n, const QString& mark = {}, const QString& spelling = {},
                         const QString& choice = {}) {
        return QStringLiteral("w%1$w%1$").arg(n) + mark + QLatin1Char('$') + spelling +
               QLatin1Char('$') + choice + QStringLiteral("$$");
    }
    // A record in the normal form with these tokens, translation and listen-and-choose result.
    static QString resultRecord(int n, const QStringList& tokens, const QString& chinese,
                                const QString& listen = {}) {
        const QString raw = QLatin1Char('^') + tokens.join(QLatin1Char('^')) +
                            QStringLiteral("^#") + chinese + QStringLiteral("#%1.5#%1.9#").arg(n);
        return lessons::replaceRecordField(lessons::normaliseRecord(raw),
                                           lessons::kListenChoiceField, listen);
    }
    // A lesson whose sentence i has the translation "第<lesson>课第<i>句".
    static QString namedLesson(int lessonNumber, int sentences) {
        QStringList records;
        for (int i = 1; i <= sentences; ++i) {
            records << resultRecord(i, {token(1)}, translation(lessonNumber, i));
        }
        return lessons::joinRecords(records);
    }
    static QString translation(int lessonNumber, int sentence) {
        return QStringLiteral("第%1课第%2句").arg(lessonNumber).arg(sentence);
    }
    // The choice entry of a translation.
    static QString choiceEntry(const QString& chinese) {
        return QStringLiteral("[") +
               QString::number(chinese.size()).rightJustified(3, QLatin1Char('0')) +
               QStringLiteral("]") + chinese + QStringLiteral("*");
    }
    // The items of a list box, and a list of entries in the list box's own order.
    static QStringList items(const platform::forms::ListBox& list) {
        QStringList all;
        for (int i = 0; i < list.listCount(); ++i) {
            all << list.list(i);
        }
        return all;
    }
    static QStringList sortedEntries(QStringList entries) {
        std::stable_sort(entries.begin(), entries.end(),
                         &platform::forms::ListControl::sortKeyLess);
        return entries;
    }
};

}  // namespace Didede
