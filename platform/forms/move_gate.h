// MoveGate: the one gate that every move a program makes by itself passes: a timer's step to the
// next sentence, continuous play going on, a lesson's end handing over to the next lesson, a
// video's subtitle following the picture, every automatic mode.
//
// A program registers its holds once: each answers whether something holds the current item now
// (a box with text typed since its last save, a box that has the keyboard, a window that edits
// the item). A move asks the gate with pass(): while nothing holds, the move runs at once; while
// something holds, it is parked under its key and runs by itself, once, the moment the hold ends.
// The gate asks again whenever the keyboard moves, a text box's text changes, a window hides, a
// program calls recheck() after saving, and on a short pulse of the current clock while a move is
// parked, so that a hold that ends in a way no event reports (a box emptied from code) lets go too.
// A parked move never runs inside the event that ended the hold: it runs at the next turn of the
// event loop, after the learner's click or key has been applied to what it was aimed at.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform::forms {

class Control;

// True while `control` is its window's focused control, so that what is typed into that window
// goes to it; it stays true while another window or program is active. A hold of a box that has
// the keyboard asks it.
bool hasKeyboard(const Control& control);

class MoveGate {
  public:
    // Answers true while it holds the current item. Must be fast: asked at every pass and check.
    using Hold = std::function<bool()>;
    using Move = std::function<void()>;

    // A registered hold; it is removed when this is destroyed (or reset() runs).
    class Registration {
      public:
        Registration() = default;
        Registration(Registration&& other) noexcept;
        Registration& operator=(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();

      private:
        friend class MoveGate;
        explicit Registration(int id) : id_(id) {}
        int id_ = 0;
    };

    // Registers `hold` under `name` (the name is what holders() reports).
    [[nodiscard]] static Registration addHold(QString name, Hold hold);

    // True while any registered hold holds the current item.
    static bool held();
    // The names of the holds that hold now, in the order they were registered.
    static QStringList holders();

    // Runs `move` now and returns true when nothing holds; otherwise parks it under `key` (a move
    // already parked under the same key is replaced, so a step asked for again is made once) and
    // returns false. `key` identifies the mover: usually the timer or window that makes the move.
    static bool pass(const void* key, Move move);
    // True while a move is parked under `key`.
    static bool parked(const void* key);
    // Forgets the move parked under `key`: the learner moved by themselves, or the window that
    // would make the move is going away.
    static void drop(const void* key);

    // Asks again whether the hold has ended; when it has, the parked moves run at the next turn of
    // the event loop, in the order they were parked.
    static void recheck();

    // How often the gate asks again by itself while a move is parked, in ms.
    static constexpr int kPulseMs = 100;

    // Forgets every hold and parked move (tests, between programs' runs in one process).
    static void reset();
};

}  // namespace platform::forms
