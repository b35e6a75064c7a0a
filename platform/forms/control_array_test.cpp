#include "platform/forms/control_array.h"

#include <gtest/gtest.h>

#include "platform/forms/test_printers_p.h"

#include "platform/forms/controls_test_form_p.h"
#include "platform/testing/user_actions.h"

namespace {

using namespace platform::forms;
using platform::forms::fixtures::ControlsTest;
namespace actions = platform::testing;

TEST_F(ControlsTest, ArrayMemberLoadedAtRunTimeCopiesMemberZeroAndStartsHidden) {
    auto& f = form();
    Label& copy = f.Label8.load(9);
    EXPECT_TRUE(f.Label8.isLoaded(9));
    EXPECT_EQ(f.Label8.count(), 2);
    EXPECT_EQ(f.Label8.ubound(), 9);
    EXPECT_FALSE(copy.isVisible());
    EXPECT_EQ(copy.caption(), QStringLiteral("模板"));
    EXPECT_EQ(copy.left(), f.Label8(0).left());
    EXPECT_EQ(copy.width(), f.Label8(0).width());
    EXPECT_EQ(copy.fontName(), QStringLiteral("Arial"));
    EXPECT_EQ(copy.fontSize(), 12.0f);
    EXPECT_EQ(copy.foreColor(), rgb(255, 0, 0));
    EXPECT_EQ(copy.mousePointer(), 99);
    EXPECT_TRUE(copy.autoSize());
    EXPECT_EQ(copy.index(), 9);
    ASSERT_NE(copy.widget(), nullptr);
    EXPECT_FALSE(copy.widget()->isVisibleTo(f.widget()));

    f.Label8.unload(9);
    EXPECT_FALSE(f.Label8.isLoaded(9));
    EXPECT_EQ(f.Label8.ubound(), 0);
}

TEST_F(ControlsTest, MissingArrayMemberIsInert) {
    auto& f = form();
    Label& missing = f.Label8(5);
    missing.setCaption(QStringLiteral("lost"));
    missing.setLeft(300);
    missing.setVisible(true);
    missing.onClick([] { FAIL() << "an inert member takes no handler"; });
    EXPECT_EQ(missing.caption(), QString());
    EXPECT_EQ(missing.left(), 0.0f);
    EXPECT_FALSE(missing.isVisible());
    EXPECT_FALSE(f.Label8.isLoaded(5));
    EXPECT_EQ(f.Label8(6).caption(), QString()) << "another missing member is inert too";
    missing.raiseClick();
}

TEST_F(ControlsTest, RunTimeMembersGoAwayWithTheWindow) {
    auto& f = form();
    f.Label8.load(1);
    f.Label8(0).setCaption(QStringLiteral("changed"));
    f.unload();
    EXPECT_FALSE(f.Label8.isLoaded(1));
    EXPECT_EQ(f.Label8(0).caption(), QStringLiteral("模板"));
}

}  // namespace
