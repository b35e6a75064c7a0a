#include "platform/forms/session_end.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <iterator>

#include "platform/forms/form.h"
#include "platform/forms/widgets_p.h"

namespace platform::forms {

namespace {

// The write end of the self-pipe the SIGTERM handler writes to; -1 when not installed.
volatile std::sig_atomic_t termWriteFd = -1;

void onTerm(int) {
    const char byte = 1;
    const int fd = termWriteFd;
    if (fd >= 0) {
        // Nothing else is safe in a signal handler; a full pipe already holds a pending end.
        [[maybe_unused]] const ssize_t n = ::write(fd, &byte, 1);
    }
}

struct Hooks {
    std::function<Form*()> mainWindow;
    QPointer<QObject> context;  // owns the connections and the notifier
    int fds[2] = {-1, -1};
    struct sigaction previous = {};
};

Hooks& hooks() {
    static Hooks h;
    return h;
}

bool& running() {
    static bool flag = false;
    return flag;
}

// True while the session's end waits for the modal loops it closed to return.
bool& waitingForModals() {
    static bool flag = false;
    return flag;
}

void endFromHooks() {
    if (auto f = hooks().mainWindow) {
        endSession(f());
    }
}

std::function<void()>& displayLossSaves() {
    static std::function<void()> saves;
    return saves;
}

QtMessageHandler previousMessageHandler = nullptr;

void onMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (previousMessageHandler) {
        previousMessageHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
    // The toolkit calls exit() right after this report, on the user-interface thread.
    static bool ending = false;
    if (ending || !isDisplayLossReport(message) || !QCoreApplication::instance() ||
        QThread::currentThread() != QCoreApplication::instance()->thread()) {
        return;
    }
    ending = true;
    if (displayLossSaves() && !Forms::hasEnded()) {
        displayLossSaves()();
    }
    std::fflush(stdout);
    std::fflush(stderr);
    // The windows and the toolkit's state go with the process: nothing touches them any more.
    ::_exit(0);
}

// The signals a fault or an abort ends the program with, and the actions they had before.
constexpr int kFaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction previousFaultActions[std::size(kFaultSignals)] = {};
volatile std::sig_atomic_t faultSavesInstalled = 0;
volatile std::sig_atomic_t faultSavesRan = 0;

std::function<void()>& faultSaves() {
    static std::function<void()> saves;
    return saves;
}

void restoreFaultActions() {
    if (!faultSavesInstalled) {
        return;
    }
    faultSavesInstalled = 0;
    for (std::size_t k = 0; k < std::size(kFaultSignals); ++k) {
        ::sigaction(kFaultSignals[k], &previousFaultActions[k], nullptr);
    }
}

void onFault(int signal, siginfo_t* info, void*) {
    // Whatever happens next (a second fault inside the saves included) meets the earlier actions.
    restoreFaultActions();
    if (!faultSavesRan) {
        faultSavesRan = 1;
        // Not safe in a signal handler, and the last chance to keep the run's settings: the saves
        // write each file whole to a temporary file and rename it, so at worst a file keeps its
        // old text. A save stuck on a lock the fault left held ends with SIGALRM.
        ::alarm(5);
        if (faultSaves() && !Forms::hasEnded()) {
            faultSaves()();
        }
        ::alarm(0);
        std::fflush(stdout);
        std::fflush(stderr);
    }
    // A fault of the processor comes again when the handler returns, now to the earlier action
    // (the sanitizer's report, or the default with its core dump); a signal sent or raised (an
    // abort) is raised again.
    if (info == nullptr || info->si_code <= 0 || signal == SIGABRT) {
        ::raise(signal);
    }
}

}  // namespace

void installFaultSaves(std::function<void()> saveFiles) {
    faultSaves() = std::move(saveFiles);
    faultSavesRan = 0;
    if (faultSavesInstalled) {
        return;
    }
    struct sigaction action = {};
    action.sa_sigaction = onFault;
    sigemptyset(&action.sa_mask);
    // SA_NODEFER: a fault inside the saves is delivered at once (to the earlier action).
    action.sa_flags = SA_SIGINFO | SA_NODEFER;
    for (std::size_t k = 0; k < std::size(kFaultSignals); ++k) {
        ::sigaction(kFaultSignals[k], &action, &previousFaultActions[k]);
    }
    faultSavesInstalled = 1;
}

bool isDisplayLossReport(const QString& message) {
    return message.startsWith(QLatin1String("The X11 connection broke"));
}

void installDisplayLossSaves(std::function<void()> saveFiles) {
    displayLossSaves() = std::move(saveFiles);
    static bool installed = false;
    if (!installed) {
        installed = true;
        previousMessageHandler = qInstallMessageHandler(onMessage);
    }
}

bool isSessionEnding() {
    return running();
}

void endSession(Form* mainWindow) {
    if (Forms::hasEnded() || running() || waitingForModals()) {
        return;
    }
    if (mainWindow != nullptr && detail::isClosing(mainWindow)) {
        // The main window's own close is under way and turned the event loop (a bounded wait,
        // a message): it runs the saves and ends the program itself. Unloading it again beneath
        // its handlers would save twice and tear down a window its handlers still use.
        return;
    }
    if (detail::isModalLoopRunning()) {
        // A message box, dialog or pop-up menu waits for the user, and the code that opened it
        // still runs beneath it: those close first, and the windows unload once that code has
        // gone on, so that nothing returns into a window already torn down.
        waitingForModals() = true;
        detail::endModalLoops([mainWindow] {
            waitingForModals() = false;
            endSession(mainWindow);
        });
        return;
    }
    running() = true;
    // The open windows first: their unloads hand their state to the main window, whose unload
    // then saves it. A cancel is not honoured: the session ends regardless.
    for (Form* f : Forms::all()) {
        if (f != mainWindow && f->isLoaded() && f->isVisible() && !Forms::hasEnded()) {
            f->unload(vbAppWindows);
        }
    }
    if (mainWindow != nullptr && mainWindow->isLoaded() && !Forms::hasEnded()) {
        mainWindow->unload(vbAppWindows);
    }
    running() = false;
    if (!Forms::hasEnded()) {
        Forms::end();
    }
}

void installSessionEnd(std::function<Form*()> mainWindow) {
    uninstallSessionEnd();
    Hooks& h = hooks();
    h.mainWindow = std::move(mainWindow);
    auto* context = new QObject(QCoreApplication::instance());
    h.context = context;
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QObject::connect(gui, &QGuiApplication::commitDataRequest, context,
                         [](QSessionManager&) { endFromHooks(); });
    }
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, context,
                     [] { endFromHooks(); });
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, h.fds) == 0) {
        auto* notifier = new QSocketNotifier(h.fds[1], QSocketNotifier::Read, context);
        QObject::connect(notifier, &QSocketNotifier::activated, context, [] {
            char buffer[16];
            while (::read(hooks().fds[1], buffer, sizeof buffer) > 0) {
            }
            endFromHooks();
        });
        termWriteFd = h.fds[0];
        struct sigaction action = {};
        action.sa_handler = onTerm;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &action, &h.previous);
    }
}

void uninstallSessionEnd() {
    Hooks& h = hooks();
    if (termWriteFd >= 0) {
        ::sigaction(SIGTERM, &h.previous, nullptr);
        termWriteFd = -1;
    }
    delete h.context.data();
    for (int& fd : h.fds) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
    h.mainWindow = nullptr;
    waitingForModals() = false;
    restoreFaultActions();
    faultSaves() = nullptr;
}

}  // namespace platform::forms
