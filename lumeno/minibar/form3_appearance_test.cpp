// The mini play bar's look from its menu "界面设置": colours from the shared colour dialog, fonts
// from the shared font dialog (stored at once, the sentence laid out again), the defaults and the
// translucency. A cancelled dialog changes nothing.
#include "lumeno/minibar/form3_fixture.h"
#include "lumeno/shell/form17.h"

namespace lumeno {
namespace {

using testing::lessonOf;
using testing::MiniBarTest;

// Each answer is queued before its pick, because pick runs the menu item and its dialog to the end
// before it returns. colorInitials records the colour each dialog opened on, cancelled ones
// included.
TEST_F(MiniBarTest, ColourDialogsOpenOnTheColourTheyChangeAndACancelChangesNothing) {
    Form6& main = startOn(1, 1);
    Form3& bar = openBar();
    form17().CommonDialog1.Color = 4242;  // what another window chose last
    const int text = bar.Label1(0).foreColor();
    const int back = bar.backColor();

    // A nullopt answer plays the Cancel button: ShowColor returns false and the handler leaves
    // before it sets a colour.
    dialogs.queueColor(std::nullopt);
    pick(bar, "AR13");
    dialogs.queueColor(std::nullopt);
    pick(bar, "AR12");
    EXPECT_EQ(bar.backColor(), back);
    // Compared with the template's colour, since the template and the Chinese line start with the
    // same text colour.
    EXPECT_EQ(bar.Label4.foreColor(), text);
    // Each dialog opens on the colour it changes, not on what another window chose last.
    ASSERT_EQ(dialogs.colorInitials().size(), 2);
    EXPECT_EQ(dialogs.colorInitials()[0], back);
    EXPECT_EQ(dialogs.colorInitials()[1], text);

    // The background colour changes the background only.
    dialogs.queueColor(128);
    pick(bar, "AR13");
    EXPECT_EQ(bar.backColor(), 128);
    EXPECT_EQ(bar.Label4.foreColor(), text);

    // The text colour reaches the template, every word and the Chinese; its dialog opens on the
    // text's colour, not on the background just chosen.
    dialogs.queueColor(32768);
    pick(bar, "AR12");
    EXPECT_EQ(dialogs.colorInitials().last(), text);
    // The indexes include 0, so the hidden template is checked too; AR12_Click colours it first
    // and copies its colour to the words.
    for (const int index : bar.Label1.indexes()) {
        EXPECT_EQ(bar.Label1(index).foreColor(), 32768) << "label " << index;
    }
    EXPECT_EQ(bar.Label4.foreColor(), 32768);
    EXPECT_EQ(bar.backColor(), 128);
    // Colours reach the settings labels only when the bar closes.
    EXPECT_NE(main.Label11(4).caption(), QStringLiteral("32768"));
}

// One bar goes through four font dialogs in turn, and each step starts from the layout the step
// before left behind. The sentence is long enough to need a second line at 36 points, yet fits on
// one line at 14.25 and at 8.
TEST_F(MiniBarTest, AFontChoiceIsStoredAtOnceAndTheSentenceIsLaidOutAgain) {
    Form6& main = startOn(1, 1);
    Form3& bar = openBarOn(lessonOf({QStringLiteral(
        "Tell me about your family, please, and then about your town and your school.#"
        "请告诉我你的家庭#000##1#2#1#2")}));
    const float f = bar.dpiFactor();
    // FitWindow gives exactly 97 % of the screen once the words take a second line, so a smaller
    // width shows they are still on one.
    ASSERT_LT(bar.width(), 0.97f * screenWidth()) << "one line at first";

    // Cancelled: nothing changes; the dialog opened on the English font with flags 5.
    dialogs.queueFont(std::nullopt);
    pick(bar, "EnglishFont");
    ASSERT_EQ(dialogs.fontPresets().size(), 1);
    EXPECT_EQ(dialogs.fontPresets()[0].name, QStringLiteral("Times New Roman"));
    EXPECT_FLOAT_EQ(dialogs.fontPresets()[0].size, 14.25f);
    // The flags are written before the dialog opens, so they remain in the shared dialog even
    // after a cancel.
    EXPECT_EQ(form17().CommonDialog1.Flags, 5);
    EXPECT_EQ(main.Label11(7).caption(), QStringLiteral("14.25"));

    // A large font: two lines, nearly the screen's width, the Chinese below the second line.
    dialogs.queueFont(platform::forms::FontChoice{QStringLiteral("Arial"), 36});
    pick(bar, "EnglishFont");
    EXPECT_EQ(main.Label11(7).caption(), QStringLiteral("36"));
    EXPECT_EQ(main.Label11(9).caption(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(bar.Label8.fontSize(), 36);
    // This index stays valid for the rest of the test: a font change moves the word labels but
    // neither loads nor unloads one.
    const int n = bar.Label1.ubound();
    for (int i = 1; i <= n; ++i) {
        EXPECT_EQ(bar.Label1(i).fontName(), QStringLiteral("Arial")) << "label " << i;
        EXPECT_FLOAT_EQ(bar.Label1(i).fontSize(), 36) << "label " << i;
    }
    EXPECT_GT(bar.Label1(n).top(), bar.Label1(1).top());
    // The product is taken in double and then narrowed, as FitWindow does it, so both sides round
    // alike.
    EXPECT_FLOAT_EQ(bar.width(), static_cast<float>(0.97 * double(screenWidth())));
    EXPECT_FLOAT_EQ(bar.Label4.top(), bar.Label1(n).top() + bar.Label1(n).height() + 65 * f);

    // A small one: back on one line, the width fitted to the last word.
    dialogs.queueFont(platform::forms::FontChoice{QStringLiteral("Arial"), 8});
    pick(bar, "EnglishFont");
    // Each label is first put on the line of the label before it and drops only when it passes the
    // wrap limit, so smaller words climb back by themselves.
    EXPECT_FLOAT_EQ(bar.Label1(n).top(), bar.Label1(1).top());
    // FitWindow adds the 250 only when the Chinese line is wider than the words with their margin.
    // This maximum gives the same result as long as the Chinese line is clearly the shorter one.
    EXPECT_FLOAT_EQ(bar.width(), std::max(bar.Label1(n).left() + bar.Label1(n).width() + 180 * f,
                                          std::max(bar.Label4.width() + 250 * f, 1700 * f)));

    // The Chinese font: stored at once, the words keep theirs, the Chinese line takes it.
    dialogs.queueFont(platform::forms::FontChoice{QStringLiteral("仿宋"), 20});
    pick(bar, "ChineseFont");
    EXPECT_EQ(main.Label11(8).caption(), QStringLiteral("20"));
    EXPECT_EQ(main.Label11(10).caption(), QStringLiteral("仿宋"));
    EXPECT_FLOAT_EQ(bar.Label4.fontSize(), 20);
    // The hidden one-line sample must follow, because ShowSentence multiplies its height by the
    // number of wrapped lines.
    EXPECT_FLOAT_EQ(bar.Label9.fontSize(), 20);
    EXPECT_FLOAT_EQ(bar.Label1(1).fontSize(), 8);
    EXPECT_FLOAT_EQ(bar.height(), bar.Label4.top() + bar.Label4.height() + 101 * f);
}

// Picking AR8 turns Check1 from 1 to 0. FitWindow still places the Chinese line under the words,
// but ends the bar 15 units below its top instead of adding its height.
TEST_F(MiniBarTest, AChineseFontWithTheChineseHiddenStillMovesTheLine) {
    startOn(1, 1);
    Form3& bar = openBar();
    const float f = bar.dpiFactor();
    pick(bar, "AR8");
    dialogs.queueFont(platform::forms::FontChoice{QStringLiteral("新宋体"), 30});
    pick(bar, "ChineseFont");
    EXPECT_FLOAT_EQ(bar.height(), bar.Label4.top() + 15 * f);
}

// Guards the difference between the first placement and a later one. Only the first removes the
// "|" and pulls the piece left by the width of Label8; doing that again after a font change would
// push it over the word before it.
TEST_F(MiniBarTest, AFormerBarPieceFollowsTheLabelBeforeItAfterAFontChange) {
    startOn(1, 1);
    Form3& bar = openBarOn(lessonOf({QStringLiteral("Yes | no#是否#000##1#2#1#2")}));
    // What is left of the separator once its bar is gone: the two spaces that stood around it.
    ASSERT_EQ(bar.Label1(2).caption(), QStringLiteral("  "));
    dialogs.queueFont(platform::forms::FontChoice{QStringLiteral("Times New Roman"), 20});
    pick(bar, "EnglishFont");
    EXPECT_FLOAT_EQ(bar.Label1(2).left(), bar.Label1(1).left() + bar.Label1(1).width());
    EXPECT_FLOAT_EQ(bar.Label1(3).left(), bar.Label1(2).left() + bar.Label1(2).width());
}

// Without words LabelIndex is 0, so the loop of the re-layout does not run and the template itself
// has to take the font and the colour.
TEST_F(MiniBarTest, AnEmptyEnglishFieldStillTakesFontsAndColours) {
    Form6& main = startOn(1, 1);
    Form3& bar = openBarOn(lessonOf({QStringLiteral("#只有中文#000##1#2#1#2")}));
    dialogs.queueFont(platform::forms::FontChoice{QStringLiteral("Arial"), 20});
    pick(bar, "EnglishFont");
    dialogs.queueColor(255);
    pick(bar, "AR12");
    EXPECT_EQ(main.Label11(9).caption(), QStringLiteral("Arial"));
    EXPECT_EQ(bar.Label1(0).fontName(), QStringLiteral("Arial"));
    EXPECT_EQ(bar.Label4.foreColor(), 255);
    // With no words FitWindow measures from the template and takes 97 % of the screen.
    EXPECT_FLOAT_EQ(bar.width(), static_cast<float>(0.97 * double(screenWidth())));
}

TEST_F(MiniBarTest, DefaultsRestoreFontsAndColoursButNotTheTranslucency) {
    // With the mark off the bar is opaque, and 255 is the value the reset has to leave alone.
    setBar("半透明", "0");
    Form6& main = startOn(1, 1);
    Form3& bar = openBar();
    dialogs.queueFont(platform::forms::FontChoice{QStringLiteral("Arial"), 30});
    pick(bar, "EnglishFont");
    dialogs.queueFont(platform::forms::FontChoice{QStringLiteral("仿宋"), 20});
    pick(bar, "ChineseFont");
    dialogs.queueColor(255);
    pick(bar, "AR12");

    pick(bar, "ResetFont");
    EXPECT_EQ(main.Label11(7).caption(), QStringLiteral("14.25"));
    EXPECT_EQ(main.Label11(8).caption(), QStringLiteral("10.5"));
    EXPECT_EQ(main.Label11(9).caption(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(main.Label11(10).caption(), QStringLiteral("新宋体"));
    // The words get their colour back only because the reset asks for recolouring; the two font
    // items change no colour.
    for (const int index : bar.Label1.indexes()) {
        EXPECT_EQ(bar.Label1(index).foreColor(), 16777215) << "label " << index;
        EXPECT_EQ(bar.Label1(index).fontName(), QStringLiteral("Times New Roman"));
        EXPECT_FLOAT_EQ(bar.Label1(index).fontSize(), 14.25f);
    }
    EXPECT_EQ(bar.Label4.foreColor(), 16777215);
    EXPECT_EQ(bar.Label4.fontName(), QStringLiteral("新宋体"));
    EXPECT_FLOAT_EQ(bar.Label4.fontSize(), 10.5f);
    // Blue is the highest byte: 192 × 65536 + 128 × 256 + 128 = 12615808.
    EXPECT_EQ(bar.backColor(), 12615808);
    EXPECT_EQ(bar.opacity(), 255);

    // Leaving through AR5 writes the text colour, the background and the translucency mark to
    // settings labels 4, 5 and 6.
    pick(bar, "AR5");
    EXPECT_EQ(main.Label11(4).caption(), QStringLiteral("16777215"));
    EXPECT_EQ(main.Label11(5).caption(), QStringLiteral("12615808"));
    EXPECT_EQ(main.Label11(6).caption(), QStringLiteral("0"));
}

TEST_F(MiniBarTest, TranslucencyToggledTwiceComesBack) {
    struct Case {
        const char* stored;
        int first, second;
        const char* closedAfterOne;
    };
    // In the first row the bar starts marked at 182, goes to 255 with the first pick and back to
    // 182 with the second.
    const Case cases[] = {{"1", 255, 182, "0"}, {"0", 182, 255, "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The forms are reset and the setting written before the start, so each row opens a bar
        // that carries nothing over from the row before.
        platform::forms::Forms::reset();
        setBar("半透明", c.stored);
        Form6& main = startOn(1, 1);
        Form3& bar = openBar();
        pick(bar, "AR16");
        EXPECT_EQ(bar.opacity(), c.first);
        pick(bar, "AR16");
        EXPECT_EQ(bar.opacity(), c.second);
        // The third pick leaves the mark where the first one did, so the value stored on closing
        // is the opposite of the one at the start.
        pick(bar, "AR16");
        pick(bar, "AR5");
        EXPECT_EQ(main.Label11(6).caption(), QString::fromUtf8(c.closedAfterOne));
    }
}

// Size and name fall back separately: in the last row a size of "0" keeps the design's 14.25 and
// 10.5 points while the stored names still apply.
TEST_F(MiniBarTest, TheFontsOfTheSettingsReachTheBarAndMissingOnesKeepTheDesign) {
    struct Case {
        const char* name;
        const char* englishSize;
        const char* englishName;
        const char* chineseSize;
        const char* chineseName;
        // From here on the fields hold what the bar has to show, the ones above what the settings
        // contain.
        float size;
        const char* font;
        float chineseSizeSeen;
        const char* chineseFont;
    };
    const Case cases[] = {
        {"stored fonts", "20", "Arial", "12", "仿宋", 20, "Arial", 12, "仿宋"},
        {"missing: design fonts", "", "", "", "", 14.25f, "Times New Roman", 10.5f, "新宋体"},
        {"zero sizes, names kept", "0", "Arial", "0", "仿宋", 14.25f, "Arial", 10.5f, "仿宋"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        setBar("英文字体", c.englishSize);
        setBar("英文名称", c.englishName);
        setBar("中文字体", c.chineseSize);
        setBar("中文名称", c.chineseName);
        startOn(1, 1);
        Form3& bar = openBar();
        EXPECT_FLOAT_EQ(bar.Label1(1).fontSize(), c.size);
        EXPECT_EQ(bar.Label1(1).fontName(), QString::fromUtf8(c.font));
        // Label8 and Label9 are measured in place of the visible text, so a probe left in another
        // font would give wrong offsets and heights.
        EXPECT_EQ(bar.Label8.fontName(), QString::fromUtf8(c.font));
        EXPECT_FLOAT_EQ(bar.Label4.fontSize(), c.chineseSizeSeen);
        EXPECT_EQ(bar.Label4.fontName(), QString::fromUtf8(c.chineseFont));
        EXPECT_EQ(bar.Label9.fontName(), QString::fromUtf8(c.chineseFont));
    }
}

}  // namespace
}  // namespace lumeno
