// Didede: the click-to-read study platform. The program folder is the executable's folder.
#include <QApplication>
#include <QDir>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Didede"));
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    return app.exec();
}
