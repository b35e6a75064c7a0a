// Reverse dictation typed as a learner types it: the letters choose the blank, a wrong attempt is
// judged, listed and charged, Space accepts a right word, a finished sentence counts once, "w"
// covers the wrong blanks again and the sentence starts over.
#include <QApplication>
#include <QKeyEvent>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/quizzes/quizzes_fixture.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

class BackInput : public QuizTest {};

const QStringList kAppleSentence = {u"We"_s, u"eat"_s,  u"apple"_s, u"and"_s,
                                    u"a"_s,  u"pear"_s, u"."_s};

TEST_F(BackInput, LettersChooseTheBlankPrefixFirstThenExactLeftmostWins) {
    const struct {
        const char16_t* typed;
        int blank;
        bool right;
    } cases[] = {
        {u"", 1, false},    {u"a", 5, true},   {u"ap", 3, false}, {u"APPLE", 3, true},
        {u"an", 4, false},  {u"and", 4, true}, {u"pe", 6, false}, {u"z", 1, false},
        {u"Pear", 6, true}, {u"e", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        Form1& f = lessonIn({kAppleSentence}, 11);
        type(f, QString::fromUtf16(c.typed));
        EXPECT_EQ(blank(f), c.blank);
        EXPECT_EQ(f.Picture7(6).isVisible(), c.right);
        EXPECT_EQ(f.WordEditMode, c.right);
        platform::forms::Forms::reset();
    }
}

TEST_F(BackInput, AWrongAttemptIsJudgedOnlyAtTheWordsLengthAndChargedByTheTestWords) {
    const struct {
        const char* name;
        QStringList words;
        int wordIndex;  // the blank typed
        const char16_t* typed;
        bool test;
        const char16_t* left;  // the text afterwards
        int selStart, selLength, wnt;
        const char16_t* score;
        const char16_t* wrongList;
    } cases[] = {
        {"appel, four blanks, test",
         {u"I"_s, u"ate"_s, u"an"_s, u"apple"_s},
         4,
         u"appel ",
         true,
         u"appel",
         3,
         2,
         3,
         u"90",
         u"*4*"},
        {"appel in practice",
         {u"I"_s, u"ate"_s, u"an"_s, u"apple"_s},
         4,
         u"appel ",
         false,
         u"appel",
         3,
         2,
         3,
         u"100",
         u"*4*"},
        {"shorter than the word",
         {u"I"_s, u"ate"_s, u"an"_s, u"apple"_s},
         4,
         u"app ",
         true,
         u"app ",
         0,
         0,
         0,
         u"100",
         u"*"},
        {"right word and a comma",
         {u"I"_s, u"ate"_s, u"an"_s, u"apple"_s},
         4,
         u"apple,",
         true,
         u"apple",
         5,
         0,
         5,
         u"90",
         u"*4*"},
        {"seven blanks",
         {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"apple"_s},
         7,
         u"apply?",
         true,
         u"apply",
         4,
         1,
         4,
         u"95",
         u"*7*"},
        {"eleven blanks",
         {u"a"_s, u"b"_s, u"c"_s, u"d"_s, u"e"_s, u"f"_s, u"g"_s, u"h"_s, u"i"_s, u"j"_s,
          u"apple"_s},
         11,
         u"xpple!",
         true,
         u"xpple",
         0,
         5,
         0,
         u"97",
         u"*11*"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = lessonIn({c.words}, 11, c.test);
        // The blank picked, as a click or the cursor keys pick it.
        f.BackPickMode = true;
        f.BackIndex = c.wordIndex;
        type(f, QString::fromUtf16(c.typed));
        EXPECT_EQ(f.BackText.text(), QString::fromUtf16(c.left));
        if (QString::fromUtf16(c.wrongList) != u"*"_s) {
            EXPECT_EQ(f.BackText.selStart(), c.selStart);
            EXPECT_EQ(f.BackText.selLength(), c.selLength);
            // Counted in the lesson's wrong-word file (which the cases share).
            EXPECT_TRUE(f.WrongWordRichTextBox.text().contains(
                u"]"_s + c.words[c.wordIndex - 1].toLower() + u"$"_s))
                << f.WrongWordRichTextBox.text().toStdString();
            EXPECT_EQ(f.WrongCountLabel.caption(), u"1"_s);
        }
        EXPECT_EQ(f.wnt.toVal(), c.wnt);
        EXPECT_EQ(f.SenFractionLabel.caption(), QString::fromUtf16(c.score));
        EXPECT_EQ(f.Label1(153).caption(), QString::fromUtf16(c.wrongList));
        platform::forms::Forms::reset();
    }
}

TEST_F(BackInput, TheChargeNeverTakesTheScoreBelowZero) {
    Form1& f = lessonIn({{u"an"_s, u"old"_s, u"apple"_s}}, 11, true);
    f.SenFractionLabel.setCaption(u"2"_s);
    type(f, u"olx "_s);
    EXPECT_EQ(f.SenFractionLabel.caption(), u"0"_s);
}

TEST_F(BackInput, ALeadingSpaceIsRemovedAtOnce) {
    Form1& f = lessonIn({kAppleSentence}, 11);
    type(f, u" "_s);
    EXPECT_TRUE(f.BackText.text().isEmpty());
    EXPECT_FALSE(f.Picture7(24).isVisible());
}

TEST_F(BackInput, SpaceAcceptsTheRightWordAndTheLeftmostCoveredBlankBecomesCurrent) {
    Form1& f = lessonIn({kAppleSentence}, 11);
    const double words = f.WriteWordCount.toVal();
    type(f, u"pear "_s);
    EXPECT_EQ(coveredWords(f), (QList<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(blank(f), 1);
    EXPECT_TRUE(f.BackText.text().isEmpty());
    EXPECT_FALSE(f.Picture7(6).isVisible());
    EXPECT_EQ(f.WriteWordCount.toVal(), words + 1);
    EXPECT_EQ(f.CurrentWriteCount.toVal(), 1);
    // Accepted words show black on the panel colour with the arrow pointer.
    EXPECT_EQ(f.BackLabel(6).foreColor(), platform::forms::rgb(0, 0, 0));
    EXPECT_EQ(f.BackLabel(6).mousePointer(), 1);
}

// "拼写后读词": the blank spelled right is read aloud and its card opens.
TEST_F(BackInput, ReadAfterSpellingReadsTheRightWordAndShowsItsCard) {
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked);
        Form1& f = lessonIn({kAppleSentence}, 11);
        form2().BackSetNum(1).setChecked(ticked);
        f.Timer25(6).setEnabled(false);
        wordPictureForm().hide();
        type(f, u"pea"_s);
        EXPECT_FALSE(f.Timer25(6).enabled());
        type(f, u"r"_s);
        EXPECT_TRUE(f.Picture7(6).isVisible());
        EXPECT_EQ(f.Timer25(6).enabled(), ticked) << "the word's sound asked for";
        EXPECT_EQ(wordPictureForm().isVisible(), ticked);
        if (ticked) {
            EXPECT_EQ(f.CurrentWord.toText(), u"pear"_s);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(BackInput, ASentenceCountsOnceWhenItsLastWordIsAcceptedWithSpace) {
    Form1& f = lessonIn({{u"Good"_s, u"day"_s, u"."_s}, {u"Hi"_s}}, 11);
    const double sentences = f.WriteSenCount.toVal();
    const double today = f.TodaySenCount.toVal();
    type(f, u"day "_s);
    EXPECT_EQ(f.WriteSenCount.toVal(), sentences);
    type(f, u"good "_s);
    EXPECT_EQ(f.WriteSenCount.toVal(), sentences + 1);
    EXPECT_EQ(f.TodaySenCount.toVal(), today + 1);
    EXPECT_TRUE(f.Picture7(2).isVisible());
    // Keys typed on the finished sentence count nothing more.
    type(f, u"x"_s);
    EXPECT_EQ(f.WriteSenCount.toVal(), sentences + 1);
    EXPECT_TRUE(f.BackText.text().isEmpty());
}

TEST_F(BackInput, EqualsAndBackslashRevealInPracticeAndAreRefusedInTheTestMode) {
    for (const bool test : {false, true}) {
        SCOPED_TRACE(test ? "test" : "practice");
        Form1& f = lessonIn({{u"cat"_s, u"."_s}}, 11, test);
        dialogs.clearRecords();
        type(f, u"\\"_s);
        type(f, u"\\"_s);
        if (test) {
            EXPECT_TRUE(f.BackText.text().isEmpty());
            ASSERT_EQ(dialogs.messages().size(), 2);
            EXPECT_EQ(dialogs.messages()[0].text, u"测试模式下请使用键盘进行输入"_s);
            EXPECT_EQ(dialogs.messages()[0].title, u"提示"_s);
        } else {
            EXPECT_EQ(f.BackText.text(), u"ca"_s);
            EXPECT_EQ(f.FillDoneKey.toVal(), 10);
            type(f, u"="_s);
            EXPECT_EQ(f.BackText.text(), u"cat"_s);
            EXPECT_TRUE(f.Picture7(6).isVisible());
            type(f, u"="_s);
            EXPECT_TRUE(coveredWords(f).isEmpty());
            // Accepted without the Space counters.
            EXPECT_EQ(f.CurrentWriteCount.toVal(), 0);
            EXPECT_TRUE(f.Picture7(2).isVisible());
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(BackInput, LowerCaseWRetriesTheWrongBlanksAndKeepsTheList) {
    Form1& f = lessonIn({{u"Tom"_s, u"has"_s, u"a"_s, u"cat"_s, u"."_s}}, 11);
    type(f, u"cap "_s);
    EXPECT_EQ(f.Label1(153).caption(), u"*4*"_s);
    f.BackText.setText(QString());
    for (const char16_t* word : {u"cat ", u"tom ", u"has ", u"a "}) {
        type(f, QString::fromUtf16(word));
    }
    ASSERT_TRUE(f.Picture7(2).isVisible());
    EXPECT_TRUE(f.Label1(64).caption().endsWith(u"，按W键重写错词"_s));

    // The upper-case W does nothing.
    type(f, u"W"_s);
    EXPECT_TRUE(coveredWords(f).isEmpty());
    type(f, u"w"_s);
    EXPECT_EQ(coveredWords(f), QList<int>{4});
    EXPECT_EQ(blank(f), 4);
    EXPECT_FALSE(f.Picture7(2).isVisible());
    EXPECT_EQ(f.Label1(153).caption(), u"*4*"_s);
    // The shown words keep their blank pointer.
    EXPECT_EQ(f.BackLabel(1).mousePointer(), 99);

    type(f, u"cat "_s);
    type(f, u"w"_s);
    EXPECT_EQ(coveredWords(f), QList<int>{4});
}

TEST_F(BackInput, WWithNoWrongWordSaysSo) {
    Form1& f = lessonIn({{u"Hi"_s, u"."_s}}, 11);
    type(f, u"hi "_s);
    ASSERT_TRUE(f.Picture7(2).isVisible());
    dialogs.clearRecords();
    type(f, u"w"_s);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages()[0].text, u"本次拼写没有错词"_s);
}

TEST_F(BackInput, BackToRestCoversTheSentenceAgainAndKeepsTheWrongList) {
    Form1& f = lessonIn({{u"Tom"_s, u"has"_s, u"a"_s, u"cat"_s, u"."_s}}, 11, true);
    type(f, u"cap "_s);
    f.BackText.setText(QString());
    type(f, u"tom "_s);
    ASSERT_EQ(coveredWords(f), (QList<int>{2, 3, 4}));
    key(f, 123);  // F12
    EXPECT_EQ(coveredWords(f), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(f.SenFractionLabel.caption(), u"100"_s);
    EXPECT_EQ(f.WrongCountLabel.caption(), u"0"_s);
    EXPECT_EQ(f.CurrentWriteCount.toVal(), 0);
    EXPECT_EQ(f.Label1(153).caption(), u"*4*"_s);
    EXPECT_EQ(blank(f), 1);
    // Punctuation stays shown.
    EXPECT_NE(f.BackLabel(5).backColor(), f.Label1(220).backColor());
}

TEST_F(BackInput, NothingTypedCountsWhileNoBlankIsCurrent) {
    Form1& f = lessonIn({{u"Hi"_s, u"."_s}}, 11, true);
    type(f, u"hi "_s);
    ASSERT_EQ(blank(f), 3);
    key(f, 8);  // Backspace
    EXPECT_EQ(f.SenFractionLabel.caption(), u"100"_s);
    key(f, 39);  // Right
    EXPECT_FALSE(f.Picture7(24).isVisible());
    EXPECT_EQ(blank(f), 3);
}

// Keys as the keyboard sends them: each to whatever holds the focus at that moment, 40 ms apart,
// so that the delayed steps a key starts (the level strip's 10 and 30 ms) run between two keys.
void typeAtFocus(platform::testing::VirtualClock& clock, const QString& text) {
    for (const QChar ch : text) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        const int key = ch == u' ' ? Qt::Key_Space : Qt::Key_A + (ch.toUpper().unicode() - u'A');
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(QApplication::focusWidget(), &release);
        clock.advance(40);
    }
}

// A rejected attempt leaves its wrong part selected: the letters typed next replace it. Typed
// again from its first letter, the word keeps that letter twice and is judged wrong once more;
// the letter after the next blank then completes it, and that blank's own word has to be typed
// again. Nothing typed is dropped on the way.
TEST_F(BackInput, AfterARejectedAttemptTheNextLettersReplaceItsWrongPart) {
    Form1& f = lessonIn({{u"Hi"_s, u","_s, u"I"_s, u"am"_s, u"Sam"_s, u"."_s}}, 11);
    f.show();
    QApplication::setActiveWindow(f.widget());
    f.SetFoc();
    ASSERT_TRUE(f.BackText.widget()->hasFocus());
    typeAtFocus(clock_, u"hx "_s);
    EXPECT_EQ(f.BackText.text(), u"hx"_s);
    EXPECT_EQ(f.BackText.selStart(), 1);
    EXPECT_EQ(f.BackText.selLength(), 1);
    EXPECT_EQ(f.Label1(153).caption(), u"*1*"_s);

    // Typed on: "h" replaces the selected "x", "i" follows, the space judges "hhi" wrong and
    // selects "hi"; the next "i" replaces that, the word is right and the space accepts it.
    typeAtFocus(clock_, u"hi i"_s);
    EXPECT_EQ(f.BackText.text(), u"hi"_s);
    EXPECT_TRUE(f.Picture7(6).isVisible());
    EXPECT_EQ(f.Label1(153).caption(), u"*1*1*"_s);
    typeAtFocus(clock_, u" am sam "_s);
    EXPECT_EQ(coveredWords(f), (QList<int>{3})) << "the blank whose letter went into \"hi\"";
    EXPECT_EQ(blank(f), 3);
    EXPECT_TRUE(f.BackText.widget()->hasFocus());
    // Typed into the empty box, the same letter fills that blank.
    typeAtFocus(clock_, u"i "_s);
    EXPECT_TRUE(coveredWords(f).isEmpty());
    EXPECT_TRUE(f.Picture7(2).isVisible());
}

// The card of a word spelled right opens by itself under the box, where the pointer stands when
// the learner clicked into it: it never takes the keyboard, and a key the display still hands it
// (no window manager, none of the program's windows holding the keyboard) reaches the box.
TEST_F(BackInput, TheCardOfTheSpelledWordLeavesTheKeysToTheBox) {
    Form1& f = lessonIn({{u"Hello"_s, u"I"_s, u"am"_s, u"Lily"_s, u"."_s}}, 11, true);
    form2().BackSetNum(1).setChecked(true);
    f.show();
    QApplication::setActiveWindow(f.widget());
    f.SetFoc();
    ASSERT_TRUE(f.BackText.widget()->hasFocus());
    typeAtFocus(clock_, u"hellp "_s);
    typeAtFocus(clock_, u"o"_s);
    WordPictureForm& card = wordPictureForm();
    ASSERT_TRUE(card.isVisible()) << "the card of \"hello\"";
    EXPECT_FALSE(card.takesKeyboard());
    EXPECT_TRUE(card.widget()->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    // The blank after the word goes to the card under the pointer.
    QWidget* under = card.widget()->focusWidget() ? card.widget()->focusWidget() : card.widget();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, u" "_s);
    QApplication::sendEvent(under, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, u" "_s);
    QApplication::sendEvent(under, &release);
    clock_.advance(40);
    EXPECT_EQ(coveredWords(f), (QList<int>{2, 3, 4})) << "\"hello\" accepted by that blank";
    EXPECT_TRUE(f.BackText.widget()->hasFocus());
    typeAtFocus(clock_, u"i am lily "_s);
    EXPECT_TRUE(coveredWords(f).isEmpty());
    EXPECT_TRUE(f.Picture7(2).isVisible()) << "the sentence done";
    EXPECT_EQ(f.SenFractionLabel.caption(), u"90"_s) << "one wrong attempt charged";
}

// A right word waits for Space: Return has no step in this box, and letter case never matters.
TEST_F(BackInput, ReturnLeavesARightWordWaitingForSpace) {
    Form1& f = lessonIn({{u"Hello"_s, u"Tom"_s, u"."_s}}, 11);
    type(f, u"hello"_s);
    ASSERT_TRUE(f.Picture7(6).isVisible());
    key(f, 13);
    EXPECT_EQ(f.BackText.text(), u"hello"_s);
    EXPECT_TRUE(f.Picture7(6).isVisible());
    EXPECT_EQ(coveredWords(f), (QList<int>{1, 2}));
    key(f, 32);
    EXPECT_EQ(coveredWords(f), (QList<int>{2}));
    EXPECT_TRUE(f.BackText.text().isEmpty());
}

}  // namespace
}  // namespace Didede
