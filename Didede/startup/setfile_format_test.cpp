#include "Didede/startup/setfile_format.h"

#include <gtest/gtest.h>

#include "Didede/test_support.h"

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

}  // namespace
}  // namespace Didede::startup
