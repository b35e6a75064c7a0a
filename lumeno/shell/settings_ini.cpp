/*
 * Defines the settings of a user's set.ini in one table, and checks, mends and writes them by it.
 * The value lists passed between these functions carry no names: a value belongs to the table row
 * at the same position. usableSettings picks an acceptable value for each row, writeSettingsFile
 * checks the values once more, and settingsText adds the section and key names.
 * isWellFormedSettingsText and cutSettingIndex work on the raw text instead: the first judges its
 * structure and names, the second finds the setting on an unfinished last line.
 */
#include "lumeno/shell/settings_ini.h"

#include <array>
#include <cmath>

#include "common/text_files.h"
#include "lumeno/shell/damaged_files.h"
#include "platform/files/profile.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

using L = SettingsLabel;
using F = SettingForm;

// The highest position of a sentence or word a lesson can have.
constexpr int kMostPosition = 99999;

// Section names.
constexpr const char* kLesson = "课程";
constexpr const char* kSentence = "课文浏览";
constexpr const char* kFillIn = "听写练习";
constexpr const char* kFullText = "全文模式";
constexpr const char* kMiniBar = "小窗口";
constexpr const char* kTips = "使用要点";
constexpr const char* kTranslate = "英汉互译";
constexpr const char* kDictation = "听写测试";
constexpr const char* kNewWords = "生词浏览";
constexpr const char* kSound = "发音方式";

// The row order is both the order handed on for writing and the index into every value list, so a
// row inserted in the middle shifts all values after it. The array size must follow the number of
// rows: one row too many does not compile, and one too few leaves an entry with null names. The
// fifth column is the new user's value; the last two, where given, are the least and greatest
// number allowed.
constexpr std::array<SettingsKey, 79> kKeys{{
    {kLesson, "书本", L::Label7, 0, "1", F::Code, 1, 4},
    {kLesson, "课文", L::Label7, 1, "1", F::Position, 1, kMostPosition},
    {kLesson, "名称", L::Label7, 2, "Lesson 1", F::Text},

    {kSentence, "朗读次数", L::Label8, 0, "3", F::Count},
    {kSentence, "间隔时间", L::Label8, 1, "2", F::Seconds},
    {kSentence, "英文", L::Label8, 2, "True", F::TrueFalse},
    {kSentence, "中文", L::Label8, 3, "True", F::TrueFalse},
    {kSentence, "注释", L::Label8, 4, "True", F::TrueFalse},
    {kSentence, "自动播放", L::Label8, 5, "True", F::TrueFalse},
    {kSentence, "关键词颜色", L::Label8, 6, "255", F::Colour},
    {kSentence, "句子", L::Label8, 7, "1", F::Position, 1, kMostPosition},
    {kSentence, "拼写框", L::Label8, 8, "0", F::Flag},
    {kSentence, "英文字号", L::Label8, 9, "18", F::Size},
    {kSentence, "英文字体", L::Label8, 10, "Arial", F::Font},
    {kSentence, "中文字号", L::Label8, 11, "10.5", F::Size},
    {kSentence, "中文字体", L::Label8, 12, "新宋体", F::Font},

    {kFillIn, "朗读次数", L::Label9, 0, "2", F::Count},
    {kFillIn, "间隔时间", L::Label9, 1, "3", F::Seconds},
    {kFillIn, "显示中文", L::Label9, 2, "1", F::Flag},
    {kFillIn, "词长", L::Label9, 3, "True", F::TrueFalse},
    {kFillIn, "解释", L::Label9, 4, "True", F::TrueFalse},
    {kFillIn, "音标", L::Label9, 5, "False", F::TrueFalse},
    {kFillIn, "读音", L::Label9, 6, "False", F::TrueFalse},
    {kFillIn, "字母", L::Label9, 7, "False", F::TrueFalse},
    {kFillIn, "单词", L::Label9, 8, "False", F::TrueFalse},
    {kFillIn, "整句", L::Label9, 9, "False", F::TrueFalse},
    {kFillIn, "只听写关键词", L::Label9, 10, "0", F::Code, 0, 1},
    {kFillIn, "听写模式", L::Label9, 11, "1", F::Code, 1, 2},
    {kFillIn, "句子", L::Label9, 12, "1", F::Position, 1, kMostPosition},
    {kFillIn, "拼写后读词", L::Label9, 13, "1", F::Flag},

    {kFullText, "学习模式", L::Label10, 0, "1", F::Code, 1, 4},
    {kFullText, "朗读次数", L::Label10, 1, "1", F::Count},
    {kFullText, "间隔时间", L::Label10, 2, "1", F::Seconds},
    {kFullText, "中文", L::Label10, 3, "1", F::Flag},
    {kFullText, "自动播放", L::Label10, 4, "True", F::TrueFalse},
    {kFullText, "显示生词", L::Label10, 5, "1", F::Flag},
    {kFullText, "生词颜色", L::Label10, 6, "255", F::Colour},
    {kFullText, "窗口最大化", L::Label10, 7, "False", F::TrueFalse},
    {kFullText, "英文字号", L::Label10, 8, "14.25", F::Size},
    {kFullText, "英文字体", L::Label10, 9, "Times New Roman", F::Font},
    {kFullText, "中文字号", L::Label10, 10, "10.5", F::Size},
    {kFullText, "中文字体", L::Label10, 11, "新宋体", F::Font},
    {kFullText, "显示句子序号", L::Label10, 12, "True", F::TrueFalse},

    {kMiniBar, "朗读次数", L::Label11, 0, "3", F::Count},
    {kMiniBar, "间隔时间", L::Label11, 1, "2", F::Seconds},
    {kMiniBar, "句子", L::Label11, 2, "1", F::Position, 1, kMostPosition},
    {kMiniBar, "显示中文", L::Label11, 3, "1", F::Flag},
    {kMiniBar, "字体颜色", L::Label11, 4, "0", F::Colour},
    {kMiniBar, "背景颜色", L::Label11, 5, "16777215", F::Colour},
    {kMiniBar, "半透明", L::Label11, 6, "0", F::Flag},
    {kMiniBar, "英文字体", L::Label11, 7, "14.25", F::Size},
    {kMiniBar, "中文字体", L::Label11, 8, "10.5", F::Size},
    {kMiniBar, "英文名称", L::Label11, 9, "Times New Roman", F::Font},
    {kMiniBar, "中文名称", L::Label11, 10, "新宋体", F::Font},

    {kTips, "要点1", L::Label12, 0, "1", F::Flag},
    {kTips, "要点2", L::Label12, 1, "1", F::Flag},
    {kTips, "要点3", L::Label12, 2, "1", F::Flag},
    {kTips, "要点4", L::Label12, 3, "1", F::Flag},
    {kTips, "要点5", L::Label12, 4, "1", F::Flag},
    {kTips, "要点6", L::Label12, 5, "1", F::Flag},
    {kTips, "要点7", L::Label12, 6, "1", F::Flag},

    // A new user's translation drill opens as "点出中文", the mode its tabs offer first.
    {kTranslate, "学习方式", L::pu, -1, "3", F::Code, 1, 5},

    {kDictation, "朗读次数", L::Label14, 0, "2", F::Count},
    {kDictation, "间隔时间", L::Label14, 1, "3", F::Seconds},
    {kDictation, "显示中文", L::Label14, 2, "1", F::Flag},
    {kDictation, "句子", L::Label14, 3, "1", F::Position, 1, kMostPosition},
    {kDictation, "进步曲线", L::Label14, 4, "1", F::Flag},

    {kNewWords, "单词朗读次数", L::Label18, 0, "2", F::Count},
    {kNewWords, "单词间隔时间", L::Label18, 1, "2", F::Seconds},
    {kNewWords, "句子朗读次数", L::Label18, 2, "1", F::Count},
    {kNewWords, "句子间隔时间", L::Label18, 3, "2", F::Seconds},
    {kNewWords, "单词位置", L::Label18, 4, "1", F::Position, 0, kMostPosition},
    {kNewWords, "词义缓出", L::Label18, 5, "0", F::Seconds},
    {kNewWords, "播放模式", L::Label18, 6, "1", F::Code, 0, 1},
    {kNewWords, "单词标注色", L::Label18, 7, "255", F::Colour},

    {kSound, "播放器", L::soption, -1, "1", F::Code, 1, 3},
    {kSound, "语音", L::ppr, -1, "1", F::Code, 1, 2},
    {kSound, "速度", L::wpl, -1, "1", F::Code, 1, 2},
    {kSound, "自动跳转下一课", L::ctl, -1, "1", F::Flag},
}};

}  // namespace

// Decides in two steps. The first switch settles names, texts and the words True and False;
// whatever is left must read as a number, whose range the second switch checks by form.
bool isUsableSetting(const SettingsKey& key, const QString& value) {
    // A line break inside a value would end its line in the file and turn the rest into a line of
    // its own.
    if (holdsUnusableCharacters(value) || value.contains(u'\r') || value.contains(u'\n')) {
        return false;
    }
    const QString trimmed = value.trimmed();
    switch (key.form) {
        case SettingForm::Text:
        case SettingForm::Font:
            // A font is any name: the program maps the names it cannot find to a font it has.
            return !trimmed.isEmpty();
        case SettingForm::TrueFalse:
            if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
                trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
                return true;
            }
            // Other words are not refused yet: the value may still be a number, which the second
            // switch accepts for this form.
            break;
        default:
            break;
    }
    const std::optional<double> number = platform::runtime::cDbl(value);
    if (!number) {
        return false;
    }
    const bool whole = std::floor(*number) == *number;  // never cast: the figure may be huge
    switch (key.form) {
        case SettingForm::Count:
            return *number >= 0 && *number <= kMostStoredReadings;
        case SettingForm::Seconds:
            return *number >= 0 && *number <= kLongestStoredPause;
        case SettingForm::Size:
            return *number >= 1 && *number <= 200;
        case SettingForm::Colour:
            // 16777215 is 2 to the power 24 less 1, the largest value that fits in three bytes.
            return whole && *number >= 0 && *number <= 16777215;
        case SettingForm::Flag:
            // Compared as text, so "1.0" or "01" is refused although it equals 1.
            return trimmed == QLatin1String("0") || trimmed == QLatin1String("1");
        case SettingForm::TrueFalse:
            // A number reads as a true/false value too: 0 false, -1 or 1 true.
            return whole && *number >= -1 && *number <= 1;
        case SettingForm::Position:
        case SettingForm::Code:
            // The limits come from the row: the word position in "生词浏览" may be 0, while sentence
            // positions start at 1.
            return whole && *number >= key.least && *number <= key.most;
        case SettingForm::Text:
        case SettingForm::Font:
            // Both forms have already returned from the first switch.
            break;
    }
    return false;
}

namespace {

// Label7 marks the first three rows, the book, the lesson and its title, which describe one lesson
// and are replaced together in usableSettings.
bool isCourseKey(const SettingsKey& key) {
    return key.label == SettingsLabel::Label7;
}

// The known section and key names, for telling a well-formed file from one holding anything else.
bool isKnownKey(const QString& section, const QString& key) {
    // Section and key must match in the same row, because names such as "朗读次数" occur in several
    // sections. Letter case is ignored.
    for (const SettingsKey& k : kKeys) {
        if (section.compare(QString::fromUtf8(k.section), Qt::CaseInsensitive) == 0 &&
            key.compare(QString::fromUtf8(k.key), Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Returns the table position of the setting whose line was cut off, or -1. In "[课程]", "书本=1",
// "课文=1" with no line end after the last, the last line names "课文", so the result is 1. The value
// there may look whole and still be short: "12" could be what is left of "123".
int cutSettingIndex(const QString& text) {
    if (text.isEmpty() || text.endsWith(u'\n')) {
        return -1;
    }
    // The section the last line lies in, and the key it names.
    const qsizetype lineStart = text.lastIndexOf(u'\n') + 1;
    const QStringView line = QStringView(text).mid(lineStart).trimmed();
    const qsizetype equals = line.indexOf(u'=');
    // Searches backwards from the start of the last line, so that a "[" further along in the cut
    // value is not taken for a section header.
    const qsizetype header = text.lastIndexOf(u'[', lineStart);
    // A line cut before its "=" names no setting for certain, and a line with no header above it
    // has no section.
    if (equals <= 0 || header < 0) {
        return -1;
    }
    const qsizetype close = text.indexOf(u']', header);
    const QString section = text.mid(header + 1, close - header - 1).trimmed();
    const QString key = line.left(equals).trimmed().toString();
    int i = 0;
    for (const SettingsKey& k : kKeys) {
        if (section.compare(QString::fromUtf8(k.section), Qt::CaseInsensitive) == 0 &&
            key.compare(QString::fromUtf8(k.key), Qt::CaseInsensitive) == 0) {
            return i;
        }
        ++i;
    }
    return -1;
}

// Judges lines and names only. A value out of range, a missing key or a repeated key passes; the
// values are left to isUsableSetting.
bool isWellFormedSettingsText(const QString& text) {
    // Every line the program writes ends with a line end: a last line without one was cut off.
    if (holdsUnusableCharacters(text) || (!text.isEmpty() && !text.endsWith(u'\n'))) {
        return false;
    }
    QString section;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        // Trimming also removes the "\r" that a Windows line end leaves after the split at "\n".
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            continue;
        }
        if (trimmed.startsWith(u'[') && trimmed.endsWith(u']')) {
            // The section name is not checked here. An unknown section fails at its first key, and
            // one without keys passes.
            section = trimmed.mid(1, trimmed.size() - 2).toString();
            continue;
        }
        const qsizetype equals = trimmed.indexOf(u'=');
        // Before the first header the section is empty and matches no row, so a key there is
        // refused.
        if (equals <= 0 || !isKnownKey(section, trimmed.left(equals).trimmed().toString())) {
            return false;
        }
    }
    return true;
}

QString settingsText(const QStringList& values) {
    QList<platform::files::ProfileEntry> entries;
    qsizetype i = 0;
    for (const SettingsKey& key : kKeys) {
        // value() gives an empty string past the end of the list, so a short list still yields an
        // entry for each row, with nothing in the missing ones.
        entries.append(
            {QString::fromUtf8(key.section), QString::fromUtf8(key.key), values.value(i++)});
    }
    // Starts from an empty text, so nothing of an earlier file, such as a foreign key, is carried
    // over.
    return platform::files::profile_text::withValues(QString(), entries);
}

bool writeSettingsFile(const QString& path, const QStringList& values) {
    // The one place the file is written: every key once, in order, each value usable (a value
    // that is not would be a fault of the window that set it, caught here in test builds; the
    // new user's value is written instead).
    QStringList usable;
    qsizetype i = 0;
    for (const SettingsKey& key : kKeys) {
        const QString value = values.value(i++);
        Q_ASSERT_X(isUsableSetting(key, value), "writeSettingsFile",
                   (QByteArray(key.section) + "/" + key.key + " = " + value.toUtf8()).constData());
        // The check is repeated because the assertion above is compiled out of release builds,
        // where this choice alone keeps an unusable value out of the file.
        usable << (isUsableSetting(key, value) ? value : QString::fromUtf8(key.masterValue));
    }
    return common::writeTextFile(path, settingsText(usable));
}

// Each row takes the first usable value of three: the one read, the one from master, and the one
// in the table. The table's value is not tested, so every masterValue has to satisfy its own row.
// replaced must point to a bool, and it is set even when the substitute equals the value of the
// table.
QStringList usableSettings(const QStringList& read, const QStringList& master, bool* replaced) {
    *replaced = false;
    QStringList values;
    bool courseReplaced = false;
    qsizetype i = 0;
    for (const SettingsKey& key : kKeys) {
        const QString value = read.value(i);
        if (isUsableSetting(key, value)) {
            values << value;
        } else {
            const QString fromMaster = master.value(i);
            values << (isUsableSetting(key, fromMaster) ? fromMaster
                                                        : QString::fromUtf8(key.masterValue));
            *replaced = true;
            courseReplaced = courseReplaced || isCourseKey(key);
        }
        ++i;
    }
    // A second pass is needed because a bad title is met only after the book and lesson were
    // accepted. With book "2", lesson "x" and title "Lesson 12" read, and "1", "1", "Lesson 1" in
    // master, only the lesson changes at first; this pass then sets all three from master, so that
    // no book is left with the lesson of another.
    if (courseReplaced) {
        i = 0;
        for (const SettingsKey& key : kKeys) {
            if (isCourseKey(key)) {
                const QString fromMaster = master.value(i);
                values[i] = isUsableSetting(key, fromMaster) ? fromMaster
                                                             : QString::fromUtf8(key.masterValue);
            }
            ++i;
        }
    }
    return values;
}

// The span refers to the table itself, which lives as long as the program, so callers may keep it.
std::span<const SettingsKey> settingsKeys() {
    return kKeys;
}

// Uses the table's own values, not those of a master file, and so needs no file to exist.
QString masterSettingsText() {
    QStringList values;
    for (const SettingsKey& key : kKeys) {
        values << QString::fromUtf8(key.masterValue);
    }
    return settingsText(values);
}

QString settingsPath(const QString& user) {
    return QStringLiteral("\\user\\") + user + QStringLiteral("\\set.ini");
}

}  // namespace lumeno
