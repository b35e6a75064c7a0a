// Didede: the click-to-read study platform. The program folder is the executable's folder, or a
// per-user copy of it when the folder is an installation or cannot be written.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "Didede/startup/run_end_saves.h"
#include "Didede/state/form1.h"
#include "platform/files/installation.h"
#include "platform/files/paths.h"
#include "platform/forms/launch_probe.h"
#include "platform/forms/qt_translations.h"
#include "platform/forms/session_end.h"
#include "platform/forms/single_instance.h"
#include "platform/media/engine.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Didede"));
    // libmpv needs the C numeric locale, which QApplication may have changed.
    platform::media::prepareProcessForMedia();
    // The standard buttons and dialogs speak Chinese (English when the catalogue is missing).
    platform::forms::installQtTranslations();
    // The per-user copy takes no program file: this one runs from the installation.
    const QString folder = platform::files::useWritableProgramFolder(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation),
        QStringList{QFileInfo(QCoreApplication::applicationFilePath()).fileName()});
    QDir::setCurrent(folder);
    // One instance per program folder: a second start brings the running window to the front.
    if (!platform::forms::claimProgramFolder(QStringLiteral("Didede"))) {
        return 0;
    }
    platform::forms::installLaunchProbe();

    // The main window's load is the start-up; it shows when the start-up has run.
    platform::forms::Forms::get<Didede::Form1>().show();
    // Logout, shutdown or SIGTERM unload the windows as a session end does, once.
    platform::forms::installSessionEnd(
        []() -> platform::forms::Form* { return &platform::forms::Forms::get<Didede::Form1>(); });
    // The display gone: the exit saves, to files only, then the program ends. A crash runs the
    // same saves before it ends the program, so that it never costs the run's settings.
    platform::forms::installDisplayLossSaves(Didede::SaveFilesAtAnAbruptEnd);
    platform::forms::installFaultSaves(Didede::SaveFilesAtAnAbruptEnd);
    const int status = app.exec();
    // The windows, their hooks, timers and players go while the application object exists.
    platform::forms::destroyWindows();
    // The saves are done: a sound engine that does not close within a short while is left
    // behind, and the program ends with its status all the same.
    return platform::media::endAfterEngineCloses(status);
}
