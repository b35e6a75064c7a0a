/*
 * Checks how values of mixed types compare and convert. A table runs pairs through compare in both
 * directions, with nullopt as the expected result where no comparison is possible. The other tests
 * cover the helpers that count such a case as true, and the conversions to text, number and flag.
 */
#include "platform/runtime/variant.h"

#include "platform/runtime/runtime.h"  // the one-include form compiles on its own

#include <gtest/gtest.h>

namespace platform::runtime {
namespace {

TEST(Variant, ComparesByTheOriginalRules) {
    struct Case {
        const char* name;
        Variant a;
        Variant b;
        std::optional<int> expected;
    };
    // Empty meets "0" as an empty text, which sorts first and gives -1, but meets the number 0 as
    // 0. "10" against the number 9 compares by value and is greater, while against the text "9"
    // the first characters decide and it is smaller.
    const Case cases[] = {
        {"empty = 0", Variant(), Variant(0), 0},
        {"empty = empty text", Variant(), Variant(""), 0},
        {"empty <> \"0\"", Variant(), Variant("0"), 1 * -1},
        {"empty = empty", Variant(), Variant(), 0},
        {"empty < 1", Variant(), Variant(1), -1},
        {"text = text exactly", Variant("abc"), Variant("abc"), 0},
        {"text case matters", Variant("abc"), Variant("ABC"), 1},
        {"\"2\" = 2", Variant("2"), Variant(2), 0},
        {"\" 2\" = 2", Variant(" 2"), Variant(2), 0},
        {"\"2.0\" = 2", Variant("2.0"), Variant(2), 0},
        {"\"10\" > 9 as numbers", Variant("10"), Variant(9), 1},
        {"\"10\" < \"9\" as texts", Variant("10"), Variant("9"), -1},
        {"\"abc\" vs 1 cannot be evaluated", Variant("abc"), Variant(1), std::nullopt},
        {"\"\" vs 0 cannot be evaluated", Variant(""), Variant(0), std::nullopt},
        {"number vs number", Variant(1.5), Variant(2), -1},
        {"flag True = -1", Variant(true), Variant(-1), 0},
        {"flag False = 0", Variant(false), Variant(0), 0},
        {"date vs date text", Variant(QDate(2024, 1, 5)), Variant("2024/1/5"), 0},
        {"date later", Variant(QDate(2024, 1, 6)), Variant(QDate(2024, 1, 5)), 1},
    };
    for (const Case& c : cases) {
        // Two empty optionals compare equal, so this also covers the rows that expect no result.
        EXPECT_EQ(compare(c.a, c.b), c.expected) << c.name;
        // The comparison is symmetric.
        const auto back = compare(c.b, c.a);
        // Swapping the sides must not change whether a comparison is possible.
        EXPECT_EQ(back.has_value(), c.expected.has_value()) << c.name;
        // Both sides are checked before they are dereferenced, since a mismatch above does not end
        // the loop.
        if (back && c.expected) {
            // Swapped operands flip the sign, and 0 stays 0.
            EXPECT_EQ(*back, -*c.expected) << c.name;
        }
    }
}

TEST(Variant, FailedTestsCountAsMetUnderResumeNext) {
    EXPECT_FALSE(isEqual(Variant("x"), Variant(1)).has_value());
    // Both opposite tests hold at once for a pair that cannot be compared.
    EXPECT_TRUE(equalsOrUnevaluable(Variant("x"), Variant(1)));
    EXPECT_TRUE(differsOrUnevaluable(Variant("x"), Variant(1)));
    // "2" reads as a number, so the comparison works and the helpers give the plain answer, with
    // one false and the other true.
    EXPECT_FALSE(equalsOrUnevaluable(Variant("2"), Variant(1)));
    EXPECT_TRUE(differsOrUnevaluable(Variant("2"), Variant(1)));
    // An empty value equals 0, so it does not count as different.
    EXPECT_FALSE(differsOrUnevaluable(Variant(), Variant(0)));
}

TEST(Variant, ConvertsToTextNumberAndFlag) {
    EXPECT_EQ(Variant().toText(), QString());
    EXPECT_EQ(Variant(0.5).toText(), QStringLiteral("0.5"));
    EXPECT_EQ(Variant(true).toText(), QStringLiteral("True"));
    // A value built from a date alone is at midnight, and its text shows no time.
    EXPECT_EQ(Variant(QDate(2024, 1, 5)).toText(), QStringLiteral("2024/1/5"));
    // The same text gives 12 when read leniently and no value when read strictly.
    EXPECT_EQ(Variant("12ab").toVal(), 12);
    EXPECT_FALSE(Variant("12ab").toNumber().has_value());
    // Comparing the optional with a plain number also fails when it is empty, so no separate
    // has_value check is needed.
    EXPECT_EQ(Variant().toNumber(), 0.0);
    EXPECT_EQ(Variant("True").toFlag(), true);
    // "0" is neither of the two flag words and gets its answer as a number.
    EXPECT_EQ(Variant("0").toFlag(), false);
    EXPECT_EQ(Variant("1").toFlag(), true);
    EXPECT_FALSE(Variant("maybe").toFlag().has_value());
    EXPECT_TRUE(Variant().isEmpty());
    EXPECT_EQ(Variant(3).type(), Variant::Type::Number);
    EXPECT_EQ(Variant(QStringLiteral("x")).type(), Variant::Type::Text);
}

}  // namespace
}  // namespace platform::runtime
