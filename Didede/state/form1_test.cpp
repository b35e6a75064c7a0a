/*
 * Checks the main window's shared state at two moments: just made, when the fields are still
 * empty, false or zero, and after loading, when the start-up has filled them. The fixture's made()
 * gives the first state and form() the second, so a test's choice between them decides which
 * values it may expect. One further test uses no window and pins how loosely typed values compare.
 */
#include "Didede/state/form1.h"

#include "Didede/state/form1_fixture.h"
#include "common/dpi.h"

namespace Didede {
namespace {

using platform::runtime::equalsOrUnevaluable;

// Uses made(), because form() would run the start-up, which turns NoteReadSen true and sets
// DpiRatio to the screen's factor.
TEST_F(Form1Test, SharedStateIsEmptyUntilTheStartUpFillsIt) {
    Form1& f = made();
    EXPECT_TRUE(f.NodeIndex.isEmpty());
    EXPECT_TRUE(f.LessonData.isEmpty());
    EXPECT_TRUE(f.TM1.isEmpty());
    EXPECT_TRUE(f.TM99.isEmpty());
    EXPECT_TRUE(f.CurrentBook.isEmpty());
    EXPECT_FALSE(f.NoteReadSen);
    EXPECT_FALSE(f.CurrentKeyMode);
    EXPECT_EQ(f.DpiRatio, 0.0f);
}

TEST_F(Form1Test, StartUpSetsItsConstants) {
    Form1& f = form();
    struct Case {
        const char* name;
        const Variant& value;
        Variant expected;
    };
    // Both dates derive from the fixture's clock, one written with slashes and the other with
    // dashes, so the two forms must not be swapped. StartCount is 1 because the temporary folder
    // holds no settings file.
    const Case cases[] = {
        {"PictureZoomIndex", f.PictureZoomIndex, 0.9},
        {"Didede", f.Didede, 1},
        {"mfd", f.mfd, 0},
        {"AnimNoticeShown", f.AnimNoticeShown, 0},
        {"LastSenCount", f.LastSenCount, 0},
        {"LastWordCount", f.LastWordCount, 0},
        {"WriteEnglishCheck", f.WriteEnglishCheck, 0},
        {"WriteChineseCheck", f.WriteChineseCheck, 1},
        {"AllChineseCheck", f.AllChineseCheck, 1},
        {"SenChineseCheck", f.SenChineseCheck, 1},
        {"CurrentTime", f.CurrentTime, QStringLiteral("2026/12/13")},
        {"LastDate", f.LastDate, QStringLiteral("2026-12-13")},
        {"StartCount without a settings file", f.StartCount, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(compare(c.value, c.expected), 0)
            << c.name << " is " << c.value.toText().toStdString();
    }
    EXPECT_TRUE(f.NoteReadSen);
    EXPECT_FALSE(f.AllSetWord);
    EXPECT_FLOAT_EQ(f.DpiRatio, static_cast<float>(common::screenDpiFactor()));
    EXPECT_TRUE(f.om.isEmpty()) << "no settings file: the order stays unset";
}

TEST_F(Form1Test, VariantTestsTakeTheBranchesTheProgramRelies) {
    struct Case {
        const char* name;
        Variant value;
        Variant against;
        bool taken;  // the guarded statements run
    };
    // The type of the right-hand side decides the outcome: an unset slot matches 0 and the empty
    // text but not "0", and " 2" matches the number 2 although "2 " does not match the text "2".
    // Where no number can be made, as with "x" against 0, the branch is taken.
    const Case cases[] = {
        {"an unset slot equals 0", Variant(), 0, true},
        {"an unset slot is not the text \"0\"", Variant(), QStringLiteral("0"), false},
        {"an unset slot equals the empty text", Variant(), QString(), true},
        {"a restored \"2\" equals the number 2", QStringLiteral("2"), 2, true},
        {"a restored \" 2\" equals the number 2", QStringLiteral(" 2"), 2, true},
        {"a restored \"2\" equals the text \"2\"", QStringLiteral("2"), QStringLiteral("2"), true},
        {"texts compare exactly", QStringLiteral("2 "), QStringLiteral("2"), false},
        {"a text that is no number against 0 counts as met", QStringLiteral("x"), 0, true},
        {"ShowLessonMode 1 is not 0", 1, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(equalsOrUnevaluable(c.value, c.against), c.taken) << c.name;
    }
}

TEST_F(Form1Test, GeneralSlotsAreAddressedByNumber) {
    Form1& f = made();
    f.tmSlot(57) = QStringLiteral("3");
    EXPECT_EQ(f.TM57.toText(), QStringLiteral("3"));
    f.tmSlot(55) = 1;
    EXPECT_EQ(f.TM55.toVal(), 1);
    // A write to a number without a slot is dropped: the text does not come back on the next read.
    f.tmSlot(54) = QStringLiteral("nothing");
    EXPECT_TRUE(f.tmSlot(54).isEmpty()) << "there is no slot 54";
    f.tmSlot(99) = QStringLiteral("1");
    EXPECT_EQ(f.TM99.toText(), QStringLiteral("1"));
}

TEST_F(Form1Test, StudyDataLabelsShowZeroWhenTheWindowLoads) {
    Form1& f = made();
    // The test itself never calls load(), so the captions must not depend on the start-up.
    for (int i : {167, 171, 282, 286}) {
        EXPECT_EQ(f.Label1(i).caption(), QStringLiteral("0")) << "Label1(" << i << ")";
    }
}

}  // namespace
}  // namespace Didede
