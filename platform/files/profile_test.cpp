/*
 * Tests the profile functions through program paths and, for odd text, through profile_text in
 * memory. The fixture gives each test an empty temporary program folder; most tests store a file
 * as literal text, call the profile functions, then compare either the value read back or the
 * file's whole text, so a lost comment, blank line or line end shows up as well as a wrong value.
 * The batch write is held against single writes applied in the same order. The last groups cover
 * failed writes, changes made behind the reader's back, and a file that cannot be read.
 */
#include "platform/files/profile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "platform/files/paths.h"
#include "platform/files/text_codec.h"
#include "platform/files/text_file.h"

namespace platform::files {
namespace {

// Points the program folder at a temporary folder, so that a program path such as "\set.ini" names
// a file of this test alone. Tests that set no folder of their own would otherwise touch whatever
// folder was in force.
class Profile : public ::testing::Test {
  protected:
    void SetUp() override {
        // Saved before the assertion: a failed ASSERT leaves SetUp at once, but GoogleTest still
        // runs TearDown, which needs the old folder.
        saved_ = programFolder();
        ASSERT_TRUE(dir_.isValid());
        setProgramFolder(dir_.path());
    }
    // Runs before the members are destroyed, so the program folder no longer names the temporary
    // folder when that is deleted.
    void TearDown() override { setProgramFolder(saved_); }

    // A failed ASSERT here returns from this helper only; the calling test goes on, already marked
    // as failed.
    void store(const QString& text) {
        ASSERT_TRUE(writeTextFile(QStringLiteral("\\set.ini"), text));
    }
    // Reads the file as plain text and not through the profile functions, so a mistake in their
    // parsing cannot hide a mistake in what they wrote.
    QString stored() {
        QString text;
        readTextFile(QStringLiteral("\\set.ini"), &text);
        return text;
    }

    QTemporaryDir dir_;
    QString saved_;
};

TEST_F(Profile, ReadsKeysWithoutRegardToCase) {
    store(
        QStringLiteral("; settings\r\n[课程]\r\n书本=2\r\n课文 = 15 \r\n名称=\"Lesson 1\"\r\n"
                       "\r\n[Mini]\r\nFont=14.25\r\n英文字体=新宋体\r\n[课文浏览]\r\n句子=3\r\n"));
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    // Covers blanks around "=", dropped quotes, names in another case and a section name with
    // blanks around it. The key "句子" exists only in the last section, so asking for it in "课程"
    // must give the default and not run on into later sections.
    const Case cases[] = {
        {"课程", "书本", "2"},     {"课程", "课文", "15"},        {"课程", "名称", "Lesson 1"},
        {"mini", "FONT", "14.25"}, {" MINI ", "font", "14.25"},   {"Mini", "英文字体", "新宋体"},
        {"课文浏览", "句子", "3"}, {"课程", "句子", "<default>"}, {"missing", "书本", "<default>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readProfileString(QStringLiteral("\\set.ini"), QString::fromUtf8(c.section),
                                    QString::fromUtf8(c.key), QStringLiteral("<default>")),
                  QString::fromUtf8(c.expected))
            << c.section << "/" << c.key;
    }
    EXPECT_EQ(
        readProfileString(QStringLiteral("\\none.ini"), QStringLiteral("a"), QStringLiteral("b")),
        QString());
    EXPECT_EQ(readProfileString(QStringLiteral("\\none.ini"), QStringLiteral("a"),
                                QStringLiteral("b"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(profileSections(QStringLiteral("\\set.ini")),
              (QStringList{"课程", "Mini", "课文浏览"}));
    // The blank line before "[Mini]" belongs to this section's lines but yields no key name.
    EXPECT_EQ(profileKeys(QStringLiteral("\\set.ini"), QStringLiteral("课程")),
              (QStringList{"书本", "课文", "名称"}));
}

TEST_F(Profile, WritesKeepOrderAndOtherLines) {
    store(QStringLiteral("; comment\r\n[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n"));
    // Found as "a"/"X" though stored as "A"/"x": the key's line is rewritten with the caller's
    // spelling, while the section line keeps its own.
    EXPECT_TRUE(writeProfileString(QStringLiteral("\\set.ini"), QStringLiteral("a"),
                                   QStringLiteral("X"), QStringLiteral("10")));
    EXPECT_EQ(stored(), QStringLiteral("; comment\r\n[A]\r\nX=10\r\ny=2\r\n\r\n[B]\r\nz=3\r\n"));
    // A new key goes after the section's last line with content, before the blank line that parts
    // it from "[B]".
    EXPECT_TRUE(writeProfileString(QStringLiteral("\\set.ini"), QStringLiteral("A"),
                                   QStringLiteral("w"), QStringLiteral("新")));
    EXPECT_EQ(stored(),
              QStringLiteral("; comment\r\n[A]\r\nX=10\r\ny=2\r\nw=新\r\n\r\n[B]\r\nz=3\r\n"));
    // A new section follows the last line directly; no blank line is put in front of it.
    EXPECT_TRUE(writeProfileString(QStringLiteral("\\set.ini"), QStringLiteral("C"),
                                   QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_EQ(stored(),
              QStringLiteral("; comment\r\n[A]\r\nX=10\r\ny=2\r\nw=新\r\n\r\n[B]\r\nz=3\r\n"
                             "[C]\r\nk=v\r\n"));
    EXPECT_TRUE(
        removeProfileKey(QStringLiteral("\\set.ini"), QStringLiteral("a"), QStringLiteral("y")));
    EXPECT_EQ(readProfileString(QStringLiteral("\\set.ini"), QStringLiteral("A"),
                                QStringLiteral("y"), QStringLiteral("gone")),
              QStringLiteral("gone"));
    // Stored as GB18030.
    QFile raw(dir_.path() + QStringLiteral("/set.ini"));
    // Looks at the undecoded bytes, since text that has been decoded again no longer shows which
    // encoding the file is in.
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_TRUE(raw.readAll().contains(encodeGb18030(u"w=新")));
}

TEST_F(Profile, CreatesAMissingFileButNoFolder) {
    EXPECT_TRUE(writeProfileString(QStringLiteral("\\new.ini"), QStringLiteral("课程"),
                                   QStringLiteral("书本"), QStringLiteral("1")));
    // Also checks that the file name is matched without regard to case, whatever the file system
    // does.
    EXPECT_EQ(readProfileString(QStringLiteral("\\NEW.INI"), QStringLiteral("课程"),
                                QStringLiteral("书本")),
              QStringLiteral("1"));
    EXPECT_FALSE(writeProfileString(QStringLiteral("\\no\\new.ini"), QStringLiteral("a"),
                                    QStringLiteral("b"), QStringLiteral("c")));
}

TEST_F(Profile, NeverWritesALineBreakIntoAValue) {
    EXPECT_TRUE(writeProfileString(QStringLiteral("\\set.ini"), QStringLiteral("A"),
                                   QStringLiteral("k"), QStringLiteral("one\r\ntwo\nthree\r")));
    // Each CR and each LF becomes one blank, so CR LF gives two. The blank at the end stays in the
    // file, although a read would remove it.
    EXPECT_EQ(stored(), QStringLiteral("[A]\r\nk=one  two three \r\n"));
    // The value cannot inject a section or key.
    EXPECT_TRUE(writeProfileString(QStringLiteral("\\set.ini"), QStringLiteral("A"),
                                   QStringLiteral("k"), QStringLiteral("x\r\n[B]\r\nz=1")));
    // The stored line is "k=x  [B]  z=1": "[B]" no longer starts a line, so it is part of the
    // value.
    EXPECT_EQ(profileSections(QStringLiteral("\\set.ini")), QStringList{QStringLiteral("A")});
}

TEST_F(Profile, RefusesNamesThatCannotBeStored) {
    struct Case {
        const char* section;
        const char* key;
    };
    // Stored as they stand, "k=x" would read back as key "k", "[B]" as a section line, and a line
    // break would split the line in two. A key of blanks alone counts as empty.
    const Case cases[] = {{"A", "k=x"},     {"A", "[B]"}, {"A", "k\nz"}, {"A]", "k"},
                          {"A\r\n[B", "k"}, {"A", ""},    {"A", "  "}};
    for (const Case& c : cases) {
        EXPECT_FALSE(writeProfileString(QStringLiteral("\\set.ini"), QString::fromUtf8(c.section),
                                        QString::fromUtf8(c.key), QStringLiteral("v")))
            << c.section << "/" << c.key;
    }
    // The file was never stored in this test, so this shows that a refused name does not even
    // create it.
    EXPECT_FALSE(fileExists(QStringLiteral("\\set.ini")));
}

TEST_F(Profile, BufferSizeCutsLikeTheOriginal) {
    const QString longValue = QString(300, u'a');
    store(QStringLiteral("[A]\r\nk=") + longValue + QStringLiteral("\r\nc=中文字\r\n"));
    // One of the 255 bytes is kept for the terminating NUL, which leaves 254 one-byte letters of
    // the 300.
    EXPECT_EQ(readProfileString(QStringLiteral("\\set.ini"), QStringLiteral("A"),
                                QStringLiteral("k"), QString(), 255)
                  .size(),
              254);
    EXPECT_EQ(
        readProfileString(QStringLiteral("\\set.ini"), QStringLiteral("A"), QStringLiteral("k")),
        longValue);
    // Two bytes per Chinese character; a character is never cut in half.
    EXPECT_EQ(readProfileString(QStringLiteral("\\set.ini"), QStringLiteral("A"),
                                QStringLiteral("c"), QString(), 6),
              QStringLiteral("中文"));
    // Five bytes leave room for four, exactly two characters; the size of 6 above leaves five,
    // where the odd byte goes unused.
    EXPECT_EQ(readProfileString(QStringLiteral("\\set.ini"), QStringLiteral("A"),
                                QStringLiteral("c"), QString(), 5),
              QStringLiteral("中文"));
    // Room for three bytes: one whole character, and the half of the second is dropped.
    EXPECT_EQ(readProfileString(QStringLiteral("\\set.ini"), QStringLiteral("A"),
                                QStringLiteral("c"), QString(), 4),
              QStringLiteral("中"));
}

TEST_F(Profile, WritesManyKeysAtOnceAsOneByOne) {
    // The order matters: later entries overwrite earlier ones under another spelling ("new" then
    // "NEW", "k" then "K"), " c " must land in the section that "C" has just created, and the last
    // entry has an empty value.
    const QList<ProfileEntry> entries = {
        {QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("10")},
        {QStringLiteral("a"), QStringLiteral("new"), QStringLiteral("1")},
        {QStringLiteral("C"), QStringLiteral("k"), QStringLiteral("v")},
        {QStringLiteral(" c "), QStringLiteral("K"), QStringLiteral("w")},
        {QStringLiteral("C"), QStringLiteral("m"), QStringLiteral("two\r\nlines")},
        {QStringLiteral("B"), QStringLiteral("z"), QStringLiteral("30")},
        {QStringLiteral("A"), QStringLiteral("NEW"), QStringLiteral("2")},
        {QStringLiteral("D"), QStringLiteral("only"), QString()},
    };
    struct Case {
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"sections present", "; comment\r\n[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n"},
        {"blank tail and LF ends", "[B]\nz=3\n\n\n[A]\n\nx=1\n\n"},
        {"a section twice", "[A]\r\nx=1\r\n[B]\r\n[A]\r\nnew=old\r\nx=9\r\n"},
        {"a key twice", "[a]\r\nX=1\r\nx=2\r\n[c]"},
        {"odd lines", "junk\nk=outside\n[A\n[A]\nno equals\n=empty\n[]\nk=v"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        QString oneByOne = text;
        // Builds the expected text with one pass per entry, each starting from the result of the
        // one before.
        for (const ProfileEntry& e : entries) {
            oneByOne = profile_text::withValue(oneByOne, e.section, e.key, e.value);
        }
        EXPECT_EQ(profile_text::withValues(text, entries), oneByOne) << c.name;

        store(text);
        EXPECT_TRUE(writeProfileStrings(QStringLiteral("\\set.ini"), entries)) << c.name;
        EXPECT_EQ(stored(), oneByOne) << c.name;
    }
    // The layout one by one gives, spelled out: only the first block of a section and the first
    // line of a key count.
    EXPECT_EQ(profile_text::withValues(
                  QStringLiteral("[A]\r\nx=1\r\n[B]\r\n[A]\r\nnew=old\r\nx=9\r\n"), entries),
              QStringLiteral("[A]\r\nx=10\r\nNEW=2\r\n[B]\r\nz=30\r\n[A]\r\nnew=old\r\nx=9\r\n"
                             "[C]\r\nK=w\r\nm=two  lines\r\n[D]\r\nonly=\r\n"));
    // The text ends in "[c]" without a line end, so one must be added before its keys. Only the
    // first "x" line changes, and "B" is added before "D" because its entry comes first.
    EXPECT_EQ(profile_text::withValues(QStringLiteral("[a]\r\nX=1\r\nx=2\r\n[c]"), entries),
              QStringLiteral("[a]\r\nx=10\r\nx=2\r\nNEW=2\r\n[c]\r\nK=w\r\nm=two  lines\r\n"
                             "[B]\r\nz=30\r\n[D]\r\nonly=\r\n"));
    store(QStringLiteral("[a]\r\nX=1\r\nx=2\r\n[A]\r\ny=3\r\n"));
    EXPECT_EQ(
        readProfileString(QStringLiteral("\\set.ini"), QStringLiteral("A"), QStringLiteral("x")),
        QStringLiteral("1"));
    // "y" stands only in the second "[A]" block, which a read passes over just as a write does.
    EXPECT_EQ(readProfileString(QStringLiteral("\\set.ini"), QStringLiteral("A"),
                                QStringLiteral("y"), QStringLiteral("<none>")),
              QStringLiteral("<none>"));
    // The layout one by one gives, spelled out for one case.
    store(QStringLiteral("; comment\r\n[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n"));
    ASSERT_TRUE(writeProfileStrings(QStringLiteral("\\set.ini"), entries));
    EXPECT_EQ(stored(), QStringLiteral("; comment\r\n[A]\r\nx=10\r\ny=2\r\nNEW=2\r\n\r\n[B]\r\n"
                                       "z=30\r\n[C]\r\nK=w\r\nm=two  lines\r\n[D]\r\nonly=\r\n"));
}

TEST_F(Profile, ManyKeysAreWrittenAllOrNone) {
    const QString before = QStringLiteral("[A]\r\nx=1\r\n");
    store(before);
    // One name that cannot be stored refuses the whole write.
    EXPECT_FALSE(
        writeProfileStrings(QStringLiteral("\\set.ini"),
                            {{QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2")},
                             {QStringLiteral("A"), QStringLiteral("k=v"), QStringLiteral("3")}}));
    // The first entry could be stored on its own, yet "x" keeps its old value.
    EXPECT_EQ(stored(), before);
    // An interrupted write leaves the file as it was, with none of the keys.
    interruptNextWritesForTesting(1);
    EXPECT_FALSE(
        writeProfileStrings(QStringLiteral("\\set.ini"),
                            {{QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2")},
                             {QStringLiteral("B"), QStringLiteral("y"), QStringLiteral("3")}}));
    EXPECT_EQ(stored(), before);
    // The reader must not have kept the values of the failed write either.
    EXPECT_EQ(
        readProfileString(QStringLiteral("\\set.ini"), QStringLiteral("A"), QStringLiteral("x")),
        QStringLiteral("1"));
}

TEST_F(Profile, ReadsAFileAgainOnceItChanged) {
    const QString path = QStringLiteral("\\set.ini");
    const auto value = [&] {
        return readProfileString(path, QStringLiteral("A"), QStringLiteral("k"),
                                 QStringLiteral("<none>"));
    };
    // Reads while the file is missing, so that the next read also proves that a missing file is
    // not remembered as missing.
    EXPECT_EQ(value(), QStringLiteral("<none>"));
    store(QStringLiteral("[A]\r\nk=1\r\n"));
    EXPECT_EQ(value(), QStringLiteral("1"));
    EXPECT_EQ(value(), QStringLiteral("1"));

    struct Change {
        const char* name;
        std::function<void()> make;
        const char* expected;
    };
    const QString real = dir_.path() + QStringLiteral("/set.ini");
    // The steps run in order on the same file, each starting from what the one before left.
    const Change changes[] = {
        {"our own write", [&] { store(QStringLiteral("[A]\r\nk=2\r\n")); }, "2"},
        {"a key written",
         [&] {
             writeProfileString(path, QStringLiteral("a"), QStringLiteral("K"),
                                QStringLiteral("3"));
         },
         "3"},
        {"edited in place by another program",
         [&] {
             // Goes round platform/files, so only the file itself can reveal the change. "four"
             // makes it longer than before, which shows even when the modification time is too
             // coarse to differ.
             QFile f(real);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write("[A]\r\nk=four\r\n");
         },
         "four"},
        {"replaced by another program",
         [&] {
             QFile f(real + QStringLiteral(".new"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("[A]\r\nk=5\r\n");
             // Closed first, so that the bytes are on file before it takes the other name. The old
             // file is removed because QFile::rename does not replace an existing one.
             f.close();
             QFile::remove(real);
             QFile::rename(real + QStringLiteral(".new"), real);
         },
         "5"},
        {"removed", [&] { deleteFile(path); }, "<none>"},
    };
    for (const Change& c : changes) {
        c.make();
        EXPECT_EQ(value(), QString::fromUtf8(c.expected)) << c.name;
        // Asked again with nothing changed in between: the kept copy must give the same answer as
        // the fresh read.
        EXPECT_EQ(value(), QString::fromUtf8(c.expected)) << c.name;
    }
}

TEST_F(Profile, AnUnreadableFileIsNotReplacedByTheKeysWritten) {
    store(QStringLiteral("[A]\r\nx=1\r\n"));
    const QString real = dir_.path() + QStringLiteral("/set.ini");
    // The file can be written but not read. Taking it for an empty one would write only the new
    // key and lose "x=1".
    ASSERT_TRUE(QFile::setPermissions(real, QFileDevice::WriteOwner));
    QFile probe(real);
    // Some accounts, such as root, may read a file whatever its permissions say; the case cannot
    // be set up there.
    if (probe.open(QIODevice::ReadOnly)) {
        GTEST_SKIP() << "running with rights that read any file";
    }
    EXPECT_FALSE(
        writeProfileStrings(QStringLiteral("\\set.ini"),
                            {{QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("2")}}));
    // Reading is allowed again first, or the check of the contents below would fail for the wrong
    // reason.
    QFile::setPermissions(real, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(stored(), QStringLiteral("[A]\r\nx=1\r\n"));
}

// Needs no fixture, as the text never reaches a file.
TEST(ProfileText, ToleratesOddLines) {
    // "k" also appears before the first section and after the unclosed "[A" line; the only one
    // that counts for "A" follows the well-formed "[A]".
    const QString text =
        QStringLiteral("junk\nk=outside\n[A\n[A]\nno equals\n=empty key\nk=v\n[B]\nk=w");
    bool found = false;
    EXPECT_EQ(profile_text::value(text, QStringLiteral("A"), QStringLiteral("k"), &found),
              QStringLiteral("v"));
    EXPECT_TRUE(found);
    EXPECT_EQ(profile_text::value(text, QStringLiteral("B"), QStringLiteral("k"), &found),
              QStringLiteral("w"));
    EXPECT_EQ(profile_text::value(text, QStringLiteral("C"), QStringLiteral("k"), &found),
              QString());
    // `found` was true from the call before, so this shows that a miss sets it to false and does
    // not leave it alone.
    EXPECT_FALSE(found);
}

}  // namespace
}  // namespace platform::files
