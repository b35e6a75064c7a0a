/*
 * Keeps one replaceable opener, which the lesson-name click calls if set.
 */
#include "lumeno/shell/notes_opener.h"

#include "lumeno/shell/form6.h"

namespace lumeno {

namespace {

// Created on first call, so static initialisers may register.
std::function<void()>& notesOpener() {
    static std::function<void()> open;
    return open;
}

}  // namespace

void RegisterNotesOpener(std::function<void()> open) {
    notesOpener() = std::move(open);
}

void Form6::Label1_Click() {
    if (notesOpener()) {
        notesOpener()();
    }
}

}  // namespace lumeno
