#include "lumeno/shell/lesson_text.h"

#include <QVarLengthArray>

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

bool isUsableField(int index, QStringView value) {
    if (holdsUnusableCharacters(value)) {
        return false;
    }
    switch (index) {
        case English:
            return !value.trimmed().isEmpty();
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
            bool ok = false;
            const double seconds = value.trimmed().toDouble(&ok);
            return ok && seconds >= 0 && seconds <= kLongestLessonSecond;
        }
    }
}

bool isUsableRecord(QStringView record) {
    const auto fields = splitFields(record);
    if (fields.size() != kFields) {
        return false;
    }
    for (int i = 0; i < kFields; ++i) {
        if (!isUsableField(i, fields[i])) {
            return false;
        }
    }
    return true;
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
    const Records records = splitRecords(text);
    if (!records.wellFormed) {
        return false;
    }
    for (const QStringView record : records.list) {
        if (!isUsableRecord(record)) {
            return false;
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
    const auto masterField = [&](qsizetype k, int i) -> QString {
        if (k < masterFields.size() && masterFields[k].size() == kFields &&
            isUsableField(i, masterFields[k][i])) {
            return masterFields[k][i].toString();
        }
        return emptyField(i);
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
        if (fields.size() < 2 || !isUsableField(English, fields[0])) {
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
            kept << (present && isUsableField(i, fields[i]) ? fields[i].toString()
                                                            : masterField(k, i));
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
