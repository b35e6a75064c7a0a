/*
 * Builds, reads and mends the text that records when each studied lesson is due. scheduleLesson
 * appends a record made by reviewRecord; dueLessons takes the text apart with reviewRecords and
 * looks at each record's dates. That reading is lenient and skips words that are no dates.
 * usableSchedule is the strict path: it passes each part through mendedRecord and builds the text
 * anew. Both paths split a record at its last "#".
 */
#include "lumeno/shell/review_schedule.h"

#include "lumeno/shell/damaged_files.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

const QChar kRecordEnd = QLatin1Char('^');
const QChar kDateMark = QLatin1Char('#');

}  // namespace

QString reviewKey(const QString& book, const QString& title) {
    return QStringLiteral("第") + book + QStringLiteral("册 ") + title;
}

// usableSchedule compares its rebuilt text with the stored one character by character, so any
// change to this layout, even to the final blank, makes existing schedules count as damaged.
QString reviewRecord(const QString& book, const QString& title, const QDate& today) {
    QString record = reviewKey(book, title) + kDateMark + QLatin1Char(' ');
    for (int days : kReviewDays) {
        record += platform::runtime::shortDateText(platform::runtime::dateAddDays(today, days)) +
                  QLatin1Char(' ');
    }
    return record;
}

QStringList reviewRecords(const QString& schedule) {
    QStringList records;
    // The first character is the leading "^"; each record runs to the next "^".
    qsizetype previous = 0;
    // For "^A^B^" the marks are at 0, 2 and 4: the first pass takes "A", the second "B", and the
    // third finds no further mark and stops. Each closing "^" is also the opening one of the next
    // record.
    while (previous < schedule.size()) {
        const qsizetype next = schedule.indexOf(kRecordEnd, previous + 1);
        if (next < 0) {
            break;  // no closing "^": the rest is no complete record
        }
        records.append(schedule.mid(previous + 1, next - previous - 1));
        previous = next;
    }
    return records;
}

QString reviewRecordKey(const QString& record) {
    const qsizetype mark = record.lastIndexOf(kDateMark);
    return mark < 0 ? record : record.left(mark);
}

QList<QDate> reviewRecordDates(const QString& record) {
    QList<QDate> dates;
    const qsizetype mark = record.lastIndexOf(kDateMark);
    if (mark < 0) {
        return dates;
    }
    const QStringList words = record.mid(mark + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // A record may hold fewer than six readable dates; the rest still count.
    for (const QString& word : words) {
        if (const std::optional<QDate> date = platform::runtime::readDateText(word)) {
            dates.append(*date);
        }
    }
    return dates;
}

bool isScheduled(const QString& schedule, const QString& key) {
    for (const QString& record : reviewRecords(schedule)) {
        // Without this test a record that has no "#" would match by its whole text, although it
        // has no dates.
        if (record.contains(kDateMark) && reviewRecordKey(record) == key) {
            return true;
        }
    }
    return false;
}

namespace {

// True when `key` is a usable record key (see usableSchedule).
bool isUsableKey(const QString& key) {
    // Four prefix characters and one of the title make five, so "第1册 A" is the shortest key that
    // can pass. The size is tested first because the at() calls need those positions.
    if (key.size() < 5 || key.at(0) != QStringLiteral("第").at(0) || key.at(1) < u'1' ||
        key.at(1) > u'4' || key.at(2) != QStringLiteral("册").at(0) || key.at(3) != u' ') {
        return false;
    }
    const QStringView title = QStringView(key).mid(4);
    return !title.trimmed().isEmpty() && !holdsUnusableCharacters(title) && !title.contains(u'^') &&
           !title.contains(u'#') && !title.contains(u'\r') && !title.contains(u'\n');
}

// The record mended from its key and the first of its dates that reads in its place; nullopt
// when it has no usable key or no such date.
std::optional<QString> mendedRecord(const QString& record) {
    const qsizetype mark = record.lastIndexOf(kDateMark);
    if (mark < 0) {
        return std::nullopt;
    }
    const QString key = record.left(mark);
    if (!isUsableKey(key)) {
        return std::nullopt;
    }
    const QStringList words = record.mid(mark + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The index counts unreadable words too, as a word's place decides which interval belongs to
    // it. Words after the sixth are ignored.
    for (qsizetype i = 0; i < words.size() && i < 6; ++i) {
        const std::optional<QDate> date = platform::runtime::readDateText(words.at(i));
        if (date && date->isValid() && date->year() >= 1900 && date->year() <= 9999) {
            // Works back to the day of study: in "# x 2024/1/9" the date is at index 1, so 4 days
            // come off and give 2024/1/5. All six dates are then written from that day, and later
            // words that disagree with it are lost.
            const QDate day = platform::runtime::dateAddDays(*date, -kReviewDays[i]);
            return reviewRecord(key.mid(1, 1), key.mid(4), day);
        }
    }
    return std::nullopt;
}

}  // namespace

QString scheduleLesson(const QString& schedule, const QString& book, const QString& title,
                       const QDate& today, bool* added) {
    // A text without its leading "^" keeps its records behind a new one.
    QString text = schedule.isEmpty()                ? kEmptyReviewSchedule
                   : schedule.startsWith(kRecordEnd) ? schedule
                                                     : kRecordEnd + schedule;
    // A cut last record gets its closing mark here; otherwise the new record would run into it.
    if (!text.endsWith(kRecordEnd)) {
        text += kRecordEnd;
    }
    // The key is tested as strictly as in usableSchedule, so a lesson added here is not thrown out
    // when the schedule is mended later.
    const bool add = !book.isEmpty() && !title.isEmpty() && today.isValid() &&
                     isUsableKey(reviewKey(book, title)) &&
                     !isScheduled(text, reviewKey(book, title));
    if (add) {
        text += reviewRecord(book, title, today) + kRecordEnd;
    }
    if (added != nullptr) {
        *added = add;
    }
    return text;
}

QString usableSchedule(const QString& schedule, bool* damaged, int* lost) {
    QString text = kEmptyReviewSchedule;
    int dropped = 0;
    // Records as reviewRecords reads them, plus a text before the first "^" (no leading "^")
    // and a tail after the last one (a cut record).
    const QStringList parts = schedule.split(kRecordEnd);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        // Empty parts come from the leading and final "^", and from doubled marks. A doubled mark
        // still shows up as damage because the rebuilt text lacks it.
        if (part.isEmpty()) {
            continue;
        }
        if (const std::optional<QString> record = mendedRecord(part)) {
            // Of several records with one key the first is kept. Leaving out a repeat changes the
            // text, so it counts as damage, but not as a lost lesson.
            if (!isScheduled(text, reviewRecordKey(*record))) {
                text += *record + kRecordEnd;
            }
        } else if (part.contains(kDateMark) &&
                   isUsableKey(part.left(part.lastIndexOf(kDateMark)))) {
            ++dropped;
        }
    }
    if (damaged != nullptr) {
        *damaged = !schedule.isEmpty() && text != schedule;
    }
    if (lost != nullptr) {
        *lost = dropped;
    }
    return text;
}

bool isUsableSchedule(const QString& schedule) {
    bool damaged = false;
    // The comma makes the call fill in damaged before it is read. The empty text needs its own
    // test because usableSchedule does not report it as damage.
    return !schedule.isEmpty() && (usableSchedule(schedule, &damaged), !damaged);
}

QStringList dueLessons(const QString& schedule, const QDate& today) {
    QStringList due;
    for (const QString& record : reviewRecords(schedule)) {
        if (reviewRecordDates(record).contains(today)) {
            due.append(reviewRecordKey(record));
        }
    }
    return due;
}

std::optional<ReviewEntry> parseReviewEntry(const QString& entry) {
    // "第" book "册" " " title, the title's second word being the lesson number.
    if (entry.size() < 5 || entry.at(0) != QStringLiteral("第").at(0) ||
        entry.at(2) != QStringLiteral("册").at(0) || entry.at(3) != QLatin1Char(' ')) {
        return std::nullopt;
    }
    const std::optional<double> book = platform::runtime::cDbl(entry.mid(1, 1));
    const QString title = entry.mid(4);
    // Splits at every single blank: "Lesson 3 Sample title" has "3" at index 1, while a second
    // blank after "Lesson" would put an empty word there.
    const QStringList words = title.split(QLatin1Char(' '));
    if (!book || words.size() < 2) {
        return std::nullopt;
    }
    // The result is a qint16, so lesson numbers end at 32767.
    const std::optional<qint16> lesson = platform::runtime::cInt(words.at(1));
    if (!lesson || *lesson < 1) {
        return std::nullopt;
    }
    return ReviewEntry{static_cast<int>(*book), *lesson, title};
}

}  // namespace lumeno
