// lumeno: the textbook study program. The program folder is the executable's folder.
#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("lumeno"));
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    return app.exec();
}
