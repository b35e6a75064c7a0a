#include "platform/forms/list_boxes.h"

#include <gtest/gtest.h>

#include "platform/forms/test_printers_p.h"

#include "platform/forms/controls_test_form_p.h"
#include "platform/testing/user_actions.h"

namespace {

using namespace platform::forms;
using platform::forms::fixtures::ControlsTest;
namespace actions = platform::testing;

TEST_F(ControlsTest, SortedListUsesTheFixedCollation) {
    auto& f = form();
    for (const char* item : {"banana", "Apple", "cherry", "apple", "中", "Zoo"}) {
        f.List1.addItem(QString::fromUtf8(item));
    }
    QStringList items;
    for (int i = 0; i < f.List1.listCount(); ++i) {
        items << f.List1.list(i);
    }
    EXPECT_EQ(items, (QStringList{"Apple", "apple", "banana", "cherry", "Zoo", "中"}));
    f.List1.setListIndex(-1);
    EXPECT_EQ(f.List1.listIndex(), -1);
    EXPECT_EQ(f.List1.text(), QString());
}

}  // namespace
