#include "Didede/startup/setfile_format.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Didede/startup/setfile_test_values.h"
#include "Didede/test_support.h"
#include "platform/runtime/numbers.h"

namespace Didede::startup {
namespace {

QStringList numberedValues() {
    QStringList values;
    for (int k = 1; k <= kSetFileValueCount; ++k) {
        values.append(QStringLiteral("v%1").arg(k));
    }
    return values;
}

TEST(SetFileFormat, RoundTripsExactly208Values) {
    QStringList values = numberedValues();
    values[9] = QString();                           // an empty value
    values[89] = QStringLiteral("Times New Roman");  // blanks belong to the value
    const QString line = buildSetFileLine(values);
    EXPECT_EQ(line.count(QLatin1Char('/')), kSetFileValueCount);
    EXPECT_TRUE(line.endsWith(QLatin1Char('/')));
    const QString read = line + QStringLiteral("\r\n");  // a line end after the last "/" is ignored
    const SetFilePositions pos = findSetFilePositions(read);
    for (int k = 1; k <= kSetFileValueCount; ++k) {
        const auto v = setFileValue(read, pos, k);
        ASSERT_TRUE(v.has_value()) << "value " << k;
        EXPECT_EQ(*v, values[k - 1]) << "value " << k;
    }
}

TEST(SetFileFormat, ShortAndMissingTextsGiveMissingValues) {
    struct Case {
        const char* name;
        QString text;
        int delivered;  // values 1..delivered are cut, the rest are missing
    };
    QString text150;
    for (int k = 1; k <= 150; ++k) {
        text150 += QStringLiteral("%1/").arg(k);
    }
    const Case cases[] = {
        {"missing file (empty text)", QString(), 0},
        {"no separator at all", QStringLiteral("12"), 0},
        {"one value", QStringLiteral("7/"), 1},
        {"150 values and some text after them", text150 + QStringLiteral("tail"), 150},
    };
    for (const Case& c : cases) {
        const SetFilePositions pos = findSetFilePositions(c.text);
        for (int k = 1; k <= kSetFileValueCount; ++k) {
            EXPECT_EQ(setFileValue(c.text, pos, k).has_value(), k <= c.delivered)
                << c.name << ", value " << k;
        }
    }
    const SetFilePositions pos = findSetFilePositions(text150);
    EXPECT_EQ(*setFileValue(text150, pos, 150), QStringLiteral("150"));
}

TEST(SetFileFormat, MapsValuesToSlots) {
    struct Case {
        int value;
        int slot;
    };
    const Case cases[] = {{110, 0}, {111, 1}, {150, 40}, {163, 53}, {164, 55}, {208, 99}, {209, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(slotOfValue(c.value), c.slot) << "value " << c.value;
        if (c.slot != 0) {
            EXPECT_EQ(valueOfSlot(c.slot), c.value) << "slot " << c.slot;
        }
    }
    EXPECT_EQ(valueOfSlot(54), 0);
    EXPECT_EQ(valueOfSlot(0), 0);
}

TEST(SetFileFormat, ValuesCannotBreakTheLine) {
    QStringList values = numberedValues();
    values[114] = QStringLiteral("my/book\r\nname");
    const QString line = buildSetFileLine(values);
    EXPECT_EQ(line.count(QLatin1Char('/')), kSetFileValueCount);
    EXPECT_FALSE(line.contains(QLatin1Char('\n')));
    const SetFilePositions pos = findSetFilePositions(line);
    EXPECT_EQ(*setFileValue(line, pos, 115), QStringLiteral(u"my／book name"));
    EXPECT_EQ(*setFileValue(line, pos, 116), QStringLiteral("v116"));
}

TEST(SetFileFormat, ShortListsAreWrittenWithEmptyValues) {
    const QString line = buildSetFileLine({QStringLiteral("a")});
    EXPECT_EQ(line, QStringLiteral("a") + QString(kSetFileValueCount, QLatin1Char('/')));
}

TEST(SetFileFormat, DatesUseDashesAndNoTime) {
    EXPECT_EQ(setFileDate(QStringLiteral("2026/12/13 08:00:00")), QStringLiteral("2026-12-13"));
    EXPECT_EQ(setFileDate(QStringLiteral("2026-1-2")), QStringLiteral("2026-1-2"));
}

// Each counter read, in range, at the edge and out of range: what stays in the text.
TEST(SetFileFormat, CountersOutOfRangeAreReplacedByZeroAndNothingElseChanges) {
    struct Case {
        const char* stored;
        const char* kept;  // what the value holds afterwards
    };
    const Case cases[] = {
        {"0", "0"},          {"17", "17"},    {"2.5", "2.5"},       {"1000000000", "1000000000"},
        {"1000000001", "0"}, {"-1", "0"},     {"-0.5", "0"},        {"2147483647", "0"},
        {"2147483648", "0"}, {"1E+20", "0"},  {"-2147483648", "0"}, {"", ""},
        {"abc", "abc"},      {"1E+308", "0"},
    };
    for (int k : setFileCounterValues()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "value " << k << " holding " << c.stored);
            QStringList values = numberedValues();
            values[k - 1] = QString::fromLatin1(c.stored);
            QString text = QStringLiteral("{\\rtf1 ") + buildSetFileLine(values) + u'}';
            const bool damaged = QByteArray(c.stored) != c.kept;
            EXPECT_EQ(replaceDamagedCounters(&text), damaged);
            values[k - 1] = QString::fromLatin1(c.kept);
            EXPECT_EQ(text, QStringLiteral("{\\rtf1 ") + buildSetFileLine(values) + u'}');
        }
    }
    // Several at once, and a short text whose later values are missing.
    QStringList values = numberedValues();
    values[47 - 1] = QStringLiteral("2147483647");
    values[74 - 1] = QStringLiteral("-5");
    values[valueOfSlot(53) - 1] = QStringLiteral("1E+20");
    QString text = buildSetFileLine(values).left(buildSetFileLine(values).indexOf(u"v80/"));
    ASSERT_TRUE(replaceDamagedCounters(&text));
    values[47 - 1] = QStringLiteral("0");
    values[74 - 1] = QStringLiteral("0");
    EXPECT_EQ(text, buildSetFileLine(values).left(buildSetFileLine(values).indexOf(u"v80/")));
    EXPECT_EQ(setFileCounterValues().size(), 18u);
    EXPECT_EQ(valueOfSlot(42), 152);
    EXPECT_EQ(valueOfSlot(53), 163);
}

// Numbered values, each number of setFileNumbers() holding its first start's value, each setting
// and font name a new learner's.
QStringList usableValues() {
    return withFirstStartValues(numberedValues());
}

// The settings taken as text, the counts copied as they stand and the font names: each damaged
// value takes a new learner's value and says so; a usable one is kept. Every value of the line
// the program reads as a number or a name has its set.
TEST(SetFileFormat, UnusableSettingsAndFontNamesTakeANewLearnersValues) {
    // The values that were written back as found before (a click mode, switches, menu items,
    // mirrors of counts and a font name).
    for (int k : {8,   20,  23,  24,  25,  33, 41, 72, 111, 123, 124, 136, 138, 140,
                  142, 143, 145, 146, 166, 90, 92, 93, 96,  98,  100, 102, 104}) {
        const auto inSettings = std::any_of(setFileSettings().begin(), setFileSettings().end(),
                                            [k](const SetFileSetting& s) { return s.value == k; });
        const auto inFonts = std::any_of(setFileFonts().begin(), setFileFonts().end(),
                                         [k](const SetFileFont& f) { return f.value == k; });
        EXPECT_TRUE(inSettings || inFonts) << "value " << k << " has no set of usable values";
    }
    const char* const damage[] = {"2147483647", "-1", "1E+308", "abc", "", "1.0", " 1", "01"};
    for (const SetFileSetting& setting : setFileSettings()) {
        for (const char* stored : damage) {
            SCOPED_TRACE(::testing::Message()
                         << "value " << setting.value << " holding \"" << stored << "\"");
            QStringList values = usableValues();
            values[setting.value - 1] = QString::fromLatin1(stored);
            QString text = buildSetFileLine(values);
            const bool usable = isUsableSetFileSetting(setting, QString::fromLatin1(stored));
            EXPECT_EQ(replaceUnusableValues(&text), !usable);
            EXPECT_FALSE(holdsOnlyUsableValues(buildSetFileLine(values)) && !usable);
            const QString now = *setFileValue(text, findSetFilePositions(text), setting.value);
            EXPECT_TRUE(isUsableSetFileSetting(setting, now)) << now.toStdString();
            EXPECT_TRUE(holdsOnlyUsableValues(text));
        }
    }
    EXPECT_TRUE(holdsOnlyUsableValues(buildSetFileLine(usableValues())));
    // The sentence order: its six items, nothing else.
    const SetFileSetting* order = nullptr;
    for (const SetFileSetting& setting : setFileSettings()) {
        order = setting.value == 166 ? &setting : order;
    }
    ASSERT_NE(order, nullptr);
    for (const char* item : {"0", "1", "3", "4", "6", "7"}) {
        EXPECT_TRUE(isUsableSetFileSetting(*order, QString::fromLatin1(item))) << item;
    }
    for (const char* other : {"2", "5", "8", "00", "x"}) {
        EXPECT_FALSE(isUsableSetFileSetting(*order, QString::fromLatin1(other))) << other;
    }
    // Font names: empty, an RTF group's end, undecodable bytes, a control character, or a name
    // the system has not got are damage; the new learner's name is written.
    const auto installed = [](const QString& name) {
        return name == QStringLiteral("Arial Black");
    };
    struct Case {
        const char* name;
        QString stored;
        bool usable;
    };
    const Case fonts[] = {
        {"installed", QStringLiteral("Arial Black"), true},
        {"a program name", QStringLiteral(u"宋体"), true},
        {"empty", QString(), false},
        {"\"}\" inside", QStringLiteral(u"宋}体"), false},
        {"undecodable bytes", QStringLiteral(u"宋\uFFFD体"), false},
        {"a control character", QStringLiteral(u"宋\u0001体"), false},
        {"UTF-8 bytes read in the code page", QStringLiteral(u"瀹嬩綋"), false},
    };
    for (const Case& c : fonts) {
        SCOPED_TRACE(c.name);
        QStringList values = usableValues();
        values[102 - 1] = c.stored;
        QString text = buildSetFileLine(values);
        EXPECT_EQ(replaceUnusableValues(&text, +installed), !c.usable);
        EXPECT_EQ(*setFileValue(text, findSetFilePositions(text), 102),
                  c.usable ? c.stored : QStringLiteral(u"宋体"));
    }
}

// Each number read as found: kept when usable, else the number it begins with when that is
// usable (as the start-up reads it), else the first start's value; a cut file gets its missing
// values; nothing else changes.
TEST(SetFileFormat, UnusableNumbersTakeTheFirstStartsValues) {
    struct Case {
        const char* stored;
        bool usable;          // in every number's range (read counts up to 99, sizes from 1)
        const char* leading;  // the number a text that is no number begins with, when it does
    };
    // A fraction is used as it stands or rounded, but for the window mode.
    const Case cases[] = {
        {"1", true, nullptr},
        {"2147483647", false, nullptr},
        {"-1", false, nullptr},
        {"1E+308", false, nullptr},
        {"abc", false, nullptr},
        {"x7", false, nullptr},
        {"1\xef\xbf\xbd", false, "1"},  // a stray byte after the figure
        {"7x", false, "7"},
        {" 2 0x", false, "20"},  // blanks inside are left out
        {".5x", false, "0.5"},
        {"-1x", false, "-1"},
        {"2.5", true, nullptr},
    };
    for (const SetFileNumber& number : setFileNumbers()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << "value " << number.value << " holding " << c.stored);
            QStringList values = usableValues();
            values[number.value - 1] = QString::fromUtf8(c.stored);
            QString text = buildSetFileLine(values);
            // -1 is a place on a screen left of the first one.
            const bool usable = (c.usable && !(number.whole && QByteArray(c.stored) == "2.5")) ||
                                (QByteArray(c.stored) == "-1" && number.least < 0);
            EXPECT_EQ(replaceUnusableValues(&text), !usable);
            if (!usable) {
                const QString leading = QString::fromLatin1(c.leading);
                const std::optional<double> figure = platform::runtime::cDbl(leading);
                const bool fits = c.leading && figure && *figure >= number.least &&
                                  *figure <= number.most &&
                                  (!number.whole || leading.indexOf(u'.') < 0);
                values[number.value - 1] = fits ? leading : QString::fromLatin1(number.firstStart);
            }
            EXPECT_EQ(text, buildSetFileLine(values));
        }
        // The empty value is the file's unset value, which a first start writes itself: kept.
        QStringList values = usableValues();
        values[number.value - 1] = QString();
        QString text = buildSetFileLine(values);
        EXPECT_FALSE(replaceUnusableValues(&text)) << number.value;
        EXPECT_TRUE(isUsableSetFileNumber(number, QString::fromLatin1(number.firstStart)));
    }
    // A cut file is damage; its missing values stay missing, the numbers it holds are mended.
    QStringList values = usableValues();
    values[10 - 1] = QStringLiteral("abc");
    values[21 - 1] = QStringLiteral("v21");  // where the file is cut
    const QString line = buildSetFileLine(values);
    QString cut = line.left(line.indexOf(u"/v21/") + 3);  // "…/v2"
    ASSERT_TRUE(replaceUnusableValues(&cut));
    EXPECT_EQ(cut.count(u'/'), 20);
    const SetFilePositions pos = findSetFilePositions(cut);
    EXPECT_EQ(setFileValue(cut, pos, 10), QString()) << "a first start's read count";
    EXPECT_EQ(setFileValue(cut, pos, 19), QString());
    EXPECT_EQ(setFileValue(cut, pos, 20), QStringLiteral("1"));
    EXPECT_FALSE(setFileValue(cut, pos, 21).has_value());
    QString none;
    EXPECT_FALSE(replaceUnusableValues(&none)) << "no file: nothing to mend";
}

}  // namespace
}  // namespace Didede::startup
