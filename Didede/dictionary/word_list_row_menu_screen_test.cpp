// The row menu of the new-word list as the learner reaches it: a right click anywhere on a row's
// word or on its meaning, at its place in the window, pops the same row menu and makes that row's
// word the current word, in every view of the list, at the design size and maximised, and after a
// left click has put the badges beside the row.
#include "Didede/dictionary/dictionary_fixture.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using platform::forms::Control;
using platform::testing::centreInWindow;
using platform::testing::topControlAt;

class WordListRowMenuScreen : public WordTest {
  protected:
    // A right click where the learner sees `cell`, `fraction` of its width from its centre: the
    // press goes to the control on top there, at that point. Returns that control.
    Control* rightClickOn(Form1& f, Control& cell, double fraction) {
        const QPointF centre = centreInWindow(cell);
        const QPointF at(centre.x() + fraction * cell.width(), centre.y());
        Control* hit = topControlAt(f, float(at.x()), float(at.y()));
        if (hit != nullptr) {
            const QPointF hitCentre = centreInWindow(*hit);
            platform::testing::click(*hit, platform::forms::vbRightButton, 0,
                                     float(hit->width() / 2 + at.x() - hitCentre.x()),
                                     float(hit->height() / 2 + at.y() - hitCentre.y()));
        }
        return hit;
    }
};

TEST_F(WordListRowMenuScreen, ARightClickOnTheWordOrTheMeaningPopsTheRowMenu) {
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = onWords();
        f.WordData = u"$tom[tɒm]int. 汤姆$like[laɪk]v. 喜欢$apple[ˈæpl]n. 苹果$"_s;
        f.WordListText = u"$"_s;
        f.ModeIndex = 1;
        f.ModeSelect();
        f.show();
        if (maximised) {
            f.MaxCommand_Click();
        }
        f.LoadWordList();
        for (int view : {0, 1, 2, 3}) {
            SCOPED_TRACE(view);
            f.WordStudyIndex = view;
            f.ListMode();
            for (bool afterLeftClick : {false, true}) {
                SCOPED_TRACE(afterLeftClick ? "after a left click on the row" : "first");
                for (int row : {1, 3}) {
                    SCOPED_TRACE(row);
                    if (afterLeftClick) {
                        platform::testing::click(f.EnglishClickLabel(row));
                        clock_.advance(500);
                    }
                    platform::testing::paintNow();
                    for (Control* cell : {static_cast<Control*>(&f.WordEnglishLabel(row)),
                                          static_cast<Control*>(&f.WordChineseLabel(row))}) {
                        SCOPED_TRACE(platform::testing::controlName(*cell).toStdString());
                        for (double fraction : {-0.4, 0.0, 0.4}) {
                            SCOPED_TRACE(fraction);
                            dialogs.clearRecords();
                            f.ListRowIndex = 0;
                            Control* hit = rightClickOn(f, *cell, fraction);
                            ASSERT_NE(hit, nullptr);
                            ASSERT_EQ(dialogs.popups().size(), 1)
                                << platform::testing::controlName(*hit).toStdString();
                            EXPECT_TRUE(dialogs.popups().first().contains(u"添加单词至列表"_s));
                            EXPECT_EQ(f.ListRowIndex.toVal(), row);
                        }
                    }
                }
            }
        }
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
