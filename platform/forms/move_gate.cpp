#include "platform/forms/move_gate.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QWidget>

#include "platform/forms/control.h"
#include "platform/runtime/clock.h"

namespace platform::forms {

namespace {

using platform::runtime::Clock;

struct HoldEntry {
    int id;
    QString name;
    MoveGate::Hold hold;
};

struct ParkedMove {
    const void* key;
    MoveGate::Move move;
};

// A callback scheduled on a clock: its id means something only on the clock it was given to (a
// test may put another clock in force meanwhile).
struct Scheduled {
    Clock* clock = nullptr;
    int id = 0;
    bool pending() const { return id != 0 && clock == &Clock::current(); }
    void cancel() {
        if (pending()) {
            clock->cancel(id);
        }
        clock = nullptr;
        id = 0;
    }
};

struct GateState {
    std::vector<HoldEntry> holds;
    std::vector<ParkedMove> parked;
    int lastId = 0;
    Scheduled pulse;
    Scheduled release;
};

// Never destroyed: holds registered by windows that outlive static destruction still remove
// themselves safely.
GateState& state() {
    static GateState* s = new GateState;
    return *s;
}

void schedule(Scheduled& slot, int ms, Clock::Callback fn) {
    if (slot.pending()) {
        return;
    }
    Clock& clock = Clock::current();
    slot.clock = &clock;
    slot.id = clock.schedule(ms, std::move(fn));
}

void releaseParked() {
    GateState& s = state();
    s.release = {};
    if (s.parked.empty()) {
        return;
    }
    if (MoveGate::held()) {
        MoveGate::recheck();
        return;
    }
    // Taken out first: a move may pass the gate again, parking itself anew.
    std::vector<ParkedMove> moves = std::exchange(s.parked, {});
    for (ParkedMove& m : moves) {
        // A move run before this one may have held the item again (a box given the keyboard):
        // the rest wait for that hold to end.
        if (MoveGate::held()) {
            s.parked.push_back(std::move(m));
            continue;
        }
        if (m.move) {
            m.move();
        }
    }
    MoveGate::recheck();
}

}  // namespace

bool hasKeyboard(const Control& control) {
    const QWidget* widget = control.widgetAsIs();
    if (widget == nullptr) {
        return false;
    }
    const QWidget* focused = widget->window()->focusWidget();
    return focused != nullptr && (focused == widget || widget->focusProxy() == focused);
}

MoveGate::Registration::Registration(Registration&& other) noexcept
    : id_(std::exchange(other.id_, 0)) {}

MoveGate::Registration& MoveGate::Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        Registration gone(std::move(*this));
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

MoveGate::Registration::~Registration() {
    if (id_ == 0) {
        return;
    }
    GateState& s = state();
    std::erase_if(s.holds, [this](const HoldEntry& h) { return h.id == id_; });
    // The hold going away may be what kept a move waiting. The other holds are asked at the next
    // turn of the loop, not now: this one's owner is being destroyed, and its other holds may
    // ask controls already gone.
    if (!s.parked.empty()) {
        schedule(s.release, 0, releaseParked);
    }
}

MoveGate::Registration MoveGate::addHold(QString name, Hold hold) {
    GateState& s = state();
    s.holds.push_back({++s.lastId, std::move(name), std::move(hold)});
    return Registration(s.lastId);
}

bool MoveGate::held() {
    // Copied: a hold may register or remove another while it is asked.
    const std::vector<HoldEntry> holds = state().holds;
    for (const HoldEntry& h : holds) {
        if (h.hold && h.hold()) {
            return true;
        }
    }
    return false;
}

QStringList MoveGate::holders() {
    const std::vector<HoldEntry> holds = state().holds;
    QStringList names;
    for (const HoldEntry& h : holds) {
        if (h.hold && h.hold()) {
            names << h.name;
        }
    }
    return names;
}

bool MoveGate::pass(const void* key, Move move) {
    if (!held()) {
        drop(key);
        if (move) {
            move();
        }
        return true;
    }
    GateState& s = state();
    drop(key);
    s.parked.push_back({key, std::move(move)});
    recheck();
    return false;
}

bool MoveGate::parked(const void* key) {
    const auto& parked = state().parked;
    return std::any_of(parked.begin(), parked.end(),
                       [key](const ParkedMove& m) { return m.key == key; });
}

void MoveGate::drop(const void* key) {
    std::erase_if(state().parked, [key](const ParkedMove& m) { return m.key == key; });
}

void MoveGate::recheck() {
    GateState& s = state();
    if (s.parked.empty()) {
        return;
    }
    if (held()) {
        schedule(s.pulse, kPulseMs, [] {
            state().pulse = {};
            recheck();
        });
        return;
    }
    schedule(s.release, 0, releaseParked);
}

void MoveGate::reset() {
    GateState& s = state();
    s.pulse.cancel();
    s.release.cancel();
    s.parked.clear();
    s.holds.clear();
}

}  // namespace platform::forms
