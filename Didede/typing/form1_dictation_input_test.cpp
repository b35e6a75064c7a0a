// The dictation typed as a learner types it: a right word ended by a blank or a punctuation mark
// is accepted, in any case and in full-width or typographic forms; a wrong text is judged at every
// check from the word's length on, its wrong part selected, the sentence charged by its band; the
// counters rise for words confirmed by a blank; the letter reveal and the step back.
#include <QApplication>
#include <QKeyEvent>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/typing/typing_fixture.h"
#include "Didede/video/form26.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

class DictationInput : public DictationTest {};

TEST_F(DictationInput, ARightWordEndedByATerminatorIsAcceptedInEveryForm) {
    const struct {
        const char* name;
        QStringList sentence;
        const char16_t* typed;
    } cases[] = {
        {"capitals", {u"apple"_s, u"pie"_s}, u"APPLE "},
        {"plain apostrophe for the typographic one", {u"don’t"_s, u"go"_s}, u"don't "},
        {"typographic apostrophe for the plain one", {u"don't"_s, u"go"_s}, u"don’t "},
        {"full-width letters and blank", {u"hello"_s, u"you"_s}, u"ｈｅｌｌｏ　"},
        {"full-width comma", {u"hello"_s, u"you"_s}, u"hello，"},
        {"ideographic full stop", {u"hello"_s, u"you"_s}, u"hello。"},
        {"the dictionary form", {u"apples|apple"_s, u"pie"_s}, u"apple "},
        {"the word as written", {u"apples|apple"_s, u"pie"_s}, u"apples "},
        {"a phrase", {u"a lot|a lot"_s, u"more"_s}, u"a lot "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = dictation({c.sentence});
        ASSERT_EQ(at(f), 1);
        type(f, QString::fromUtf16(c.typed));
        EXPECT_FALSE(f.WriteWordLine(1).isVisible());
        EXPECT_EQ(at(f), 2);
        EXPECT_EQ(f.WriteWordText.text(), QString());
        EXPECT_EQ(score(f), u"100"_s);
        EXPECT_EQ(f.WrongCountLabel.caption(), u"0"_s);
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationInput, ATextNotYetEndedStaysInTheBox) {
    const struct {
        const char* name;
        QStringList sentence;
        const char16_t* typed;
        bool complete;
    } cases[] = {
        {"a blank too early", {u"apples|apple"_s, u"pie"_s}, u"app ", false},
        {"the blank inside a phrase", {u"a lot|a lot"_s, u"more"_s}, u"a ", false},
        {"the phrase complete", {u"a lot|a lot"_s, u"more"_s}, u"a lot", true},
        {"the dictionary form complete", {u"apples|apple"_s, u"pie"_s}, u"apple", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = dictation({c.sentence});
        type(f, QString::fromUtf16(c.typed));
        EXPECT_EQ(at(f), 1);
        EXPECT_EQ(f.WriteWordText.text(), QString::fromUtf16(c.typed));
        EXPECT_EQ(f.Picture7(38).isVisible(), c.complete);
        EXPECT_EQ(f.WordEditMode, c.complete);
        EXPECT_EQ(f.WrongCountLabel.caption(), u"0"_s);
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationInput, AWrongTextIsChargedAtEveryCheckItsWrongPartSelected) {
    Form1& f = dictation({kHello}, true);
    type(f, u"hellp"_s);
    EXPECT_EQ(score(f), u"90"_s);
    EXPECT_EQ(f.WrongCountLabel.caption(), u"1"_s);
    EXPECT_EQ(f.WriteWordText.selStart(), 4);
    EXPECT_EQ(f.WriteWordText.selLength(), 1);
    EXPECT_EQ(f.wnt.toVal(), 4);
    EXPECT_EQ(f.Label1(89).caption(), u"*1*"_s);
    EXPECT_EQ(f.WrongWordRichTextBox.text(), u"$[1]hello$"_s);
    // The same letter typed over its selection is typing all the same: the text, as it was, is
    // checked and charged again, its wrong part selected again.
    type(f, u"p"_s);
    EXPECT_EQ(f.WriteWordText.text(), u"hellp"_s);
    EXPECT_EQ(score(f), u"80"_s);
    EXPECT_EQ(f.WrongCountLabel.caption(), u"2"_s);
    EXPECT_EQ(f.WriteWordText.selStart(), 4);
    EXPECT_EQ(f.WriteWordText.selLength(), 1);
    EXPECT_EQ(f.WrongWordRichTextBox.text(), u"$[2]hello$"_s);
    // The caret taken to the end and a terminator typed on the same wrong text, as long as the
    // word: checked three more times (after the terminator goes, by the terminator's own check
    // and by the length check), each charged.
    platform::testing::pressKey(f.WriteWordText, platform::forms::vbKeyEnd);
    ASSERT_EQ(f.WriteWordText.selLength(), 0);
    type(f, u" "_s);
    EXPECT_EQ(f.WriteWordText.text(), u"hellp"_s);
    EXPECT_EQ(score(f), u"50"_s);
    EXPECT_EQ(f.WrongCountLabel.caption(), u"5"_s);
    EXPECT_EQ(f.Label1(89).caption(), u"*1*1*1*1*1*"_s);
    EXPECT_EQ(f.WrongWordRichTextBox.text(), u"$[5]hello$"_s) << "every check is counted";
    EXPECT_EQ(wrongWordFile(), u"$[5]hello$"_s);
    // The next letter replaces the wrong part and completes the word.
    f.WriteWordText.setSelStart(4);
    f.WriteWordText.setSelLength(1);
    type(f, u"o"_s);
    EXPECT_EQ(f.WriteWordText.text(), u"hello"_s);
    EXPECT_TRUE(f.Picture7(38).isVisible());
    type(f, u" "_s);
    EXPECT_EQ(at(f), 3);
    EXPECT_EQ(score(f), u"50"_s);
    EXPECT_EQ(f.WrongCountLabel.caption(), u"5"_s);
}

// A blank typed over the selected wrong letter of a text as long as the word leaves a text of that
// length that is not the word: the length check judges it, a check of its own, and charges it.
// The same keys in reverse dictation charge once (its input ends an attempt only after the whole
// word's length): the two dictations differ here, and the sentence keeps 80.
TEST_F(DictationInput, ABlankTypedOverTheSelectedWrongLetterIsAnotherCheck) {
    Form1& f = dictation({kHello, {u"Bye"_s, u"."_s}}, true);
    type(f, u"hellp"_s);
    ASSERT_EQ(f.WriteWordText.selStart(), 4);
    ASSERT_EQ(f.WriteWordText.selLength(), 1);
    EXPECT_EQ(score(f), u"90"_s);
    type(f, u" "_s);
    EXPECT_EQ(f.WriteWordText.text(), u"hell "_s);
    EXPECT_EQ(f.WriteWordText.selStart(), 4);
    EXPECT_EQ(f.WriteWordText.selLength(), 1);
    EXPECT_EQ(score(f), u"80"_s);
    EXPECT_EQ(f.WrongCountLabel.caption(), u"2"_s);
    type(f, u"o i am lily "_s);
    EXPECT_EQ(toWrite(f), QList<int>{});
    EXPECT_EQ(score(f), u"80"_s);
    EXPECT_EQ(lessons::recordField(lessons::splitRecords(savedLesson()).value(0), 5), u"80"_s);
}

// Keys typed as the keyboard sends them: to whatever holds the focus at that moment.
void typeAtFocus(const QString& text) {
    for (const QChar ch : text) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        const int key = ch == u'\t'  ? Qt::Key_Tab
                        : ch == u' ' ? Qt::Key_Space
                                     : Qt::Key_A + (ch.toUpper().unicode() - u'A');
        const QString typed = ch == u'\t' ? QString() : QString(ch);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    }
}

// Tab pressed while writing a word keeps the box: the letters typed after it reach the word.
TEST_F(DictationInput, TabKeepsTheTypingInTheBox) {
    Form1& f = dictation({kHello});
    f.show();
    QApplication::setActiveWindow(f.widget());
    f.SetFoc();
    ASSERT_TRUE(f.WriteWordText.widget()->hasFocus());
    typeAtFocus(u"he\tll\to "_s);
    EXPECT_TRUE(f.WriteWordText.widget()->hasFocus());
    EXPECT_EQ(at(f), 3) << "hello accepted";
    EXPECT_EQ(f.WrongCountLabel.caption(), u"0"_s);
}

// "拼写后读词": the word spelled right is read aloud once and its card opens under the box.
TEST_F(DictationInput, ReadAfterSpellingReadsTheCompleteWordAndShowsItsCard) {
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked);
        Form1& f = dictation({kHello});
        form2().WriteReadWord.setChecked(ticked);
        f.Timer25(6).setEnabled(false);
        wordPictureForm().hide();
        type(f, u"hell"_s);
        EXPECT_FALSE(f.Timer25(6).enabled());
        type(f, u"o"_s);
        EXPECT_EQ(f.Timer25(6).enabled(), ticked) << "the word's sound asked for";
        EXPECT_EQ(wordPictureForm().isVisible(), ticked);
        if (ticked) {
            EXPECT_EQ(f.CurrentWord.toText(), u"hello"_s);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationInput, TheChargeFollowsTheSentencesTestWordsAndStopsAtZero) {
    const auto words = [](int n) {
        QStringList s;
        for (int i = 0; i < n; ++i) {
            s << u"cat"_s;
        }
        return s;
    };
    const struct {
        int words;
        const char16_t* afterOne;
    } cases[] = {{5, u"90"}, {6, u"95"}, {10, u"95"}, {11, u"97"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        Form1& f = dictation({words(c.words)}, true);
        type(f, u"cap"_s);
        EXPECT_EQ(score(f), QString::fromUtf16(c.afterOne));
        platform::forms::Forms::reset();
    }
    Form1& f = dictation({words(5)}, true);
    for (const char16_t* wrong : {u"caa", u"cab", u"cac", u"cad", u"cae", u"caf", u"cag", u"cah",
                                  u"cai", u"caj", u"cak", u"cal"}) {
        f.WriteWordText.setText(QString::fromUtf16(wrong));
    }
    EXPECT_EQ(score(f), u"0"_s);
    EXPECT_EQ(f.WrongCountLabel.caption(), u"12"_s);
}

// The wrong part runs from the first letter that differs from the word's dictionary form.
TEST_F(DictationInput, AWrongCheckSelectsFromWhereTheTextLeavesTheDictionaryForm) {
    const struct {
        const char16_t* word;
        const char16_t* typed;
        int selStart, selLength;
    } cases[] = {
        {u"went|go", u"gone", 2, 2},
        {u"mice|mouse", u"mick", 1, 3},
        {u"hello", u"hellp", 4, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.word).toStdString());
        Form1& f = dictation({{QString::fromUtf16(c.word), u"home"_s}});
        type(f, QString::fromUtf16(c.typed));
        EXPECT_EQ(f.WrongCountLabel.caption(), u"1"_s);
        EXPECT_EQ(f.WriteWordText.selStart(), c.selStart);
        EXPECT_EQ(f.WriteWordText.selLength(), c.selLength);
        EXPECT_EQ(f.wnt.toVal(), c.selStart);
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationInput, ALongerDictionaryFormCannotBeCompleted) {
    Form1& f = dictation({{u"mice|mouse"_s, u"run"_s}}, true);
    type(f, u"mous"_s);
    EXPECT_EQ(f.WrongCountLabel.caption(), u"1"_s);
    EXPECT_FALSE(f.Picture7(38).isVisible());
}

TEST_F(DictationInput, WordsCountOnlyWhenABlankConfirmsThemAndTheSentenceOnce) {
    Form1& f = dictation({kHello, kHello});
    f.WriteWordCount = 0;
    f.WriteSenCount = 0;
    type(f, u"hello "_s);
    EXPECT_EQ(f.WriteWordCount.toVal(), 1);
    EXPECT_EQ(f.CurrentWriteCount.toVal(), 1);
    // A word ended by a comma, and one revealed, are not counted.
    type(f, u"i,"_s);
    EXPECT_EQ(f.WriteWordCount.toVal(), 1);
    ASSERT_EQ(at(f), 4);
    type(f, u"\\\\\\"_s);
    EXPECT_EQ(at(f), 5);
    EXPECT_EQ(f.WriteWordCount.toVal(), 1);
    type(f, u"lily "_s);
    EXPECT_EQ(f.WriteWordCount.toVal(), 2);
    EXPECT_EQ(f.WriteSenCount.toVal(), 0);
    // Back and the whole sentence again by blanks: the sentence counts once.
    showSentence(f, 1);
    type(f, u"hello i am lily "_s);
    EXPECT_EQ(f.CurrentWriteCount.toVal(), 4);
    EXPECT_EQ(f.WriteSenCount.toVal(), 1);
    EXPECT_TRUE(f.Picture7(5).isVisible());
    f.WritWordBack();
    type(f, u"lily "_s);
    EXPECT_EQ(f.CurrentWriteCount.toVal(), 5);
    EXPECT_EQ(f.WriteSenCount.toVal(), 1);
}

TEST_F(DictationInput, TheLetterRevealGivesOneLetterMoreThenAccepts) {
    Form1& f = dictation({{u"apple"_s, u"pie"_s}});
    type(f, u"ap"_s);
    type(f, u"\\"_s);
    EXPECT_EQ(f.WriteWordText.text(), u"a"_s);
    for (int i = 0; i < 4; ++i) {
        type(f, u"\\"_s);
    }
    EXPECT_EQ(f.WriteWordText.text(), u"apple"_s);
    EXPECT_TRUE(f.Picture7(38).isVisible());
    type(f, u"\\"_s);
    EXPECT_EQ(at(f), 2);
    EXPECT_EQ(f.FillDoneKey.toVal(), 10);
}

TEST_F(DictationInput, TheTestModeRefusesTheFillKeysAndTheClick) {
    Form1& f = dictation({{u"apple"_s, u"pie"_s}}, true);
    type(f, u"=\\"_s);
    f.WriteWordText_MouseUp(1, 0, 0, 0);
    const auto shown = shownMessages();
    ASSERT_EQ(shown.size(), 3);
    for (const auto& message : shown) {
        EXPECT_EQ(message.text, u"测试模式下请使用键盘进行输入"_s);
        EXPECT_EQ(message.title, u"提示"_s);
    }
    EXPECT_EQ(f.WriteWordText.text(), QString());
    EXPECT_EQ(at(f), 1);
}

TEST_F(DictationInput, StepBackClearsTextFirstThenGoesToThePreviousWordNeverBeforeTheFirst) {
    Form1& f = dictation({kHello});
    type(f, u"hello "_s);
    ASSERT_EQ(at(f), 3);
    type(f, u"x"_s);
    f.WritWordBack();
    EXPECT_EQ(at(f), 3);
    EXPECT_EQ(f.WriteWordText.text(), QString());
    f.WritWordBack();
    EXPECT_EQ(at(f), 1);
    EXPECT_TRUE(f.WriteWordLine(1).isVisible());
    EXPECT_FALSE(f.WriteCommand(6).isEnabled());
    f.WritWordBack();
    EXPECT_EQ(at(f), 1);
    // From the sentence-end prompt the step lands on the last word.
    type(f, u"hello i am lily "_s);
    ASSERT_TRUE(f.Picture7(5).isVisible());
    f.WritWordBack();
    EXPECT_FALSE(f.Picture7(5).isVisible());
    EXPECT_EQ(at(f), 5);
    EXPECT_TRUE(f.WriteWordLine(5).isVisible());
    EXPECT_TRUE(f.WriteCommand(5).isEnabled());
    // The wrong "x" on "I" stays charged: stepping back keeps the score.
    EXPECT_EQ(score(f), u"90"_s);
}

// Maximising and restoring lay the window out again, in lesson order and in a sorted order, with
// the lesson's page there to fit: the sentence in hand keeps its written words, the word being
// written, the text in the box and the charges already made.
TEST_F(DictationInput, MaximisingAndRestoringKeepTheSentenceInHand) {
    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "sorted order" : "lesson order");
        Form1& f = dictation({kHello, {u"Bye"_s}}, true);
        writeLessonPage(2);
        if (sorted) {
            sortedOrder(f, {1, 2});
        }
        type(f, u"hellx"_s);
        ASSERT_EQ(score(f), u"90"_s);
        f.WriteWordText.setSelStart(4);
        f.WriteWordText.setSelLength(1);
        type(f, u"o i a"_s);
        ASSERT_EQ(at(f), 4);
        const QList<int> left = toWrite(f);
        media_.clearLog();
        const auto expectKept = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_EQ(f.f.toVal(), 1);
            EXPECT_EQ(at(f), 4);
            EXPECT_EQ(f.WriteWordText.text(), u"a"_s);
            EXPECT_EQ(toWrite(f), left);
            EXPECT_EQ(score(f), u"90"_s);
            EXPECT_EQ(f.WrongCountLabel.caption(), u"1"_s);
            EXPECT_TRUE(f.WriteWordText.isVisible());
            // The box stands on the word being written; the sentence is not played again.
            EXPECT_FLOAT_EQ(f.WriteWordText.left(), f.WriteWordLabel(4).left());
            EXPECT_FLOAT_EQ(f.WriteWordText.top(), f.WriteWordLabel(4).top());
            EXPECT_FALSE(media_.log().join(u'\n').contains(u" seek "_s));
        };
        platform::testing::click(f.MaxCommand);
        clock_.advance(1000);
        expectKept("maximised");
        platform::testing::click(f.NormalCommand);
        clock_.advance(1000);
        expectKept("restored");
        // The sentence goes on from where it was.
        type(f, u"m lily "_s);
        EXPECT_TRUE(f.Picture7(5).isVisible());
        EXPECT_EQ(score(f), u"90"_s);
        platform::forms::Forms::reset();
    }
}

// The windows that open by themselves while the test is typed, the card of a word just written
// and the level strip at the next word, never take the keyboard: the words typed after them reach
// the box, each key as the keyboard sends it with the delayed steps run between two keys.
TEST_F(DictationInput, WindowsThatOpenByThemselvesLeaveTheKeyboardInTheBox) {
    Form1& f = dictation({{u"This"_s, u"is"_s, u"my"_s, u"father"_s, u"."_s}}, true);
    f.TM50 = u"1"_s;
    form2().WriteReadWord.setChecked(true);
    f.show();
    QApplication::setActiveWindow(f.widget());
    f.SetFoc();
    ASSERT_TRUE(f.WriteWordText.widget()->hasFocus());
    const auto keys = [&](const QString& text) {
        for (const QChar ch : text) {
            QWidget* w = QApplication::focusWidget();
            ASSERT_NE(w, nullptr);
            const int key =
                ch == u' ' ? Qt::Key_Space : Qt::Key_A + (ch.toUpper().unicode() - u'A');
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(QApplication::focusWidget(), &release);
            clock_.advance(200);
        }
    };
    keys(u"this"_s);
    ASSERT_TRUE(wordPictureForm().isVisible()) << "the card of the word written";
    EXPECT_EQ(QApplication::activeWindow(), f.widget());
    keys(u" is my "_s);
    ASSERT_TRUE(form26().isVisible()) << "the level strip at the word being written";
    EXPECT_EQ(QApplication::activeWindow(), f.widget());
    EXPECT_TRUE(f.WriteWordText.widget()->hasFocus());
    EXPECT_EQ(at(f), 4);
    keys(u"father"_s);
    EXPECT_EQ(f.WriteWordText.text(), u"father"_s);
}

}  // namespace
}  // namespace Didede
