#include "Didede/catalogue/book_list_file.h"

#include "Didede/catalogue/book_list.h"
#include "Didede/state/form1_fixture.h"

namespace Didede::catalogue {
namespace {

class BookListFileTest : public Form1Test {
  protected:
    void SetUp() override {
        Form1Test::SetUp();
        makeFolder(QStringLiteral("\\SETTING\\BookList"));
    }
};

TEST_F(BookListFileTest, ReadsTitlesWhateverTheLetterCaseOfItsFolder) {
    writeRtf(QStringLiteral("\\setting\\booklist\\X.dat"), QStringLiteral("^A^^C^"));
    const auto text = readBookListFile(QStringLiteral("X"));
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(bookListTitles(*text),
              QStringList({QStringLiteral("A"), QString(), QStringLiteral("C")}));
    EXPECT_FALSE(readBookListFile(QStringLiteral("Missing")).has_value());
    EXPECT_FALSE(readBookListFile(QStringLiteral("..")).has_value()) << "refused as a component";
    EXPECT_FALSE(readBookListFile(QStringLiteral("a/b")).has_value());
}

TEST_F(BookListFileTest, RenameChangesOnlyTheCurrentTitle) {
    writeRtf(bookListFilePath(QStringLiteral(u"我的笔记本")), QStringLiteral("^Note^Note 2^"));
    ASSERT_TRUE(
        renameBookListTitleInFile(QStringLiteral(u"我的笔记本"), 1, QStringLiteral("New^")));
    EXPECT_EQ(*readBookListFile(QStringLiteral(u"我的笔记本")), QStringLiteral(u"^New＾^Note 2^"));
    EXPECT_FALSE(renameBookListTitleInFile(QStringLiteral(u"我的笔记本"), 3, QStringLiteral("x")));
    EXPECT_FALSE(saveBookListFile(QStringLiteral(".."), QStringLiteral("^x^")));
}

// A damaged notebook list is kept aside byte for byte and rebuilt with a title for every notebook
// file of the folder, its readable names kept; a rename then works on the rebuilt list.
TEST_F(BookListFileTest, ADamagedNotebookListIsKeptAsideAndRebuiltFromTheNotebookFiles) {
    const QString course = QStringLiteral(u"我的笔记本");
    const QString path = bookListFilePath(course);
    makeFolder(QStringLiteral(u"\\Book\\我的笔记本"));
    writePlain(QStringLiteral(u"\\Book\\我的笔记本\\3.dat"), QStringLiteral("*a#b#*"));
    writePlain(QStringLiteral(u"\\Book\\我的笔记本\\24.dat"), QStringLiteral("*a#b#*"));
    // Files that are no notebook of the list: no number, or a number no list reaches.
    writePlain(QStringLiteral(u"\\Book\\我的笔记本\\notes.dat"), QStringLiteral("*a#b#*"));
    writePlain(QStringLiteral(u"\\Book\\我的笔记本\\10001.dat"), QStringLiteral("*a#b#*"));
    const QByteArray names = platform::files::encodeGb18030(QStringLiteral(u"^单词^句子^"));
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* first;  // title 1 afterwards
        const char* second;
        bool damaged;
    };
    const Case cases[] = {
        {"whole", names, "单词", "句子", false},
        // A cut last name is damage: a part of a name is no name, the notebook's new one stands.
        {"cut in the middle of a record", names.left(names.size() - 3), "单词", "笔记本2", true},
        {"a trailing 0xFF", names + "\xff", "单词", "句子", true},
        {"0xFF inside a title", names.left(3) + "\xff" + names.mid(3), "笔记本1", "句子", true},
        {"a control character inside a title", names.left(3) + "\x05" + names.mid(3), "笔记本1",
         "句子", true},
        // A cut last name with the line end an editor adds: still cut.
        {"cut, with a line end", names.left(names.size() - 3) + "\r\n", "单词", "笔记本2", true},
        {"a lone caret", "^", "笔记本1", "笔记本2", true},
        {"text where a title list goes", "abc", "笔记本1", "笔记本2", true},
        {"empty", QByteArray(), "笔记本1", "笔记本2", true},
        {"random bytes", QByteArray("\x9f\x00\xff\x81*#\x05^\xfe\x30"), "笔记本1", "笔记本2", true},
        // Numbers are names like any other.
        {"2147483647", "^2147483647^-1^", "2147483647", "-1", false},
        {"1E+308", "^1E+308^abc^", "1E+308", "abc", false},
    };
    for (const Case& c : cases) {
        platform::files::deleteFile(path + QStringLiteral(".damaged"));
        {
            QFile file(platform::files::resolve(path));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        const auto text = readBookListFile(course);
        ASSERT_TRUE(text.has_value()) << c.name;
        const QStringList titles = bookListTitles(*text);
        EXPECT_EQ(titles.value(0), QString::fromUtf8(c.first)) << c.name;
        EXPECT_EQ(titles.value(1), QString::fromUtf8(c.second)) << c.name;
        EXPECT_EQ(exists(path + QStringLiteral(".damaged")), c.damaged) << c.name;
        if (!c.damaged) {
            EXPECT_EQ(titles.size(), 2) << c.name;
            continue;
        }
        EXPECT_EQ(titles.size(), 24) << c.name << ": up to the last notebook file";
        EXPECT_EQ(titles.value(23), QStringLiteral(u"笔记本24")) << c.name;
        EXPECT_EQ(bytes(path + QStringLiteral(".damaged")), c.bytes) << c.name;
        EXPECT_TRUE(isWholeBookList(read(path))) << c.name << ": the live file";
        // A rename, and the next read: the rebuilt list as saved, nothing kept aside again.
        ASSERT_TRUE(renameBookListTitleInFile(course, 2, QStringLiteral("Words"))) << c.name;
        EXPECT_EQ(bookListTitles(*readBookListFile(course)).value(1), QStringLiteral("Words"));
        EXPECT_FALSE(exists(path + QStringLiteral(".damaged.2"))) << c.name;
    }
    // Another course's list of which no title can be read is treated as missing.
    writePlain(bookListFilePath(QStringLiteral("X")), QStringLiteral("abc"));
    takeLostBookListCopies();
    EXPECT_FALSE(readBookListFile(QStringLiteral("X")).has_value());
    EXPECT_TRUE(exists(bookListFilePath(QStringLiteral("X")) + QStringLiteral(".damaged")));
    EXPECT_EQ(takeLostBookListCopies().size(), 1);
}

// A damaged course list (a self-built textbook's too) is kept aside byte for byte and rebuilt: the
// readable titles in place, a title for every lesson file of the course's folder. One of which
// no title can be read is treated as missing, and the learner is told where its copy is. An
// empty title is a lesson's like any other.
TEST_F(BookListFileTest, ADamagedCourseListIsKeptAsideAndRebuiltFromTheLessonFiles) {
    const QString course = QStringLiteral(u"[自建]课本2");
    const QString path = bookListFilePath(course);
    const QByteArray titles = platform::files::encodeGb18030(QStringLiteral(u"^问候^告别^"));
    struct Case {
        const char* name;
        QByteArray bytes;
        int lessonFiles;       // lesson files 1 to n in the course's folder
        const char16_t* list;  // the list afterwards; none: treated as missing
        bool damaged;
        bool told;  // the copy is named to the learner
    };
    const Case cases[] = {
        {"whole", titles, 3, u"^问候^告别^", false, false},
        {"cut inside the last title", titles.left(titles.size() - 3), 3, u"^问候^第2课^第3课^",
         true, false},
        {"an empty title", "^A^^C^", 0, u"^A^^C^", false, false},
        {"cut after an empty title", "^A^^C", 3, u"^A^第2课^第3课^", true, false},
        {"0xFF inside the first title", titles.left(3) + "\xff" + titles.mid(3), 2, u"^第1课^告别^",
         true, false},
        {"random bytes", QByteArray("\x9f\x00\xff\x81*#\x05^\xfe\x30"), 2, nullptr, true, true},
        {"random bytes, no lesson file", QByteArray("\x9f\x00\xff\x81*#\x05^\xfe\x30"), 0, nullptr,
         true, true},
        {"empty", QByteArray(), 2, nullptr, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::files::deleteFile(path + QStringLiteral(".damaged"));
        makeFolder(QStringLiteral("\\Book\\") + course);
        for (int n = 1; n <= 3; ++n) {
            const QString lesson = QStringLiteral(u"\\Book\\[自建]课本2\\%1.dat").arg(n);
            platform::files::deleteFile(lesson);
            if (n <= c.lessonFiles) {
                writePlain(lesson, QStringLiteral("*a#b#*"));
            }
        }
        {
            QFile file(platform::files::resolve(path));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        takeLostBookListCopies();
        const auto text = readBookListFile(course);
        EXPECT_EQ(text.has_value(), c.list != nullptr);
        if (c.list) {
            EXPECT_EQ(*text, QString::fromUtf16(c.list));
            EXPECT_TRUE(isWholeCourseList(read(path))) << "the live file";
        } else {
            EXPECT_FALSE(exists(path)) << "missing, as it is treated";
        }
        EXPECT_EQ(exists(path + QStringLiteral(".damaged")), c.damaged);
        if (c.damaged) {
            EXPECT_EQ(bytes(path + QStringLiteral(".damaged")), c.bytes) << "byte for byte";
        }
        const QStringList told = takeLostBookListCopies();
        EXPECT_EQ(told.size(), c.told ? 1 : 0);
        if (c.told && !told.isEmpty()) {
            EXPECT_EQ(told[0], platform::files::resolve(path) + QStringLiteral(".damaged"));
        }
        // A second read keeps nothing more aside.
        readBookListFile(course);
        EXPECT_FALSE(exists(path + QStringLiteral(".damaged.2")));
    }
}

}  // namespace
}  // namespace Didede::catalogue
