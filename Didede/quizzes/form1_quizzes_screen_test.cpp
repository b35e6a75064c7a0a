// What the learner sees of reverse dictation's input area, the ordering panel's buttons and
// results and the exam bar: each drawn in full with its text uncut and reached by a click at its
// place, at the design size and maximised.
#include <QApplication>
#include <QKeyEvent>

#include "Didede/exam/score_window.h"
#include "Didede/quizzes/quizzes_fixture.h"
#include "platform/testing/expect_shown.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::Control;
using platform::testing::expectShown;
using platform::testing::fullyVisible;
using platform::testing::inkIn;
using platform::testing::notFullyVisible;
using platform::testing::topControlAt;

class QuizzesScreen : public QuizTest {
  protected:
    // The lesson open in `mode` (practice or test), the window shown at the design size or
    // maximised, sentence 1 current.
    Form1& shownIn(const QList<QStringList>& sentences, int mode, bool maximised,
                   bool test = false) {
        Form1& f = lessonIn(sentences, mode, test);
        f.ModeSelect();
        f.show();
        QApplication::setActiveWindow(f.widget());
        if (maximised) {
            f.WinMax();
        }
        showSentence(f, 1);
        return f;
    }
};

TEST_F(QuizzesScreen, TheReverseDictationInputAreaAtDesignSizeAndMaximised) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = shownIn({{u"Hello"_s, u"Tom"_s, u"."_s}}, 11, maximised);
        platform::testing::paintNow();
        expectShown(f, f.Label1(62));
        expectShown(f, f.BackText);
        // Its picture is the program folder's, which the test folder does not hold.
        expectShown(f, f.IconImage(13), true, false);
        expectShown(f, f.Label1(70));
        platform::forms::Forms::reset();
    }
}

TEST_F(QuizzesScreen, TheReverseDictationButtonsAndNoticesAtDesignSizeAndMaximised) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = shownIn({{u"Hello"_s, u"Tom"_s, u"."_s}, {u"Hi"_s, u"."_s}}, 11, maximised);
        platform::testing::paintNow();
        // The panel's buttons in practice, each with its shortcut in the tooltip.
        int shown = 0;
        for (int i = 0; i <= 7; ++i) {
            if (f.BackModeCommand(i).isVisible()) {
                ++shown;
                expectShown(f, f.BackModeCommand(i));
            }
        }
        EXPECT_GE(shown, 6);
        EXPECT_EQ(f.BackModeCommand(4).toolTipText(), u"快捷键：F6"_s);
        // The word-right notice in its frame, then the sentence's end notice.
        type(f, u"Hello"_s);
        platform::testing::paintNow();
        expectShown(f, f.Picture7(6), false, false);
        expectShown(f, f.Label1(73));
        key(f, 32);
        type(f, u"Tom"_s);
        key(f, 32);
        platform::testing::paintNow();
        ASSERT_TRUE(f.Picture7(2).isVisible());
        expectShown(f, f.Label1(64));
        // The words, uncovered, are drawn.
        for (int i = 1; i <= 2; ++i) {
            expectShown(f, f.BackLabel(i), true, true);
        }
        platform::forms::Forms::reset();
    }
}

// The rewrite icon at the input's right end empties the box and leaves the keyboard with it: the
// learner clicks it at its place and types the word again without a click into the box.
TEST_F(QuizzesScreen, TheRewriteIconLeavesTheTypingInTheBox) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = shownIn({{u"Hello"_s, u"Tom"_s, u"."_s}}, 11, maximised);
        f.BackText.setFocus();
        type(f, u"hel"_s);
        platform::testing::paintNow();
        ASSERT_EQ(f.BackText.text(), u"hel"_s);
        expectShown(f, f.IconImage(13), true, false);
        platform::testing::clickOnScreen(f.IconImage(13));
        EXPECT_EQ(f.BackText.text(), QString());
        QWidget* focused = f.widget()->focusWidget();
        ASSERT_EQ(focused, f.BackText.widget());
        // Keys go where the focus is, as a learner's keys do.
        for (const QChar c : u"hello "_s) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(focused, &press);
        }
        EXPECT_EQ(coveredWords(f), QList<int>{2}) << "the word typed again is accepted";
        platform::forms::Forms::reset();
    }
}

// The cues asked from the keyboard in the test mode: the cue panel opens under the input area
// and under the score strip there, so the box, the counts and the score stay in view.
TEST_F(QuizzesScreen, TheTestModesCuePanelStandsClearOfTheInputAndTheScoreStrip) {
    constexpr int kF1 = 112;
    constexpr int kF5 = 116;
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = shownIn({{u"Hello"_s, u"Tom"_s, u"."_s}}, 11, maximised, true);
        ASSERT_TRUE(f.Picture7(27).isVisible());
        key(f, kF5);
        key(f, kF1);
        platform::testing::paintNow();
        expectShown(f, f.WordCuePicture, false, true);
        // The meaning and the word given, the first letters still waiting for their key.
        EXPECT_EQ(f.CueFristLabel.caption(), u"(F2)"_s);
        for (Control* c : std::initializer_list<Control*>{&f.CueChineseLabel, &f.CueFristLabel,
                                                          &f.CueWordTextLabel}) {
            expectShown(f, *c);
        }
        // Nothing under the panel: the input and the strip's texts.
        expectShown(f, f.BackText);
        expectShown(f, f.Label1(62));
        for (int i : {26, 27, 308, 305, 315}) {
            expectShown(f, f.Label1(i));
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(QuizzesScreen, TheOrderingButtonsAndResultsAtDesignSizeAndMaximised) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = shownIn({{u"Hello"_s, u"I"_s, u"am"_s, u"Lily"_s, u"."_s}}, 10, maximised);
        platform::testing::paintNow();
        for (int i : {3, 4, 6}) {
            expectShown(f, f.OrderModeCommand(i));
        }
        for (int i : {242, 243, 244, 245, 246, 247, 248, 249, 251, 252, 253}) {
            expectShown(f, f.Label1(i), false);
        }
        for (int k = 1; k <= f.TestWordCount.toVal(); ++k) {
            expectShown(f, f.ShowClickLabel(k));
        }
        platform::forms::Forms::reset();
    }
}

// The learner places the tiles of every sentence: the slot marker stands whole on the slot it
// points at, short ones too; a finished sentence's "（完成）" and the lesson's "再次测试" take
// their own places on the results panel, each figure and caption readable beside them.
TEST_F(QuizzesScreen, TheOrderingMarkerAndResultsStayWholeThroughALesson) {
    // With the blanks between the words, as the lessons hold them: a blank's label stands right
    // of a short slot.
    const QList<QStringList> sentences = {
        {u"Hello"_s, u","_s, u" "_s, u"I"_s, u" "_s, u"am"_s, u" "_s, u"Lily"_s, u"."_s},
        {u"I"_s, u" "_s, u"am"_s, u" "_s, u"Sam"_s, u"."_s}};
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = lessonIn(sentences, 10);
        f.ModeSelect();
        f.show();
        if (maximised) {
            f.WinMax();
        }
        for (int n = 1; n <= sentences.size(); ++n) {
            SCOPED_TRACE(n);
            showSentence(f, n);
            platform::testing::paintNow();
            while (!f.Picture7(1).isVisible()) {
                const int slot = static_cast<int>(f.OrderSlotIndex.toVal());
                ASSERT_GE(slot, 1);
                SCOPED_TRACE(f.OrderLabel(slot).caption().toStdString());
                expectShown(f, f.Label1(68));
                int tile = 0;
                for (int k = 1; k <= f.ShowClickLabel.ubound(); ++k) {
                    if (f.ShowClickLabel(k).isVisible() &&
                        f.ShowClickLabel(k).caption() == f.OrderLabel(slot).caption()) {
                        tile = k;
                        break;
                    }
                }
                ASSERT_GE(tile, 1);
                platform::testing::click(f.ShowClickLabel(tile));
                platform::testing::paintNow();
            }
            ASSERT_EQ(f.Label1(255).caption(), u"（完成）"_s);
            for (int i : {244, 248, 254, 255, 318, 245, 249, 251, 252, 253}) {
                expectShown(f, f.Label1(i), false);
            }
            // No slot is left: the marker does not stand on the last word.
            EXPECT_FALSE(f.Label1(68).isVisible());
        }
        // The finished sentence laid out again (the window maximised): its notice stays under
        // its Chinese line, neither covering the other.
        f.WinMax();
        platform::testing::paintNow();
        ASSERT_TRUE(f.Picture7(1).isVisible());
        expectShown(f, f.Picture7(1), false);
        for (int i : {120, 121}) {
            if (f.Label1(i).isVisible()) {
                const QString wrong = notFullyVisible(f.Label1(i));
                EXPECT_FALSE(wrong.contains(u"Picture7(1)"_s)) << wrong.toStdString();
            }
        }
        ASSERT_TRUE(f.Label1(295).isVisible()) << "the lesson is complete";
        for (int i : {245, 249, 250, 251, 256, 294, 295, 252, 253}) {
            expectShown(f, f.Label1(i), false);
        }
        expectShown(f, f.Label1(295));
        platform::forms::Forms::reset();
    }
}

TEST_F(QuizzesScreen, TheScoreWindowOverTheMainWindowAtDesignSizeAndMaximised) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = lessonIn({{u"Hello"_s}}, 11);
        f.Label1(306).setCaption(u"087"_s);
        f.show();
        if (maximised) {
            f.WinMax();
        }
        ScoreWindow& w = scoreWindow();
        w.show(&f);
        w.wd2();
        w.Label1.setCaption(w.Label1.caption() + u"（空格关闭）"_s);
        platform::testing::paintNow();
        for (Control* c : std::initializer_list<Control*>{&w.Label1, &w.Label2, &w.List1}) {
            SCOPED_TRACE(platform::testing::controlName(*c).toStdString());
            EXPECT_TRUE(fullyVisible(*c)) << notFullyVisible(*c).toStdString();
            EXPECT_TRUE(inkIn(*c));
            EXPECT_EQ(topControlAt(w, *c), c);
        }
        EXPECT_EQ(w.List1.listCount(), 6);
        platform::forms::Forms::reset();
    }
}

TEST_F(QuizzesScreen, TheRecallButtonsNoticeAndOptionsAtDesignSizeAndMaximised) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = lessonIn({{u"Hello"_s, u"Lily"_s, u"."_s}, {u"Hi"_s, u"."_s}}, 8);
        f.TM27 = u"0"_s;
        f.SoundChineseModePicture.setVisible(false);
        f.ClickWordModeCommand(4).setVisible(true);
        f.ModeSelect();
        f.show();
        if (maximised) {
            f.WinMax();
        }
        showSentence(f, 1);
        platform::testing::paintNow();
        for (int i : {0, 2, 3, 4}) {
            expectShown(f, f.ClickWordModeCommand(i));
        }
        // The notice of a wholly shown sentence, and the Chinese line.
        platform::testing::click(f.ClickWordModeCommand(2));
        platform::testing::click(f.ClickWordModeCommand(2));
        platform::testing::paintNow();
        ASSERT_TRUE(f.Picture7(57).isVisible());
        expectShown(f, f.Label1(261));
        expectShown(f, f.ClickWordChineseLabel);
        for (int i = 1; i <= 2; ++i) {
            expectShown(f, f.ClickWordLabel(i));
        }

        // Listen-and-choose: the four options, then the answer's notice and tick.
        f.TM27 = u"2"_s;
        f.SoundChineseModePicture.setVisible(true);
        f.ClickWordModeCommand(4).setVisible(false);
        showSentence(f, 1);
        f.Label8(2).setCaption(u"你好"_s);
        f.Label8(3).setCaption(u"再见"_s);
        f.Label8(4).setCaption(u"谢谢你"_s);
        for (int i = 1; i <= 4; ++i) {
            f.Label8(i).setVisible(true);
        }
        platform::testing::paintNow();
        for (int i = 1; i <= 4; ++i) {
            expectShown(f, f.Label8(i));
        }
        platform::testing::click(f.Label8(1));
        platform::testing::paintNow();
        expectShown(f, f.Label1(346));
        expectShown(f, f.Label1(344), false);
        expectShown(f, f.IconImage(72), true, false);
        // A wrong answer: the cross beside the chosen option, its mark and text in sight, and
        // the right option framed with its text clear of the frame.
        showSentence(f, 2);
        f.Label8(2).setCaption(u"你好"_s);
        f.Label8(3).setCaption(u"再见"_s);
        f.Label8(4).setCaption(u"谢谢你"_s);
        platform::testing::paintNow();
        platform::testing::click(f.Label8(3));
        platform::testing::paintNow();
        ASSERT_EQ(f.Label1(344).caption(), u"（错误）"_s);
        EXPECT_FALSE(f.IconImage(72).isVisible());
        expectShown(f, f.IconImage(73), true, false);
        EXPECT_FLOAT_EQ(f.IconImage(73).top(), f.Label8(3).top());
        expectShown(f, f.Label8(3));
        expectShown(f, f.Label8(1));
        EXPECT_EQ(f.Label8(1).borderStyle(), 1);
        platform::forms::Forms::reset();
    }
}

// At the last sentence the lesson-end button ("下一课", or "首句" without the automatic next
// lesson) stands over the greyed "下一句" of the dictation, ordering and reverse dictation: seen,
// reached by a click, and the click goes on.
TEST_F(QuizzesScreen, TheLessonEndButtonAtTheLastSentenceAtDesignSizeAndMaximised) {
    const struct {
        int mode;
        int writeMode;
    } modes[] = {{4, 2}, {10, 0}, {11, 5}};
    for (const auto& m : modes) {
        for (const bool maximised : {false, true}) {
            for (const bool nextLesson : {true, false}) {
                SCOPED_TRACE(testing::Message()
                             << "mode " << m.mode << (maximised ? " maximised" : "")
                             << (nextLesson ? " 下一课" : " 首句"));
                Form1& f = lessonIn({{u"Hello"_s, u"Tom"_s, u"."_s}, {u"Bye"_s, u"."_s}}, m.mode);
                form2().AutoNextLesson.setChecked(nextLesson);
                f.CommandCaption();
                if (m.writeMode != 0) {
                    f.WriteMode = m.writeMode;
                }
                f.ModeSelect();
                f.show();
                if (maximised) {
                    f.WinMax();
                }
                showSentence(f, 2);
                platform::testing::paintNow();
                platform::forms::CommandButton& end = m.mode == 4    ? f.WriteCommand(0)
                                                      : m.mode == 10 ? f.OrderModeCommand(0)
                                                                     : f.BackModeCommand(0);
                ASSERT_TRUE(end.isVisible());
                EXPECT_EQ(end.caption(), nextLesson ? u"下一课"_s : u"首句"_s);
                expectShown(f, end);
                platform::testing::click(end);
                if (nextLesson) {
                    EXPECT_NE(f.LessonIndex.toVal(), 2) << "the next lesson";
                } else {
                    EXPECT_EQ(f.f.toVal(), 1) << "the first sentence";
                }
                platform::forms::Forms::reset();
            }
        }
    }
}

// At the first sentence the greyed "上一句" of each exercise answers a click with
// "当前已是第1句" just above it, whole, not over the tab strip far away.
TEST_F(QuizzesScreen, TheFirstSentenceNoticeStandsAboveTheButtonPressed) {
    const struct {
        int mode;
        int writeMode;
    } modes[] = {{4, 2}, {7, 1}, {10, 0}, {11, 5}, {8, 0}, {2, 0}};
    for (const auto& m : modes) {
        for (const bool maximised : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "mode " << m.mode << (maximised ? " maximised" : ""));
            Form1& f = lessonIn({{u"Hello"_s, u"Tom"_s, u"."_s}, {u"Bye"_s, u"."_s}}, m.mode);
            if (m.writeMode != 0) {
                f.WriteMode = m.writeMode;
            }
            if (m.mode == 8) {
                f.TM27 = u"0"_s;
            }
            f.ModeSelect();
            f.show();
            if (maximised) {
                f.WinMax();
            }
            showSentence(f, 1);
            platform::testing::paintNow();
            Control* pressed = nullptr;
            for (Control* c : std::initializer_list<Control*>{
                     &f.Command2, &f.WriteCommand(9), &f.WriteModeCommand(2),
                     &f.ClickWordModeCommand(1), &f.OrderModeCommand(5), &f.BackModeCommand(6)}) {
                if (fullyVisible(*c)) {
                    pressed = c;
                    break;
                }
            }
            ASSERT_NE(pressed, nullptr) << "a look-alike back button is seen";
            platform::testing::click(*pressed);
            platform::testing::paintNow();
            ASSERT_TRUE(f.Picture7(29).isVisible());
            expectShown(f, f.Picture7(29), false);
            expectShown(f, f.Label1(95), false);
            const QPointF button = platform::testing::centreInWindow(*pressed);
            const QPointF notice = platform::testing::centreInWindow(f.Picture7(29));
            const float bottom = static_cast<float>(notice.y()) + f.Picture7(29).height() / 2;
            EXPECT_LE(bottom, button.y() - pressed->height() / 2);
            EXPECT_GT(bottom, button.y() - pressed->height() / 2 - 600);
            EXPECT_LT(std::abs(notice.x() - f.Picture7(29).width() / 2 -
                               (button.x() - pressed->width() / 2)),
                      30);
            platform::forms::Forms::reset();
        }
    }
}

// The covered text's "重置", clicked at its place as the learner clicks it, covers again the
// lines the learner opened, at the design size and maximised.
TEST_F(QuizzesScreen, TheCoveredTextsResetButtonCoversAgain) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = lessonIn({{u"One"_s}, {u"Two"_s, u"two"_s}, {u"Three"_s}}, 3);
        f.ModeSelect();
        f.show();
        if (maximised) {
            f.WinMax();
        }
        f.PointChinese();
        platform::testing::paintNow();
        const int covered = f.ChineseTextLabel(2).foreColor();
        f.ChineseTextLabel(2).setForeColor(f.ChineseTextLabel(0).foreColor());
        f.ChineseTextLabel(2).setBackStyle(0);
        platform::testing::paintNow();
        expectShown(f, f.ResetCommand);
        platform::testing::clickOnScreen(f.ResetCommand);
        EXPECT_EQ(f.ChineseTextLabel(2).foreColor(), covered);
        EXPECT_EQ(f.ChineseTextLabel(2).backStyle(), 1);
        platform::forms::Forms::reset();
    }
}

// The hint frames the tile to place next: the tile, framed, shows its whole word ("Hi" with its
// "i"), and every tile stays whole and clear of the others, at the design size and maximised.
TEST_F(QuizzesScreen, TheHintsFramedTileShowsItsWholeWord) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = lessonIn({{u"Hello"_s, u","_s, u"I"_s, u"am"_s, u"Lily"_s, u"."_s},
                             {u"Hi"_s, u","_s, u"I"_s, u"am"_s, u"Sam"_s, u"."_s}},
                            10);
        f.ModeSelect();
        f.show();
        if (maximised) {
            f.WinMax();
        }
        showSentence(f, 1);
        showSentence(f, 2);
        platform::testing::paintNow();
        platform::testing::click(f.OrderModeCommand(6));
        platform::testing::paintNow();
        int framed = 0;
        for (int k = 1; k <= f.TestWordCount.toVal(); ++k) {
            platform::forms::Label& tile = f.ShowClickLabel(k);
            if (tile.borderStyle() == 1) {
                framed = k;
                EXPECT_EQ(tile.caption(), u"Hi"_s);
            }
            expectShown(f, tile);
        }
        EXPECT_GT(framed, 0);
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
