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
    touch();
    return count_;
}

int ControlArrayBase::lbound() const {
    touch();
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].member) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

int ControlArrayBase::ubound() const {
    touch();
    return static_cast<int>(slots_.size()) - 1;  // the last slot always holds a member
}

bool ControlArrayBase::isLoaded(int index) const {
    return find(index) != nullptr;
}

QList<int> ControlArrayBase::indexes() const {
    touch();
    QList<int> list;
    list.reserve(count_);
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].member) {
            list.append(static_cast<int>(i));
        }
    }
    return list;
}

QList<Control*> ControlArrayBase::members() const {
    QList<Control*> list;
    list.reserve(count_);
    for (const Slot& slot : slots_) {
        if (slot.member) {
            list.append(slot.member.get());
        }
    }
    return list;
}

Control* ControlArrayBase::insert(int index, std::unique_ptr<Control> member, bool copyFromFirst) {
    if (index < 0 || index > kMaxIndex) {
        return nullptr;
    }
    const auto at = static_cast<size_t>(index);
    if (at < slots_.size() && slots_[at].member) {
        return slots_[at].member.get();
    }
    if (at >= slots_.size()) {
        slots_.resize(at + 1);
    }
    Control* c = member.get();
    c->owner_ = owner_;
    c->setArrayPlace(index, handlers_);
    if (copyFromFirst) {
        c->copyFrom(*slots_[0].member);
        c->c_.visible = false;
    }
    slots_[at] = Slot{std::move(member), !copyFromFirst};
    ++count_;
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
    touch();
    if (index <= 0 || static_cast<size_t>(index) >= slots_.size()) {
        return;
    }
    Slot& slot = slots_[static_cast<size_t>(index)];
    if (!slot.member || slot.design) {
        return;
    }
    std::unique_ptr<Control> gone = std::move(slot.member);
    --count_;
    trim();
    gone->destroyWidget(true);
    gone->owner_ = nullptr;
}

void ControlArrayBase::trim() {
    while (!slots_.empty() && !slots_.back().member) {
        slots_.pop_back();
    }
}

void ControlArrayBase::saveDesign() {
    for (Slot& slot : slots_) {
        if (slot.member) {
            slot.member->saveDesign();
        }
    }
}

void ControlArrayBase::restoreDesign() {
    for (Slot& slot : slots_) {
        if (!slot.member) {
            continue;
        }
        if (!slot.design) {
            slot.member->owner_ = nullptr;
            slot.member.reset();
            --count_;
        } else {
            slot.member->restoreDesign();
        }
    }
    trim();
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
