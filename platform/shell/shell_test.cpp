/*
 * Tests the shell functions with a RecordingDesktop in place, so no browser or program starts.
 * Each test that opens something creates its recorder first, because its constructor installs it,
 * and then reads both the returned values and the recorded lists. A refusal shows twice: as false,
 * and as a list that didn't grow.
 */
#include "platform/shell/shell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace platform::shell;

TEST(Shell, WebAddressPercentEncodesThePart) {
    struct Case {
        const char* name;
        QString part;
        QString expected;
    } cases[] = {
        {"plain word", QStringLiteral("apple"), QStringLiteral("https://d.example/q?w=apple")},
        {"space and ampersand", QStringLiteral("ice cream&x=1"),
         QStringLiteral("https://d.example/q?w=ice%20cream%26x%3D1")},
        {"Chinese as UTF-8", QStringLiteral("苹果"),
         QStringLiteral("https://d.example/q?w=%E8%8B%B9%E6%9E%9C")},
        {"slash and dots", QStringLiteral("../a/b"),
         QStringLiteral("https://d.example/q?w=..%2Fa%2Fb")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(webAddress(QStringLiteral("https://d.example/q?w="), c.part), c.expected)
            << c.name;
    }
}

TEST(Shell, OpensWebAddressesThroughTheDesktop) {
    RecordingDesktop desktop;
    EXPECT_TRUE(openWebAddress(QStringLiteral("https://d.example/q?w=ice%20cream")));
    // Stops the test here on a wrong count, since the next check indexes element 0.
    ASSERT_EQ(desktop.openedUrls.size(), 1);
    // Compared fully encoded, because the default text form of a QUrl may show %20 as a space.
    EXPECT_EQ(desktop.openedUrls[0].toString(QUrl::FullyEncoded),
              QStringLiteral("https://d.example/q?w=ice%20cream"));
    EXPECT_FALSE(openWebAddress(QStringLiteral("file:///etc/passwd"))) << "only web schemes";
    EXPECT_FALSE(openWebAddress(QStringLiteral("not an address")));
    EXPECT_EQ(desktop.openedUrls.size(), 1);
}

TEST(Shell, DocumentsAndProgramsMustExist) {
    RecordingDesktop desktop;
    QTemporaryDir dir;
    const QString doc = dir.filePath(QStringLiteral("帮助.htm"));
    QFile file(doc);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_TRUE(openDocument(doc));
    EXPECT_TRUE(openDocument(dir.path())) << "a folder opens too";
    EXPECT_FALSE(openDocument(dir.filePath(QStringLiteral("missing.htm"))));
    ASSERT_EQ(desktop.openedUrls.size(), 2);
    EXPECT_EQ(desktop.openedUrls[0].toLocalFile(), doc);

    // An empty .htm file passes as a program: startProgram asks only that the path is a file, and
    // the recorder starts nothing.
    EXPECT_TRUE(startProgram(doc));
    EXPECT_FALSE(startProgram(dir.filePath(QStringLiteral("Didede"))));
    EXPECT_FALSE(startProgram(dir.path())) << "a folder is not a program";
    EXPECT_EQ(desktop.startedPrograms, QStringList{doc});

    // The file still exists, so the false below can only come from the service's own answer.
    desktop.result = false;
    EXPECT_FALSE(startProgram(doc)) << "a failed start is reported";
}

}  // namespace
