// A program that holds its program folder as the real programs do, for the one-instance test:
//   single_instance_probe <program folder> <program> [impatient]
// prints "claimed" (and counts its start in "count.txt") or ends with code 3 when another
// instance holds the folder (after printing "offered" when that instance does not answer, and
// reading "end" or "cancel", the learner's answer, from standard input).
// "impatient" tries twice, without waiting for an answer nor between
// the tries, and prints "paused" where a real start would pause. While it runs, "count" on
// standard input counts once more, "dialog" opens a modal dialog of the window and prints
// "dialog modal" ("dialog" when it holds nothing), "hang" prints "hung" and stops it answering
// anything (as a hung program does), "orphan" forks a child that hangs holding the lock, prints
// "orphan <pid>" and ends the parent, a request from a later start prints "front", and the end of
// standard input ends it.
#include <unistd.h>
#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>
#include <cstdio>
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
    if (argc > 3 && std::strcmp(argv[3], "impatient") == 0) {
        patience.attempts = 2;
        patience.replyTimeoutMs = 0;
        patience.pause = [] { say("paused"); };
    }
    if (!platform::forms::claimProgramFolder(QString::fromLocal8Bit(argv[2]),
                                             {QStringLiteral("other")}, patience)) {
        return 3;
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
    say("claimed");
    return app.exec();
}
