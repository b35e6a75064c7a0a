// The word study panel: stepping through the lesson's new words, the panel's refresh and layout,
// its sub-views, the four choice options, its buttons and mouse, and the automatic cycle's two
// pauses.
#include <algorithm>
#include <tuple>

#include <QFile>
#include <QImage>

#include "Didede/dictionary/dictionary_fixture.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "platform/files/paths.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

namespace actions = platform::testing;
using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;

// Base for every test here: it opens the lesson on the panel and sets the menu choices the panel
// depends on. The tests then call the form's handlers directly or advance the simulated clock, and
// read the outcome from the form's fields, captions and timers. The form is shared, so a
// table-driven test has to put back what its last case changed before the next one starts.
class WordPanel : public WordTest {
  protected:
    // The lesson open on the word study panel (mode 6), browsing, manual.
    Form1& onPanel(const QStringList& records = wordLesson()) {
        // The two mode fields are set before ModeSelect, which takes no argument and so has to
        // find the mode there. The sub-view is chosen afterwards, so a test starts in browsing
        // whatever the mode switch left.
        Form1& f = onWords(records);
        f.ModeIndex = 6;
        f.TabModeIndex = 6;
        f.ModeSelect();
        pickView(0);
        f.WordAutoMode = false;
        return f;
    }
    // Items 0, 1 and 2 are browse, covered meaning and choice. ViewIndex counts from one, so item
    // 1 gives ViewIndex 2, and the choice picture shows for item 2 alone. This sets state only: a
    // test has to call WordChineseSet or WordView afterwards to have the panel redrawn for the new
    // view.
    static void pickView(int item) {
        Form2& m = form2();
        for (int i = 0; i <= 2; ++i) {
            m.WordLate(i).setChecked(i == item);
        }
        platform::forms::Forms::get<Form1>().SelectModePicture.setVisible(item == 2);
        platform::forms::Forms::get<Form1>().ViewIndex = item + 1;
    }
    // Checks the one entry whose index equals the item and unchecks the others. An item that is
    // not among the indexes leaves nothing checked. Item 0 means that the sentence is not read.
    static void readSentenceTimes(int item) {
        Form2& m = form2();
        for (int i : m.RecordModeReadSet.indexes()) {
            m.RecordModeReadSet(i).setChecked(i == item);
        }
    }
};

TEST_F(WordPanel, NextWordWalksTheNewWordsOfTheWholeLessonAndStopsAtTheLast) {
    Form1& f = onPanel();
    // Index 0 lies before the first word, so the first click has to search forward and land on
    // "tom" at 3.
    f.LessonWordIndex = 0;
    f.CurrentWordIndex.setCaption(u"0"_s);
    // The lesson index is the index of the boundary before the sentence plus the place inside it.
    // "tom" has no boundary before it, so 0 + 3 = 3; the second sentence follows boundary 5, so
    // "like" is 5 + 2 = 7 and "apple" 5 + 3 = 8.
    const struct {
        const char* word;
        int sentence, inSentence, lessonIndex;
        const char* position;
        bool next, previous;
    } steps[] = {
        {"tom", 1, 3, 3, "1 / 3", true, false},
        {"like", 2, 2, 7, "2 / 3", true, true},
        {"apple", 2, 3, 8, "3 / 3", false, true},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.word);
        f.Command1_Click();
        EXPECT_EQ(f.f.toVal(), s.sentence);
        EXPECT_EQ(f.SenWordIndex.toVal(), s.inSentence);
        EXPECT_EQ(f.CurrentWriteIndex.toVal(), s.inSentence);
        EXPECT_EQ(f.LessonWordIndex.toVal(), s.lessonIndex);
        EXPECT_EQ(f.CurrentWord.toText(), QString::fromUtf8(s.word));
        EXPECT_EQ(f.Label1(142).caption(), QString::fromUtf8(s.word));
        EXPECT_EQ(f.Label1(49).caption(), QString::fromUtf8(s.position));
        EXPECT_EQ(f.Label1(147).caption(), QString::fromUtf8(s.position));
        EXPECT_EQ(f.Command1.isEnabled(), s.next);
        // The panel's step buttons have to agree with word fill's Command1 and Command5, because
        // both pairs lead to the same steps.
        EXPECT_EQ(f.VoiceModeCommand(2).isEnabled(), s.next);
        EXPECT_EQ(f.Command5.isEnabled(), s.previous);
        EXPECT_EQ(f.VoiceModeCommand(1).isEnabled(), s.previous);
        EXPECT_FALSE(f.ReadTimer.enabled()) << "the sentence shows but does not play";
        EXPECT_EQ(f.pmo.toVal(), 0);
        EXPECT_EQ(f.Label1(150).caption(), u"生词"_s);
    }
    // The last word: the end notice, and the lesson-end button in the next button's place.
    EXPECT_TRUE(f.Picture7(17).isVisible());
    EXPECT_TRUE(f.Timer25(4).enabled());
    EXPECT_TRUE(f.VoiceModeCommand(0).isVisible());
    // Past the last new word nothing moves.
    f.Command1_Click();
    EXPECT_EQ(f.LessonWordIndex.toVal(), 8);
    EXPECT_EQ(f.CurrentWord.toText(), u"apple"_s);
}

TEST_F(WordPanel, TheStepUnderlinesTheWordsSentenceAndCountsItsPlace) {
    Form1& f = onPanel();
    const struct {
        const char* what;
        int from;
        int boundary;
        int sentence;
    } cases[] = {
        {"in the first sentence the walk back finds no boundary", 0, 0, 1},
        {"from a plain word to the next sentence's new word", 3, 5, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 1; i <= static_cast<int>(f.AllWordCount.toVal()); ++i) {
            // Every underline is cleared first, so a line left over from the case before cannot
            // pass for one drawn by this step.
            f.AllWordLine(i).setVisible(false);
        }
        f.LessonWordIndex = c.from;
        f.Command1_Click();
        EXPECT_EQ(f.AllWordIndex.toVal(), c.boundary);
        // From 0 the step lands on 3 with boundary 0, which gives place 3; from 3 it lands on 7
        // with boundary 5, which gives place 2.
        EXPECT_EQ(f.SenWordIndex.toVal(), f.LessonWordIndex.toVal() - c.boundary);
        EXPECT_EQ(f.f.toVal(), c.sentence);
        // The whole sentence underlined, its full stop and the boundary before it too.
        for (int i = std::max(1, c.boundary); i <= c.boundary + 4; ++i) {
            EXPECT_TRUE(f.AllWordLine(i).isVisible()) << i;
        }
    }
}

TEST_F(WordPanel, TheNextNewWordOfTheLessonStepIsTheNextWordButton) {
    Form1& f = onPanel();
    f.LessonWordIndex = 3;
    // From 3 the step passes over the plain words and the sentence boundary between and stops at
    // 7, the same landing as a click on Command1.
    f.NextNewWord();
    EXPECT_EQ(f.LessonWordIndex.toVal(), 7);
    // As "下一词": the word's sentence current, the word on the panel with its place.
    EXPECT_EQ(f.f.toVal(), 2);
    EXPECT_EQ(f.CurrentWord.toText(), u"like"_s);
    EXPECT_EQ(f.Label1(142).caption(), u"like"_s);
    EXPECT_EQ(f.Label1(49).caption(), u"2 / 3"_s);
}

TEST_F(WordPanel, TheKindOfWordFollowsTheClickAndTheMark) {
    Form1& f = onPanel();
    const struct {
        int sentence, click;
        const char* kind;
    } cases[] = {
        {2, 2, "用户指定"},  // a new word clicked
        {2, 0, "生词"},      // the sentence's first new word
        {3, 0, "系统指定"},  // no new word: the system picks
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Click 0 means that no word was clicked. In the first case the clicked word is itself a
        // new word, so the expected kind shows that a click takes precedence over the new word
        // mark.
        choose(f, c.sentence, c.click);
        EXPECT_EQ(f.Label1(150).caption(), QString::fromUtf8(c.kind));
        // The icon is placed from the caption's measured width, so it has to move when the kind
        // changes between two and four characters.
        EXPECT_FLOAT_EQ(f.IconImage(2).left(),
                        f.Label1(150).left() + f.Label1(150).width() + 45 * f.DpiRatio);
    }
}

TEST_F(WordPanel, TheSubViewsShowCoverOrLeaveTheMeaning) {
    Form1& f = onPanel();
    choose(f, 2);
    // The meaning is taken from the card, since the panel's own label may hold the cover instead
    // of the text.
    const QString meaning = wordPictureForm().WordChineseTextLabel.caption();
    // Browse: the meaning and the entry.
    pickView(0);
    f.WordChineseSet();
    EXPECT_EQ(f.Label1(144).caption(), meaning);
    EXPECT_EQ(f.Label1(144).foreColor(), platform::forms::rgb(0, 0, 0));
    EXPECT_TRUE(f.RichTextBox5.isVisible());
    EXPECT_TRUE(f.VoiceChineseTextLabel.isVisible());
    EXPECT_FALSE(f.Label1(151).isVisible());
    // Covered: one square a character, in the cover colour, the entry hidden.
    pickView(1);
    f.WordView();
    // (with a place to wrap between two squares, which shows nothing)
    EXPECT_EQ(QString(f.MeaningMask).remove(QChar(0x200B)), QString(meaning.size(), QChar(u'■')));
    EXPECT_EQ(f.Label1(144).caption(), f.MeaningMask);
    // The squares take their colour from the back colour of Label1(221), so the cover follows that
    // label instead of a fixed value.
    EXPECT_EQ(f.Label1(144).foreColor(), f.Label1(221).backColor());
    EXPECT_FALSE(f.RichTextBox5.isVisible());
    EXPECT_FALSE(f.Picture7(62).isVisible());
    EXPECT_TRUE(f.Label1(151).isVisible());
    // Choice: nothing changes.
    pickView(2);
    // A marker text that no refresh would produce: if WordChineseSet wrote to the label at all in
    // the choice view, the marker would be gone.
    f.Label1(144).setCaption(u"kept"_s);
    f.WordChineseSet();
    EXPECT_EQ(f.Label1(144).caption(), u"kept"_s);
}

TEST_F(WordPanel, TheChoiceOptionsAreTheEntryAndThoseThreeSixAndNineOnInTheirSlots) {
    Form1& f = onPanel();
    // The entries are laid out so that each distance can be told apart: counting from "word", x
    // and y are 1 and 2 on, d is 3 on, e is 6 on and f is 9 on. The last option is therefore also
    // the last entry of the list.
    f.WordData = u"$a[]A$b[]B$c[]C$word[wɜːd]单词$x[]X$y[]Y$d[]D$p[]P$q[]Q$e[]E$r[]R$s[]S$f[]F$"_s;
    f.WordLemma = u"word"_s;
    // Option 1 the word's own meaning, then the entries 3, 6 and 9 further on.
    const QStringList meanings = {u"单词"_s, u"D"_s, u"E"_s, u"F"_s};
    // The option each slot holds, for r = 1 to 4.
    const int table[4][4] = {{1, 2, 3, 4}, {2, 1, 3, 4}, {3, 4, 1, 2}, {2, 3, 4, 1}};
    const float r = f.DpiRatio;
    QSet<int> seen;
    // The simulated clock moves on before every draw, and the loop ends once all four arrangements
    // have been seen. The limit of 400 turns an arrangement that never comes up into a failed
    // count below instead of an endless loop.
    for (int run = 0; run < 400 && seen.size() < 4; ++run) {
        clock_.advance(7);
        f.WordChoiceOptions();
        for (int o = 1; o <= 4; ++o) {
            // Texts belong to option numbers, and option 1 holds the right meaning in every draw.
            // Only the vertical places are shuffled.
            EXPECT_EQ(f.Label5(o).caption(), meanings[o - 1]);
        }
        // The slots 400 apart, the first 150 below the panel's frame line.
        const int rightSlot = static_cast<int>((f.Label5(1).top() - 150 * r) / (400 * r)) + 1;
        // The slot is worked back from where option 1 stands: a top of 950 * r gives (950 - 150) /
        // 400 + 1 = 3. These checks have to be assertions, as the slot is used as a table index
        // below.
        ASSERT_GE(rightSlot, 1);
        ASSERT_LE(rightSlot, 4);
        seen.insert(rightSlot);
        for (int slot = 1; slot <= 4; ++slot) {
            // In row r of the table option 1 stands in column r, so the slot found for it also
            // identifies the whole row. For slot 3 the row is 3, 4, 1, 2, and option 3 is expected
            // at the top.
            const int option = table[rightSlot - 1][slot - 1];
            EXPECT_FLOAT_EQ(f.Label5(option).top(), (150 + (slot - 1) * 400) * r)
                << "r " << rightSlot << " slot " << slot;
            EXPECT_FLOAT_EQ(f.Image4(option).top(), f.Label5(option).top());
        }
    }
    EXPECT_EQ(seen.size(), 4) << "every draw 1 to 4 comes up";
    // A word without its own entry (the search is exact) gives empty options and no test.
    f.WordLemma = u"Word"_s;
    f.WordChoiceOptions();
    EXPECT_FALSE(f.ChoiceOffered);
    for (int o = 1; o <= 4; ++o) {
        EXPECT_TRUE(f.Label5(o).caption().isEmpty()) << o;
    }
}

TEST_F(WordPanel, TheSentenceWrapsOnlyALowerCaseWordAtTheEdge) {
    const QStringList records = {
        sentence({token(u"Tom"_s, u"tom"_s, true), u" "_s, token(u"likes"_s, u"like"_s), u" "_s,
                  token(u"NASA"_s, u"nasa"_s), u"."_s},
                 1),
    };
    Form1& f = onPanel(records);
    choose(f, 1);
    const float r = f.DpiRatio;
    const int words = static_cast<int>(f.SenWordCount.toVal());
    ASSERT_GE(words, 4);
    // Places count spaces and punctuation too: 1 is "Tom", 3 is "likes" and 5 is "NASA".
    for (const auto& [index, wraps] : {std::pair{3, true}, std::pair{5, false}}) {
        SCOPED_TRACE(index);
        // The panel narrowed so that the label's end passes the edge.
        platform::forms::Label& label = f.RecordWordLabel(index);
        // Laid out once at the present width, so that the label's right end can be measured before
        // the panel is narrowed.
        f.SetCnTop();
        const float rightWithoutWrap = label.left() + label.width();
        // The layout keeps a margin of 500 * r at the right. Taking 1 off the width puts the
        // label's end just 1 past that limit, the smallest overrun that should wrap a lower case
        // word.
        f.VoiceModePicture.setWidth(rightWithoutWrap + 500 * r - 1);
        f.SetCnTop();
        const platform::forms::Label& before = f.RecordWordLabel(index - 1);
        if (wraps) {
            // A wrapped word starts under the sentence's first label, one label height below the
            // word before it.
            EXPECT_FLOAT_EQ(label.left(), f.RecordWordLabel(1).left());
            EXPECT_FLOAT_EQ(label.top(), before.top() + before.height());
        } else {
            // The capitals stay on the row although they pass the same limit by the same amount.
            EXPECT_FLOAT_EQ(label.left(), before.left() + before.width());
            EXPECT_FLOAT_EQ(label.top(), before.top());
        }
        // Widened again so that the next word is measured on an unwrapped row.
        f.VoiceModePicture.setWidth(20000);
    }
}

TEST_F(WordPanel, TheWordsPictureIsAFifthOfTheWindowHighWhenItsFileExists) {
    Form1& f = onPanel();
    platform::files::makeFolder(u"\\Picture"_s);
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::green);
    ASSERT_TRUE(image.save(platform::files::resolve(u"\\Picture\\like.jpg"_s), "JPG"));
    const float r = f.DpiRatio;
    for (const auto& [word, has] :
         {std::pair{u"like"_s, true}, std::pair{u"tom"_s, false}, std::pair{u"../like"_s, false}}) {
        SCOPED_TRACE(word.toStdString());
        // SetCnTop takes the word from this caption, so changing it is enough to switch pictures.
        // Only like.jpg was saved, so the other two words take the branch without a picture.
        f.Label1(142).setCaption(word);
        f.SetCnTop();
        const auto& picture = f.IconImage(81);
        EXPECT_EQ(f.Picture7(99).isVisible(), has);
        if (has) {
            EXPECT_FLOAT_EQ(picture.height(), f.height() / 5);
            // The width comes from the height by a fixed factor, not from the file's own
            // proportions.
            EXPECT_FLOAT_EQ(picture.width(), picture.height() * 1.33f);
            EXPECT_FLOAT_EQ(f.Picture7(62).top(), picture.top() + picture.height() + 60 * r);
        } else {
            EXPECT_TRUE(picture.picture().isEmpty());
            // Without a picture the image shrinks to a height of 15 and the box below is pulled up
            // by 375 * r instead of standing 60 * r lower, which closes the gap.
            EXPECT_FLOAT_EQ(picture.height(), 15);
            EXPECT_FLOAT_EQ(f.Picture7(62).top(), picture.top() + 15 - 375 * r);
        }
        // The entry follows the bottom of Picture7(62) with an overlap of 30 * r, so it moves
        // along in both cases.
        EXPECT_FLOAT_EQ(f.RichTextBox5.top(),
                        f.Picture7(62).top() + f.Picture7(62).height() - 30 * r);
    }
}

TEST_F(WordPanel, TheButtonsTestTheirWordFillTwins) {
    Form1& f = onPanel();
    choose(f, 1);
    // "下一词" with its twin disabled does nothing.
    f.Command1.setEnabled(false);
    // The index is set by hand to "tom", so a step that got through would show as 7.
    f.LessonWordIndex = 3;
    actions::click(f.VoiceModeCommand(2));
    EXPECT_EQ(f.LessonWordIndex.toVal(), 3);
    f.Command1.setEnabled(true);
    f.VoiceModeCommand(2).setEnabled(true);
    f.VoiceModeCommand(2).setVisible(true);
    f.VoiceModeCommand_Click(2);
    EXPECT_EQ(f.LessonWordIndex.toVal(), 7);
    // "上一词" and "下一课" hand over to word fill's buttons: back to the word before; the
    // list's end, disabled, does nothing.
    f.RichTextBox5.setText(u"-"_s);
    // The handler checks the twin's state, so "上一词" would do nothing if Command5 were still
    // disabled.
    f.Command5.setEnabled(true);
    f.VoiceModeCommand_Click(1);
    EXPECT_EQ(f.LessonWordIndex.toVal(), 3);
    const double lesson = f.LessonIndex.toVal();
    f.Command6.setEnabled(false);
    f.VoiceModeCommand_Click(0);
    EXPECT_EQ(f.LessonWordIndex.toVal(), 3);
    EXPECT_EQ(f.LessonIndex.toVal(), lesson) << "no next lesson";
    EXPECT_EQ(f.CurrentWord.toText(), u"tom"_s);
    EXPECT_NE(f.RichTextBox5.text(), u"-"_s) << "the panel's refresh looked the entry up";
    // "读句" plays the sentence as asked for.
    f.NoteReadSen = false;
    f.VoiceModeCommand_Click(6);
    EXPECT_TRUE(f.NoteReadSen);
    EXPECT_TRUE(f.PickReadSen);
    EXPECT_TRUE(f.ReadTimer.enabled());
    // "读词" pauses (the cycle's pending step goes) and reads the word.
    f.Timer25(6).setEnabled(false);
    f.Timer25(12).setEnabled(true);
    f.VoiceModeCommand_Click(4);
    // Timer25(12) is the pause after the sentence; left running, it could replay the sentence or
    // step on while the word is being read.
    EXPECT_FALSE(f.Timer25(12).enabled());
    EXPECT_TRUE(f.Timer25(6).enabled());
}

TEST_F(WordPanel, ALeftPressGoesOnOnlyAfterTheAnswerOrTheUncovering) {
    Form1& f = onPanel();
    const struct {
        const char* what;
        int view;
        bool uncovered;
        bool answered;
        bool steps;
        bool offered = true;
    } cases[] = {
        {"browse", 0, true, false, false},
        {"covered meaning", 1, false, false, false},
        {"uncovered meaning", 1, true, false, true},
        {"choice before the answer", 2, false, false, false},
        {"choice after the answer", 2, false, true, true},
        {"a word whose choice is no test", 2, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        choose(f, 1);
        pickView(c.view);
        f.WordChineseSet();
        if (c.uncovered) {
            // The panel counts as uncovered when its caption equals the card's meaning, so writing
            // the caption is enough to set up that state.
            f.Label1(144).setCaption(wordPictureForm().WordChineseTextLabel.caption());
        }
        // The answer is likewise kept in a caption: "（未测试）" stands for no answer yet, which blocks
        // the step unless ChoiceOffered is false.
        f.Label1(329).setCaption(c.answered ? u"（选择正确）"_s : u"（未测试）"_s);
        f.ChoiceOffered = c.offered;
        f.Picture7(63).setVisible(false);
        // The flag and the timer are switched on beforehand, so that the press can be seen to
        // clear both even when it does not step.
        f.WordEditMode = true;
        f.Timer25(21).setEnabled(true);
        const int before = static_cast<int>(f.LessonWordIndex.toVal());
        f.VoiceModePicture_MouseDown(vbLeftButton, 0, 100, 100);
        EXPECT_FALSE(f.Timer25(21).enabled()) << "paused";
        EXPECT_EQ(f.LessonWordIndex.toVal() != before, c.steps);
        EXPECT_FALSE(f.WordEditMode);
    }
    // The right button: the return notice goes, the settings menu pops.
    f.Picture7(63).setVisible(true);
    const qsizetype popups = dialogs.popups().size();
    f.VoiceModePicture_MouseDown(vbRightButton, 0, 100, 100);
    EXPECT_FALSE(f.Picture7(63).isVisible());
    EXPECT_EQ(dialogs.popups().size(), popups + 1);
}

TEST_F(WordPanel, AMoveHidesTheTipsAndArmsTheCardsHideUnlessPinned) {
    Form1& f = onPanel();
    for (bool pinned : {false, true}) {
        SCOPED_TRACE(pinned);
        f.ski = true;
        f.WordEditMode = pinned;
        // Switched off first, so that finding it on afterwards proves that this very move armed
        // it.
        f.Timer25(26).setEnabled(false);
        f.Picture7(60).setVisible(true);
        f.Label5(2).setForeColor(platform::forms::rgb(255, 0, 0));
        actions::hover(f.VoiceModePicture, 50, 50);
        EXPECT_FALSE(f.ski);
        EXPECT_FALSE(f.Picture7(60).isVisible());
        // WordEditMode is what pins the card: the tips still go and the option colours are still
        // reset, but the hide timer stays off.
        EXPECT_EQ(f.Timer25(26).enabled(), !pinned);
        EXPECT_EQ(f.Label5(2).foreColor(), platform::forms::rgb(0, 0, 0));
    }
}

// The automatic cycle, stepped by its two pauses.
TEST_F(WordPanel, TheWordPauseReadsAgainThenHandsOverToTheSentence) {
    Form1& f = onPanel();
    choose(f, 1);
    const struct {
        const char* what;
        int readings;
        int sentenceItem;  // 0 "不朗读"
        bool automatic;
        bool readsAgain, playsSentence, stepsOn, uncovers;
    } cases[] = {
        {"below the count", 3, 1, false, true, false, false, false},
        {"the last reading, manual", 1, 1, false, false, true, false, false},
        {"the last reading, automatic", 1, 1, true, false, true, false, true},
        {"no sentence, manual: the turn ends", 1, 0, false, false, false, false, false},
        {"no sentence, automatic: the next word", 1, 0, true, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        choose(f, 1);
        pickView(1);
        // The refresh covers the meaning, which lets the uncovering on the way to the sentence be
        // seen in the automatic case.
        f.WordView();
        // PlayStateNum counts the readings done, from 0. With a count of 3 the first pause makes
        // it 1 and the word is read again; with a count of 1 it reaches the count at once, goes
        // back to 0 and the turn passes to the sentence.
        f.WordReadCount = c.readings;
        readSentenceTimes(c.sentenceItem);
        f.WordAutoMode = c.automatic;
        f.PlayStateNum = 0;
        f.ReadTimer.setEnabled(false);
        // Cleared after the refresh, which reads the word itself, so a running timer below can
        // only come from the pause.
        f.Timer25(6).setEnabled(false);
        f.NoteReadSen = false;
        const int before = static_cast<int>(f.LessonWordIndex.toVal());
        f.Timer25(11).setEnabled(true);
        f.WordPauseTimer();
        // The pause has to stop its own timer, or it would fire again and count a reading that was
        // never made.
        EXPECT_FALSE(f.Timer25(11).enabled());
        EXPECT_EQ(f.PlayStateNum.toVal(), c.readsAgain ? 1 : 0);
        // The step to the next word clears the flag again.
        EXPECT_EQ(f.NoteReadSen, !c.readsAgain && !c.stepsOn);
        EXPECT_EQ(f.ReadTimer.enabled(), c.playsSentence);
        EXPECT_EQ(f.LessonWordIndex.toVal() != before, c.stepsOn);
        // The next word comes covered again.
        EXPECT_EQ(f.Label1(151).isVisible(), !c.uncovers);
        if (c.readsAgain) {
            EXPECT_TRUE(f.Timer25(6).enabled()) << "the word read again";
        }
    }
}

TEST_F(WordPanel, TheSentencePauseReplaysUntilTheCountThenStepsOnInTheAutomaticMode) {
    Form1& f = onPanel();
    const struct {
        const char* what;
        int played, count;
        bool automatic, choice;
        const char* tm14;
        bool replays, stepsOn;
    } cases[] = {
        {"one more play", 1, 3, true, false, "0", true, false},
        {"count reached, automatic", 3, 3, true, false, "0", false, true},
        {"count reached, manual", 3, 3, false, false, "0", false, false},
        {"count reached, in the choice", 3, 3, true, true, "0", false, false},
        {"count lowered during the series", 3, 2, true, false, "0", false, false},
        {"a hand play with no sentence readings", 1, 0, true, false, "0", false, false},
        {"read-aloud after the sentence", 3, 3, true, false, "1", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        choose(f, 1);
        f.SelectModePicture.setVisible(c.choice);
        // The sentence is replayed while the plays are below the count, as with 1 of 3. The step
        // to the next word needs both to be equal, so 3 plays against a count lowered to 2, or 1
        // play against 0, do neither.
        f.CurrentReadCount = c.played;
        f.RecordReadCount = c.count;
        f.WordAutoMode = c.automatic;
        // A TM14 of "1" holds back the step even when the count is reached in the automatic mode.
        f.TM14 = QString::fromLatin1(c.tm14);
        f.ReadTimer.setEnabled(false);
        const int before = static_cast<int>(f.LessonWordIndex.toVal());
        f.Timer25(12).setEnabled(true);
        f.SentencePauseTimer();
        EXPECT_FALSE(f.Timer25(12).enabled());
        EXPECT_EQ(f.ReadTimer.enabled(), c.replays);
        EXPECT_EQ(f.CurrentReadCount.toVal(), c.played) << "the count goes on";
        EXPECT_EQ(f.LessonWordIndex.toVal() != before, c.stepsOn);
    }
}

TEST_F(WordPanel, AStepInTheMiddleOfTheReadingsKeepsTheirCount) {
    Form1& f = onPanel();
    choose(f, 1);
    f.WordReadCount = 3;
    f.PlayStateNum = 0;
    f.WordPauseTimer();
    EXPECT_EQ(f.PlayStateNum.toVal(), 1);
    // The step leaves PlayStateNum alone: one of the three readings was spent on the first word,
    // so two remain for the next.
    f.Command1_Click();
    EXPECT_EQ(f.PlayStateNum.toVal(), 1) << "the next word gets the readings that remain";
}

TEST_F(WordPanel, TheTabsEnterTheWordModesOnTheCurrentWord) {
    Form1& f = onPanel();
    choose(f, 2);
    f.Picture7(63).setVisible(true);
    // Switched off so that the tab click is what starts the delayed lookup.
    f.Timer25(38).setEnabled(false);
    f.TabImage_Click(6);
    EXPECT_FALSE(f.Picture7(63).isVisible());
    EXPECT_EQ(f.CurrentWord.toText(), f.WordLemma.toText());
    EXPECT_TRUE(f.Timer25(38).enabled()) << "the entry is looked up a moment later";
    EXPECT_TRUE(f.Timer25(6).enabled()) << "the word is read";
    EXPECT_TRUE(f.Text1(3).text().isEmpty());
    // Word fill reads the word only with "提示读音".
    for (bool read : {false, true}) {
        SCOPED_TRACE(read);
        form2().CurrentWordRead.setChecked(read);
        f.Timer25(6).setEnabled(false);
        f.TabImage_Click(9);
        EXPECT_EQ(f.CurrentWord.toText(), f.WordLemma.toText());
        EXPECT_EQ(f.Timer25(6).enabled(), read);
    }
    // Both tabs enter on the lesson's current new word, whatever word the page made current.
    f.TabImage_Click(6);
    f.LessonWordIndex = 3;
    // From 3 this steps to "like" at 7, the word both tabs are expected to enter on.
    f.Command1_Click();
    ASSERT_EQ(f.LessonWordIndex.toVal(), 7);
    for (int tab : {6, 9}) {
        SCOPED_TRACE(tab);
        // Only the current word is changed here and the lesson index stays at 7, so the tab has to
        // take its word from the index for the check to hold.
        f.CurrentWord = u"apple"_s;
        f.TabImage_Click(tab);
        EXPECT_EQ(f.ModeIndex.toVal(), tab);
        EXPECT_EQ(f.CurrentWord.toText(), u"like"_s);
    }
}

TEST_F(WordPanel, WithoutNewWordsTheStepButtonsDoNothingButTheReadButtonsAndTheNextLessonWork) {
    // None of the tokens carries the new word mark that wordLesson's words have, which leaves the
    // step buttons nothing to go to.
    const QStringList records = {
        sentence({token(u"Hello"_s, u"hello"_s), u","_s, token(u"Tom"_s, u"tom"_s), u"."_s}, 1),
        sentence({token(u"I"_s, u"i"_s), token(u"like"_s, u"like"_s), u"."_s}, 2),
    };
    Form1& f = onPanel(records);
    choose(f, 1);
    ASSERT_FALSE(f.Command1.isEnabled());
    ASSERT_FALSE(f.Command5.isEnabled());
    const double at = f.LessonWordIndex.toVal();
    const double sentence = f.f.toVal();
    const QString word = f.CurrentWord.toText();
    for (int i : {1, 2}) {
        // Calling the handler directly goes round the disabled state of the buttons, so the
        // handler itself has to refuse the step.
        f.VoiceModeCommand_Click(i);
    }
    EXPECT_EQ(f.LessonWordIndex.toVal(), at);
    EXPECT_EQ(f.f.toVal(), sentence);
    EXPECT_EQ(f.CurrentWord.toText(), word);
    f.VoiceModeCommand_Click(6);
    EXPECT_TRUE(f.ReadTimer.enabled()) << "读句";
    f.Timer25(6).setEnabled(false);
    f.VoiceModeCommand_Click(4);
    EXPECT_TRUE(f.Timer25(6).enabled()) << "读词";
    // "下一课" leads on to the next lesson: a lesson without new words is no dead end.
    ASSERT_TRUE(f.Command6.isEnabled());
    const double lesson = f.LessonIndex.toVal();
    f.VoiceModeCommand_Click(0);
    EXPECT_NE(f.LessonIndex.toVal(), lesson);
}

TEST_F(WordPanel, APhraseRefillsTheCardBeforeItsEntryIsLookedUp) {
    Form1& f = onPanel();
    choose(f, 1);
    WordPictureForm& card = wordPictureForm();
    for (const auto& [word, refills] :
         {std::pair{u"look after"_s, true}, std::pair{u"well-known"_s, true},
          std::pair{u"apple"_s, false}}) {
        SCOPED_TRACE(word.toStdString());
        f.WordLemma = word;
        f.CurrentWord = word;
        // The card already shows the word, so a refill cannot be caused by a difference between
        // the card and the current word.
        card.WordEnglishTextLabel.setCaption(word);
        // Emptied so that it equals the word afterwards only if the card was filled again. A space
        // or a hyphen in the word brings that about; a plain word such as "apple" does not.
        f.LastCardWord = QString();
        f.RichTextBox5.setText(u"-"_s);
        f.WordView();
        EXPECT_EQ(f.LastCardWord.toText() == word, refills);
        EXPECT_EQ(f.CurrentDic.toText(), word);
        EXPECT_NE(f.RichTextBox5.text(), u"-"_s) << "the entry looked up";
    }
    // Outside the panel's mode nothing is read or looked up.
    f.ModeIndex = 2;
    f.Timer25(6).setEnabled(false);
    f.RichTextBox5.setText(u"-"_s);
    f.WordView();
    EXPECT_FALSE(f.Timer25(6).enabled());
    EXPECT_EQ(f.RichTextBox5.text(), u"-"_s);
}

TEST_F(WordPanel, TheNewWordBadgeSpacingFollowsTheLayoutVariant) {
    Form1& f = onPanel();
    const float r = f.DpiRatio;
    // The star's and the count's distances from the left for each value of WinOrder, before
    // scaling by DpiRatio.
    for (const auto& [order, star, count] : {std::tuple{0, 90, 255}, std::tuple{1, 60, 210}}) {
        SCOPED_TRACE(order);
        f.WinOrder = order;
        f.SetCnTop();
        EXPECT_FLOAT_EQ(f.Label1(160).left(), star * r);
        EXPECT_FLOAT_EQ(f.Label1(162).left(), count * r);
        // The third label is placed from the end of the count, so a count with more digits pushes
        // it along.
        EXPECT_FLOAT_EQ(f.Label1(161).left(),
                        f.Label1(162).left() + f.Label1(162).width() + 30 * r);
    }
}

// The example of the automatic cycle on the simulated engine: three readings of a half-second
// word 2 s apart, the sentence 2 s after the third reading's end; with the meaning choice shown
// only one reading is made.
TEST_F(WordPanel, TheCycleReadsTheWordThreeTimesTwoSecondsApartThenTheSentence) {
    for (bool choice : {false, true}) {
        SCOPED_TRACE(choice);
        Form1& f = onPanel();
        const QString sound = platform::files::resolve(Form1::WordSoundPath(u"tom"_s));
        platform::files::makeFolder(u"\\Word\\t"_s);
        QFile file(sound);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Four bytes are enough, since the simulated engine takes the length from setDuration and
        // not from the file.
        file.write("RIFF");
        file.close();
        media_.setDuration(sound, 0.5);
        choose(f, 1);
        ASSERT_EQ(wordPictureForm().WordEnglishTextLabel.caption(), u"tom"_s);
        f.WordReadCount = 3;
        // The pause starts when a reading ends, so two readings begin 500 + 2000 = 2500 ms apart.
        f.Timer25(11).setInterval(2000);
        readSentenceTimes(1);
        f.RecordReadCount = 1;
        f.SelectModePicture.setVisible(choice);
        f.PlayStateNum = 0;
        f.ReadTimer.setEnabled(false);
        QList<int> readings;
        int sentenceAt = -1;
        // Lines logged while the panel was being set up are skipped, so that only readings made by
        // the cycle are counted.
        qsizetype seen = media_.log().size();
        f.ReadWord();
        // Readings are due at about 0, 2500 and 5000 and the sentence at 7500, so 9000 leaves room
        // for a late one. With the choice shown the loop runs to its end, which shows that nothing
        // more follows the first reading.
        for (int t = 0; t <= 9000 && sentenceAt < 0; t += 10) {
            const QStringList lines = media_.log();
            for (qsizetype i = seen; i < lines.size(); ++i) {
                // Each opening of the word's sound file counts as one reading.
                if (lines[i].contains(u"open"_s) && lines[i].contains(u"tom"_s)) {
                    readings << t;
                }
            }
            seen = lines.size();
            if (f.ReadTimer.enabled()) {
                sentenceAt = t;
            }
            clock_.advance(10);
        }
        if (choice) {
            EXPECT_EQ(readings.size(), 1);
            EXPECT_EQ(sentenceAt, -1);
            // The form is dropped before going on, so that the next pass does not start with this
            // one's timers and counters.
            platform::forms::Forms::reset();
            continue;
        }
        ASSERT_EQ(readings.size(), 3);
        for (int k = 1; k < 3; ++k) {
            // The tolerance of 60 ms allows for the log being looked at only every 10 ms.
            EXPECT_NEAR(readings[k] - readings[k - 1], 2500, 60) << k;
        }
        EXPECT_NEAR(sentenceAt - readings[2], 2500, 60);
        EXPECT_EQ(f.PlayStateNum.toVal(), 0);
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
