#include "Didede/catalogue/book_list_file.h"

#include "Didede/catalogue/book_list.h"
#include "Didede/lessons/study_list.h"
#include "Didede/state/form1_fixture.h"
#include "platform/files/text_file.h"

namespace Didede::catalogue {
namespace {

class BookListFileTest : public Form1Test {
  protected:
    void SetUp() override {
        Form1Test::SetUp();
        makeFolder(QStringLiteral("\\SETTING\\BookList"));
        makeFolder(QStringLiteral("\\setting\\studylist"));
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
    // Another course's list of which no title can be read, with no lesson file to rebuild it
    // from, is treated as missing.
    writePlain(bookListFilePath(QStringLiteral("X")), QStringLiteral("abc"));
    takeLostBookListCopies();
    takeUnrebuiltBookListCopies();
    EXPECT_FALSE(readBookListFile(QStringLiteral("X")).has_value());
    EXPECT_TRUE(exists(bookListFilePath(QStringLiteral("X")) + QStringLiteral(".damaged")));
    EXPECT_EQ(takeUnrebuiltBookListCopies().size(), 1);
    EXPECT_TRUE(takeLostBookListCopies().isEmpty()) << "nothing was rebuilt";
}

// A damaged course list is kept aside byte for byte and rebuilt: a
// title for every lesson file of the course's folder, the readable titles in place, then the
// titles of the course's study list, then plain ones; saved, so that the next read finds it
// whole. The learner is told where the copy is when not one title could be read (of an empty file
// too: every title shown is a rebuilt one). One of which no title can be read, of a course without
// a lesson file, is treated as missing, and told as well. An empty title is a lesson's like any
// other.
TEST_F(BookListFileTest, ADamagedCourseListIsKeptAsideAndRebuiltFromTheLessonFiles) {
    const QString course = QStringLiteral(u"四年级上册点读版");
    const QString path = bookListFilePath(course);
    const QString studyList = QStringLiteral(u"\\setting\\studylist\\四年级上册点读版.dat");
    const QByteArray titles = platform::files::encodeGb18030(QStringLiteral(u"^问候^告别^"));
    const QByteArray noise("\x9f\x00\xff\x81*#\x05^\xfe\x30", 10);
    // The study list's entries: the titles of lessons 1 and 3 readable, lesson 2's damaged.
    const QString entries = QStringLiteral(u"*问候") + lessons::studyListTemplate() +
                            QStringLiteral(u"*\x05") + lessons::studyListTemplate() +
                            QStringLiteral(u"*再见") + lessons::studyListTemplate() +
                            QLatin1Char('*');
    const QString sameTitle =
        QStringLiteral(u"*告别") + lessons::studyListTemplate() + QLatin1Char('*');
    struct Case {
        const char* name;
        QByteArray bytes;
        int lessonFiles;       // lesson files 1 to n in the course's folder
        QString study;         // the course's study list (none when empty)
        const char16_t* list;  // the list afterwards; none: treated as missing
        bool damaged;
        bool told;     // the copy is named to the learner
        bool rebuilt;  // told as rebuilt (else as a course without lessons)
    };
    const Case cases[] = {
        {"whole", titles, 3, entries, u"^问候^告别^", false, false, false},
        {"cut inside the last title",
         titles.left(titles.size() - 3),
         3,
         {},
         u"^问候^第2课^第3课^",
         true,
         false,
         false},
        {"an empty title", "^A^^C^", 0, {}, u"^A^^C^", false, false, false},
        {"cut after an empty title", "^A^^C", 3, {}, u"^A^第2课^第3课^", true, false, false},
        {"0xFF inside the first title",
         titles.left(3) + "\xff" + titles.mid(3),
         2,
         {},
         u"^第1课^告别^",
         true,
         false,
         false},
        // The study list's title of a lesson stands where the list lost it; one that another
        // lesson of the list has does not (two lessons of one title would share one entry).
        {"0xFF inside the first title, a study list", titles.left(3) + "\xff" + titles.mid(3), 2,
         entries, u"^问候^告别^", true, false, false},
        {"cut inside the last title, a study list", titles.left(titles.size() - 3), 3, entries,
         u"^问候^第2课^再见^", true, false, false},
        {"0xFF inside the first title, the study list's title the second's",
         titles.left(3) + "\xff" + titles.mid(3), 2, sameTitle, u"^第1课^告别^", true, false,
         false},
        {"random bytes", noise, 2, {}, u"^第1课^第2课^", true, true, true},
        {"random bytes, a study list", noise, 3, entries, u"^问候^第2课^再见^", true, true, true},
        {"random bytes, no lesson file", noise, 0, entries, nullptr, true, true, false},
        {"empty", QByteArray(), 2, {}, u"^第1课^第2课^", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::files::deleteFile(path + QStringLiteral(".damaged"));
        platform::files::deleteFile(studyList);
        if (!c.study.isEmpty()) {
            writeRtf(studyList, c.study);
        }
        makeFolder(QStringLiteral("\\Book\\") + course);
        for (int n = 1; n <= 3; ++n) {
            const QString lesson = QStringLiteral(u"\\Book\\四年级上册点读版\\%1.dat").arg(n);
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
        takeUnrebuiltBookListCopies();
        const auto text = readBookListFile(course);
        EXPECT_EQ(text.has_value(), c.list != nullptr);
        if (c.list) {
            EXPECT_EQ(*text, QString::fromUtf16(c.list));
            EXPECT_EQ(read(path), QString::fromUtf16(c.list)) << "the live file, saved so";
        } else {
            EXPECT_FALSE(exists(path)) << "missing, as it is treated";
        }
        EXPECT_EQ(exists(path + QStringLiteral(".damaged")), c.damaged);
        if (c.damaged) {
            EXPECT_EQ(bytes(path + QStringLiteral(".damaged")), c.bytes) << "byte for byte";
        }
        const QStringList rebuilt = takeLostBookListCopies();
        const QStringList unrebuilt = takeUnrebuiltBookListCopies();
        EXPECT_EQ(rebuilt.size(), c.told && c.rebuilt ? 1 : 0);
        EXPECT_EQ(unrebuilt.size(), c.told && !c.rebuilt ? 1 : 0);
        const QStringList told = rebuilt + unrebuilt;
        if (c.told && !told.isEmpty()) {
            EXPECT_EQ(told[0], platform::files::resolve(path) + QStringLiteral(".damaged"));
        }
        // A second read keeps nothing more aside and tells nothing more.
        readBookListFile(course);
        EXPECT_FALSE(exists(path + QStringLiteral(".damaged.2")));
        EXPECT_TRUE(takeLostBookListCopies().isEmpty());
        EXPECT_TRUE(takeUnrebuiltBookListCopies().isEmpty());
    }
    // A copy removed before the learner is told is named nowhere: it can no longer be found.
    for (const int lessonFiles : {2, 0}) {
        SCOPED_TRACE(lessonFiles);
        if (lessonFiles == 0) {
            for (int n = 1; n <= 3; ++n) {
                platform::files::deleteFile(
                    QStringLiteral(u"\\Book\\四年级上册点读版\\%1.dat").arg(n));
            }
        }
        platform::files::deleteFile(path + QStringLiteral(".damaged"));
        ASSERT_TRUE(platform::files::writeBytes(path, noise));
        readBookListFile(course);
        ASSERT_TRUE(exists(path + QStringLiteral(".damaged")));
        platform::files::deleteFile(path + QStringLiteral(".damaged"));
        EXPECT_TRUE(takeLostBookListCopies().isEmpty());
        EXPECT_TRUE(takeUnrebuiltBookListCopies().isEmpty());
    }
}

// A missing list of a course whose folder holds lessons is made for the course tree from the
// study list's titles, then plain ones, and saved; with no lesson file there is nothing to list.
// No file was there: nothing is kept aside or told.
TEST_F(BookListFileTest, AMissingCourseListIsMadeFromTheLessonFilesForTheTree) {
    const QString course = QStringLiteral(u"四年级上册点读版");
    const QString path = bookListFilePath(course);
    EXPECT_FALSE(readOrRebuildBookListFile(course).has_value()) << "no folder, no list";
    makeFolder(QStringLiteral(u"\\Book\\四年级上册点读版"));
    EXPECT_FALSE(readOrRebuildBookListFile(course).has_value()) << "no lesson file, no list";
    EXPECT_FALSE(exists(path));
    for (int n : {1, 3}) {
        writePlain(QStringLiteral(u"\\Book\\四年级上册点读版\\%1.dat").arg(n),
                   QStringLiteral("*a#b#*"));
    }
    writeRtf(QStringLiteral(u"\\setting\\studylist\\四年级上册点读版.dat"),
             QStringLiteral(u"*Hello") + lessons::studyListTemplate() + QLatin1Char('*'));
    EXPECT_FALSE(readBookListFile(course).has_value()) << "only the tree's read makes it";
    const auto made = readOrRebuildBookListFile(course);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(*made, QStringLiteral(u"^Hello^第2课^第3课^"));
    EXPECT_EQ(read(path), *made);
    EXPECT_FALSE(exists(path + QStringLiteral(".damaged")));
    EXPECT_TRUE(takeLostBookListCopies().isEmpty());
    EXPECT_TRUE(takeUnrebuiltBookListCopies().isEmpty());
}

}  // namespace
}  // namespace Didede::catalogue
