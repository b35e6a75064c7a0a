/*
 * Checks menus through a holder window whose tree has plain items, a separator, a hidden item and
 * a submenu filled from an item array. A test queues a pick by its visible text, pops the menu up,
 * then reads the holder's log, to which the Click handlers append. Because popping up consumes the
 * queued pick, queueing has to come first. Other cases cover disabled items, dismissed menus and
 * the return to design values on unload.
 */
#include "platform/forms/menu.h"

#include <gtest/gtest.h>

#include "platform/forms/test_printers_p.h"

#include "platform/forms/form.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/virtual_clock.h"

namespace {

using namespace platform::forms;

// A never-shown holder of pop-up menus, like the programs' menu windows.
class MenuHolder : public Form {
  public:
    MenuHolder() : Form(QStringLiteral("MenuHolder")) {
        mnuPop.setCaption(QStringLiteral("弹出"));
        mnuCopy.setCaption(QStringLiteral("复制(&C)"));
        mnuCopy.setParentMenu(&mnuPop);
        mnuSep.setCaption(QStringLiteral("-"));
        mnuSep.setParentMenu(&mnuPop);
        mnuSpeed.setCaption(QStringLiteral("速度"));
        mnuSpeed.setParentMenu(&mnuPop);
        // Array members get no parent of their own here; addArray() below places both under the
        // submenu, in index order.
        mnuRate.add(0).setCaption(QStringLiteral("正常"));
        mnuRate.add(1).setCaption(QStringLiteral("慢速"));
        mnuSpeed.addArray(mnuRate);
        mnuHidden.setCaption(QStringLiteral("隐藏"));
        mnuHidden.setVisible(false);
        mnuHidden.setParentMenu(&mnuPop);

        mnuCopy.onClick([this] { log << QStringLiteral("mnuCopy_Click"); });
        // One handler serves the whole array and learns the member from its index. It ticks only
        // that member and clears no other.
        mnuRate.onClick([this](int index) {
            log << QStringLiteral("mnuRate_Click %1").arg(index);
            mnuRate(index).setChecked(true);
        });
    }
    Menu mnuPop{this, QStringLiteral("mnuPop")};
    Menu mnuCopy{this, QStringLiteral("mnuCopy")};
    Menu mnuSep{this, QStringLiteral("mnuSep")};
    Menu mnuSpeed{this, QStringLiteral("mnuSpeed")};
    ControlArray<Menu> mnuRate{this, QStringLiteral("mnuRate")};
    Menu mnuHidden{this, QStringLiteral("mnuHidden")};
    // These two get no caption or parent in the constructor, so they stay out of the pop-up unless
    // a test attaches them.
    Menu mnuOther{this, QStringLiteral("mnuOther")};
    Menu mnuOtherRate{this, QStringLiteral("mnuOtherRate")};
    QStringList log;
};

class MenuTest : public ::testing::Test {
  protected:
    // Runs before the fixture's members are destroyed, so the forms are reset while the clock and
    // scripted dialogs still exist.
    void TearDown() override { Forms::reset(); }
    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
};

TEST_F(MenuTest, PopupReturnsAfterTheChosenHandlerRan) {
    auto& holder = Forms::get<MenuHolder>();
    dialogs.queueMenuPick(QStringLiteral("复制(C)"));
    holder.popupMenu(holder.mnuPop);
    // Logged by the caller once popupMenu() returns. Finding it second in the log proves the
    // handler ran inside the call and not later.
    holder.log << QStringLiteral("after PopupMenu");
    EXPECT_EQ(holder.log,
              (QStringList{QStringLiteral("mnuCopy_Click"), QStringLiteral("after PopupMenu")}));
    ASSERT_EQ(dialogs.popups().size(), 1);
    // The recorded lines are the top level only: mnemonic marks are gone, the separator counts as
    // a line, and the submenu's own entries are not listed.
    EXPECT_EQ(dialogs.popups()[0],
              (QStringList{QStringLiteral("复制(C)"), QStringLiteral("-"), QStringLiteral("速度")}))
        << "hidden items are not shown";
}

TEST_F(MenuTest, SubmenuArrayItemRunsTheIndexedHandler) {
    auto& holder = Forms::get<MenuHolder>();
    dialogs.queueMenuPick(QStringLiteral("慢速"));
    holder.popupMenu(holder.mnuPop, 100, 100);
    // The caption picked belongs to the member added with index 1, so the handler logs 1 and ticks
    // that member, leaving member 0 unticked.
    EXPECT_EQ(holder.log, QStringList{QStringLiteral("mnuRate_Click 1")});
    EXPECT_TRUE(holder.mnuRate(1).isChecked());
    EXPECT_FALSE(holder.mnuRate(0).isChecked());
    EXPECT_FALSE(holder.widget()->isVisible()) << "the holder is never shown";
}

TEST_F(MenuTest, APathPicksTheItemUnderTheNamedSubmenu) {
    auto& holder = Forms::get<MenuHolder>();
    holder.mnuOther.setCaption(QStringLiteral("其他"));
    holder.mnuOther.setParentMenu(&holder.mnuPop);
    // Deliberately the same caption as mnuRate(0), so that only a path can tell the two items
    // apart.
    holder.mnuOtherRate.setCaption(QStringLiteral("正常"));
    holder.mnuOtherRate.setParentMenu(&holder.mnuOther);
    holder.mnuOtherRate.onClick([&holder] { holder.log << QStringLiteral("mnuOtherRate_Click"); });
    // A bare caption finds the array's item, whose submenu comes before mnuOther among the
    // children. A path starts below the popped-up menu, so one that begins with that menu's own
    // caption matches nothing, and a null `ran` expects an empty log.
    const struct {
        const char16_t* pick;
        const char* ran;
    } cases[] = {{u"正常", "mnuRate_Click 0"},
                 {u"其他 > 正常", "mnuOtherRate_Click"},
                 {u"速度 > 正常", "mnuRate_Click 0"},
                 {u"弹出 > 正常", nullptr}};
    for (const auto& c : cases) {
        const QString pick = QString::fromUtf16(c.pick);
        SCOPED_TRACE(pick.toStdString());
        holder.log.clear();
        dialogs.queueMenuPick(pick);
        holder.popupMenu(holder.mnuPop);
        EXPECT_EQ(holder.log, c.ran ? QStringList{QString::fromLatin1(c.ran)} : QStringList{});
    }
}

TEST_F(MenuTest, DismissedMenuRunsNothingAndDisabledItemsCannotBePicked) {
    auto& holder = Forms::get<MenuHolder>();
    // Nothing is queued, so this pop-up counts as dismissed.
    holder.popupMenu(holder.mnuPop);
    holder.mnuCopy.setEnabled(false);
    dialogs.queueMenuPick(QStringLiteral("复制(C)"));
    holder.popupMenu(holder.mnuPop);
    EXPECT_FALSE(platform::testing::pickMenuItem(holder.mnuCopy));
    // Covers all three attempts so far: the dismissal, the queued pick of a disabled item and the
    // direct pick.
    EXPECT_TRUE(holder.log.isEmpty());
    // An enabled item can be picked directly, with no pop-up, which shows that the refusal above
    // came from the disabled state.
    EXPECT_TRUE(platform::testing::pickMenuItem(holder.mnuRate(0)));
    EXPECT_EQ(holder.log, QStringList{QStringLiteral("mnuRate_Click 0")});
}

TEST_F(MenuTest, CaptionsAndMarksReadBackAndReturnToDesignOnUnload) {
    auto& holder = Forms::get<MenuHolder>();
    holder.mnuCopy.setCaption(QStringLiteral("拷贝"));
    holder.mnuCopy.setRadioMark(true);
    holder.mnuCopy.setChecked(true);
    EXPECT_EQ(holder.mnuCopy.caption(), QStringLiteral("拷贝"));
    EXPECT_TRUE(holder.mnuCopy.radioMark());
    // Design values are those the holder's constructor set, so the caption gets its "&" back and
    // the tick is cleared. The same holder object is read afterwards.
    holder.unload();
    EXPECT_EQ(holder.mnuCopy.caption(), QStringLiteral("复制(&C)"));
    EXPECT_FALSE(holder.mnuCopy.isChecked());
    EXPECT_EQ(holder.mnuCopy.plainCaption(), QStringLiteral("复制(C)"));
}

}  // namespace
