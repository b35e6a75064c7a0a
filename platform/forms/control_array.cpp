#include "platform/forms/control_array.h"

#include <QWidget>

namespace platform::forms {

ControlArrayBase::ControlArrayBase(Form* owner, QString name)
    : owner_(owner), name_(std::move(name)), handlers_(std::make_shared<Control::Handlers>()) {
    if (owner_) {
        owner_->registerArray(this);
    }
}

ControlArrayBase::~ControlArrayBase() {
    if (owner_) {
        owner_->unregisterArray(this);
    }
}

int ControlArrayBase::count() const {
    if (owner_ && owner_->designDone()) {
        owner_->load();
    }
    return static_cast<int>(members_.size());
}

int ControlArrayBase::lbound() const {
    count();
    return members_.empty() ? 0 : members_.begin()->first;
}

int ControlArrayBase::ubound() const {
    count();
    return members_.empty() ? -1 : members_.rbegin()->first;
}

bool ControlArrayBase::isLoaded(int index) const {
    return find(index) != nullptr;
}

QList<int> ControlArrayBase::indexes() const {
    count();
    QList<int> list;
    for (const auto& [index, member] : members_) {
        list.append(index);
    }
    return list;
}

QList<Control*> ControlArrayBase::members() const {
    QList<Control*> list;
    for (const auto& [index, member] : members_) {
        list.append(member.get());
    }
    return list;
}

Control* ControlArrayBase::find(int index) const {
    if (owner_ && owner_->designDone()) {
        owner_->load();
    }
    auto it = members_.find(index);
    return it == members_.end() ? nullptr : it->second.get();
}

Control* ControlArrayBase::insert(int index, std::unique_ptr<Control> member, bool copyFromFirst) {
    auto it = members_.find(index);
    if (it != members_.end()) {
        return it->second.get();
    }
    Control* c = member.get();
    c->owner_ = owner_;
    c->setArrayPlace(index, handlers_);
    if (copyFromFirst) {
        c->copyFrom(*members_.at(0));
        c->c_.visible = false;
    } else {
        designIndexes_.append(index);
    }
    members_.emplace(index, std::move(member));
    if (copyFromFirst && owner_ && owner_->isLoaded()) {
        owner_->createControlWidget(c);
        // A member made at run time goes on top of its siblings. A new widget usually is the last
        // child already, and raise() would search the whole list of siblings for it.
        QWidget* w = c->widget_;
        QWidget* parent = w ? w->parentWidget() : nullptr;
        if (parent && parent->children().constLast() != w) {
            w->raise();
        }
    }
    return c;
}

void ControlArrayBase::unload(int index) {
    if (owner_ && owner_->designDone()) {
        owner_->load();
    }
    if (index == 0 || designIndexes_.contains(index)) {
        return;
    }
    auto it = members_.find(index);
    if (it == members_.end()) {
        return;
    }
    std::unique_ptr<Control> gone = std::move(it->second);
    members_.erase(it);
    gone->destroyWidget(true);
    gone->owner_ = nullptr;
}

void ControlArrayBase::saveDesign() {
    for (auto& [index, member] : members_) {
        member->saveDesign();
    }
}

void ControlArrayBase::restoreDesign() {
    for (auto it = members_.begin(); it != members_.end();) {
        if (!designIndexes_.contains(it->first)) {
            it->second->owner_ = nullptr;
            it = members_.erase(it);
        } else {
            it->second->restoreDesign();
            ++it;
        }
    }
}

void ControlArrayBase::onClick(std::function<void(int)> handler) {
    handlers_->click = std::move(handler);
}
void ControlArrayBase::onDblClick(std::function<void(int)> handler) {
    handlers_->dblClick = std::move(handler);
}
void ControlArrayBase::onMouseDown(std::function<void(int, int, int, float, float)> h) {
    handlers_->mouseDown = std::move(h);
}
void ControlArrayBase::onMouseMove(std::function<void(int, int, int, float, float)> h) {
    handlers_->mouseMove = std::move(h);
}
void ControlArrayBase::onMouseUp(std::function<void(int, int, int, float, float)> h) {
    handlers_->mouseUp = std::move(h);
}
void ControlArrayBase::onGotFocus(std::function<void(int)> handler) {
    handlers_->gotFocus = std::move(handler);
}
void ControlArrayBase::onLostFocus(std::function<void(int)> handler) {
    handlers_->lostFocus = std::move(handler);
}
void ControlArrayBase::onKeyDown(std::function<void(int, int&, int)> handler) {
    handlers_->keyDown = std::move(handler);
}
void ControlArrayBase::onKeyUp(std::function<void(int, int&, int)> handler) {
    handlers_->keyUp = std::move(handler);
}
void ControlArrayBase::onKeyPress(std::function<void(int, int&)> handler) {
    handlers_->keyPress = std::move(handler);
}
void ControlArrayBase::onChange(std::function<void(int)> handler) {
    handlers_->change = std::move(handler);
}
void ControlArrayBase::onTimer(std::function<void(int)> handler) {
    handlers_->timer = std::move(handler);
}

}  // namespace platform::forms
