// The settings file of Didede, "\SETTING\SetFile.dat": one line of 208 values that stand by
// position alone, each followed by "/" (no escape, no quoting). Values 111 to 208 are the general
// slots TM1 to TM53 and TM55 to TM99 (no slot bears the number 54).
//
// The one reader and writer of the line: the main window, the tests and the sample generator use
// it. Reading finds the separators once and cuts values by position; a value that cannot be cut
// (a short or missing file) is reported as missing, and so is every value after the last "/".
// Writing never lets a value break the line: a "/" inside a value becomes "／" and a line break
// becomes a blank.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <span>

namespace Didede::startup {

// Number of values of the line.
inline constexpr int kSetFileValueCount = 208;
// The first value that goes into a general slot (TM1).
inline constexpr int kFirstSlotValue = 111;

// The relative path (program-folder form) of the settings file.
QString setFileFilePath();

// The 1-based character positions of the 208 separators of a settings text, as the start-up
// keeps them: pos[k] is the position of the k-th "/", 0 when the text has fewer than k "/".
// pos[0] is unused and 0.
using SetFilePositions = std::array<int, kSetFileValueCount + 1>;

// Finds the separators of `text`.
SetFilePositions findSetFilePositions(const QString& text);

// Value k (1 to 208) of `text`: value 1 is the text before the first "/", value k the text
// between the (k-1)-th and the k-th "/". Missing when it cannot be cut (no k-th "/").
std::optional<QString> setFileValue(const QString& text, const SetFilePositions& pos, int k);

// The number of the general slot that value k fills (TM1 for 111 ... TM53 for 163, TM55 for 164
// ... TM99 for 208); 0 for a value that fills no slot.
int slotOfValue(int k);

// The value that fills general slot n (1 to 99, not 54); 0 for a number that is no slot.
int valueOfSlot(int n);

// `value` made safe to stand as one value: "/" becomes "／", CR and LF become blanks.
QString safeSetFileValue(const QString& value);

// The line of `values` (exactly 208 expected; missing ones are written empty, extra ones
// dropped): each value made safe and followed by "/".
QString buildSetFileLine(const QStringList& values);

// Tells whether the system has a font of that name; none: every name of a usable shape is taken.
using FontCheck = bool (*)(const QString& name);

// The highest figure a counter of the file reaches in any learner's use (over thirty years of
// study in seconds); a figure above it, or below 0, is damage.
inline constexpr double kMostCounterFigure = 1e9;

// What a value of the line holds, and so the texts it can hold (its usable set).
enum class SetFileKind {
    Reserved,      // written empty, read by nothing: only the empty text
    Flag,          // a menu's tick or a truth value as the save writes it: "True" or "False"
    Listed,        // one of the texts `listed` names ("|" between them)
    Count,         // a whole number from `least` to `most`, in digits (copied as text)
    Counter,       // a study counter or a caption of one: a number from 0 to kMostCounterFigure
    ReadCount,     // how often a mode reads a sentence: a number from 0 to 99
    IntervalCode,  // a mode's after-read interval code: a number from 0 to 110000
    Colour,        // a colour number from 0 to 16777215
    Twips,         // a place or size in twips (a scroll position, the window's rectangle)
    FontSize,      // a font size in points
    Number,        // any other number the start-up takes as it stands, in `least` to `most`
    FontName,      // a font name (isUsableFontName)
    Date,          // a date, "yyyy-M-d", or the empty text (no date yet)
    BookName,      // a self-built textbook's name: one path component
    Text,          // text no step reads as a setting (a spare slot): no control character, no
                   // character that stood for undecodable bytes
};

// One value of the line: its kind, its usable set (`listed`, or `least` to `most`, whole numbers
// only where `whole`) and the value a new learner's file holds there, which an unusable value is
// replaced by. That value is always usable; for the numbers the empty text is usable too (the
// file's unset value: each reader then keeps its start value).
struct SetFileValueRow {
    int value;
    SetFileKind kind;
    const char* listed;
    double least;
    double most;
    bool whole;
    const char* newLearner;  // UTF-8
    const char* what;
};

// The 208 values, row k - 1 for value k: the one table every check of the file follows.
std::span<const SetFileValueRow> setFileValueRows();
// The row of value k (1 to 208).
const SetFileValueRow& setFileValueRow(int k);
// A short name of a kind, for messages.
const char* setFileKindName(SetFileKind kind);
// True when `value` is in the usable set of `row` (font names also checked by `hasFont`, when
// given).
bool isUsableSetFileValue(const SetFileValueRow& row, const QString& value,
                          FontCheck hasFont = nullptr);

// The values that are counters (kind Counter): the number of starts (47), the study and
// listening seconds (74, 75, 85, 86), the listened sentences (76), the word and sentence studies
// (79, 81 to 84) and the slots of the passed, written and ordered words and sentences and the
// test figure (TM42 to TM47, TM53).
const std::array<int, 18>& setFileCounterValues();

// Puts "0" in place of every counter of `text` that is a number outside 0 to
// kMostCounterFigure, leaving every other character as it was; true when one was replaced.
bool replaceDamagedCounters(QString* text);

// The number values of the table (kinds ReadCount, IntervalCode, Colour, Twips, FontSize,
// Number), as the start-up takes them: the range the program can use, whether only a whole number
// is, and the value a first start (no settings file) writes there.
struct SetFileNumber {
    int value;
    double least;
    double most;
    bool whole;
    const char* firstStart;
};
std::span<const SetFileNumber> setFileNumbers();

// True when `value` is a number `number` can hold (in its range, whole where it must be), the
// first start's value or the empty text (the file's unset value, which each reader takes as
// unset).
bool isUsableSetFileNumber(const SetFileNumber& number, const QString& value);

// The values of the table that the start-up takes as text or compares with the items of a menu,
// or copies as a count (kinds Listed and Count): the texts the program can use (`listed`, "|"
// between them) or, without a list, the whole numbers from `least` to `most`; and the value a new
// learner's file holds there. The empty text is usable only where a new learner's file holds it.
struct SetFileSetting {
    int value;
    const char* listed;
    double least;
    double most;
    const char* newLearner;
};
std::span<const SetFileSetting> setFileSettings();
// True when `value` is one `setting` can hold.
bool isUsableSetFileSetting(const SetFileSetting& setting, const QString& value);

// The values of the table that hold a font name, and the name a new learner's file holds there.
struct SetFileFont {
    int value;
    const char* newLearner;
};
std::span<const SetFileFont> setFileFonts();
// True when `name` can stand as a font name: not empty, no control character, no character that
// stood for undecodable bytes, no RTF group or escape character ("{", "}", "\"), and a name the
// system has (by `hasFont`, when given).
bool isUsableFontName(const QString& name, FontCheck hasFont = nullptr);

// The 208 values with a new learner's value where the file must hold one (every kind but the
// numbers, which are left empty: their unset value): a line a reader takes as whole.
QStringList newLearnerValues();

// Makes every value of the table usable: one outside its set takes the number it begins with
// when that is in the set ("7x" is 7, as the start-up reads it), else a new learner's value.
// Every other character stays as it was; true when a value was replaced or the text is cut short
// (fewer than 208 values: the missing ones stay missing). The empty text (no file) is no damage.
bool replaceUnusableValues(QString* text, FontCheck hasFont = nullptr);

// True when every value of a whole line (208 values) is in its usable set: what the one writer of
// the file checks.
bool holdsOnlyUsableValues(const QString& line, FontCheck hasFont = nullptr);

// The date text as the settings file keeps it: every "/" turned into "-", cut before its first
// blank.
QString setFileDate(const QString& date);

}  // namespace Didede::startup
