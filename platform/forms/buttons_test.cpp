#include "platform/forms/buttons.h"

#include <gtest/gtest.h>

#include "platform/forms/test_printers_p.h"

#include "platform/forms/controls_test_form_p.h"
#include "platform/testing/user_actions.h"

namespace {

using namespace platform::forms;
using platform::forms::fixtures::ControlsTest;
namespace actions = platform::testing;

TEST_F(ControlsTest, SettingCheckBoxValueFromCodeRunsClickAtOnce) {
    auto& f = form();
    f.Check1.setValue(1);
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
    EXPECT_EQ(f.log, QStringList{QStringLiteral("Check1_MouseUp 2 1")})
        << "the right button does not toggle";
}

TEST_F(ControlsTest, OptionButtonFromCodeClearsSiblingsAndRunsClick) {
    auto& f = form();
    f.Option1.setValue(true);
    f.Option2.setValue(true);
    EXPECT_FALSE(f.Option1.value());
    EXPECT_TRUE(f.Option2.value());
    EXPECT_EQ(f.log,
              (QStringList{QStringLiteral("Option1_Click"), QStringLiteral("Option2_Click")}));
    f.log.clear();
    actions::click(f.Option1);
    EXPECT_EQ(f.log,
              (QStringList{QStringLiteral("Option1_Click"), QStringLiteral("Option1_MouseUp 1")}));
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
    EXPECT_EQ(f.log,
              (QStringList{QStringLiteral("Option1_Click"), QStringLiteral("Option1_MouseUp 1")}));
}

}  // namespace

namespace {

class TwoButtonKinds : public platform::forms::Form {
  public:
    TwoButtonKinds() : Form(QStringLiteral("TwoButtonKinds")) {}
    platform::forms::CommandButton Bought{this, QStringLiteral("Bought")};
    platform::forms::StandardCommandButton Standard{this, QStringLiteral("Standard")};
};

TEST_F(ControlsTest, TheStandardButtonIsKnownByItsOwnTypeName) {
    auto& w = platform::forms::Forms::get<TwoButtonKinds>();
    QStringList kinds;
    for (const platform::forms::Control* c : w.controls()) {
        kinds << c->name() + QLatin1Char(' ') + c->typeName();
    }
    EXPECT_EQ(kinds, (QStringList{QStringLiteral("Bought Command"),
                                  QStringLiteral("Standard CommandButton")}));
    w.Standard.setCaption(QStringLiteral("单词"));
    EXPECT_EQ(w.Standard.caption(), QStringLiteral("单词")) << "otherwise the same button";
}

}  // namespace
