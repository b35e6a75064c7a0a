// SettingsIni: the per-user settings file of lumeno, "\user\<user>\set.ini".
//
// A profile file of 79 keys in 10 sections with Chinese names. While the program runs every key
// is mirrored by one hidden label of the main window (eight label arrays and five single labels),
// whose caption is the value; the file is read once when the main window loads and written once
// at the program's exit. This header is the one description of the keys: their order (the order
// in which they are read and written), the label that mirrors each, and the value the master
// "\set.ini" delivered with the program holds.
#pragma once

#include <QString>
#include <QStringList>
#include <span>

namespace lumeno {

// The hidden label of the main window that mirrors a key: an array (with an index) or a single.
enum class SettingsLabel {
    Label7,
    Label8,
    Label9,
    Label10,
    Label11,
    Label12,
    Label14,
    Label18,
    pu,
    soption,
    ppr,
    wpl,
    ctl,
};

// The values a key can hold.
enum class SettingForm {
    Count,      // how often something is read: 0 to kMostStoredReadings
    Seconds,    // a pause: 0 to kLongestStoredPause
    Flag,       // a check box: "1" on, "0" off
    TrueFalse,  // "True" or "False" (any letter case), or a number: 0 false, -1 or 1 true
    Colour,     // a colour number, 0 to 16777215
    Size,       // a font size in points, 1 to 200
    Font,       // a font name: text that is not empty
    Position,   // a whole number from `least` to `most` (a sentence or word of the lesson)
    Code,       // one of the whole numbers `least` to `most`, the choices the key lists
    Text,       // text that is not empty (a lesson title)
};

// One key of the file.
struct SettingsKey {
    const char* section;      // section name (UTF-8)
    const char* key;          // key name (UTF-8)
    SettingsLabel label;      // the label that mirrors it
    int index;                // index in the label array; -1 for a single label
    const char* masterValue;  // value in the master "\set.ini" (UTF-8)
    SettingForm form;         // the values it can hold
    int least = 0;            // Position and Code: the smallest value
    int most = 0;             // Position and Code: the largest value
};

// The 79 keys in file order: [课程], [课文浏览], [听写练习], [全文模式], [小窗口], [使用要点],
// [英汉互译], [听写测试], [生词浏览], [发音方式], keys in their order within each section.
std::span<const SettingsKey> settingsKeys();

// The text of the master "\set.ini": every key with its master value, in file order.
QString masterSettingsText();

// The highest read count and pause (seconds) a window takes from the file: no spinner or bar of
// the study windows goes past a pause of 60 s, and no learner sets a sentence to be read more than
// a few dozen times; a larger figure would not fit its box.
inline constexpr double kMostStoredReadings = 999;
inline constexpr double kLongestStoredPause = 60;

// True when `value` is one the program can use for `key` (its form, see SettingForm); no value
// holds a line break, a control character or U+FFFD, and empty values and text where a number goes
// are not usable.
bool isUsableSetting(const SettingsKey& key, const QString& value);

// The values the program runs with, in the order of settingsKeys(), from the values read from a
// user's file and from the master file (an empty list or value: none there): each value that is
// not usable takes the master file's value, or the built-in master value when that is not usable
// either. The three [课程] keys go together: when one of them is replaced, all three take the
// master's lesson. `replaced` tells whether any value was.
QStringList usableSettings(const QStringList& read, const QStringList& master, bool* replaced);

// True when the text of a settings file holds nothing but blank lines, section headers and
// "key=value" lines of the keys above (a file the program wrote, or one edited by hand with care):
// anything else is damage, and the file as found is kept aside before it is rewritten.
bool isWellFormedSettingsText(const QString& text);
// The index in settingsKeys() of the key whose line ends the text without a line end (a file cut
// off inside its last value, which is then no value), or -1.
int cutSettingIndex(const QString& text);
// The text of a settings file holding `values` (in the order of settingsKeys()), every key in its
// section in order, nothing else.
QString settingsText(const QStringList& values);
// Writes the settings file at program path `path` as settingsText(values); the one place the file
// is written, so only usable values are (checked in test builds; an unusable value is written as
// the built-in master value). False when the write failed.
bool writeSettingsFile(const QString& path, const QStringList& values);

// The master settings file delivered with the program, copied for each new user.
inline const QString kMasterSettingsFile = QStringLiteral("\\set.ini");

// The settings file of `user` below the program folder.
QString settingsPath(const QString& user);

// The longest value (in bytes of the ANSI code page) that a read returns; longer values are cut.
inline constexpr int kMaxSettingBytes = 254;

}  // namespace lumeno
