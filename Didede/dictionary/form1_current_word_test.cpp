// The current word: GetWord's choice, counters and buttons, GetWordToken's results, the word
// buttons of a lesson without new words, and the word timer array.
#include "Didede/dictionary/dictionary_fixture.h"

namespace Didede {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class CurrentWordTest : public WordTest {};

// The lesson has three new words: tom in sentence 1, like and apple in sentence 2. The position
// counts the new words up to and including the current word, so "hello" before tom gives 0 and "i"
// after it gives 1. Click 9 exceeds the four words of sentence 2 and is reset to 0, which leads to
// its first new word, number 2.
TEST_F(CurrentWordTest, TheClickElseTheFirstNewWordBecomesCurrentAndSetsThePosition) {
    Form1& f = onWords();
    struct Case {
        const char* what;
        int sentence;
        int click;
        int index;
        const char* word;
        const char* position;
        bool next;
        bool previous;
    } cases[] = {
        {"the sentence's first new word", 1, 0, 3, "tom", "1 / 3", true, false},
        {"a word before the first new word", 1, 1, 1, "hello", "0 / 3", true, false},
        {"a non-new word after one new word", 2, 1, 1, "i", "1 / 3", true, false},
        {"a new word in the middle", 2, 0, 2, "like", "2 / 3", true, true},
        {"the last new word", 2, 3, 3, "apple", "3 / 3", false, true},
        {"a click past the sentence counts as none", 2, 9, 2, "like", "2 / 3", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose(f, c.sentence, c.click);
        EXPECT_EQ(f.CurrentWriteIndex.toVal(), c.index);
        EXPECT_EQ(f.SenWordIndex.toVal(), c.index);
        // Sentence 1 takes four word labels and one boundary label, so sentence 2 starts at an
        // offset of 5: "like", its word 2, is number 7 in the lesson.
        EXPECT_EQ(f.LessonWordIndex.toVal(), c.index + (c.sentence == 1 ? 0 : 5));
        // The current word is the dictionary form from the token, so the label "apples" yields
        // "apple".
        EXPECT_EQ(f.CurrentWord.toText(), QString::fromUtf8(c.word));
        EXPECT_EQ(f.WordCountLabel.caption(), u"3"_s);
        EXPECT_EQ(f.Label1(49).caption(), QString::fromUtf8(c.position));
        EXPECT_EQ(f.Label1(147).caption(), QString::fromUtf8(c.position));
        // The label's left edge depends on its own width, so it has to be placed after the caption
        // is set; this keeps its right edge at a fixed distance from the panel's.
        EXPECT_EQ(f.Label1(49).left(),
                  f.CurrentWordModePicture.width() - f.Label1(49).width() - 270 * f.DpiRatio);
        EXPECT_EQ(f.Command1.isEnabled(), c.next);
        // There is no previous word at rank 1, nor at rank 0, where the current word stands before
        // the first new word.
        EXPECT_EQ(f.Command5.isEnabled(), c.previous);
        EXPECT_TRUE(f.Command6.isEnabled());
        EXPECT_FALSE(f.Picture7(28).isVisible());
    }
}

// The pick takes a later word just when it is strictly wider, so of the two 900s word 2 stays and
// 901 moves it to word 4. The full stop is the widest at 2000 but does not begin with a letter. A
// template of 5000 is beaten by no word, and the pick then falls back to word 1 without looking at
// its first character.
TEST_F(CurrentWordTest, WithoutNewWordTheWidestLetteredWordIsPicked) {
    Form1& f = onWords();
    struct Case {
        const char* what;
        int sentence;
        float templateWidth;
        QList<float> widths;
        int index;
    } cases[] = {
        {"the first of two equally wide words; punctuation never",
         3,
         0,
         {300, 900, 300, 900, 2000},
         2},
        {"a strictly wider word later", 3, 0, {300, 900, 300, 901, 2000}, 4},
        {"no lettered word wider than the template", 3, 5000, {300, 900, 300, 900, 2000}, 1},
        {"word 1 even when it is punctuation", 4, 5000, {300, 900, 300}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.f = c.sentence;
        f.ShowSentence();
        // Set after ShowSentence and again for each case, because reading a lettered token
        // overwrites it. The last case picks the quotation mark, whose token has no subfields, so
        // this value must still be there after the loop.
        f.WordLemma = u"kept"_s;
        for (int i = 0; i <= c.widths.size(); ++i) {
            // With automatic sizing off, the widths given here decide the pick instead of the
            // captions' own. Label 0 is the template, so word i takes entry i - 1 of the list.
            f.SenWordLabel(i).setAutoSize(false);
            f.SenWordLabel(i).setWidth(i == 0 ? c.templateWidth : c.widths.at(i - 1));
        }
        f.GetWord();
        EXPECT_EQ(f.CurrentWriteIndex.toVal(), c.index);
        // Under the cue row, off the Chinese line, though no cue shows.
        const platform::forms::Label& meaning = f.CurrentWordTextLabel(1);
        EXPECT_FLOAT_EQ(f.Picture7(0).top(), meaning.top() + meaning.height() + 132 * f.DpiRatio);
        EXPECT_GT(f.Picture7(0).top(), f.SenChineseLabel.top() + f.SenChineseLabel.height());
        EXPECT_EQ(f.Picture7(0).width(), f.Label1(46).width() + 180 * f.DpiRatio);
        // Sentences 3 and 4 lie after all three new words, so the count up to the current word
        // equals the total, and that equality is what disables the next-word button.
        EXPECT_EQ(f.Label1(49).caption(), u"3 / 3"_s);
        EXPECT_FALSE(f.Command1.isEnabled()) << "no new word after the last sentences";
    }
    // The punctuation token left the word as it was.
    EXPECT_EQ(f.WordLemma.toText(), u"kept"_s);
}

// Both counts are zero here. Equal counts rule out a next word and rank 0 rules out a previous
// one, before SetWordButtons reacts to the "0" in the total.
TEST_F(CurrentWordTest, ALessonWithoutNewWordsDisablesEveryWordStepButLeadsToTheNextLesson) {
    Form1& f = onWords(lessons::splitRecords(lesson(3)));
    choose(f, 2);
    EXPECT_EQ(f.WordCountLabel.caption(), u"0"_s);
    EXPECT_EQ(f.Label1(49).caption(), u"0 / 0"_s);
    EXPECT_EQ(f.Label1(147).caption(), u"0 / 0"_s);
    for (platform::forms::CommandButton* button :
         {&f.Command1, &f.Command5, &f.Command7(3), &f.Command7(4)}) {
        EXPECT_FALSE(button->isEnabled()) << button->name().toStdString();
    }
    // No dead end: "下一课" in the next word's place, enabled, in both word panels.
    for (platform::forms::CommandButton* next : {&f.Command6, &f.VoiceModeCommand(0)}) {
        // SetWordButtons first disables these two along with the others and then enables them
        // again with the new caption, so the order of its two loops matters.
        EXPECT_TRUE(next->isEnabled()) << next->name().toStdString();
        EXPECT_TRUE(next->isVisible()) << next->name().toStdString();
        EXPECT_EQ(next->caption(), u"下一课"_s);
    }
    EXPECT_FALSE(f.Command1.isVisible());
}

// Calls GetWordToken directly, with the sentence and word number set by hand, so no choice by
// GetWord comes between. For "tree" the mark is empty: the caption is forced to 未拼写 and the tip
// shows, while the tick follows the stored result. The cases depend on their order, since the full
// stop in the fourth has no subfields and must keep the word and mark left by "apple" in the
// third.
TEST_F(CurrentWordTest, TheTokenGivesTheWordAndItsTwoTestResults) {
    Form1& f = onWords();
    const QString notSpelled = u"（未拼写）"_s;
    const QString notTested = u"（未测试）"_s;
    struct Case {
        const char* what;
        int sentence;
        int index;
        const char* lemma;
        const char* mark;
        QString fill;
        bool tick;
        bool tip;
        QString choice;
        bool choiceTick;
    } cases[] = {
        {"a non-new word spelled right shows 未拼写 with the tick", 3, 2, "tree", "", notSpelled,
         true, true, notTested, false},
        {"a new word spelled and chosen right", 2, 2, "like", "◆", u"（拼写正确）"_s, true, false,
         u"（选择正确）"_s, true},
        {"a new word with empty results", 2, 3, "apple", "◆", notSpelled, false, false, notTested,
         false},
        {"punctuation keeps the word and its mark", 2, 4, "apple", "◆", notSpelled, false, false,
         notTested, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.f = c.sentence;
        f.SenWordIndex = c.index;
        f.WordCueUsed = true;
        f.GetWordToken();
        EXPECT_EQ(f.WordLemma.toText(), QString::fromUtf8(c.lemma));
        EXPECT_EQ(f.bmf.toText(), QString::fromUtf8(c.mark));
        EXPECT_EQ(f.Label1(219).caption(), c.fill);
        EXPECT_EQ(f.IconImage(60).isVisible(), c.tick);
        EXPECT_EQ(f.Picture7(75).isVisible(), c.tip);
        EXPECT_EQ(f.Label1(329).caption(), c.choice);
        EXPECT_EQ(f.IconImage(61).isVisible(), c.choiceTick);
        // Reading a token again keeps the word's helped mark; only a new current word clears it.
        EXPECT_TRUE(f.WordCueUsed);
    }
    // A token the record does not hold changes nothing.
    for (int index : {0, 5, 99}) {
        SCOPED_TRACE(index);
        // A marker that a completed read would replace with 未拼写. Index 0 is refused at once.
        // Sentence 2 has four tokens between five "^" signs, so token 5 has an opening sign but no
        // closing one, and for 99 the signs run out during the search.
        f.Label1(219).setCaption(u"x"_s);
        f.SenWordIndex = index;
        f.GetWordToken();
        EXPECT_EQ(f.WordLemma.toText(), u"apple"_s);
        EXPECT_EQ(f.Label1(219).caption(), u"x"_s);
    }
    // In the word fill the test panel stands under the meaning line, further down while a notice
    // panel shows above it.
    const struct {
        bool notice0, notice59;
        float below;
    } rules[] = {{false, false, 180}, {true, false, 620}, {false, true, 620}};
    // GetWordToken moves the test panel in this mode alone; in the others its top is left as it
    // was.
    f.ModeIndex = 9;
    for (const auto& rule : rules) {
        SCOPED_TRACE(rule.below);
        f.Picture7(0).setVisible(rule.notice0);
        f.Picture7(59).setVisible(rule.notice59);
        f.f = 2;
        f.SenWordIndex = 2;
        // Going through GetWord would hide Picture7(0) again, because sentence 2 has a new word,
        // and the second rule could not be checked.
        f.GetWordToken();
        const platform::forms::Label& meaning = f.CurrentWordTextLabel(1);
        EXPECT_FLOAT_EQ(f.Picture7(72).top(),
                        meaning.top() + meaning.height() + rule.below * f.DpiRatio);
    }
}

TEST_F(CurrentWordTest, AfterLoadOnlyTheTwoClocksRun) {
    // Once the opened lesson's one-shot steps have run.
    Form1& f = onWords();
    clock_.advance(3000);
    // Runs over the whole range, so that a one-shot timer left running shows up by its index.
    for (int i = 0; i <= 59; ++i) {
        EXPECT_EQ(f.Timer25(i).enabled(), i == 20 || i == 21) << i;
    }
    EXPECT_EQ(f.Timer25(29).interval(), 300);
    EXPECT_EQ(f.Timer25(6).interval(), 10);
    EXPECT_EQ(f.Timer25(33).interval(), 1);
}

// Silence needs both conditions: ski set and mode 6 or 9. Mode 6 plays without ski, and modes 1
// and 13 play in spite of it.
TEST_F(CurrentWordTest, ReadWordIsSilentInTheWordModesAfterAPressOnTheFullText) {
    Form1& f = onWords();
    struct Case {
        int mode;
        bool ski;
        bool plays;
    } cases[] = {
        {6, true, false}, {9, true, false}, {6, false, true}, {1, true, true}, {13, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Cases that play leave the timer enabled, so without this reset a later one could pass on
        // the earlier case's request.
        f.Timer25(6).setEnabled(false);
        f.ModeIndex = c.mode;
        f.ski = c.ski;
        f.ReadWord();
        EXPECT_EQ(f.Timer25(6).enabled(), c.plays);
    }
    // The sound opens 10 ms later, once, and counts the study.
    f.CurrentWord = u"tall"_s;
    // The timer is still enabled from the last case. CurrentWord was changed after that ReadWord
    // call, and the study record names "tall", so the word is taken when the timer fires and not
    // when the reading is requested.
    clock_.advance(10);
    EXPECT_FALSE(f.Timer25(6).enabled());
    EXPECT_TRUE(f.WordStudyData.toText().contains(u"*tall$1$"_s));
}

// Each timer is enabled by hand, in place of the action that would start it, and must switch
// itself off after firing once.
TEST_F(CurrentWordTest, TheDelayedWordActions) {
    Form1& f = onWords();
    // 9: in the dictation the word box being written becomes current.
    f.ModeIndex = 4;
    f.f = 2;
    f.WriteWordIndex = 3;
    f.Timer25(9).setEnabled(true);
    clock_.advance(300);
    EXPECT_FALSE(f.Timer25(9).enabled());
    // The box number is taken over as the cue's word number; word 3 of sentence 2 is "apples",
    // hence the current word "apple".
    EXPECT_EQ(f.CueWordIndex.toVal(), 3);
    EXPECT_EQ(f.CurrentWord.toText(), u"apple"_s);
    // 10 and 29 read the word: its sound is asked for.
    for (int element : {10, 29}) {
        SCOPED_TRACE(element);
        f.ModeIndex = 8;
        // Cleared so that the check below proves this element asked for the sound.
        f.Timer25(6).setEnabled(false);
        f.Timer25(element).setEnabled(true);
        // Advancing by exactly the element's own interval fires it but leaves the 10 ms sound
        // delay it starts still pending, so the request can be seen.
        clock_.advance(f.Timer25(element).interval());
        EXPECT_FALSE(f.Timer25(element).enabled());
        EXPECT_TRUE(f.Timer25(6).enabled());
        // Lets that sound delay run out before the next element is tried.
        clock_.advance(10);
    }
}

}  // namespace
}  // namespace Didede
