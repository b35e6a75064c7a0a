/*
 * Checks the table of keys and the rules for their values against figures written out here. The
 * first tests walk settingsKeys() for order, uniqueness and section sizes, the middle ones put
 * single values to isUsableSetting, and the last passes whole lists to usableSettings. Nothing
 * here reads or writes a file. Lists of values are addressed by position, so moving a key in the
 * table changes what read[3] or master[4] stands for.
 */
#include "lumeno/shell/settings_ini.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

#include "platform/runtime/numbers.h"

namespace lumeno {
namespace {

TEST(SettingsIni, HoldsSeventyNineKeysInTenSectionsInFileOrder) {
    QStringList sections;
    QSet<QString> keys;
    QSet<QString> labels;
    for (const SettingsKey& key : settingsKeys()) {
        const QString section = QString::fromUtf8(key.section);
        // A section is recorded when its name differs from the last one recorded. One that comes
        // back after another section is therefore already in the list, which is how keys of one
        // section lying apart are found.
        if (sections.isEmpty() || sections.last() != section) {
            EXPECT_FALSE(sections.contains(section)) << "section split: " << key.section;
            sections.append(section);
        }
        // The section is part of the identity because key names repeat: 英文字体 stands in both [课文浏览]
        // and [小窗口].
        const QString id = section + u'/' + QString::fromUtf8(key.key);
        EXPECT_FALSE(keys.contains(id)) << "duplicate key " << id.toStdString();
        keys.insert(id);
        // Label and index together name one hidden label: Label7 with index 0 gives "0(0)", the
        // single label pu gives "8(-1)". Two keys with the same pair would overwrite each other's
        // value in the main window.
        const QString label =
            QString::number(static_cast<int>(key.label)) + u'(' + QString::number(key.index) + u')';
        EXPECT_FALSE(labels.contains(label)) << "two keys on one label: " << key.key;
        labels.insert(label);
    }
    EXPECT_EQ(settingsKeys().size(), 79u);
    EXPECT_EQ(sections, (QStringList{"课程", "课文浏览", "听写练习", "全文模式", "小窗口",
                                     "使用要点", "英汉互译", "听写测试", "生词浏览", "发音方式"}));
}

TEST(SettingsIni, SectionSizesAndLabels) {
    struct Case {
        const char* section;
        int count;
        SettingsLabel label;
    };
    // The counts add up to the 79 keys: 3+13+14+13+11+7+1+5+8+4. The label is that of the
    // section's first key only, since later keys of a section may sit on other labels.
    const Case cases[] = {
        {"课程", 3, SettingsLabel::Label7},      {"课文浏览", 13, SettingsLabel::Label8},
        {"听写练习", 14, SettingsLabel::Label9}, {"全文模式", 13, SettingsLabel::Label10},
        {"小窗口", 11, SettingsLabel::Label11},  {"使用要点", 7, SettingsLabel::Label12},
        {"英汉互译", 1, SettingsLabel::pu},      {"听写测试", 5, SettingsLabel::Label14},
        {"生词浏览", 8, SettingsLabel::Label18}, {"发音方式", 4, SettingsLabel::soption},
    };
    for (const Case& c : cases) {
        int count = 0;
        bool firstSeen = false;
        for (const SettingsKey& key : settingsKeys()) {
            if (QString::fromUtf8(key.section) != QString::fromUtf8(c.section)) {
                continue;
            }
            if (!firstSeen) {
                EXPECT_EQ(key.label, c.label) << c.section;
                firstSeen = true;
            }
            // An array index must equal the key's place in its section, counted from 0. Single
            // labels (index -1) are not compared but still advance the count, so an array key that
            // follows one skips a number.
            if (key.index >= 0) {
                EXPECT_EQ(key.index, count) << c.section << " " << key.key;
            }
            ++count;
        }
        EXPECT_EQ(count, c.count) << c.section;
    }
}

TEST(SettingsIni, MiniBarKeepsSizesUnderItsFontKeys) {
    // In [小窗口] 英文字体 and 中文字体 hold sizes and the 名称 keys the font names.
    for (const SettingsKey& key : settingsKeys()) {
        if (QString::fromUtf8(key.section) != QStringLiteral("小窗口")) {
            continue;
        }
        const QString name = QString::fromUtf8(key.key);
        if (name == QStringLiteral("英文字体")) {
            EXPECT_STREQ(key.masterValue, "14.25");
        } else if (name == QStringLiteral("中文名称")) {
            EXPECT_STREQ(key.masterValue, "新宋体");
        }
    }
    EXPECT_EQ(settingsPath(QStringLiteral("小明")), QStringLiteral("\\user\\小明\\set.ini"));
}

// Finds a key by section and name together, as the name alone can be ambiguous. An unknown pair
// records a test failure and returns the first key, so the caller still gets a valid reference and
// the remaining rows run.
const SettingsKey& keyOf(const char* section, const char* name) {
    for (const SettingsKey& key : settingsKeys()) {
        if (QString::fromUtf8(key.section) == QString::fromUtf8(section) &&
            QString::fromUtf8(key.key) == QString::fromUtf8(name)) {
            return key;
        }
    }
    ADD_FAILURE() << section << "/" << name;
    return settingsKeys().front();
}

// The built-in master value is the last resort of usableSettings, with nothing behind it, so each
// one has to pass the same check as a value from a file.
TEST(SettingsIni, EveryMasterValueIsUsable) {
    for (const SettingsKey& key : settingsKeys()) {
        EXPECT_TRUE(isUsableSetting(key, QString::fromUtf8(key.masterValue)))
            << key.section << "/" << key.key;
    }
}

TEST(SettingsIni, UsableValuesByKind) {
    // No key takes an empty value; no key of a number or switch takes text or a figure far
    // out of range.
    for (const SettingsKey& key : settingsKeys()) {
        EXPECT_FALSE(isUsableSetting(key, QString())) << key.section << "/" << key.key;
        const QString master = QString::fromUtf8(key.masterValue);
        // The master value tells which keys hold a number or a switch: "14.25" parses and goes on
        // to the damaged values, while "新宋体" is neither and is skipped.
        if (master != QStringLiteral("True") && master != QStringLiteral("False") &&
            !platform::runtime::cDbl(master)) {
            continue;  // a name: any text
        }
        // 1E+308 still parses as a double, so only the range check can refuse it. The last value
        // is a valid digit followed by U+FFFD, the character a decoder puts in place of bytes it
        // cannot read.
        for (const char* damaged : {"1E+308", "2147483647", "abc", "1\xef\xbf\xbd"}) {
            EXPECT_FALSE(isUsableSetting(key, QString::fromUtf8(damaged)))
                << key.section << "/" << key.key << " takes " << damaged;
        }
    }
    struct Case {
        const char* section;
        const char* key;
        const char* value;
        bool usable;
    };
    // Many rows stand in pairs on both sides of a limit, such as 16777215 and 16777216 for a
    // colour. The same text can differ by form: "-1" is true for 自动播放, a True/False key, but
    // refused for 显示中文, a check box that takes just "0" and "1".
    const Case cases[] = {
        {"课程", "书本", "2", true},
        {"课程", "书本", "0", false},
        {"课程", "书本", "-1", false},
        {"课程", "书本", "1.5", false},
        {"课程", "书本", "abc", false},
        {"课程", "书本", "", false},
        {"课程", "书本", "2147483647", false},
        {"课程", "名称", "Lesson 9", true},
        {"课程", "名称", "", false},
        {"课文浏览", "朗读次数", "0", true},
        {"课文浏览", "朗读次数", "999", true},
        {"课文浏览", "朗读次数", "1000", false},
        {"课文浏览", "朗读次数", "-1", false},
        {"课文浏览", "朗读次数", "abc", false},
        {"课文浏览", "间隔时间", "1.5", true},
        {"课文浏览", "间隔时间", "61", false},
        {"课文浏览", "英文", "True", true},
        {"课文浏览", "英文", "false", true},
        {"课文浏览", "英文", "abc", false},
        {"课文浏览", "英文", "2147483647", false},
        {"课文浏览", "关键词颜色", "16777215", true},
        {"课文浏览", "关键词颜色", "16777216", false},
        {"课文浏览", "关键词颜色", "-1", false},
        {"课文浏览", "英文字号", "20.25", true},
        {"课文浏览", "英文字号", "0", false},
        {"课文浏览", "英文字号", "1E+308", false},
        {"课文浏览", "英文字体", "Arial", true},
        {"课文浏览", "英文字体", " ", false},
        {"小窗口", "英文字体", "14.25", true},
        {"小窗口", "英文字体", "Arial", false},
        {"听写练习", "显示中文", "1", true},
        {"听写练习", "显示中文", "2", false},
        {"听写练习", "显示中文", "-1", false},
        {"听写练习", "只听写关键词", "-1", false},
        {"听写练习", "只听写关键词", "1", true},
        {"听写练习", "拼写后读词", "-1", false},
        {"听写练习", "拼写后读词", "0", true},
        {"听写练习", "显示中文", "3", false},
        {"生词浏览", "单词位置", "0", true},
        {"发音方式", "播放器", "3", true},
        {"发音方式", "播放器", "4", false},
        {"发音方式", "速度", "2", true},
        {"发音方式", "速度", "-1", false},
        {"发音方式", "自动跳转下一课", "2", false},
        // The edges of each kind.
        {"课文浏览", "朗读次数", "2.5", true},
        {"课文浏览", "间隔时间", "60", true},
        {"课文浏览", "句子", "0", false},
        {"课文浏览", "句子", "99999", true},
        {"课文浏览", "句子", "100000", false},
        {"课文浏览", "拼写框", "1", true},
        {"课文浏览", "拼写框", "9", false},
        {"课文浏览", "拼写框", "10", false},
        {"课文浏览", "拼写框", "1.5", false},
        {"课文浏览", "中文字号", "200", true},
        {"课文浏览", "中文字号", "201", false},
        {"课文浏览", "自动播放", " TRUE ", true},
        {"课文浏览", "自动播放", "-1", true},
        {"课文浏览", "自动播放", "-2", false},
        {"课文浏览", "自动播放", "0.5", false},
        {"生词浏览", "词义缓出", "60", true},
        {"生词浏览", "词义缓出", "61", false},
        {"生词浏览", "单词标注色", "16777216", false},
        {"生词浏览", "单词位置", "-1", false},
        {"小窗口", "中文字体", "0", false},
        {"英汉互译", "学习方式", "5", true},
        {"英汉互译", "学习方式", "6", false},
        {"英汉互译", "学习方式", "10", false},
        {"英汉互译", "学习方式", "0", false},
        {"发音方式", "播放器", "0", false},
        {"发音方式", "语音", "2", true},
        {"发音方式", "语音", "3", false},
        {"发音方式", "速度", "0", false},
        {"发音方式", "自动跳转下一课", "0", true},
        {"发音方式", "自动跳转下一课", "-1", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isUsableSetting(keyOf(c.section, c.key), QString::fromUtf8(c.value)), c.usable)
            << c.section << "/" << c.key << " = " << c.value;
    }
}

// Runs three rounds on the same lists; the changes to read, master and expected carry over from
// one round to the next, so the order of the steps matters.
TEST(SettingsIni, UnusableValuesTakeTheMastersAndTheLessonGoesWhole) {
    QStringList builtIn;
    for (const SettingsKey& key : settingsKeys()) {
        builtIn << QString::fromUtf8(key.masterValue);
    }
    QStringList master = builtIn;
    master[3] = QStringLiteral("4");  // the master file's [课文浏览] 朗读次数
    // Starts as true so that the first call has to clear it; a function that only ever set the
    // flag would fail here.
    bool replaced = true;
    // The master file differs at position 3, yet the result equals what was read: a usable value
    // is kept whatever the master says.
    EXPECT_EQ(usableSettings(builtIn, master, &replaced), builtIn);
    EXPECT_FALSE(replaced);

    QStringList read = builtIn;
    // A usable lesson unlike the master's. It must survive this round although positions 3 and 4
    // are replaced, because only a bad value among the first three keys brings in the master's
    // lesson.
    read[1] = QStringLiteral("7");    // 课文
    read[2] = QStringLiteral("L 7");  // 名称
    read[3] = QStringLiteral("abc");
    read[4] = QStringLiteral("-1");  // 间隔时间, and a master that is no better
    master[4] = QStringLiteral("x");
    QStringList expected = read;
    expected[3] = QStringLiteral("4");
    // Both the value read ("-1") and the master file's ("x") are unusable, so the built-in value
    // is the one left.
    expected[4] = builtIn[4];
    EXPECT_EQ(usableSettings(read, master, &replaced), expected);
    EXPECT_TRUE(replaced);

    // Only the book is damaged, but "7" and "L 7" go as well, since a lesson number and title mean
    // nothing beside another book. Positions 3 and 4 keep their results from the round before.
    read[0] = QStringLiteral("2147483647");  // 书本: the master's lesson 1 of book 1, whole
    expected[0] = builtIn[0];
    expected[1] = builtIn[1];
    expected[2] = builtIn[2];
    EXPECT_EQ(usableSettings(read, master, &replaced), expected);
    // A file of fewer values (a cut one): the missing ones are the master's.
    EXPECT_EQ(usableSettings(QStringList{}, master, &replaced).value(3), QStringLiteral("4"));
}

}  // namespace
}  // namespace lumeno
