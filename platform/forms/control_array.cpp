#include "platform/forms/control_array.h"

#include <QHash>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/forms/design_checks.h"
#include "platform/forms/held_widgets.h"
#include "platform/forms/widgets_p.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#define ASAN_UNPOISON_MEMORY_REGION(addr, size) ((void)(addr), (void)(size))
#endif

namespace platform::forms {

// ---- widgets set aside while a HeldWidgets scope lives ----

namespace {

struct SetAside {
    Control* member;
    QWidget* widget;  // nullptr once it went with its parent (WidgetLink::setAsideWidgetGone)
    detail::WidgetLink::Shown shown;
};

struct Holding {
    int depth = 0;
    std::vector<SetAside> members;           // in the order they were set aside
    QHash<const Control*, size_t> position;  // of each member still set aside in `members`
};

Holding& holding() {
    static Holding h;
    return h;
}

}  // namespace

HeldWidgets::HeldWidgets() {
    ++holding().depth;
}

HeldWidgets::~HeldWidgets() {
    if (--holding().depth == 0) {
        detail::WidgetLink::giveAllBack();
    }
}

namespace detail {

bool WidgetLink::holding() {
    return forms::holding().depth > 0;
}

void WidgetLink::setAside(Control* member, const Shown& shown) {
    Holding& h = forms::holding();
    if (!member->widget_ || h.position.contains(member)) {
        return;
    }
    h.position.insert(member, h.members.size());
    h.members.push_back({member, member->widget_, shown});
    member->widget_ = nullptr;
}

QWidget* WidgetLink::setAsideWidget(const Control* member) {
    const Holding& h = forms::holding();
    const auto it = h.position.constFind(member);
    return it == h.position.constEnd() ? nullptr : h.members[*it].widget;
}

void WidgetLink::setAsideWidgetGone(const Control* member) {
    Holding& h = forms::holding();
    if (const auto it = h.position.constFind(member); it != h.position.constEnd()) {
        h.members[*it].widget = nullptr;
    }
}

namespace {

// The widget of `aside` back to its member, which it then shows.
void putBack(SetAside& aside) {
    QWidget* const w = aside.widget;
    if (!w) {
        return;  // gone with its parent: the member has no widget, as it would have
    }
    // The widget still links to its member, whose properties it takes as a widget renewed does.
    aside.widget = nullptr;
    WidgetLink::retake(aside.member, w, aside.shown);
}

}  // namespace

void WidgetLink::retake(Control* member, QWidget* widget, const Shown& shown) {
    if (member->widget_) {
        // The member has another widget meanwhile: the one set aside goes.
        if (auto* link = linkOf(widget)) {
            link->detach();
        }
        widget->hide();
        deleteWhenIdle(widget);
        return;
    }
    member->widget_ = widget;
    member->retakeWidget(shown);
}

void WidgetLink::giveBack(Control* member) {
    Holding& h = forms::holding();
    const auto it = h.position.find(member);
    if (it == h.position.end()) {
        return;
    }
    SetAside& aside = h.members[*it];
    h.position.erase(it);
    // The member is going and takes its widget with it: nothing to show on it first.
    if (QWidget* const w = aside.widget; w && !member->widget_) {
        member->widget_ = w;
    }
    aside.widget = nullptr;
    aside.member = nullptr;
}

void WidgetLink::giveAllBack() {
    Holding& h = forms::holding();
    // Taken first: giving a widget back runs the control's code, which may set another aside.
    std::vector<SetAside> members;
    members.swap(h.members);
    h.position.clear();
    for (SetAside& aside : members) {
        if (aside.member) {
            putBack(aside);
        }
    }
}

}  // namespace detail

ControlArrayBase::ControlArrayBase(Form* owner, QString name, int maxIndex)
    : owner_(owner),
      name_(std::move(name)),
      maxIndex_(std::clamp(maxIndex, 0, kMaxWideIndex)),
      handlers_(std::make_shared<Control::Handlers>()) {
    if (owner_) {
        owner_->registerArray(this);
    }
}

void ControlArrayBase::setMaxIndex(int maxIndex) {
    maxIndex_ = std::clamp(maxIndex, 0, kMaxWideIndex);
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

void ControlArrayBase::Block::Free::operator()(void* p) const {
    ::operator delete (p, std::align_val_t{kMemberAlignment});
}

void* ControlArrayBase::memberRoom(size_t size) {
    const size_t room = (size + kMemberAlignment - 1) / kMemberAlignment * kMemberAlignment;
    memberSize_ = room;
    if (!freeRooms_.empty()) {
        void* p = freeRooms_.back();
        freeRooms_.pop_back();
        ASAN_UNPOISON_MEMORY_REGION(p, room);
        return p;
    }
    if (blocks_.empty() || usedInLastBlock_ + room > blocks_.back().size) {
        // Blocks double from 4 members up to 64, so a small array wastes little room.
        const size_t members =
            blocks_.empty() ? 4 : std::min<size_t>(64, blocks_.back().size / room * 2);
        Block block;
        block.size = members * room;
        block.memory.reset(::operator new (block.size, std::align_val_t{kMemberAlignment}));
        ASAN_POISON_MEMORY_REGION(block.memory.get(), block.size);
        blocks_.push_back(std::move(block));
        usedInLastBlock_ = 0;
    }
    void* p = static_cast<char*>(blocks_.back().memory.get()) + usedInLastBlock_;
    usedInLastBlock_ += room;
    ASAN_UNPOISON_MEMORY_REGION(p, room);
    return p;
}

void ArrayMemberDelete::operator()(Control* member) const {
    if (detail::WidgetLink::holding()) {
        detail::WidgetLink::giveBack(member);  // its widget goes with it
    }
    member->~Control();
    // The room is poisoned while free, so that a member used after its unload is still found.
    ASAN_POISON_MEMORY_REGION(member, array->memberSize_);
    array->freeRooms_.push_back(member);
}

Control* ControlArrayBase::insert(int index, MemberPtr member, bool copyFromFirst) {
    inFront_ = InFrontNote{};
    if (index < 0 || index > maxIndex_) {
        return nullptr;
    }
    const auto at = static_cast<size_t>(index);
    if (at < slots_.size() && slots_[at].member) {
        // A member designed in two places takes whichever design came last, and the place that
        // came first silently loses it: in builds that check the design the second design is
        // refused (its writes go to the inert stand-in) and the first stays.
        if (kChecksDesign && !copyFromFirst && (!owner_ || !owner_->designDone())) {
            reportDesignFault(QStringLiteral("%1(%2) is designed already").arg(name_).arg(index));
            return nullptr;
        }
        return slots_[at].member.get();
    }
    if (at >= slots_.size()) {
        slots_.resize(at + 1);
    }
    Control* c = member.get();
    c->owner_ = owner_;
    c->setArrayPlace(index, handlers_);
    c->array_ = this;
    if (copyFromFirst) {
        c->copyFrom(*slots_[0].member);
        c->c_.visible = false;
    }
    const bool listed = slots_[at].listed;
    slots_[at] = Slot{std::move(member), !copyFromFirst, listed};
    ++count_;
    ++captionRevision_;
    if (c->c_.visible) {
        noteShown(index);
    }
    if (copyFromFirst && owner_ && owner_->isLoaded()) {
        owner_->createControlWidget(c);
        // A member made at run time goes on top of its siblings (a graphical one on top of the
        // graphical ones, when the gathered z-order applies). A new widget usually is the last
        // child already, and raise() would search the whole list of siblings for it.
        QWidget* w = c->widget_;
        QWidget* parent = w ? w->parentWidget() : nullptr;
        if (parent && !c->isGraphical() && parent->children().constLast() != w) {
            ++Control::stackingRevision();
            w->raise();
        }
    }
    return c;
}

void ControlArrayBase::unload(int index) {
    inFront_ = InFrontNote{};
    touch();
    if (index <= 0 || static_cast<size_t>(index) >= slots_.size()) {
        return;
    }
    Slot& slot = slots_[static_cast<size_t>(index)];
    if (!slot.member || slot.design) {
        return;
    }
    MemberPtr gone = std::move(slot.member);
    --count_;
    ++captionRevision_;
    trim();
    if (detail::WidgetLink::holding()) {
        detail::WidgetLink::giveBack(gone.get());
    }
    gone->destroyWidget(true);
    gone->owner_ = nullptr;
}

bool ControlArrayBase::renewInPlace(int index) {
    inFront_ = InFrontNote{};
    touch();
    if (index <= 0 || static_cast<size_t>(index) >= slots_.size() ||
        !slots_[static_cast<size_t>(index)].member) {
        return false;
    }
    const Slot& slot = slots_[static_cast<size_t>(index)];
    const Control* first = peek(0);
    if (slot.design || !first) {
        return true;
    }
    Control* c = slot.member.get();
    const detail::WidgetLink* link = c->widget_ ? detail::linkOf(c->widget_) : nullptr;
    if (c->widget_ &&
        (!c->retakesWidget() || !link || link->buttonHeld || c->container_ != first->container_)) {
        unload(index);
        return false;
    }
    const Control::Common before = c->c_;
    c->copyFrom(*first);
    c->c_.visible = false;
    ++captionRevision_;
    if (c->widget_) {
        ++Control::stackingRevision();
        if (detail::WidgetLink::holding()) {
            detail::WidgetLink::setAside(c, before);
        } else {
            c->retakeWidget(before);
        }
    }
    return true;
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
    inFront_ = InFrontNote{};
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
    ++captionRevision_;
    // The design values may show members again: the next hideRange looks at every member.
    tracking_ = false;
    shown_.clear();
    for (Slot& slot : slots_) {
        slot.listed = false;
    }
}

void ControlArrayBase::noteShown(int index) {
    if (!tracking_ || index < 0 || static_cast<size_t>(index) >= slots_.size()) {
        return;
    }
    Slot& slot = slots_[static_cast<size_t>(index)];
    if (slot.listed) {
        return;
    }
    slot.listed = true;
    shown_.push_back(index);
    // Members unloaded and loaded again can leave an index listed twice: the list is made again
    // from the members before it outgrows the array.
    if (shown_.size() > 2 * slots_.size() + 64) {
        listVisibleMembers();
    }
}

void ControlArrayBase::listVisibleMembers() {
    shown_.clear();
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        slot.listed = slot.member && slot.member->c_.visible;
        if (slot.listed) {
            shown_.push_back(static_cast<int>(i));
        }
    }
}

void ControlArrayBase::zOrderRange(int first, int last) {
    touch();
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(slots_.size()) - 1);
    if (first > last) {
        return;
    }
    if (inFront_.first == first && inFront_.last == last && Control::stillInFront(inFront_)) {
        return;
    }
    std::vector<Control*> members;
    members.reserve(static_cast<size_t>(last - first + 1));
    for (int i = first; i <= last; ++i) {
        if (Control* c = slots_[static_cast<size_t>(i)].member.get()) {
            members.push_back(c);
        }
    }
    Control::zOrderEach(members, inFront_);
    inFront_.first = first;
    inFront_.last = last;
}

void ControlArrayBase::hideRange(int first, int last) {
    touch();
    if (!tracking_) {
        // The first call: every member of the range, then the list of those still visible.
        for (int i = std::max(first, 0); i <= last && static_cast<size_t>(i) < slots_.size(); ++i) {
            if (Control* c = slots_[static_cast<size_t>(i)].member.get()) {
                c->setVisible(false);
            }
        }
        listVisibleMembers();
        tracking_ = true;
        return;
    }
    // Taken out of the list first: a member shown again while this runs is listed anew.
    std::vector<int> listed;
    listed.swap(shown_);
    std::vector<int> kept;
    for (const int index : listed) {
        if (static_cast<size_t>(index) >= slots_.size()) {
            continue;
        }
        Slot& slot = slots_[static_cast<size_t>(index)];
        if (!slot.member || (index >= first && index <= last)) {
            slot.listed = false;
            if (slot.member) {
                slot.member->setVisible(false);
            }
            continue;
        }
        kept.push_back(index);
    }
    shown_.insert(shown_.end(), kept.begin(), kept.end());
}

void ControlArrayBase::prefetch(int index) const {
#if defined(__GNUC__) || defined(__clang__)
    if (const Control* c = peek(index)) {
        const char* bytes = reinterpret_cast<const char*>(c);
        __builtin_prefetch(bytes);
        __builtin_prefetch(bytes + 64);
        __builtin_prefetch(bytes + sizeof(Control));
    }
#else
    static_cast<void>(index);
#endif
}

namespace {

// Attaches the array's one handler of an event. A second handler is a design fault in builds that
// check the design: the first one stays.
template <class Handler>
void attach(const ControlArrayBase& array, Handler& slot, Handler handler, const char* event) {
    if (kChecksDesign && slot && handler) {
        reportDesignFault(
            QStringLiteral("%1_%2 has a handler already; a second one would replace it")
                .arg(array.name(), QLatin1String(event)));
        return;
    }
    slot = std::move(handler);
}

}  // namespace

void ControlArrayBase::onClick(std::function<void(int)> handler) {
    attach(*this, handlers_->click, std::move(handler), "Click");
}
void ControlArrayBase::onDblClick(std::function<void(int)> handler) {
    attach(*this, handlers_->dblClick, std::move(handler), "DblClick");
}
void ControlArrayBase::onMouseDown(std::function<void(int, int, int, float, float)> handler) {
    attach(*this, handlers_->mouseDown, std::move(handler), "MouseDown");
}
void ControlArrayBase::onMouseMove(std::function<void(int, int, int, float, float)> handler) {
    attach(*this, handlers_->mouseMove, std::move(handler), "MouseMove");
}
void ControlArrayBase::onMouseUp(std::function<void(int, int, int, float, float)> handler) {
    attach(*this, handlers_->mouseUp, std::move(handler), "MouseUp");
}
void ControlArrayBase::onMouseLeave(std::function<void(int)> handler) {
    attach(*this, handlers_->mouseLeave, std::move(handler), "MouseLeave");
}
void ControlArrayBase::onGotFocus(std::function<void(int)> handler) {
    attach(*this, handlers_->gotFocus, std::move(handler), "GotFocus");
}
void ControlArrayBase::onLostFocus(std::function<void(int)> handler) {
    attach(*this, handlers_->lostFocus, std::move(handler), "LostFocus");
}
void ControlArrayBase::onKeyDown(std::function<void(int, int&, int)> handler) {
    attach(*this, handlers_->keyDown, std::move(handler), "KeyDown");
}
void ControlArrayBase::onKeyUp(std::function<void(int, int&, int)> handler) {
    attach(*this, handlers_->keyUp, std::move(handler), "KeyUp");
}
void ControlArrayBase::onKeyPress(std::function<void(int, int&)> handler) {
    attach(*this, handlers_->keyPress, std::move(handler), "KeyPress");
}
void ControlArrayBase::onChange(std::function<void(int)> handler) {
    attach(*this, handlers_->change, std::move(handler), "Change");
}
void ControlArrayBase::onTimer(std::function<void(int)> handler) {
    attach(*this, handlers_->timer, std::move(handler), "Timer");
}

}  // namespace platform::forms
