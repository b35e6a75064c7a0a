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

}  // namespace
}  // namespace Didede::catalogue
