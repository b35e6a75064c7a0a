// What the learner sees of the dictation: the box over the word being written, the rewrite icon
// beside a complete word, the wrong-letter hint and the sentence-end prompt with the results
// strip under it, each drawn in full with its text uncut and reached by a click at its place, at
// the design size and maximised.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "Didede/typing/typed_box_check.h"
#include "Didede/typing/typing_fixture.h"
#include "Didede/video/form32.h"
#include "platform/testing/expect_shown.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::testing::expectShown;

class DictationScreen : public DictationTest {
  protected:
    Form1& shown(bool maximised, bool test) {
        Form1& f = dictation({kHello, kHello}, test);
        f.StartCount = 1;
        f.show();
        if (maximised) {
            f.WinMax();
        }
        showSentence(f, 1);
        platform::testing::paintNow();
        return f;
    }
};

TEST_F(DictationScreen, TheBoxTheRewriteIconAndTheWrongLetterHint) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = shown(maximised, false);
        expectShown(f, f.WriteWordText, true, false);
        type(f, u"hellp"_s);
        platform::testing::paintNow();
        expectShown(f, f.Picture7(34), false);
        expectShown(f, f.Label1(87));
        f.WriteWordText.setSelStart(4);
        f.WriteWordText.setSelLength(1);
        type(f, u"o"_s);
        platform::testing::paintNow();
        // Its picture is the program folder's, which the test folder does not hold.
        expectShown(f, f.IconImage(23), true, false);
        platform::forms::Forms::reset();
    }
}

TEST_F(DictationScreen, TheSentenceEndPromptAndTheResultsStrip) {
    for (const bool test : {false, true}) {
        for (const bool maximised : {false, true}) {
            SCOPED_TRACE(maximised ? "maximised" : "design size");
            SCOPED_TRACE(test ? "test" : "practice");
            Form1& f = shown(maximised, test);
            type(f, u"hello i am lily "_s);
            platform::testing::paintNow();
            expectShown(f, f.Picture7(5), false);
            expectShown(f, f.Label1(72));
            if (test) {
                expectShown(f, f.Label1(305));
                expectShown(f, f.Label1(27));
                EXPECT_GE(f.Picture7(27).top(),
                          f.SenModePicture.top() + f.Picture7(5).top() + f.Picture7(5).height());
                // Every caption of the strip with its figure, the average per sentence too; the
                // bar and the icon after it on a row of their own (the icon's picture is the
                // program folder's, which the test folder does not hold).
                for (int i : {26, 296, 308, 315, 316}) {
                    expectShown(f, f.Label1(i), false);
                }
                EXPECT_EQ(f.Label1(316).caption(), u"100"_s);
                expectShown(f, f.ProgressPicture, false);
                expectShown(f, f.IconImage(26), true, false);
                // The last sentence: the strip's "再次测试" with its mark, clear of the score.
                key(f, platform::forms::vbKeySpace);
                showSentence(f, 2);
                type(f, u"hello i am lily "_s);
                platform::testing::paintNow();
                ASSERT_TRUE(f.Label1(297).isVisible());
                expectShown(f, f.Label1(297));
                expectShown(f, f.IconImage(36), false, false);
                for (int i : {26, 27, 296, 305, 308, 315, 316}) {
                    expectShown(f, f.Label1(i), false);
                }
            }
            platform::forms::Forms::reset();
        }
    }
}

// In the test, the whole-word cue (F5) on each word of the sentence: the cue panel opens whole and
// the score strip under the sentence stays readable beside it, "本句得分" and "每句平均" with their
// figures, at the design size and maximised.
TEST_F(DictationScreen, TheWholeWordCueLeavesTheScoreStripInSight) {
    const QStringList words = {u"hello"_s, u"i"_s, u"am"_s, u"lily"_s};
    for (const bool maximised : {false, true}) {
        for (int k = 0; k < static_cast<int>(words.size()); ++k) {
            SCOPED_TRACE(maximised ? "maximised" : "design size");
            SCOPED_TRACE("word " + words[k].toStdString());
            Form1& f = shown(maximised, true);
            ASSERT_TRUE(f.Picture7(27).isVisible()) << "the test's score strip";
            for (int i = 0; i < k; ++i) {
                type(f, words[i] + u" "_s);
            }
            key(f, 116);  // F5
            platform::testing::paintNow();
            ASSERT_TRUE(f.WordCuePicture.isVisible());
            expectShown(f, f.WordCuePicture, false);
            for (int i : {26, 296, 305, 308, 315, 316}) {
                expectShown(f, f.Label1(i), false);
            }
            expectShown(f, f.ProgressPicture, false);
            platform::forms::Forms::reset();
        }
    }
}

TEST_F(DictationScreen, TheButtonRowTheCueHintTheWholeSentenceAndTheCuePanelUnderTheButton) {
    for (const bool test : {false, true}) {
        for (const bool maximised : {false, true}) {
            SCOPED_TRACE(maximised ? "maximised" : "design size");
            SCOPED_TRACE(test ? "test" : "practice");
            Form1& f = shown(maximised, test);
            // The row as the first sentence shows it: the look-alike back button, next, read,
            // and the fill, delete, cue and reset buttons (the test covers two by two others).
            const QList<int> row =
                test ? QList<int>{9, 2, 3, 7, 8} : QList<int>{9, 2, 3, 5, 6, 7, 8};
            for (const int i : row) {
                // Delete is disabled at the first word: seen, not reached.
                expectShown(f, f.WriteCommand(i), f.WriteCommand(i).isEnabled());
            }
            // The beginner's hint of the cue button.
            f.OrderedCueRounds = 0;
            platform::testing::click(f.WriteCommand(7));
            platform::testing::paintNow();
            expectShown(f, f.Picture7(32), false);
            expectShown(f, f.Label1(91));
            // The cue panel under the button by a right release.
            platform::testing::click(f.WriteCommand(7), 2);
            platform::testing::paintNow();
            expectShown(f, f.WordCuePicture, false);
            // The whole sentence over the word box.
            f.WriteCueMode();
            platform::testing::paintNow();
            expectShown(f, f.Text1(2));
            // The words after the one under the view.
            for (const int i : {3, 4, 5}) {
                expectShown(f, f.WriteWordLabel(i));
            }
            platform::forms::Forms::reset();
        }
    }
}

TEST_F(DictationScreen, TheFirstFillsTipBesideTheWord) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = shown(maximised, false);
        f.FillHintCount = 0;
        f.WordFill();
        platform::testing::paintNow();
        expectShown(f, f.Picture7(38), false);
        expectShown(f, f.Label1(82));
        platform::forms::Forms::reset();
    }
}

// The rewrite icon beside a complete word empties the box and leaves the keyboard with it: the
// learner clicks it at its place and types the word again without a click into the box.
TEST_F(DictationScreen, TheRewriteIconLeavesTheTypingInTheBox) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = shown(maximised, false);
        QApplication::setActiveWindow(f.widget());
        f.WriteWordText.setFocus();
        type(f, u"hello"_s);
        platform::testing::paintNow();
        ASSERT_TRUE(f.IconImage(23).isVisible());
        expectShown(f, f.IconImage(23), true, false);
        platform::testing::clickOnScreen(f.IconImage(23));
        EXPECT_EQ(f.WriteWordText.text(), QString());
        EXPECT_FALSE(f.Picture7(37).isVisible());
        // The window's keyboard is with the box (the word card shown for the complete word may
        // have taken the activation on this platform; the window's own focus is what its keys
        // reach once it is active).
        QWidget* focused = f.widget()->focusWidget();
        ASSERT_EQ(focused, f.WriteWordText.widget());
        // Keys go where the focus is, as a learner's keys do.
        for (const QChar c : u"hello "_s) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(focused, &press);
        }
        EXPECT_EQ(at(f), 3) << "the word typed again is accepted";
        platform::forms::Forms::reset();
    }
}

// The study-count strip, a window of its own over the main window, stands after the box and the
// rewrite icon of the sentence's last word, which the box pushes past the sentence's end as it
// grows with what is typed: the icon a learner clicks to rewrite the word is not under the strip.
TEST_F(DictationScreen, TheStudyCountStripLeavesTheRewriteIconSeen) {
    const QList<QStringList> sentences = {
        {u"This"_s, u" "_s, u"is"_s, u" "_s, u"my"_s, u" "_s, u"father"_s, u"."_s},
        kHello,
    };
    for (const bool maximised : {false, true}) {
        for (int n = 1; n <= sentences.size(); ++n) {
            SCOPED_TRACE(maximised ? "maximised" : "design size");
            SCOPED_TRACE(n);
            Form1& f = dictation(sentences);
            form2().ShowNumForm.setCaption(u"隐藏句子学习次数"_s);
            form2().ShowNumForm.setEnabled(true);
            f.StartCount = 1;
            f.show();
            if (maximised) {
                f.WinMax();
            }
            showSentence(f, n);
            f.SetNumForm();
            const QList<int> words = toWrite(f);
            for (const int i : words) {
                type(f, f.WriteWordLabel(i).caption() + (i == words.last() ? u""_s : u" "_s));
            }
            platform::testing::paintNow();
            ASSERT_TRUE(f.IconImage(23).isVisible());
            QWidget* strip = form32().widget();
            ASSERT_TRUE(strip->isVisible());
            QWidget* icon = f.IconImage(23).widget();
            const QRect iconOnScreen(icon->mapToGlobal(QPoint(0, 0)), icon->size());
            const QRect boxOnScreen(f.WriteWordText.widget()->mapToGlobal(QPoint(0, 0)),
                                    f.WriteWordText.widget()->size());
            EXPECT_FALSE(strip->frameGeometry().intersects(iconOnScreen));
            EXPECT_FALSE(strip->frameGeometry().intersects(boxOnScreen));
            // On the sentence's line still, after the icon.
            EXPECT_GE(strip->frameGeometry().left(), iconOnScreen.right());
            EXPECT_LT(strip->frameGeometry().top(), iconOnScreen.bottom());
            // The word accepted, the strip goes back after the sentence's end.
            type(f, u" "_s);
            f.SetNumForm();
            platform::testing::paintNow();
            QWidget* stop = f.WriteWordLabel(words.last() + 1).widget();
            EXPECT_LE(
                strip->frameGeometry().left() - stop->mapToGlobal(QPoint(stop->width(), 0)).x(),
                10);
            platform::forms::Forms::reset();
        }
    }
}

// Every word typed into the box is seen whole while it is typed, its first letter too, at the
// design size and maximised: the box is as wide as its text needs in the box.
TEST_F(DictationScreen, EveryTypedWordIsSeenWhole) {
    const QList<QStringList> sentences = {
        kHello,
        {u"This"_s, u"is"_s, u"my"_s, u"father"_s, u"."_s},
        {u"Wow"_s, u","_s, u"Miss"_s, u"White"_s, u"!"_s},
    };
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = dictation(sentences);
        f.StartCount = 1;
        f.show();
        if (maximised) {
            f.WinMax();
        }
        for (int n = 1; n <= sentences.size(); ++n) {
            showSentence(f, n);
            for (const int i : toWrite(f)) {
                const QString word = f.WriteWordLabel(i).caption();
                SCOPED_TRACE(word.toStdString());
                // Letter by letter: each stage shows whole, also the complete word with its mark.
                for (qsizetype k = 1; k <= word.size(); ++k) {
                    type(f, word.mid(k - 1, 1));
                    const QString cut = typedTextCut(f.WriteWordText);
                    EXPECT_TRUE(cut.isEmpty()) << cut.toStdString();
                }
                // The complete word's rewrite icon beside the box, not under it, also where
                // the sentence's last punctuation follows the word.
                platform::testing::paintNow();
                expectShown(f, f.IconImage(23), true, false);
                type(f, u" "_s);
            }
        }
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
