// Practice or test, the pass score, the result views and the writing mode of the typing panels,
// chosen as the learner chooses them (the settings menus of the dictation test, reverse dictation
// and word fill), with the button bars they lay out and the sentence's words flowed again after a
// resize; on the simulated engine and the virtual clock.
#include <algorithm>

#include "Didede/exam/score_window.h"
#include "Didede/exam/wrong_word_stats_window.h"
#include "Didede/menus/form2.h"
#include "Didede/sentence/stepping_fixture.h"
#include "Didede/startup/setfile_format.h"
#include "Didede/video/form26.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::vbRightButton;

// Menu picks are answered by caption, so these two texts have to match the menu items to the
// letter.
const QString kPractice = u"练习模式（不计分/可用鼠标代替键盘输入）"_s;
const QString kTest = u"测试模式（计分/只能使用键盘输入）"_s;

// Returns the indexes of the ticked items. Comparing the result with a one-item list proves two
// things at once: that item is ticked and no other is. It walks the indexes that exist, so gaps in
// an array do no harm.
QList<int> ticks(Form2::MenuArray& list) {
    QList<int> ticked;
    for (int i : list.indexes()) {
        if (list(i).isChecked()) {
            ticked << i;
        }
    }
    return ticked;
}

class TypingModesTest : public SteppingTest {
  protected:
    // A right press on a panel, answered by the item captioned `pick`.
    void choose(platform::forms::Control& panel, const QString& pick) {
        // Queued before the press, because the press opens the menu and the menu takes its answer
        // from the queue.
        dialogs.queueMenuPick(pick);
        platform::testing::click(panel, vbRightButton);
    }
    // The practice or test item of the dictation menu (on the dictation panel) or of the reverse
    // dictation menu (on its panel).
    void chooseMode(Form1& f, bool reverseSide, bool test) {
        // 11 is reverse dictation and 4 the dictation test. The index is set directly, without
        // WriteModeLoad(), so a test can choose from either side whichever panel was open before.
        // hsk() also looks at it when it places its notice.
        const int mode = reverseSide ? 11 : 4;
        f.ModeIndex = mode;
        choose(reverseSide ? static_cast<platform::forms::Control&>(f.BackModePicture)
                           : f.WriteWordModePicture,
               test ? kTest : kPractice);
    }
};

// ---- The button bars ----

struct Bars {
    // left and width hold WriteCommand 0 to 9 by index; back holds only the left edges of
    // BackModeCommand 0 to 7.
    float left[10];
    float width[10];
    float back[8];
};

// Returns a copy of the places, so a layout can be run again and compared with what stood before
// it.
Bars barsOf(Form1& f) {
    Bars b{};
    for (int i = 0; i <= 9; ++i) {
        b.left[i] = f.WriteCommand(i).left();
        b.width[i] = f.WriteCommand(i).width();
    }
    for (int i = 0; i <= 7; ++i) {
        b.back[i] = f.BackModeCommand(i).left();
    }
    return b;
}

// Sets the scale, the reverse bar and two enabled states, chooses a mode from the dictation menu
// and compares the bars with fixed places. It then lays out again to show that the result is
// stable.
TEST_F(TypingModesTest, TheButtonBarsTakeTheirPracticeAndTestPlacesAtBothScales) {
    Form1& f = lessonOf(3, 4);
    // The order of the cases matters: at each scale practice comes before test, because test mode
    // does not move BackModeCommand(7) and the check expects it where practice put it.
    const struct {
        float d;
        bool test;
        bool fillEnabled;
        bool undoEnabled;
    } cases[] = {
        {1, false, true, false}, {1, false, false, true},   {1, true, true, false},
        {1, true, false, true},  {0.8f, false, true, true}, {0.8f, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "D " << c.d << (c.test ? " test" : " practice")
                                        << " fill " << c.fillEnabled << " undo " << c.undoEnabled);
        f.DpiRatio = c.d;
        // The reverse bar as built at this scale.
        f.BackModeCommand(3).move(2445 * c.d, f.BackModeCommand(3).top(), 1170 * c.d, 375 * c.d);
        // The places expected below are button 3's right edge followed by gaps of 15 and widths of
        // 1170, so these buttons need the scaled width before the mode is chosen.
        for (int i : {4, 5, 7}) {
            f.BackModeCommand(i).setWidth(1170 * c.d);
        }
        // Buttons 4 and 5 share one place, and in practice button 4 shows only while 5 is
        // disabled; the cases set the state of 5 both ways to cover this.
        f.WriteCommand(5).setEnabled(c.fillEnabled);
        f.WriteCommand(6).setEnabled(c.undoEnabled);
        chooseMode(f, false, c.test);
        EXPECT_EQ(f.WriteTestMode.toVal(), c.test ? 1 : 0);
        const float d = c.d;
        // Widths and the places that do not depend on the mode.
        for (int i : {0, 1, 2, 9}) {
            EXPECT_FLOAT_EQ(f.WriteCommand(i).width(), 1200 * d) << i;
        }
        for (int i = 3; i <= 8; ++i) {
            EXPECT_FLOAT_EQ(f.WriteCommand(i).width(), 1170 * d) << i;
        }
        // The first column's margin is 15 at both scales; it is the one place here that is not
        // multiplied by the ratio.
        EXPECT_FLOAT_EQ(f.WriteCommand(1).left(), 15);
        EXPECT_FLOAT_EQ(f.WriteCommand(9).left(), 15);
        // Every later column starts 15 after the one before it ends: 15 + 1200 + 15 = 1230, 1230 +
        // 1200 + 15 = 2445, 2445 + 1170 + 15 = 3630, then 4815, 6000 and 7185. Buttons with the
        // same figure share a column.
        EXPECT_FLOAT_EQ(f.WriteCommand(2).left(), 1230 * d);
        EXPECT_FLOAT_EQ(f.WriteCommand(0).left(), 1230 * d);
        EXPECT_FLOAT_EQ(f.WriteCommand(3).left(), 2445 * d);
        EXPECT_FLOAT_EQ(f.WriteCommand(6).left(), 3630 * d);
        EXPECT_FLOAT_EQ(f.WriteCommand(4).left(), 4815 * d);
        EXPECT_FLOAT_EQ(f.WriteCommand(5).left(), 4815 * d);
        // The test mode starts the sentence over: back on its first word, nothing to undo.
        EXPECT_EQ(f.WriteCommand(6).isEnabled(), c.test ? false : c.undoEnabled);
        // At 0.8 the gap is 12, and the chain starts at 1956 + 936 + 12 = 2904.
        const float g = 15 * d;
        const float chain = 2445 * d + 1170 * d + g;  // 3630 at 96 dpi
        // In test mode buttons 7 and 8 move left into the columns at 3630 and 4815; in practice
        // they stand behind the others at 6000 and 7185. On the reverse bar buttons 4 and 5 each
        // move up one column, into the space that button 7 takes in practice.
        if (c.test) {
            EXPECT_FLOAT_EQ(f.WriteCommand(8).left(), 4815 * d);
            EXPECT_FLOAT_EQ(f.WriteCommand(7).left(), 3630 * d);
            EXPECT_TRUE(f.WriteCommand(4).isVisible());
            EXPECT_FLOAT_EQ(f.BackModeCommand(4).left(), chain);
            EXPECT_FLOAT_EQ(f.BackModeCommand(5).left(), chain + 1170 * d + g);
            EXPECT_FLOAT_EQ(f.BackModeCommand(7).left(), chain) << "left where practice put it";
        } else {
            EXPECT_FLOAT_EQ(f.WriteCommand(7).left(), 6000 * d);
            EXPECT_FLOAT_EQ(f.WriteCommand(8).left(), 7185 * d);
            EXPECT_EQ(f.WriteCommand(4).isVisible(), !c.fillEnabled);
            EXPECT_FLOAT_EQ(f.BackModeCommand(7).left(), chain);
            EXPECT_FLOAT_EQ(f.BackModeCommand(4).left(), chain + 1170 * d + g);
            EXPECT_FLOAT_EQ(f.BackModeCommand(5).left(), chain + 2 * (1170 * d + g));
        }
        // A second call and a relayout change nothing.
        const Bars once = barsOf(f);
        // Catches a layout that computes a place from the place it set last time; such a bar would
        // drift a little with every call.
        f.SetModeCommand();
        f.WinMax();
        const Bars twice = barsOf(f);
        for (int i = 0; i <= 9; ++i) {
            EXPECT_FLOAT_EQ(twice.left[i], once.left[i]) << i;
            EXPECT_FLOAT_EQ(twice.width[i], once.width[i]) << i;
        }
        for (int i = 0; i <= 7; ++i) {
            EXPECT_FLOAT_EQ(twice.back[i], once.back[i]) << i;
        }
    }
    // At 96 dpi the exact figures of the reverse bar, and back from test to practice.
    f.DpiRatio = 1;
    // The last case left the bar at 0.8, so it is given its full size again before the unscaled
    // figures are checked.
    f.BackModeCommand(3).move(2445, f.BackModeCommand(3).top(), 1170, 375);
    for (int i : {4, 5, 7}) {
        f.BackModeCommand(i).setWidth(1170);
    }
    chooseMode(f, true, true);
    EXPECT_FLOAT_EQ(f.BackModeCommand(4).left(), 3630);
    EXPECT_FLOAT_EQ(f.BackModeCommand(5).left(), 4815);
    // Practice gives button 7 its column back: 2445 + 1170 + 15 = 3630, which pushes 4 and 5 on to
    // 4815 and 6000.
    chooseMode(f, true, false);
    EXPECT_FLOAT_EQ(f.BackModeCommand(7).left(), 3630);
    EXPECT_FLOAT_EQ(f.BackModeCommand(4).left(), 4815);
    EXPECT_FLOAT_EQ(f.BackModeCommand(5).left(), 6000);
    EXPECT_FLOAT_EQ(f.WriteCommand(7).left(), 6000);
    EXPECT_FLOAT_EQ(f.WriteCommand(8).left(), 7185);
}

// ---- Practice or test ----

TEST_F(TypingModesTest, TestModeStartsTheSentenceOverEveryTimeAndPracticeResetsNothing) {
    Form1& f = lessonOf(3, 4);
    Form2& m = form2();
    // The second round chooses test while test is already on; the score must go back to 100 then
    // too, so the restart cannot depend on the mode having changed.
    for (int round = 0; round < 2; ++round) {
        f.SenFractionLabel.setCaption(u"50"_s);
        chooseMode(f, false, true);
        EXPECT_EQ(f.SenFractionLabel.caption(), u"100"_s) << "round " << round;
        EXPECT_EQ(ticks(m.PenStudySet), QList<int>{1});
        EXPECT_EQ(ticks(m.BackTestSet), QList<int>{1});
    }
    // The pick came from the dictation menu, so PenStudySet_Click() stored 1. BackTestSet had its
    // tick moved by wpk(), but its index still holds 0.
    EXPECT_EQ(m.PenStudySetIndex, 1);
    EXPECT_EQ(m.BackTestSetIndex, 0) << "only the clicked list remembers";
    // Now practice from the reverse side, again twice. hst() does not call WriteToRest(), so the
    // 50 set here has to survive.
    for (int round = 0; round < 2; ++round) {
        f.SenFractionLabel.setCaption(u"50"_s);
        chooseMode(f, true, false);
        EXPECT_EQ(f.SenFractionLabel.caption(), u"50"_s);
        EXPECT_EQ(ticks(m.PenStudySet), QList<int>{0});
        EXPECT_EQ(ticks(m.BackTestSet), QList<int>{0});
        EXPECT_EQ(f.WriteTestMode.toVal(), 0);
    }
    // The reverse list stored its item 0, while PenStudySetIndex keeps the 1 of the earlier click
    // although the tick in its list has moved to 0.
    EXPECT_EQ(m.PenStudySetIndex, 1);
    EXPECT_EQ(m.BackTestSetIndex, 0);
}

TEST_F(TypingModesTest, EachSideSetsItsItemsMarksAndStrip) {
    Form1& f = lessonOf(3, 4);
    Form2& m = form2();
    // The icon's place and width fix where the bubble must land, 300 + 400 + 30 at a ratio of 1.
    // The bubble starts at 0 so that a missing move is noticed.
    f.Picture7.add(37).move(300, 100, 400, 300);
    f.Picture7.add(38).move(0, 100, 2000, 300);
    // The last two rows differ only in the side. With AutoCueMode 0, practice from the dictation
    // menu keeps the reverse menu's result items, while practice from the reverse menu hides them
    // in any case.
    const struct {
        bool reverseSide;
        bool test;
        bool scored;
        bool hints;
        int autoCueMode;
    } cases[] = {
        {false, true, false, false, 1}, {false, true, true, false, 1},
        {true, true, true, false, 1},   {true, true, false, false, 1},
        {false, false, true, true, 1},  {false, false, true, false, 0},
        {true, false, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.reverseSide ? "reverse " : "dictation ")
                     << (c.test ? "test" : "practice") << " S4 " << c.scored << " hints " << c.hints
                     << " AutoCueMode " << c.autoCueMode);
        // What the other mode left, so that every step shows.
        f.S4 = c.scored ? u"85"_s : QString();
        f.AutoCueMode = c.autoCueMode;
        m.OpenAutoCue.setCaption(c.hints ? u"关闭自动提示"_s : u"开启自动提示"_s);
        // Stopped first, so that a running timer after the choice can only have been started by
        // it.
        f.Timer20.setEnabled(false);
        f.Picture7(42).setVisible(true);
        f.Picture7(35).setVisible(!c.test);
        for (int i = 2; i <= 4; ++i) {
            m.SetBackPass(i).setVisible(true);
        }
        // Set to the opposite of what the dictation side must produce. The reverse side does not
        // touch this item, so there the prepared value is expected back unchanged.
        m.WriteSetNum(2).setVisible(c.test);
        f.WordCuePicture.setVisible(true);
        m.WriteFraSet(2).choose();  // the pass score stays as chosen
        chooseMode(f, c.reverseSide, c.test);

        EXPECT_EQ(f.Picture7(27).isVisible(), c.test);
        EXPECT_EQ(f.Label1(71).isVisible(), !c.test);
        EXPECT_FALSE(m.WriteSet0.isVisible());
        EXPECT_FALSE(m.SetBackPass(1).isVisible());
        EXPECT_EQ(m.WriteSetList(0).isVisible(), c.test);
        EXPECT_EQ(m.WriteSetList(1).isVisible(), c.test);
        EXPECT_TRUE(m.WriteSetList(2).isVisible()) << "the statistics in either mode";
        EXPECT_EQ(m.ms7.isVisible(), c.test);
        EXPECT_EQ(m.OpenAutoCue.isVisible(), !c.test);
        EXPECT_EQ(m.rvt.isVisible(), !c.test);
        EXPECT_EQ(m.CueOption.isVisible(), !c.test && c.hints);
        EXPECT_EQ(f.Picture7(35).isVisible(), c.test && c.scored);
        // "本句已听写完成" only from the reverse side.
        EXPECT_EQ(f.Picture7(42).isVisible(), c.reverseSide ? c.test && c.scored : true);
        // The press on reverse dictation's panel that opens its menu closes the cue panel too.
        EXPECT_EQ(f.WordCuePicture.isVisible(), !c.reverseSide && !c.test);
        // Either side's test mode starts the dictation's sentence over, which arms the automatic
        // cue as every new word does.
        EXPECT_EQ(f.Timer20.enabled(), c.test || (!c.reverseSide && c.hints));
        EXPECT_EQ(m.WriteSetNum(2).isVisible(), c.reverseSide ? c.test : !c.test);
        // In this one combination wpt() skips its last block, and the items made visible above
        // stay visible.
        const bool resultsKept = !c.reverseSide && !c.test && c.autoCueMode == 0;
        EXPECT_EQ(m.SetBackPass(2).isVisible(), c.test || resultsKept);
        EXPECT_EQ(m.SetBackPass(3).isVisible(), c.test || resultsKept);
        EXPECT_TRUE(m.SetBackPass(4).isVisible());
        EXPECT_FLOAT_EQ(f.Picture7(38).left(), 300 + 400 + 30 * f.DpiRatio);
        // Item 2 chosen above means 60 + 10 * 2 = 80, and changing the mode must not alter the
        // pass score.
        EXPECT_EQ(f.SetFraction.toVal(), 80);
    }
}

TEST_F(TypingModesTest, WordFillHasItsOwnSwitch) {
    Form1& f = lessonOf(3, 9);
    Form2& m = form2();
    // The dictation side is put into test first, so its expected state differs from word fill's
    // practice round and a write to the wrong switch would be seen.
    chooseMode(f, false, true);
    f.ModeIndex = 9;
    // The order covers the change in both directions and ends on test, which makes word fill
    // differ from the dictation practice chosen last.
    for (const int item : {1, 0, 1}) {
        SCOPED_TRACE(item);
        choose(f.CurrentWordModePicture, item == 1 ? kTest : kPractice);
        EXPECT_EQ(ticks(m.SetTheMode), QList<int>{item});
        EXPECT_EQ(m.SetTheWord(2).isVisible(), item == 0);
        EXPECT_EQ(f.Picture7(72).isVisible(), item == 1);
        EXPECT_EQ(f.TM48.toText(), item == 1 ? u"1"_s : u"0"_s);
        // Word fill's buttons laid out for the mode chosen.
        EXPECT_FLOAT_EQ(f.Command7(1).left(), (item == 1 ? 3630 : 4815) * f.DpiRatio);
        EXPECT_EQ(m.SetTheModeIndex, item);
        // The dictation's switch and lists stay as they were.
        EXPECT_EQ(f.WriteTestMode.toVal(), 1);
        EXPECT_EQ(ticks(m.PenStudySet), QList<int>{1});
        EXPECT_EQ(ticks(m.BackTestSet), QList<int>{1});
    }
    // And a dictation choice leaves word fill alone.
    chooseMode(f, false, false);
    // wpt() sets WriteTestMode to 0 and leaves TM48 alone, so the two switches now disagree, as
    // they may.
    EXPECT_EQ(f.TM48.toText(), u"1"_s);
    EXPECT_EQ(ticks(m.SetTheMode), QList<int>{1});
}

// ---- Pass score and result views ----

TEST_F(TypingModesTest, APassScoreFromEitherListTicksBothAndSetsTheScore) {
    Form1& f = lessonOf(3, 4);
    Form2& m = form2();
    EXPECT_EQ(f.SetFraction.toVal(), -1000) << "right after start every sentence passes";
    chooseMode(f, false, true);
    // These two entries stay hidden even in test mode, so the score items below are chosen
    // directly and not picked from an opened menu.
    EXPECT_FALSE(m.WriteSet0.isVisible());
    EXPECT_FALSE(m.SetBackPass(1).isVisible());
    const struct {
        bool reverse;
        int item;
    } cases[] = {{false, 2}, {true, 4}, {true, 0}, {false, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reverse << " " << c.item);
        (c.reverse ? m.SetPass : m.WriteFraSet)(c.item).choose();
        EXPECT_EQ(f.SetFraction.toVal(), 60 + 10 * c.item);
        EXPECT_EQ(ticks(m.WriteFraSet), QList<int>{c.item});
        EXPECT_EQ(ticks(m.SetPass), QList<int>{c.item});
    }
    // Each list keeps its own last click: WriteFraSet had 2 and then 3, SetPass had 4 and then 0.
    // The ticks no longer show this, since both lists stand on 3 after the last case.
    EXPECT_EQ(m.WriteFraSetIndex, 3);
    EXPECT_EQ(m.SetPassIndex, 0);
    // A score of 80 passes "80分", 79 does not (the test panels compare the score with it).
    m.SetPass(2).choose();
    EXPECT_FALSE(80 < f.SetFraction.toVal());
    EXPECT_TRUE(79 < f.SetFraction.toVal());
}

TEST_F(TypingModesTest, TheScoringRulesPauseTheReadingAndTheOtherViewsDoNot) {
    Form1& f = lessonOf(3, 4);
    Form2& m = form2();
    chooseMode(f, false, true);
    // The rules are reached through a different item number in each menu, 0 here and 2 there, and
    // must give the same box and the same pause.
    const struct {
        Form2::MenuArray* list;
        int item;
        const char16_t* caption;
    } rules[] = {{&m.WriteSetList, 0, u"查看评分标准"}, {&m.SetBackPass, 2, u"查看评分标准"}};
    for (const auto& r : rules) {
        f.Timer25(21).setEnabled(true);  // the listening clock runs while a reading goes on
        // Counting from the present number proves one new box per choice, however many were shown
        // before. The check is an ASSERT because the message is read right after it.
        const auto shown = dialogs.messages().size();
        (*r.list)(r.item).choose();
        ASSERT_EQ(dialogs.messages().size(), shown + 1);
        const auto message = dialogs.lastMessage();
        EXPECT_EQ(message.title, u"评分标准"_s);
        EXPECT_EQ(message.icon, platform::forms::vbInformation);
        EXPECT_EQ(message.text,
                  u"听写中使用词义、音标等提示一次扣除1-3分，使用单词提示一次扣除5-15分，使用整句"
                  u"提示一次扣除30-70分，错误一次扣除3-10分（所扣除分数均根据句长而定）。"_s);
        EXPECT_FALSE(f.Timer25(21).enabled()) << "the reading stopped and stays stopped";
    }
    // The results are item 1 in one menu and item 3 in the other. Unloading the score window first
    // means that a visible window was opened by this choice and not by the one before; the clock
    // must still run, as ShowResults() is reached without VoicePause().
    for (const auto& [list, item] : {std::pair{&m.WriteSetList, 1}, std::pair{&m.SetBackPass, 3}}) {
        f.Timer25(21).setEnabled(true);
        scoreWindow().unload();
        (*list)(item).choose();
        EXPECT_TRUE(scoreWindow().isVisible());
        EXPECT_TRUE(f.Timer25(21).enabled());
    }
    // Separators and the pass-score submenu do nothing.
    const auto shown = dialogs.messages().size();
    // These indexes fall to the default branch of SetBackPass_Click(); item 3 of WriteSetList does
    // the same in its own handler.
    for (int i : {0, 1, 5}) {
        m.SetBackPass(i).choose();
    }
    scoreWindow().unload();
    m.WriteSetList(3).choose();
    EXPECT_EQ(dialogs.messages().size(), shown);
    EXPECT_FALSE(scoreWindow().isLoaded());
}

TEST_F(TypingModesTest, TheWrongWordStatisticsListTheLessonsWordsMostFirst) {
    // An entry is a dollar sign, a count in brackets and a word. Entries whose count is no number,
    // or that have no word, are dropped without spoiling the others, and the rest is sorted by
    // count: 9, 3, 2.
    EXPECT_EQ(parseWrongWords(u"$[2]apple$[9]I$[x]bad$[3]pear$]$[1]"_s),
              (QList<WrongWordCount>{{u"I"_s, 9}, {u"pear"_s, 3}, {u"apple"_s, 2}}));
    EXPECT_TRUE(parseWrongWords(u"$"_s).isEmpty());
    Form1& f = lessonOf(3, 4);
    Form2& m = form2();
    // The counts are kept in one file per lesson, named by the lesson's index inside the book's
    // folder, so the file has to be written for the lesson that is open.
    const QString path = u"\\Book\\%1\\%2.wro"_s.arg(f.CurrentBook).arg(f.LessonIndex.toVal());
    writePlain(path, u"$[1]cat$[4]dog$"_s);
    chooseMode(f, false, false);  // practice: reachable all the same
    m.WriteSetList(2).choose();
    WrongWordStatsWindow& stats = wrongWordStatsWindow();
    EXPECT_TRUE(stats.isVisible());
    // An ASSERT, since the next line reads the first row. dog comes second in the file but first
    // in the list because 4 is more than 1.
    ASSERT_EQ(stats.List1.listCount(), 2);
    EXPECT_TRUE(stats.List1.list(0).startsWith(u"dog"_s));
    // Read again on every choice; a damaged file gives an empty list and is left as it was.
    writePlain(path, u"garbage"_s);
    // Chosen from the other menu, with the window still open: the rows from the first reading must
    // be gone. Reading must not write the file back, or damaged contents would be lost.
    m.SetBackPass(4).choose();
    EXPECT_EQ(stats.List1.listCount(), 0);
    EXPECT_EQ(read(path), u"garbage"_s);
}

// ---- Writing mode ----

TEST_F(TypingModesTest, EachWritingModeItemSwitchesTheSharedTabFromEveryMenu) {
    Form1& f = lessonOf(3, 4);
    Form2& m = form2();
    // Each caption names the panel it opens: "听出哪词写哪词" reverse dictation, "句子自由拼写"
    // free spelling.
    const struct {
        int item;
        int mode;
        int writeMode;
        const char16_t* caption;
    } items[] = {
        {1, 11, 5, u"听出哪词写哪词"}, {2, 7, 1, u"句子自由拼写"}, {0, 4, 2, u"单词顺序听写"}};
    const struct {
        Form2::MenuArray* list;
        qint16* remembered;
    } lists[] = {{&m.LookWriteModeSet, &m.LookWriteModeSetIndex},
                 {&m.PenWriteModeSet, &m.PenWriteModeSetIndex},
                 {&m.BackWriteModeSet, &m.BackWriteModeSetIndex}};
    for (const auto& l : lists) {
        // The items run in the order 1, 2, 0 and the lesson opens on the dictation panel, so every
        // choice, also the first one of the next list, has to change the panel.
        for (const auto& c : items) {
            SCOPED_TRACE(testing::Message() << l.list->name().toStdString() << " " << c.item);
            const qint16 others = static_cast<qint16>(
                (l.list == &m.LookWriteModeSet ? m.PenWriteModeSetIndex : m.LookWriteModeSetIndex));
            // Both timers are stopped so that the checks show what this choice started:
            // SetFocusTimer for any item, Timer18 for item 0.
            f.SetFocusTimer.setEnabled(false);
            f.Timer18.setEnabled(false);
            EXPECT_EQ((*l.list)(c.item).caption(), QString::fromUtf16(c.caption));
            (*l.list)(c.item).choose();
            EXPECT_EQ(f.ModeIndex.toVal(), c.mode);
            EXPECT_EQ(f.WriteMode.toVal(), c.writeMode);
            // A tab image carries the same number as the ModeIndex it belongs to, so one
            // comparison checks that the right one shows and the other two do not.
            for (int tab : {4, 7, 11}) {
                EXPECT_EQ(f.TabImage(tab).isVisible(), tab == c.mode) << tab;
            }
            EXPECT_EQ(f.WriteWordModePicture.isVisible(), c.mode == 4);
            EXPECT_EQ(f.WriteModePicture.isVisible(), c.mode == 7);
            EXPECT_EQ(f.BackModePicture.isVisible(), c.mode == 11);
            for (Form2::MenuArray* list :
                 {&m.LookWriteModeSet, &m.PenWriteModeSet, &m.BackWriteModeSet}) {
                EXPECT_EQ(ticks(*list), QList<int>{c.item});
            }
            EXPECT_EQ(*l.remembered, c.item);
            // The first list's turn ended on item 0, so its index must still be 0 while the other
            // two lists are clicked, although its ticks move with theirs.
            if (l.list != &m.LookWriteModeSet) {
                EXPECT_EQ(m.LookWriteModeSetIndex, others) << "only the clicked list remembers";
            }
            EXPECT_EQ(m.WordMode2.isChecked(), c.item == 0);
            EXPECT_EQ(m.PenMode2.isChecked(), c.item == 0);
            EXPECT_EQ(m.WordMode1.isChecked(), c.item != 0);
            EXPECT_EQ(m.PenMode1.isChecked(), c.item != 0);
            EXPECT_TRUE(f.SetFocusTimer.enabled());
            const float d = f.DpiRatio;
            // Only items 0 and 2 place controls of their own; item 1 shows its panel and has
            // nothing further to check here.
            if (c.item == 0) {
                EXPECT_TRUE(f.Timer18.enabled());
                EXPECT_FLOAT_EQ(f.WriteWordChineseLabel.top(), f.SenChineseLabel.top() + 30 * d);
            } else if (c.item == 2) {
                EXPECT_FLOAT_EQ(f.WriteText.top(), f.WriteSenChineseLabel.top() +
                                                       f.WriteSenChineseLabel.height() + 110 * d);
                // To 780 above the panel's foot, or less to end inside the panel's frame.
                const platform::forms::Control& frame = f.ModeShape(7);
                // The minimum mirrors the two steps in WriteModeLoad(): the height down to 780
                // above the foot, then the cut that keepWithin() makes at 60 inside the frame.
                EXPECT_FLOAT_EQ(
                    f.WriteText.height(),
                    std::min(f.WriteModePicture.height() - f.WriteText.top() - 780 * d,
                             frame.top() + frame.height() - 60 * d - f.WriteText.top()));
            }
        }
    }
    // The same item again runs the switch again without harm.
    m.BackWriteModeSet(1).choose();
    m.BackWriteModeSet(1).choose();
    EXPECT_EQ(f.ModeIndex.toVal(), 11);
    EXPECT_EQ(ticks(m.BackWriteModeSet), QList<int>{1});
}

TEST_F(TypingModesTest, TheHiddenSpellingEntriesSwitchThePanelDirectly) {
    Form1& f = lessonOf(3, 4);
    Form2& m = form2();
    // Opened beforehand, here and again before the second entry, so that each handler is seen to
    // close it.
    f.WordCuePicture.setVisible(true);
    // The lesson starts on panel 4, so this entry moves to 7 and the next one moves back. Both are
    // chosen directly, as they are hidden in the menus.
    m.WordMode1.choose();
    EXPECT_EQ(f.ModeIndex.toVal(), 7);
    EXPECT_EQ(f.WriteMode.toVal(), 1);
    EXPECT_TRUE(f.WriteModePicture.isVisible());
    EXPECT_FALSE(f.WriteWordModePicture.isVisible());
    EXPECT_TRUE(f.TabImage(7).isVisible());
    EXPECT_FALSE(f.TabImage(4).isVisible());
    EXPECT_TRUE(m.WordMode1.isChecked() && m.PenMode1.isChecked());
    EXPECT_FALSE(m.WordMode2.isChecked() || m.PenMode2.isChecked());
    EXPECT_FALSE(f.WordCuePicture.isVisible());
    f.WordCuePicture.setVisible(true);
    m.PenMode2.choose();
    EXPECT_EQ(f.ModeIndex.toVal(), 4);
    EXPECT_EQ(f.WriteMode.toVal(), 2);
    EXPECT_TRUE(f.WriteWordModePicture.isVisible());
    EXPECT_FALSE(f.WriteModePicture.isVisible());
    EXPECT_TRUE(m.WordMode2.isChecked() && m.PenMode2.isChecked());
    EXPECT_FALSE(m.WordMode1.isChecked() || m.PenMode1.isChecked());
    EXPECT_FALSE(f.WordCuePicture.isVisible());
}

TEST_F(TypingModesTest, ReverseDictationInTestModeComesBackAfterARestart) {
    Form1& f = lessonOf(3, 4);
    // The mode is chosen on the dictation panel and the panel changed afterwards, so the saved
    // state shows that test mode goes along to reverse dictation.
    chooseMode(f, false, true);
    choose(f.WriteWordModePicture, u"听出哪词写哪词"_s);
    EXPECT_EQ(f.ModeIndex.toVal(), 11);
    f.SetDat();
    const QString text = read(u"\\SETTING\\SetFile.dat"_s);
    const startup::SetFilePositions pos = startup::findSetFilePositions(text);
    // The three entries read here are expected to hold the test switch, the ModeIndex and the
    // WriteMode of reverse dictation. Checking the file separately tells a fault in saving from
    // one in loading.
    EXPECT_EQ(startup::setFileValue(text, pos, 42), u"1"_s);
    EXPECT_EQ(startup::setFileValue(text, pos, 3), u"11"_s);
    EXPECT_EQ(startup::setFileValue(text, pos, 33), u"5"_s);

    // Stands for closing the program. The reference f belongs to a form that is gone after this,
    // so only the newly opened one may be used below.
    platform::forms::Forms::reset();
    Form1& again = opened();
    Form2& m = form2();
    EXPECT_EQ(again.ModeIndex.toVal(), 11);
    EXPECT_EQ(again.WriteTestMode.toVal(), 1);
    EXPECT_TRUE(again.TabImage(11).isVisible());
    EXPECT_FALSE(again.TabImage(4).isVisible());
    // No list was clicked since the restart; the ticks must follow from the saved mode alone, and
    // again in all three lists.
    for (Form2::MenuArray* list : {&m.LookWriteModeSet, &m.PenWriteModeSet, &m.BackWriteModeSet}) {
        EXPECT_EQ(ticks(*list), QList<int>{1});
    }
    EXPECT_EQ(ticks(m.BackTestSet), QList<int>{1});
    // The bars came up in test mode.
    EXPECT_FLOAT_EQ(
        again.BackModeCommand(4).left(),
        again.BackModeCommand(3).left() + again.BackModeCommand(3).width() + 15 * again.DpiRatio);
}

// ---- The sentence's words flowed again ----

class WordWrapTest : public TypingModesTest {
  protected:
    // Fixed figures for the word rows. Label 0 is the template, starting at 0 and 390 wide, so
    // word 1 begins at 390; a line is 240 high and the next one starts 270 further down.
    static constexpr float kTop = 300;
    static constexpr float kHeight = 240;
    static constexpr float kTemplateRight = 390;

    // A sentence of `captions`, each label `widths[i]` wide, in every word array; the panels
    // `panelWidth` wide.
    Form1& sentence(const QStringList& captions, const QList<float>& widths, float panelWidth) {
        Form1& f = lessonOf(3, 2);
        // At a ratio of 1 the distances in the checks are plain numbers.
        f.DpiRatio = 1;
        using Labels = platform::forms::ControlArray<platform::forms::Label>;
        for (Labels* words :
             {&f.SenWordLabel, &f.RecordWordLabel, &f.ClickWordLabel, &f.WriteWordLabel,
              &f.CurrentWordSenLabel, &f.OrderLabel, &f.BackLabel, &f.ShowClickLabel}) {
            (*words)(0).move(0, kTop, kTemplateRight, kHeight);
            // Words count from 1 because label 0 is the template, while the lists count from 0.
            // Every word is put at 5000, 5000 first, so one that the flow forgets stands out at
            // once.
            for (int i = 1; i <= captions.size(); ++i) {
                words->load(i);
                (*words)(i).setCaption(captions[i - 1]);
                (*words)(i).move(5000, 5000, widths[i - 1], kHeight);
            }
        }
        // The underlines need an element per word too, since the flow moves line i along with
        // label i.
        for (platform::forms::ControlArray<platform::forms::Line>* lines :
             {&f.ClickWordLine, &f.WriteWordLine, &f.CurrentWordSenLine, &f.OrderLine,
              &f.BackLine}) {
            for (int i = 1; i <= captions.size(); ++i) {
                lines->load(i);
            }
        }
        f.SenWordCount = static_cast<int>(captions.size());
        // The flow measures against panel widths, not the window, so these decide where a line
        // ends: 300 less than the panel for the sentence rows.
        for (platform::forms::PictureBox* panel :
             {&f.SenModePicture, &f.VoiceModePicture, &f.OrderModePicture}) {
            panel->setWidth(panelWidth);
        }
        // The input box and the cue panel are placed by these two word numbers; 1 exists in every
        // sentence with a word.
        f.WriteWordIndex = 1;
        f.CueWordIndex = 1;
        return f;
    }
};

TEST_F(WordWrapTest, WordsBreakOnlyPastTheMeasureAndAfterALetter) {
    // Panel 3300 wide: the sentence rows' measure is 3000, word study's 2800.
    const struct {
        const char* what;
        QStringList captions;
        QList<float> widths;
        QList<int> lineOf;  // the line (0, 1 …) of each word in the sentence rows
    } cases[] = {
        {"the fifth word passes the measure",
         {u"one"_s, u"two"_s, u"three"_s, u"four"_s, u"five"_s},
         {600, 600, 600, 600, 600},
         {0, 0, 0, 0, 1}},
        {"a full stop stays at the line's end",
         {u"one"_s, u"two"_s, u"three"_s, u"four"_s, u"end."_s},
         {600, 600, 600, 600, 600},
         {0, 0, 0, 0, 0}},
        {"an upper-case letter breaks",
         {u"one"_s, u"two"_s, u"three"_s, u"four"_s, u"I"_s},
         {600, 600, 600, 600, 600},
         {0, 0, 0, 0, 1}},
        {"a first word past the measure", {u"enormous"_s, u"a"_s}, {2800, 300}, {1, 2}},
        {"a comma then a word",
         {u"one"_s, u"two"_s, u"three"_s, u"four,"_s, u"five"_s},
         {600, 600, 600, 900, 300},
         {0, 0, 0, 0, 1}},
    };
    // Words of 600 starting at 390 end at 990, 1590, 2190, 2790 and 3390, so the fifth passes 3000
    // and goes down. A word that ends in a punctuation mark stays although it passes: "end." at
    // 3390, and "four," at 2190 + 900 = 3090. The 2800 wide first word ends at 3190 and moves down
    // itself, then pushes the next word to a third line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form1& f = sentence(c.captions, c.widths, 3300);
        EXPECT_EQ(f.SenWordWrap(), c.captions.size());
        float left = kTemplateRight;
        for (int i = 1; i <= c.captions.size(); ++i) {
            SCOPED_TRACE(i);
            const auto& w = f.SenWordLabel(i);
            const bool breaks = i > 1 ? c.lineOf[i - 1] != c.lineOf[i - 2] : c.lineOf[0] > 0;
            if (breaks && i > 1) {
                left = f.SenWordLabel(1).left();
            }
            EXPECT_FLOAT_EQ(w.left(), left);
            EXPECT_FLOAT_EQ(w.top(), kTop + c.lineOf[i - 1] * (kHeight + 30));
            left = w.left() + w.width();
            // Every panel's label, and the underlines under sentence recall's labels.
            for (auto* other : {&f.ClickWordLabel, &f.WriteWordLabel, &f.CurrentWordSenLabel,
                                &f.OrderLabel, &f.BackLabel}) {
                EXPECT_FLOAT_EQ((*other)(i).left(), w.left());
                EXPECT_FLOAT_EQ((*other)(i).top(), w.top());
            }
            for (auto* line : {&f.ClickWordLine, &f.WriteWordLine, &f.CurrentWordSenLine,
                               &f.OrderLine, &f.BackLine}) {
                EXPECT_FLOAT_EQ((*line)(i).x1(), w.left());
                EXPECT_FLOAT_EQ((*line)(i).x2(), w.left() + w.width());
                EXPECT_FLOAT_EQ((*line)(i).y1(), w.top() + kHeight);
                EXPECT_FLOAT_EQ((*line)(i).y2(), w.top() + kHeight);
            }
        }
        // The tiles start under the first slot, below the last slot's line.
        const int n = static_cast<int>(c.captions.size());
        EXPECT_FLOAT_EQ(f.ShowClickLabel(1).left(), f.OrderLabel(1).left());
        // In the first case the last slot stands at 570, so the tiles start at 570 + 240 + 140 =
        // 950.
        EXPECT_FLOAT_EQ(f.ShowClickLabel(0).top(), f.OrderLabel(n).top() + kHeight + 140);
        // The end icon after the last word; the notice out of sight.
        EXPECT_FLOAT_EQ(f.Picture7(42).top(), -800);
        EXPECT_FLOAT_EQ(f.IconImage(28).left(),
                        f.SenWordLabel(n).left() + f.SenWordLabel(n).width() + 30);
        // WriteWordIndex is 1, so the input box has to lie exactly on the first word, wherever the
        // flow put it.
        EXPECT_FLOAT_EQ(f.WriteWordText.left(), f.WriteWordLabel(1).left());
        EXPECT_FLOAT_EQ(f.WriteWordText.top(), f.WriteWordLabel(1).top());
        // The next case loads the word labels again from 1, which calls for a fresh form; f is not
        // used after this.
        platform::forms::Forms::reset();
    }
}

TEST_F(WordWrapTest, NarrowingByOneWordMovesItDownAndWideningJoinsTheLineAgain) {
    Form1& f = sentence({u"one"_s, u"two"_s, u"three"_s, u"four"_s, u"five"_s},
                        {600, 600, 600, 600, 600}, 3300);
    f.SenWordWrap();
    EXPECT_FLOAT_EQ(f.SenWordLabel(4).top(), kTop);
    // The measure falls from 3000 to 2400. Three words still end at 2190, the fourth would end at
    // 2790 and goes down, taking the fifth along.
    f.SenModePicture.setWidth(2700);
    f.OrderModePicture.setWidth(2700);
    f.SenWordWrap();
    EXPECT_FLOAT_EQ(f.SenWordLabel(3).top(), kTop);
    EXPECT_FLOAT_EQ(f.SenWordLabel(4).top(), kTop + kHeight + 30);
    EXPECT_FLOAT_EQ(f.SenWordLabel(4).left(), kTemplateRight);
    EXPECT_FLOAT_EQ(f.SenWordLabel(5).left(), kTemplateRight + 600);
    EXPECT_FLOAT_EQ(f.BackLabel(4).top(), kTop + kHeight + 30);
    // The underline lies at the foot of word 4's label: 570 + 240 = 810.
    EXPECT_FLOAT_EQ(f.OrderLine(4).y1(), kTop + 2 * kHeight + 30);
    // Tiles 180 apart: 390+600+180 … the fourth passes 2400 and starts under the first slot.
    EXPECT_FLOAT_EQ(f.ShowClickLabel(2).left(), kTemplateRight + 780);
    // Tiles 1 and 2 stand at 390 and 1170; a third at 1950 would end at 2550, past 2400, so it
    // opens a second row 240 + 60 lower.
    EXPECT_FLOAT_EQ(f.ShowClickLabel(3).top(), f.ShowClickLabel(1).top() + kHeight + 60);
    EXPECT_FLOAT_EQ(f.ShowClickLabel(3).left(), kTemplateRight);
    // Only the sentence panel is widened, which is enough for the sentence words: the flow starts
    // afresh from the template, so earlier breaks leave no trace.
    f.SenModePicture.setWidth(3300);
    f.SenWordWrap();
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FLOAT_EQ(f.SenWordLabel(i).top(), i < 5 ? kTop : kTop + kHeight + 30) << i;
    }
}

TEST_F(WordWrapTest, ASentenceWithoutWordsMovesNothingAndPlacesByTheFirstSlot) {
    Form1& f = sentence({u"one"_s}, {600}, 3300);
    // An odd place that no flow would produce, to show that the label is not touched.
    f.SenWordLabel(1).move(1234, 567);
    f.SenWordCount = 0;
    // Without words the result is still 1: the first slot stands in for the last one when the
    // tiles and the end icon are placed, so label 1 must exist.
    EXPECT_EQ(f.SenWordWrap(), 1);
    EXPECT_FLOAT_EQ(f.SenWordLabel(1).left(), 1234);
    EXPECT_FLOAT_EQ(f.ShowClickLabel(0).top(), f.OrderLabel(1).top() + kHeight + 140);
    EXPECT_FLOAT_EQ(f.IconImage(28).left(), 1234 + 600 + 30);
}

TEST_F(WordWrapTest, TheDictationAndRecallPlaceTheStripAndTheCueBox) {
    const struct {
        int mode;
        const char* tm50;
        bool stripMoved, stripShown, cuePlaced, timer;
    } cases[] = {
        {4, "1", true, true, true, true},
        {4, "0", true, false, true, true},
        {8, "1", false, false, true, false},
        {2, "1", false, false, false, false},
    };
    // Mode 4 moves the strip whatever TM50 holds but shows it only for "1". Mode 8 places the cue
    // box and leaves strip and timer alone, and mode 2 does none of this.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Form1& f = sentence({u"one"_s, u"two"_s, u"three"_s}, {600, 600, 600}, 3300);
        f.ModeIndex = c.mode;
        f.TM50 = QString::fromLatin1(c.tm50);
        Form26& strip = form26();
        // The strip is hidden and both controls are put at places no layout gives, so that "not
        // moved" can be told from "moved".
        strip.hide();
        strip.setLeft(-7777);
        f.WordCuePicture.move(-5555, -5555, 2000, 1000);
        f.Timer25(48).setEnabled(false);
        // The cue box belongs under word 3, which starts at 390 + 2 * 600 = 1590 on the first
        // line; its top is 300 + 240 + 1045 = 1585.
        f.CueWordIndex = 3;
        f.SenWordWrap();
        EXPECT_EQ(strip.left() != -7777, c.stripMoved);
        EXPECT_EQ(strip.isVisible(), c.stripShown);
        EXPECT_EQ(f.Timer25(48).enabled(), c.timer);
        if (c.stripMoved) {
            EXPECT_FLOAT_EQ(strip.left(),
                            f.left() + f.SenModePicture.left() + f.WriteWordText.left() + 15);
        }
        if (c.cuePlaced) {
            EXPECT_FLOAT_EQ(f.WordCuePicture.left(),
                            f.BackModePicture.left() + f.ClickWordLabel(3).left());
            EXPECT_FLOAT_EQ(f.WordCuePicture.top(), f.ClickWordLabel(3).top() + kHeight + 1045);
        } else {
            EXPECT_FLOAT_EQ(f.WordCuePicture.left(), -5555);
        }
        // A cue box past the window's right edge is pulled in to end 180 inside it.
        if (c.mode == 8) {
            // A box as wide as the window cannot fit, so its left edge must come out as width -
            // 180 - width = -180. The right margin wins even when the left edge leaves the window.
            f.WordCuePicture.setWidth(f.width());
            f.SenWordWrap();
            EXPECT_FLOAT_EQ(f.WordCuePicture.left(), -180);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(WordWrapTest, AMissingWordBoxEndsTheRoutineBeforeTheInputMoves) {
    Form1& f = sentence({u"one"_s, u"two"_s}, {600, 600}, 3300);
    f.ModeIndex = 4;
    // Only words 1 and 2 are loaded. The routine has to stop at the missing label without an error
    // reaching the caller, before it moves the input box or starts the timer that mode 4 otherwise
    // starts.
    f.WriteWordIndex = 40;  // no such word
    f.WriteWordText.move(111, 222);
    f.Timer25(48).setEnabled(false);
    f.SenWordWrap();
    EXPECT_FLOAT_EQ(f.WriteWordText.left(), 111);
    EXPECT_FALSE(f.Timer25(48).enabled());
}

}  // namespace
}  // namespace Didede
