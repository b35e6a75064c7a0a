// The word card's corrections on a copy of the sample folder, walked as a learner makes them: a
// word of the full text clicked, "修改词义" or "修改音标" of its card, the text typed and Enter;
// then the new-word list, a rebuild of the list, a restart, and the user word dictionary file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "Didede/dictionary/word_data.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/forms/form.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/testing/copy_tree.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/scripted_dialogs.h"
#include "platform/testing/simulated_media.h"
#include "platform/testing/user_actions.h"
#include "platform/testing/virtual_clock.h"

namespace {

namespace files = platform::files;
using Didede::Form1;
using Didede::WordPictureForm;

class SampleWordEdits : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(platform::testing::copyTree(QStringLiteral(SAMPLE_DIDEDE_DIR), dir_.path()));
        files::setProgramFolder(dir_.path());
        platform::forms::Forms::reset();
        platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1280, 800),
                                                      QRect(0, 0, 1280, 800));
        setFullText();
    }
    void TearDown() override {
        platform::forms::Forms::reset();
        platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
        files::setProgramFolder(QString());
    }
    // The start in the full text (settings value 3 is the mode).
    static void setFullText() {
        const QString path = QStringLiteral("\\SETTING\\SetFile.dat");
        QStringList values = common::readTextFile(path).split(QLatin1Char('/'));
        ASSERT_GT(values.size(), 3);
        values[2] = QStringLiteral("1");
        ASSERT_TRUE(common::writeTextFile(path, values.join(QLatin1Char('/'))));
    }
    Form1& started() {
        Form1& f = platform::forms::Forms::get<Form1>();
        f.show();
        clock.advance(2000);
        return f;
    }
    // The program ended through its exit and started again.
    Form1& restarted(Form1& f) {
        f.ExitCommand_Click();
        platform::forms::Forms::reset();
        return started();
    }
    // The full-text label of `word` clicked: its card shows.
    static WordPictureForm& cardOf(Form1& f, const QString& word) {
        for (int i = 1; i <= static_cast<int>(f.AllWordCount.toVal()); ++i) {
            if (f.AllWordTextLabel(i).caption() == word) {
                platform::testing::click(f.AllWordTextLabel(i), platform::forms::vbRightButton);
                break;
            }
        }
        WordPictureForm& card = Didede::wordPictureForm();
        EXPECT_EQ(card.WordEnglishTextLabel.caption().compare(word, Qt::CaseInsensitive), 0);
        return card;
    }
    // "修改词义" (0) or "修改音标" (1) of the card's menu, `text` typed over the selection, Enter.
    void edit(Form1& f, int item, const QString& text) {
        // The menu is the card's: the card is the active window when its editor opens.
        QApplication::setActiveWindow(Didede::wordPictureForm().widget());
        Didede::form2().EditSet_Click(item);
        platform::forms::TextBox& box = Didede::wordPictureForm().Text1(item == 0 ? 6 : 4);
        ASSERT_TRUE(box.isVisible());
        platform::testing::typeText(box, text);
        platform::testing::pressKey(box, platform::forms::vbKeyReturn);
        clock.advance(300);
        EXPECT_FALSE(box.isVisible());
        (void)f;
    }
    // The new-word list's row of `word` (0 when none).
    static int rowOf(Form1& f, const QString& word) {
        for (int i = 1; i <= static_cast<int>(f.WordListCount.toVal()); ++i) {
            if (f.WordEnglishLabel(i).caption().compare(word, Qt::CaseInsensitive) == 0) {
                return i;
            }
        }
        return 0;
    }
    static QString libText() { return common::readTextFile(Didede::dictionary::kWordDataFile); }

    platform::testing::VirtualClock clock;
    platform::testing::ScriptedDialogs dialogs;
    platform::testing::SimulatedMedia media;

  private:
    QTemporaryDir dir_;
};

TEST_F(SampleWordEdits, AnEditedMeaningStaysWithItsWordInTheListAfterARebuildAndARestart) {
    Form1& f = started();
    ASSERT_EQ(f.ModeIndex.toVal(), 1);
    // Two words met before: each has its entry in the file.
    cardOf(f, QStringLiteral("Lily"));
    cardOf(f, QStringLiteral("Sam"));
    const int school = rowOf(f, QStringLiteral("school"));
    const int goodbye = rowOf(f, QStringLiteral("goodbye"));
    ASSERT_GT(school, 0);
    ASSERT_GT(goodbye, 0);
    const QString goodbyeMeaning = f.WordChineseLabel(goodbye).caption();

    WordPictureForm& card = cardOf(f, QStringLiteral("school"));
    edit(f, 0, QStringLiteral("n. 学校，学院"));
    EXPECT_EQ(card.WordChineseTextLabel.caption(), QStringLiteral("n. 学校，学院"));
    EXPECT_EQ(f.WordChineseLabel(school).caption(), QStringLiteral("n. 学校，学院"));
    EXPECT_EQ(f.WordChineseLabel(goodbye).caption(), goodbyeMeaning) << "another row";
    // Longer than the column was, the meaning shows whole.
    platform::testing::paintNow();
    EXPECT_TRUE(platform::testing::fullyVisible(f.WordChineseLabel(school)))
        << platform::testing::notFullyVisible(f.WordChineseLabel(school)).toStdString();
    EXPECT_TRUE(libText().contains(QStringLiteral("school[")));
    EXPECT_TRUE(libText().contains(QStringLiteral("]n. 学校，学院$")));

    // The list made again keeps the edit on its row.
    f.LoadWordList();
    EXPECT_EQ(f.WordChineseLabel(rowOf(f, QStringLiteral("school"))).caption(),
              QStringLiteral("n. 学校，学院"));

    // After a restart the card and the list show it, and the file kept every entry.
    Form1& g = restarted(f);
    EXPECT_EQ(g.WordChineseLabel(rowOf(g, QStringLiteral("school"))).caption(),
              QStringLiteral("n. 学校，学院"));
    WordPictureForm& again = cardOf(g, QStringLiteral("school"));
    EXPECT_EQ(again.WordChineseTextLabel.caption(), QStringLiteral("n. 学校，学院"));
    cardOf(g, QStringLiteral("Goodbye"));
    const QString lib = libText();
    for (const char* word : {"$Lily[", "$Sam[", "$school[", "$goodbye["}) {
        EXPECT_TRUE(lib.contains(QLatin1String(word), Qt::CaseInsensitive)) << word;
    }
}

// "修改音标" with the keypad: letters typed, a key of each row clicked on the screen (where a
// click moves the focus), Enter; the list, a restart and the file keep the new phonetic.
TEST_F(SampleWordEdits, APhoneticTypedWithTheKeypadIsKeptOnTheCardTheListAndAfterARestart) {
    Form1& f = started();
    const int school = rowOf(f, QStringLiteral("school"));
    ASSERT_GT(school, 0);
    WordPictureForm& card = cardOf(f, QStringLiteral("school"));
    // The learner's click on the card's menu makes the card the active window.
    platform::testing::paintNow();
    QApplication::setActiveWindow(card.widget());
    Didede::form2().EditSet_Click(1);
    platform::testing::paintNow();
    platform::forms::TextBox& box = card.Text1(4);
    ASSERT_TRUE(box.isVisible());
    ASSERT_TRUE(card.Picture7(48).isVisible());
    platform::testing::typeText(box, QStringLiteral("sku:l"));
    platform::testing::clickOnScreen(card.Label1(210));  // the symbol of "2"
    platform::testing::clickOnScreen(card.Label1(6));    // the digit "1"
    ASSERT_TRUE(box.isVisible()) << "a key leaves the box open";
    EXPECT_EQ(box.text(), QStringLiteral("sku:l21"));
    platform::testing::pressKey(box, platform::forms::vbKeyReturn);
    clock.advance(300);
    EXPECT_FALSE(box.isVisible());
    EXPECT_FALSE(card.Picture7(48).isVisible());
    EXPECT_EQ(card.WordPronTextLabel.caption(), QStringLiteral("sku:l21"));
    EXPECT_EQ(f.WordPronLabel(school).caption(), QStringLiteral("[sku:l21]"));
    EXPECT_TRUE(libText().contains(QStringLiteral("school[sku:l21]")));

    Form1& g = restarted(f);
    EXPECT_EQ(g.WordPronLabel(rowOf(g, QStringLiteral("school"))).caption(),
              QStringLiteral("[sku:l21]"));
    EXPECT_EQ(cardOf(g, QStringLiteral("school")).WordPronTextLabel.caption(),
              QStringLiteral("sku:l21"));
}

}  // namespace
