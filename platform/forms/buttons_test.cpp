/*
 * Checks which handlers the form controls run, and in what order, when a value is set from code or
 * the mouse acts on them. Handlers append lines to a string log, a test then sets a value or sends
 * a simulated click, and the whole log is compared, so an extra, missing or reordered event fails.
 * Logs are cleared between steps, which keeps events of the setup out of the next comparison. The
 * last test instead walks a window's controls and compares their type names.
 */
#include "platform/forms/buttons.h"

#include <gtest/gtest.h>

#include "platform/forms/test_printers_p.h"

#include "platform/forms/controls_test_form_p.h"
#include "platform/forms/label.h"
#include "platform/forms/pictures.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/virtual_clock.h"

namespace {

using namespace platform::forms;
using platform::forms::fixtures::ControlsTest;
namespace actions = platform::testing;

// A double click, control by control: on a button (the bought one and the runtime's own) its
// second click is a Click of its own, as every click on a button is; on a label or a picture it
// is the DblClick alone; a check box toggles at each click.
TEST(DoubleClick, EachControlKindTurnsItsSecondClickAsItsOriginalDid) {
    class Window : public Form {
      public:
        Window() : Form(QStringLiteral("DoubleClickWindow")) {
            move(0, 0, 6000, 4000);
            Command1.move(120, 120, 1200, 375);
            Command2.move(1500, 120, 1200, 375);
            Label1.move(120, 700, 1200, 300);
            Label1.setCaption(QStringLiteral("Label1"));
            Image1.move(1500, 700, 600, 600);
            Picture1.move(2300, 700, 600, 600);
            Check1.move(120, 1500, 1500, 300);
            // The list type is spelled out because the addresses have different pointer types,
            // from which no common element type could be deduced.
            for (Control* c : std::initializer_list<Control*>{&Command1, &Command2, &Label1,
                                                              &Image1, &Picture1, &Check1}) {
                // The pointer c is captured by value: the loop variable is gone by the time a
                // handler runs.
                c->onClick([this, c] { log << c->name() + QStringLiteral(" Click"); });
                c->onDblClick([this, c] { log << c->name() + QStringLiteral(" DblClick"); });
            }
        }
        CommandButton Command1{this, QStringLiteral("Command1")};
        StandardCommandButton Command2{this, QStringLiteral("Command2")};
        Label Label1{this, QStringLiteral("Label1")};
        Image Image1{this, QStringLiteral("Image1")};
        PictureBox Picture1{this, QStringLiteral("Picture1")};
        CheckBox Check1{this, QStringLiteral("Check1")};
        QStringList log;
    };
    platform::testing::VirtualClock clock;
    Window& w = Forms::get<Window>();
    w.show();
    const struct {
        Control* control;
        QStringList events;
    } cases[] = {
        {&w.Command1, {"Command1 Click", "Command1 DblClick", "Command1 Click"}},
        {&w.Command2, {"Command2 Click", "Command2 DblClick", "Command2 Click"}},
        {&w.Label1, {"Label1 Click", "Label1 DblClick"}},
        {&w.Image1, {"Image1 Click", "Image1 DblClick"}},
        {&w.Picture1, {"Picture1 Click", "Picture1 DblClick"}},
        {&w.Check1, {"Check1 Click", "Check1 DblClick", "Check1 Click"}},
    };
    for (const auto& c : cases) {
        // The cases share one window and one log, so each starts from an empty log.
        w.log.clear();
        actions::doubleClick(*c.control);
        EXPECT_EQ(w.log, c.events) << c.control->name().toStdString();
    }
    // A failed EXPECT_EQ does not leave the function, so this runs after mismatches too.
    Forms::reset();
}

TEST_F(ControlsTest, SettingCheckBoxValueFromCodeRunsClickAtOnce) {
    auto& f = form();
    f.Check1.setValue(1);
    // The logged number is the new value: the handler runs after the change, not before it.
    EXPECT_EQ(f.log, QStringList{QStringLiteral("Check1_Click 1")});
    f.log.clear();
    f.Check1.setValue(1);
    EXPECT_TRUE(f.log.isEmpty()) << "no change, no Click";
    f.Check1.setValue(0);
    EXPECT_EQ(f.log, QStringList{QStringLiteral("Check1_Click 0")});
}

TEST_F(ControlsTest, MouseOnCheckBoxChangesValueThenRunsMouseUp) {
    auto& f = form();
    actions::click(f.Check1);
    EXPECT_EQ(f.log, (QStringList{QStringLiteral("Check1_Click 1"),
                                  QStringLiteral("Check1_MouseUp 1 1")}));
    f.log.clear();
    actions::click(f.Check1, vbRightButton);
    // The first number after MouseUp follows the button, 1 for the left and 2 for the right. That
    // no Check1_Click line comes before it shows that the value was left alone.
    EXPECT_EQ(f.log, QStringList{QStringLiteral("Check1_MouseUp 2 1")})
        << "the right button does not toggle";
}

TEST_F(ControlsTest, OptionButtonFromCodeClearsSiblingsAndRunsClick) {
    auto& f = form();
    // Option1 is selected first so that selecting Option2 has a sibling to clear.
    f.Option1.setValue(true);
    f.Option2.setValue(true);
    EXPECT_FALSE(f.Option1.value());
    EXPECT_TRUE(f.Option2.value());
    // Two entries, not three: Option1 losing its selection to Option2 runs no Click of its own.
    EXPECT_EQ(f.log,
              (QStringList{QStringLiteral("Option1_Click"), QStringLiteral("Option2_Click")}));
    f.log.clear();
    actions::click(f.Option1);
    EXPECT_EQ(f.log,
              (QStringList{QStringLiteral("Option1_Click"), QStringLiteral("Option1_MouseUp 1")}));
    // The mouse path has to clear the siblings as well, not just setValue().
    EXPECT_FALSE(f.Option2.value());
}

TEST_F(ControlsTest, SelectingTheSelectedOptionFromCodeRunsNoClick) {
    auto& f = form();
    f.Option1.setValue(true);
    f.log.clear();
    f.Option1.setValue(true);
    EXPECT_TRUE(f.log.isEmpty()) << f.log.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(f.Option1.value());
    // The user's click on it still clicks.
    actions::click(f.Option1);
    // The same state gives a different result by path: setValue(true) stops when nothing changes,
    // while a mouse click runs Click regardless. Sending the mouse through setValue() alone would
    // lose this first entry.
    EXPECT_EQ(f.log,
              (QStringList{QStringLiteral("Option1_Click"), QStringLiteral("Option1_MouseUp 1")}));
}

}  // namespace

namespace {

class TwoButtonKinds : public platform::forms::Form {
  public:
    TwoButtonKinds() : Form(QStringLiteral("TwoButtonKinds")) {}
    // Each control registers itself with its window as it is constructed, so declaration order
    // decides the order in the list compared below; swapping these two members would break that
    // comparison.
    platform::forms::CommandButton Bought{this, QStringLiteral("Bought")};
    platform::forms::StandardCommandButton Standard{this, QStringLiteral("Standard")};
};

TEST_F(ControlsTest, TheStandardButtonIsKnownByItsOwnTypeName) {
    auto& w = platform::forms::Forms::get<TwoButtonKinds>();
    QStringList kinds;
    for (const platform::forms::Control* c : w.controls()) {
        // The call goes through a Control pointer, so the override in StandardCommandButton
        // answers for Standard, though it derives from CommandButton.
        kinds << c->name() + QLatin1Char(' ') + c->typeName();
    }
    EXPECT_EQ(kinds, (QStringList{QStringLiteral("Bought Command"),
                                  QStringLiteral("Standard CommandButton")}));
    w.Standard.setCaption(QStringLiteral("单词"));
    EXPECT_EQ(w.Standard.caption(), QStringLiteral("单词")) << "otherwise the same button";
}

}  // namespace
