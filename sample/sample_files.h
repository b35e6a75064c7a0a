// Paths of the sample program folders, and the few small writers the generator still needs of
// its own: those of formats for which no program code exists yet. They build their texts with the
// shared record helpers of common/records.h; each is marked and goes as soon as the program's own
// writer exists.
//
// Paths are program paths (see platform/files/paths.h): backslashes, relative to the program
// folder in force.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

namespace sample {

// The real path of a program path, with its folder made.
QString preparedRealPath(const QString& programPath);

// ---- lumeno

// lumeno's master review schedule, copied for each new user.
inline const QString kMasterReviewFile = QStringLiteral("\\review.sim");
// The review schedule of `user`.
QString lumenoReviewPath(const QString& user);

// The lesson titles of a book, "\Title\<book>.knt".
QString lessonTitlesPath(int book);
// Writes a lesson title list: "^", then each title followed by "^" (RTF).
// TODO: use the program's writer once it exists.
bool writeLessonTitles(const QString& programPath, const QStringList& titles);

// The tips of the study window with help index `helpIndex`: "\\help\\<n>.knt".
QString tipsPath(int helpIndex);
// Writes a tips file: "$", then each tip followed by "$" (RTF).
// TODO: stays here: the program only reads tips files (lumeno/shell/tips_file.h), so it has no
// writer to use instead; the sample test reads them back with the program's reader.
bool writeTips(const QString& programPath, const QStringList& tips);

// lumeno's word dictionary; the program's own writer (lumeno/dictionary/word_dictionary.h)
// writes it.
inline const QString kWordDictionaryFile = QStringLiteral("\\dkl.ocb");
// The phonetic as the dictionary stores it: the IPA written in the letters of the phonetic font
// (platform/forms/phonetic_table.h), "ˈbæɡ" as "'bQg".
QString phoneticText(const char* ipa);

// lumeno's phrase list.
inline const QString kPhraseListFile = QStringLiteral("\\ab.scc");
// Writes the phrase list: "$", then each phrase followed by "$".
// TODO: use the program's writer once it exists.
bool writePhraseList(const QString& programPath, const QStringList& phrases);

// The sound a word card plays for `headword`: "\words\<first letter>\<headword>.wav" (the
// program's own path, lumeno::WordCardSoundPath).
QString lumenoWordSoundPath(const QString& headword);
// The spare copy of it: "\wordsd\<first letter>\<headword>.wav".
QString lumenoSpareWordSoundPath(const QString& headword);

// The base name under which the word-sound routine files `headword`'s sound, "|" made "@";
// empty when that name cannot be a file name (the programs then find no sound either).
QString lumenoKeyedSoundName(const QString& headword);
// The keyed MP3 the full-text page word check looks for: "\words\<first letter>\<name>.mp3".
QString lumenoKeyedWordSoundPath(const QString& headword);
// The keyed spare WAV the sound-file fill copies from: "\wordsd\<first letter>\<name>.wav".
QString lumenoKeyedSpareWordSoundPath(const QString& headword);

// ---- Didede

// The zoom of the page images the generator draws.
inline constexpr double kPageZoom = 0.9;
// The page image of a lesson at kPageZoom: "\Image\<course>\0.9\无标题-<n>.jpg".
QString didedePageImagePath(const QString& course, int lesson);
// The lesson sound: "\Sound\<course>\<n>.mp3".
QString didedeLessonSoundPath(const QString& course, int lesson);
// A word's sound: "\Word\<first letter>\<word>.wav".
QString didedeWordSoundPath(const QString& word);

}  // namespace sample
