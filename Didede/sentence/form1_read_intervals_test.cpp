// The after-read intervals of the nine study modes, worked out again at every sentence from the
// interval codes and the sentence's length, with the ticks of the interval menus.
#include "Didede/menus/form2.h"
#include "Didede/sentence/read_intervals.h"
#include "Didede/sentence/sentence_fixture.h"

namespace Didede {
namespace {

using ReadIntervals = SentenceTest;

// Codes up to 60000 are the pause in milliseconds itself. Items 9 to 13 multiply the sentence's
// length by 0.5, 1, 1.5, 2 and 3. Ties round to even: 2345 × 0.5 = 1172.5 gives 1172, while 2345 ×
// 1.5 = 3517.5 gives 3518. The match is exact, so 1000.0000001 has no item.
TEST(IntervalCodes, EachCodeHasItsItemAndInterval) {
    const struct {
        double code;
        std::optional<int> item;
        int interval;  // for a sentence of 2345 ms
    } cases[] = {
        {10, 0, 10},
        {1000, 1, 1000},
        {2000, 2, 2000},
        {3000, 3, 3000},
        {5000, 4, 5000},
        {10000, 5, 10000},
        {20000, 6, 20000},
        {30000, 7, 30000},
        {60000, 8, 60000},
        {70000, 9, 1172},
        {80000, 10, 2345},
        {90000, 11, 3518},
        {100000, 12, 4690},
        {110000, 13, 7035},
        {0, std::nullopt, 0},
        {1500, std::nullopt, 0},
        {65000, std::nullopt, 0},
        {1000.0000001, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(intervalMenuItem(c.code), c.item);
        // An unknown code has no item to pass on, so the 0 in those rows is a filler that is not
        // compared.
        if (c.item) {
            EXPECT_EQ(afterReadInterval(*c.item, 2345), c.interval);
        }
    }
}

// The scaled items have a floor of 10 ms, applied after rounding: 0.1 × 3 = 0.3 rounds to 0 and
// becomes 10. A negative length, from an end before its start, meets the same floor.
TEST(IntervalCodes, ASentenceWithoutLengthPausesTenMilliseconds) {
    for (int item = 9; item <= 13; ++item) {
        EXPECT_EQ(afterReadInterval(item, 0), 10) << item;
        EXPECT_EQ(afterReadInterval(item, -400), 10) << item;
        EXPECT_EQ(afterReadInterval(item, 0.1), 10) << item;  // rounds to 0 ms
    }
    // A fixed item ignores the length, so a sentence of length 0 still gets its full second.
    EXPECT_EQ(afterReadInterval(1, 0), 1000);
}

// The nine rows: each mode's code, its timer and its menu.
struct Row {
    // Member pointers name no particular form, so one table serves whichever Form1 and Form2 the
    // current case works on.
    Variant Form1::*code;
    // A function rather than a member pointer, because Timer25(12) is an element reached by index
    // and no member pointer can name it.
    std::function<platform::forms::Timer&(Form1&)> timer;
    Form2::MenuArray Form2::*menu;
};
// The pairings repeat the table in SetReadIntervals by hand, so a row added or changed there needs
// the same change here.
std::vector<Row> rows() {
    return {{&Form1::Timer12Interval, [](Form1 & f) -> auto& {return f.Timer12;
}
, &Form2::MiniReadTimeSet
}  // namespace
, {&Form1::RecordInterval, [](Form1& f) -> auto& {return f.Timer25(12);
}  // namespace Didede
, &Form2::RecordReadTimeSet
}
, {&Form1::Timer10Interval, [](Form1& f) -> auto& {return f.Timer10;
}
, &Form2::BackReadTimeSet
}
, {&Form1::Timer9Interval, [](Form1& f) -> auto& {return f.Timer9;
}
, &Form2::OrderReadTimeSet
}
, {&Form1::Timer4Interval, [](Form1& f) -> auto& {return f.Timer4;
}
, &Form2::WriteReadTimeSet
}
, {&Form1::Timer6Interval, [](Form1& f) -> auto& {return f.Timer6;
}
, &Form2::ClickReadTimeSet
}
, {&Form1::Timer3Interval, [](Form1& f) -> auto& {return f.Timer3;
}
, &Form2::SenReadTimeSet
}
, {&Form1::Timer5Interval, [](Form1& f) -> auto& {return f.Timer5;
}
, &Form2::AllReadTimeSet
}
, {&Form1::Timer7Interval, [](Form1& f) -> auto& {return f.Timer7;
}
, &Form2::PenReadTimeSet
}
,
}
;
}

// The cap comes before the factor: 25 s is cut to 20000 ms, and three times that is 60000, not
// 75000.
TEST_F(ReadIntervals, EveryModesTimerTakesItsCodeForTheSentence) {
    const struct {
        const char* name;
        // This goes into Option3, under which SetReadIntervals subtracts without multiplying by
        // 1000. The lesson's times are in seconds either way, so the expected 2750 holds only if
        // S1 and S2 are in milliseconds by then.
        bool mci;
        QString start, end;
        double readInterval;
        double code;
        int interval;
    } cases[] = {
        {"half of 12.5 to 15.25 s", false, QStringLiteral("12.5"), QStringLiteral("15.25"), 2750,
         70000, 1375},
        {"once", false, QStringLiteral("12.5"), QStringLiteral("15.25"), 2750, 80000, 2750},
        {"one and a half", false, QStringLiteral("12.5"), QStringLiteral("15.25"), 2750, 90000,
         4125},
        {"twice", false, QStringLiteral("12.5"), QStringLiteral("15.25"), 2750, 100000, 5500},
        {"three times", false, QStringLiteral("12.5"), QStringLiteral("15.25"), 2750, 110000, 8250},
        {"MCI engine, no factor", true, QStringLiteral("12.5"), QStringLiteral("15.25"), 2750,
         110000, 8250},
        {"25 s capped, three times", false, QStringLiteral("10"), QStringLiteral("35"), 20000,
         110000, 60000},
        {"25 s capped, twice", false, QStringLiteral("10"), QStringLiteral("35"), 20000, 100000,
         40000},
        {"25 s capped, half", false, QStringLiteral("10"), QStringLiteral("35"), 20000, 70000,
         10000},
        {"exactly 20 s", true, QStringLiteral("0"), QStringLiteral("20"), 20000, 80000, 20000},
        {"2345 ms, half to even", true, QStringLiteral("10"), QStringLiteral("12.345"), 2345, 70000,
         1172},
        {"2345 ms, one and a half to even", true, QStringLiteral("10"), QStringLiteral("12.345"),
         2345, 90000, 3518},
        {"no pause is 10 ms", false, QStringLiteral("1"), QStringLiteral("2"), 1000, 10, 10},
        {"a fixed code", false, QStringLiteral("1"), QStringLiteral("2"), 1000, 30000, 30000},
        {"a code stored as 1000.0", false, QStringLiteral("1"), QStringLiteral("2"), 1000, 1000.0,
         1000},
        {"equal start and end: 10 ms, not 0", false, QStringLiteral("4"), QStringLiteral("4"), 0,
         90000, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f =
            withLesson({sentence({QStringLiteral("Go")}, QStringLiteral("走"), c.start, c.end)});
        f.Option3.setValue(c.mci);
        // All nine rows get the same code, so one expected interval serves every timer. The codes
        // must be in place before show, which works the intervals out.
        for (const Row& row : rows()) {
            f.*row.code = c.code;
        }
        f.ModeIndex = 13;  // every row is set in any mode
        show(f, 1);
        // Subtracting decimal times in floating point can leave a tiny remainder, hence the
        // tolerance.
        EXPECT_NEAR(f.ReadInterval.toVal(), c.readInterval, 1e-6);
        // Dereferenced unchecked: each code in this table must have a menu item. Codes without one
        // belong in the next test.
        const int item = *intervalMenuItem(c.code);
        for (const Row& row : rows()) {
            EXPECT_EQ(row.timer(f).interval(), c.interval) << row.timer(f).name().toStdString();
            EXPECT_TRUE((form2().*row.menu)(item).isChecked());
        }
        // SetReadIntervals sets ticks but never clears them, so a tick left from an earlier case
        // with the same code could hide a missing one.
        platform::forms::Forms::reset();
    }
}

TEST_F(ReadIntervals, ACodeOutsideTheTableChangesNothing) {
    for (double code : {0.0, 1500.0, 65000.0}) {
        SCOPED_TRACE(code);
        Form1& f = withPlainLesson(2);
        for (const Row& row : rows()) {
            f.*row.code = code;
            // None of the codes or lengths here gives 1234, so finding it afterwards shows that
            // the row was skipped before its interval was set.
            row.timer(f).setInterval(1234);
        }
        show(f, 1);
        for (const Row& row : rows()) {
            EXPECT_EQ(row.timer(f).interval(), 1234);
            for (int i = 0; i <= 13; ++i) {
                EXPECT_FALSE((form2().*row.menu)(i).isChecked()) << i;
            }
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(ReadIntervals, TheOtherItemsKeepTheirTicksAndTheTimersTheirState) {
    Form1& f = withPlainLesson(2);
    f.Timer3Interval = 2000;
    // Item 5 is not the one for code 2000, which is item 2. Ticks are only added, so both are on
    // after the call.
    form2().SenReadTimeSet(5).setChecked(true);
    f.Timer3.setEnabled(false);
    show(f, 1);
    EXPECT_TRUE(form2().SenReadTimeSet(2).isChecked());
    EXPECT_TRUE(form2().SenReadTimeSet(5).isChecked());
    EXPECT_EQ(f.Timer3.interval(), 2000);
    EXPECT_FALSE(f.Timer3.enabled());
}

TEST_F(ReadIntervals, TimesThatAreNoNumbersKeepTheLastLength) {
    // Sentence 2 has no numeric start, so its length cannot be worked out. Sentence 1 has to be
    // shown first to leave the 500 ms that is then kept.
    Form1& f = withLesson({plain(1), sentence({QStringLiteral("Go")}, QStringLiteral("走"),
                                              QString(), QStringLiteral("4"))});
    f.Timer3Interval = 80000;
    show(f, 1);
    EXPECT_NEAR(f.ReadInterval.toVal(), 500, 1e-9);
    show(f, 2);
    EXPECT_NEAR(f.ReadInterval.toVal(), 500, 1e-9);
    // Code 80000 takes the length once, so the timer gets the kept 500 ms.
    EXPECT_EQ(f.Timer3.interval(), 500);
}

}  // namespace
}  // namespace Didede
