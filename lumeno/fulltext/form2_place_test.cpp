// The learner's place over a reopening of the full-text window: maximised, restored or in another
// layout, the page comes back at the sentence being read, with the Chinese and English the
// learner uncovered still uncovered.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRegularExpression>
#include <functional>
#include <utility>

#include "lumeno/fulltext/form2_fixture.h"
#include "lumeno/shell/engine_hosts.h"
#include "platform/media/media_player.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::testing::click;
using platform::testing::pickMenuItem;
using testing::lessonOf;

class FullTextPlaceTest : public testing::FullTextTest {
  protected:
    // The end labels of the page, in order.
    static QList<int> ends(Form2& w) {
        QList<int> out;
        for (int i = 1; i < w.Label1.count(); ++i) {
            if (w.Label1(i).caption().endsWith(QLatin1Char('*'))) {
                out << i;
            }
        }
        return out;
    }
    // The sentences (1-based) with an underlined run.
    static QList<int> underlinedSentences(Form2& w) {
        QList<int> out;
        int sentence = 1;
        for (int i = 1; i < w.Label1.count(); ++i) {
            if (w.Label1(i).caption().endsWith(QLatin1Char('*'))) {
                ++sentence;
            } else if (w.Line5(i).isVisible() && !out.contains(sentence)) {
                out << sentence;
            }
        }
        return out;
    }
    // Whether the runs of sentence `k` lie inside the view.
    static bool inView(Form2& w, int k) {
        const QList<int> e = ends(w);
        const int first = k == 1 ? 1 : e[k - 2] + 1;
        const float top = w.Label1(first).top() + w.Picture6.top();
        const float bottom = w.Label1(e[k - 1]).top() + w.Picture6.top();
        return top >= 0 && bottom <= w.Picture1.height();
    }
};

TEST_F(FullTextPlaceTest, ReadingGoesOnFromItsSentenceWhenTheWindowIsMaximisedRestoredOrLaidOut) {
    settings[1] = QStringLiteral("1");     // one read
    settings[2] = QStringLiteral("0");     // no pause
    settings[4] = QStringLiteral("True");  // continuous play
    beginOn(lessonOf(12), "1");
    Form2& w = open();
    // Reading runs from sentence 1 (sentence k plays from 10k s) until it is at sentence 4.
    for (int t = 0; t < 20000 && form6().kv1.toVal() != 40; t += 10) {
        clock.advance(10);
    }
    ASSERT_EQ(form6().kv1.toVal(), 40);
    struct Step {
        const char* name;
        std::function<void()> act;
        bool maximised;
        int layout;
    };
    const Step steps[] = {
        {"设置 > 窗口最大化", [] { pickMenuItem(form18().WinMax); }, true, 2},
        {"restored", [] { pickMenuItem(form18().WinMax); }, false, 2},
        {"原文模式", [&w] { click(w.Label10(0)); }, false, 1},
        {"maximised by a double-click", [&w] { w.Form_DblClick(); }, true, 1},
        {"对照模式", [&w] { click(w.Label10(1)); }, true, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        media.clearLog();
        s.act();
        ASSERT_TRUE(w.isVisible());
        EXPECT_EQ(form18().WinMax.isChecked(), s.maximised);
        EXPECT_EQ(w.mode, s.layout);
        // Sentence 4 again, heard from its start, underlined, its Chinese in the bar, in view.
        EXPECT_EQ(form6().kv1.toVal(), 40);
        EXPECT_FALSE(media.log().filter(QStringLiteral("seek 40 ")).isEmpty());
        EXPECT_TRUE(media.log().filter(QStringLiteral("seek 10 ")).isEmpty());
        EXPECT_EQ(underlinedSentences(w), QList<int>{4});
        EXPECT_EQ(w.Label17.caption(), QStringLiteral("第4句。"));
        EXPECT_TRUE(inView(w, 4));
    }
    // Reading goes on to sentence 5.
    for (int t = 0; t < 5000 && form6().kv1.toVal() == 40; t += 10) {
        clock.advance(10);
    }
    EXPECT_EQ(form6().kv1.toVal(), 50);
}

// A page the learner stopped (a click on the empty page) stays stopped over a size or layout
// change: it played the next sentence and read on at the maximise's undoing.
TEST_F(FullTextPlaceTest, AStoppedPageStaysStoppedWhenTheWindowIsMaximisedRestoredOrLaidOut) {
    settings[1] = QStringLiteral("1");
    settings[2] = QStringLiteral("0");
    settings[4] = QStringLiteral("True");
    beginOn(lessonOf(12), "1");
    Form2& w = open();
    for (int t = 0; t < 20000 && form6().kv1.toVal() != 20; t += 10) {
        clock.advance(10);
    }
    ASSERT_EQ(form6().kv1.toVal(), 20);
    clock.advance(500);  // sentence 2 sounding
    click(w.Picture1);
    const auto playing = [] {
        return form14().WindowsMediaPlayer1().playState() == platform::media::MediaPlayer::Playing;
    };
    ASSERT_FALSE(playing());
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"设置 > 窗口最大化", [] { pickMenuItem(form18().WinMax); }},
        {"restored", [] { pickMenuItem(form18().WinMax); }},
        {"原文模式", [&w] { click(w.Label10(0)); }},
        {"maximised by a double-click", [&w] { w.Form_DblClick(); }},
        {"对照模式", [&w] { click(w.Label10(1)); }},
    };
    for (const auto& [name, act] : steps) {
        SCOPED_TRACE(name);
        media.clearLog();
        act();
        ASSERT_TRUE(w.isVisible());
        EXPECT_FALSE(playing());
        clock.advance(5000);
        EXPECT_FALSE(playing());
        EXPECT_TRUE(media.log().filter(QRegularExpression(QStringLiteral(" play$"))).isEmpty())
            << media.log().join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(form6().kv1.toVal(), 20) << "still at sentence 2";
        EXPECT_EQ(w.Label17.caption(), QStringLiteral("第2句。"));
    }
    // A click on a sentence reads again, and a size change then reads on from it.
    click(w.Label1(ends(w)[4] - 1));
    EXPECT_TRUE(playing());
    EXPECT_EQ(form6().kv1.toVal(), 50);
    pickMenuItem(form18().WinMax);
    EXPECT_TRUE(playing());
    EXPECT_EQ(form6().kv1.toVal(), 50);
}

TEST_F(FullTextPlaceTest, UncoveredChineseAndEnglishAndTheChosenSentenceStayOverASizeChange) {
    for (const char* layout : {"3", "4"}) {
        SCOPED_TRACE(layout);
        platform::forms::Forms::reset();
        settings[0] = QString::fromUtf8(layout);
        settings[1] = QStringLiteral("1");
        beginOn(lessonOf(12), "1");
        Form2& w = open();
        const QList<int> e = ends(w);
        ASSERT_EQ(e.size(), 12);
        if (w.mode == 3) {
            click(w.Label2(e[1]));  // sentence 2's Chinese shown
            ASSERT_EQ(w.Label2(e[1]).foreColor(), w.Label2(0).foreColor());
        } else {
            click(w.Label7(e[0] + 1));  // a press on sentence 2's cover uncovers its English
            ASSERT_TRUE(w.Label1(e[0] + 1).isVisible());
        }
        // Sentence 9 chosen by a click on its first word (layout 3) or made current by its cover.
        if (w.mode == 3) {
            click(w.Label1(e[7] + 1));
        } else {
            click(w.Label7(e[7] + 1));
        }
        for (int round = 0; round < 2; ++round) {
            pickMenuItem(form18().WinMax);  // maximised, then restored
            ASSERT_TRUE(w.isVisible());
            if (w.mode == 3) {
                EXPECT_EQ(w.Label2(e[1]).foreColor(), w.Label2(0).foreColor()) << round;
                EXPECT_EQ(w.Label2(e[2]).foreColor(), w.Label2(0).backColor()) << round;
            } else {
                EXPECT_TRUE(w.Label1(e[0] + 1).isVisible()) << round;
                EXPECT_FALSE(w.Label1(e[1] + 1).isVisible()) << round;
            }
            EXPECT_EQ(underlinedSentences(w), QList<int>{9}) << round;
            EXPECT_EQ(form6().kv1.toVal(), 90) << round;
            EXPECT_TRUE(inView(w, 9)) << round;
        }
    }
}

// A page at its top stays there over a size or layout change: sentence 1 under the page's top
// margin and the thumb at the top of its track. As the learner saw it, the first maximise moved
// the page up by that margin (sentence 1 at the view's edge, the thumb off the top), and the
// restore kept it so. A page scrolled down keeps its top line as far under the view's top.
TEST_F(FullTextPlaceTest, APageAtItsTopStaysAtItsTopWhenTheWindowIsMaximisedOrRestored) {
    for (const char* layout : {"1", "2"}) {
        SCOPED_TRACE(layout);
        platform::forms::Forms::reset();
        settings[0] = QString::fromUtf8(layout);
        beginOn(lessonOf(40), "1");
        Form2& w = open();
        ASSERT_TRUE(w.Image33.isVisible()) << "a page longer than its view";
        ASSERT_EQ(w.Picture6.top(), 0);
        const float margin = w.Label1(1).top();
        ASSERT_GT(margin, 0) << "sentence 1 stands under the page's top margin";
        const float thumbTop = w.Image33.top();
        const std::pair<const char*, std::function<void()>> steps[] = {
            {"设置 > 窗口最大化", [] { pickMenuItem(form18().WinMax); }},
            {"restored", [] { pickMenuItem(form18().WinMax); }},
            {"maximised by a double-click", [&w] { w.Form_DblClick(); }},
            {"restored by a double-click", [&w] { w.Form_DblClick(); }},
        };
        for (const auto& [name, act] : steps) {
            SCOPED_TRACE(name);
            act();
            ASSERT_TRUE(w.isVisible());
            EXPECT_EQ(w.Picture6.top(), 0) << "the page at its top";
            EXPECT_FLOAT_EQ(w.Label1(1).top() + w.Picture6.top(), margin);
            EXPECT_FLOAT_EQ(w.Image33.top(), thumbTop) << "the thumb at its top";
        }
        // Scrolled down by one step, the line at the view's top keeps its distance under it.
        click(w.Command33);
        const float viewTop = -w.Picture6.top();
        int anchor = 1;
        for (int i = 1; i < w.Label1.count() && w.Label1(i).top() <= viewTop; ++i) {
            anchor = i;
        }
        const float below = w.Label1(anchor).top() - viewTop;
        pickMenuItem(form18().WinMax);
        EXPECT_FLOAT_EQ(w.Label1(anchor).top() + w.Picture6.top(), below) << "maximised";
        pickMenuItem(form18().WinMax);
        EXPECT_FLOAT_EQ(w.Label1(anchor).top() + w.Picture6.top(), below) << "restored";
    }
}

// Half a sentence typed into the free spelling box, the caret moved back into it: maximised,
// restored or laid out again, the box is open with the same text, caret and selection, and the
// next letters typed land where the caret was. A box the learner closed stays closed.
TEST_F(FullTextPlaceTest, WhatWasTypedInTheSpellingBoxStaysOverASizeChange) {
    begin(lessonOf(12));
    Form2& w = open();
    pickMenuItem(form18().OpenWrite);
    ASSERT_TRUE(w.Picture7.isVisible());
    platform::testing::typeText(w.Text4, QStringLiteral("Look at th"));
    w.Text4.setSelStart(5);
    w.Text4.setSelLength(2);  // "at" chosen, to be typed over
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"设置 > 窗口最大化", [] { pickMenuItem(form18().WinMax); }},
        {"restored by a double-click", [&w] { w.Form_DblClick(); }},
        {"maximised by a double-click on the frame", [&w] { w.Image6_DblClick(0); }},
        {"原文模式", [&w] { click(w.Label10(0)); }},
        {"设置 > 窗口最大化, restored", [] { pickMenuItem(form18().WinMax); }},
    };
    for (const auto& [name, act] : steps) {
        SCOPED_TRACE(name);
        act();
        // The window's focus child at once and past the focus timer after the load: the keyboard
        // goes there as the window becomes active, and letters typed at once are not lost.
        EXPECT_EQ(w.widget()->focusWidget(), w.Text4.widget()) << "at once";
        clock.advance(1000);
        ASSERT_TRUE(w.isVisible());
        EXPECT_TRUE(w.Picture7.isVisible());
        EXPECT_EQ(form18().OpenWrite.caption(), QStringLiteral("关闭拼写框"));
        EXPECT_EQ(w.Text4.text(), QStringLiteral("Look at th"));
        EXPECT_EQ(w.Text4.selStart(), 5);
        EXPECT_EQ(w.Text4.selLength(), 2);
        EXPECT_EQ(w.widget()->focusWidget(), w.Text4.widget()) << "the keyboard in the box";
    }
    platform::testing::typeText(w.Text4, QStringLiteral("in"));
    EXPECT_EQ(w.Text4.text(), QStringLiteral("Look in th"));

    // Closed by the learner, the box stays closed over a size change; opened again, it holds
    // what it held.
    pickMenuItem(form18().OpenWrite);
    ASSERT_FALSE(w.Picture7.isVisible());
    pickMenuItem(form18().WinMax);
    EXPECT_FALSE(w.Picture7.isVisible());
    EXPECT_EQ(form18().OpenWrite.caption(), QStringLiteral("打开拼写框"));
    pickMenuItem(form18().OpenWrite);
    EXPECT_TRUE(w.Picture7.isVisible());
    EXPECT_EQ(w.Text4.text(), QStringLiteral("Look in th"));
}

TEST_F(FullTextPlaceTest, AnotherLessonOrAFreshOpeningStartsAtTheTop) {
    settings[1] = QStringLiteral("1");
    beginOn(lessonOf(12), "1");
    Form2& w = open();
    click(w.Label1(ends(w)[7] + 1));  // sentence 9
    ASSERT_EQ(form6().kv1.toVal(), 90);
    // Closed and opened again: a new visit starts at the top, nothing current.
    click(w.Command7(0));
    Form2& again = open();
    EXPECT_EQ(again.Picture6.top(), 0);
    EXPECT_TRUE(underlinedSentences(again).isEmpty());
}

}  // namespace
}  // namespace lumeno
