#include "lumeno/shell/settings_ini.h"

#include <array>

#include "platform/files/profile.h"
#include "platform/runtime/numbers.h"

namespace lumeno {

namespace {

using L = SettingsLabel;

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

constexpr std::array<SettingsKey, 79> kKeys{{
    {kLesson, "书本", L::Label7, 0, "1"},
    {kLesson, "课文", L::Label7, 1, "1"},
    {kLesson, "名称", L::Label7, 2, "Lesson 1"},

    {kSentence, "朗读次数", L::Label8, 0, "3"},
    {kSentence, "间隔时间", L::Label8, 1, "2"},
    {kSentence, "英文", L::Label8, 2, "True"},
    {kSentence, "中文", L::Label8, 3, "True"},
    {kSentence, "注释", L::Label8, 4, "True"},
    {kSentence, "自动播放", L::Label8, 5, "True"},
    {kSentence, "关键词颜色", L::Label8, 6, "255"},
    {kSentence, "句子", L::Label8, 7, "1"},
    {kSentence, "拼写框", L::Label8, 8, "0"},
    {kSentence, "英文字号", L::Label8, 9, "18"},
    {kSentence, "英文字体", L::Label8, 10, "Arial"},
    {kSentence, "中文字号", L::Label8, 11, "10.5"},
    {kSentence, "中文字体", L::Label8, 12, "新宋体"},

    {kFillIn, "朗读次数", L::Label9, 0, "2"},
    {kFillIn, "间隔时间", L::Label9, 1, "3"},
    {kFillIn, "显示中文", L::Label9, 2, "1"},
    {kFillIn, "词长", L::Label9, 3, "True"},
    {kFillIn, "解释", L::Label9, 4, "True"},
    {kFillIn, "音标", L::Label9, 5, "False"},
    {kFillIn, "读音", L::Label9, 6, "False"},
    {kFillIn, "字母", L::Label9, 7, "False"},
    {kFillIn, "单词", L::Label9, 8, "False"},
    {kFillIn, "整句", L::Label9, 9, "False"},
    {kFillIn, "只听写关键词", L::Label9, 10, "0"},
    {kFillIn, "听写模式", L::Label9, 11, "1"},
    {kFillIn, "句子", L::Label9, 12, "1"},
    {kFillIn, "拼写后读词", L::Label9, 13, "1"},

    {kFullText, "学习模式", L::Label10, 0, "1"},
    {kFullText, "朗读次数", L::Label10, 1, "1"},
    {kFullText, "间隔时间", L::Label10, 2, "1"},
    {kFullText, "中文", L::Label10, 3, "1"},
    {kFullText, "自动播放", L::Label10, 4, "True"},
    {kFullText, "显示生词", L::Label10, 5, "1"},
    {kFullText, "生词颜色", L::Label10, 6, "255"},
    {kFullText, "窗口最大化", L::Label10, 7, "False"},
    {kFullText, "英文字号", L::Label10, 8, "14.25"},
    {kFullText, "英文字体", L::Label10, 9, "Times New Roman"},
    {kFullText, "中文字号", L::Label10, 10, "10.5"},
    {kFullText, "中文字体", L::Label10, 11, "新宋体"},
    {kFullText, "显示句子序号", L::Label10, 12, "True"},

    {kMiniBar, "朗读次数", L::Label11, 0, "3"},
    {kMiniBar, "间隔时间", L::Label11, 1, "2"},
    {kMiniBar, "句子", L::Label11, 2, "1"},
    {kMiniBar, "显示中文", L::Label11, 3, "1"},
    {kMiniBar, "字体颜色", L::Label11, 4, "0"},
    {kMiniBar, "背景颜色", L::Label11, 5, "16777215"},
    {kMiniBar, "半透明", L::Label11, 6, "0"},
    {kMiniBar, "英文字体", L::Label11, 7, "14.25"},
    {kMiniBar, "中文字体", L::Label11, 8, "10.5"},
    {kMiniBar, "英文名称", L::Label11, 9, "Times New Roman"},
    {kMiniBar, "中文名称", L::Label11, 10, "新宋体"},

    {kTips, "要点1", L::Label12, 0, "1"},
    {kTips, "要点2", L::Label12, 1, "1"},
    {kTips, "要点3", L::Label12, 2, "1"},
    {kTips, "要点4", L::Label12, 3, "1"},
    {kTips, "要点5", L::Label12, 4, "1"},
    {kTips, "要点6", L::Label12, 5, "1"},
    {kTips, "要点7", L::Label12, 6, "1"},

    // A new user's translation drill opens as "点出中文", the mode its tabs offer first.
    {kTranslate, "学习方式", L::pu, -1, "3"},

    {kDictation, "朗读次数", L::Label14, 0, "2"},
    {kDictation, "间隔时间", L::Label14, 1, "3"},
    {kDictation, "显示中文", L::Label14, 2, "1"},
    {kDictation, "句子", L::Label14, 3, "1"},
    {kDictation, "进步曲线", L::Label14, 4, "1"},

    {kNewWords, "单词朗读次数", L::Label18, 0, "2"},
    {kNewWords, "单词间隔时间", L::Label18, 1, "2"},
    {kNewWords, "句子朗读次数", L::Label18, 2, "1"},
    {kNewWords, "句子间隔时间", L::Label18, 3, "2"},
    {kNewWords, "单词位置", L::Label18, 4, "1"},
    {kNewWords, "词义缓出", L::Label18, 5, "0"},
    {kNewWords, "播放模式", L::Label18, 6, "1"},
    {kNewWords, "单词标注色", L::Label18, 7, "255"},

    {kSound, "播放器", L::soption, -1, "1"},
    {kSound, "语音", L::ppr, -1, "1"},
    {kSound, "速度", L::wpl, -1, "1"},
    {kSound, "自动跳转下一课", L::ctl, -1, "1"},
}};

}  // namespace

namespace {

// What a key holds.
enum class Kind { Text, Count, Pause, Position, Colour, FontSize, Switch, Choice };

struct Rule {
    Kind kind;
    double least = 0;
    double most = 0;
};

constexpr double kMostPosition = 99999;
constexpr double kMostColour = 16777215;  // RGB(255, 255, 255)

Rule ruleOf(const SettingsKey& key) {
    const QByteArray name(key.key);
    if (name.endsWith("朗读次数")) {
        return {Kind::Count, 0, kMostStoredReadings};
    }
    if (name.endsWith("间隔时间") || name == "词义缓出") {
        return {Kind::Pause, 0, kLongestStoredPause};
    }
    if (name.endsWith("颜色") || name.endsWith("色")) {
        return {Kind::Colour, 0, kMostColour};
    }
    if (name == "书本" || name == "课文" || name == "句子") {
        return {Kind::Position, 1, kMostPosition};
    }
    if (name == "单词位置") {
        return {Kind::Position, 0, kMostPosition};
    }
    if (name.endsWith("字号") ||
        (key.label == SettingsLabel::Label11 && (key.index == 7 || key.index == 8))) {
        return {Kind::FontSize, 1, 200};
    }
    if (name.endsWith("字体") || name.endsWith("名称")) {
        return {Kind::Text};
    }
    switch (key.label) {
        case SettingsLabel::soption:
            return {Kind::Choice, 1, 3};
        case SettingsLabel::ppr:
        case SettingsLabel::wpl:
            return {Kind::Choice, 1, 2};
        case SettingsLabel::ctl:
            return {Kind::Choice, 0, 1};
        case SettingsLabel::pu:
            return {Kind::Choice, 1, 9};
        default:
            break;
    }
    // The study modes; every other key is an on/off switch.
    if (name.endsWith("模式") || name == "拼写框") {
        return {Kind::Choice, 0, 9};
    }
    return {Kind::Switch, -1, 2};  // a tick box's grey state is 2
}

bool isCourseKey(const SettingsKey& key) {
    return key.label == SettingsLabel::Label7;
}

}  // namespace

bool isUsableSetting(const SettingsKey& key, const QString& value) {
    const Rule rule = ruleOf(key);
    if (rule.kind == Kind::Text) {
        return !value.trimmed().isEmpty();
    }
    if (rule.kind == Kind::Switch &&
        (value.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ||
         value.trimmed().compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)) {
        return true;
    }
    const std::optional<double> number = platform::runtime::cDbl(value);
    if (!number || *number < rule.least || *number > rule.most) {
        return false;
    }
    const bool whole =
        rule.kind != Kind::Count && rule.kind != Kind::Pause && rule.kind != Kind::FontSize;
    return !whole || *number == static_cast<double>(static_cast<qint64>(*number));
}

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

std::span<const SettingsKey> settingsKeys() {
    return kKeys;
}

QString masterSettingsText() {
    QList<platform::files::ProfileEntry> entries;
    for (const SettingsKey& key : kKeys) {
        entries.append({QString::fromUtf8(key.section), QString::fromUtf8(key.key),
                        QString::fromUtf8(key.masterValue)});
    }
    return platform::files::profile_text::withValues(QString(), entries);
}

QString settingsPath(const QString& user) {
    return QStringLiteral("\\user\\") + user + QStringLiteral("\\set.ini");
}

}  // namespace lumeno
