// lumeno: the textbook study program. The program folder is the executable's folder, or a
// per-user copy of it when the folder is an installation or cannot be written.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "lumeno/dictation/dictation_test.h"
#include "lumeno/fillin/fill_in_drill.h"
#include "lumeno/fulltext/full_text_browse.h"
#include "lumeno/minibar/mini_play_bar.h"
#include "lumeno/newwords/new_word_browse.h"
#include "lumeno/notes/form20.h"
#include "lumeno/sentence/sentence_browse.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/form6.h"
#include "lumeno/translation/translation_drill.h"
#include "platform/files/installation.h"
#include "platform/files/paths.h"
#include "platform/forms/launch_probe.h"
#include "platform/forms/qt_translations.h"
#include "platform/forms/session_end.h"
#include "platform/forms/single_instance.h"
#include "platform/media/engine.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumeno"));
    // libmpv needs the C numeric locale, which QApplication may have changed.
    platform::media::prepareProcessForMedia();
    // The standard buttons and dialogs speak Chinese (English when the catalogue is missing).
    platform::forms::installQtTranslations();
    // The per-user copy takes no program files: this one and Didede (its folder "点读" with its own
    // data, which Didede copies for itself when started) run from the installation.
    const QString folder = platform::files::useWritableProgramFolder(
        QCoreApplication::applicationDirPath(),
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation),
        QStringList{QFileInfo(QCoreApplication::applicationFilePath()).fileName()}
            << QStringLiteral("点读"));
    QDir::setCurrent(folder);
    // One instance per program folder: a second start brings the running window to the front.
    // Didede's folder below is Didede's own to clean.
    if (!platform::forms::claimProgramFolder(QStringLiteral("lumeno"), {QStringLiteral("点读")})) {
        return 0;
    }
    platform::forms::installLaunchProbe();
    // The study windows make themselves known to the main window before it opens.
    lumeno::RegisterSentenceBrowse();
    lumeno::RegisterFullTextBrowse();
    lumeno::RegisterMiniPlayBar();
    lumeno::RegisterDictationTest();
    lumeno::RegisterFillInDrill();
    // The lesson name of the main window opens the lesson notes.
    lumeno::RegisterLessonNotes();
    lumeno::RegisterNewWordBrowse();
    lumeno::RegisterTranslationDrill();
    lumeno::StartLumeno();
    // Logout, shutdown or SIGTERM run the exit saves of the main window, once.
    platform::forms::installSessionEnd([]() -> platform::forms::Form* {
        return platform::forms::Forms::exists<lumeno::Form6>() ? &lumeno::form6() : nullptr;
    });
    // The display gone: the same saves, to files only, then the program ends. A crash runs the
    // same saves before it ends the program, so that it never costs the run's study.
    platform::forms::installDisplayLossSaves(lumeno::SaveFilesAtAnAbruptEnd);
    platform::forms::installFaultSaves(lumeno::SaveFilesAtAnAbruptEnd);
    const int status = app.exec();
    // The windows, their hooks, timers and players go while the application object exists.
    platform::forms::destroyWindows();
    // The saves are done: a sound engine that does not close within a short while is left
    // behind, and the program ends with its status all the same.
    return platform::media::endAfterEngineCloses(status);
}
