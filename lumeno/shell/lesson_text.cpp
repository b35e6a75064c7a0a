#include "lumeno/shell/lesson_text.h"

#include <QVarLengthArray>

#include <algorithm>

#include "common/records.h"
#include "common/text_files.h"
#include "lumeno/shell/damaged_files.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

const QString kNewWordMark = QStringLiteral("☆");

// A time field written back as a number: its leading number in shortest decimal form.
QString timeText(const QString& field) {
    return platform::runtime::cStr(platform::runtime::val(field));
}

}  // namespace

LessonSentence LessonSentence::fromRecord(const QString& record) {
    LessonSentence s;
    QString* fields[] = {&s.english,      &s.chinese,    &s.scores,        &s.note,
                         &s.britishStart, &s.britishEnd, &s.americanStart, &s.americanEnd};
    for (int i = 1; i <= 7; ++i) {
        *fields[i - 1] = common::field(record, i, u'#');
    }
    // Field 8 runs from the 7th "#" to the end of the record.
    const qsizetype seventh = common::nthSeparator(record, u'#', 7);
    s.americanEnd = seventh < 0 ? QString() : record.mid(seventh + 1);
    return s;
}

QString LessonSentence::record() const {
    return QStringList{english,      chinese,    scores,        note,
                       britishStart, britishEnd, americanStart, americanEnd}
        .join(u'#');
}

QString LessonSentence::rewrittenRecord() const {
    return english + u'#' + chinese + u'#' + scores + QStringLiteral("# ") + note.trimmed() + u'#' +
           timeText(britishStart) + u'#' + timeText(britishEnd) + u'#' + timeText(americanStart) +
           u'#' + timeText(americanEnd);
}

QString LessonSentence::currentScore() const {
    if (scores.size() < 3) {
        return QStringLiteral("000");
    }
    return scores.right(3);
}

LessonText::LessonText(const QString& text) : text_(text) {}

int LessonText::sentenceCount() const {
    // Line breaks and blanks after the final star (a copy saved by a text editor) are no
    // sentence.
    QStringView text(text_);
    while (!text.isEmpty() && (text.back() == u'\r' || text.back() == u'\n' ||
                               text.back() == u' ' || text.back() == u'\t')) {
        text.chop(1);
    }
    return common::recordCount(text, u'*');
}

QString LessonText::record(int k) const {
    QString r = common::record(text_, k, u'*');
    // The blanks after the final star are no record (see sentenceCount).
    if (!r.isEmpty() && r.trimmed().isEmpty() && text_.endsWith(r) && text_.size() > r.size() &&
        text_.at(text_.size() - r.size() - 1) == u'*') {
        return {};
    }
    return r;
}

bool LessonText::replaceRecord(int k, const QString& record) {
    if (record.contains(u'*')) {
        return false;
    }
    bool ok = false;
    const QString updated = common::replaceRecord(text_, k, record, u'*', &ok);
    if (ok) {
        text_ = updated;
    }
    return ok;
}

void LessonText::resetScores() {
    for (int k = 1; k <= sentenceCount(); ++k) {
        const QString old = record(k);
        // Only field 3 changes, and only in a record that has one.
        if (common::fieldCount(old, u'#') >= 4) {
            replaceRecord(k, common::replaceField(old, 3, QStringLiteral("000"), u'#'));
        }
    }
}

bool LessonText::hasNewWords() const {
    return text_.contains(kNewWordMark);
}

QString lessonUserPath(const QString& user, const QString& book, const QString& lesson) {
    return QStringLiteral("\\user\\") + user + QStringLiteral("\\book\\") + book + u'\\' + lesson +
           QStringLiteral(".knt");
}

QString lessonMasterPath(int book, int lesson) {
    return QStringLiteral("\\book\\") + QString::number(book) + u'\\' + QString::number(lesson) +
           QStringLiteral(".knt");
}

namespace {

int lessonRecords(QStringView text) {
    return LessonText(text.toString()).sentenceCount();
}

}  // namespace

bool readLessonFile(const QString& relativePath, QString* text) {
    return common::readRecordFile(relativePath, text, lessonRecords);
}

bool writeLessonFile(const QString& relativePath, const QString& text) {
    // The one place a lesson is written: a caller that built a text the program cannot read back
    // as it was is a fault, caught here in test builds.
    Q_ASSERT_X(isUsableLessonText(text), "writeLessonFile", "a lesson with unusable values");
    return common::writeRecordFile(relativePath, text, lessonRecords);
}

namespace {

constexpr int kFields = 8;
enum Field { English, Chinese, Scores, Note, FirstTime };

// The records of a lesson text after its leading "*" (none when it has no leading "*"), each
// without its closing "*"; a last record without one is included as `cut`.
struct Records {
    QList<QStringView> list;
    bool cut = false;
    bool wellFormed = true;  // leading "*", every record closed, nothing but blanks after the last
};

Records splitRecords(QStringView text) {
    Records records;
    while (!text.isEmpty() && (text.back() == u'\r' || text.back() == u'\n' ||
                               text.back() == u' ' || text.back() == u'\t')) {
        text.chop(1);
    }
    if (!text.startsWith(u'*')) {
        records.wellFormed = false;  // the first record starts at the text's start
    } else {
        text = text.mid(1);
    }
    while (!text.isEmpty()) {
        const qsizetype end = text.indexOf(u'*');
        if (end < 0) {
            records.list.append(text);
            records.cut = true;
            records.wellFormed = false;
            break;
        }
        records.list.append(text.left(end));
        text = text.mid(end + 1);
    }
    return records;
}

// The fields of a record; more than eight when it holds more than seven "#".
QVarLengthArray<QStringView, kFields> splitFields(QStringView record) {
    QVarLengthArray<QStringView, kFields> fields;
    qsizetype start = 0;
    while (true) {
        const qsizetype hash = record.indexOf(u'#', start);
        if (hash < 0) {
            fields.append(record.mid(start));
            break;
        }
        fields.append(record.mid(start, hash - start));
        start = hash + 1;
    }
    return fields;
}

// True when `value` is a number of seconds from 0 to the longest lesson. The times the program
// writes ("12.5", "0") are judged here digit by digit: a lesson holds four per sentence and the
// general number reader costs as much as reading the whole lesson again. Any other spelling of a
// number goes to that reader, so that what counts as usable does not depend on the path.
bool isUsableSeconds(QStringView value) {
    // One pass: digits, at most one "." with digits on both sides.
    constexpr int kBeyond = 1000000;  // any whole part past the longest lesson reads as this
    int seconds = 0;
    int wholeDigits = 0;
    int fractionDigits = 0;
    bool dot = false;
    bool fractionNonZero = false;
    bool plain = true;
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (u >= u'0' && u <= u'9') {
            if (dot) {
                ++fractionDigits;
                fractionNonZero = fractionNonZero || u != u'0';
            } else {
                ++wholeDigits;
                seconds = std::min(seconds * 10 + (u - u'0'), kBeyond);
            }
        } else if (u == u'.' && !dot) {
            dot = true;
        } else {
            plain = false;
            break;
        }
    }
    if (plain && wholeDigits > 0 && (!dot || fractionDigits > 0)) {
        if (seconds < kLongestLessonSecond ||
            (seconds == kLongestLessonSecond && !fractionNonZero)) {
            return true;
        }
        if (seconds > kLongestLessonSecond) {
            return false;
        }
        // Just past the longest lesson by a fraction: rounding decides, as the number reader does.
    }
    bool ok = false;
    const double read = value.toDouble(&ok);
    return ok && read >= 0 && read <= kLongestLessonSecond;
}

// The field's value against its kind, its characters aside (see isUsableField).
bool isUsableFieldValue(int index, QStringView value) {
    switch (index) {
        case English:
            // Nearly every sentence opens with a letter, which needs no trimming to be seen.
            return (!value.isEmpty() && value.front() > u' ' && value.front() < u'\x7F') ||
                   !value.trimmed().isEmpty();
        case Chinese:
        case Note:
            return true;
        case Scores:
            if (value.isEmpty() || value.size() % 3 != 0) {
                return false;
            }
            for (const QChar c : value) {
                if (c < u'0' || c > u'9') {
                    return false;
                }
            }
            return true;
        default: {
            const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
            // A time as the program writes it has nothing to trim.
            const bool bare = !value.isEmpty() && isDigit(value.front()) && isDigit(value.back());
            return isUsableSeconds(bare ? value : value.trimmed());
        }
    }
}

bool isUsableField(int index, QStringView value) {
    return !holdsUnusableCharacters(value) && isUsableFieldValue(index, value);
}

// Field `index` of a user's copy that is not usable as found, where what it still holds can be
// used: a number (score history or time) between stray characters put before or after it (a raw
// byte read as a character of its own, blanks, a byte that was no text), as that number; the note,
// without the characters that were no text (a broken escape costs only the character it broke),
// when anything is left; the English and Chinese in the same way (the mend takes the master's
// first, which holds them whole).
std::optional<QString> readablePart(int index, QStringView value) {
    if (index == English || index == Chinese || index == Note) {
        QString kept;
        for (const QChar c : value) {
            if (!holdsUnusableCharacters(QStringView(&c, 1))) {
                kept += c;
            }
        }
        if (kept.trimmed().isEmpty() || !isUsableField(index, kept)) {
            return std::nullopt;
        }
        return kept;
    }
    const QStringView number = common::withoutStrayEnds(value);
    if (number.size() == value.size() || !isUsableField(index, number)) {
        return std::nullopt;
    }
    return number.toString();
}

QString emptyField(int index) {
    switch (index) {
        case English:
        case Chinese:
            return QString();
        case Scores:
            return QStringLiteral("000");
        case Note:
            return kNoNote;
        default:
            return QStringLiteral("0");
    }
}

}  // namespace

bool isUsableLessonText(const QString& text) {
    // The characters in one wide pass over the whole text, then the records and their fields: a
    // lesson copy is judged at every opening and may be megabytes long, and its fields are short.
    if (holdsUnusableCharacters(text)) {
        return false;
    }
    QStringView rest(text);
    while (!rest.isEmpty() && (rest.back() == u'\r' || rest.back() == u'\n' ||
                               rest.back() == u' ' || rest.back() == u'\t')) {
        rest.chop(1);
    }
    if (!rest.startsWith(u'*')) {
        return false;  // the first record starts at the text's start
    }
    if (rest.size() > 1 && rest.back() != u'*') {
        return false;  // the last record left open
    }
    const QChar* fieldStart = rest.begin() + 1;
    int field = 0;
    for (const QChar* p = fieldStart; p < rest.end(); ++p) {
        if (*p != u'#' && *p != u'*') {
            continue;
        }
        if (field >= kFields || ((field != Chinese && field != Note) &&
                                 !isUsableFieldValue(field, QStringView(fieldStart, p)))) {
            return false;
        }
        ++field;
        fieldStart = p + 1;
        if (*p == u'*') {
            if (field != kFields) {
                return false;
            }
            field = 0;
        }
    }
    return true;
}

MendedLesson mendedLesson(const QString& copy, const QString& givenMaster) {
    MendedLesson mended;
    // A damaged master gives what it can (mended against an empty lesson).
    const QString master = isUsableLessonText(givenMaster)
                               ? givenMaster
                               : mendedLesson(givenMaster, QStringLiteral("*")).text;
    if (isUsableLessonText(copy)) {
        mended.text = copy;  // a lesson with no sentence ("*") included, as the book's exercises
        return mended;
    }
    mended.damaged = true;
    const Records masterRecords = splitRecords(master);
    // The master's records that are usable; a damaged master gives what it can.
    QList<QVarLengthArray<QStringView, kFields>> masterFields;
    for (const QStringView record : masterRecords.list) {
        masterFields.append(splitFields(record));
    }
    const auto masterHas = [&](qsizetype k, int i) {
        return k < masterFields.size() && masterFields[k].size() == kFields &&
               isUsableField(i, masterFields[k][i]);
    };
    const auto masterField = [&](qsizetype k, int i) -> QString {
        return masterHas(k, i) ? masterFields[k][i].toString() : emptyField(i);
    };
    const auto masterRecord = [&](qsizetype k) -> std::optional<QString> {
        if (k >= masterFields.size() || masterFields[k].size() < 1 ||
            !isUsableField(English, masterFields[k][0])) {
            return std::nullopt;
        }
        QStringList fields;
        for (int i = 0; i < kFields; ++i) {
            fields << masterField(k, i);
        }
        return fields.join(u'#');
    };

    const Records copyRecords = splitRecords(copy);
    QStringList records;
    int usable = 0;
    for (qsizetype k = 0; k < copyRecords.list.size(); ++k) {
        auto fields = splitFields(copyRecords.list[k]);
        // A cut last record keeps its whole fields, the one cut short is no value.
        if (copyRecords.cut && k == copyRecords.list.size() - 1) {
            fields.removeLast();
        }
        // A record without a usable English (or without any "#") holds no sentence of the
        // learner's.
        if (fields.size() < 2 ||
            (!isUsableField(English, fields[0]) && !readablePart(English, fields[0]))) {
            if (const std::optional<QString> record = masterRecord(k)) {
                records << *record;
            }
            continue;
        }
        ++usable;
        QStringList kept;
        for (int i = 0; i < kFields; ++i) {
            // Field 8 of a record with more than seven "#" is no number: the master's time.
            const bool present = i < fields.size() && (i < kFields - 1 || fields.size() == kFields);
            // The master holds a sentence's English and Chinese whole; what the copy still
            // holds of them stands in only for a master that lacks them.
            const bool masterFirst = (i == English || i == Chinese) && masterHas(k, i);
            if (present && isUsableField(i, fields[i])) {
                kept << fields[i].toString();
            } else if (const std::optional<QString> part =
                           present && !masterFirst ? readablePart(i, fields[i]) : std::nullopt) {
                kept << *part;
            } else {
                kept << masterField(k, i);
            }
        }
        records << kept.join(u'#');
    }
    if (usable == 0) {
        mended.text = master;
        mended.fromMaster = true;
        return mended;
    }
    // Sentences lost at the end of the copy come back from the master.
    for (qsizetype k = copyRecords.list.size(); k < masterFields.size(); ++k) {
        if (const std::optional<QString> record = masterRecord(k)) {
            records << *record;
        }
    }
    mended.text = u'*' + records.join(u'*') + u'*';
    if (records.isEmpty()) {
        mended.text = QStringLiteral("*");
    }
    return mended;
}

}  // namespace lumeno
