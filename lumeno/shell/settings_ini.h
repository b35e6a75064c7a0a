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

// One key of the file.
struct SettingsKey {
    const char* section;      // section name (UTF-8)
    const char* key;          // key name (UTF-8)
    SettingsLabel label;      // the label that mirrors it
    int index;                // index in the label array; -1 for a single label
    const char* masterValue;  // value in the master "\set.ini" (UTF-8)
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

// True when `value` is one the program can use for `key`: a read count from 0 to
// kMostStoredReadings, a pause from 0 to kLongestStoredPause, a book, lesson, sentence or word
// position a whole number (from 1; a word position from 0), a colour a colour number, a font size
// from 1 to 200, a switch "True" or "False" (any letter case) or a whole number from -1 to 2, a
// mode or choice a whole number the windows know, a font or lesson name any text that is not empty.
// Empty values and text where a number goes are not usable.
bool isUsableSetting(const SettingsKey& key, const QString& value);

// The values the program runs with, in the order of settingsKeys(), from the values read from a
// user's file and from the master file (an empty list or value: none there): each value that is
// not usable takes the master file's value, or the built-in master value when that is not usable
// either. The three [课程] keys go together: when one of them is replaced, all three take the
// master's lesson. `replaced` tells whether any value was.
QStringList usableSettings(const QStringList& read, const QStringList& master, bool* replaced);

// The master settings file delivered with the program, copied for each new user.
inline const QString kMasterSettingsFile = QStringLiteral("\\set.ini");

// The settings file of `user` below the program folder.
QString settingsPath(const QString& user);

// The longest value (in bytes of the ANSI code page) that a read returns; longer values are cut.
inline constexpr int kMaxSettingBytes = 254;

}  // namespace lumeno
