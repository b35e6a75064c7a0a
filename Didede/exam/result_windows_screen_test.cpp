// Where the learner finds the score window and the wrong-word statistics: over the middle of the
// main window wherever that stands, from every way they open, and again over it at the next
// opening after the main window moved; their texts drawn in full and reached by a click at their
// place, at the design size and maximised.
#include <cstdlib>

#include "Didede/exam/score_window.h"
#include "Didede/exam/wrong_word_stats_window.h"
#include "Didede/menus/menu_choice_fixture.h"
#include "Didede/video/form32.h"
#include "platform/testing/expect_shown.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::Form;
using platform::testing::expectShown;

class ResultWindowsScreen : public MenuChoiceTest {
  protected:
    // The main window shown at a place away from the screen's corner (or maximised), in the
    // dictation test with a score and a wrong word to show.
    Form1& shownLesson(bool maximised) {
        Form1& f = lessonOf(3, 4);
        f.Label1(306).setCaption(u"087"_s);
        writePlain(u"\\Book\\%1\\%2.wro"_s.arg(f.CurrentBook).arg(f.LessonIndex.toVal()),
                   u"$[2]apple$[5]pear$"_s);
        f.show();
        f.move(2400, 1800);
        if (maximised) {
            f.WinMax();
        }
        return f;
    }

    // `w` visible, inside the main window and centred on it.
    static void expectOver(const Form& w, const Form1& f) {
        ASSERT_TRUE(w.isVisible());
        EXPECT_GE(w.left(), f.left());
        EXPECT_GE(w.top(), f.top());
        EXPECT_LE(w.left() + w.width(), f.left() + f.width());
        EXPECT_LE(w.top() + w.height(), f.top() + f.height());
        EXPECT_NEAR(w.left() + w.width() / 2, f.left() + f.width() / 2, 15);
        EXPECT_NEAR(w.top() + w.height() / 2, f.top() + f.height() / 2, 15);
    }

    // The list's rows as drawn: each row's text a run of pixel rows of its own, at least two
    // pixel rows clear of its neighbours', and the highlight of the first row, made current,
    // around its text with room above and below.
    static void expectRowsApart(platform::forms::ListBox& list) {
        list.setListIndex(0);
        platform::testing::paintNow();
        const QImage shown = platform::testing::shownPixels(list);
        ASSERT_FALSE(shown.isNull());
        const int inset = 3;
        const QRgb background = shown.pixel(shown.width() / 2, shown.height() - inset - 1);
        QList<QPair<int, int>> text;
        int highlightTop = -1;
        int highlightBottom = -1;
        for (int y = inset; y < shown.height() - inset; ++y) {
            // Text is what stands out from its row's own ground (white on the highlight).
            const int ground = qGray(shown.pixel(shown.width() - inset - 2, y));
            bool ink = false;
            for (int x = inset; x < shown.width() - inset && !ink; ++x) {
                ink = std::abs(qGray(shown.pixel(x, y)) - ground) > 90;
            }
            if (ink) {
                if (!text.isEmpty() && text.last().second == y - 1) {
                    text.last().second = y;
                } else {
                    text.append({y, y});
                }
            }
            // Past the end of every row's text, only the highlight colours the row.
            if (shown.pixel(shown.width() - inset - 2, y) != background) {
                if (highlightTop < 0) {
                    highlightTop = y;
                }
                highlightBottom = y;
            }
        }
        ASSERT_EQ(text.size(), list.listCount()) << "one run of text per row";
        for (qsizetype i = 1; i < text.size(); ++i) {
            EXPECT_GE(text[i].first - text[i - 1].second, 3) << "rows " << i - 1 << " and " << i;
        }
        ASSERT_GE(highlightTop, 0) << "the current row is highlighted";
        EXPECT_LT(highlightTop, text[0].first) << "the highlight's top cuts the text";
        EXPECT_GT(highlightBottom, text[0].second) << "the highlight's bottom cuts the text";
        EXPECT_LT(highlightBottom, text[1].first) << "the highlight reaches the next row";
    }
};

TEST_F(ResultWindowsScreen, TheScoreWindowOpensOverTheMainWindowFromEveryWay) {
    const struct {
        const char* name;
        void (*open)(Form1&);
    } ways[] = {
        {"the dictation menu's 查看听写成绩", [](Form1&) { form2().WriteSetList(1).choose(); }},
        {"reverse dictation's 查看听写成绩", [](Form1&) { form2().SetBackPass(3).choose(); }},
        {"the play-mode menu's 查看成绩", [](Form1&) { form2().SelectPlayMode(3).choose(); }},
        {"the end of a dictation test", [](Form1& f) { f.OpenDictationScoreWindow(); }},
        {"the exam centre's 查看成绩",
         [](Form1& f) {
             f.ModeIndex = 1;
             f.ModeSelect();
             form2().LessonFace_Click(3);
             platform::testing::click(f.Label1(384));
         }},
    };
    for (const bool maximised : {false, true}) {
        for (const auto& way : ways) {
            SCOPED_TRACE(testing::Message()
                         << way.name << (maximised ? ", maximised" : ", design size"));
            Form1& f = shownLesson(maximised);
            way.open(f);
            ScoreWindow& w = scoreWindow();
            expectOver(w, f);
            expectShown(w, {&w.Label1, &w.Label2, &w.List1, &w.Command2});
            platform::forms::Forms::reset();
        }
    }
}

TEST_F(ResultWindowsScreen, TheScoreWindowClosedAndOpenedAgainFollowsTheMainWindow) {
    Form1& f = shownLesson(false);
    f.ShowResults();
    ScoreWindow& w = scoreWindow();
    expectOver(w, f);
    platform::testing::pressKey(w, 27);
    ASSERT_FALSE(w.isLoaded()) << "Escape closes it";
    f.move(f.left() + 1500, f.top() + 600);
    f.ShowResults();
    expectOver(w, f);
    // Loaded hidden by a display mode first, shown over the main window all the same.
    w.unload();
    f.ScoreWindowDisplayMode(1, u"显示模式1"_s, QString());
    f.ShowResults();
    expectOver(w, f);
}

TEST_F(ResultWindowsScreen, TheWrongWordStatisticsOpenOverTheMainWindow) {
    for (const bool maximised : {false, true}) {
        for (const int item : {2, 4}) {
            SCOPED_TRACE(testing::Message()
                         << "item " << item << (maximised ? ", maximised" : ", design size"));
            Form1& f = shownLesson(maximised);
            (item == 2 ? form2().WriteSetList(2) : form2().SetBackPass(4)).choose();
            WrongWordStatsWindow& w = wrongWordStatsWindow();
            expectOver(w, f);
            ASSERT_EQ(w.List1.listCount(), 2);
            expectShown(w, {&w.Label1, &w.List1, &w.Command1, &w.Command2});
            // Closed as the window manager closes it and opened again after the main window moved.
            if (!maximised) {
                w.requestClose();
                ASSERT_FALSE(w.isLoaded());
                f.move(f.left() + 900, f.top() + 300);
                form2().WriteSetList(2).choose();
                expectOver(w, f);
            }
            platform::forms::Forms::reset();
        }
    }
}

// The study-count strip is a window of its own: beside a sentence whose end stands under a result
// window's first row, it stays under the window, both when the window opens over it and when the
// strip is placed while the window shows (the exam's end opens the score window, then the view
// settles and places the strip), and it is back beside its sentence once the window closes,
// however it closes.
TEST_F(ResultWindowsScreen, TheStudyCountStripStaysUnderTheResultWindows) {
    const struct {
        const char* name;
        void (*open)(Form1&);
        platform::forms::Form& (*window)();
        platform::forms::ListBox& (*list)();
        void (*close)();
    } windows[] = {
        {"the score window", [](Form1& f) { f.ShowResults(); },
         []() -> Form& { return scoreWindow(); },
         []() -> platform::forms::ListBox& { return scoreWindow().List1; },
         [] { platform::testing::click(scoreWindow().Command2); }},
        {"the wrong-word statistics", [](Form1&) { form2().WriteSetList(2).choose(); },
         []() -> Form& { return wrongWordStatsWindow(); },
         []() -> platform::forms::ListBox& { return wrongWordStatsWindow().List1; },
         [] { platform::testing::pressKey(wrongWordStatsWindow().List1, 27); }},
    };
    for (const bool maximised : {false, true}) {
        for (const auto& w : windows) {
            SCOPED_TRACE(testing::Message()
                         << w.name << (maximised ? ", maximised" : ", design size"));
            Form1& f = shownLesson(maximised);
            form2().ShowNumForm.setCaption(u"隐藏句子学习次数"_s);
            form2().ShowNumForm.setEnabled(true);
            Form32& strip = form32();
            f.SetNumForm();
            ASSERT_TRUE(strip.isVisible());

            // Where the window's first row stands on the screen (its list at the top of its
            // client area), the end of the sentence is moved there.
            w.open(f);
            Form& window = w.window();
            platform::forms::ListBox& list = w.list();
            const QRectF firstRow(window.left() + list.left() + 600, window.top() + list.top(),
                                  list.width() - 600, 300);
            window.unload();
            platform::forms::Label& last = f.SenWordLabel(static_cast<int>(f.SenWordCount.toVal()));
            f.SetNumForm();
            last.move(last.left() + firstRow.left() - strip.left(),
                      last.top() + firstRow.top() - strip.top());
            f.SetNumForm();
            ASSERT_TRUE(strip.isVisible());
            const QRectF besideItsSentence(strip.left(), strip.top(), strip.width(),
                                           strip.height());
            ASSERT_TRUE(besideItsSentence.intersects(firstRow)) << "the case shows the fault";

            const auto expectUnder = [&] {
                ASSERT_TRUE(window.isVisible());
                EXPECT_FALSE(strip.isVisible() &&
                             QRectF(strip.left(), strip.top(), strip.width(), strip.height())
                                 .intersects(QRectF(window.left(), window.top(), window.width(),
                                                    window.height())))
                    << "the strip stands over the window's rows";
                expectShown(window, {&list});
            };
            const auto expectBackAfterClosing = [&] {
                w.close();
                ASSERT_FALSE(window.isLoaded());
                clock_.advance(500);
                EXPECT_TRUE(strip.isVisible()) << "back beside its sentence";
                EXPECT_EQ(QRectF(strip.left(), strip.top(), strip.width(), strip.height()),
                          besideItsSentence);
            };
            {
                SCOPED_TRACE("opened over the strip");
                w.open(f);
                expectUnder();
                expectBackAfterClosing();
            }
            {
                SCOPED_TRACE("the strip placed while the window shows");
                w.open(f);
                f.SetNumForm();
                expectUnder();
                f.SetFocusTimer.setEnabled(true);
                clock_.advance(500);
                expectUnder();
                expectBackAfterClosing();
            }
            platform::forms::Forms::reset();
        }
    }
}

// Rows a learner reads apart, the current row's highlight around its text, and the ways out: the
// close button and Escape.
TEST_F(ResultWindowsScreen, BothWindowsShowTheirRowsApartAndCloseByTheirButtonAndEscape) {
    Form1& f = shownLesson(false);
    f.ShowResults();
    ScoreWindow& scores = scoreWindow();
    {
        SCOPED_TRACE("the score window");
        ASSERT_EQ(scores.List1.listCount(), 6);
        expectRowsApart(scores.List1);
        platform::testing::click(scores.Command2);
        EXPECT_FALSE(scores.isLoaded());
    }
    form2().WriteSetList(2).choose();
    WrongWordStatsWindow& wrong = wrongWordStatsWindow();
    {
        SCOPED_TRACE("the wrong-word statistics");
        ASSERT_EQ(wrong.List1.listCount(), 2);
        expectRowsApart(wrong.List1);
        platform::testing::click(wrong.Command2);
        EXPECT_FALSE(wrong.isLoaded());
        form2().WriteSetList(2).choose();
        ASSERT_TRUE(wrong.isVisible());
        platform::testing::pressKey(wrong.List1, 27);
        EXPECT_FALSE(wrong.isLoaded()) << "Escape closes it";
    }
}

}  // namespace
}  // namespace Didede
