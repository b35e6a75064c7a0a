// A run's abrupt end, as a test brings it about: a child process installs `saves` as the program's
// main does and then loses its display (the toolkit's report that the connection to the display
// broke) or faults (an abort). Either runs the saves and ends that child; the files the saves wrote
// are then on disk for the test to read.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QtGlobal>
#include <cstdlib>
#include <functional>

#include "platform/forms/session_end.h"

namespace platform::testing {

// The child's exit status after the display's loss (0 when the report ended it as it should), -1
// when a signal ended it.
inline int endByDisplayLoss(std::function<void()> saves) {
    const pid_t child = ::fork();
    if (child == 0) {
        platform::forms::installDisplayLossSaves(std::move(saves));
        qWarning("The X11 connection broke (I/O error). Did the X11 server die?");
        ::_exit(3);  // the report did not end the program
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The signal that ended the child after a fault (an abort), 0 when none did.
inline int endByFault(std::function<void()> saves) {
    const pid_t child = ::fork();
    if (child == 0) {
        // The sanitizer's report of the abort is expected: it stays out of the test's output.
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDERR_FILENO);
        platform::forms::installFaultSaves(std::move(saves));
        std::abort();
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

}  // namespace platform::testing
