// Didede: the click-to-read study platform. The program folder is the executable's folder.
#include <QApplication>
#include <QDir>

#include "Didede/state/form1.h"
#include "platform/files/paths.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Didede"));
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    platform::files::setProgramFolder(QCoreApplication::applicationDirPath());

    // The main window's load is the start-up; it shows when the start-up has run.
    platform::forms::Forms::get<Didede::Form1>().show();
    return app.exec();
}
