// ControlArray<T>: a control array of a window, addressed like the original (`Label8(9)`).
//
// Members are sparse, with indexes from 0 to 32767 as in the original; an index outside that range
// never names a member. An array whose members are numbered through something that can grow past
// that (one member per word of a whole text) is made with a higher last index. Design-time members
// are made in the window's constructor with add(i); at run time load(i) makes a member that copies
// member 0 (geometry, font, colours, picture, pointer, AutoSize, caption …) and starts hidden, and
// unload(i) removes it. Every member shares the array's handlers, which receive the member's index.
// A member that does not exist is inert: operator() returns a shared stand-in whose reads give 0 or
// empty text and whose writes do nothing, as the original skipped the failing statement. Unloading
// the window removes the members loaded at run time.
#pragma once

#include <QList>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "platform/forms/form.h"

namespace platform::forms {

class ControlArrayBase;

// Gives an array member's memory back to its array (platform internal).
struct ArrayMemberDelete {
    ControlArrayBase* array = nullptr;
    void operator()(Control* member) const;
};

// Type-independent part of ControlArray.
class ControlArrayBase {
  public:
    ControlArrayBase(Form* owner, QString name, int maxIndex = kMaxIndex);
    virtual ~ControlArrayBase();
    ControlArrayBase(const ControlArrayBase&) = delete;
    ControlArrayBase& operator=(const ControlArrayBase&) = delete;

    QString name() const { return name_; }
    // The highest index a member can have.
    int maxIndex() const { return maxIndex_; }
    // Changes the highest index a member can have from now on (at least 0, at most
    // kMaxWideIndex); members already past it stay until they are unloaded.
    void setMaxIndex(int maxIndex);
    // Number of members, lowest and highest index (0 and -1 when empty).
    int count() const;
    int lbound() const;
    int ubound() const;
    // True if member `index` exists.
    bool isLoaded(int index) const;
    // The indexes of the members, ascending.
    QList<int> indexes() const;
    // The members in index order.
    QList<Control*> members() const;

    // Removes member `index` (made by load); unknown indexes and member 0 are ignored.
    void unload(int index);

    // Hides every member from `first` to `last`, as setVisible(false) on each would. After the
    // first call the array keeps a list of the members shown since, so a later call costs what was
    // shown, not the size of the range.
    void hideRange(int first, int last);
    // Brings every member from `first` to `last` to the front in index order, as zOrder(0) on
    // each would. Members that already stand at the front in that order cost one look at each,
    // with no batch of raises to apply.
    void zOrderRange(int first, int last);
    // Moves on whenever a member's caption changes, a member is loaded or unloaded, or the window
    // unloads: a value computed from the captions stays right while this stays the same.
    quint64 captionRevision() const {
        touch();
        return captionRevision_;
    }

    // Asks the processor to bring member `index` into its cache ahead of use (its common
    // properties and the start of its family's own): a loop over thousands of members, each apart
    // from the others in memory, asks a few members ahead and no longer waits on each in turn.
    // Changes nothing and never loads the window; an index without a member is ignored.
    void prefetch(int index) const;

    // Array handlers; each receives the member's index.
    void onClick(std::function<void(int index)> handler);
    void onDblClick(std::function<void(int index)> handler);
    void onMouseDown(std::function<void(int index, int button, int shift, float x, float y)> h);
    void onMouseMove(std::function<void(int index, int button, int shift, float x, float y)> h);
    void onMouseUp(std::function<void(int index, int button, int shift, float x, float y)> h);
    // The pointer has left member `index` (for a hint shown while the pointer is over it).
    void onMouseLeave(std::function<void(int index)> handler);
    void onGotFocus(std::function<void(int index)> handler);
    void onLostFocus(std::function<void(int index)> handler);
    void onKeyDown(std::function<void(int index, int& keyCode, int shift)> handler);
    void onKeyUp(std::function<void(int index, int& keyCode, int shift)> handler);
    void onKeyPress(std::function<void(int index, int& keyAscii)> handler);
    void onChange(std::function<void(int index)> handler);
    void onTimer(std::function<void(int index)> handler);

    // Platform internals: design snapshot and window unload; a member's changes.
    void saveDesign();
    void restoreDesign();
    void noteShown(int index);
    void noteCaptionChanged() { ++captionRevision_; }

    // The highest index a member can have, unless the array is made with another.
    static constexpr int kMaxIndex = 32767;
    // The highest last index an array can be made with: one index past it still fits an int.
    static constexpr int kMaxWideIndex = std::numeric_limits<int>::max() - 1;
    // Where each member starts: a cache line of its own.
    static constexpr size_t kMemberAlignment = 64;

  protected:
    // Member `index`, or nullptr. Must be fast: the windows address members one by one in loops
    // over every sentence of a lesson.
    Control* find(int index) const {
        touch();
        return index >= 0 && static_cast<size_t>(index) < slots_.size()
                   ? slots_[static_cast<size_t>(index)].member.get()
                   : nullptr;
    }
    // Member `index` or nullptr, without loading the window.
    const Control* peek(int index) const {
        return index >= 0 && static_cast<size_t>(index) < slots_.size()
                   ? slots_[static_cast<size_t>(index)].member.get()
                   : nullptr;
    }
    // Members live in blocks of memory the array keeps, in the order they are made, not each
    // apart from the others on the heap: the members of a lesson's sentences are made one after
    // the other, and a loop over them then reads memory in order.
    using MemberPtr = std::unique_ptr<Control, ArrayMemberDelete>;
    // Room for one member of `size` bytes, from the array's blocks (every member of an array has
    // the same size), aligned to a cache line.
    void* memberRoom(size_t size);
    friend struct ArrayMemberDelete;

    // renew's work for a member already loaded; false when the member is to be loaded (it was
    // not, or its widget could not be kept and it was unloaded).
    bool renewInPlace(int index);
    // Makes `member` member `index` (nullptr for an index out of range).
    Control* insert(int index, MemberPtr member, bool copyFromFirst);
    virtual MemberPtr make() = 0;

    Form* owner_;
    QString name_;

  private:
    int maxIndex_;
    struct Slot {
        MemberPtr member;
        bool design = false;  // made in the window's constructor (kept when the window unloads)
        bool listed = false;  // in shown_
    };
    // Loads the window when it is not, as touching any of its controls does.
    void touch() const {
        if (owner_ && owner_->designDone() && !owner_->isLoaded()) {
            owner_->load();
        }
    }
    // Drops the empty slots at the end, so that the last slot holds the highest member.
    void trim();
    // Makes shown_ the list of the members visible now.
    void listVisibleMembers();

    // Declared before the slots, so that the members are gone before their memory.
    struct Block {
        struct Free {
            void operator()(void* p) const;
        };
        std::unique_ptr<void, Free> memory;
        size_t size = 0;
    };
    std::vector<Block> blocks_;
    size_t memberSize_ = 0;
    size_t usedInLastBlock_ = 0;    // bytes
    std::vector<void*> freeRooms_;  // rooms of members unloaded, used again first

    std::vector<Slot> slots_;  // by index; an empty slot is an index without a member
    int count_ = 0;
    // Once hideRange has run: the indexes of every member that may be visible (each listed
    // once; an index may outlive its member).
    bool tracking_ = false;
    std::vector<int> shown_;
    quint64 captionRevision_ = 0;
    std::shared_ptr<Control::Handlers> handlers_;
    // The members zOrderRange last found at the front.
    InFrontNote inFront_;
};

template <class T>
class ControlArray : public ControlArrayBase {
  public:
    // Registers the array with `owner` under `name` ("Label8"); it starts with no members, which
    // take indexes from 0 to `maxIndex`.
    ControlArray(Form* owner, QString name, int maxIndex = kMaxIndex)
        : ControlArrayBase(owner, std::move(name), maxIndex) {}

    // Member `index`, or the inert stand-in when it does not exist.
    T& operator()(int index) const {
        if (Control* c = find(index)) {
            return static_cast<T&>(*c);
        }
        return inert();
    }
    // Makes member `index` again as unload(index) and load(index) would: a hidden copy of member
    // 0. Labels and images keep their widget, which takes every property back, so that a list
    // rebuilt row after row does not make a window for each row each time; a kept widget stays
    // where it stood among its siblings instead of going on top. While a mouse button that went
    // down on the member is held (the rebuild may come from that press, whose release must not
    // reach the new row) and for every other kind of control the member gets a new widget. A member
    // not loaded is loaded; design members are left as they are.
    T& renew(int index) {
        if (!renewInPlace(index)) {
            return load(index);
        }
        return (*this)(index);
    }
    // Makes a design-time member (in the window's constructor) and returns it for layout.
    T& add(int index) {
        Control* c = insert(index, make(), false);
        return c ? static_cast<T&>(*c) : inert();
    }
    // Makes member `index` at run time as a hidden copy of member 0; an index already loaded (or
    // an array without member 0) is ignored. Returns the member (or the inert stand-in).
    T& load(int index) {
        if (find(index) || !find(0)) {
            return (*this)(index);
        }
        Control* c = insert(index, make(), true);
        return c ? static_cast<T&>(*c) : inert();
    }

  protected:
    MemberPtr make() override {
        void* room = memberRoom(sizeof(T));
        static_assert(alignof(T) <= kMemberAlignment);
        return MemberPtr(new (room) T(nullptr, name_), ArrayMemberDelete{this});
    }

  private:
    // One stand-in per control type; it ignores every write, so sharing it changes nothing.
    static T& inert() {
        static T* dummy = [] {
            auto* d = new T(nullptr, QString());
            d->makeInert();
            return d;
        }();
        return *dummy;
    }
};

}  // namespace platform::forms
