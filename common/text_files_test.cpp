/*
 * Tests the data-file functions against a temporary program folder, and the DPI factor on plain
 * numbers. The files are written under one spelling of the path and read under another, which
 * shows that letter case does not matter.
 */
#include "common/text_files.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/dpi.h"
#include "platform/files/paths.h"

namespace common {
namespace {

TEST(TextFiles, ReadAndWriteBelowTheProgramFolder) {
    // The program folder is shared by the whole process, so it is put back at the end for later
    // tests.
    const QString saved = platform::files::programFolder();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::files::setProgramFolder(dir.path());
    ASSERT_TRUE(platform::files::makeFolder(QStringLiteral("\\user")));
    EXPECT_TRUE(writeRtfFile(QStringLiteral("\\user\\UserInfo.sim"), QStringLiteral("$张三@$")));
    EXPECT_TRUE(fileExists(QStringLiteral("\\User\\userinfo.sim")));
    QString text;
    EXPECT_TRUE(readTextFile(QStringLiteral("\\USER\\UserInfo.sim"), &text));
    EXPECT_EQ(text, QStringLiteral("$张三@$"));
    EXPECT_TRUE(writeTextFile(QStringLiteral("\\user\\UserIndex.sim"), QStringLiteral("1")));
    EXPECT_EQ(readTextFile(QStringLiteral("\\user\\userindex.sim")), QStringLiteral("1"));
    // `text` still holds the earlier content here, so the next check proves that a failed read
    // empties it.
    EXPECT_FALSE(readTextFile(QStringLiteral("\\user\\none.sim"), &text));
    EXPECT_EQ(text, QString());
    platform::files::setProgramFolder(saved);
}

TEST(Dpi, FactorIsOneAtNinetySixDpi) {
    struct Case {
        double dpi;
        double factor;
    };
    // 120 dpi gives 1440 / 120 / 15 = 0.8; zero and negative values fall back to 1.0.
    const Case cases[] = {{96, 1.0}, {120, 0.8}, {144, 1440.0 / 144 / 15}, {0, 1.0}, {-5, 1.0}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(dpiFactor(c.dpi), c.factor) << c.dpi;
    }
    EXPECT_GT(screenDpiFactor(), 0.0);
}

}  // namespace
}  // namespace common
