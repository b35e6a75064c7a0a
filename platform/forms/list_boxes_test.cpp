#include "platform/forms/list_boxes.h"

#include <gtest/gtest.h>

#include "platform/forms/test_printers_p.h"

#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <functional>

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

// A window with a plain and a sorted list, a combo box, and two name boxes (with and without
// completion).
class ListsForm : public Form {
  public:
    ListsForm() : Form(QStringLiteral("ListsForm")) {
        move(0, 0, 9000, 7000);
        Plain1.move(0, 0, 2000, 2000);
        Sorted1.move(2000, 0, 2000, 2000);
        Sorted1.setSorted(true);
        Combo1.move(4000, 0, 2000, 300);
        Name1.move(4000, 600, 2000, 300);
        Name2.move(4000, 1200, 2000, 300);
        Name2.setAutoComplete(false);
    }
    ListBox Plain1{this, QStringLiteral("Plain1")};
    ListBox Sorted1{this, QStringLiteral("Sorted1")};
    ComboBox Combo1{this, QStringLiteral("Combo1")};
    ComboBox Name1{this, QStringLiteral("Name1")};
    ComboBox Name2{this, QStringLiteral("Name2")};
};

class ListsTest : public ::testing::Test {
  protected:
    void TearDown() override { Forms::reset(); }
    ListsForm& form() { return Forms::get<ListsForm>(); }
    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
};

QStringList rowsOf(QListWidget* w) {
    QStringList rows;
    for (int i = 0; i < w->count(); ++i) {
        rows << w->item(i)->text();
    }
    return rows;
}

QStringList rowsOf(QComboBox* w) {
    QStringList rows;
    for (int i = 0; i < w->count(); ++i) {
        rows << w->itemText(i);
    }
    return rows;
}

QStringList itemsOf(const ListControl& list) {
    QStringList items;
    for (int i = 0; i < list.listCount(); ++i) {
        items << list.list(i);
    }
    return items;
}

// Each change of the items reaches the widget row by row, and the selection follows its item.
TEST_F(ListsTest, ListWidgetsFollowEachChangeOfTheItems) {
    ListBox& plain = form().Plain1;
    ComboBox& combo = form().Combo1;
    ListBox& sorted = form().Sorted1;
    struct Step {
        const char* name;
        std::function<void(ListControl&)> run;
    } steps[] = {
        {"add", [](ListControl& l) { l.addItem(QStringLiteral("b")); }},
        {"add more", [](ListControl& l) { l.addItem(QStringLiteral("d")); }},
        {"select d", [](ListControl& l) { l.setListIndex(l.listCount() - 1); }},
        {"add before the selection", [](ListControl& l) { l.addItem(QStringLiteral("a"), 0); }},
        {"add at an index", [](ListControl& l) { l.addItem(QStringLiteral("c"), 2); }},
        {"add past the end", [](ListControl& l) { l.addItem(QStringLiteral("e"), 99); }},
        {"replace one", [](ListControl& l) { l.setList(1, QStringLiteral("B")); }},
        {"remove before the selection", [](ListControl& l) { l.removeItem(0); }},
        {"remove out of range", [](ListControl& l) { l.removeItem(42); }},
        {"remove the selection", [](ListControl& l) { l.removeItem(l.listIndex()); }},
        {"select the first", [](ListControl& l) { l.setListIndex(0); }},
        {"clear", [](ListControl& l) { l.clear(); }},
        {"add after clearing", [](ListControl& l) { l.addItem(QStringLiteral("z")); }},
    };
    for (const Step& s : steps) {
        for (ListControl* l : std::initializer_list<ListControl*>{&plain, &combo, &sorted}) {
            s.run(*l);
        }
        auto* plainWidget = qobject_cast<QListWidget*>(plain.widget());
        auto* sortedWidget = qobject_cast<QListWidget*>(sorted.widget());
        auto* comboWidget = qobject_cast<QComboBox*>(combo.widget());
        EXPECT_EQ(rowsOf(plainWidget), itemsOf(plain)) << s.name;
        EXPECT_EQ(rowsOf(sortedWidget), itemsOf(sorted)) << s.name;
        EXPECT_EQ(rowsOf(comboWidget), itemsOf(combo)) << s.name;
        EXPECT_EQ(itemsOf(plain), itemsOf(combo)) << s.name;
        EXPECT_EQ(plainWidget->currentRow(), plain.listIndex()) << s.name;
        EXPECT_EQ(sortedWidget->currentRow(), sorted.listIndex()) << s.name;
        EXPECT_EQ(comboWidget->currentIndex(), combo.listIndex()) << s.name;
        EXPECT_EQ(comboWidget->currentText(), combo.text()) << s.name;
        EXPECT_EQ(plain.listIndex(), combo.listIndex()) << s.name;
        EXPECT_EQ(plain.text(), plain.list(plain.listIndex())) << s.name;
        if (plain.listIndex() < 0) {
            EXPECT_TRUE(plainWidget->selectedItems().isEmpty()) << s.name;
        }
    }
    EXPECT_EQ(itemsOf(sorted), QStringList{QStringLiteral("z")});
}

TEST_F(ListsTest, SortedListsInsertEachItemAtItsPlace) {
    auto& list = form().Sorted1;
    const QStringList items{"pear", "Apple", "apple", "中文", "banana", "Banana", "a", "b10", "b9"};
    for (const QString& item : items) {
        list.addItem(item);
    }
    QStringList expected = items;
    std::stable_sort(expected.begin(), expected.end(), &ListControl::sortKeyLess);
    EXPECT_EQ(itemsOf(list), expected);
    EXPECT_EQ(rowsOf(qobject_cast<QListWidget*>(list.widget())), expected);
    list.addItem(QStringLiteral("apple"));
    EXPECT_EQ(list.list(2), QStringLiteral("apple")) << "an equal item goes after its equals";
}

// The edit text of a combo box completes to a listed item unless completion is off.
TEST_F(ListsTest, ComboCompletionCanBeTurnedOff) {
    struct Case {
        const char* name;
        ComboBox& combo;
        bool autoComplete;
        const char* expected;
    } cases[] = {
        {"completion on (the default)", form().Name1, true, "tommy"},
        {"completion off", form().Name2, false, "tom"},
    };
    form().show();
    for (const Case& c : cases) {
        ComboBox& combo = c.combo;
        combo.addItem(QStringLiteral("默认用户"));
        combo.addItem(QStringLiteral("tommy"));
        EXPECT_EQ(combo.autoComplete(), c.autoComplete) << c.name;
        QWidget* box = combo.widget();
        ASSERT_NE(box, nullptr) << c.name;
        QApplication::setActiveWindow(box->window());
        box->setFocus();
        platform::testing::typeText(combo, QStringLiteral("tom"));
        EXPECT_EQ(combo.text(), QString::fromUtf8(c.expected)) << c.name;
    }
}

}  // namespace
