/*
 * Keeps menu items as plain data linked into trees. An item holds its parent and an ordered child
 * list whose entries are either a single item or a whole control array, and items() flattens that
 * list into menus on request. Caption and marks share one state struct, which is copied, saved and
 * restored as a whole, leaving the tree links alone.
 */
#include "platform/forms/menu.h"

#include "platform/forms/form.h"

namespace platform::forms {

Menu::Menu(Form* owner, QString name) : Control(nullptr, std::move(name)) {
    owner_ = owner;
    if (owner_) {
        owner_->registerMenu(this);
    }
}

Menu::~Menu() {
    if (owner_ && index_ < 0) {
        owner_->unregisterMenu(this);
    }
    owner_ = nullptr;
}

QString Menu::caption() const {
    touch();
    return s_.caption;
}

void Menu::setCaption(const QString& caption) {
    if (writable()) {
        s_.caption = caption;
    }
}

bool Menu::isChecked() const {
    touch();
    return s_.checked;
}

void Menu::setChecked(bool on) {
    if (writable()) {
        s_.checked = on;
    }
}

bool Menu::radioMark() const {
    touch();
    return s_.radio;
}

void Menu::setRadioMark(bool on) {
    if (writable()) {
        s_.radio = on;
    }
}

void Menu::setParentMenu(Menu* parent) {
    if (inert_ || parent == this) {
        return;
    }
    if (parent_) {
        // Leaving the old parent first keeps the item out of two lists. Giving the same parent
        // again moves the item to the end, and null just detaches it.
        parent_->children_.removeIf([this](const Child& c) { return c.item == this; });
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.append({this, nullptr});
    }
}

void Menu::addArray(ControlArrayBase& items) {
    if (!inert_) {
        children_.append({nullptr, &items});
    }
}

QList<Menu*> Menu::items() const {
    touch();
    QList<Menu*> list;
    for (const Child& c : children_) {
        if (c.item) {
            list.append(c.item);
        } else {
            // The array is asked at each call, so its members take the array's place among the
            // children without entries of their own.
            for (Control* m : c.array->members()) {
                if (auto* menu = dynamic_cast<Menu*>(m)) {
                    list.append(menu);
                }
            }
        }
    }
    return list;
}

QString Menu::plainCaption() const {
    QString text = caption();
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        // The character after a mark is copied unexamined, so "A&&B" gives "A&B". A lone "&" at
        // the very end has nothing to mark and stays.
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
        }
        out.append(text.at(i));
    }
    return out;
}

void Menu::copyFrom(const Control& other) {
    Control::copyFrom(other);
    if (auto* same = dynamic_cast<const Menu*>(&other)) {
        s_ = same->s_;
    }
}

void Menu::saveDesign() {
    Control::saveDesign();
    design_ = s_;
}

void Menu::restoreDesign() {
    Control::restoreDesign();
    s_ = design_;
}

}  // namespace platform::forms
