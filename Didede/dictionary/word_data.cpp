#include "Didede/dictionary/word_data.h"

#include <algorithm>

#include "Didede/lessons/lesson_files.h"
#include "common/headwords.h"
#include "common/records.h"
#include "common/text_files.h"
#include "platform/files/text_codec.h"
#include "platform/files/text_file.h"
#include "platform/runtime/numbers.h"

namespace Didede::dictionary {

namespace {

const QChar kEntrySeparator = QLatin1Char('$');
const QChar kRecordSeparator = QLatin1Char('*');

}  // namespace

int findWordDataEntry(const QString& wordData, const QString& word) {
    return common::FindHeadword(wordData, word, platform::runtime::Compare::Text);
}

QString wordDataEntryAt(const QString& wordData, int pos) {
    if (pos < 1 || pos > wordData.size()) {
        return QString();
    }
    const qsizetype end = wordData.indexOf(kEntrySeparator, pos);
    return end < 0 ? wordData.mid(pos - 1) : wordData.mid(pos - 1, end - pos + 1);
}

void appendWordDataEntry(QString* wordData, const QString& word) {
    if (wordData->isEmpty()) {
        *wordData = kEntrySeparator;
    }
    *wordData += word + QStringLiteral("[]") + kNoMeaning + kEntrySeparator;
}

QStringList meaningChoiceOptions(const QString& wordData, const QString& word) {
    // The word's own entry, found exactly (letter case too).
    const qsizetype at = wordData.indexOf(kEntrySeparator + word + QLatin1Char('[')) + 1;
    if (at < 1) {
        return {};
    }
    // Every entry's meaning, the word's own first and the rest in order from it, round the end.
    QStringList meanings;
    const auto meaningOf = [](QStringView entry) {
        const qsizetype bracket = entry.indexOf(QLatin1Char(']'));
        return bracket < 0 ? QString() : entry.mid(bracket + 1).toString();
    };
    const QStringView text(wordData);
    const qsizetype own = at - 1;
    for (const QStringView part : {text.mid(own + 1), text.left(own)}) {
        for (const QStringView entry : part.split(kEntrySeparator)) {
            if (!entry.isEmpty()) {
                meanings << meaningOf(entry);
            }
        }
    }
    const QString right = meanings.value(0);
    if (right.isEmpty() || right == kNoMeaning) {
        return {};
    }
    QStringList options{right};
    const auto usable = [&options](const QString& meaning) {
        return !meaning.isEmpty() && meaning != kNoMeaning && !options.contains(meaning);
    };
    const qsizetype n = meanings.size();
    // The three, six and nine places on, each or else the first usable entry after it.
    qsizetype place = 0;
    for (int k = 1; k <= 3 && options.size() < 4; ++k) {
        place = std::max(place, static_cast<qsizetype>(3 * k));
        while (place < n && !usable(meanings.at(place))) {
            ++place;
        }
        if (place < n) {
            options << meanings.at(place);
        }
    }
    // Near the end of a short text: any other entry that still gives a new meaning.
    for (qsizetype i = 1; i < n && options.size() < 4; ++i) {
        if (usable(meanings.at(i))) {
            options << meanings.at(i);
        }
    }
    return options;
}

void setWordDataEntry(QString* wordData, const QString& word, const QString& phonetic,
                      const QString& meaning) {
    const int at = findWordDataEntry(*wordData, word);
    if (at <= 0) {
        if (wordData->isEmpty()) {
            *wordData = kEntrySeparator;
        } else if (!wordData->endsWith(kEntrySeparator)) {
            *wordData += kEntrySeparator;
        }
        *wordData +=
            word + QLatin1Char('[') + phonetic + QLatin1Char(']') + meaning + kEntrySeparator;
        return;
    }
    // The entry runs from its "$" (at, 1-based) to the next "$" or the end of the text; its
    // headword up to the "[" the search found.
    const qsizetype start = at;  // 0-based, just after the "$"
    qsizetype end = wordData->indexOf(kEntrySeparator, start);
    const bool closed = end >= 0;
    if (!closed) {
        end = wordData->size();
    }
    const qsizetype open = wordData->indexOf(QLatin1Char('['), start);
    const QString headword = wordData->mid(start, open - start);
    wordData->replace(start, end - start,
                      headword + QLatin1Char('[') + phonetic + QLatin1Char(']') + meaning);
    if (!closed) {
        *wordData += kEntrySeparator;
    }
}

QString readableWordData(const QString& text, bool* damaged) {
    *damaged = false;
    if (text.isEmpty()) {
        return text;
    }
    // A piece between two "$" that an entry can be: a headword, then "[" and "]" in that order,
    // no line break in the headword and no character that stands for undecodable bytes.
    const auto isEntry = [](QStringView piece) {
        const qsizetype open = piece.indexOf(QLatin1Char('['));
        if (open < 0 || piece.indexOf(QLatin1Char(']'), open) < 0) {
            return false;
        }
        const QStringView headword = piece.first(open);
        return !headword.contains(QLatin1Char('\r')) && !headword.contains(QLatin1Char('\n')) &&
               !piece.contains(QChar::ReplacementCharacter);
    };
    return common::readableRecords(text, kEntrySeparator, isEntry, damaged);
}

QString readWordDataFile(QString* lostCopy) {
    QByteArray bytes;
    if (!platform::files::readBytes(kWordDataFile, &bytes) || bytes.isEmpty()) {
        return QString();
    }
    // The file is plain text; an RTF document there is no word text of ours.
    bool guessed = false;
    const QString text = platform::files::plainTextOfBytes(bytes, &guessed);
    bool damaged = false;
    QString readable = readableWordData(text, &damaged);
    if (guessed || damaged) {
        // Kept aside as found, the file holds its readable entries from now on, so that nothing
        // unreadable is met again whether or not a word changes in this run; nothing is written
        // over a file that could not be kept.
        const std::optional<QString> copy = lessons::keepDamagedFile(kWordDataFile);
        if (copy) {
            saveWordDataFile(readable);
        }
        if (lostCopy && copy && damaged && readable.size() <= 1) {
            *lostCopy = *copy;
        }
    }
    return readable;
}

bool saveWordDataFile(const QString& wordData) {
    return common::writeTextFile(kWordDataFile, wordData);
}

WordStudyCount countWordStudy(QString* studyData, const QString& word, const QString& mark,
                              const QString& place) {
    if (studyData->isEmpty()) {
        *studyData = kRecordSeparator;
    }
    const QString key = kRecordSeparator + word + kEntrySeparator;
    const qsizetype at = studyData->indexOf(key);
    if (at < 0) {
        if (!studyData->endsWith(kRecordSeparator)) {
            *studyData += kRecordSeparator;
        }
        *studyData += word + QStringLiteral("$1$") + mark + kEntrySeparator + place +
                      QStringLiteral("$$$$") + kRecordSeparator;
        return {1, true};
    }
    // The old record runs from after its "*" to the next "*", or to the end of the text.
    const qsizetype start = at + 1;
    qsizetype end = studyData->indexOf(kRecordSeparator, start);
    const bool closed = end >= 0;
    if (!closed) {
        end = studyData->size();
    }
    const QStringView old = QStringView(*studyData).mid(start, end - start);
    // Fields 1 and 2, and the rest from the third "$" on.
    const qsizetype d1 = old.indexOf(kEntrySeparator);
    const qsizetype d2 = old.indexOf(kEntrySeparator, d1 + 1);
    const qsizetype d3 = d2 < 0 ? -1 : old.indexOf(kEntrySeparator, d2 + 1);
    const QStringView countField = d2 < 0 ? old.mid(d1 + 1) : old.mid(d1 + 1, d2 - d1 - 1);
    const QStringView markField =
        d2 < 0 ? QStringView() : (d3 < 0 ? old.mid(d2 + 1) : old.mid(d2 + 1, d3 - d2 - 1));
    // The count read as its leading number: a damaged count restarts from 1.
    const int count = int(platform::runtime::val(countField.toString())) + 1;
    const QString newMark = markField == kNewWordMark ? kNewWordMark : mark;
    const QString rest = d3 < 0 ? QString() : old.mid(d3).toString();
    const QString record =
        word + kEntrySeparator + QString::number(count) + kEntrySeparator + newMark + rest;
    studyData->replace(start, end - start, record);
    if (!closed) {
        *studyData += kRecordSeparator;
    }
    return {count, false};
}

bool addTodayWord(QString* todayWords, const QString& word) {
    if (todayWords->isEmpty()) {
        *todayWords = kRecordSeparator;
    }
    if (todayWords->contains(kRecordSeparator + word + kRecordSeparator)) {
        return false;
    }
    if (!todayWords->endsWith(kRecordSeparator)) {
        *todayWords += kRecordSeparator;
    }
    *todayWords += word + kRecordSeparator;
    return true;
}

}  // namespace Didede::dictionary
