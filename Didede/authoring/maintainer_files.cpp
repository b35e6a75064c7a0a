/*
 * Maps the drive paths used by the maintainers' tools to folders below "\SETTING\Authoring\" and
 * converts word lists, titles, lessons and sentence records between text formats. A path that
 * cannot be formed comes back empty, so a caller can skip the file. Conversions that split a list
 * use separatorPieces and inherit its rules about the first character and the text after the last
 * separator. Nothing is remembered between calls, and only wordListOfFrequencies changes its
 * argument.
 */
#include "Didede/authoring/maintainer_files.h"

#include "Didede/lessons/lesson_record.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/runtime/strings.h"

namespace Didede::authoring {

namespace rt = platform::runtime;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The drive letter of "X:\rest" in capitals; nothing for a path without one.
std::optional<QString> driveOf(const QString& drivePath) {
    // The length is tested first, since at(0) and at(1) need two characters.
    if (drivePath.size() < 2 || drivePath.at(1) != QLatin1Char(':') ||
        !drivePath.at(0).isLetter()) {
        return std::nullopt;
    }
    return drivePath.left(1).toUpper();
}

}  // namespace

// "d:\1.dat" becomes "\SETTING\Authoring\D\1.dat"; "D:x" gets the missing backslash. Without a
// drive the result is empty.
QString maintainerPath(const QString& drivePath) {
    const auto drive = driveOf(drivePath);
    if (!drive) {
        return {};
    }
    QString rest = drivePath.mid(2);
    if (!rest.startsWith(QLatin1Char('\\'))) {
        rest.prepend(QLatin1Char('\\'));
    }
    return QStringLiteral("\\SETTING\\Authoring\\") + *drive + rest;
}

QString readMaintainerFile(const QString& drivePath) {
    const QString path = maintainerPath(drivePath);
    return path.isEmpty() ? QString() : common::readTextFile(path);
}

bool writeMaintainerFile(const QString& drivePath, const QString& text) {
    const auto drive = driveOf(drivePath);
    if (!drive) {
        return false;
    }
    // The drive itself is always there; what lies below it must have been made.
    platform::files::makeFolder(QStringLiteral("\\SETTING\\Authoring\\") + *drive);
    return common::writeTextFile(maintainerPath(drivePath), text);
}

bool maintainerFileExists(const QString& drivePath) {
    const QString path = maintainerPath(drivePath);
    return !path.isEmpty() && common::fileExists(path);
}

// "\Word", "apple" and ".wav" give "\Word\a\apple.wav". The first letter names a folder, so it is
// checked as well as the word.
QString wordFilePath(const QString& folder, const QString& word, const QString& type) {
    const QString letter = word.left(1);
    const QString file = word + type;
    if (!platform::files::isSafeComponent(letter) || !platform::files::isSafeComponent(file) ||
        !platform::files::isSafeComponent(word)) {
        return {};
    }
    return folder + QLatin1Char('\\') + letter + QLatin1Char('\\') + file;
}

// Positions count from 1, and the first character is skipped as an assumed separator. "^One^Two^"
// gives "One" and "Two"; without the last "^", "Two" would be lost. After a longer separator, each
// piece still begins with all but its first character.
QStringList separatorPieces(const QString& text, const QString& separator) {
    QStringList pieces;
    const int scanLen = rt::len(text);
    int scanPos = 1;
    int scanPrev = 0;
    // The position only grows, so the scan always ends.
    do {
        scanPrev = scanPos;
        scanPos = rt::inStr(scanPrev + 1, text, separator);
        if (scanPos == 0) {
            break;
        }
        pieces.append(rt::mid(text, scanPrev + 1, scanPos - scanPrev - 1));
    } while (scanPos < scanLen);
    return pieces;
}

QString before(const QString& text, const QString& mark) {
    const qsizetype at = text.indexOf(mark);
    return at < 0 ? text : text.left(at);
}

QString wordListOfEntries(const QString& entries) {
    QString result = QStringLiteral("$");
    for (const QString& piece : separatorPieces(entries, QStringLiteral("$"))) {
        result += before(piece, QStringLiteral("[")) + QLatin1Char('$');
    }
    return result;
}

// "a$\r\n$b$" becomes "$a$b$"; a line break not followed by "$" stays.
QString tidiedList(const QString& list) {
    return QLatin1Char('$') + rt::replace(list, kCrLf + QLatin1Char('$'), QString());
}

QString wordListOfFrequencies(QString* list) {
    *list = rt::replace(*list, kCrLf, QStringLiteral("$"));
    QString result = QStringLiteral("$");
    for (const QString& piece : separatorPieces(*list, QStringLiteral("$"))) {
        const QString entry = before(piece, QStringLiteral("["));
        const qsizetype dot = entry.indexOf(QLatin1Char('.'));
        // Without a dot the index is -1, so mid(0) keeps the whole entry.
        result += entry.mid(dot + 1) + QLatin1Char('$');
    }
    return result;
}

QString phraseListOf(const QString& wordData) {
    QString result = QStringLiteral("$");
    for (const QString& piece : separatorPieces(wordData, QStringLiteral("$"))) {
        const QString word = before(piece, QStringLiteral("["));
        if (word.contains(QLatin1Char(' ')) || word.contains(QLatin1Char('-'))) {
            result += word + QStringLiteral("[]$");
        }
    }
    return result;
}

QString titleListOfLines(const QString& lines) {
    QString text = QLatin1Char('^') + lines;
    // Two passes bring runs of up to four breaks down to one; they must precede the change to "^",
    // or blank lines would become empty titles.
    text = rt::replace(text, kCrLf + kCrLf + kCrLf, kCrLf);
    text = rt::replace(text, kCrLf + kCrLf, kCrLf);
    text = rt::replace(text, kCrLf, QStringLiteral("^"));
    return text + QLatin1Char('^');
}

// Each call widens again, so the result depends on how often it runs. The marker step comes
// second, so that the "$$" it adds is not doubled: "$a$◆$b$" becomes "$a$◆$$$b$".
QString widenedTokens(const QString& lesson) {
    const QString doubled = rt::replace(lesson, QStringLiteral("$$"), QStringLiteral("$$$$"));
    return rt::replace(doubled, QStringLiteral(u"$◆$"), QStringLiteral(u"$◆$$$"));
}

std::optional<QString> blockWord(const QString& piece) {
    const int close = rt::inStr(piece, QStringLiteral("]"));
    // The word starts at character 19: 4 left from the block marker, then 14 more. A "]" at 19
    // would mean an empty word, and 0 means none was found.
    if (close <= 19) {
        return std::nullopt;
    }
    return rt::mid(piece, 19, close - 19);
}

std::optional<QString> recordWithCoursewareMark(const QString& record) {
    if (record.count(QLatin1Char('#')) < 17) {
        return std::nullopt;
    }
    // Pairs are set aside as "||" so that the search for a single "}" does not see them.
    QString r = rt::replace(record, QStringLiteral("}}"), QStringLiteral("||"));
    if (r.contains(QLatin1Char('}'))) {
        r = rt::replace(r, QStringLiteral("}"), QString());
        r = lessons::replaceRecordField(r, 16, QStringLiteral("}"));
    }
    // Runs after the single mark, so a pair wins field 16 when both occur.
    if (r.contains(QStringLiteral("||"))) {
        r = rt::replace(r, QStringLiteral("||"), QString());
        r = lessons::replaceRecordField(r, 16, QStringLiteral("}}"));
    }
    return r;
}

QString expandedSpeakerList(const QString& list) {
    QString text = list;
    for (int i = 1; i <= 30; ++i) {
        text += list;
    }
    // The list now stands 31 times. The leading "*" is what separatorPieces skips, so the first
    // name stays whole; the list must end in "*" to keep its last name apart from the next copy.
    return QLatin1Char('*') + text;
}

QString downloadList(const QString& lesson, const QString& lessonNumber,
                     const std::function<bool(const QString&)>& soundMissing) {
    static const QString kLetters = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    QString list = QLatin1Char('|') + lessonNumber + QStringLiteral(".mp3|");
    for (const QString& w : separatorPieces(lesson, QStringLiteral("$"))) {
        // The empty test is needed because contains() is true for an empty string.
        if (w.isEmpty() || !kLetters.contains(w.left(1).toLower())) {
            continue;
        }
        const QString name = w + QStringLiteral(".wav|");
        // The list ends in "|" throughout, so matching both bars finds whole entries: "cat" is not
        // taken for part of "wildcat".
        if (!list.contains(QLatin1Char('|') + name) && soundMissing(w)) {
            list += name;
        }
    }
    return list;
}

}  // namespace Didede::authoring
