// The procedures of the main window (and of its menu holder) whose subsystems are not built yet,
// by subsystem. Each does nothing visible: a one-shot timer's tick switches its timer off, and
// every one notes its name in the window's notBuiltLog when a test has set one, so the tests see
// what built code asked for and in which order. The work that builds a procedure moves its
// definition into its subsystem's folder; its callers already call it by its own name.
#include <QString>
#include <optional>

#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"

namespace Didede {

void Form1::noteNotBuilt(const char* name) {
    if (notBuiltLog) {
        notBuiltLog->append(QString::fromLatin1(name));
    }
}

void Form2::noteNotBuilt(const char* name) {
    if (notBuiltLog) {
        notBuiltLog->append(QString::fromLatin1(name));
    }
}

// --- 11 Study modes, sentence player, timers and hotkeys ---

// --- 12 Lesson text views and sentence order ---

// --- 14 Window layout and input ---

void Form1::C18() {
    noteNotBuilt("C18");
}

// --- 15 Current word and the word timer array ---

void Form1::Timer25SlotNotBuilt(int index) {
    Timer25(index).setEnabled(false);
    switch (index) {
        case 47:
            if (notBuiltLog) {
                notBuiltLog->append(QStringLiteral("Timer25(%1)").arg(index));
            }
            break;
        default:
            break;
    }
}

// --- 18 Typing exercises ---

// --- 19 Reverse dictation, ordering and choice tests ---

// --- 20 Exam mode, scores and study statistics ---

void Form1::ClearToData() {
    noteNotBuilt("ClearToData");
}

void Form1::ClearToStudy() {
    noteNotBuilt("ClearToStudy");
}

}  // namespace Didede
