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

// The highest figure a counter of the file reaches in any learner's use (over thirty years of
// study in seconds); a figure above it, or below 0, is damage.
inline constexpr double kMostCounterFigure = 1e9;

// The values that are counters: the number of starts (47), the study and listening seconds (74,
// 75, 85, 86), the listened sentences (76), the word and sentence studies (79, 81 to 84) and the
// slots of the passed, written and ordered words and sentences and the test figure (TM42 to TM47,
// TM53).
const std::array<int, 18>& setFileCounterValues();

// Puts "0" in place of every counter of `text` that is a number outside 0 to
// kMostCounterFigure, leaving every other character as it was; true when one was replaced.
bool replaceDamagedCounters(QString* text);

// A value of the line that holds a number the program takes as it stands (a read count, an
// interval code, a colour, a font size, a window rectangle or the window mode), the range the
// program can use, whether only a whole number is, and the value a first start (no settings file)
// writes there.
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

// A value of the line that holds a setting the start-up takes as its text or compares with the
// items of a menu (a click mode, a show switch, a menu's ticked item), or a count it copies as it
// stands: the texts the program can use (`listed`, "|" between them) or, without a list, the
// whole numbers from `least` to `most`; and the value a new learner's file holds there. The empty
// text is no such setting: the start-up would copy it and the save would write it back.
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

// A value of the line that holds a font name, and the name a new learner's file holds there.
struct SetFileFont {
    int value;
    const char* newLearner;
};
std::span<const SetFileFont> setFileFonts();
// Tells whether the system has a font of that name; none: every name of a usable shape is taken.
using FontCheck = bool (*)(const QString& name);
// True when `name` can stand as a font name: not empty, no control character, no character that
// stood for undecodable bytes, no RTF group or escape character ("{", "}", "\"), and a name the
// system has (by `hasFont`, when given).
bool isUsableFontName(const QString& name, FontCheck hasFont = nullptr);

// The 208 values with a new learner's value where the file must hold one (setFileSettings(),
// setFileFonts()) and the empty text elsewhere: a line a reader takes as whole.
QStringList newLearnerValues();

// Makes every value of setFileNumbers() usable: one that is no number or out of its range takes
// the number it begins with when the setting can hold that ("7x" is 7, as the start-up reads it),
// else the first start's value; likewise every value of setFileSettings() and setFileFonts() that
// its setting cannot hold takes a new learner's value. Every other character stays as it was;
// true when a value was replaced or the text is cut short (fewer than 208 values: the missing
// ones stay missing). The empty text (no file) is no damage.
bool replaceUnusableValues(QString* text, FontCheck hasFont = nullptr);

// True when every value of a whole line (208 values) that the tables above declare is one its
// setting can hold and every counter is in range: what the one writer of the file checks.
bool holdsOnlyUsableValues(const QString& line, FontCheck hasFont = nullptr);

// The date text as the settings file keeps it: every "/" turned into "-", cut before its first
// blank.
QString setFileDate(const QString& date);

}  // namespace Didede::startup
