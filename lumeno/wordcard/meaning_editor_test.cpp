// The meaning editor of the word card: a click on the meaning opens it with the meaning selected,
// and every loss of focus writes the entry the card shows, at its place, into the dictionary text
// and the dictionary file.
#include "lumeno/dictionary/word_dictionary.h"
#include "lumeno/wordcard/word_card_fixture.h"
#include "platform/files/text_file.h"

namespace lumeno {
namespace {

using platform::testing::click;
using testing::WordCardTest;

const char* const kDictionary = "$bank[bæŋk]n. 岸$bank[bæŋk]n. 岸$cat[kæt]n. 猫$odd[od n. 奇数$";

class MeaningEditorTest : public WordCardTest {
  protected:
    // Opens the card of `word` in `sentence` with kDictionary stored as plain text.
    Form1& cardOf(const char* sentence, const char* word) {
        Form1& w = openOn(sentence, kDictionary);
        writePlain(kWordDictionaryFile, QString::fromUtf8(kDictionary));
        form6().ciku = QString::fromUtf8(kDictionary);
        release(w, labelOf(w, word));
        return w;
    }
    // Opens the editor by a click on the meaning, types `meaning` over it and leaves the box.
    static void edit(Form1& w, const QString& meaning) {
        click(w.WordChineseLabel(1));
        w.Text6.setText(meaning);
        w.Text6_LostFocus();
    }
};

TEST_F(MeaningEditorTest, AClickOnTheMeaningOpensTheEditorWithTheMeaningSelected) {
    Form1& w = cardOf("The bank.", "bank");
    EXPECT_FALSE(w.Text6.isVisible());
    click(w.WordChineseLabel(2));
    EXPECT_TRUE(w.Text6.isVisible());
    EXPECT_EQ(w.Text6.text(), QStringLiteral("n. 岸"));
    EXPECT_EQ(w.Text6.selStart(), 0);
    EXPECT_EQ(w.Text6.selLength(), 4);
    EXPECT_FLOAT_EQ(w.Text6.width(), w.Picture1.width() - w.Text6.left() - 30);
}

TEST_F(MeaningEditorTest, ACommitRewritesOnlyTheShownEntryAndSavesTheFile) {
    struct Case {
        const char* name;
        const char* sentence;
        const char* word;
        const char* typed;
        const char* dictionary;  // afterwards, in memory and in the file
        const char* shown;       // the card's meaning afterwards
    };
    const Case cases[] = {
        {"the first of two equal entries", "The bank.", "bank", "n. 河岸",
         "$bank[bæŋk]n. 河岸$bank[bæŋk]n. 岸$cat[kæt]n. 猫$odd[od n. 奇数$", "n. 河岸"},
        {"unchanged", "A cat.", "cat", "n. 猫", kDictionary, "n. 猫"},
        {"a typed \"$\" stays inside the meaning", "A cat.", "cat", "n. 猫$v. 抓",
         "$bank[bæŋk]n. 岸$bank[bæŋk]n. 岸$cat[kæt]n. 猫＄v. 抓$odd[od n. 奇数$", "n. 猫＄v. 抓"},
        {"a line break is kept", "A cat.", "cat", "n. 猫\r\nv. 抓",
         "$bank[bæŋk]n. 岸$bank[bæŋk]n. 岸$cat[kæt]n. 猫\r\nv. 抓$odd[od n. 奇数$",
         "n. 猫\r\nv. 抓"},
        {"a word without entry adds none", "A dog.", "dog", "n. 狗", kDictionary, "n. 狗"},
        {"an entry without \"]\"", "Odd.", "Odd", "奇", kDictionary, "奇"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& w = cardOf(c.sentence, c.word);
        edit(w, QString::fromUtf8(c.typed));
        EXPECT_EQ(form6().ciku, QString::fromUtf8(c.dictionary));
        QByteArray bytes;
        ASSERT_TRUE(platform::files::readBytes(kWordDictionaryFile, &bytes));
        EXPECT_TRUE(bytes.startsWith("{\\rtf"));  // rewritten, as RTF, even when unchanged
        EXPECT_EQ(read(kWordDictionaryFile), QString::fromUtf8(c.dictionary));
        EXPECT_FALSE(w.Text6.isVisible());
        EXPECT_EQ(w.Label9.caption(), QString::fromUtf8(c.shown));
        EXPECT_EQ(meaningShown(w), QString::fromUtf8(c.shown));
        EXPECT_TRUE(dialogs.messages().isEmpty());
    }
}

TEST_F(MeaningEditorTest, TheNextLookupFindsTheNewMeaningWithoutAReload) {
    Form1& w = cardOf("A cat and a bank.", "cat");
    edit(w, QStringLiteral("n. 小猫"));
    release(w, labelOf(w, "bank"));
    EXPECT_EQ(meaningShown(w), QStringLiteral("n. 岸"));
    release(w, labelOf(w, "cat"));
    EXPECT_EQ(meaningShown(w), QStringLiteral("n. 小猫"));
    // A second edit of the same card rewrites the entry as it now stands.
    edit(w, QStringLiteral("n. 猫咪"));
    EXPECT_EQ(read(kWordDictionaryFile),
              QStringLiteral("$bank[bæŋk]n. 岸$bank[bæŋk]n. 岸$cat[kæt]n. 猫咪$odd[od n. 奇数$"));
}

TEST_F(MeaningEditorTest, AFailedSaveIsToldAndTheNextCommitSavesAgain) {
    Form1& w = cardOf("A cat.", "cat");
    platform::files::interruptNextWritesForTesting(1);
    edit(w, QStringLiteral("n. 小猫"));
    platform::files::interruptNextWritesForTesting(0);
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
    EXPECT_TRUE(dialogs.lastMessage().text.contains(QStringLiteral("dkl.ocb")))
        << dialogs.lastMessage().text.toStdString();
    EXPECT_EQ(read(kWordDictionaryFile), QString::fromUtf8(kDictionary));  // the old file stays
    EXPECT_TRUE(form6().ciku.contains(QStringLiteral("$cat[kæt]n. 小猫$")));

    edit(w, QStringLiteral("n. 小猫"));
    EXPECT_EQ(dialogs.messages().size(), 1);
    EXPECT_TRUE(read(kWordDictionaryFile).contains(QStringLiteral("$cat[kæt]n. 小猫$")));
}

}  // namespace
}  // namespace lumeno
