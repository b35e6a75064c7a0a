#include "Didede/lessons/lesson_files.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringView>

#include <QStringList>
#include <cassert>
#include <cmath>
#include <utility>

#include "Didede/catalogue/book_list.h"
#include "Didede/catalogue/book_list_file.h"
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/lessons/study_list.h"
#include "common/records.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"

namespace Didede::lessons {

namespace {

// As recordCount counts them, without a copy of the text.
int lessonRecords(QStringView text) {
    return qMax(0, common::countSeparators(text, u'*') - 1);
}

// Study-list entries, as the "*" that close them (line breaks aside).
int studyListEntries(QStringView text) {
    return static_cast<int>(text.count(u'*'));
}

// The copies of lessons of which nothing could be read, for the learner to be told of.
QStringList& lostLessonCopies() {
    static QStringList copies;
    return copies;
}
// The copies of lessons that lost some of their records or text, likewise.
QStringList& partlyLostLessonCopies() {
    static QStringList copies;
    return copies;
}

// The real paths of `copies` that are still there, taken from the list.
QStringList takeCopies(QStringList& copies) {
    QStringList taken = std::exchange(copies, {});
    // A copy since removed is no longer anywhere to be found.
    taken.removeIf([](const QString& copy) { return !QFile::exists(copy); });
    return taken;
}

// `text`, read from lesson `lesson` of `course`, as a reader may use it: mended and saved when it
// held anything unusable (the file as found kept aside first); nothing when it needed mending and
// could not be kept aside or saved.
// True when the file at `realPath` holds no byte at all (a lesson written by the program never
// does: even the empty lesson is a document). Asked only of a file read as empty text.
bool holdsNoByte(const QString& realPath) {
    const QFileInfo file(realPath);
    return file.isFile() && file.size() == 0;
}

std::optional<QString> usableLessonRead(const QString& course, int lesson, QString text,
                                        LessonDamage* damage, bool noByte) {
    bool damaged = false;
    bool dataLost = false;
    QString usable = usableLesson(text, &damaged, &dataLost);
    // A lesson file of no byte at all lost every sentence it had (a notebook's may be empty: no
    // entry added yet). It is the empty lesson from here on, stored as such (a document, never
    // 0 bytes again), so that it is told once.
    if (noByte && course != QString::fromUtf16(catalogue::kNotebookCourse)) {
        damaged = true;
        usable.clear();
    }
    if (!damaged) {
        return text;
    }
    const std::optional<QString> copy = keepDamagedLessonFile(course, lesson);
    const bool lost = usable.isEmpty();
    if (damage) {
        damage->keptCopy = copy.value_or(QString());
        damage->noUsableRecord = lost;
        damage->recordsLost = dataLost && !lost;
    } else if (copy && (lost || dataLost)) {
        QStringList& copies = lost ? lostLessonCopies() : partlyLostLessonCopies();
        if (!copies.contains(*copy)) {
            copies << *copy;
        }
    }
    if (!copy || !saveLessonFile(course, lesson, usable)) {
        return std::nullopt;
    }
    return usable;
}

}  // namespace

std::optional<QString> readLessonFile(const QString& course, int lesson, LessonDamage* damage) {
    QString text;
    if (!platform::files::isSafeComponent(course) ||
        !common::readRecordFile(lessonFilePath(course, lesson), &text, lessonRecords)) {
        return std::nullopt;
    }
    const bool noByte =
        text.isEmpty() && holdsNoByte(platform::files::resolve(lessonFilePath(course, lesson)));
    return usableLessonRead(course, lesson, std::move(text), damage, noByte);
}

QStringList takeLostLessonCopies() {
    return takeCopies(lostLessonCopies());
}

QStringList takePartlyLostLessonCopies() {
    return takeCopies(partlyLostLessonCopies());
}

QString readNotebookText(double n) {
    const QString empty = QStringLiteral("*");
    if (!(n >= 1 && n <= 10000) || n != std::trunc(n)) {
        return empty;
    }
    const std::optional<QString> text =
        readLessonFile(QString::fromUtf16(catalogue::kNotebookCourse), static_cast<int>(n));
    // An empty file is the empty notebook: an entry added to it follows the leading "*".
    return text && text->contains(u'*') ? *text : empty;
}

LessonFileTexts readLessonFiles(const QString& course, int lesson, LessonDamage* damage) {
    LessonFileTexts texts;
    QString text;
    if (!platform::files::isSafeComponent(course)) {
        // No folder to share: the wrong-word path is read as it stands.
        if (common::readTextFile(wrongWordFilePath(course, lesson), &text)) {
            texts.wrongWords = text;
        }
        return texts;
    }
    const platform::files::ResolvedFolder folder(QStringLiteral("\\Book\\") + course);
    const QString number = QString::number(lesson);
    // The lesson file's real path found once, for the read and the record count.
    const QString lessonPath = folder.file(number + QStringLiteral(".dat"));
    if (platform::files::readTextFileAtRealPath(lessonPath, &text)) {
        const bool noByte = text.isEmpty() && holdsNoByte(lessonPath);
        texts.lesson = usableLessonRead(course, lesson, std::move(text), damage, noByte);
        if (texts.lesson) {
            texts.lessonRealPath = lessonPath;
        }
    }
    if (platform::files::readTextFile(folder, number + QStringLiteral(".wro"), &text)) {
        texts.wrongWords = std::move(text);
    }
    return texts;
}

std::optional<QString> keepDamagedLessonFile(const QString& course, int lesson) {
    if (!platform::files::isSafeComponent(course)) {
        return std::nullopt;
    }
    return keepDamagedFile(lessonFilePath(course, lesson));
}

std::optional<QString> keepDamagedFile(const QString& path) {
    QByteArray bytes;
    if (!platform::files::readBytes(path, &bytes) || !platform::files::keepDamagedOriginal(path)) {
        return std::nullopt;
    }
    // The copy that holds these bytes: the one just made, or one made before.
    const QString real = platform::files::resolve(path);
    for (int n = 1; n < 10000; ++n) {
        const QString copy = real + QStringLiteral(".damaged") +
                             (n == 1 ? QString() : QLatin1Char('.') + QString::number(n));
        QFile file(copy);
        if (!file.exists()) {
            break;
        }
        if (file.open(QIODevice::ReadOnly) && file.readAll() == bytes) {
            return copy;
        }
    }
    return std::nullopt;
}

bool saveLessonFile(const QString& course, int lesson, const QString& text, bool asRtf) {
    // The one writer of the format writes only values its readers can use.
    [[maybe_unused]] bool damaged = false;
    assert((usableLesson(text, &damaged), !damaged) && "a lesson with a value no reader can use");
    return platform::files::isSafeComponent(course) &&
           common::writeRecordFile(lessonFilePath(course, lesson), text, lessonRecords, asRtf);
}

bool lessonFileExists(const QString& course, int lesson) {
    return platform::files::isSafeComponent(course) &&
           common::fileExists(lessonFilePath(course, lesson));
}

bool isUsableWrongWord(QStringView word) {
    return !word.isEmpty() && common::isStorableValue(word, u"[]$");
}

QString readableWrongWords(const QString& text, bool* damaged) {
    const QChar separator = QLatin1Char('$');
    bool whole = text.startsWith(separator) && text.endsWith(separator);
    QStringList entries;
    QSet<QStringView> words;
    const QList<QStringView> pieces = QStringView(text).split(separator);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const QStringView piece = pieces[i];
        if (piece.isEmpty()) {
            continue;
        }
        // The text ends inside its last piece: its word may be cut short.
        if (i + 1 == pieces.size() && !text.endsWith(separator)) {
            whole = false;
            continue;
        }
        const qsizetype close = piece.indexOf(QLatin1Char(']'));
        const QStringView word = close < 0 ? QStringView() : piece.mid(close + 1);
        if (!piece.startsWith(QLatin1Char('[')) || !isUsableWrongWord(word) ||
            words.contains(word)) {
            whole = false;
            continue;
        }
        words.insert(word);
        const QStringView count = piece.mid(1, close - 1);
        if (count.size() == 1 && count[0] >= QLatin1Char('1') && count[0] <= QLatin1Char('9')) {
            entries << piece.toString();
        } else {
            // A count no wrong check writes: the word counts as a new entry does.
            whole = false;
            entries << QStringLiteral("[1]") + word.toString();
        }
    }
    *damaged = !whole;
    if (whole) {
        return text;
    }
    // A list with nothing readable left is the empty list "$", as a new lesson's.
    return separator + entries.join(separator) + (entries.isEmpty() ? QString() : separator);
}

bool saveWrongWordFile(const QString& course, int lesson, const QString& list) {
    [[maybe_unused]] bool damaged = true;
    assert((readableWrongWords(list, &damaged), !damaged) &&
           "a wrong-word list with an entry no reader can use");
    return common::writeTextFile(wrongWordFilePath(course, lesson), list);
}

QString wrongWordFilePath(const QString& course, int lesson) {
    return QStringLiteral("\\Book\\") + course + QLatin1Char('\\') + QString::number(lesson) +
           QStringLiteral(".wro");
}

namespace {

// True when an entry of `read` (a study list as found, line breaks removed) is not in `mended` as
// it was: the learner's figures in it were dropped or changed by the mend.
bool studyListEntriesChanged(const QString& read, const QString& mended) {
    const QList<QStringView> pieces = QStringView(read).split(QLatin1Char('*'));
    QSet<QStringView> kept;
    for (const QStringView entry : QStringView(mended).split(QLatin1Char('*'))) {
        kept.insert(entry);
    }
    for (qsizetype i = 1; i < pieces.size(); ++i) {
        const QStringView piece = pieces[i];
        // The text after the last "*": a cut entry when it holds a field.
        const bool last = i + 1 == pieces.size();
        if (last ? piece.contains(QLatin1Char('#')) : !piece.isEmpty() && !kept.contains(piece)) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<QString> readStudyListFile(const QString& course, StudyListDamage* damage) {
    const QString path = studyListFilePath(course);
    QByteArray bytes;
    if (!platform::files::isSafeComponent(course) || !platform::files::readBytes(path, &bytes)) {
        return std::nullopt;
    }
    bool readDamaged = false;
    QString text = platform::files::textOfBytes(bytes, &readDamaged);
    common::noteRecordCount(platform::files::resolve(path), studyListEntries(text));
    text = withoutLineBreaks(text);
    bool damaged = false;
    QStringList titles;
    QString usable = usableStudyList(text, &damaged, &titles);
    // A file read by a guess (raw bytes taken as UTF-8, unbalanced groups) is damaged even where
    // every entry is well-formed: a title it holds may differ from its lesson's by the damage.
    if (!damaged && !readDamaged && !usable.isEmpty()) {
        return usable;
    }
    // The file as found is kept aside before anything is written over it.
    const std::optional<QString> copy = bytes.isEmpty() ? std::nullopt : keepDamagedFile(path);
    if (damage) {
        damage->keptCopy = copy.value_or(QString());
    }
    // Only the course's own lessons are kept (a damaged list may hold a title-shaped piece of
    // garbage, or a title the damage changed), and every lesson the list lost gets a new entry in
    // its lesson's place, so that the study of any lesson has its entry to go to.
    const QStringList lessons =
        catalogue::bookListTitles(catalogue::readBookListFile(course).value_or(QString()));
    if (!lessons.isEmpty()) {
        QStringList entries;
        const QList<QStringView> pieces = QStringView(usable).split(QLatin1Char('*'));
        for (qsizetype i = 1; i + 1 < pieces.size(); ++i) {
            if (lessons.contains(titles.value(i - 1))) {
                entries << pieces[i].toString();
            }
        }
        titles.removeIf([&lessons](const QString& t) { return !lessons.contains(t); });
        if (entries.isEmpty()) {
            usable.clear();
        } else {
            usable = QLatin1Char('*') + entries.join(QLatin1Char('*')) + QLatin1Char('*');
            for (const QString& lesson : lessons) {
                if (!titles.contains(lesson)) {
                    usable = withNewStudyListEntry(usable, lessons, lesson);
                    titles << lesson;
                }
            }
        }
    }
    // A list with no usable entry is made again as a missing one is; the learner's data that was
    // in it is in the copy.
    if (usable.isEmpty() || usable == QStringLiteral("*")) {
        if (damage) {
            damage->noUsableEntry = true;
        }
        return std::nullopt;
    }
    if (damage) {
        damage->entriesChanged = studyListEntriesChanged(text, usable);
    }
    // Saved mended now: the next start reads a whole list and keeps nothing more aside.
    if (copy || bytes.isEmpty()) {
        saveStudyListFile(course, usable);
    }
    return usable;
}

bool saveStudyListFile(const QString& course, const QString& text) {
    // The one writer of the format writes whole lists of usable entries only.
    [[maybe_unused]] bool damaged = false;
    assert((text.isEmpty() || (usableStudyList(text, &damaged), !damaged)) &&
           "a study list with an entry no reader can use");
    return platform::files::isSafeComponent(course) &&
           common::writeRecordFile(studyListFilePath(course), text, studyListEntries);
}

}  // namespace Didede::lessons
