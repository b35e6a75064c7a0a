// What a maintainer sees once the tools are on: the tool window with its buttons and boxes drawn
// in full and reached at their places, and on the main window the batch's button in the
// bottom-right corner and the two boxes, at the design size and maximised.
#include "Didede/authoring/authoring_fixture.h"
#include "platform/testing/expect_shown.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::Control;
using platform::testing::expectShown;

class AuthoringScreen : public AuthoringTest {};

TEST_F(AuthoringScreen, TheToolWindowShowsEveryButtonAndBox) {
    writeAuthoringSettings(u"[Authoring]\r\nTools=1\r\n"_s);
    Form1& f = onWords();
    f.show();
    Form4& tools = form4();
    tools.Text2.setText(u"单词块>"_s);
    tools.Text3.setText(u"^One^Two^"_s);
    tools.Text5.setText(u"*^Hello$hello$$$$$^"_s);
    tools.Command7_Click();
    platform::testing::paintNow();
    ASSERT_TRUE(tools.isVisible());
    for (Control* c : std::initializer_list<Control*>{
             &tools.Command1, &tools.Command2, &tools.Command3, &tools.Command4, &tools.Command5,
             &tools.Command6, &tools.Command7, &tools.Command8, &tools.Text2, &tools.Text3,
             &tools.Text4, &tools.Text5, &tools.SenCountLabel, &tools.Label1(1),
             &tools.Label1(2)}) {
        expectShown(tools, *c);
    }
    for (int i = 0; i <= 8; ++i) {
        expectShown(tools, tools.RoutineCommand(i));
    }
}

TEST_F(AuthoringScreen, TheBatchButtonAndTheBoxesOnTheMainWindow) {
    writeAuthoringSettings(u"[Authoring]\r\nTools=1\r\nmfd=1\r\n"_s);
    Form1& f = onWords();
    f.show();
    f.Text1(5).setText(u"A*B*"_s);
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        if (maximised) {
            f.WinMax();
        }
        platform::testing::paintNow();
        expectShown(f, f.Command3);
        EXPECT_EQ(f.Command3.left() + f.Command3.width() + 60 * f.DpiRatio, f.scaleWidth());
        EXPECT_EQ(f.Command3.top() + f.Command3.height() + 60 * f.DpiRatio, f.scaleHeight());
        expectShown(f, f.Text4);
        expectShown(f, f.Text1(5));
    }
}

}  // namespace
}  // namespace Didede
