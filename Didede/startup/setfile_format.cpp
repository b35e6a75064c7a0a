#include "Didede/startup/setfile_format.h"

#include <QStringList>

#include <algorithm>
#include <functional>
#include <iterator>
#include <vector>

#include "common/records.h"
#include "platform/runtime/numbers.h"

namespace Didede::startup {

QString setFileFilePath() {
    return QStringLiteral("\\SETTING\\SetFile.dat");
}

SetFilePositions findSetFilePositions(const QString& text) {
    SetFilePositions pos{};
    qsizetype from = 0;
    for (int k = 1; k <= kSetFileValueCount; ++k) {
        const qsizetype p = text.indexOf(QLatin1Char('/'), from);
        if (p < 0) {
            break;  // every later separator is missing as well
        }
        pos[k] = static_cast<int>(p) + 1;
        from = p + 1;
    }
    return pos;
}

std::optional<QString> setFileValue(const QString& text, const SetFilePositions& pos, int k) {
    if (k < 1 || k > kSetFileValueCount || pos[k] == 0) {
        return std::nullopt;
    }
    const int start = k == 1 ? 1 : pos[k - 1] + 1;
    const int length = pos[k] - start;
    if (length < 0 || (k > 1 && pos[k - 1] == 0)) {
        return std::nullopt;
    }
    return text.mid(start - 1, length);
}

int slotOfValue(int k) {
    if (k < kFirstSlotValue || k > kSetFileValueCount) {
        return 0;
    }
    return k <= 163 ? k - 110 : k - 109;
}

int valueOfSlot(int n) {
    if (n < 1 || n > 99 || n == 54) {
        return 0;
    }
    return n <= 53 ? n + 110 : n + 109;
}

QString safeSetFileValue(const QString& value) {
    QString safe = common::protectSeparators(value, u"/");
    safe.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    safe.replace(QLatin1Char('\r'), QLatin1Char(' '));
    safe.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return safe;
}

QString buildSetFileLine(const QStringList& values) {
    QString line;
    for (int k = 0; k < kSetFileValueCount; ++k) {
        if (k < values.size()) {
            line += safeSetFileValue(values[k]);
        }
        line += QLatin1Char('/');
    }
    return line;
}

const std::array<int, 18>& setFileCounterValues() {
    static const std::array<int, 18> values = {47,
                                               74,
                                               75,
                                               76,
                                               79,
                                               81,
                                               82,
                                               83,
                                               84,
                                               85,
                                               86,
                                               valueOfSlot(42),
                                               valueOfSlot(43),
                                               valueOfSlot(44),
                                               valueOfSlot(45),
                                               valueOfSlot(46),
                                               valueOfSlot(47),
                                               valueOfSlot(53)};
    return values;
}

bool replaceDamagedCounters(QString* text) {
    bool replaced = false;
    std::array<int, 18> values = setFileCounterValues();
    // From the last value back, so that the positions of the earlier ones stay as found.
    std::sort(values.begin(), values.end(), std::greater<>());
    const SetFilePositions pos = findSetFilePositions(*text);
    for (int k : values) {
        const std::optional<QString> value = setFileValue(*text, pos, k);
        const std::optional<double> figure = value ? platform::runtime::cDbl(*value) : std::nullopt;
        if (!figure || (*figure >= 0 && *figure <= kMostCounterFigure)) {
            continue;
        }
        const int start = k == 1 ? 1 : pos[k - 1] + 1;
        text->replace(start - 1, pos[k] - start, QStringLiteral("0"));
        replaced = true;
    }
    return replaced;
}

namespace {

// Kinds of number, with their ranges.
constexpr double kMostReadCount = 99;
constexpr double kMostIntervalCode = 110000;  // the longest after-read interval code
constexpr double kMostColour = 16777215;      // RGB(255, 255, 255)
constexpr double kMostTwips = 1e7;            // seven digits, as the file keeps a position

// A read count is used as it stands (a fraction too); an interval code, colour or font size is
// taken by the nearest whole number the timer, colour or font can hold.
constexpr SetFileNumber readCount(int k) {
    return {k, 0, kMostReadCount, false, ""};
}
constexpr SetFileNumber intervalCode(int k) {
    return {k, 0, kMostIntervalCode, false, ""};
}
constexpr SetFileNumber colour(int k, const char* firstStart) {
    return {k, 0, kMostColour, false, firstStart};
}
constexpr SetFileNumber fontSize(int k, const char* firstStart) {
    return {k, 1, 200, false, firstStart};
}

// The values the start-up takes as numbers, each with the value a first start (no settings file)
// writes there: the empty text where it leaves the setting unset (a read count of 0, an interval
// the mode's menu sets, a colour or window mode the design keeps).
const SetFileNumber kNumbers[] = {
    {6, 0, 2, true, ""},  // the window mode: normal, maximised
    // read counts and after-read interval codes of the nine modes that repeat a sentence
    readCount(10),
    intervalCode(11),
    readCount(12),
    intervalCode(13),
    readCount(14),
    intervalCode(15),
    readCount(16),
    intervalCode(17),
    readCount(18),
    intervalCode(19),
    colour(28, "131586"),
    readCount(36),
    intervalCode(37),
    readCount(38),
    intervalCode(39),
    colour(40, "65535"),
    readCount(43),
    intervalCode(44),
    readCount(68),
    {69, 0, 65535, false, "2000"},  // the gap between words (ms), a timer's interval
    readCount(70),
    intervalCode(71),
    colour(88, "16777215"),
    fontSize(89, "14.25"),
    fontSize(91, "10.5"),
    fontSize(94, "18"),
    fontSize(95, "10.5"),
    fontSize(97, "36"),
    fontSize(99, "24"),
    fontSize(101, "14.25"),
    fontSize(103, "10.5"),
    colour(105, ""),
    colour(107, "16711680"),
    colour(108, "255"),
    // the normal window's rectangle (TM19 to TM22), "0" while unset: a first start centres the
    // window on the screen and writes where it put it
    {129, -kMostTwips, kMostTwips, false, "0"},
    {130, -kMostTwips, kMostTwips, false, "0"},
    {131, 0, kMostTwips, false, "0"},
    {132, 0, kMostTwips, false, "0"},
};

// The number a value that is no number as a whole begins with ("7x", a figure with a stray byte
// after it), as the start-up reads it: blanks, tabs and line feeds left out, a sign, then a digit
// or a point and a digit. Nothing when it begins with none.
std::optional<QString> leadingNumber(const QString& value) {
    QString figure;
    for (const QChar c : value) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n')) {
            figure += c;
        }
    }
    const auto isDigit = [&figure](qsizetype i) {
        return i < figure.size() && figure[i] >= QLatin1Char('0') && figure[i] <= QLatin1Char('9');
    };
    qsizetype i =
        figure.startsWith(QLatin1Char('+')) || figure.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (i < figure.size() && figure[i] == QLatin1Char('.')) {
        ++i;
    }
    if (!isDigit(i)) {
        return std::nullopt;
    }
    return platform::runtime::cStr(platform::runtime::val(figure));
}

}  // namespace

std::span<const SetFileNumber> setFileNumbers() {
    return kNumbers;
}

bool isUsableSetFileNumber(const SetFileNumber& number, const QString& value) {
    // The empty text is the file's unset value: a first start writes it for every setting it
    // has not set, and each reader then keeps its start value (a read count of 0).
    if (value.isEmpty() || value == QLatin1String(number.firstStart)) {
        return true;
    }
    const std::optional<double> figure = platform::runtime::cDbl(value);
    if (!figure || *figure < number.least || *figure > number.most) {
        return false;
    }
    return !number.whole || *figure == static_cast<double>(static_cast<qint64>(*figure));
}

namespace {

// The settings taken as text or compared with a menu's items, and the counts copied as they stand,
// each with a new learner's value (the sample folder's settings file).
const SetFileSetting kSettings[] = {
    {8, "1|2|3", 0, 0, "1"},   // the covered text's click mode: Chinese, English or both covered
    {20, "0|1", 0, 0, "1"},    // the show-Chinese switch of sentence browse
    {23, "0|1", 0, 0, "0"},    // the show-English switch of free spelling
    {24, "0|1", 0, 0, "1"},    // the show-Chinese switch of free spelling
    {25, "0|1", 0, 0, "1"},    // sentence browse waits, or goes on by itself
    {33, "1|2|5", 0, 0, "2"},  // the writing kind: free spelling, dictation, reverse dictation
    {41, "0|1|2", 0, 0, "0"},  // which sentences the text shows
    {72, "1|2|3", 0, 0, "1"},  // the word panel's view
    {111, nullptr, 0, 100000, "1"},  // TM1: the lesson of the self-built book picked into
    {123, "0|1", 0, 0, "1"},         // TM13
    {124, "0|1", 0, 0, "0"},         // TM14: the Chinese read aloud
    {136, "0|50|60|70|80|90|100", 0, 0, "90"},   // TM26: the ordering pass mark ("0": its default)
    {138, "1|2|3", 0, 0, "2"},                   // TM28: how new words are marked
    {140, nullptr, 0, 16777215, "255"},          // TM30: the new-word colour before the last change
    {142, "0|1|2", 0, 0, "0"},                   // TM32: the dictation test's fill style
    {143, "0|1", 0, 0, "0"},                     // TM33: word fill's fill style
    {145, nullptr, 0, kMostCounterFigure, "0"},  // TM35: sentences studied, summed over the days
    {146, nullptr, 0, kMostCounterFigure, "0"},  // TM36: words studied, summed over the days
    {166, "0|1|3|4|6|7", 0, 0, "0"},             // TM57: the sentence order's ticked item
};

// The fonts of the views, each with a new learner's name.
const SetFileFont kFonts[] = {
    {90, "新宋体"}, {92, "新宋体"},  {93, "Arial"}, {96, "新宋体"},
    {98, "Arial"},  {100, "新宋体"}, {102, "宋体"}, {104, "新宋体"},
};

// The replacements the tables ask for in `text`, by value number.
std::vector<std::pair<int, QString>> usableReplacements(const QString& text,
                                                        const SetFilePositions& pos,
                                                        FontCheck hasFont) {
    std::vector<std::pair<int, QString>> out;
    for (const SetFileNumber& number : kNumbers) {
        const std::optional<QString> value = setFileValue(text, pos, number.value);
        if (!value || isUsableSetFileNumber(number, *value)) {
            continue;
        }
        // A value that begins with a number the setting can hold is that number, as the start-up
        // reads it; any other takes the first start's.
        QString usable = QString::fromLatin1(number.firstStart);
        if (const std::optional<QString> leading = leadingNumber(*value);
            leading && isUsableSetFileNumber(number, *leading)) {
            usable = *leading;
        }
        out.emplace_back(number.value, usable);
    }
    for (const SetFileSetting& setting : kSettings) {
        const std::optional<QString> value = setFileValue(text, pos, setting.value);
        if (!value || isUsableSetFileSetting(setting, *value)) {
            continue;
        }
        QString usable = QString::fromLatin1(setting.newLearner);
        if (const std::optional<QString> leading = leadingNumber(*value);
            leading && isUsableSetFileSetting(setting, *leading)) {
            usable = *leading;
        }
        out.emplace_back(setting.value, usable);
    }
    for (const SetFileFont& font : kFonts) {
        const std::optional<QString> value = setFileValue(text, pos, font.value);
        if (value && !isUsableFontName(*value, hasFont)) {
            out.emplace_back(font.value, QString::fromUtf8(font.newLearner));
        }
    }
    // From the last value back, so that the positions of the earlier ones stay as found.
    std::sort(out.begin(), out.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    return out;
}

}  // namespace

std::span<const SetFileSetting> setFileSettings() {
    return kSettings;
}

bool isUsableSetFileSetting(const SetFileSetting& setting, const QString& value) {
    if (value.isEmpty()) {
        return false;
    }
    if (setting.listed != nullptr) {
        const QStringList items = QString::fromLatin1(setting.listed).split(QLatin1Char('|'));
        return items.contains(value);
    }
    // Digits only: the text is copied as it stands, so "+1", " 1" or "1.0" would be written back.
    for (const QChar c : value) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    const std::optional<double> figure = platform::runtime::cDbl(value);
    return figure && *figure >= setting.least && *figure <= setting.most &&
           (value.size() == 1 || value.front() != QLatin1Char('0'));
}

std::span<const SetFileFont> setFileFonts() {
    return kFonts;
}

QStringList newLearnerValues() {
    QStringList values;
    for (int k = 1; k <= kSetFileValueCount; ++k) {
        values << QString();
    }
    for (const SetFileSetting& setting : kSettings) {
        values[setting.value - 1] = QString::fromLatin1(setting.newLearner);
    }
    for (const SetFileFont& font : kFonts) {
        values[font.value - 1] = QString::fromUtf8(font.newLearner);
    }
    return values;
}

bool isUsableFontName(const QString& name, FontCheck hasFont) {
    if (name.isEmpty() || name.size() > 64) {
        return false;
    }
    if (!common::isStorableValue(name, u"{}\\")) {
        return false;
    }
    // The program's own names are drawn by the faces that stand in for them.
    static const char* const kProgramFonts[] = {"新宋体", "宋体",
                                                "仿宋",   "微软雅黑",
                                                "Arial",  "Times New Roman",
                                                "pron",   "Kingsoft Phonetic Plain"};
    for (const char* font : kProgramFonts) {
        if (name == QString::fromUtf8(font)) {
            return true;
        }
    }
    return hasFont == nullptr || hasFont(name);
}

bool replaceUnusableValues(QString* text, FontCheck hasFont) {
    if (text->isEmpty()) {
        return false;
    }
    // A cut file is damage, kept aside as found; its missing values stay missing, so that each
    // setting they hold keeps the program's own start value, as with no file.
    bool replaced = text->count(QLatin1Char('/')) < kSetFileValueCount;
    const SetFilePositions pos = findSetFilePositions(*text);
    for (const auto& [k, usable] : usableReplacements(*text, pos, hasFont)) {
        const int start = k == 1 ? 1 : pos[k - 1] + 1;
        text->replace(start - 1, pos[k] - start, usable);
        replaced = true;
    }
    return replaced;
}

bool holdsOnlyUsableValues(const QString& line, FontCheck hasFont) {
    const SetFilePositions pos = findSetFilePositions(line);
    if (pos[kSetFileValueCount] == 0 || !usableReplacements(line, pos, hasFont).empty()) {
        return false;
    }
    QString counters = line;
    return !replaceDamagedCounters(&counters);
}

QString setFileDate(const QString& date) {
    QString d = date;
    d.replace(QLatin1Char('/'), QLatin1Char('-'));
    const qsizetype blank = d.indexOf(QLatin1Char(' '));
    if (blank >= 0) {
        d.truncate(blank);
    }
    return d;
}

}  // namespace Didede::startup
