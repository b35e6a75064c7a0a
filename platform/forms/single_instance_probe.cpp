// A program that holds its program folder as the real programs do, for the one-instance test:
//   single_instance_probe <program folder> <program> [impatient | slow | stepwise <n>]
// prints "claimed" (and counts its start in "count.txt") or ends with code 3 when another
// instance holds the folder (after printing "offered" when that instance does not answer, and
// reading "end" or "cancel", the learner's answer, from standard input).
// "impatient" tries twice, without waiting for an answer nor between the tries, and prints
// "paused" where a real start would pause. "stepwise" tries twice, waits briefly for each answer,
// asks a copy still starting up to n times more, and at each pause prints "paused" and waits for a
// line on standard input. "slow" is a long start: once it holds the folder it prints "starting"
// and goes on only when "go" comes on standard input. While it runs, "count" on standard input
// counts once more, "dialog" opens a modal dialog of the window and prints "dialog modal"
// ("dialog" when it holds nothing), "hang" prints "hung" and stops it answering anything (as a
// hung program does), "orphan" forks a child that hangs holding the lock, prints "orphan <pid>"
// and ends the parent, a request from a later start prints "front", and the end of standard input
// ends it.
#include <unistd.h>
#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/forms/single_instance.h"

namespace {

void count() {
    QString text;
    platform::files::readTextFile(QStringLiteral("\\count.txt"), &text);
    platform::files::writeTextFile(QStringLiteral("\\count.txt"),
                                   QString::number(text.toInt() + 1));
}

void say(const char* line) {
    std::printf("%s\n", line);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        return 2;
    }
    platform::files::setProgramFolder(QString::fromLocal8Bit(argv[1]));
    platform::forms::ClaimPatience patience;
    // The offer to end a copy that does not answer: "offered", then the test's answer on
    // standard input ("end" or "cancel").
    patience.offerToEnd = [](const QString&) {
        say("offered");
        char answer[64] = {};
        const ssize_t n = ::read(STDIN_FILENO, answer, sizeof answer - 1);
        return n > 0 && std::strncmp(answer, "end", 3) == 0;
    };
    const char* mode = argc > 3 ? argv[3] : "";
    if (std::strcmp(mode, "impatient") == 0) {
        patience.attempts = 2;
        patience.replyTimeoutMs = 0;
        patience.pause = [] { say("paused"); };
    }
    if (std::strcmp(mode, "stepwise") == 0) {
        patience.attempts = 2;
        patience.replyTimeoutMs = 300;
        patience.startingAttempts = argc > 4 ? std::atoi(argv[4]) : 0;
        patience.pause = [] {
            say("paused");
            char line[64];
            [[maybe_unused]] const ssize_t n = ::read(STDIN_FILENO, line, sizeof line);
        };
    }
    if (!platform::forms::claimProgramFolder(QString::fromLocal8Bit(argv[2]),
                                             {QStringLiteral("other")}, patience)) {
        return 3;
    }
    if (std::strcmp(mode, "slow") == 0) {
        // Holding the folder, before the event loop runs: what a long start does.
        say("starting");
        char line[64] = {};
        while (std::strstr(line, "go") == nullptr) {
            const ssize_t n = ::read(STDIN_FILENO, line, sizeof line - 1);
            if (n <= 0) {
                return 0;
            }
            line[n] = '\0';
        }
    }
    count();
    QWidget window;
    window.show();
    window.showMinimized();
    bool front = false;
    QObject::connect(window.windowHandle(), &QWindow::windowStateChanged, &window,
                     [&front](Qt::WindowState state) {
                         if (state != Qt::WindowMinimized && !front) {
                             front = true;
                             say("front");
                         }
                     });
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            app.quit();
            return;
        }
        const QByteArray command(buffer, static_cast<int>(n));
        if (command.contains("count")) {
            count();
            say("counted");
        }
        if (command.contains("dialog")) {
            // A modal dialog of the minimised window, as a message box is.
            auto* dialog = new QDialog(&window);
            dialog->setModal(true);
            dialog->show();
            // Whether it holds the window under it, as the application sees it: a dialog that
            // does not would let the learner use the window while it waits.
            say(QApplication::activeModalWidget() == dialog ? "dialog modal" : "dialog");
        }
        if (command.contains("orphan")) {
            // A child forked by a library that kept every file of the process, hung, and its
            // parent gone: the child alone holds the folder's lock and its socket.
            const pid_t child = ::fork();
            if (child == 0) {
                for (;;) {
                    ::pause();
                }
            }
            std::printf("orphan %d\n", static_cast<int>(child));
            std::fflush(stdout);
            ::_exit(0);
        }
        if (command.contains("hang")) {
            say("hung");
            for (;;) {
                ::pause();  // alive, holding the lock, answering nothing
            }
        }
    });
    // Said from the event loop: the start is over, as a later start sees it.
    QTimer::singleShot(0, &app, [] { say("claimed"); });
    return app.exec();
}
