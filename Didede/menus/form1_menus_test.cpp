// The settings menus as the learner uses them: where the menus pop, the read counts and
// intervals, the playback speed, the show and hide switches and the help items of "更多", each
// chosen through a pop-up menu answered by the scripted dialogs, on the simulated engine and the
// virtual clock.
#include <cmath>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "Didede/sentence/stepping_fixture.h"
#include "Didede/video/form15.h"
#include "Didede/video/video_form.h"
#include "platform/runtime/numbers.h"
#include "platform/shell/shell.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::vbLeftButton;
using platform::forms::vbMiddleButton;
using platform::forms::vbRightButton;

// The ticked items of a menu array.
QList<int> ticks(Form2::MenuArray& list) {
    // Returning the indexes rather than a count lets one expectation check both which item is
    // ticked and that no second one is: with items 0 and 3 ticked, a comparison with QList<int>{3}
    // fails.
    QList<int> ticked;
    for (int i : list.indexes()) {
        if (list(i).isChecked()) {
            ticked << i;
        }
    }
    return ticked;
}

// Adds to the stepping fixture what a menu test needs: a look at the last menu popped, members of
// control arrays on demand, and a right press with its answer prepared.
class MenusTest : public SteppingTest {
  protected:
    // The captions of the last menu popped ("" entries for separators' "-" included).
    QStringList lastPopup() const {
        // last() must not be called on an empty QList, so a test in which no menu popped gets an
        // empty list here. Callers that go on to use first() assert beforehand that something
        // popped.
        return dialogs.popups().isEmpty() ? QStringList() : dialogs.popups().last();
    }
    // The member `index` of an array, made when the design has not made it.
    template <typename Array>
    static auto& ensure(Array& array, int index) {
        // Hands back the member itself, so a caller can go on setting it, as in ensure(f.Picture7,
        // 63).setVisible(true). The isLoaded test keeps add from being called for an index that
        // already exists.
        return array.isLoaded(index) ? array(index) : array.add(index);
    }
    // A right press on a control, answered by picking `pick` ("" dismisses).
    void rightClickPicking(platform::forms::Control& control, const QString& pick) {
        // The answer is queued ahead of the click, because the menu pops and is answered while the
        // click is still being handled. In the other order the menu would find no answer waiting.
        dialogs.queueMenuPick(pick);
        platform::testing::click(control, vbRightButton);
    }
};

// ---- Pop-up points ----

TEST_F(MenusTest, PageModeTrimsTheFullTextMenuAndTheOtherModesGiveItBack) {
    // Entries that belong to the full text: each must be absent from the menu in page mode and
    // present again as soon as ModeIndex is 1. "自建课本" is kept out of the list because its return
    // depends on the catalogue.
    const QStringList viewEntries = {
        u"中英对照"_s, u"英文模式"_s, u"生词设置"_s,     u"重点句设置"_s,   u"界面设置"_s,
        u"字体设置"_s, u"句子排序"_s, u"生词列表设置"_s, u"隐藏生词列表"_s, u"辅助功能"_s};
    // Both states of SelfBook are needed: with only the visible one, a return to the full text
    // that simply showed the item would pass, although it has to restore what was there before.
    for (const bool selfBookShown : {false, true}) {
        SCOPED_TRACE(selfBookShown);
        Form1& f = lessonOf(3, 13);
        Form2& m = form2();
        m.SelfBook.setVisible(selfBookShown);  // the catalogue's choice
        f.AllWordMainPicture_MouseDown(vbRightButton, 0, 100, 100);
        for (const QString& entry : viewEntries) {
            EXPECT_FALSE(lastPopup().contains(entry)) << entry.toStdString();
        }
        EXPECT_FALSE(lastPopup().contains(u"自建课本"_s));
        // An entry that stays in page mode proves that a menu did pop; without it the absence
        // checks above would also pass on an empty list.
        EXPECT_TRUE(lastPopup().contains(u"语音选项"_s));
        // In the full text the entries are back, "自建课本" as the catalogue had it.
        f.ModeIndex = 1;
        f.AllWordMainPicture_MouseDown(vbRightButton, 0, 100, 100);
        for (const QString& entry : viewEntries) {
            EXPECT_TRUE(lastPopup().contains(entry)) << entry.toStdString();
        }
        EXPECT_EQ(lastPopup().contains(u"自建课本"_s), selfBookShown);
        EXPECT_EQ(m.SelfBook.isVisible(), selfBookShown);
        // The second pass starts from new forms, so the visibility set in the first cannot leak
        // into it. The references f and m are taken afresh at the top of the loop.
        platform::forms::Forms::reset();
    }
}

TEST_F(MenusTest, TheKeySentenceItemSaysWhatItWillDo) {
    Form1& f = lessonOf(3, 1);
    f.f = 2;
    f.ShowSentence();
    // The current sentence's words start one label after SenWordOffset. The offset is read only
    // once ShowSentence has run for sentence 2.
    auto& first = f.AllWordTextLabel(static_cast<int>(f.SenWordOffset.toVal()) + 1);
    // A back style of 1 on the sentence's first word marks a key sentence, so the item offers to
    // cancel it; with 0 it offers to set it.
    for (const auto& [backStyle, caption] :
         {std::pair{1, u"取消当前句为重点句"_s}, std::pair{0, u"将当前句设为重点句"_s}}) {
        first.setBackStyle(backStyle);
        f.AllChineseLabel_MouseDown(1, vbRightButton, 0, 0, 0);
        EXPECT_EQ(form2().SetKeySen.caption(), caption);
        EXPECT_EQ(f.SeeMode.toVal(), 1);
    }
    // The settings icon of the full text sets it too.
    first.setBackStyle(1);
    // A caption that fits neither the marked state nor the loop's expected texts, so the check
    // below passes only if the icon's click rewrites it.
    form2().SetKeySen.setCaption(u"设当前句为重点句"_s);
    const auto popsBefore = dialogs.popups().size();
    f.Image10_Click(4);
    EXPECT_EQ(form2().SetKeySen.caption(), u"取消当前句为重点句"_s);
    EXPECT_EQ(dialogs.popups().size(), popsBefore + 1);
}

TEST_F(MenusTest, TheWordTestAreaMovesOnOnlyAfterTheAnswer) {
    // Read together, the rows give the condition for moving on: an answer, no return notice, and a
    // button enabled. Command6 alone is enough in the third row, while the fourth has neither
    // button and the word stays.
    const struct {
        const char* name;
        const char* result;
        bool noticeShown;
        bool command1Enabled;
        bool command6Enabled;
        bool movesOn;  // the lesson's next new word becomes current
    } cases[] = {
        {"not tested yet", "（未测试）", false, true, true, false},
        {"answered", "（正确）", false, true, true, true},
        // The list's end goes back to the lesson's first new word.
        {"answered, at the list's end", "（正确）", false, false, true, true},
        {"answered, no button", "（正确）", false, false, false, false},
        {"answered, the return notice up", "（正确）", true, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = lessonOf(3, 6);
        ensure(f.Picture7, 78);
        ensure(f.Picture7, 63).setVisible(c.noticeShown);
        ensure(f.Label1, 329).setCaption(QString::fromUtf8(c.result));
        f.Command1.setEnabled(c.command1Enabled);
        f.Command6.setEnabled(c.command6Enabled);
        // Edit mode is turned on, and the picture card shown below, so that the press has
        // something to put away. Both must be gone in every row, including those where the word
        // does not move on.
        f.WordEditMode = true;
        // A new word ahead of the lesson's start, which "下一词" makes current.
        f.AllWordTextLabel(1).setForeColor(static_cast<int>(f.WordColor.toVal()));
        // From 0 a step forward lands on 1, the word just coloured as new. The row at the list's
        // end expects 1 as well, since that is also the lesson's first new word.
        f.LessonWordIndex = 0;
        Didede::wordPictureForm().show();
        f.Picture7_MouseDown(78, vbLeftButton, 0, 10, 10);
        // Comparing two truth values covers both directions at once: the index must be 1 in the
        // rows that move on and must not be 1 in the others.
        EXPECT_EQ(f.LessonWordIndex.toVal() == 1, c.movesOn);
        EXPECT_FALSE(Didede::wordPictureForm().isVisible());
        EXPECT_FALSE(f.WordEditMode);
        platform::forms::Forms::reset();
    }
}

TEST_F(MenusTest, ARightClickOnTheWordTestAreaPutsTheNoticeAwayAndPopsTheMenu) {
    Form1& f = lessonOf(3, 6);
    ensure(f.Picture7, 78);
    ensure(f.Picture7, 63).setVisible(true);
    f.Picture7_MouseDown(78, vbRightButton, 0, 10, 10);
    // The right press itself hides the notice, so it no longer stands in the way of the second
    // half of this test.
    EXPECT_FALSE(f.Picture7(63).isVisible());
    ASSERT_FALSE(lastPopup().isEmpty());
    EXPECT_EQ(lastPopup().first(), u"浏览模式"_s);
    // The middle button only hides the card: an answered word stays current, no menu pops.
    ensure(f.Label1, 329).setCaption(u"（正确）"_s);
    f.Command1.setEnabled(true);
    f.AllWordTextLabel(1).setForeColor(static_cast<int>(f.WordColor.toVal()));
    f.LessonWordIndex = 0;
    f.WordEditMode = true;
    Didede::wordPictureForm().show();
    const auto pops = dialogs.popups().size();
    f.Picture7_MouseDown(78, vbMiddleButton, 0, 10, 10);
    EXPECT_EQ(dialogs.popups().size(), pops);
    EXPECT_EQ(f.LessonWordIndex.toVal(), 0) << "the word stays";
    EXPECT_FALSE(Didede::wordPictureForm().isVisible());
    EXPECT_FALSE(f.WordEditMode);
}

TEST_F(MenusTest, PanelsPopTheirModesMenusAndFloatingPanelsKeepTheDragStart) {
    Form1& f = lessonOf(3, 4);
    // Panel 27 stands here three times because the panel alone does not decide: in modes 11 and 4
    // it pops the dictation menu, in mode 2 nothing. Panels 11 and 50 pop nothing in the modes
    // tried.
    const struct {
        int index;
        int mode;
        const char16_t* firstCaption;  // nullptr: nothing pops
    } cases[] = {
        {83, 8, u"朗读次数"}, {3, 11, u"单词顺序听写"},  {55, 10, u"朗读次数"},
        {72, 9, u"提示选项"}, {27, 11, u"单词顺序听写"}, {27, 4, u"单词顺序听写"},
        {27, 2, nullptr},     {11, 6, nullptr},          {50, 2, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.index << " in mode " << c.mode);
        f.ModeIndex = c.mode;
        ensure(f.Picture7, c.index);
        const auto pops = dialogs.popups().size();
        f.Picture7_MouseDown(c.index, vbRightButton, 0, 5, 5);
        if (c.firstCaption) {
            // Asserted rather than expected, because otherwise the next line would judge a menu
            // left over from an earlier case.
            ASSERT_EQ(dialogs.popups().size(), pops + 1);
            EXPECT_EQ(lastPopup().first(), QString::fromUtf16(c.firstCaption));
        } else {
            EXPECT_EQ(dialogs.popups().size(), pops);
        }
    }
    for (int index : {20, 22, 23, 46, 49, 53, 84}) {
        ensure(f.Picture7, index);
        // The x position differs from panel to panel, 140 for panel 20 and 142 for panel 22, so a
        // DragX left by the previous panel cannot pass for a new one.
        f.Picture7_MouseDown(index, vbMiddleButton, 0, 120.0f + index, 45);
        EXPECT_FLOAT_EQ(f.DragX, 120 + index);
        EXPECT_FLOAT_EQ(f.DragY, 45);
    }
}

TEST_F(MenusTest, TheSpeedMenuOfThePlayButtonOnlyWithTheDefaultEngine) {
    // The third argument of lessonOf chooses the backup engine. With it the right press must leave
    // the number of pop-ups unchanged, instead of offering speeds that engine would refuse.
    for (const bool backup : {false, true}) {
        SCOPED_TRACE(backup);
        Form1& f = lessonOf(3, 2, backup);
        const auto pops = dialogs.popups().size();
        platform::testing::click(f.SenPlayCommand, vbRightButton);
        if (backup) {
            EXPECT_EQ(dialogs.popups().size(), pops);
        } else {
            ASSERT_EQ(dialogs.popups().size(), pops + 1);
            EXPECT_EQ(lastPopup(), QStringList({u"常速"_s, u"慢速"_s}));
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(MenusTest, TheOptionButtonTicksTheCoverModeInForce) {
    Form1& f = lessonOf(3, 3);
    Form2& m = form2();
    // Two ticks are set on purpose, a state the menu itself should not reach. A single tick
    // afterwards shows that the stale ones were cleared, not just that the right one was added.
    m.RSW(0).setChecked(true);
    m.RSW(2).setChecked(true);
    f.ClickMode = 1;
    dialogs.queueMenuPick(u"看英文点出中文"_s);
    f.OptionCommand_Click();
    EXPECT_EQ(ticks(m.RSW), QList<int>{1});
    // Dismissed, the tick still follows the mode.
    f.ClickMode = 3;
    f.OptionCommand_Click();
    EXPECT_EQ(ticks(m.RSW), QList<int>{2});
}

TEST_F(MenusTest, RegLabelActsByItsCaption) {
    Form1& f = lessonOf(3, 1);
    // Records the addresses and programs that would be opened, so the clicks below launch nothing.
    // It has to exist before the first of them.
    platform::shell::RecordingDesktop desktop;
    const float left = f.RegLabel.left();
    const float top = f.RegLabel.top();
    // Hidden at the start, so that its being visible at the end can only come from the click under
    // the caption "语音".
    ensure(f.Picture7, 12).setVisible(false);

    f.RegLabel.setCaption(u"软件选项"_s);
    f.RegLabel_MouseDown(vbLeftButton, 0, 10, 10);
    // The press shifts the label to the right by 15 units times DpiRatio and the release puts it
    // back. The later steps also pair the two calls, as a press alone would leave the label
    // displaced.
    EXPECT_FLOAT_EQ(f.RegLabel.left(), left + 15 * f.DpiRatio);
    f.RegLabel_MouseUp(vbLeftButton, 0, 10, 10);
    EXPECT_FLOAT_EQ(f.RegLabel.left(), left);
    EXPECT_FLOAT_EQ(f.RegLabel.top(), top);
    EXPECT_EQ(lastPopup(), QStringList({u"常见问题"_s, u"访问主页"_s, u"下载离线语音包"_s}));

    f.RegLabel.setCaption(u"更多软件"_s);
    f.RegLabel_MouseDown(vbLeftButton, 0, 10, 10);
    f.RegLabel_MouseUp(vbLeftButton, 0, 10, 10);
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    EXPECT_EQ(desktop.openedUrls.first().scheme(), u"https"_s);

    f.RegLabel.setCaption(u"语音"_s);
    f.RegLabel_MouseDown(vbLeftButton, 0, 10, 10);
    f.RegLabel_MouseUp(vbLeftButton, 0, 10, 10);
    EXPECT_TRUE(f.Picture7(12).isVisible());
    EXPECT_TRUE(desktop.startedPrograms.isEmpty());
}

// ---- Read counts and intervals ----

TEST_F(MenusTest, EveryIntervalItemForSentencesOfEveryLength) {
    // Sentence lengths in milliseconds: an ordinary one whose halves need rounding, an empty one,
    // one whose end lies before its start, and one above the 20-second limit.
    const double lengths[] = {1235, 0, -500, 25000};
    // For items 0 to 8 the stored value is the pause itself in milliseconds. From item 9 on, 70000
    // to 110000 are only codes, and the pause is worked out from the length of the sentence.
    const int codes[] = {10,    1000,  2000,  3000,  5000,  10000,  20000,
                         30000, 60000, 70000, 80000, 90000, 100000, 110000};
    // Multiples of the sentence length for items 9 to 13, hence the index item - 9 below.
    const double factors[] = {0.5, 1.0, 1.5, 2.0, 3.0};
    Form1& f = lessonOf(3, 2);
    Form2& m = form2();
    for (const double length : lengths) {
        // The length as the current-sentence routine takes it (at most 20 s).
        f.S1 = 0;
        f.S2 = length / 1000;
        f.SetReadIntervals();
        for (int item = 0; item <= 13; ++item) {
            SCOPED_TRACE(testing::Message() << "length " << length << ", item " << item);
            m.SenReadTimeSet_Click(item);
            int expected = codes[item];
            if (item >= 9) {
                const double ms =
                    platform::runtime::roundHalfEven(factors[item - 9] * std::min(length, 20000.0));
                // Lengths of 0 and -500 give no positive pause and fall back to 10 ms, so the
                // timer never gets an interval of 0 or less. The cast is harmless because the
                // value is already rounded.
                expected = ms > 0 ? static_cast<int>(ms) : 10;
            }
            EXPECT_EQ(f.Timer3.interval(), expected);
            // The code is checked apart from the interval because the two differ from item 9 on:
            // with a length of 1235, item 10 runs the timer at 1235 ms but stores 80000.
            EXPECT_EQ(f.Timer3Interval.toVal(), codes[item]);
            EXPECT_EQ(ticks(m.SenReadTimeSet), QList<int>{item});
        }
    }
    // The edge cases by name.
    f.S1 = 0;
    f.S2 = 1.235;
    f.SetReadIntervals();
    m.SenReadTimeSet_Click(9);
    // Half of 1235 is 617.5, and rounding half to even gives 618.
    EXPECT_EQ(f.Timer3.interval(), 618);
    m.SenReadTimeSet_Click(11);
    // One and a half times 1235 is 1852.5. Half to even goes down to 1852 here, where ordinary
    // rounding up would give 1853.
    EXPECT_EQ(f.Timer3.interval(), 1852);
    EXPECT_EQ(f.Timer3Interval.toVal(), 90000);
    f.S2 = 25;
    f.SetReadIntervals();
    m.SenReadTimeSet_Click(13);
    // The limit applies to the length before the factor: 25 s counts as 20 s, and three times that
    // is 60000 ms, not 75000.
    EXPECT_EQ(f.Timer3.interval(), 60000);
}

TEST_F(MenusTest, EachModesListsSetOnlyThatMode) {
    Form1& f = lessonOf(3, 1);
    Form2& m = form2();
    // Ties a mode's two menu lists to the three things they set. The members are references, so
    // the loop sees the values as they stand after each click rather than copies from before it.
    struct Row {
        Form2::MenuArray& counts;
        Form2::MenuArray& intervals;
        Variant& count;
        Variant& code;
        platform::forms::Timer& timer;
    };
    const Row rows[] = {
        {m.AllModeReadSet, m.AllReadTimeSet, f.AllReadCount, f.Timer5Interval, f.Timer5},
        {m.SenModeReadSet, m.SenReadTimeSet, f.SenReadCount, f.Timer3Interval, f.Timer3},
        {m.WriteModeReadSet, m.WriteReadTimeSet, f.WriteReadCount, f.Timer4Interval, f.Timer4},
        {m.RecordModeReadSet, m.RecordReadTimeSet, f.RecordReadCount, f.RecordInterval,
         f.Timer25(12)},
        {m.PenModeReadSet, m.PenReadTimeSet, f.PenReadCount, f.Timer7Interval, f.Timer7},
        {m.ClickModeReadSet, m.ClickReadTimeSet, f.ClickReadCount, f.Timer6Interval, f.Timer6},
        {m.OrderModeReadSet, m.OrderReadTimeSet, f.OrderReadCount, f.Timer9Interval, f.Timer9},
        {m.BackModeReadSet, m.BackReadTimeSet, f.BackReadCount, f.Timer10Interval, f.Timer10},
        {m.MiniModeReadSet, m.MiniReadTimeSet, f.MiniReadCount, f.Timer12Interval, f.Timer12},
    };
    // Item 0 means no reading at all, so the counts do not simply follow the item numbers: item 4
    // is five readings and item 7 is twenty.
    const int counts[] = {0, 1, 2, 3, 5, 8, 10, 20};
    const int rowCount = static_cast<int>(std::size(rows));
    for (int r = 0; r < rowCount; ++r) {
        SCOPED_TRACE(r);
        const Row& row = rows[r];
        // Chosen as the learner chooses them, from the shown menu.
        for (int item = 0; item <= 7; ++item) {
            ASSERT_TRUE(platform::testing::pickMenuItem(row.counts(item)));
            EXPECT_EQ(row.count.toVal(), counts[item]);
            EXPECT_EQ(ticks(row.counts), QList<int>{item});
        }
        // Stopped first, so the check below can tell whether choosing an interval starts the timer
        // by itself, which would set off a reading nobody asked for.
        row.timer.setEnabled(false);
        // Item 5 is ten seconds in each of these lists. It lies among the fixed pauses, so
        // interval and code are both 10000 and no sentence length comes into it.
        ASSERT_TRUE(platform::testing::pickMenuItem(row.intervals(5)));
        EXPECT_EQ(row.timer.interval(), 10000);
        EXPECT_EQ(row.code.toVal(), 10000);
        EXPECT_FALSE(row.timer.enabled()) << "an idle timer stays idle";
        // The modes after this one keep theirs.
        for (int o = r + 1; o < rowCount; ++o) {
            EXPECT_NE(rows[o].code.toVal(), 10000) << o;
        }
    }
}

TEST_F(MenusTest, AnIntervalChosenDuringThePauseStartsThePauseOver) {
    Form1& f = lessonOf(3, 2);
    f.SenReadCount = 3;
    f.Timer3Interval = 5000;
    f.PlayMode = 1;
    f.TM14 = u"0"_s;
    f.f = 1;
    f.ShowSentence();
    f.SenPlayCommand_Click();
    // The first reading (0.4 s) ends; 600 ms into the five-second pause "1秒" is chosen.
    EXPECT_EQ(seeksDuring(1000), QStringList{u"0 1.5"_s});
    EXPECT_TRUE(f.Timer3.enabled());
    dialogs.queueMenuPick(u"1秒"_s);
    platform::testing::click(f.SenModePicture, vbRightButton);
    EXPECT_EQ(f.Timer3Interval.toVal(), 1000);
    // The choice falls at 1000 ms, and a full new second from there gives 2000. Counted from the
    // beginning of the pause at 400 ms, the reading would have come at 1400.
    EXPECT_EQ(seeksDuring(1100), QStringList{u"2000 1.5"_s});
}

TEST_F(MenusTest, ACountLoweredDuringTheThirdReadingEndsTheSeries) {
    Form1& f = lessonOf(3, 2);
    f.SenReadCount = 5;
    f.Timer3Interval = 1000;
    f.PlayMode = 1;
    f.TM14 = u"0"_s;
    f.f = 1;
    f.ShowSentence();
    f.SenPlayCommand_Click();
    // A reading takes 400 ms and the pause 1000 ms, so the starts fall at 0, 1400 and 2800 ms, and
    // at 2900 the third is under way.
    EXPECT_EQ(startsDuring(2900).size(), 3);  // the third reading has begun
    dialogs.queueMenuPick(u"2次"_s);
    platform::testing::click(f.SenModePicture, vbRightButton);
    EXPECT_EQ(f.SenReadCount.toVal(), 2);
    // Three readings are already past the new count of 2, so the series must end on exceeding the
    // count and not only on meeting it. Under the old count of 5 the next starts would fall at
    // 4200 and 5600 ms, well inside this window.
    EXPECT_TRUE(startsDuring(4000).isEmpty());
    EXPECT_EQ(f.f.toVal(), 1) << "no advance";
}

TEST_F(MenusTest, NoReadingLeavesANewSentenceSilent) {
    Form1& f = lessonOf(3, 2);
    f.Timer3Interval = 1000;
    f.PlayMode = 1;
    f.TM14 = u"0"_s;
    form2().SenModeReadSet_Click(0);
    EXPECT_EQ(f.SenReadCount.toVal(), 0);
    f.f = 1;
    f.ShowSentence();
    // Goes from sentence 1 to sentence 2, the step after which a reading would normally start by
    // itself. A count of 0 has to suppress it.
    f.SenNextCommand_Click();
    EXPECT_TRUE(startsDuring(2000).isEmpty());
    // The play button reads it once and the mode stays.
    f.SenPlayCommand_Click();
    // The single start at 2.5, where sentence 2 begins, shows that the button works despite the
    // count of 0 and that no repeat follows.
    EXPECT_EQ(startsDuring(3000), QStringList{u"2.5"_s});
    EXPECT_EQ(f.f.toVal(), 2);
}

TEST_F(MenusTest, TicksStaySingleAfterARestartAndForTheSameItem) {
    Form1& f = lessonOf(3, 2);
    Form2& m = form2();
    // After a start the tick came from the settings while the remembered index is 0.
    for (int i = 0; i <= 7; ++i) {
        m.SenModeReadSet(i).setChecked(i == 5);
    }
    // The tick is on item 5 while the index says 0. A handler that cleared only the remembered
    // item would leave 5 ticked beside 3.
    m.SenModeReadSetIndex = 0;
    m.SenModeReadSet_Click(3);
    EXPECT_EQ(ticks(m.SenModeReadSet), QList<int>{3});
    // Now the remembered item and the chosen one are the same, so clearing the old tick after
    // setting the new one would leave the list with none.
    m.SenModeReadSet_Click(3);
    EXPECT_EQ(ticks(m.SenModeReadSet), QList<int>{3});
    EXPECT_EQ(f.SenReadCount.toVal(), 3);
}

TEST_F(MenusTest, TheWordListsSetTheWordRepeatsAndGaps) {
    Form1& f = lessonOf(3, 6);
    Form2& m = form2();
    // Unlike the sentence lists, this one has no item for silence: item 0 is one reading, and
    // there are seven items instead of eight.
    const int counts[] = {1, 2, 3, 5, 8, 10, 20};
    for (int item = 0; item <= 6; ++item) {
        m.WordReadNumSet_Click(item);
        EXPECT_EQ(f.WordReadCount.toVal(), counts[item]);
        EXPECT_EQ(ticks(m.WordReadNumSet), QList<int>{item});
    }
    // Each gap item sets the gap its caption names ("无间隔" is 10 ms, never 0).
    const struct {
        const char16_t* caption;
        int ms;
    } wordGaps[] = {{u"无间隔", 10},  {u"1秒", 1000},   {u"2秒", 2000},
                    {u"3秒", 3000},   {u"5秒", 5000},   {u"10秒", 10000},
                    {u"20秒", 20000}, {u"30秒", 30000}, {u"60秒", 60000}};
    for (int item = 0; item <= 8; ++item) {
        SCOPED_TRACE(item);
        EXPECT_EQ(m.WordIntTimeSet(item).caption(), QString::fromUtf16(wordGaps[item].caption));
        m.WordIntTimeSet_Click(item);
        EXPECT_EQ(f.Timer25(11).interval(), wordGaps[item].ms);
        EXPECT_EQ(ticks(m.WordIntTimeSet), QList<int>{item});
    }
    const int gaps[] = {300, 500, 800, 1000, 2000, 3000, 5000};
    for (int item = 0; item <= 6; ++item) {
        m.CueReadInt_Click(item);
        EXPECT_EQ(f.WordSoundLen.toVal(), gaps[item]);
        // TM37 keeps the number of the item while WordSoundLen keeps the gap in milliseconds: item
        // 3 gives 3 and 1000.
        EXPECT_EQ(f.TM37.toVal(), item);
        EXPECT_EQ(ticks(m.CueReadInt), QList<int>{item});
    }
}

// ---- Playback speed ----

TEST_F(MenusTest, ASpeedFromAnyListTicksAllThirteenAndPlaysTheSentenceAgain) {
    Form1& f = lessonOf(3, 2);
    Form2& m = form2();
    // The lists are held by pointer because an array cannot hold references. Each is used once as
    // the list chosen from, and all thirteen are then checked for the same tick.
    Form2::MenuArray* lists[] = {&m.AllSpeedSet,   &m.SenSpeedSet,   &m.YlSpeedSet,
                                 &m.WriteSpeedSet, &m.VideoSpeedSet, &m.RecordSpeedSet,
                                 &m.PenSpeedSet,   &m.ClickSpeedSet, &m.CurrentWordSpeedSet,
                                 &m.OrderSpeedSet, &m.BackSpeedSet,  &m.MiniSpeedSet,
                                 &m.PlaySpeedSet};
    f.f = 2;
    f.ShowSentence();
    for (Form2::MenuArray* chosen : lists) {
        for (const int speed : {1, 0, 0}) {  // the same item again still replays
            SCOPED_TRACE(testing::Message() << chosen->name().toStdString() << ", speed " << speed);
            // Ends the reading left over from the round before, so that the one start counted
            // below belongs to this choice.
            f.VoicePause();
            (*chosen)(speed).choose();
            for (Form2::MenuArray* list : lists) {
                EXPECT_EQ(ticks(*list), QList<int>{speed});
            }
            // Item 1 is the slow speed, half the normal rate, and item 0 the normal one.
            EXPECT_EQ(videoForm().WindowsMediaPlayer1().rate(), speed ? 0.5 : 1.0);
            EXPECT_TRUE(f.ReadTimer.enabled());
            EXPECT_FALSE(f.VideoTimer.enabled());
            EXPECT_EQ(startsDuring(10), QStringList{u"2.5"_s}) << "played from the start";
        }
    }
}

TEST_F(MenusTest, ASpeedChangeEndsAnABRepeat) {
    Form1& f = lessonOf(3, 2);
    f.f = 2;
    f.ShowSentence();
    f.ABReadCommand.setCaption(u"A-B复读"_s);
    // The two points lie inside sentence 2, which starts at 2.5. A replay that kept the repeat
    // would start at 2.6, so the start at 2.5 below shows that the marks were dropped.
    f.S1 = u"2.6"_s;
    f.S2 = u"2.7"_s;
    dialogs.queueMenuPick(u"慢速"_s);
    platform::testing::click(f.SenPlayCommand, vbRightButton);
    EXPECT_EQ(f.ABReadCommand.caption(), u"A-B"_s);
    EXPECT_EQ(startsDuring(10), QStringList{u"2.5"_s});
}

TEST_F(MenusTest, TheBackupEngineRefusesTheSpeedButTheListKeepsItsOwnTick) {
    Form1& f = lessonOf(3, 2, true);
    Form2& m = form2();
    f.f = 1;
    f.ShowSentence();
    // Taken before the choice, so that the comparison after the refusal does not depend on the
    // rate the backup engine happens to have.
    const double rate = videoForm().WindowsMediaPlayer1().rate();
    m.SenSpeedSet_Click(1);
    ASSERT_EQ(shownMessages().size(), 1);
    const auto message = shownMessages().first();
    EXPECT_EQ(
        message.text,
        u"您当前使用的备用发音引擎不支持变速播放，请在“全文浏览”界面右上角点击“设置”-“选择发音引擎”，选择“默认引擎”。"_s);
    EXPECT_EQ(message.title, u"提示"_s);
    EXPECT_EQ(message.icon, platform::forms::vbInformation);
    EXPECT_EQ(videoForm().WindowsMediaPlayer1().rate(), rate);
    EXPECT_TRUE(startsDuring(100).isEmpty()) << "nothing replayed";
    // Its own list moved its tick (from the remembered item); the others stay normal.
    EXPECT_EQ(ticks(m.SenSpeedSet), QList<int>{1});
    EXPECT_EQ(ticks(m.AllSpeedSet), QList<int>{0});
    // The remembered index moves along with the tick even though the speed was refused. Were it
    // left behind, the next choice from this list would clear the wrong item.
    EXPECT_EQ(m.SenSpeedSetIndex, 1);
}

TEST_F(MenusTest, EveryStartIsAtNormalSpeed) {
    Form1& before = lessonOf(3, 2);
    form2().AllSpeedSet_Click(1);
    ASSERT_TRUE(before.SetDat());
    // Dropping the forms and opening the lesson again plays the part of a restart after the
    // settings were saved at slow speed. The reference taken before it must not be used from here
    // on.
    platform::forms::Forms::reset();
    lessonOf(3, 2);
    EXPECT_EQ(ticks(form2().AllSpeedSet), QList<int>{0});
    EXPECT_EQ(ticks(form2().PlaySpeedSet), QList<int>{0});
    EXPECT_EQ(ticks(form2().SenSpeedSet), QList<int>{0});
    EXPECT_EQ(videoForm().WindowsMediaPlayer1().rate(), 1.0);
}

// ---- Show and hide switches ----

TEST_F(MenusTest, EverySwitchTogglesBackAfterTwoClicks) {
    // A caption names what the next click will do, so the one in force while the Chinese is shown
    // says "hide", and the other way round.
    const QString shown = u"隐藏中文"_s;
    const QString hidden = u"显示中文"_s;
    Form1& f = lessonOf(3, 2);
    Form2& m = form2();
    // With no words in the sentence, switches that go through one label per word have none to
    // touch, so none need to be made here. The subtitle test below sets 2 and makes its labels.
    f.SenWordCount = 0;
    // One row per switch. The click handler is a pointer to member, called on the same Form2 each
    // time; chinese and placeholder are either both set or both null, which is why the loop tests
    // only the first.
    struct Row {
        const char* name;
        void (Form2::*click)();
        platform::forms::Menu* item;
        Variant* check;
        platform::forms::Label* chinese;
        platform::forms::Label* placeholder;
        QString showCaption, hideCaption;
    };
    const Row rows[] = {
        {"sentence browse", &Form2::SenModeChinese_Click, &m.SenModeChinese, &f.SenChineseCheck,
         &f.SenChineseLabel, &f.Label1(114), shown, hidden},
        {"dictation", &Form2::SenSetChinese_Click, &m.SenSetChinese, &f.WordChineseCheck,
         &f.WriteWordChineseLabel, &f.Label1(115), shown, hidden},
        {"recall", &Form2::ClickSetChinese_Click, &m.ClickSetChinese, &f.ClickChineseCheck,
         &f.ClickWordChineseLabel, &f.Label1(122), shown, hidden},
        {"word fill", &Form2::GetChinese_Click, &m.GetChinese, &f.GetChineseCheck, &f.Label1(118),
         &f.Label1(119), shown, hidden},
        {"ordering", &Form2::OrderSetChinese_Click, &m.OrderSetChinese, &f.OrderChineseCheck,
         &f.Label1(120), &f.Label1(121), shown, hidden},
        {"reverse dictation", &Form2::BackSetChinese_Click, &m.BackSetChinese, &f.BackChineseCheck,
         &f.Label1(116), &f.Label1(117), shown, hidden},
        {"free spelling Chinese", &Form2::SetChineseText_Click, &m.SetChineseText,
         &f.WriteChineseCheck, nullptr, nullptr, shown, hidden},
        {"free spelling English", &Form2::SetEnglishText_Click, &m.SetEnglishText,
         &f.WriteEnglishCheck, nullptr, nullptr, u"隐藏英文"_s, u"显示英文"_s},
        {"English subtitles", &Form2::VideoSetEnglish_Click, &m.VideoSetEnglish,
         &f.VideoEnglishCheck, nullptr, nullptr, u"关闭英文字幕"_s, u"显示英文字幕"_s},
        {"Chinese subtitles", &Form2::VideoSetChinese_Click, &m.VideoSetChinese,
         &f.VideoChineseCheck, nullptr, nullptr, u"关闭中文字幕"_s, u"显示中文字幕"_s},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        *r.check = 1;
        (m.*r.click)();
        EXPECT_EQ(r.check->toVal(), 0);
        EXPECT_EQ(r.item->caption(), r.hideCaption);
        if (r.chinese) {
            EXPECT_FALSE(r.chinese->isVisible());
            // The placeholder takes the place of the hidden text, so exactly one of the two labels
            // may be visible after each click.
            EXPECT_TRUE(r.placeholder->isVisible());
            EXPECT_EQ(r.chinese->mousePointer(), 99);
        }
        (m.*r.click)();
        EXPECT_EQ(r.check->toVal(), 1);
        EXPECT_EQ(r.item->caption(), r.showCaption);
        if (r.chinese) {
            EXPECT_TRUE(r.chinese->isVisible());
            EXPECT_FALSE(r.placeholder->isVisible());
            EXPECT_EQ(r.chinese->mousePointer(), 99) << "the custom pointer stays";
        }
    }
    // A damaged stored value: the switches tested against 0 hide, those against 1 show.
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        *r.check = 7;
        (m.*r.click)();
        // The value 7 is neither on nor off. These three switches hide only on exactly 1 and turn
        // everything else into 1; the others show only on exactly 0, so 7 becomes 0 there.
        const bool testedAgainstOne = r.click == &Form2::SenModeChinese_Click ||
                                      r.click == &Form2::SetChineseText_Click ||
                                      r.click == &Form2::SetEnglishText_Click;
        EXPECT_EQ(r.check->toVal(), testedAgainstOne ? 1 : 0);
    }
}

TEST_F(MenusTest, TheNoNotePictureShowsOnlyWithAnEmptyNote) {
    Form1& f = lessonOf(3, 2);
    Form2& m = form2();
    for (const auto& [note, pictureShown] :
         {std::pair{u""_s, true}, std::pair{u"a note"_s, false}}) {
        // Starting from 1 makes the first click hide and the second show. While hidden, note and
        // picture are both gone whatever the note holds; the picture may return only when the note
        // is empty.
        f.SenChineseCheck = 1;
        f.SenNoteText.setText(note);
        m.SenModeChinese_Click();
        EXPECT_FALSE(f.NoneNotePicture.isVisible());
        EXPECT_FALSE(f.SenNoteText.isVisible());
        m.SenModeChinese_Click();
        EXPECT_EQ(f.NoneNotePicture.isVisible(), pictureShown);
        EXPECT_TRUE(f.SenNoteText.isVisible());
    }
}

TEST_F(MenusTest, FreeSpellingSwapsItsTexts) {
    Form1& f = lessonOf(3, 7);
    Form2& m = form2();
    f.SenEnglishTextLabel.setCaption(u"Hello, Tom!"_s);
    f.SenChineseLabel.setCaption(u"你好，汤姆！"_s);
    // The hint that stands in for the Chinese. It is given a known text here because hiding copies
    // this caption into the free-spelling label, as the check after the first SetChineseText_Click
    // shows.
    f.Label1(114).setCaption(u"左键点击显示单词，右键点击提示，双击显示整句"_s);
    f.WriteEnglishCheck = 1;
    m.SetEnglishText_Click();
    EXPECT_EQ(f.RichTextBox2.fontName(), u"Times New Roman"_s) << "the mask is written there";
    m.SetEnglishText_Click();
    EXPECT_EQ(f.WriteSenEnglishLabel.caption(), u"Hello, Tom!"_s);
    EXPECT_EQ(f.WriteSenEnglishLabel.fontName(), u"Arial"_s);
    // Showing the English again fills both the label and the text box, so the mask written into
    // the box while hidden must not remain there.
    EXPECT_EQ(f.RichTextBox2.text(), u"Hello, Tom!"_s);
    f.WriteChineseCheck = 1;
    m.SetChineseText_Click();
    EXPECT_EQ(f.WriteSenChineseLabel.caption(), f.Label1(114).caption());
    m.SetChineseText_Click();
    EXPECT_EQ(f.WriteSenChineseLabel.caption(), u"你好，汤姆！"_s);
    EXPECT_EQ(f.WriteSenChineseLabel.foreColor(), 0);
}

TEST_F(MenusTest, TheMiniWindowFollowsItsLastLine) {
    Form1& f = lessonOf(3, 12);
    Form2& m = form2();
    // Takes the screen scaling out of the sums, so the heights below can be added up in plain
    // numbers.
    f.DpiRatio = 1;
    f.SenWordCount = 2;
    // The arguments are left, top, width and height. With two words label 2 is the last of the
    // English line, so its bottom edge at 540 decides the height while the Chinese is hidden.
    ensure(f.MiniEnglishTextLabel, 2).move(100, 300, 500, 240);
    f.MiniChineseTextLabel.move(100, 700, 3000, 300);
    m.MiniChinese.setCaption(u"隐藏中文"_s);
    m.MiniChinese_Click();
    // The window ends 90 below the last line still shown: 630 with the English line last, and 1090
    // once the Chinese line at 700 with its height of 300 is back.
    EXPECT_FLOAT_EQ(f.MiniModePicture.height(), 300 + 240 + 90);
    EXPECT_FLOAT_EQ(f.height(), f.MiniModePicture.height());
    EXPECT_FALSE(f.MiniChineseTextLabel.isVisible());
    // The flag runs against its name: 1 while the Chinese is hidden and 0 while it is shown.
    EXPECT_EQ(f.MiniShowChinese.toVal(), 1);
    EXPECT_EQ(m.MiniChinese.caption(), u"显示中文"_s);
    m.MiniChinese_Click();
    EXPECT_FLOAT_EQ(f.MiniModePicture.height(), 700 + 300 + 90);
    EXPECT_FLOAT_EQ(f.height(), f.MiniModePicture.height());
    EXPECT_TRUE(f.MiniChineseTextLabel.isVisible());
    EXPECT_EQ(f.MiniShowChinese.toVal(), 0);
}

TEST_F(MenusTest, TheSubtitleSwitchesShowAndHideTheSubtitleLines) {
    Form1& f = lessonOf(3, 5);
    Form2& m = form2();
    Form15& subtitles = form15();
    f.SenWordCount = 2;
    // One label for each of the two words counted above. They must exist before the switch goes
    // through them.
    ensure(subtitles.Label1, 1);
    ensure(subtitles.Label1, 2);
    f.VideoEnglishCheck = 1;
    m.VideoSetEnglish_Click();
    EXPECT_FALSE(subtitles.Label1(1).isVisible());
    EXPECT_FALSE(subtitles.Label1(2).isVisible());
    f.VideoChineseCheck = 1;
    // A position no layout would produce, so any other value afterwards proves that the subtitles
    // were placed again.
    subtitles.Label2.setLeft(-12345);
    m.VideoSetChinese_Click();
    EXPECT_FALSE(subtitles.Label2.isVisible());
    EXPECT_NE(subtitles.Label2.left(), -12345) << "the subtitles laid out again";
}

// ---- The help items of "更多" ----

TEST_F(MenusTest, TheHelpItemsOpenTheirPagesWithTheDesktop) {
    Form1& f = lessonOf(3, 1);
    platform::shell::RecordingDesktop desktop;
    Form4& more = form4();
    more.tsn_Click();
    EXPECT_TRUE(desktop.openedUrls.isEmpty()) << "a missing page opens nothing";
    // Written only after the first click, so the same item is tried both without its page and with
    // it.
    writePlain(u"\\SETTING\\question.htm"_s, u"<html></html>"_s);
    more.tsn_Click();
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    EXPECT_TRUE(desktop.openedUrls.first().isLocalFile());
    EXPECT_TRUE(desktop.openedUrls.first().toLocalFile().endsWith(u"SETTING/question.htm"_s));
    more.WebSite_Click();
    ASSERT_EQ(desktop.openedUrls.size(), 2);
    EXPECT_EQ(desktop.openedUrls.last().toString(), homePageAddress());
    EXPECT_TRUE(homePageAddress().startsWith(u"https://"_s));
    // From now on the desktop reports that opening failed. The item has to take this quietly,
    // without a message to the learner.
    desktop.result = false;
    more.WebSite_Click();
    EXPECT_TRUE(shownMessages().isEmpty()) << "a failed open shows nothing";
    EXPECT_EQ(f.ModeIndex.toVal(), 1);
}

// ---- From the click to the settings file ----

TEST_F(MenusTest, ChoicesFromTheFullTextReachTheSettingsFile) {
    // Leaving the program through ExitCommand would otherwise run the real end action and could
    // stop the test run, so an empty one is put in before the click.
    platform::forms::Forms::setEndAction([] {});
    Form1& f = lessonOf(3, 1);
    rightClickPicking(f.AllWordMainPicture, u"5次"_s);
    EXPECT_EQ(f.AllReadCount.toVal(), 5);
    rightClickPicking(f.AllWordMainPicture, u"2秒"_s);
    EXPECT_EQ(f.Timer5Interval.toVal(), 2000);
    f.ExitCommand_Click();
    // Entry 14 holds the read count of the full text and entry 15 its interval, both stored as
    // text, hence the comparison with strings.
    EXPECT_EQ(savedValue(14), u"5"_s);
    EXPECT_EQ(savedValue(15), u"2000"_s);
}

TEST_F(MenusTest, TheSentenceBrowseSwitchReachesTheSettingsFile) {
    platform::forms::Forms::setEndAction([] {});
    Form1& f = lessonOf(3, 2);
    f.SenChineseCheck = 0;
    // The answer is matched by caption, so the caption must agree with the check value of 0 set
    // above for the pick to find the item.
    form2().SenModeChinese.setCaption(u"显示中文"_s);
    rightClickPicking(f.SenModePicture, u"显示中文"_s);
    EXPECT_EQ(f.SenChineseCheck.toVal(), 1);
    ASSERT_TRUE(f.SetDat());
    EXPECT_EQ(savedValue(20), u"1"_s);
}

}  // namespace
}  // namespace Didede
