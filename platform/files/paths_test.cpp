#include "platform/files/paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/files/installation.h"
#include "platform/files/text_file.h"

namespace platform::files {
namespace {

// A program folder in a fresh temporary folder; restores the previous one afterwards.
class ProgramFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = programFolder();
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.path();
        setProgramFolder(root_);
    }
    void TearDown() override { setProgramFolder(saved_); }

    void touch(const QString& relative, const QByteArray& bytes = "x") {
        const QString full = root_ + u'/' + relative;
        QDir().mkpath(QFileInfo(full).path());
        QFile f(full);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir_;
    QString root_;
    QString saved_;
};

TEST_F(ProgramFolder, ResolvesComponentsWithoutRegardToCase) {
    touch(QStringLiteral("user/UserInfo.sim"));
    touch(QStringLiteral("Book/英语课程/1.dat"));
    struct Case {
        const char* path;
        const char* expected;  // below the program folder
    };
    const Case cases[] = {
        {"\\user\\UserInfo.sim", "/user/UserInfo.sim"},
        {"\\User\\userinfo.SIM", "/user/UserInfo.sim"},
        {"\\USER\\1.dat", "/user/1.dat"},  // a new file in the existing folder
        {"/book/英语课程/1.DAT", "/Book/英语课程/1.dat"},
        {"\\New\\Sub\\a.txt", "/New/Sub/a.txt"},  // new folders as written
        {"user\\\\UserInfo.sim", "/user/UserInfo.sim"},
        {"\\", ""},
        {".\\user\\.\\UserInfo.sim", "/user/UserInfo.sim"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolve(QString::fromUtf8(c.path)), root_ + QString::fromUtf8(c.expected))
            << c.path;
    }
    // A path that starts with the program folder itself is taken relative to it.
    EXPECT_EQ(resolve(root_ + QStringLiteral("\\User\\USERINFO.sim")),
              root_ + QStringLiteral("/user/UserInfo.sim"));
    EXPECT_TRUE(fileExists(QStringLiteral("\\USER\\USERINFO.SIM")));
}

TEST_F(ProgramFolder, SeesEntriesMadeAfterAnEarlierLookup) {
    touch(QStringLiteral("Word/a/apple.wav"));
    EXPECT_FALSE(fileExists(QStringLiteral("\\word\\A\\Ant.WAV")));
    EXPECT_TRUE(fileExists(QStringLiteral("\\word\\A\\APPLE.WAV")));
    // Made behind our back, in another case.
    touch(QStringLiteral("Word/a/ant.wav"));
    EXPECT_TRUE(fileExists(QStringLiteral("\\word\\A\\Ant.WAV")));
    QFile::remove(root_ + QStringLiteral("/Word/a/ant.wav"));
    EXPECT_FALSE(fileExists(QStringLiteral("\\word\\A\\Ant.WAV")));
    // Two entries that differ only in case: the exact one wins, else the first by name.
    touch(QStringLiteral("Word/a/Bee.wav"));
    touch(QStringLiteral("Word/a/bee.wav"));
    EXPECT_EQ(resolve(QStringLiteral("\\word\\a\\bee.wav")),
              root_ + QStringLiteral("/Word/a/bee.wav"));
    EXPECT_EQ(resolve(QStringLiteral("\\word\\a\\Bee.wav")),
              root_ + QStringLiteral("/Word/a/Bee.wav"));
    EXPECT_EQ(resolve(QStringLiteral("\\word\\a\\BEE.wav")),
              root_ + QStringLiteral("/Word/a/Bee.wav"));
}

TEST_F(ProgramFolder, AFolderResolvedOnceGivesWhatResolveGivesForEachFile) {
    touch(QStringLiteral("Book/English/1.dat"));
    touch(QStringLiteral("Book/English/1.WRO"));
    struct Case {
        const char* folder;
        const char* name;
    };
    const Case cases[] = {
        {"\\book\\ENGLISH", "1.dat"},  // folders matched without regard to case
        {"\\Book\\English", "1.wro"},  // and the file too
        {"\\Book\\English", "2.dat"},  // a new file in the existing folder
        {"\\Book\\Missing", "1.dat"},  // a new folder: names as written
        {"\\Book\\..", "1.dat"},       // a refused folder
        {"\\Book\\English", ".."},     // a refused name
        {"\\Book\\English", "a\\b"},  {"\\Book\\English", ""},
    };
    for (const Case& c : cases) {
        const QString folder = QString::fromUtf8(c.folder);
        const QString name = QString::fromUtf8(c.name);
        const QString expected = isSafeComponent(name) ? resolve(folder + u'\\' + name) : QString();
        EXPECT_EQ(ResolvedFolder(folder).file(name), expected) << c.folder << " " << c.name;
    }
    // Looked up when asked: a file made after the folder was resolved is found.
    const ResolvedFolder folder(QStringLiteral("\\BOOK\\english"));
    touch(QStringLiteral("Book/English/Late.dat"));
    EXPECT_EQ(folder.file(QStringLiteral("late.DAT")),
              root_ + QStringLiteral("/Book/English/Late.dat"));
}

TEST_F(ProgramFolder, AListingPassAnswersAsTheFileSystemDoesAndReadsEachFolderOnce) {
    touch(QStringLiteral("user/Tom/book/1/1.knt"));
    touch(QStringLiteral("user/Tom/book/1/3.KNT"));  // a copy in another case
    touch(QStringLiteral("user/Tom/book/1/Bee.knt"));
    touch(QStringLiteral("user/Tom/book/1/bee.knt"));
    touch(QStringLiteral("user/Tom/book/2"));  // a file where a folder should be
    touch(QStringLiteral("user/Tom/Set.ini"));
    QDir().mkpath(root_ + QStringLiteral("/user/Tom/book/4/7.knt"));  // a folder named as a copy
    const char* paths[] = {
        "\\user\\tom\\book\\1\\1.knt",
        "\\USER\\Tom\\Book\\1\\3.knt",
        "\\user\\Tom\\book\\1\\5.knt",
        "\\user\\Tom\\book\\1\\BEE.knt",
        "\\user\\Tom\\book\\1\\bee.knt",
        "\\user\\Tom\\book\\2",
        "\\user\\Tom\\book\\2\\1.knt",
        "\\user\\Tom\\book\\3\\1.knt",  // a missing folder
        "\\user\\Tom\\book\\4\\7.knt",
        "\\user\\tom\\set.INI",
        "\\user\\Tom",
        "\\",
        "\\user\\..\\x",
    };
    struct Answer {
        QString real;
        bool file = false;
        bool folder = false;
        bool operator==(const Answer&) const = default;
    };
    const auto answer = [](const QString& path) {
        return Answer{resolve(path), fileExists(path), folderExists(path)};
    };
    QList<Answer> outside;
    for (const char* p : paths) {
        outside << answer(QString::fromUtf8(p));
    }
    const ListingPass pass;
    for (int i = 0; i < int(std::size(paths)); ++i) {
        const Answer inside = answer(QString::fromUtf8(paths[i]));
        EXPECT_TRUE(inside == outside[i])
            << paths[i] << " " << inside.real.toStdString() << " " << outside[i].real.toStdString();
    }
    // The program folder, user, Tom, book, 1 and 4; book 2 is a file and book 3 is missing.
    EXPECT_EQ(pass.foldersRead(), 6);
    const ListingPass inner;
    EXPECT_TRUE(fileExists(QStringLiteral("\\user\\tom\\book\\1\\1.knt")));
    EXPECT_EQ(inner.foldersRead(), 6);
}

TEST_F(ProgramFolder, AListingPassTakesChangesMadeDuringItIntoAccount) {
    touch(QStringLiteral("book/1/1.knt"), "master");
    touch(QStringLiteral("user/Tom/book/1/9.knt"));
    const ListingPass pass;
    const QString copy = QStringLiteral("\\user\\tom\\book\\1\\1.knt");
    EXPECT_FALSE(fileExists(copy));
    ASSERT_TRUE(copyFile(QStringLiteral("\\book\\1\\1.knt"), copy));
    EXPECT_TRUE(fileExists(copy));
    EXPECT_EQ(fileLength(QStringLiteral("\\USER\\TOM\\BOOK\\1\\1.KNT")), 6);
    EXPECT_TRUE(makeFolder(QStringLiteral("\\user\\Tom\\book\\2\\notes")));
    EXPECT_TRUE(folderExists(QStringLiteral("\\USER\\TOM\\BOOK\\2")));
    EXPECT_TRUE(folderExists(QStringLiteral("\\user\\tom\\book\\2\\Notes")));
    EXPECT_TRUE(makeFolder(QStringLiteral("\\user\\tom\\book\\2")));  // already there
    EXPECT_TRUE(deleteFile(copy));
    EXPECT_FALSE(fileExists(copy));
    EXPECT_TRUE(renamePath(QStringLiteral("\\user\\tom\\book\\1\\9.knt"),
                           QStringLiteral("\\user\\tom\\book\\1\\10.knt")));
    EXPECT_FALSE(fileExists(QStringLiteral("\\user\\tom\\book\\1\\9.knt")));
    EXPECT_TRUE(fileExists(QStringLiteral("\\user\\tom\\book\\1\\10.knt")));
    EXPECT_TRUE(removeFolder(QStringLiteral("\\user\\tom\\book\\2\\notes")));
    EXPECT_FALSE(folderExists(QStringLiteral("\\user\\tom\\book\\2\\notes")));
    // Any other write through this layer is seen too.
    ASSERT_TRUE(writeTextFile(QStringLiteral("\\user\\Tom\\book\\1\\2.knt"), QStringLiteral("x")));
    EXPECT_TRUE(fileExists(QStringLiteral("\\USER\\tom\\BOOK\\1\\2.KNT")));
    // Behind the layer's back, the pass keeps what it read until it ends.
    touch(QStringLiteral("user/Tom/book/1/11.knt"));
    EXPECT_FALSE(fileExists(QStringLiteral("\\user\\tom\\book\\1\\11.knt")));
}

TEST_F(ProgramFolder, RefusesPathsThatLeaveTheProgramFolder) {
    touch(QStringLiteral("a.txt"));
    const char* refused[] = {
        "\\..\\etc\\passwd", "\\user\\..\\..\\x", "C:\\x.txt", "\\user\\C:x", "\\a\x01b", "..",
    };
    for (const char* p : refused) {
        EXPECT_EQ(resolve(QString::fromUtf8(p)), QString()) << p;
        EXPECT_FALSE(fileExists(QString::fromUtf8(p))) << p;
    }
    // An absolute path elsewhere stays below the program folder.
    EXPECT_EQ(resolve(QStringLiteral("/etc/passwd")), root_ + QStringLiteral("/etc/passwd"));
}

TEST(Paths, PerUserCopyOfAnInstalledFolder) {
    const QString saved = programFolder();
    QTemporaryDir installed;
    QTemporaryDir home;
    ASSERT_TRUE(installed.isValid() && home.isValid());
    QDir(installed.path()).mkpath(QStringLiteral("user/张三"));
    QFile f(installed.path() + QStringLiteral("/user/张三/set.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[A]\r\nk=1\r\n");
    f.close();
    const QString copy = home.path() + QStringLiteral("/Studio");
    EXPECT_TRUE(copyFolderTree(installed.path(), copy));
    EXPECT_TRUE(QFile::exists(copy + QStringLiteral("/user/张三/set.ini")));
    // A writable installation is used as it is.
    EXPECT_EQ(useWritableProgramFolder(installed.path(), copy),
              QDir(installed.path()).absolutePath());
    // An installation where no file can be made (a folder in the probe's place stands in for a
    // read-only one): copied once, and the copy is the program folder.
    ASSERT_TRUE(QDir(installed.path()).mkdir(QStringLiteral(".write-probe")));
    const QString copy2 = home.path() + QStringLiteral("/Studio2");
    EXPECT_EQ(useWritableProgramFolder(installed.path(), copy2), copy2);
    EXPECT_EQ(programFolder(), copy2);
    EXPECT_TRUE(fileExists(QStringLiteral("\\User\\张三\\SET.INI")));
    // A later start keeps the user's changes in the copy.
    QFile changed(copy2 + QStringLiteral("/user/张三/set.ini"));
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
    changed.write("[A]\r\nk=22\r\n");
    changed.close();
    useWritableProgramFolder(installed.path(), copy2);
    EXPECT_EQ(fileLength(QStringLiteral("\\user\\张三\\set.ini")), 11);
    setProgramFolder(saved);
}

TEST(Paths, AnInstallationIsNeverWrittenAndItsProgramFilesAreNotCopied) {
    const QString saved = programFolder();
    QTemporaryDir installed;
    QTemporaryDir home;
    ASSERT_TRUE(installed.isValid() && home.isValid());
    const auto make = [&](const QString& relative) {
        const QString full = installed.path() + u'/' + relative;
        QDir().mkpath(QFileInfo(full).path());
        QFile f(full);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    };
    make(QStringLiteral("user/UserInfo.sim"));
    make(QStringLiteral("prog"));
    make(QStringLiteral("点读/other"));
    make(QStringLiteral("sub/prog"));
    // Not installed: the writable folder is the program folder and holds the program files.
    EXPECT_EQ(useWritableProgramFolder(installed.path(), home.path() + QStringLiteral("/a")),
              installed.path());
    EXPECT_EQ(installationFolder(), installed.path());
    // Installed: the marker sends even a user who may write there to a per-user copy, which
    // takes the data but neither the marker nor the program files named.
    make(QString::fromLatin1(kInstallationMarker));
    const QString copy = home.path() + QStringLiteral("/b");
    EXPECT_EQ(useWritableProgramFolder(installed.path(), copy,
                                       {QStringLiteral("prog"), QStringLiteral("点读")}),
              copy);
    EXPECT_EQ(installationFolder(), installed.path());
    EXPECT_TRUE(QFile::exists(copy + QStringLiteral("/user/UserInfo.sim")));
    EXPECT_TRUE(QFile::exists(copy + QStringLiteral("/sub/prog"))) << "only the top level";
    EXPECT_FALSE(QFile::exists(copy + QStringLiteral("/prog")));
    EXPECT_FALSE(QFile::exists(copy + QStringLiteral("/点读")));
    EXPECT_FALSE(QFile::exists(copy + u'/' + QString::fromLatin1(kInstallationMarker)));
    EXPECT_FALSE(QFile::exists(installed.path() + QStringLiteral("/.write-probe")));
    // Setting the program folder ends the installation's part.
    setProgramFolder(home.path());
    EXPECT_EQ(installationFolder(), home.path());
    setProgramFolder(saved);
}

TEST(Paths, SafeComponents) {
    struct Case {
        const char* name;
        bool safe;
    };
    const Case cases[] = {
        {"张三", true}, {"Tom", true},   {"a b", true},   {"new.txt", true}, {"", false},
        {".", false},   {"..", false},   {"a/b", false},  {"a\\b", false},   {"C:", false},
        {"c:x", false}, {"a\tb", false}, {"a\nb", false}, {"\x7f", false},   {"...", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isSafeComponent(QString::fromUtf8(c.name)), c.safe) << c.name;
    }
}

TEST_F(ProgramFolder, FileOperations) {
    touch(QStringLiteral("Setting/a.dat"), "hello");
    EXPECT_EQ(fileLength(QStringLiteral("\\setting\\A.dat")), 5);
    EXPECT_EQ(fileLength(QStringLiteral("\\setting\\none.dat")), -1);
    EXPECT_TRUE(copyFile(QStringLiteral("\\SETTING\\a.dat"), QStringLiteral("\\setting\\b.dat")));
    EXPECT_TRUE(QFile::exists(root_ + QStringLiteral("/Setting/b.dat")));
    // Copy overwrites.
    touch(QStringLiteral("Setting/c.dat"), "longer text");
    EXPECT_TRUE(copyFile(QStringLiteral("\\setting\\c.dat"), QStringLiteral("\\setting\\b.dat")));
    EXPECT_EQ(fileLength(QStringLiteral("\\setting\\b.dat")), 11);
    EXPECT_FALSE(copyFile(QStringLiteral("\\setting\\none"), QStringLiteral("\\setting\\d.dat")));
    EXPECT_TRUE(renamePath(QStringLiteral("\\setting\\b.dat"), QStringLiteral("\\setting\\e.dat")));
    EXPECT_FALSE(fileExists(QStringLiteral("\\setting\\b.dat")));
    EXPECT_FALSE(
        renamePath(QStringLiteral("\\setting\\e.dat"), QStringLiteral("\\setting\\a.dat")));
    EXPECT_EQ(listFolder(QStringLiteral("\\SETTING")), (QStringList{"a.dat", "c.dat", "e.dat"}));
    EXPECT_EQ(listFolder(QStringLiteral("\\SETTING"), QStringLiteral("A*.DAT")),
              (QStringList{"a.dat"}));
    EXPECT_TRUE(deleteFile(QStringLiteral("\\setting\\E.DAT")));
    EXPECT_FALSE(deleteFile(QStringLiteral("\\setting\\E.DAT")));
    EXPECT_TRUE(makeFolder(QStringLiteral("\\user\\张三\\book\\1")));
    EXPECT_TRUE(folderExists(QStringLiteral("\\USER\\张三\\BOOK")));
    EXPECT_TRUE(makeFolder(QStringLiteral("\\User\\张三\\Book\\2")));
    EXPECT_EQ(listSubfolders(QStringLiteral("\\user\\张三\\book")), (QStringList{"1", "2"}));
    EXPECT_FALSE(makeFolder(QStringLiteral("\\user\\..\\..\\x")));
    EXPECT_FALSE(fileExists(QStringLiteral("\\user")));  // a folder is no file
}

}  // namespace
}  // namespace platform::files
