// lumeno: the textbook study program. The program folder is the executable's folder.
#include <QApplication>
#include <QDir>

#include "lumeno/sentence/sentence_browse.h"
#include "lumeno/shell/form4.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumeno"));
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    // The study windows make themselves known to the main window before it opens.
    lumeno::RegisterSentenceBrowse();
    lumeno::StartLumeno();
    return app.exec();
}
