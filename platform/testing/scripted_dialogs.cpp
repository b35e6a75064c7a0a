/*
 * Answers the program's dialogs from queues, so that a test runs without a user. Each dialog call
 * records what it was asked, then takes the front entry of its own queue or falls back to a
 * default when that queue is empty. Pop-up menus need more: a pick is text, which the helpers
 * below resolve to an item of the menu being shown.
 */
#include "platform/testing/scripted_dialogs.h"

#include "platform/forms/menu.h"

namespace platform::testing {

namespace {

// Finds the visible, enabled item captioned (without "&") or named `pick`, searching submenus.
forms::Menu* findItem(forms::Menu& menu, const QString& pick) {
    for (forms::Menu* item : menu.items()) {
        if (!item->isVisible()) {
            continue;
        }
        // An item that opens a submenu is never the result, even when its caption matches. With
        // duplicates the first in menu order wins, counting a submenu's items at the place of that
        // submenu.
        if ((item->plainCaption() == pick || item->caption() == pick || item->name() == pick) &&
            item->isEnabled() && item->items().isEmpty()) {
            return item;
        }
        if (!item->items().isEmpty() && item->isEnabled()) {
            if (forms::Menu* inner = findItem(*item, pick)) {
                return inner;
            }
        }
    }
    return nullptr;
}

// Finds the visible, enabled submenu captioned (without "&") or named `caption`, at any depth.
forms::Menu* findSubmenu(forms::Menu& menu, const QString& caption) {
    for (forms::Menu* item : menu.items()) {
        if (!item->isVisible() || !item->isEnabled() || item->items().isEmpty()) {
            continue;
        }
        // The match is tested before going deeper, so an outer submenu wins over one of the same
        // caption inside it.
        if (item->plainCaption() == caption || item->caption() == caption ||
            item->name() == caption) {
            return item;
        }
        if (forms::Menu* inner = findSubmenu(*item, caption)) {
            return inner;
        }
    }
    return nullptr;
}

// A pick "A > B > item": the item under submenu B under submenu A (each found at any depth below
// the one before); a pick without " > " is found anywhere in the menu.
forms::Menu* findPick(forms::Menu& menu, const QString& pick) {
    const QStringList path = pick.split(QStringLiteral(" > "));
    forms::Menu* under = &menu;
    // "A > B > item" splits into three parts: the loop walks A and B, and the last part goes to
    // findItem. A pick without the separator skips the loop, and a submenu that is not found ends
    // it with null.
    for (qsizetype i = 0; i + 1 < path.size() && under; ++i) {
        under = findSubmenu(*under, path[i]);
    }
    return under ? findItem(*under, path.last()) : nullptr;
}

}  // namespace

ScriptedDialogs::ScriptedDialogs() {
    forms::Dialogs::setCurrent(this);
}

ScriptedDialogs::~ScriptedDialogs() {
    forms::Dialogs::setCurrent(nullptr);
}

void ScriptedDialogs::clearRecords() {
    messages_.clear();
    inputPrompts_.clear();
    fontPresets_.clear();
    colorInitials_.clear();
    popups_.clear();
}

int ScriptedDialogs::msgBox(const QString& text, int style, const QString& title) {
    Message m;
    m.text = text;
    m.title = title;
    m.style = style;
    // A style of 0x24 gives buttons 4 and icon 0x20.
    m.buttons = style & 0x7;
    m.icon = style & 0x70;
    if (answers_.empty()) {
        m.answer = forms::defaultMsgBoxAnswer(style);
    } else {
        m.answer = answers_.front();
        answers_.pop_front();
    }
    messages_.append(m);
    return m.answer;
}

std::optional<QString> ScriptedDialogs::inputBox(const QString& prompt, const QString& title,
                                                 const QString& defaultText) {
    inputPrompts_.append(prompt);
    // An empty queue means cancel; defaultText is not returned.
    if (inputs_.empty()) {
        return std::nullopt;
    }
    auto answer = inputs_.front();
    inputs_.pop_front();
    return answer;
}

std::optional<forms::FontChoice> ScriptedDialogs::fontDialog(const forms::FontChoice& preset) {
    fontPresets_.append(preset);
    if (fonts_.empty()) {
        return std::nullopt;
    }
    auto answer = fonts_.front();
    fonts_.pop_front();
    return answer;
}

std::optional<int> ScriptedDialogs::colorDialog(int initial) {
    colorInitials_.append(initial);
    if (colors_.empty()) {
        return std::nullopt;
    }
    auto answer = colors_.front();
    colors_.pop_front();
    return answer;
}

forms::Menu* ScriptedDialogs::popupMenu(forms::Menu& menu, QPoint globalPixels) {
    QStringList shown;
    for (forms::Menu* item : menu.items()) {
        if (item->isVisible()) {
            shown.append(item->plainCaption());
        }
    }
    popups_.append(shown);
    if (!menuActions_.empty()) {
        // Taken off the queue before it runs, so a menu opened from within the action does not run
        // it again.
        const std::function<void()> action = std::move(menuActions_.front());
        menuActions_.pop_front();
        if (action) {
            action();
        }
    }
    // Read after the action, which may therefore queue the pick or change the items that the pick
    // is searched in.
    if (picks_.empty()) {
        return nullptr;
    }
    const QString pick = picks_.front();
    picks_.pop_front();
    return pick.isEmpty() ? nullptr : findPick(menu, pick);
}

}  // namespace platform::testing
