#include "platform/forms/list_boxes.h"

#include <gtest/gtest.h>

#include "platform/forms/test_printers_p.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <functional>

#include "platform/forms/controls_test_form_p.h"
#include "platform/testing/list_rows.h"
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
        HiddenSorted.move(6000, 0, 2000, 2000);
        HiddenSorted.setSorted(true);
        HiddenSorted.setVisible(false);
        HiddenPlain.move(6000, 2000, 2000, 2000);
        HiddenPlain.setVisible(false);
        HiddenCombo.move(6000, 4000, 2000, 300);
        HiddenCombo.setVisible(false);
    }
    ListBox Plain1{this, QStringLiteral("Plain1")};
    ListBox Sorted1{this, QStringLiteral("Sorted1")};
    ComboBox Combo1{this, QStringLiteral("Combo1")};
    ComboBox Name1{this, QStringLiteral("Name1")};
    ComboBox Name2{this, QStringLiteral("Name2")};
    ListBox HiddenSorted{this, QStringLiteral("HiddenSorted")};
    ListBox HiddenPlain{this, QStringLiteral("HiddenPlain")};
    ComboBox HiddenCombo{this, QStringLiteral("HiddenCombo")};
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

// A hidden sorted list reads exactly as if each item had gone to its place when added: items,
// count, selection and item data, equals after the ones already there; its widget catches up when
// asked for and when the list shows.
TEST_F(ListsTest, HiddenSortedListReadsAsIfEachItemWentToItsPlace) {
    ListBox& hidden = form().HiddenSorted;
    ListBox& shown = form().Sorted1;
    struct Step {
        const char* name;
        std::function<void(ListControl&)> run;
    } steps[] = {
        {"add unsorted",
         [](ListControl& l) {
             for (const char* item : {"pear", "Apple", "apple", "中文", "b10", "b9", "apple"}) {
                 l.addItem(QString::fromUtf8(item));
             }
         }},
        {"mark the first apple", [](ListControl& l) { l.setItemData(1, 7); }},
        {"add equals after it",
         [](ListControl& l) {
             l.addItem(QStringLiteral("apple"));
             l.addItem(QStringLiteral("Apple"));
             l.addItem(QStringLiteral("a"));
         }},
        {"replace one", [](ListControl& l) { l.setList(0, QStringLiteral("zz")); }},
        {"remove one", [](ListControl& l) { l.removeItem(3); }},
        {"more adds",
         [](ListControl& l) {
             l.addItem(QStringLiteral("b"));
             l.addItem(QStringLiteral("[012]第一句*"));
             l.addItem(QStringLiteral("[007]第二*"));
         }},
        {"select", [](ListControl& l) { l.setListIndex(2); }},
        {"add while selected", [](ListControl& l) { l.addItem(QStringLiteral("0")); }},
        {"unselect and add",
         [](ListControl& l) {
             l.setListIndex(-1);
             l.addItem(QStringLiteral("apple"));
         }},
        {"clear and add",
         [](ListControl& l) {
             l.clear();
             l.addItem(QStringLiteral("y"));
             l.addItem(QStringLiteral("x"));
         }},
    };
    for (const Step& s : steps) {
        s.run(hidden);
        s.run(shown);
        EXPECT_EQ(hidden.listCount(), shown.listCount()) << s.name;
        EXPECT_EQ(itemsOf(hidden), itemsOf(shown)) << s.name;
        EXPECT_EQ(hidden.listIndex(), shown.listIndex()) << s.name;
        EXPECT_EQ(hidden.text(), shown.text()) << s.name;
        for (int i = 0; i < shown.listCount(); ++i) {
            EXPECT_EQ(hidden.itemData(i), shown.itemData(i)) << s.name << " item " << i;
        }
    }
    EXPECT_EQ(itemsOf(hidden), (QStringList{"x", "y"}));

    // Added while hidden, then shown: the rows are the items, the selection the list's.
    hidden.addItem(QStringLiteral("b"));
    hidden.addItem(QStringLiteral("A"));
    hidden.addItem(QStringLiteral("a"));
    hidden.setVisible(true);
    auto* w = qobject_cast<QListWidget*>(hidden.widget());
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isHidden());
    EXPECT_EQ(rowsOf(w), (QStringList{"A", "a", "b", "x", "y"}));
    EXPECT_EQ(w->currentRow(), -1);
    // Shown, it follows each change again.
    hidden.addItem(QStringLiteral("c"));
    EXPECT_EQ(rowsOf(qobject_cast<QListWidget*>(hidden.widget())),
              (QStringList{"A", "a", "b", "c", "x", "y"}));
}

// Hidden lists change no widget row, and a widget asked for or shown has every change.
TEST_F(ListsTest, HiddenListsCatchUpWhenShown) {
    ListBox& plain = form().HiddenPlain;
    ComboBox& combo = form().HiddenCombo;
    for (ListControl* l : std::initializer_list<ListControl*>{&plain, &combo}) {
        l->addItem(QStringLiteral("one"));
        l->addItem(QStringLiteral("three"));
        l->addItem(QStringLiteral("two"), 1);
        l->setListIndex(2);
        l->addItem(QStringLiteral("zero"), 0);
        l->removeItem(1);
        l->setList(0, QStringLiteral("nought"));
    }
    const QStringList expected{"nought", "two", "three"};
    EXPECT_EQ(itemsOf(plain), expected);
    EXPECT_EQ(plain.listIndex(), 2);
    EXPECT_EQ(plain.text(), QStringLiteral("three"));
    EXPECT_EQ(combo.text(), QStringLiteral("three"));
    // Asked for while hidden.
    EXPECT_EQ(rowsOf(qobject_cast<QListWidget*>(plain.widget())), expected);
    EXPECT_EQ(qobject_cast<QListWidget*>(plain.widget())->currentRow(), 2);
    // Changed again while hidden, then shown.
    for (ListControl* l : std::initializer_list<ListControl*>{&plain, &combo}) {
        l->addItem(QStringLiteral("four"));
        l->setListIndex(3);
        l->setVisible(true);
    }
    const QStringList after{"nought", "two", "three", "four"};
    auto* plainWidget = qobject_cast<QListWidget*>(plain.widget());
    auto* comboWidget = qobject_cast<QComboBox*>(combo.widget());
    EXPECT_EQ(rowsOf(plainWidget), after);
    EXPECT_EQ(rowsOf(comboWidget), after);
    EXPECT_EQ(plainWidget->currentRow(), 3);
    EXPECT_EQ(comboWidget->currentIndex(), 3);
    EXPECT_EQ(comboWidget->currentText(), QStringLiteral("four"));
    // Shown, a user's pick reaches the list.
    plainWidget->setCurrentRow(1);
    EXPECT_EQ(plain.listIndex(), 1);
    EXPECT_EQ(plain.text(), QStringLiteral("two"));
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

// Enter in the edit of an editable combo box lists nothing and leaves the text as typed, a new
// text and a listed one alike, with completion on and off: the items, the widget's rows and the
// selection stay, Click does not run, and the box's KeyDown still sees the key. A second Enter
// and the keys after it change nothing either.
TEST_F(ListsTest, EnterInAComboEditListsNothingAndKeepsTheTypedText) {
    struct Case {
        const char* name;
        ComboBox& combo;
        const char* typed;
    } cases[] = {
        {"a new text, completion off", form().Name2, "carol"},
        {"a listed text, completion off", form().Name2, "tommy"},
        {"a new text, completion on", form().Name1, "carol"},
        {"a listed text in other letter case, completion on", form().Name1, "TOMMY"},
    };
    form().show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComboBox& combo = c.combo;
        int clicks = 0;
        QList<int> keys;
        combo.onClick([&clicks] { ++clicks; });
        combo.onKeyDown([&keys](int& keyCode, int) { keys << keyCode; });
        combo.clear();
        combo.addItem(QStringLiteral("默认用户"));
        combo.addItem(QStringLiteral("tommy"));
        combo.setListIndex(0);
        combo.setText(QString());
        auto* box = qobject_cast<QComboBox*>(combo.widget());
        ASSERT_NE(box, nullptr);
        QApplication::setActiveWindow(box->window());
        box->setFocus();
        clicks = 0;
        const QString typed = QString::fromUtf8(c.typed);
        platform::testing::typeText(combo, typed);
        keys.clear();
        for (int press = 1; press <= 2; ++press) {
            platform::testing::pressKey(combo, platform::forms::vbKeyReturn);
            EXPECT_EQ(combo.text(), typed) << "Enter " << press;
            EXPECT_EQ(box->currentText(), typed) << "Enter " << press;
            EXPECT_EQ(itemsOf(combo),
                      (QStringList{QStringLiteral("默认用户"), QStringLiteral("tommy")}))
                << "Enter " << press;
            EXPECT_EQ(rowsOf(box), itemsOf(combo)) << "Enter " << press;
            EXPECT_EQ(combo.listIndex(), 0) << "Enter " << press;
            EXPECT_EQ(clicks, 0) << "Enter " << press;
        }
        EXPECT_EQ(keys, (QList<int>{platform::forms::vbKeyReturn, platform::forms::vbKeyReturn}));
        platform::testing::typeText(combo, QStringLiteral("x"));
        EXPECT_EQ(combo.text(), typed + QStringLiteral("x"));
        combo.onClick({});
        combo.onKeyDown({});
    }
}

// The login's name box: a new name typed and Enter pressed, the keys delivered to the widget with
// the keyboard after a click into the edit field, and delivered to the edit field itself (as an
// input method or an accessibility tool hands them on). The rows stay the items; the name is not
// added to them, and the box reads it back as typed.
TEST_F(ListsTest, ANewNameTypedWithEnterInTheComboEditAddsNoRow) {
    struct Case {
        const char* name;
        ComboBox& combo;
        bool toEditField;  // the keys go to the edit field, not to the widget with the keyboard
    } cases[] = {
        {"completion off, to the keyboard's widget", form().Name2, false},
        {"completion on, to the keyboard's widget", form().Name1, false},
        {"completion off, to the edit field", form().Name2, true},
        {"completion on, to the edit field", form().Name1, true},
    };
    form().show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComboBox& combo = c.combo;
        combo.clear();
        combo.addItem(QStringLiteral("默认用户"));
        combo.addItem(QStringLiteral("tommy"));
        combo.setListIndex(0);
        combo.setText(QString());
        auto* box = qobject_cast<QComboBox*>(combo.widget());
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->lineEdit(), nullptr);
        QApplication::setActiveWindow(box->window());
        actions::clickOnScreen(combo);
        QWidget* target = c.toEditField ? box->lineEdit() : QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        const auto key = [target](int code, const QString& text) {
            QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
            QApplication::sendEvent(target, &press);
            QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
            QApplication::sendEvent(target, &release);
        };
        for (QChar ch : QStringLiteral("carol")) {
            key(Qt::Key_A + (ch.unicode() - 'a'), QString(ch));
        }
        key(Qt::Key_Return, QStringLiteral("\r"));
        EXPECT_EQ(rowsOf(box), (QStringList{QStringLiteral("默认用户"), QStringLiteral("tommy")}));
        EXPECT_EQ(itemsOf(combo), rowsOf(box));
        EXPECT_EQ(combo.text(), QStringLiteral("carol"));
        EXPECT_EQ(box->currentText(), QStringLiteral("carol"));
    }
}

// A name longer than the box, put there by code (its text, its list index) or chosen from the
// list, shows from its beginning, as the list shows it; typing leaves the caret where it types.
TEST_F(ListsTest, AComboTextPutInByCodeOrChoiceShowsFromItsBeginning) {
    ComboBox& combo = form().Name2;
    const QString longName = QStringLiteral("欧阳春晓和她的同学们一起学习英语口语的用户名");
    combo.addItem(QStringLiteral("默认用户"));
    combo.addItem(longName);
    form().show();
    auto* box = qobject_cast<QComboBox*>(combo.widget());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->lineEdit(), nullptr);
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"list index", [&] { combo.setListIndex(1); }},
        {"text", [&] { combo.setText(longName + QStringLiteral("2")); }},
        {"choice from the list",
         [&] {
             box->setCurrentIndex(1);
             emit box->activated(1);
         }},
    };
    for (const auto& [name, put] : ways) {
        SCOPED_TRACE(name);
        combo.setListIndex(0);
        box->lineEdit()->setCursorPosition(box->lineEdit()->text().size());
        put();
        EXPECT_EQ(box->lineEdit()->cursorPosition(), 0);
    }
    QApplication::setActiveWindow(box->window());
    box->setFocus();
    combo.setText(QString());
    platform::testing::typeText(combo, QStringLiteral("tom"));
    EXPECT_EQ(box->lineEdit()->cursorPosition(), 3);
}

// Every row of a list and of a combo box's drop-down list shows its text whole in the fonts the
// programs' lists use (Chinese strokes and Latin descenders not cut at a row's edges, a row as
// wide as its text), and a click on a row chooses it.
TEST_F(ListsTest, RowsShowTheirTextWholeAndAClickChoosesThem) {
    const QStringList items = {QStringLiteral("默认用户"), QStringLiteral("Lily gjpqy"),
                               QStringLiteral("张晓明同学 Johnson"),
                               QStringLiteral("欧阳春晓和她的同学们一起学习英语口语")};
    const Font fonts[] = {{QStringLiteral("新宋体"), 9},
                          {QStringLiteral("宋体"), 10.5f},
                          {QStringLiteral("微软雅黑"), 10},
                          {QStringLiteral("Arial"), 9},
                          {QStringLiteral("Times New Roman"), 12, true}};
    ListsForm& f = form();
    f.show();
    for (const Font& font : fonts) {
        SCOPED_TRACE(font.name.toStdString() + " " + std::to_string(font.size));
        for (ListControl* list :
             {static_cast<ListControl*>(&f.Plain1), static_cast<ListControl*>(&f.Combo1)}) {
            SCOPED_TRACE(list->name().toStdString());
            list->clear();
            list->setFont(font);
            for (const QString& item : items) {
                list->addItem(item);
            }
            auto* combo = dynamic_cast<ComboBox*>(list);
            for (int row : {1, 3, 0}) {
                if (combo) {
                    ASSERT_TRUE(actions::openDropDown(*combo));
                }
                // The list box is narrower than its last row: it scrolls sideways.
                EXPECT_EQ(actions::rowFaults(*list).join(QLatin1Char('\n')).toStdString(), "");
                ASSERT_TRUE(actions::clickRow(*list, row));
                EXPECT_EQ(list->listIndex(), row);
                if (combo) {
                    EXPECT_EQ(combo->text(), items.at(row));
                    EXPECT_EQ(actions::rowFaults(*list),
                              QStringList{QStringLiteral("no drop-down list shown")});
                }
            }
        }
    }
}

}  // namespace
