// The mini play bar as it opens and lays a sentence out: "迷你" opens it centred near the top of
// the screen with the main window hidden, its settings take effect, it opens at the saved
// sentence, the words sit on one line (wrapping only past 96 % of the screen), the Chinese below
// them, and the bar is sized around them without ever being moved. The mouse drags it or pops up
// its menu.
#include "lumeno/minibar/form3_fixture.h"

namespace lumeno {
namespace {

using platform::testing::click;
using testing::lessonOf;
using testing::MiniBarTest;

// The bar's opening state after Form_Load: it finds the saved sentence and then lets its own
// Command1_Click show and read it, so the checks on captions, buttons and sound cover that first
// step as well.
TEST_F(MiniBarTest, TheMiniButtonOpensTheBarCentredNearTheTopWithTheMainWindowHidden) {
    Form6& main = startOn(1, 1);
    Form3& bar = openBar();
    ASSERT_TRUE(bar.isVisible());
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(bar.borderStyle(), 0);
    EXPECT_FALSE(bar.showInTaskbar());
    EXPECT_TRUE(bar.isTopmost());
    EXPECT_FLOAT_EQ(bar.top(), 210 * main.dpiFactor());
    EXPECT_NEAR(bar.left(), (screenWidth() - bar.width()) / 2, 1);
    EXPECT_EQ(main.SoundIndex.toVal(), kMiniPlayBar);
    EXPECT_EQ(main.HelpIndex, 6);
    // Sentence 1 of 2, read at once (the stored count is 3).
    EXPECT_EQ(bar.Label4.caption(), QStringLiteral("你好，汤姆。"));
    EXPECT_EQ(bar.Label4.toolTipText(), QStringLiteral("本课共有2句 当前是第1句 "));
    // Command1_Click enables both "previous" controls on every step. Form_Load must therefore
    // disable them after that call, and only when Label2 has come out as "1".
    EXPECT_FALSE(bar.AR2.isEnabled());
    EXPECT_FALSE(bar.Command2.isEnabled());
    EXPECT_EQ(bar.AR3.caption(), QStringLiteral("下一句(&N) "));
    // kv1 and kv2 hold the span of the sentence in seconds: 1.5 to 3, which is 1.5 s of sound. The
    // seek checked below starts at the same 1.5.
    EXPECT_EQ(main.kv1.toVal(), 1.5);
    EXPECT_EQ(main.kv2.toVal(), 3);
    EXPECT_TRUE(media.log().join(u'\n').contains(QStringLiteral(" seek 1.5 ")));
}

// Form_Load puts the number before the wanted sentence into Label2 and lets Command1_Click add
// one. For "9" in a lesson of 2 sentences the clamped number is 2, so Label2 goes from "1" to "2".
// For "" it goes from "0" to "1". Text, fractions and numbers below 1 all end at sentence 1.
TEST_F(MiniBarTest, TheBarOpensAtTheSavedSentenceClampedIntoTheLesson) {
    struct Case {
        const char* saved;
        const char* number;
        const char* chinese;
        bool previousEnabled;
        const char* nextCaption;
    };
    const Case cases[] = {
        {"2", "2", "早上好。", true, "首句(&F) "},
        {"1", "1", "你好，汤姆。", false, "下一句(&N) "},
        {"", "1", "你好，汤姆。", false, "下一句(&N) "},
        {"0", "1", "你好，汤姆。", false, "下一句(&N) "},
        {"-3", "1", "你好，汤姆。", false, "下一句(&N) "},
        {"1.5", "1", "你好，汤姆。", false, "下一句(&N) "},
        {"abc", "1", "你好，汤姆。", false, "下一句(&N) "},
        {"9", "2", "早上好。", true, "首句(&F) "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        platform::forms::Forms::reset();
        setBar("句子", c.saved);
        // With Check2 at 0 the caption on the last sentence offers the first sentence again. With
        // any other value it would offer the next lesson, and the rows for "2" and "9" would fail.
        startOn(1, 1).Check2.setValue(0);
        Form3& bar = openBar();
        EXPECT_EQ(bar.Label2.caption(), QString::fromUtf8(c.number));
        EXPECT_EQ(bar.Label4.caption(), QString::fromUtf8(c.chinese));
        EXPECT_EQ(bar.AR2.isEnabled(), c.previousEnabled);
        EXPECT_EQ(bar.AR3.caption(), QString::fromUtf8(c.nextCaption));
    }
}

TEST_F(MiniBarTest, TheStoredSettingsTakeEffectWhenTheBarOpens) {
    struct Case {
        const char* name;
        const char* translucent;
        const char* chinese;
        const char* text;
        const char* back;
        int opacity;
        bool chineseShown;
        int textColour;
        int backColour;
    };
    const Case cases[] = {
        {"translucent", "1", "1", "255", "65280", 182, true, 255, 65280},
        {"opaque, Chinese hidden", "0", "0", "16777215", "12615808", 255, false, 16777215,
         12615808},
        // Values no window can use take the master's: opaque, shown, black on white.
        {"empty settings: the master's", "", "", "", "", 255, true, 0, 16777215},
        {"no numbers: the master's", "x", "yes", "red", "blue", 255, true, 0, 16777215},
        {"other numbers: opaque, shown", "2", "5", "255", "255", 255, true, 255, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::forms::Forms::reset();
        // The settings are stored before startOn, because the bar does not read them itself:
        // Form_Load takes them from the Label11 captions of the main window.
        setBar("半透明", c.translucent);
        setBar("显示中文", c.chinese);
        setBar("字体颜色", c.text);
        setBar("背景颜色", c.back);
        startOn(1, 1);
        Form3& bar = openBar();
        // Form_Load by itself ticks AR16 for a translucency it cannot read. The opaque result
        // expected for "" and "x" therefore depends on the setting being replaced before it
        // reaches Label11(6). The "2" is readable but not 1, which leaves AR16 unticked.
        EXPECT_EQ(bar.opacity(), c.opacity);
        EXPECT_EQ(bar.AR16.isChecked(), c.opacity == 182);
        EXPECT_EQ(bar.Check1.value(), c.chineseShown ? 1 : 0);
        EXPECT_EQ(bar.AR8.caption(),
                  c.chineseShown ? QStringLiteral("隐藏中文(&C)") : QStringLiteral("显示中文(&C)"));
        const float f = bar.dpiFactor();
        // With the Chinese shown the bar ends 101 scaled twips below Label4. With it hidden the
        // bar ends 15 below the top of Label4, so the height no longer depends on how tall the
        // Chinese is.
        EXPECT_FLOAT_EQ(bar.height(), c.chineseShown
                                          ? bar.Label4.top() + bar.Label4.height() + 101 * f
                                          : bar.Label4.top() + 15 * f);
        EXPECT_EQ(bar.backColor(), c.backColour);
        EXPECT_EQ(bar.Label4.foreColor(), c.textColour);
        // The indexes include 0, the template. Form_Load colours only the template and Label4,
        // before the first sentence is laid out, so this loop also shows that the word labels take
        // the template's colour.
        for (const int index : bar.Label1.indexes()) {
            EXPECT_EQ(bar.Label1(index).foreColor(), c.textColour) << "label " << index;
        }
    }
}

TEST_F(MiniBarTest, AShortSentenceGivesTheSmallestBar) {
    startOn(1, 1);
    Form3& bar = openBarOn(lessonOf({QStringLiteral("Hi.#嗨。#000##1#2#1#2")}));
    const float f = bar.dpiFactor();
    // Label1(0) is the template, so an upper bound of 2 means two pieces: the word and the
    // separator run after it.
    ASSERT_EQ(bar.Label1.ubound(), 2);
    EXPECT_EQ(bar.Label1(1).caption(), QStringLiteral("Hi"));
    EXPECT_EQ(bar.Label1(2).caption(), QStringLiteral("."));
    EXPECT_FLOAT_EQ(bar.width(), 1700 * f);
    // The words begin at the template's left edge, 85 twips in; the Chinese lies below them.
    EXPECT_FLOAT_EQ(bar.Label1(1).left(), 85 * f);
    // The words' 85 is the template's design position of 150 less the 65 that Form_Load takes off,
    // all times f. The Chinese starts 75 further right.
    EXPECT_FLOAT_EQ(bar.Label4.left(), 160 * f);
    EXPECT_FLOAT_EQ(bar.Label4.top(), bar.Label1(2).top() + bar.Label1(2).height() + 65 * f);
}

TEST_F(MiniBarTest, MarksInTheEnglishAreJoinedDroppedOrPulledLeft) {
    startOn(1, 1);
    // One record for each mark. Opening shows the first, and each Command1_Click below moves on to
    // the next, so the order here must match the order of the checks.
    Form3& bar = openBarOn(lessonOf({
        QStringLiteral("ice^cream#冰淇淋#000##1#2#1#2"),
        QStringLiteral("|Hello world#你好#000##1#2#1#2"),
        QStringLiteral("Tom☆. Hi#汤姆#000##1#2#1#2"),
        QStringLiteral("a | b#甲乙#000##1#2#1#2"),
    }));
    // Read after opening, because Form_Load shifts the template to the left before the first
    // layout.
    const float templateLeft = bar.Label1(0).left();
    // Counting starts at 1 to leave out the template, whose caption is empty.
    auto captions = [&bar] {
        QStringList list;
        for (int i = 1; i <= bar.Label1.ubound(); ++i) {
            list << bar.Label1(i).caption();
        }
        return list;
    };

    // "^" takes 1 twip: the two words appear joined.
    EXPECT_EQ(captions(), (QStringList{"ice", "^", "cream"}));
    EXPECT_FLOAT_EQ(bar.Label1(2).width(), 1);
    EXPECT_FLOAT_EQ(bar.Label1(3).left(), bar.Label1(2).left() + 1);

    // A leading "|" shows no bar; the word starts one bar width left of the template.
    bar.Command1_Click();
    // The leading "|" still gets a label of its own, with an empty caption. That label takes up no
    // width, so "Hello" begins at the same left edge.
    EXPECT_EQ(captions(), (QStringList{"", "Hello", " ", "world"}));
    // Label8 is the measuring label in the English font. This check relies on it still holding the
    // width of a single "|" once the layout is done.
    EXPECT_FLOAT_EQ(bar.Label1(1).left(), templateLeft - bar.Label8.width());
    EXPECT_FLOAT_EQ(bar.Label1(2).left(), bar.Label1(1).left());

    // "☆" is dropped; the new word keeps the ordinary colour.
    bar.Command1_Click();
    EXPECT_EQ(captions(), (QStringList{"Tom", ". ", "Hi"}));
    EXPECT_EQ(bar.Label1(1).foreColor(), bar.Label1(0).foreColor());

    // A "|" inside a separator run: removed, and the run pulled left by one bar.
    bar.Command1_Click();
    // The run " | " loses its bar and keeps both spaces, so the middle caption is two spaces long.
    EXPECT_EQ(captions(), (QStringList{"a", "  ", "b"}));
    EXPECT_FLOAT_EQ(bar.Label1(2).left(),
                    bar.Label1(1).left() + bar.Label1(1).width() - bar.Label8.width());
}

TEST_F(MiniBarTest, ALongSentenceWrapsWordsOnlyAndTheBarTakesNearlyTheScreen) {
    startOn(1, 1);
    QString english;
    // Each round adds 11 characters, so the loop stops after 55 rounds with 605 characters.
    while (english.size() < 600) {
        english += QStringLiteral("Wonderful, ");
    }
    Form3& bar = openBarOn(lessonOf({english + QStringLiteral("#长句#000##1#2#1#2")}));
    const float f = bar.dpiFactor();
    EXPECT_FLOAT_EQ(bar.width(), static_cast<float>(0.97 * double(screenWidth())));
    int newLines = 0;
    // Each label is compared with the one before it, hence the start at 2. An equal top means the
    // same line, where the labels must touch without a gap. A different top means a new line.
    for (int i = 2; i <= bar.Label1.ubound(); ++i) {
        const Form3::Label& label = bar.Label1(i);
        const Form3::Label& before = bar.Label1(i - 1);
        if (label.top() == before.top()) {
            EXPECT_FLOAT_EQ(label.left(), before.left() + before.width()) << "label " << i;
            continue;
        }
        // Only a word that passed the limit opens a line, at the left of the first word.
        ++newLines;
        EXPECT_EQ(label.caption(), QStringLiteral("Wonderful")) << "label " << i;
        // The word would have crossed the limit had it stayed on the line above, which shows that
        // no line is broken too early.
        EXPECT_GT(before.left() + before.width() + label.width(), wrapLimit());
        EXPECT_FLOAT_EQ(label.left(), bar.Label1(1).left());
        EXPECT_FLOAT_EQ(label.top(), before.top() + before.height() + 30 * f);
    }
    // Without this check the loop would also pass if the sentence never wrapped at all.
    EXPECT_GE(newLines, 1);
    const Form3::Label& last = bar.Label1(bar.Label1.ubound());
    EXPECT_FLOAT_EQ(bar.Label4.top(), last.top() + last.height() + 65 * f);
}

TEST_F(MiniBarTest, ALongChineseLineWrapsWithinTheLimitAndWidensTheBar) {
    startOn(1, 1);
    const QString chinese = QString(200, QChar(u'长'));
    Form3& bar = openBarOn(lessonOf({QStringLiteral("Hi.#") + chinese + "#000##1#2#1#2"}));
    const float f = bar.dpiFactor();
    const float limit = wrapLimit();
    EXPECT_FALSE(bar.Label4.autoSize());
    EXPECT_FLOAT_EQ(bar.Label4.width(), limit);
    // Measured unwrapped, the line was L parts of the limit long.
    bar.Label9.setCaption(chinese);
    const float unwrapped = bar.Label9.width();
    // A short text makes Label9 one line high again, so its height below is the height of a single
    // line. The unwrapped width has to be taken before this.
    bar.Label9.setCaption(QStringLiteral("单词"));
    // Whole-number division plus one. An unwrapped width of 40000 with a limit of 18000 gives 2 +
    // 1 = 3 lines. An exact multiple such as 36000 also gives 3, one line more than the text
    // fills.
    const qint64 lines = qint64(std::round(unwrapped)) / qint64(std::round(limit)) + 1;
    EXPECT_FLOAT_EQ(bar.Label4.height(), bar.Label9.height() * float(lines));
    EXPECT_FLOAT_EQ(bar.width(), limit + 250 * f);
    EXPECT_FLOAT_EQ(bar.height(), bar.Label4.top() + bar.Label4.height() + 101 * f);
}

TEST_F(MiniBarTest, ARecordWithoutEnglishOrWithoutItsFieldsStillShows) {
    startOn(1, 1);
    Form3& bar = openBarOn(
        lessonOf({QStringLiteral("#只有中文#000##1#2#1#2"), QStringLiteral("Short record#短")}));
    const float f = bar.dpiFactor();
    // The first record begins with "#", so its English field is empty and no word label is made.
    // The bar then takes the wide width, and the template serves as the last line above the
    // Chinese.
    EXPECT_EQ(bar.Label1.ubound(), 0);
    EXPECT_FLOAT_EQ(bar.width(), static_cast<float>(0.97 * double(screenWidth())));
    EXPECT_FLOAT_EQ(bar.Label4.top(), bar.Label1(0).top() + bar.Label1(0).height() + 65 * f);
    // Missing fields read as empty: the span is 0 to 0.
    bar.Command1_Click();
    EXPECT_EQ(bar.Label4.caption(), QStringLiteral("短"));
    EXPECT_EQ(form6().kv1.toVal(), 0);
    EXPECT_EQ(form6().kv2.toVal(), 0);
}

// Stepping forward and back both end in ShowSentence, which sizes the bar anew. The place is set
// after opening, as a learner's drag would set it, and must survive both steps.
TEST_F(MiniBarTest, TheLayoutNeverMovesTheBar) {
    startOn(1, 1);
    Form3& bar = openBar();
    bar.move(300, 450);
    bar.Command1_Click();
    bar.Command2_Click();
    EXPECT_FLOAT_EQ(bar.left(), 300);
    EXPECT_FLOAT_EQ(bar.top(), 450);
}

TEST_F(MiniBarTest, HidingTheChineseCutsTheBarJustBelowItsTop) {
    startOn(1, 1);
    Form3& bar = openBar();
    const float f = bar.dpiFactor();
    // Kept for the last check. The bar has to be back on sentence 1 by then, since the height
    // follows the layout of the sentence shown.
    const float shown = bar.height();
    pick(bar, "AR8");
    EXPECT_EQ(bar.Check1.value(), 0);
    EXPECT_EQ(bar.AR8.caption(), QStringLiteral("显示中文(&C)"));
    EXPECT_FLOAT_EQ(bar.height(), bar.Label4.top() + 15 * f);
    // The next sentence keeps it hidden.
    bar.Command1_Click();
    EXPECT_FLOAT_EQ(bar.height(), bar.Label4.top() + 15 * f);
    bar.Command2_Click();
    pick(bar, "AR8");
    EXPECT_EQ(bar.Check1.value(), 1);
    EXPECT_EQ(bar.AR8.caption(), QStringLiteral("隐藏中文(&C)"));
    EXPECT_FLOAT_EQ(bar.height(), shown);
}

// For this font the layout leaves no gap above the Chinese, where other fonts get 65, and 70 below
// it instead of 101.
TEST_F(MiniBarTest, TheUiChineseFontSitsHigherAndShowingItAgainUsesTheOrdinaryGap) {
    setBar("中文名称", "微软雅黑");
    startOn(1, 1);
    Form3& bar = openBar();
    const float f = bar.dpiFactor();
    // Stops the test if the stored font did not take effect, since the distances below hold for
    // this font only.
    ASSERT_EQ(bar.Label4.fontName(), QStringLiteral("微软雅黑"));
    const Form3::Label& last = bar.Label1(bar.Label1.ubound());
    EXPECT_FLOAT_EQ(bar.Label4.top(), last.top() + last.height());
    const float laidOut = bar.Label4.top() + bar.Label4.height() + 70 * f;
    EXPECT_FLOAT_EQ(bar.height(), laidOut);
    pick(bar, "AR8");
    pick(bar, "AR8");
    // Hiding and showing again sizes the bar with the ordinary 101 below the Chinese, which is 101
    // - 70 = 31 more than the layout gave. The next step lays the sentence out afresh and returns
    // to 70.
    EXPECT_FLOAT_EQ(bar.height(), laidOut + 31 * f);
    bar.Command1_Click();
    EXPECT_FLOAT_EQ(bar.height(), bar.Label4.top() + bar.Label4.height() + 70 * f);
}

TEST_F(MiniBarTest, ALeftPressDragsAndAnyOtherButtonPopsUpTheMenu) {
    startOn(1, 1);
    Form3& bar = openBar();
    struct Case {
        const char* name;
        platform::forms::Control* target;
        int button;
        bool menu;
    };
    const Case cases[] = {
        {"left on a word", &bar.Label1(1), platform::forms::vbLeftButton, false},
        {"left on the Chinese", &bar.Label4, platform::forms::vbLeftButton, false},
        {"left on the background", &bar, platform::forms::vbLeftButton, false},
        {"right on a word", &bar.Label1(1), platform::forms::vbRightButton, true},
        {"right on the Chinese", &bar.Label4, platform::forms::vbRightButton, true},
        {"middle on the background", &bar, platform::forms::vbMiddleButton, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dialogs.clearRecords();
        c.target->raiseMouseDown(c.button, 0, 30, 30);
        // The records are cleared for each case, so the count covers this press alone. It must be
        // an ASSERT, because the first popup is read next.
        ASSERT_EQ(dialogs.popups().size(), c.menu ? 1 : 0);
        if (c.menu) {
            // The recorded captions come without the "&" of the access key: AR3's "下一句(&N) "
            // appears as "下一句(N) ".
            EXPECT_EQ(dialogs.popups()[0],
                      (QStringList{"上一句(B) ", "下一句(N) ", "-", "朗读(R) ", "播放速度", "-",
                                   "隐藏中文(C)", "播放设置(P) ", "界面设置", "-", "退出(E) "}));
        }
    }
    // The submenu offers neither the old default item nor the font steps.
    QStringList offered;
    // Hidden items are still among the menu's items, so only the visible ones are collected for
    // the comparison.
    for (platform::forms::Menu* item : bar.AR11.items()) {
        if (item->isVisible()) {
            offered << item->caption();
        }
    }
    EXPECT_EQ(offered,
              (QStringList{"背景颜色", "字体颜色", "字体设置", "恢复默认", "-", "界面半透明"}));
}

}  // namespace
}  // namespace lumeno
