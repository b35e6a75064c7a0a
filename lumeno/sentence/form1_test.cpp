// The sentence browse window as a learner meets it: it opens at the saved sentence, shows the
// sentence as word labels with its Chinese and note, steps, repeats and advances, and hands its
// settings back to the main window when it closes.
#include "lumeno/sentence/form1.h"

#include <cmath>

#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/shell/shell_test_support.h"
#include "platform/forms/controls.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::testing::click;
using platform::testing::hover;

// This grey is expected as both the back and the text colour of a masked word, which makes the
// word unreadable while its label keeps its place on the line.
const int kMasked = platform::forms::rgb(235, 235, 235);

// A lesson of `count` sentences: sentence k is "Sentence number k." spanning k*10 .. k*10+2 s in
// the British recording and k*10+5 .. k*10+7 s in the American one.
QString lessonOf(int count) {
    // The text opens with one "*" and every record adds its own closing "*", so neighbouring
    // records share a mark. lessonOf(1) gives "*Sentence number 1.#第1句。#000# note 1#10#12#15#17*",
    // and lessonOf(0) gives a bare "*", a lesson with no sentence.
    QString text = QStringLiteral("*");
    for (int k = 1; k <= count; ++k) {
        text += QStringLiteral("Sentence number %1.#第%1句。#000# note %1#%2#%3#%4#%5*")
                    .arg(k)
                    .arg(k * 10)
                    .arg(k * 10 + 2)
                    .arg(k * 10 + 5)
                    .arg(k * 10 + 7);
    }
    return text;
}

// A test prepares the main window with start() or use(), changes single settings there, and only
// then calls open(), because the sentence window takes its state from the main window as it opens.
class SentenceBrowseTest : public testing::ShellTest {
  protected:
    // Logs the default user in and gives the main window a lesson and sentence-browse settings.
    Form6& start(const QString& lesson = lessonOf(7)) {
        // Dropping all forms first lets one test call start() more than once. References to forms
        // taken before such a second call must not be used after it, so the tests fetch new ones.
        platform::forms::Forms::reset();
        StartLumeno();
        click(form4().Command1);
        return use(lesson);
    }
    // The next case of a table that shares one logged-in program (start() made it and the case
    // before closed the window): the lesson and the settings as start() gives them.
    Form6& use(const QString& lesson = lessonOf(7)) {
        // Only the lesson and the Label8 captions are laid anew here. Check2, Option3 and Option4
        // keep what an earlier case gave them, so a test that depends on one of them sets it
        // itself.
        Form6& main = form6();
        main.kewen = lesson;
        // The position in this list is the Label8 index. The tests below rely on 0 as the repeat
        // count, 1 as the pause, 2 as browse ("True") or recall ("False") mode, 6 as the new-word
        // colour and 7 as the saved sentence number.
        const char* settings[] = {"1", "0", "True", "True",  "True", "False", "255",
                                  "1", "0", "18",   "Arial", "10.5", "新宋体"};
        // The bound is the last index of the list above, so a setting added there needs a new
        // bound here.
        for (int i = 0; i <= 12; ++i) {
            main.Label8(i).setCaption(QString::fromUtf8(settings[i]));
        }
        return main;
    }
    // Opens the window as the main window's sentence button does.
    Form1& open() {
        // form1() hands out the same window object each time, so a reference from an earlier
        // open() also shows the state after a later one.
        Form1& window = form1();
        window.show();
        form6().HelpIndex = 2;
        form6().SoundIndex = 1;
        return window;
    }
    // The captions of the word labels 1..n.
    static QStringList labels(Form1& w) {
        // Index 0 is left out because the words and separators of a sentence are numbered from 1.
        // Callers compare the result as an ordered list, so it depends on indexes() running
        // upwards.
        QStringList captions;
        for (const int i : w.Label1.indexes()) {
            if (i > 0) {
                captions.append(w.Label1(i).caption());
            }
        }
        return captions;
    }
};

TEST_F(SentenceBrowseTest, OpensAtTheSavedSentenceAndHidesTheMainWindow) {
    struct Case {
        const char* saved;
        const char* shown;
        bool previousEnabled;
    };
    // With seven sentences the saved number is brought into 1..7: "12" becomes 7, while "0", "-4",
    // the empty text and the non-number "x" all become 1. The previous button is off only where
    // sentence 1 is shown.
    const Case cases[] = {
        {"1", "1", false}, {"3", "3", true},  {"7", "7", true},  {"0", "1", false},
        {"", "1", false},  {"12", "7", true}, {"x", "1", false}, {"-4", "1", false},
    };
    start();
    for (const Case& c : cases) {
        // The settings are laid again for every row, since closing the window writes its own
        // values back into Label8.
        Form6& main = use();
        main.Label8(7).setCaption(QString::fromUtf8(c.saved));
        Form1& w = open();
        EXPECT_EQ(w.Label7.caption(), QString::fromUtf8(c.shown)) << "saved " << c.saved;
        EXPECT_EQ(w.Label6.caption(), QStringLiteral("7")) << "saved " << c.saved;
        EXPECT_EQ(w.Command2.isEnabled(), c.previousEnabled) << "saved " << c.saved;
        // The Chinese text carries the sentence number too, so this shows that the record itself
        // was loaded and not just the number caption.
        EXPECT_EQ(w.Label4.caption(), QStringLiteral("第%1句。").arg(c.shown)) << c.saved;
        EXPECT_TRUE(w.isVisible()) << "saved " << c.saved;
        EXPECT_FALSE(main.isVisible()) << "saved " << c.saved;
        // The window has to close before the next row, so that the following open() loads it
        // afresh from the new saved number.
        w.ExitSen();
    }
}

TEST_F(SentenceBrowseTest, ShowsWordsSeparatorsAndNewWordsInBrowseMode) {
    // The "☆" after "book" marks a new word. It gets no label of its own and shows only as the
    // colour of label 7.
    start(QStringLiteral("*It's a book☆, look.#这是一本书，看。#000# a note#1#2#3#4*"));
    form6().Label8(6).setCaption(QStringLiteral("255"));
    Form1& w = open();
    // The apostrophe splits "It's" into three labels, and the comma and its space stay together as
    // one separator, which gives ten labels in all.
    EXPECT_EQ(labels(w), (QStringList{"It", "'", "s", " ", "a", " ", "book", ", ", "look", "."}));
    const bool words[] = {true, false, true, false, true, false, true, false, true, false};
    for (int i = 1; i <= 10; ++i) {
        // Pointer 99 is the hand that word labels carry. Separators lack it, and the upkeep sweep
        // uses the same test to tell words from the rest.
        EXPECT_EQ(w.Label1(i).mousePointer() == 99, words[i - 1]) << "label " << i;
        EXPECT_TRUE(w.Label1(i).isVisible()) << "label " << i;
        EXPECT_EQ(w.Label1(i).foreColor(), i == 7 ? 255 : 0) << "label " << i;
    }
    EXPECT_EQ(w.Label10(6).caption(), QStringLiteral("Ctrl+鼠标点击可以添加生词"));
    EXPECT_TRUE(w.Label3.isVisible());
    EXPECT_EQ(w.Text2.text(), QStringLiteral("a note"));
    EXPECT_FALSE(w.Picture3.isVisible());
    // The copy of the sentence for the recording panel is free of the "☆" mark.
    EXPECT_EQ(w.Label10(22).caption(), QStringLiteral("It's a book, look."));
    // The mask puts one block for each Chinese character and leaves punctuation standing: five
    // characters, the comma, one character, the full stop.
    EXPECT_EQ(w.Label10(26).caption(), QStringLiteral("■■■■■，■。"));
    // Each label follows the one before it on the line.
    for (int i = 2; i <= 10; ++i) {
        EXPECT_FLOAT_EQ(w.Label1(i).left(), w.Label1(i - 1).left() + w.Label1(i - 1).width());
        EXPECT_FLOAT_EQ(w.Label1(i).top(), w.Label1(1).top());
    }
    EXPECT_FLOAT_EQ(w.Label1(1).left(), 1665);
}

TEST_F(SentenceBrowseTest, RecallModeMasksWordsAndTheChineseCover) {
    Form6& main = start(QStringLiteral("*Hello, Tom☆.#你好，汤姆。#000##1#2#3#4*"));
    // Label8(2) turns browse mode off and Label8(3) is changed from its "True" to "0". Both must
    // be set before open().
    main.Label8(2).setCaption(QStringLiteral("False"));
    main.Label8(3).setCaption(QStringLiteral("0"));
    Form1& w = open();
    EXPECT_EQ(labels(w), (QStringList{"Hello", ", ", "Tom", "."}));
    EXPECT_EQ(w.Label1(1).backColor(), kMasked);
    EXPECT_EQ(w.Label1(1).foreColor(), kMasked);
    EXPECT_EQ(w.Label1(3).foreColor(), kMasked);
    // Separators stay black in recall mode, so the learner still sees the shape of the sentence
    // around the hidden words.
    EXPECT_EQ(w.Label1(2).foreColor(), 0);
    EXPECT_EQ(w.Label10(6).caption(), QStringLiteral("单击显示单词，双击或按F9显示整句"));
    EXPECT_FALSE(w.Label3.isVisible());
    EXPECT_TRUE(w.Picture7.isVisible());
    EXPECT_FALSE(w.Label4.isVisible());
    EXPECT_TRUE(w.Picture3.isVisible());  // empty note: the add-note prompt

    // A double-click shows the whole sentence 300 ms later.
    w.Label1_DblClick(1);
    // The test clock is moved by hand, so the delayed reveal runs here without any real waiting.
    clock.advance(300);
    EXPECT_EQ(w.Label1(1).foreColor(), 0);
    EXPECT_EQ(w.Label1(1).backColor(), 0xFFFFFF);
}

TEST_F(SentenceBrowseTest, AWordPastTheWrapLimitStartsANewLine) {
    start(QStringLiteral("*") + QStringLiteral("word ").repeated(40) +
          QStringLiteral("#中#000##1#2#3#4*"));
    Form1& w = open();
    const QStringList captions = labels(w);
    // Forty words and the forty spaces after them make 80 labels. This is an ASSERT because the
    // loop below addresses labels up to 80 and would be meaningless with fewer.
    ASSERT_EQ(captions.size(), 80);
    float firstTop = w.Label1(1).top();
    int wrapped = 0;
    for (int i = 1; i <= 80; ++i) {
        Form1::Label& label = w.Label1(i);
        if (label.mousePointer() == 99) {
            // Only words are held to the right limit of 9980. Separators are not checked, since a
            // space may end up beyond it at the end of a line.
            EXPECT_LE(label.left() + label.width(), 9980) << "word " << i;
            if (label.top() > w.Label1(i - 1).top()) {
                ++wrapped;
                EXPECT_FLOAT_EQ(label.left(), 1665) << "word " << i;
                // A new line starts one label height plus a gap of 60 below the line before it.
                EXPECT_FLOAT_EQ(label.top(), w.Label1(i - 1).top() + w.Label1(i - 1).height() + 60)
                    << "word " << i;
            }
        }
    }
    // Without this check the test would also pass if nothing had wrapped at all.
    EXPECT_GE(wrapped, 1);
    EXPECT_LT(w.Label1(80).top(), 4329 + 170);
    (void)firstTop;
}

TEST_F(SentenceBrowseTest, ABarHangsInTheMarginAndALongSentenceMovesUp) {
    start(QStringLiteral("*|Where is it?#在哪里？#000##1#2#3#4*"));
    Form1& w = open();
    EXPECT_EQ(labels(w), (QStringList{"|", "Where", " ", "is", " ", "it", "?"}));
    // The bar is put left of the margin by the width of Label10(24), so that the first real word
    // still starts at 1665 like in a sentence without a bar.
    EXPECT_FLOAT_EQ(w.Label1(1).left(), 1665 - w.Label10(24).width());
    EXPECT_FLOAT_EQ(w.Label1(2).left(), 1665);
    EXPECT_FLOAT_EQ(w.Label1(1).top(), 2470);

    // Enough words to reach the fifth line: every label moves up by 170, once.
    start(u'*' + QStringLiteral("sentence ").repeated(60) + QStringLiteral("#中#000##1#2#3#4*"));
    Form1& longer = open();
    // Sixty words with their spaces give 120 labels. The last one must have reached the fifth
    // line, at 4329 before the shift and so at least 4159 after it, or the next check would prove
    // nothing.
    ASSERT_GE(longer.Label1(120).top(), 4329 - 170);
    // 2470 less 170 is 2300. A shift repeated for each further label or line would give a smaller
    // value.
    EXPECT_FLOAT_EQ(longer.Label1(1).top(), 2470 - 170);
}

TEST_F(SentenceBrowseTest, ALongChineseLineWrapsInsideItsWidth) {
    // The first record has 160 Chinese characters, far more than one line holds. The second is
    // short, so that stepping to it can show the label going back to its natural width.
    start(u'*' + QStringLiteral("Hi.#") + QStringLiteral("很长的中文句子，").repeated(20) +
          QStringLiteral("#000##1#2#3#4*Ok.#好。#000##5#6#7#8*"));
    Form1& w = open();
    EXPECT_FLOAT_EQ(w.Label4.width(), 6000);
    EXPECT_FALSE(w.Label4.autoSize());
    // Label10(25) gives the height of a single line, against which the wrapped label is measured.
    const float lineHeight = w.Label10(25).height();
    EXPECT_GE(w.Label4.height(), 2 * lineHeight);
    // A remainder of zero means the height is a whole number of lines, so no line is cut through.
    EXPECT_FLOAT_EQ(std::fmod(w.Label4.height(), lineHeight), 0);
    // The note and the mask follow the wrapped line.
    EXPECT_FLOAT_EQ(w.Text2.top(), w.Label4.top() + w.Label4.height() + 90);
    EXPECT_FLOAT_EQ(w.Label10(26).height(), w.Label4.height());

    // A short line takes its own width again.
    click(w.Command1);
    EXPECT_TRUE(w.Label4.autoSize());
}

TEST_F(SentenceBrowseTest, TheSpanFollowsTheChosenRecording) {
    struct Case {
        bool british;
        double start, end;
    };
    // Sentence 2 of lessonOf() runs from 2*10 to 2*10+2 in the British recording and from 2*10+5
    // to 2*10+7 in the American one.
    const Case cases[] = {{true, 20, 22}, {false, 25, 27}};
    start();
    for (const Case& c : cases) {
        Form6& main = use();
        (c.british ? main.Option3 : main.Option4).setValue(true);
        main.Label8(7).setCaption(QStringLiteral("2"));
        Form1& w = open();
        // Both pairs, kv1/kv2 and rv1/rv2, must receive the same span when the window opens.
        EXPECT_EQ(main.kv1.toVal(), c.start) << "british " << c.british;
        EXPECT_EQ(main.kv2.toVal(), c.end) << "british " << c.british;
        EXPECT_EQ(main.rv1.toVal(), c.start) << "british " << c.british;
        EXPECT_EQ(main.rv2.toVal(), c.end) << "british " << c.british;
        w.ExitSen();
    }
}

TEST_F(SentenceBrowseTest, ThePauseSetsTheRepeatTimer) {
    struct Case {
        const char* pause;
        int interval;
    };
    // The interval is the pause in seconds times 1000 plus 10 ms, so "2" gives 2010. An empty or
    // negative pause counts as 0 and still gives 10.
    const Case cases[] = {{"0", 10}, {"2", 2010}, {"3", 3010}, {"", 10}, {"-5", 10}};
    start();
    for (const Case& c : cases) {
        Form6& main = use();
        main.Label8(1).setCaption(QString::fromUtf8(c.pause));
        Form1& w = open();
        EXPECT_EQ(w.Timer1.interval(), c.interval) << "pause " << c.pause;
        // Opening only sets the interval; the timer must not be running yet.
        EXPECT_FALSE(w.Timer1.enabled()) << "pause " << c.pause;
        w.ExitSen();
    }
}

TEST_F(SentenceBrowseTest, TheLastSentenceLeadsBackToTheFirst) {
    Form6& main = start(lessonOf(3));
    // With Check2 off, the next button on the last sentence becomes "首句" and wraps round to
    // sentence 1.
    main.Check2.setValue(0);
    main.Label8(7).setCaption(QStringLiteral("2"));
    Form1& w = open();
    click(w.Command1);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("3"));
    EXPECT_EQ(w.Command1.caption(), QStringLiteral("首句"));
    click(w.Command1);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("1"));
    EXPECT_EQ(w.Label4.caption(), QStringLiteral("第1句。"));
    EXPECT_EQ(w.Command1.caption(), QStringLiteral("下一句"));
    EXPECT_FALSE(w.Command2.isEnabled());
}

TEST_F(SentenceBrowseTest, TheLastSentenceOffersTheNextLessonAndTheWayBack) {
    Form6& main = start(lessonOf(3));
    // With Check2 on, the same button offers the next lesson instead, so the way back to sentence
    // 1 moves to ThisLabel in the tip that hovering brings up.
    main.Check2.setValue(1);
    main.Label8(7).setCaption(QStringLiteral("2"));
    Form1& w = open();
    click(w.Command1);
    EXPECT_EQ(w.Command1.caption(), QStringLiteral("下一课"));
    EXPECT_FALSE(w.SenTipPicture.isVisible());
    hover(w.Command1);
    EXPECT_TRUE(w.SenTipPicture.isVisible());
    click(w.ThisLabel);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("1"));
    EXPECT_EQ(w.Label4.caption(), QStringLiteral("第1句。"));
    EXPECT_EQ(w.Command1.caption(), QStringLiteral("下一句"));
    EXPECT_FALSE(w.Command2.isEnabled());
    // Going back also has to put the tip away, since it belongs to the last sentence only.
    EXPECT_FALSE(w.SenTipPicture.isVisible());
}

TEST_F(SentenceBrowseTest, PreviousStepsBackAndStopsAtTheFirst) {
    Form6& main = start();
    main.Label8(7).setCaption(QStringLiteral("3"));
    Form1& w = open();
    click(w.Command2);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("2"));
    EXPECT_EQ(w.Label4.caption(), QStringLiteral("第2句。"));
    EXPECT_TRUE(w.Command2.isEnabled());
    click(w.Command2);
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("1"));
    EXPECT_EQ(w.Label4.caption(), QStringLiteral("第1句。"));
    EXPECT_FALSE(w.Command2.isEnabled());
    // Stepping forward after stepping back shows that the position itself moved, not only the
    // captions.
    click(w.Command1);
    EXPECT_EQ(w.Label4.caption(), QStringLiteral("第2句。"));
}

TEST_F(SentenceBrowseTest, SpinnersKeepTheirLimits) {
    Form6& main = start();
    // Both values start one step from an end of their range, so two clicks reach the limit and
    // then try to pass it.
    main.Label8(0).setCaption(QStringLiteral("1"));
    main.Label8(1).setCaption(QStringLiteral("59"));
    Form1& w = open();
    click(w.Command8);
    EXPECT_EQ(w.Label12.caption(), QStringLiteral("0"));
    click(w.Command8);
    EXPECT_EQ(w.Label12.caption(), QStringLiteral("0"));
    click(w.Command5);
    click(w.Command5);
    // Had the count dropped below 0 unseen, two clicks up would not give 2.
    EXPECT_EQ(w.Label12.caption(), QStringLiteral("2"));
    click(w.Command10);
    click(w.Command10);
    EXPECT_EQ(w.Label13.caption(), QStringLiteral("60"));
    // The timer follows each change of the pause at once: 60 * 1000 + 10.
    EXPECT_EQ(w.Timer1.interval(), 60010);
    // Sixty clicks bring the pause from 60 to 0, and two more try to go below it.
    for (int i = 0; i < 62; ++i) {
        click(w.Command9);
    }
    EXPECT_EQ(w.Label13.caption(), QStringLiteral("0"));
    EXPECT_EQ(w.Timer1.interval(), 10);
}

TEST_F(SentenceBrowseTest, ClosingHandsTheSettingsBack) {
    Form6& main = start();
    main.Label8(7).setCaption(QStringLiteral("2"));
    Form1& w = open();
    // Every value is moved off its start before closing: sentence 2 to 3, count 1 to 2, pause 0 to
    // 1. Values merely left alone in Label8 would fail the checks below.
    click(w.Command1);
    click(w.Command5);
    click(w.Command10);
    w.move(300, 450);
    click(w.Command7(0));
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.Label8(0).caption(), QStringLiteral("2"));
    EXPECT_EQ(main.Label8(1).caption(), QStringLiteral("1"));
    EXPECT_EQ(main.Label8(2).caption(), QStringLiteral("True"));
    EXPECT_EQ(main.Label8(5).caption(), QStringLiteral("False"));
    EXPECT_EQ(main.Label8(7).caption(), QStringLiteral("3"));
    // The window is already unloaded here, but its object lives on and keeps the last position in
    // these fields.
    EXPECT_FLOAT_EQ(w.SenLastLeft, 300);
    EXPECT_FLOAT_EQ(w.SenLastTop, 450);

    // Opening again restores the sentence, the count and the pause.
    open();
    EXPECT_EQ(w.Label7.caption(), QStringLiteral("3"));
    EXPECT_EQ(w.Label12.caption(), QStringLiteral("2"));
    EXPECT_EQ(w.Label13.caption(), QStringLiteral("1"));
}

TEST_F(SentenceBrowseTest, HoldingCtrlKeepsTheWindowOpen) {
    start();
    Form1& w = open();
    // 17 is the key code of Ctrl, and the 2 passed with it is the shift state for Ctrl held.
    int ctrl = 17;
    w.raiseKeyDown(ctrl, 2);
    click(w.Command7(0));
    EXPECT_TRUE(w.isLoaded());
    // The released key is not Ctrl. The hold ends because the shift state passed with it is 0, so
    // the next click closes the window.
    int any = 65;
    w.raiseKeyUp(any, 0);
    click(w.Command7(0));
    EXPECT_FALSE(w.isLoaded());
}

TEST_F(SentenceBrowseTest, ClosingThroughTheWindowManagerBringsTheMainWindowBack) {
    Form6& main = start();
    main.Label8(7).setCaption(QStringLiteral("4"));
    Form1& w = open();
    EXPECT_FALSE(main.isVisible());
    w.requestClose();
    EXPECT_FALSE(w.isLoaded());
    EXPECT_TRUE(main.isVisible());
    // This way of closing hands the settings back as well, not only the close button.
    EXPECT_EQ(main.Label8(7).caption(), QStringLiteral("4"));

    // While Ctrl is held the window manager's close keeps the window, as the close button does.
    Form1& again = open();
    int ctrl = 17;
    again.raiseKeyDown(ctrl, 2);
    again.requestClose();
    EXPECT_TRUE(again.isLoaded());
    EXPECT_FALSE(main.isVisible());
}

TEST_F(SentenceBrowseTest, ALessonWithoutSentencesOpensEmptyAndStaysPut) {
    // A lone "*" and a wholly empty text must both count as zero sentences.
    for (const char* text : {"*", ""}) {
        Form6& main = start(QString::fromUtf8(text));
        // Check2 and Label8(5) are switched on so that the empty lesson is tried with next-lesson
        // advance allowed; even so nothing may start reading and the click must not leave the
        // window.
        main.Check2.setValue(1);
        main.Label8(5).setCaption(QStringLiteral("True"));
        Form1& w = open();
        EXPECT_EQ(w.Label6.caption(), QStringLiteral("0")) << "lesson \"" << text << '"';
        EXPECT_EQ(labels(w), QStringList()) << "lesson \"" << text << '"';
        EXPECT_FALSE(w.CurrentReadSen) << "lesson \"" << text << '"';
        click(w.Command1);
        EXPECT_TRUE(w.isVisible()) << "lesson \"" << text << '"';
        // The shown number stays at 1 although the count is 0.
        EXPECT_EQ(w.Label7.caption(), QStringLiteral("1")) << "lesson \"" << text << '"';
    }
}

TEST_F(SentenceBrowseTest, ARecordIsRewrittenAtItsOwnPlace) {
    // Sentences 1 and 3 hold the same text; editing sentence 3 leaves sentence 1 as it was.
    const QString same = QStringLiteral("Same.#同。#000# #1#2#3#4");
    // Looking the record up by its text would find sentence 1 first, so the write has to go by the
    // record's position.
    Form6& main = start(u'*' + same + QStringLiteral("*Other.#别。#000# #5#6#7#8*") + same + u'*');
    main.Label8(7).setCaption(QStringLiteral("3"));
    Form1& w = open();
    // The note contains "*" and "#", which separate records and fields in the lesson text. They
    // are stored as the full-width "＊" and "＃", so the lesson still splits into the same records.
    w.Text2.setText(QStringLiteral("my *note# here"));
    w.SaveSentenceRecord();
    EXPECT_EQ(main.kewen, u'*' + same + QStringLiteral("*Other.#别。#000# #5#6#7#8*") +
                              QStringLiteral("Same.#同。#000# my ＊note＃ here#1#2#3#4*"));
    // Saving twice without a change gives the same text.
    const QString once = main.kewen;
    // A second save must not add another leading space to the note or convert anything again.
    w.SaveSentenceRecord();
    EXPECT_EQ(main.kewen, once);
}

TEST_F(SentenceBrowseTest, ThePanelsAreLaidOutAsDesigned) {
    start().WinOrder = 0;  // the design places, without the interface-font adjustments
    Form1& w = open();
    struct Place {
        const char* name;
        platform::forms::Control* control;
        float left, top, width, height;  // a negative width or height is not checked
    };
    const Place places[] = {
        {"record", &w.Command18(0), 90, 2835, 1215, 360},
        {"stop", &w.Command18(1), 1380, 2835, 1215, 360},
        {"play back", &w.Command18(2), 2670, 2835, 1215, 360},
        {"lesson reading", &w.Command18(3), 3960, 2835, 1215, 360},
        {"recording panel", &w.Picture5, 3375, 3045, 5335, 3335},
        {"recording sentence", &w.Label10(22), 315, 660, 4695, 1860},
        {"recording frame", &w.Label10(23), 90, 480, 5130, 2190},
        {"recording close", &w.Command11, 4950, 45, 285, 285},
        {"A-B button", &w.Command17, 9750, 4760, 450, 450},
        {"A-B hint", &w.Picture9, 9780, 5235, -1, 300},
        {"A-B hint text", &w.Label10(29), 45, 45, -1, -1},
        {"spelling box", &w.Text1, 225, 45, 5930, 1140},
        {"spelling hint", &w.Picture11, 270, 118, 4410, 270},
        {"spelling notice", &w.Picture10, 1500, 6975, 1965, 300},
        {"editor", &w.Picture8, 2040, 2400, 7815, 5250},
        {"English box", &w.Text3, 225, 780, 7125, 1005},
        {"Chinese box", &w.Text4, 225, 2250, 7125, 645},
        {"note box", &w.Text5, 225, 3420, 7125, 975},
        {"OK", &w.Command14, 4635, 4695, 1260, 360},
        {"cancel", &w.Command15, 6120, 4695, 1260, 360},
        {"editor close", &w.ChangeCommand, 7380, 45, 285, 285},
        {"note prompt panel", &w.Picture3, 210, -1, 5925, 750},
        {"note prompt", &w.Label18, 0, 45, 1800, 225},
    };
    for (const Place& p : places) {
        EXPECT_FLOAT_EQ(p.control->left(), p.left) << p.name;
        // A negative top is skipped too, which the note prompt panel uses. The left edge is
        // checked for every entry.
        if (p.top >= 0) {
            EXPECT_FLOAT_EQ(p.control->top(), p.top) << p.name;
        }
        if (p.width >= 0) {
            EXPECT_FLOAT_EQ(p.control->width(), p.width) << p.name;
        }
        if (p.height >= 0) {
            EXPECT_FLOAT_EQ(p.control->height(), p.height) << p.name;
        }
    }
    struct Text {
        const char* name;
        QString actual;
        const char* expected;
    };
    // The captions are read while this table is built, so the window must already be open at this
    // point.
    const Text texts[] = {
        {"title", w.Label10(21).caption(), "录音对比"},
        {"record", w.Command18(0).caption(), "录音"},
        {"stop", w.Command18(1).caption(), "结束"},
        {"play back", w.Command18(2).caption(), "播放"},
        {"lesson reading", w.Command18(3).caption(), "原音"},
        {"spelling hint", w.Label10(32).caption(), "输入后回车检查"},
        {"editor title", w.Label10(28).caption(), "句子修改"},
        {"English", w.Label10(11).caption(), "英文"},
        {"Chinese", w.Label10(12).caption(), "中文"},
        {"note", w.Label10(13).caption(), "注释"},
        {"new-word remark", w.Label10(14).caption(), "注：带“☆”号的单词为生词"},
        {"OK", w.Command14.caption(), "确定"},
        {"cancel", w.Command15.caption(), "取消"},
        {"note prompt", w.Label18.caption(), "[点击此处添加注释]"},
    };
    for (const Text& t : texts) {
        EXPECT_EQ(t.actual, QString::fromUtf8(t.expected)) << t.name;
    }
    EXPECT_EQ(w.Text1.fontName(), QStringLiteral("Times New Roman"));
    EXPECT_FLOAT_EQ(w.Text1.fontSize(), 14.25f);
    EXPECT_EQ(w.Label10(22).fontName(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(w.Text3.fontName(), QStringLiteral("Arial"));
    EXPECT_EQ(w.Label10(32).foreColor(), 0xC0C0C0);
    EXPECT_TRUE(w.Label10(21).fontBold());
    EXPECT_EQ(w.Line2.y1(), 2730);
    EXPECT_EQ(w.Line2.x2(), 5205);
    EXPECT_EQ(w.Text5.scrollBars(), 2);
    // The panels are laid out when the window opens but stay hidden until they are needed, so the
    // places checked above belong partly to controls not on view.
    for (Form1::PictureBox* hidden : {&w.Picture5, &w.Picture8, &w.Picture9, &w.Picture10}) {
        EXPECT_FALSE(hidden->isVisible()) << hidden->name().toStdString();
    }
}

}  // namespace
}  // namespace lumeno
