// The maintainers' files and the text rules of their tools, usable without a window.
//
// The tools were written for fixed paths on the maintainers' own drives ("D:\Word\",
// "f:\mds.dat"). Here every such path lies below the program folder: "X:\rest" is
// "\SETTING\Authoring\X\rest" (the drive letter in capitals, so "d:\mds.dat" and "D:\Word\" meet in
// one folder). The drive folder is made when it is first written to; folders below it are not, as
// on a drive, so a tool that writes into a missing folder writes nothing there.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Didede::authoring {

// The program path of a maintainer's drive path "X:\rest": "\SETTING\Authoring\X\rest".
QString maintainerPath(const QString& drivePath);
// The text of a maintainer's file ("" when missing).
QString readMaintainerFile(const QString& drivePath);
// Saves plain text to a maintainer's file (atomic), making its drive folder first; false when the
// save failed (a missing folder below the drive folder, for instance).
bool writeMaintainerFile(const QString& drivePath, const QString& text);
// True when the maintainer's file exists.
bool maintainerFileExists(const QString& drivePath);

// The program path "\<folder>\<L>\<word><type>" of a word's file, L its first character; empty
// when the word or its first character is not one path component.
QString wordFilePath(const QString& folder, const QString& word, const QString& type);

// The pieces of the shared separator scan: each piece starts right after the first character of
// the separator in front of it and ends before the next separator; the text's first character
// never belongs to a piece and text after the last separator is none.
QStringList separatorPieces(const QString& text, const QString& separator);
// The text before the first `mark` (the whole text when there is none).
QString before(const QString& text, const QString& mark);

// The conversion tools' results.
// "$" then, per "$"-piece, the text before its first "[" and "$".
QString wordListOfEntries(const QString& entries);
// Every line break that is directly followed by "$" removed with that "$", "$" in front.
QString tidiedList(const QString& list);
// Every line break replaced by "$" (into *list), then "$" and, per piece, the text before its
// "[" after its first "." (the rank dropped), each followed by "$".
QString wordListOfFrequencies(QString* list);
// "$" then every piece's text before its "[" that holds a blank or "-", each + "[]$".
QString phraseListOf(const QString& wordData);
// "^" in front, three line breaks to one, then two to one, then each to "^", "^" appended.
QString titleListOfLines(const QString& lines);
// Every "$$" to "$$$$", then every "$◆$" to "$◆$$$".
QString widenedTokens(const QString& lesson);
// The word of a dictionary block piece: from its 19th character to the character before its
// first "]"; nothing when the piece has no "]" there.
std::optional<QString> blockWord(const QString& piece);

// A record with its courseware marks moved: "}}" to "||"; a "}" left: every "}" removed, field
// 16 := "}"; a "||": every "||" removed, field 16 := "}}". Nothing for a record with fewer than
// 17 "#" (the field would not be the one meant).
std::optional<QString> recordWithCoursewareMark(const QString& record);
// The speaker list P made 31 copies with "*" in front.
QString expandedSpeakerList(const QString& list);
// The download list of a lesson: "|" n ".mp3|", then w ".wav|" for each "$"-piece w (as the
// separator scan cuts them) that starts with a letter, once, when `soundMissing(w)` says so.
QString downloadList(const QString& lesson, const QString& lessonNumber,
                     const std::function<bool(const QString&)>& soundMissing);

}  // namespace Didede::authoring
