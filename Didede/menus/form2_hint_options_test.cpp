// The hint options and fill settings chosen through the settings menus: the switches with and
// without their settings slot, the hint order in both lists, automatic hints on and off, the
// word-fill hints beside the word, the fill styles and the word-fill hint picker.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/exam/score_window.h"
#include "Didede/menus/form4.h"
#include "Didede/menus/menu_choice_fixture.h"
#include "Didede/video/form26.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
// Drives the menu handlers as a learner would: right-click a panel, pick an item by its caption,
// then read ticks, settings slots, labels, panel positions and timers. Most cases first force a
// known starting state, because a handler's branch depends on the tick or caption it finds, and
// then pick the item twice to cover both directions. The forms are shared objects fetched anew in
// each test, so state a case relies on is set in that case. Timed effects are seen only after the
// test clock is advanced.
class HintOptions : public MenuChoiceTest {
  protected:
    // The member `index` of an array, made here when no design has made it yet.
    template <typename Array>
    static auto& ensure(Array& array, int index) {
        // Asks isLoaded before indexing, so a member that already exists is reused with its
        // settings and only an absent one is added. Returns a reference, which lets callers chain
        // a setter onto the control.
        return array.isLoaded(index) ? array(index) : array.add(index);
    }
};

// Each row starts ticked with its slot at "1", so the first pick has to give unticked and "0", the
// second ticked and "1". The handlers derive the slot from the new tick, so the two must agree
// after each pick.
TEST_F(HintOptions, EverySwitchClickedTwiceGivesBackItsTickAndItsSlot) {
    Form1& f = lessonOf(3, 4);
    Form2& m = form2();
    m.CueWordPlay.setVisible(true);
    m.CueWordLevel.setVisible(true);
    struct Row {
        const char* name;
        int mode;
        platform::forms::Control* panel;
        QString caption;
        platform::forms::Menu* item;
        Variant* slot;  // nullptr: the tick alone is the setting
    };
    // The same caption occurs in several menus: "提示单词级别" stands for three different items with
    // three different slots. Mode and panel together select the menu, so both must fit the item in
    // the row.
    const Row rows[] = {
        {"recall word loop", 8, &f.ClickWordModePicture, u"循环复读单词"_s, &m.CueWordPlay,
         &f.TM31},
        {"recall word level", 8, &f.ClickWordModePicture, u"提示单词级别"_s, &m.CueWordLevel,
         &f.TM49},
        {"word fill read after", 9, &f.CurrentWordModePicture, u"拼写后读词"_s, &m.ReadAfterWrite,
         &f.TM34},
        {"word fill sentence after", 9, &f.CurrentWordModePicture, u"读词后朗读句子"_s,
         &m.ReadWordSen, nullptr},
        {"dictation word level", 4, &f.WriteWordModePicture, u"提示单词级别"_s, &m.WriteSetNum(0),
         &f.TM50},
        {"dictation read after", 4, &f.WriteWordModePicture, u"拼写后读词"_s, &m.WriteReadWord,
         nullptr},
        {"reverse word level", 11, &f.BackModePicture, u"提示单词级别"_s, &m.BackSetNum(2),
         &f.TM51},
        {"reverse read after", 11, &f.BackModePicture, u"拼写后读词"_s, &m.BackSetNum(1), nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        f.ModeIndex = row.mode;
        row.item->setChecked(true);
        // Rows without a slot skip the slot checks here and after both picks; dereferencing their
        // null pointer would crash the test.
        if (row.slot) {
            *row.slot = u"1"_s;
        }
        rightClickPicking(*row.panel, row.caption);
        EXPECT_FALSE(row.item->isChecked());
        if (row.slot) {
            EXPECT_EQ(row.slot->toText(), u"0"_s);
        }
        rightClickPicking(*row.panel, row.caption);
        EXPECT_TRUE(row.item->isChecked());
        if (row.slot) {
            EXPECT_EQ(row.slot->toText(), u"1"_s);
        }
    }
}

// The tick, the slot and the strip change together in one handler, so visibility is checked right
// after each pick, without advancing the clock.
TEST_F(HintOptions, TheDictationWordLevelShowsTheStripAtOnce) {
    Form1& f = lessonOf(3, 4);
    Form2& m = form2();
    // Starting unticked makes the first pick the one that shows the strip; from a ticked start the
    // two expectations would be reversed.
    m.WriteSetNum(0).setChecked(false);
    rightClickPicking(f.WriteWordModePicture, u"提示单词级别"_s);
    EXPECT_TRUE(form26().isVisible());
    rightClickPicking(f.WriteWordModePicture, u"提示单词级别"_s);
    EXPECT_FALSE(form26().isVisible());
    // The separator and the submenu title do nothing.
    m.WriteSetNum_Click(1);
    m.WriteSetNum_Click(2);
    // The second pick left "0" in the slot. Had either direct call reached the toggle, the slot
    // would have been written again from the flipped tick.
    EXPECT_EQ(f.TM50.toText(), u"0"_s);
}

// Picks once from each menu, with a different order each time, so the second pick must also clear
// the tick the first one left in the other list.
TEST_F(HintOptions, EitherOrderListTicksTheSameOrderInBoth) {
    Form1& f = lessonOf(3, 4);
    Form2& m = form2();
    rightClickPicking(f.WriteWordModePicture, u"读音-字母-音标-词义-单词"_s);
    // The stored mode is the item's index plus one: item 1 gives 2 here, and item 0 gives 1 in the
    // second half.
    EXPECT_EQ(f.CueOrderMode.toVal(), 2);
    EXPECT_EQ(ticks(m.CueOrderNum), QList<int>{1});
    EXPECT_EQ(ticks(m.BackOrderNum), QList<int>{1});
    // A handler passes only its own list's index to MoveTick, so this one is read after the
    // dictation pick and BackOrderNumIndex after the reverse-dictation pick.
    EXPECT_EQ(m.CueOrderNumIndex, 1);
    EXPECT_FLOAT_EQ(f.CueOrderPicture(3).top(), 60 * f.DpiRatio) << "the read-aloud cue on top";

    f.ModeIndex = 11;
    rightClickPicking(f.BackModePicture, u"词义-字母-读音-音标-单词"_s);
    EXPECT_EQ(f.CueOrderMode.toVal(), 1);
    EXPECT_EQ(ticks(m.CueOrderNum), QList<int>{0});
    EXPECT_EQ(ticks(m.BackOrderNum), QList<int>{0});
    EXPECT_EQ(m.BackOrderNumIndex, 0);
}

TEST_F(HintOptions, AutomaticHintsOffKeepTheOptionsAndOnGiveThemOneTickLater) {
    Form1& f = lessonOf(3, 4);
    Form2& m = form2();
    const float r = f.DpiRatio;
    m.wpt();  // practice
    // The handler moves panel 34 and reads the left edge of panel 5, so both must exist before the
    // first pick.
    ensure(f.Picture7, 34);
    ensure(f.Picture7, 5).setLeft(1234);
    // The caption is the state the handler tests: with "开启自动提示" showing, hints count as off and
    // the next pick switches them on.
    m.OpenAutoCue.setCaption(u"开启自动提示"_s);
    m.CueOption.setVisible(false);
    m.CueChinese.setChecked(true);
    m.CueFrist.setChecked(false);
    // A count other than zero, here and again before switching off, shows that each direction
    // resets it.
    f.wnp = 3;
    // With the timer stopped beforehand, the hints given later can only come from the handler
    // starting it.
    f.Timer20.setEnabled(false);

    rightClickPicking(f.WriteWordModePicture, u"开启自动提示"_s);
    EXPECT_EQ(m.OpenAutoCue.caption(), u"关闭自动提示"_s);
    EXPECT_TRUE(m.CueOption.isVisible());
    EXPECT_TRUE(f.WordCuePicture.isVisible());
    EXPECT_EQ(f.AutoCueMode.toVal(), 1);
    EXPECT_FLOAT_EQ(f.Picture7(34).left(), -8760 * r);
    EXPECT_EQ(f.wnp.toVal(), 0);
    EXPECT_EQ(f.CueChineseLabel.caption(), u"(F1)"_s) << "nothing given before the tick";
    clock_.advance(10);
    EXPECT_NE(f.CueChineseLabel.caption(), u"(F1)"_s) << "the hints 10 ms later";
    EXPECT_EQ(f.CueFristLabel.caption(), u"(F2)"_s) << "only the ticked ones";
    EXPECT_FALSE(f.Timer20.enabled()) << "once";

    f.wnp = 2;
    rightClickPicking(f.WriteWordModePicture, u"关闭自动提示"_s);
    EXPECT_EQ(m.OpenAutoCue.caption(), u"开启自动提示"_s);
    EXPECT_FALSE(m.CueOption.isVisible());
    EXPECT_FALSE(f.WordCuePicture.isVisible());
    EXPECT_EQ(f.AutoCueMode.toVal(), 0);
    // Back beside the other hint panels (the cue row puts the panel under them).
    EXPECT_FLOAT_EQ(f.Picture7(34).left(), f.Picture7(5).left());
    // Equal left edges alone would also hold if both panels were out of view, so the position must
    // be positive as well.
    EXPECT_GT(f.Picture7(34).left(), 0);
    EXPECT_EQ(f.wnp.toVal(), 0);
    EXPECT_TRUE(m.CueChinese.isChecked()) << "the options are kept";
    EXPECT_FALSE(m.CueFrist.isChecked());
    EXPECT_FLOAT_EQ(f.Picture7(38).left(), f.Picture7(37).left() + f.Picture7(37).width() + 30 * r);
}

TEST_F(HintOptions, AnAutomaticHintOptionGivesItsHintOrResetsItsRow) {
    Form1& f = lessonOf(3, 4);
    Form2& m = form2();
    m.wpt();
    m.OpenAutoCue.setCaption(u"开启自动提示"_s);
    rightClickPicking(f.WriteWordModePicture, u"开启自动提示"_s);
    // Lets the tick started by switching on pass first, so that it cannot give hints in the middle
    // of the picks below.
    clock_.advance(20);
    const struct {
        const char* caption;
        platform::forms::Menu* item;
        platform::forms::Label* label;
        const char* waiting;
    } rows[] = {
        {"提示词义", &m.CueChinese, &f.CueChineseLabel, "(F1)"},
        {"提示字母", &m.CueFrist, &f.CueFristLabel, "(F2)"},
        {"提示读音", &m.CueRead, &f.WordReadLabel, "(F3)"},
        {"提示音标", &m.CuePron, &f.CuePronLabel, "(F4)"},
        {"提示单词", &m.CueWord, &f.CueWordTextLabel, "(F5)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        // Forces the branch that gives the hint; the second pick then finds the item ticked and
        // takes the branch that resets the row.
        row.item->setChecked(false);
        rightClickPicking(f.WriteWordModePicture, QString::fromUtf8(row.caption));
        EXPECT_TRUE(row.item->isChecked());
        EXPECT_NE(row.label->caption(), QString::fromLatin1(row.waiting)) << "the cue given";
        rightClickPicking(f.WriteWordModePicture, QString::fromUtf8(row.caption));
        EXPECT_FALSE(row.item->isChecked());
        EXPECT_EQ(row.label->caption(), QString::fromLatin1(row.waiting)) << "its key again";
    }
}

TEST_F(HintOptions, WordFillHintsFillTheirLabelOrLeaveANarrowEmptyOne) {
    Form1& f = lessonOf(3, 9);
    Form2& m = form2();
    const float r = f.DpiRatio;
    // The practice: the test offers no whole-word hint ("提示单词" is disabled there).
    rightClickPicking(f.CurrentWordModePicture, u"练习模式（不计分/可用鼠标代替键盘输入）"_s);
    ASSERT_EQ(f.TM48.toText(), u"0"_s);
    ensure(f.CurrentWordTextLabel, 2).setContainer(&f.CurrentWordModePicture);
    WordPictureForm& card = wordPictureForm();
    // The handlers read the card's captions at the moment of the pick, so known texts here make
    // the label texts predictable: word and meaning get two trailing blanks, transcription and
    // letter three.
    card.WordEnglishTextLabel.setCaption(u"apple"_s);
    card.WordChineseTextLabel.setCaption(u"苹果"_s);
    card.WordPronTextLabel.setCaption(u"[ˈæpl]"_s);
    const struct {
        const char* caption;
        platform::forms::Menu* item;
        int label;
        QString text;
    } rows[] = {
        {"提示单词", &m.CurrentWordEnglish, 0, u"apple  "_s},
        {"提示词义", &m.CurrentWordChinese, 1, u"苹果  "_s},
        {"提示音标", &m.CurrentWordPron, 2, u"[ˈæpl]   "_s},
        {"提示字母", &m.CurrentWordFrist, 3, u"a   "_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        row.item->setChecked(true);
        rightClickPicking(f.CurrentWordModePicture, QString::fromUtf8(row.caption));
        EXPECT_FALSE(row.item->isChecked());
        EXPECT_EQ(f.CurrentWordTextLabel(row.label).caption(), QString());
        EXPECT_FLOAT_EQ(f.CurrentWordTextLabel(row.label).width(), 15 * r);
        // The row placed again at once: the letters right after the meaning, the word cue on
        // the letters' row.
        auto& c = f.CurrentWordTextLabel;
        // Each of these handlers calls SetCue after changing its label, so the positions follow
        // the new width. With the meaning unticked its label is 15 scaled twips wide, which puts
        // the letters 15 + 60 = 75 scaled twips right of its left edge.
        EXPECT_FLOAT_EQ(c(3).left(), c(1).left() + c(1).width() + 60 * r);
        EXPECT_FLOAT_EQ(c(0).top(), c(3).top());
        rightClickPicking(f.CurrentWordModePicture, QString::fromUtf8(row.caption));
        EXPECT_TRUE(row.item->isChecked());
        EXPECT_EQ(f.CurrentWordTextLabel(row.label).caption(), row.text);
    }
}

TEST_F(HintOptions, TheLetterHintCountsOneLetterEvenWhenUnticked) {
    Form1& f = lessonOf(3, 9);
    Form2& m = form2();
    wordPictureForm().WordEnglishTextLabel.setCaption(u"apple"_s);
    // The order matters: the first round starts ticked and ends unticked, the second ends ticked,
    // which is the state the key press after the loop needs.
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked);
        m.CurrentWordFrist.setChecked(ticked);
        // Cleared in both rounds, so the 1 found afterwards was set by that round's pick.
        f.wnp = 0;
        rightClickPicking(f.CurrentWordModePicture, u"提示字母"_s);
        EXPECT_EQ(f.wnp.toVal(), 1);
    }
    // Ticked by the second click: the next letter hint shows two letters.
    ASSERT_TRUE(m.CurrentWordFrist.isChecked());
    platform::testing::pressKey(f, 113);  // F2
    // The count goes from 1 to 2, so the label holds the first two letters of "apple" and its
    // three blanks.
    EXPECT_EQ(f.CurrentWordTextLabel(3).caption(), u"ap   "_s);
}

TEST_F(HintOptions, TheSoundHintPlaysTheWordWhenTickedOnly) {
    Form1& f = lessonOf(3, 9);
    Form2& m = form2();
    m.CurrentWordRead.setChecked(true);
    // Stopped first, so that a running timer after a pick means that pick started the reading.
    f.Timer25(6).setEnabled(false);
    // Keeps the captions of all five hint labels, since this option, unlike the other four, has no
    // text of its own to fill or clear.
    QStringList hints;
    for (int k = 0; k <= 4; ++k) {
        hints << f.CurrentWordTextLabel(k).caption();
    }
    rightClickPicking(f.CurrentWordModePicture, u"提示读音"_s);
    EXPECT_FALSE(m.CurrentWordRead.isChecked());
    for (int k = 0; k <= 4; ++k) {
        EXPECT_EQ(f.CurrentWordTextLabel(k).caption(), hints[k]) << "no hint touched: " << k;
    }
    EXPECT_FALSE(f.Timer25(6).enabled()) << "unticking reads nothing";
    rightClickPicking(f.CurrentWordModePicture, u"提示读音"_s);
    EXPECT_TRUE(m.CurrentWordRead.isChecked());
    // The word's reading starts on the word timer.
    EXPECT_TRUE(f.Timer25(6).enabled());
}

TEST_F(HintOptions, FillStylesAndTheWordFillActions) {
    Form1& f = lessonOf(3, 4);
    Form2& m = form2();
    m.wpt();
    m.WriteSetNum(2).setVisible(true);
    rightClickPicking(f.WriteWordModePicture, u"填写并跳转下一词（适用于快速记忆整句）"_s);
    EXPECT_EQ(f.FillModeIndex.toVal(), 2);
    EXPECT_EQ(ticks(m.FillWordMode), QList<int>{2});
    EXPECT_EQ(m.FillWordModeIndex, 2);

    f.ModeIndex = 9;
    m.SetTheWord(2).setVisible(true);
    rightClickPicking(f.CurrentWordModePicture, u"单词填写（适用于快速记忆单词）"_s);
    // The two fill styles exclude each other: picking index 1 ticks it and unticks 1 - 1 = 0, so
    // the list holds exactly one tick.
    EXPECT_EQ(f.TheFillIndex.toVal(), 1);
    EXPECT_EQ(ticks(m.SetTheFill), QList<int>{1});
    rightClickPicking(f.CurrentWordModePicture, u"填空词类型"_s);
    EXPECT_TRUE(dialogs.lastMessage().text.startsWith(u"“单词浏览”和“句子填空”"_s));
    m.SetTheWord(5).setVisible(true);
    rightClickPicking(f.CurrentWordModePicture, u"查看成绩"_s);
    EXPECT_TRUE(scoreWindow().isVisible());
}

TEST_F(HintOptions, TheHintPickerNamesItsHint) {
    Form1& f = lessonOf(3, 9);
    Form4& holder = form4();
    // Each item fills its cue: the meaning, the first letters, "复读", the phonetic, the word.
    const int labels[] = {1, 3, 4, 2, 0};
    for (int i = 0; i <= 4; ++i) {
        // Empties every label before each pick, so a text found afterwards cannot be left over
        // from an earlier item.
        for (int k = 0; k <= 4; ++k) {
            f.CurrentWordTextLabel(k).setCaption(QString());
        }
        ASSERT_TRUE(platform::testing::pickMenuItem(holder.WordCueMenuSet(i)));
        EXPECT_EQ(f.pmk.toVal(), i);
        EXPECT_FALSE(f.CurrentWordTextLabel(labels[i]).caption().isEmpty()) << i;
    }
}

}  // namespace
}  // namespace Didede
