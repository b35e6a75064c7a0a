#include "lumeno/shell/settings_ini.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>

namespace lumeno {
namespace {

TEST(SettingsIni, HoldsSeventyNineKeysInTenSectionsInFileOrder) {
    QStringList sections;
    QSet<QString> keys;
    QSet<QString> labels;
    for (const SettingsKey& key : settingsKeys()) {
        const QString section = QString::fromUtf8(key.section);
        if (sections.isEmpty() || sections.last() != section) {
            EXPECT_FALSE(sections.contains(section)) << "section split: " << key.section;
            sections.append(section);
        }
        const QString id = section + u'/' + QString::fromUtf8(key.key);
        EXPECT_FALSE(keys.contains(id)) << "duplicate key " << id.toStdString();
        keys.insert(id);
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

}  // namespace
}  // namespace lumeno
