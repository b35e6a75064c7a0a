// lumeno: the textbook study program. The program folder is the executable's folder.
#include <QApplication>
#include <QDir>

#include "lumeno/shell/form4.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumeno"));
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    lumeno::StartLumeno();
    return app.exec();
}
