// The full-text menu "全文模式设置" as the learner uses it: text style, sentence order, key
// sentences, new words and their colours, notebooks, notes, sentence editing, statistics and
// display items, each chosen through the pop-up menu on the full text (answered by the scripted
// dialogs), on the simulated engine and the virtual clock; and what the panels it opens look like.
#include <QPointF>

#include "Didede/catalogue/book_list_file.h"
#include "Didede/exam/score_window.h"
#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "Didede/sentence/stepping_fixture.h"
#include "Didede/video/form32.h"
#include "platform/runtime/numbers.h"
#include "platform/testing/expect_shown.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using platform::testing::expectShown;

using namespace Qt::StringLiterals;
using platform::forms::vbExclamation;
using platform::forms::vbInformation;
using platform::forms::vbOKOnly;
using platform::forms::vbRightButton;

// The text colour expected on new words while their highlight is off. It differs from black and
// from the 0x010101 that a chosen black turns into, so a label's colour tells the three apart.
constexpr int kNeutral = 0x020202;

// Collects the index of each ticked item. Comparing the result with a list of one index therefore
// also proves that no other item is ticked, and an empty result means that none is.
QList<int> ticks(Form2::MenuArray& list) {
    QList<int> ticked;
    for (int i : list.indexes()) {
        if (list(i).isChecked()) {
            ticked << i;
        }
    }
    return ticked;
}

// Adds to the stepping fixture what the menu tests share: choosing an item by its caption,
// changing the lesson on disk behind the open window, and reading only the messages that are new.
// Items are picked by the caption they show at that moment, so a test whose item changes its
// caption must pass the current one.
class FullTextMenuTest : public SteppingTest {
  protected:
    // The full text's menu popped by a right press on the text, answered by `pick`.
    void choose(Form1& f, const QString& pick) {
        // The answer has to be queued before the press, because the press is what pops the menu up
        // and uses the answer.
        dialogs.queueMenuPick(pick);
        platform::testing::click(f.AllWordMainPicture, vbRightButton);
    }
    // The lesson on disk gets `sentences` sentences, so that a reload shows in AllSenCount.
    void growLesson(int sentences) { writeLesson(course(1), 2, lesson(sentences)); }
    // The messages shown since the last look.
    QList<platform::testing::ScriptedDialogs::Message> newMessages() {
        // shownMessages() keeps growing, so only the part past the mark is returned and the mark
        // moves to the end. With five shown and three seen, the last two come back and a second
        // call returns nothing. A call whose result is dropped clears what came before.
        QList<platform::testing::ScriptedDialogs::Message> shown =
            shownMessages().mid(seenMessages_);
        seenMessages_ = shownMessages().size();
        return shown;
    }
    qsizetype seenMessages_ = 0;
};

// ---- Text style and sentence order ----

TEST_F(FullTextMenuTest, TextStyleEndsWithTheChosenStyleAndReloads) {
    // Each style is chosen from both starting states, which shows that an item sets its style and
    // does not toggle it.
    const struct {
        int before;
        const char16_t* pick;
        int after;
    } cases[] = {
        {1, u"中英对照", 1}, {0, u"中英对照", 1}, {1, u"英文模式", 0}, {0, u"英文模式", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.pick).toStdString() + " from " +
                     std::to_string(c.before));
        Form1& f = lessonOf(3, 1);
        f.AllChineseCheck = c.before;
        // The open lesson has three sentences and the file now has four, so a count of 4 can come
        // only from a reload.
        growLesson(4);
        choose(f, QString::fromUtf16(c.pick));
        EXPECT_EQ(f.AllChineseCheck.toVal(), c.after);
        // The items stand in the reverse order of the values: 1 ticks item 0, and 0 ticks item 1.
        EXPECT_EQ(ticks(form2().TextStyle), QList<int>{1 - c.after});
        EXPECT_EQ(f.AllSenCount.toVal(), 4) << "the lesson is loaded again";
        platform::forms::Forms::reset();
    }
}

TEST_F(FullTextMenuTest, EveryOrderItemSetsTheOrderAndReloads) {
    // The stored text is the index of the menu item. The indexes skip 2 and 5, which this table
    // does not choose. The last column matters only where it says "ListOrder": those rows expect
    // the list to carry scores.
    const struct {
        const char16_t* pick;
        int item, om;
        const char* stored;
        const char* called;
    } cases[] = {
        {u"课文顺序", 0, 1, "0", "SelectOrder"}, {u"字母顺序", 1, 2, "1", nullptr},
        {u"长度顺序", 3, 3, "3", nullptr},       {u"长度逆序", 4, 4, "4", nullptr},
        {u"难度顺序", 6, 5, "6", "ListOrder"},   {u"难度逆序", 7, 6, "7", "ListOrder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.pick).toStdString());
        Form1& f = lessonOf(3, 1);
        // Read before the row is moved away, so that the layout after the reload can be compared
        // with it.
        const float secondRow = f.EnglishTextLabel(2).top();
        if (c.om == 1) {
            // Lesson order shows sentence 1 first, which saves the lesson as it stands in
            // memory: the reload shows in the rows laid out again.
            f.EnglishTextLabel(2).setTop(-5000);
        } else {
            growLesson(4);
        }
        choose(f, QString::fromUtf16(c.pick));
        EXPECT_EQ(f.om.toVal(), c.om);
        EXPECT_EQ(f.TM57.toText(), QString::fromLatin1(c.stored));
        EXPECT_EQ(ticks(form2().LessonOrder), QList<int>{c.item});
        if (c.om == 1) {
            EXPECT_FLOAT_EQ(f.EnglishTextLabel(2).top(), secondRow) << "the lesson is loaded again";
        } else {
            EXPECT_EQ(f.AllSenCount.toVal(), 4) << "the lesson is loaded again";
        }
        // Lesson order goes back to sentence 1; a sorted order lists every sentence (the
        // difficulty orders by their scores) and makes its first item current.
        if (c.om == 1) {
            EXPECT_EQ(f.f.toVal(), 1);
        } else {
            ASSERT_EQ(f.List4.listCount(), 4);
            // Both sides are truth values, so this checks two things: a difficulty order has its
            // ":" at index 3, after a score of three characters, and the other sorted orders do
            // not have one there.
            EXPECT_EQ(f.List4.list(0).indexOf(QLatin1Char(':')) == 3,
                      c.called && QLatin1String(c.called) == "ListOrder")
                << f.List4.list(0).toStdString();
            // The part of a list item after its first "*" is a sentence number, read here from the
            // first item.
            EXPECT_EQ(f.f.toVal(), f.List4.list(0).section(QLatin1Char('*'), 1).toInt());
            EXPECT_EQ(f.SenNumLabel(1).caption(), u"01."_s);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(FullTextMenuTest, TheOrderAndTheNotebookChosenReachTheSettingsFile) {
    // Leaving through the exit button would end the program, so the end action is replaced by one
    // that does nothing and the saved values can still be read.
    platform::forms::Forms::setEndAction([] {});
    Form1& f = lessonOf(3, 1);
    choose(f, u"字母顺序"_s);
    choose(f, u"第3笔记本"_s);
    EXPECT_EQ(f.NoteBookIndex.toVal(), 3);
    f.ExitCommand_Click();
    // The saved order is the index of the menu item, 1 for the alphabetical order, while the
    // notebook is saved by its number counted from 1.
    EXPECT_EQ(savedValue(166), u"1"_s);
    EXPECT_EQ(savedValue(58), u"3"_s);
}

// ---- Key sentences ----

TEST_F(FullTextMenuTest, KeySentenceDisplayColoursTheKeySentencesAndMovesItsItems) {
    // Another colour than the default highlight, which every label carries behind its
    // transparent back from the opening on.
    const int highlight = platform::forms::rgb(0, 255, 255);
    // The two colour items go with the highlight: they are expected to show only in the row that
    // also expects highlighted labels.
    const struct {
        const char16_t* pick;
        int item;
        bool colourItemShown;
        bool highlighted;
    } cases[] = {{u"重点句加标记符", 0, false, false},
                 {u"重点句高亮显示", 1, true, true},
                 {u"不显示重点句", 2, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.pick).toStdString());
        Form1& f = lessonOf(3, 1);
        Form2& m = form2();
        f.SenColor = highlight;
        // Sentence 2 is a key sentence: its labels are opaque.
        f.f = 2;
        f.ShowSentence();
        // SenWordOffset counts the words before the sentence, so its first word is one further on:
        // an offset of 4 gives label 5.
        const int first = static_cast<int>(f.SenWordOffset.toVal()) + 1;
        // A key sentence is recorded in two places, the opaque back of its word labels and the
        // "@#" at the end of its record. Both are set by hand here, because the labels and the
        // marker image are checked separately below.
        f.AllWordTextLabel(first).setBackStyle(1);
        f.BasicLabel(2).setCaption(f.BasicLabel(2).caption() + u"@#"_s);
        choose(f, QString::fromUtf16(c.pick));
        EXPECT_EQ(ticks(m.KeySenMode), QList<int>{c.item});
        EXPECT_EQ(m.KeySenMode(3).isVisible(), c.colourItemShown);
        EXPECT_EQ(m.KeySenMode(4).isVisible(), c.colourItemShown);
        EXPECT_EQ(f.TM25.toText(), QString::number(c.item));
        // With the highlight off, the labels take the colour of the picture behind them, so an
        // opaque label no longer stands out.
        const int expected = c.highlighted ? highlight : f.AllWordTextPicture.backColor();
        EXPECT_EQ(f.AllWordTextLabel(first).backColor(), expected);
        EXPECT_EQ(f.AllWordTextLabel(0).backColor(), expected);
        EXPECT_EQ(f.AllWordTextLabel(0).backStyle(), 0) << "the template stays transparent";
        // The label just before the sentence's first word belongs to sentence 1, which is no key
        // sentence.
        EXPECT_NE(f.AllWordTextLabel(first - 1).backColor(), highlight)
            << "a plain label keeps its own";
        EXPECT_EQ(f.KeyImage(2).isVisible(), c.item == 0) << "the marker only in the marker state";
        platform::forms::Forms::reset();
    }
}

TEST_F(FullTextMenuTest, EveryKeySentenceActionRunsItsOwnProcedure) {
    // The three bulk marking items are checked by what they write into the lesson (the
    // catalogue's key-sentence tests choose them by caption); the notebook import, by its answer
    // to a lesson without key sentences (the catalogue's notebook tests import them).
    const struct {
        const char16_t* pick;
        const char16_t* says;
    } cases[] = {{u"将本课所有重点句导入笔记本", u"本课没有重点句"}};
    Form1& f = lessonOf(3, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.pick).toStdString());
        // Drops the messages left from opening the lesson or from an earlier row, so that the
        // count of one below belongs to this choice alone.
        newMessages();
        choose(f, QString::fromUtf16(c.pick));
        const auto shown = newMessages();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].text, QString::fromUtf16(c.says));
    }
}

TEST_F(FullTextMenuTest, AllOrKeySentencesMoveTheDisplayItems) {
    // An empty setting is expected to act like "1", the highlight, so the colour items come back
    // in both cases.
    const struct {
        const char* tm25;
        bool colourItemShown;
    } cases[] = {{"0", false}, {"1", true}, {"2", false}, {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tm25);
        Form1& f = lessonOf(3, 1);
        Form2& m = form2();
        // The lesson's second sentence is a key sentence.
        writeLesson(course(1), 2,
                    lessons::joinRecords({record(1), record(2) + u"@#"_s, record(3)}));
        // The file was rewritten behind the open lesson, so it has to be loaded before the
        // key-sentence view can find the marked sentence.
        f.LoadData();
        choose(f, u"只显示重点句"_s);
        EXPECT_EQ(f.ShowLessonMode.toVal(), 1);
        EXPECT_EQ(f.AllSenCount.toVal(), 1);
        EXPECT_EQ(ticks(m.ShowTextMode), QList<int>{1});
        for (int i = 0; i <= 2; ++i) {
            EXPECT_FALSE(m.KeySenMode(i).isVisible()) << i;
        }
        // Set between the two choices, so that the way back to the full text is what has to read
        // it and decide about the colour items.
        f.TM25 = QString::fromLatin1(c.tm25);
        choose(f, u"显示全文"_s);
        EXPECT_EQ(f.ShowLessonMode.toVal(), 0);
        EXPECT_EQ(f.AllSenCount.toVal(), 3) << "every sentence again";
        EXPECT_EQ(ticks(m.ShowTextMode), QList<int>{0});
        for (int i = 0; i <= 2; ++i) {
            EXPECT_TRUE(m.KeySenMode(i).isVisible()) << i;
        }
        EXPECT_EQ(m.KeySenMode(3).isVisible(), c.colourItemShown);
        EXPECT_EQ(m.KeySenMode(4).isVisible(), c.colourItemShown);
        platform::forms::Forms::reset();
    }
}

TEST_F(FullTextMenuTest, TheKeySentenceColourIsTakenOnlyWhenChosen) {
    Form1& f = lessonOf(3, 1);
    choose(f, u"重点句高亮显示"_s);
    f.AllWordTextLabel(3).setBackStyle(1);
    f.SenColor = 0x00ffff;
    const int before = f.AllWordTextLabel(3).backColor();
    // An empty answer stands for a cancelled colour dialog, after which the stored colour and the
    // opaque label must both be as they were.
    dialogs.queueColor(std::nullopt);
    choose(f, u"设置重点句高亮色"_s);
    EXPECT_EQ(f.SenColor.toVal(), 0x00ffff);
    EXPECT_EQ(f.AllWordTextLabel(3).backColor(), before);
    dialogs.queueColor(0);  // black stays black for key sentences
    choose(f, u"设置重点句高亮色"_s);
    EXPECT_EQ(f.SenColor.toVal(), 0);
    EXPECT_EQ(f.AllWordTextLabel(3).backColor(), 0);
    EXPECT_EQ(ticks(form2().KeySenMode), QList<int>{1});
}

TEST_F(FullTextMenuTest, TheKeySentenceTipShowsOnceWhicheverCaptionAndEvenWhenHidden) {
    Form1& f = lessonOf(3, 1);
    Form2& m = form2();
    choose(f, u"将当前句设为重点句"_s);
    EXPECT_TRUE(lessons::isKeySentence(f.BasicLabel(static_cast<int>(f.f.toVal())).caption()));
    EXPECT_FALSE(f.AllSetWord) << "held only around the toggle";
    auto shown = newMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, u"已将当前句子设为重点句（快捷键：Ctrl+鼠标点击句子）"_s);
    EXPECT_EQ(shown[0].icon, vbInformation);
    EXPECT_EQ(shown[0].title, u"提示"_s);
    // The other caption, later: silent. The word menu's twin shares the count.
    f.AllWordTextLabel(1).setBackStyle(1);
    f.f = 1;
    f.ShowSentence();
    choose(f, u"取消当前句为重点句"_s);
    EXPECT_TRUE(newMessages().isEmpty());
    // The count rises with each use and not with each tip: the first use showed the tip and made
    // it 1, the second was silent and made it 2.
    EXPECT_EQ(m.KeySenTipCount, 2);

    // Only key sentences shown: the item is hidden; reached anyway, the first use still tips.
    platform::forms::Forms::reset();
    Form1& g = lessonOf(3, 1);
    // Skips all messages shown so far, including those of the windows before the reset, by moving
    // the mark to the end directly.
    seenMessages_ = shownMessages().size();
    g.ShowLessonMode = 1;
    form2().SetKeySen.setVisible(false);  // as the key-sentence view leaves it
    choose(g, u"将当前句设为重点句"_s);
    EXPECT_TRUE(newMessages().isEmpty()) << "hidden, it cannot be chosen";
    // Calls the handler itself, since a hidden item cannot be picked. The failed pick above must
    // not have used up the first-time tip, so it appears now and is gone at the next call.
    form2().SetKeySen_Click();
    EXPECT_EQ(newMessages().size(), 1);
    form2().SetKeySen_Click();
    EXPECT_TRUE(newMessages().isEmpty());
}

// ---- New words ----

TEST_F(FullTextMenuTest, NewWordDisplayKeepsTheHighlightColourAside) {
    const int red = platform::forms::rgb(255, 0, 0);
    Form1& f = lessonOf(3, 1);
    Form2& m = form2();
    // Word 2 of the text and of the current sentence show a new word.
    f.WordColor = red;
    // Left empty so that the first choice below has to fill it. New words are told by their
    // colour, which is why WordColor and the labels of word 2 get the same red while word 1 keeps
    // its own.
    f.LastWordColor = Variant();
    f.AllWordTextLabel(2).setForeColor(red);
    f.SenWordLabel(2).setForeColor(red);

    choose(f, u"生词下方加标记符"_s);
    EXPECT_EQ(f.ShowKeyMode.toVal(), 1);
    EXPECT_EQ(f.AllWordTextLabel(2).foreColor(), kNeutral);
    EXPECT_EQ(f.SenWordLabel(2).foreColor(), kNeutral);
    EXPECT_TRUE(f.WordShape(2).isVisible());
    EXPECT_FALSE(f.WordShape(1).isVisible());
    // Leaving the highlight moves the red here and puts the neutral colour in its place.
    EXPECT_EQ(f.LastWordColor.toVal(), red);
    EXPECT_FALSE(m.nlf(7).isVisible());
    // Twice: the neutral colour is not set aside over the highlight.
    choose(f, u"生词下方加标记符"_s);
    // At the second choice WordColor is already neutral. Setting that aside too would lose the
    // red, and the highlight could not come back.
    EXPECT_EQ(f.LastWordColor.toVal(), red);
    EXPECT_EQ(f.WordColor.toVal(), kNeutral);

    // The new-word marker under a word of the current sentence goes with the marker state.
    f.KeyWordPicture(2).setVisible(true);
    choose(f, u"不显示生词"_s);
    EXPECT_FALSE(f.WordShape(2).isVisible());
    EXPECT_FALSE(f.KeyWordPicture(2).isVisible());
    // Item 4 is the highlight and item 5 shows no new words; items 6 and 7 are expected to be
    // visible only with the highlight.
    EXPECT_EQ(ticks(m.nlf), QList<int>{5});
    EXPECT_FALSE(m.nlf(6).isVisible());
    f.KeyWordPicture(2).setVisible(true);
    choose(f, u"生词高亮显示"_s);
    EXPECT_EQ(f.ShowKeyMode.toVal(), 2);
    EXPECT_FALSE(f.KeyWordPicture(2).isVisible()) << "the highlight needs no marker";
    EXPECT_EQ(f.WordColor.toVal(), red) << "the colour in use before";
    EXPECT_EQ(f.AllWordTextLabel(2).foreColor(), red);
    EXPECT_EQ(f.SenWordLabel(2).foreColor(), red);
    EXPECT_NE(f.AllWordTextLabel(1).foreColor(), red) << "plain words stay plain";
    EXPECT_EQ(ticks(m.nlf), QList<int>{4});
    EXPECT_TRUE(m.nlf(6).isVisible());
    EXPECT_TRUE(m.nlf(7).isVisible());

    // The highlight colour: a cancel changes nothing, black is kept as RGB(1, 1, 1).
    dialogs.queueColor(std::nullopt);
    choose(f, u"设置生词高亮色"_s);
    EXPECT_EQ(f.WordColor.toVal(), red);
    dialogs.queueColor(0);
    choose(f, u"设置生词高亮色"_s);
    EXPECT_EQ(f.WordColor.toVal(), 0x010101);
    EXPECT_EQ(f.AllWordTextLabel(2).foreColor(), 0x010101);
    EXPECT_NE(f.AllWordTextLabel(2).foreColor(), f.AllWordTextLabel(0).foreColor())
        << "still recognisable as a new word";
    // Choosing a highlight colour leaves the colour set aside alone, so it still holds the red
    // from before.
    EXPECT_EQ(f.LastWordColor.toVal(), red);
    EXPECT_EQ(ticks(m.nlf), QList<int>{4});

    // The how-to item only explains.
    choose(f, u"添加/取消生词"_s);
    EXPECT_TRUE(shownMessages().last().text.startsWith(u"添加生词方法："_s));
}

TEST_F(FullTextMenuTest, TheHighlightWithNoColourSetAsideKeepsNewWordsApart) {
    Form1& f = lessonOf(3, 1);
    f.WordColor = kNeutral;
    // With the neutral colour in use and nothing set aside, there is no earlier highlight to
    // return to. The neutral colour has to stay, not be replaced by the empty value.
    f.LastWordColor = Variant();
    choose(f, u"生词高亮显示"_s);
    EXPECT_EQ(f.WordColor.toVal(), kNeutral);
}

// ---- Notebooks and notes ----

TEST_F(FullTextMenuTest, ChoosingANotebookLoadsItsText) {
    const QString folder = u"\\Book\\我的笔记本"_s;
    for (const bool withFile : {true, false}) {
        SCOPED_TRACE(withFile);
        Form1& f = lessonOf(3, 1);
        makeFolder(folder);
        if (withFile) {
            writeRtf(folder + u"\\20.dat"_s, u"*entry20#*"_s);
        } else {
            // The first round leaves a file for notebook 20 behind, and without this removal the
            // second round would read it.
            QFile::remove(platform::files::resolve(folder + u"\\20.dat"_s));
        }
        choose(f, u"第20笔记本"_s);
        EXPECT_EQ(f.NoteBookIndex.toVal(), 20);
        // A notebook without a file opens as a lone "*", the text of a list with no records.
        EXPECT_EQ(f.RichTextBox1.text(), withFile ? u"*entry20#*"_s : u"*"_s);
        // The items count from 0 and the notebooks from 1, so notebook 20 is item 19.
        EXPECT_EQ(ticks(form2().CurrentNoteIndex), QList<int>{19});
        // The ticked one again reads its file again.
        writeRtf(folder + u"\\20.dat"_s, u"*changed#*"_s);
        choose(f, u"第20笔记本"_s);
        EXPECT_EQ(f.RichTextBox1.text(), u"*changed#*"_s);
        platform::forms::Forms::reset();
    }
}

TEST_F(FullTextMenuTest, TheNotebookItemAddsOutsideAndDeletesInsideANotebook) {
    makeFolder(u"\\Book\\我的笔记本"_s);
    Form1& f = lessonOf(6, 1);
    f.RichTextBox1.setText(u"*"_s);
    choose(f, u"将当前句导入笔记本"_s);
    EXPECT_TRUE(f.Picture7(23).isVisible()) << "the notice after the import";
    EXPECT_EQ(lessons::splitRecords(read(u"\\Book\\我的笔记本\\1.dat"_s)).size(), 1);
    // A notebook open as a lesson (the lesson itself stands in for it).
    const auto asNotebook = [&] {
        // The same menu item adds or deletes according to its caption. Both the book and the
        // caption are set again before each deletion, since the pick finds the item only under
        // that caption.
        f.CurrentBook = u"我的笔记本"_s;
        form2().ToNote.setCaption(u"将当前句从笔记本中删除"_s);
    };
    asNotebook();
    f.ShowLessonMode = 1;
    newMessages();
    choose(f, u"将当前句从笔记本中删除"_s);
    // In the key-sentence view the deletion is refused with a message, and all six sentences must
    // remain.
    EXPECT_EQ(f.AllSenCount.toVal(), 6);
    auto shown = newMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, u"请切换回“显示全文”模式再删除"_s);
    f.ShowLessonMode = 0;
    for (int i = 0; i < 3; ++i) {
        asNotebook();
        choose(f, u"将当前句从笔记本中删除"_s);
    }
    EXPECT_EQ(f.AllSenCount.toVal(), 3) << "three taken out";
    shown = newMessages();
    ASSERT_EQ(shown.size(), 1) << "the tip only at the first deletion";
    EXPECT_EQ(shown[0].text, u"已将当前句从笔记本中删除（快捷键：Shift+鼠标点击句子）"_s);
}

TEST_F(FullTextMenuTest, RenamingNotebookNChangesOnlyItsTitleAndSurvivesARestart) {
    // The titles stand between "^" in the order of the notebooks, so node 1, counted from 0, is
    // the second title and the only one that may change.
    writeBookList(u"我的笔记本"_s, u"^一^二^三^"_s);
    Form1& f = lessonOf(3, 1);
    f.CurrentBook = u"我的笔记本"_s;
    f.LessonIndex = 2;
    f.NodeIndex = 1;
    form2().irk(0).setVisible(true);  // as a notebook's opening shows it
    const QString nodeBefore = f.TreeView1.nodeText(1);
    choose(f, u"重命名笔记本"_s);
    EXPECT_TRUE(f.Picture7(53).isVisible());
    EXPECT_EQ(f.Picture7(53).left(), f.Picture7(20).left());
    EXPECT_EQ(f.Picture7(53).top(), f.Picture7(20).top());
    EXPECT_EQ(f.Text1(9).text(), nodeBefore);

    // Blank: nothing changes.
    f.Text1(9).setText(u"  "_s);
    // Button 34 confirms and button 35 further down cancels. Confirming a blank title closes the
    // panel but leaves the file untouched.
    platform::testing::click(f.Command12(34));
    EXPECT_EQ(read(u"\\SETTING\\BookList\\我的笔记本.dat"_s), u"^一^二^三^"_s);
    EXPECT_FALSE(f.Picture7(53).isVisible());

    choose(f, u"重命名笔记本"_s);
    f.Text1(9).setText(u"单词^本"_s);
    platform::testing::click(f.Command12(34));
    // The "^" typed into the title is stored as its full-width form. Kept as it was, it would
    // split the title in two and shift each later notebook by one place.
    EXPECT_EQ(read(u"\\SETTING\\BookList\\我的笔记本.dat"_s), u"^一^单词＾本^三^"_s);
    EXPECT_EQ(f.TreeView1.nodeText(1), u"单词＾本"_s);
    EXPECT_EQ(form2().CurrentNoteIndex(1).caption(), u"单词＾本"_s);
    EXPECT_EQ(form2().CurrentNoteIndex(0).caption(), u"一"_s);
    EXPECT_FALSE(f.Picture7(53).isVisible());

    // Cancel only hides.
    choose(f, u"重命名笔记本"_s);
    f.Text1(9).setText(u"别的"_s);
    platform::testing::click(f.Command12(35));
    EXPECT_FALSE(f.Picture7(53).isVisible());
    EXPECT_EQ(form2().CurrentNoteIndex(1).caption(), u"单词＾本"_s);

    // The windows are dropped and opened anew, so the caption checked below can come only from the
    // saved file.
    platform::forms::Forms::reset();
    form();
    EXPECT_EQ(form2().CurrentNoteIndex(1).caption(), u"单词＾本"_s);
}

// ---- Sentence editing and the edition ----

TEST_F(FullTextMenuTest, SentenceEditingIsRefusedInTheClickToReadEdition) {
    Form1& f = lessonOf(3, 1);
    f.CurrentBook = u"三年级上册点读版"_s;
    for (const char16_t* pick : {u"修改句子", u"拆分句子", u"删除句子"}) {
        SCOPED_TRACE(QString::fromUtf16(pick).toStdString());
        // Each editing item must answer with the refusal alone; the count after the loop shows
        // that none of the three touched the lesson.
        choose(f, QString::fromUtf16(pick));
        const auto shown = newMessages();
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].text, u"句子编辑功能只能在动画版中使用"_s);
        EXPECT_EQ(shown[0].style, vbOKOnly) << "OK only, no icon";
        EXPECT_EQ(shown[0].title, platform::forms::applicationTitle());
    }
    EXPECT_EQ(f.AllSenCount.toVal(), 3);
    f.CurrentBook = u"三年级上册动画版"_s;
    choose(f, u"删除句子"_s);
    EXPECT_EQ(f.AllSenCount.toVal(), 2) << "the sentence taken out";
    EXPECT_EQ(newMessages().last().text, u"已将当前句从本课删除"_s);
}

TEST_F(FullTextMenuTest, MergingNeedsTheLessonOrderAndAnInnerSentence) {
    Form1& f = lessonOf(4, 1);
    // On sentence 1 merging with the one before is not offered; on the last, with the next.
    f.f = 1;
    f.ShowSentence();
    EXPECT_FALSE(form2().TwoSen(0).isEnabled());
    EXPECT_TRUE(form2().TwoSen(1).isEnabled());
    newMessages();
    choose(f, u"将当前句与下一句合并"_s);
    // Four sentences become three here and two after the second merge, which joins the last
    // sentence to the one before it.
    EXPECT_EQ(f.AllSenCount.toVal(), 3) << "sentences 1 and 2 are one";
    EXPECT_EQ(f.f.toVal(), 1);
    auto shown = newMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text, u"句子合并完成！"_s);
    EXPECT_EQ(shown[0].style, vbInformation);
    f.f = 3;
    f.ShowSentence();
    EXPECT_FALSE(form2().TwoSen(1).isEnabled());
    choose(f, u"将当前句与上一句合并"_s);
    EXPECT_EQ(f.AllSenCount.toVal(), 2);
    EXPECT_EQ(f.f.toVal(), 2) << "the merged sentence at the previous place";
    newMessages();
    // In a sorted order both only refuse.
    f.f = 2;
    f.ShowSentence();
    sortedOrder(f, {2, 1});
    for (int index : {0, 1}) {
        // The handlers are called directly, so the refusal is tested for both directions whether
        // or not the items are enabled at this sentence. Two messages and an unchanged count show
        // that neither merged anything.
        form2().TwoSen_Click(index);
    }
    shown = newMessages();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].text, u"请在设置菜单“句子排序”中选择“课文顺序”后使用此功能"_s);
    EXPECT_EQ(f.AllSenCount.toVal(), 2);
}

TEST_F(FullTextMenuTest, TheEditionItemNamesAndOpensTheOtherEdition) {
    Form1& f = lessonOf(3, 1);
    EXPECT_EQ(form2().ytg(6).caption(), u"切换至动画版"_s);
    // This catalogue has no animated edition: the lesson reopens in full text.
    f.ModeIndex = 13;
    choose(f, u"切换至动画版"_s);
    // Only the mode changes when the other edition is missing: the course and lesson 2 stay as
    // they were.
    EXPECT_EQ(f.ModeIndex.toVal(), 1);
    EXPECT_EQ(f.CurrentBook, catalogue::gradeBookCourses().at(0));
    EXPECT_EQ(f.LessonIndex.toVal(), 2);
    // From the first book's animated edition to its first page, in page click-to-read.
    f.CurrentBook = u"三年级上册动画版"_s;
    f.LessonIndex = 1;
    // The book was changed by hand, so the caption has to be changed by hand as well; the pick
    // would not find the item otherwise.
    form2().ytg(6).setCaption(u"切换至点读版"_s);
    choose(f, u"切换至点读版"_s);
    EXPECT_EQ(f.ModeIndex.toVal(), 13);
    EXPECT_EQ(f.CurrentBook, u"三年级上册点读版"_s);
    EXPECT_EQ(f.LessonIndex.toVal(), 1);
}

// ---- Statistics and display items ----

TEST_F(FullTextMenuTest, TheStudyCountsSwitchTwiceGivesTheFirstStateBack) {
    Form1& f = lessonOf(3, 1);
    Form2& m = form2();
    const QString first = m.ShowNumForm.caption();
    const QString firstSlot = f.TM52.toText();
    EXPECT_EQ(first, u"隐藏句子学习次数"_s) << "an empty TM52 shows the counts";
    choose(f, first);
    EXPECT_EQ(m.ShowNumForm.caption(), u"显示句子学习次数"_s);
    // The caption names what a click will do and so is the opposite of the state: "0" goes with
    // the offer to show the counts, "1" with the offer to hide them.
    EXPECT_EQ(f.TM52.toText(), u"0"_s);
    EXPECT_FALSE(form32().isVisible());
    choose(f, m.ShowNumForm.caption());
    EXPECT_EQ(m.ShowNumForm.caption(), first);
    EXPECT_EQ(f.TM52.toText(), u"1"_s);
    // The numbers item runs the numbers switch.
    const QString numbers = m.ShowIndex.caption();
    choose(f, numbers);
    EXPECT_NE(m.ShowIndex.caption(), numbers);
    // Greyed out in flowing text: neither can be chosen.
    m.ShowIndex.setEnabled(false);
    m.ShowNumForm.setEnabled(false);
    const QString caption = m.ShowNumForm.caption();
    // A greyed item cannot be picked, so the caption has to be the same afterwards.
    choose(f, caption);
    EXPECT_EQ(m.ShowNumForm.caption(), caption);
    Q_UNUSED(firstSlot);
}

TEST_F(FullTextMenuTest, TheExamCentreOpensCentredWithTheWholeTextOrIsRefused) {
    Form1& f = lessonOf(3, 1);
    platform::forms::PictureBox& exam = f.Picture7(84);
    // Refused while only key sentences are shown.
    f.ShowLessonMode = 1;
    // A value that opening the panel would overwrite: still "x" after the refusal, and 0 once the
    // exam centre opens.
    f.TM58 = u"x"_s;
    choose(f, u"考试中心"_s);
    auto shown = newMessages();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].text,
              u"“只显示重点句”模式下不能进行考试，请切换至“显示全文”模式后再进行考试。"_s);
    EXPECT_FALSE(exam.isVisible());
    EXPECT_EQ(f.TM58.toText(), u"x"_s);

    f.ShowLessonMode = 0;
    // The first option is disabled, the second chosen and TM59 set to "1", each the opposite of
    // what the opening must bring about, so none of the checks below can pass by accident.
    f.Option1(0).setEnabled(false);
    f.Option1(1).setValue(true);
    f.TM59 = u"1"_s;
    // An odd width shows the rounding: the exact half would be 2100.5, but the position is worked
    // out from 2100.
    exam.setWidth(4201);
    exam.setHeight(3600);
    choose(f, u"考试中心"_s);
    EXPECT_TRUE(exam.isVisible());
    // Whole halves: 4201 \ 2 is 2100.
    const auto halfOf = [](float twips) { return *platform::runtime::intDiv(twips, 2); };
    EXPECT_EQ(exam.left(), halfOf(f.width()) - 2100);
    EXPECT_EQ(exam.top(), halfOf(f.height()) - 1800);
    EXPECT_TRUE(f.Option1(0).isEnabled());
    EXPECT_TRUE(f.Option1(0).value());
    EXPECT_EQ(f.TM59.toText(), u"0"_s);
    EXPECT_EQ(f.TM58.toVal(), 0);
    EXPECT_FALSE(form32().isVisible());
    platform::testing::click(f.Command12(37));
    EXPECT_FALSE(exam.isVisible());
}

TEST_F(FullTextMenuTest, TheOverviewAndTheTimingPanelOpen) {
    Form1& f = lessonOf(3, 1);
    choose(f, u"学习概况"_s);
    EXPECT_TRUE(f.Picture7(46).isVisible()) << "filled by StudyFace, then shown";
    EXPECT_FALSE(f.Timer25(20).enabled()) << "the study clock stopped while it is open";
    EXPECT_FALSE(form32().isVisible());
    // Read before the panel opens, to show that this one stays at its place and is not centred as
    // the exam centre is.
    const float left = f.Picture7(20).left();
    choose(f, u"语音调整"_s);
    EXPECT_TRUE(f.Picture7(20).isVisible());
    EXPECT_EQ(f.Picture7(20).left(), left) << "where it stands";
    platform::testing::click(f.Command12(22));
    EXPECT_FALSE(f.Picture7(20).isVisible());
}

TEST_F(FullTextMenuTest, TheScoreDisplayModesTickAndKeepTheirMode) {
    Form1& f = lessonOf(3, 1);
    Form4& scores = form4();
    // Pairs each menu with the setting it must write. These menus belong to Form4, so their items
    // are chosen directly and not through the pop-up on the full text.
    const struct {
        Form4::MenuArray* list;
        Variant* stored;
    } lists[] = {{&scores.StudyWin, &f.TM61}, {&scores.BookStudyList, &f.TM60}};
    for (const auto& l : lists) {
        // Starting with 2 and going to 0 shows the tick moving. The caption counts from 1, so item
        // 2 reads as mode 3.
        for (int n : {2, 0, 0}) {  // the ticked one chosen again applies again
            (*l.list)(n).choose();
            EXPECT_EQ(ticks(*l.list), QList<int>{n});
            EXPECT_EQ(l.stored->toText(), QString::number(n));
            EXPECT_EQ(scoreWindow().Label15.caption(), u"显示模式%1"_s.arg(n + 1));
            if (l.list == &scores.BookStudyList) {
                // The exam scores' menu also says what the list's scores are.
                const char16_t* const explanations[] = {u"列表中的分数为本册每课和每次的考试得分",
                                                        u"列表中的分数为本册每课最近一次的考试得分",
                                                        u"列表中的分数为当前课每次考试得分"};
                EXPECT_EQ(scoreWindow().Label8.caption(), QString::fromUtf16(explanations[n]));
            }
        }
    }
}

TEST_F(FullTextMenuTest, AStoredDisplayModeOutsideTheListTicksNothing) {
    writePlain(u"\\SETTING\\SetFile.dat"_s, QString());
    Form1& f = made();
    // Neither value is an item number, so loading must leave both lists without a tick instead of
    // falling back to the first item.
    f.TM60 = u"x"_s;
    f.TM61 = u"x"_s;
    f.load();
    EXPECT_TRUE(ticks(form4().BookStudyList).isEmpty());
    EXPECT_TRUE(ticks(form4().StudyWin).isEmpty());
}

// ---- On screen ----

TEST_F(FullTextMenuTest, TheOpenedPanelsShowInFullAndTakeClicksAtTheirPlaces) {
    writeBookList(u"我的笔记本"_s, u"^一^二^"_s);
    Form1& f = lessonOf(3, 1);
    f.show();
    // The window is painted before anything is compared, and again after each panel opens, so that
    // the checks see the panel as drawn.
    platform::testing::paintNow();

    choose(f, u"考试中心"_s);
    platform::testing::paintNow();
    const std::initializer_list<platform::forms::Control*> exam = {
        &f.Command12(38), &f.Command12(39), &f.Command12(37)};
    for (platform::forms::Control* c : exam) {
        expectShown(f, *c);
    }
    // Closes the panel before the next one opens, so that it cannot cover the controls checked
    // there. The click also shows that the button works at its place.
    platform::testing::click(f.Command12(37));

    choose(f, u"语音调整"_s);
    platform::testing::paintNow();
    expectShown(f, f.Command12(22));
    expectShown(f, f.Text1(0), true, false);
    platform::testing::click(f.Command12(22));

    f.CurrentBook = u"我的笔记本"_s;
    f.NodeIndex = 1;
    // The rename item is picked through the menu, which works only while it is visible; opening a
    // notebook would show it, and here that is done by hand.
    form2().irk(0).setVisible(true);
    choose(f, u"重命名笔记本"_s);
    platform::testing::paintNow();
    const std::initializer_list<platform::forms::Control*> rename = {
        &f.RenameTitleLabel, &f.RenamePromptLabel, &f.Command12(34), &f.Command12(35),
        &f.Command12(36)};
    for (platform::forms::Control* c : rename) {
        expectShown(f, *c);
    }
    expectShown(f, f.Text1(9));
}

}  // namespace
}  // namespace Didede
