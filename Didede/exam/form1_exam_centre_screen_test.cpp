// What the learner sees of the exam centre: its two frames with the scope options, the exam's
// number, the five subjects with their weights, the completion and score rows, the three links and
// the two buttons, each drawn in full with its text uncut and reached by a click at its place, at
// the design size and maximised.
#include "Didede/dictionary/dictionary_fixture.h"
#include "Didede/menus/form2.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::Control;
using platform::testing::fullyVisible;
using platform::testing::inkIn;
using platform::testing::notFullyVisible;
using platform::testing::topControlAt;

class ExamCentreScreen : public WordTest {};

TEST_F(ExamCentreScreen, TheCentresTextsLinksAndButtonsAtDesignSizeAndMaximised) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = onWords();
        f.show();
        if (maximised) {
            f.WinMax();
        }
        f.ModeIndex = 1;
        f.ModeSelect();
        form2().LessonFace_Click(3);
        // The lesson's exam record as the study list gives it.
        f.Label1(376).setCaption(u"未完成"_s);
        f.Label1(383).setCaption(u"0"_s);
        platform::testing::paintNow();
        ASSERT_TRUE(f.Picture7(84).isVisible());
        EXPECT_EQ(f.Label1(371).caption(), u"1"_s);
        // The frame "考试课程" holds its two scope options.
        std::vector<Control*> shown = {&f.Label1(371),   &f.Label1(391),   &f.Label1(376),
                                       &f.Label1(383),   &f.Label1(381),   &f.Label1(372),
                                       &f.Label1(384),   &f.Command12(38), &f.Command12(39),
                                       &f.Command12(37), &f.Option1(0),    &f.Option1(1)};
        for (int i = 450; i <= 462; ++i) {
            shown.push_back(&f.Label1(i));
        }
        for (Control* c : shown) {
            SCOPED_TRACE(platform::testing::controlName(*c).toStdString());
            EXPECT_TRUE(fullyVisible(*c)) << notFullyVisible(*c).toStdString();
            EXPECT_TRUE(inkIn(*c));
            EXPECT_EQ(topControlAt(f, *c), c);
        }
        // The number reads "第1次考试" in one line.
        EXPECT_FLOAT_EQ(f.Label1(371).top(), f.Label1(450).top());
        EXPECT_FLOAT_EQ(f.Label1(391).left(), f.Label1(371).left() + f.Label1(371).width());
        EXPECT_EQ(f.Option1(0).caption(), u"全文"_s);
        EXPECT_EQ(f.Option1(1).caption(), u"重点句"_s);
        // Each option lies inside the frame.
        for (int i : {0, 1}) {
            const Control* option = &f.Option1(i);
            EXPECT_GE(option->top(), f.Frame1(5).top());
            EXPECT_LE(option->top() + option->height(), f.Frame1(5).top() + f.Frame1(5).height());
        }
        // A click on "重点句" in a lesson without key sentences goes back to "全文".
        platform::testing::click(f.Option1(1));
        EXPECT_TRUE(f.Option1(0).value());
        EXPECT_EQ(f.TM59.toText(), u"0"_s);
        // "取消" closes the centre.
        platform::testing::click(f.Command12(39));
        EXPECT_FALSE(f.Picture7(84).isVisible());
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
