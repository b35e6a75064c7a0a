// The main() of every test program: a QApplication on the offscreen platform, then GoogleTest.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The tests' temporary folders in memory unless the caller chose a place. Every file the
    // programs write is synced to disk before it replaces the old one, and a test writes hundreds
    // (its lessons, recordings, settings and sample folders): on a disk that a build or other
    // tests are writing to, each sync waits for their data too, and the tests spent more time
    // waiting than running. What they check of a file is the same on either.
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    if (qEnvironmentVariableIsEmpty("TMPDIR") && memory.isDir() && memory.isWritable()) {
        qputenv("TMPDIR", "/dev/shm");
    }
    // No test plays to a sound device: the players are simulated, and the speech is made and
    // dropped (a test that needs the real output turns it on for itself).
    if (qEnvironmentVariableIsEmpty("MEDIA_NULL_OUTPUT")) {
        qputenv("MEDIA_NULL_OUTPUT", "1");
    }
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
