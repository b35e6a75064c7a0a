// The page's play icons and word card as a learner uses them: a click on a sentence's icon plays
// that sentence in the chosen engine; a right click on a word shows its card beside the pointer
// with its sound.
#include <gtest/gtest.h>

#include <QCursor>

#include "lumeno/dictionary/word_dictionary.h"
#include "lumeno/fulltext/form2_fixture.h"
#include "lumeno/phonetic/form19.h"
#include "lumeno/shell/engine_hosts.h"
#include "platform/files/paths.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"

namespace lumeno {
namespace {

using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;
using platform::testing::click;
using testing::lessonOf;

class FullTextCardTest : public testing::FullTextTest {
  protected:
    // Opens the window in layout 2 with play icons on `lesson`, engine `engine`.
    Form2& openWith(const QString& lesson, const char* engine = "1",
                    const QString& dictionary = {}) {
        settings[12] = QStringLiteral("False");  // icons, not numbers
        beginOn(lesson, engine, dictionary);
        Form2& window = open();
        media.clearLog();
        return window;
    }
    // The lesson player's position in seconds in the engine in use.
    static double position() {
        Form6& main = form6();
        if (main.Option2.value()) {
            return static_cast<double>(form16().RealAudio1().position()) / 1000;
        }
        if (main.Option5.value()) {
            return static_cast<double>(main.MMControl1.position()) / 1000;
        }
        return form14().WindowsMediaPlayer1().currentPosition();
    }
    // The page member whose caption is `caption` (0 when none).
    static int labelOf(Form2& w, const QString& caption) {
        for (int i = 1; i < w.Label1.count(); ++i) {
            if (w.Label1(i).caption() == caption) {
                return i;
            }
        }
        return 0;
    }
    static int labelOf(Form2& w, const char* caption) {
        return labelOf(w, QString::fromUtf8(caption));
    }
    // How often a sound whose file name ends in `name` was opened by any engine.
    int opens(const QString& name) const {
        int count = 0;
        for (const QString& line : media.log()) {
            if (line.contains(QStringLiteral(" open ")) &&
                line.contains(QStringLiteral("/") + name + QLatin1Char('"'))) {
                ++count;
            }
        }
        return count;
    }
    // The meaning as the card shows it.
    static QString meaningShown(Form2& w) {
        QString text;
        for (const int k : w.WordChineseLabel.indexes()) {
            if (k > 0 && w.WordChineseLabel(k).isVisible()) {
                text += w.WordChineseLabel(k).caption();
            }
        }
        return text;
    }
    // Puts the pointer at `x`, `y` twips inside the window.
    static void pointAt(Form2& w, float x, float y) {
        const float perPixel = platform::forms::Screen::twipsPerPixelX();
        QCursor::setPos(int((w.left() + x) / perPixel), int((w.top() + y) / perPixel));
    }
};

struct EngineCode {
    const char* name;
    const char* code;  // 播放器
};
const EngineCode kEngineCodes[] = {{"media player", "1"}, {"MCI", "3"}, {"RealAudio", "2"}};

TEST_F(FullTextCardTest, AnIconPlaysItsOwnSentenceWhateverTheReadCount) {
    for (const auto& engine : kEngineCodes) {
        SCOPED_TRACE(engine.name);
        platform::forms::Forms::reset();
        settings[1] = QStringLiteral("0");  // reads 0: the icon plays all the same
        Form2& w = openWith(lessonOf(3), engine.code);
        Form6& main = form6();
        main.PlayNum = 5;
        main.rPlayNum = 5;
        // The icons of sentences 2 and 3 stand at their first runs; icon 0 is sentence 1's.
        const QList<int> icons = w.Image8.indexes();
        ASSERT_EQ(icons.size(), 3);
        click(w.Image8(icons[1]));
        EXPECT_DOUBLE_EQ(main.kv1.toVal(), 20);
        EXPECT_DOUBLE_EQ(main.kv2.toVal(), 22);
        EXPECT_DOUBLE_EQ(main.rv1.toVal(), 20);
        EXPECT_DOUBLE_EQ(main.rv2.toVal(), 22);
        EXPECT_EQ(w.Label17.caption(), QStringLiteral("第2句。"));
        EXPECT_EQ(w.Label17.toolTipText(), QStringLiteral("第2句。"));
        EXPECT_EQ(main.PlayNum.toVal(), 0);
        EXPECT_EQ(main.rPlayNum.toVal(), 0);
        clock.advance(1000);
        EXPECT_NEAR(position(), 21, 0.11);
        // The watcher halts it past its end.
        clock.advance(1500);
        EXPECT_GT(position(), 22);
        EXPECT_LT(position(), 22.2);
        // Icon 0 plays the first sentence.
        click(w.Image8(0));
        EXPECT_DOUBLE_EQ(main.kv1.toVal(), 10);
        EXPECT_EQ(w.Label17.caption(), QStringLiteral("第1句。"));
        // Neither the underlines nor the A-B button are touched.
        EXPECT_FALSE(w.Command6.isEnabled());
        for (int i = 1; i < w.Line5.count(); ++i) {
            EXPECT_FALSE(w.Line5(i).isVisible()) << i;
        }
    }
}

TEST_F(FullTextCardTest, AnIconPressesInAndComesBackOut) {
    Form2& w = openWith(lessonOf(2));
    const int icon = w.Image8.indexes().last();
    const float left = w.Image8(icon).left();
    const float top = w.Image8(icon).top();
    w.Image8_MouseDown(icon, vbLeftButton, 0, 0, 0);
    EXPECT_FLOAT_EQ(w.Image8(icon).left(), left + 15);
    EXPECT_FLOAT_EQ(w.Image8(icon).top(), top + 15);
    w.Image8_MouseUp(icon, vbLeftButton, 0, 0, 0);
    EXPECT_FLOAT_EQ(w.Image8(icon).left(), left);
    EXPECT_FLOAT_EQ(w.Image8(icon).top(), top);
}

TEST_F(FullTextCardTest, ARightPressOnAnIconOpensTheSpeedMenuAndPlaysNothing) {
    Form2& w = openWith(lessonOf(2));
    Form6& main = form6();
    const int icon = w.Image8.indexes().last();
    const float left = w.Image8(icon).left();
    dialogs.clearRecords();
    dialogs.queueMenuPick(QStringLiteral("慢速"));
    click(w.Image8(icon), vbRightButton);
    ASSERT_EQ(dialogs.popups().size(), 1);
    EXPECT_EQ(dialogs.popups()[0], (QStringList{"常速", "慢速"}));
    EXPECT_TRUE(form18().SlowPlay.isChecked());
    EXPECT_FLOAT_EQ(w.Image8(icon).left(), left);
    EXPECT_NE(main.kv1.toVal(), 20);
    EXPECT_EQ(w.Label17.caption(), QStringLiteral("点击句子显示中文"));
}

TEST_F(FullTextCardTest, AnIconOfADamagedSentencePlaysNothing) {
    // The second record has only four "#": its times cannot be read.
    Form2& w = openWith(QStringLiteral("*One.#一。#000# #10#12#10#12*Two.#二。#000# *"));
    Form6& main = form6();
    main.kv1 = 3;
    click(w.Image8(w.Image8.indexes().last()));
    EXPECT_DOUBLE_EQ(main.kv1.toVal(), 3);
    EXPECT_FALSE(form14().WindowsMediaPlayer1().playState() ==
                 platform::media::MediaPlayer::Playing);
}

// ---- The word card --------------------------------------------------------------------------

const char* kDictionary =
    "$look[luk]v.看$look at[luk æt]看着$good[gud]adj.好的$take care[teik kɛə]小心$";

TEST_F(FullTextCardTest, ARightClickOnAnInflectedWordShowsItsHeadwordNoteAndSound) {
    Form2& w = openWith(QStringLiteral("*He looked at me.#他看着我。#000# #1#2#1#2*"), "1",
                        QString::fromUtf8(kDictionary));
    const int word = labelOf(w, "looked");
    ASSERT_GT(word, 0);
    pointAt(w, 3000, 3000);
    click(w.Label1(word), vbRightButton);

    EXPECT_TRUE(w.Picture4.isVisible());
    EXPECT_EQ(w.Label11.caption(), QStringLiteral("look"));
    EXPECT_EQ(w.Label5.caption(), QStringLiteral("[luk]"));
    EXPECT_EQ(w.Label3.caption(), QStringLiteral("v.看"));
    EXPECT_EQ(w.Text5.text(), QStringLiteral("v.看"));
    EXPECT_EQ(meaningShown(w), QStringLiteral("v.看"));
    EXPECT_TRUE(w.WordClickPicture.isVisible());
    EXPECT_EQ(w.LookLabel.caption(), QStringLiteral("（过去式/过去分词：looked）"));
    // "look" + " " + "at" is a phrase of the dictionary.
    EXPECT_EQ(w.Label14.caption(), QStringLiteral("look at"));
    EXPECT_EQ(w.Label15.caption(), QStringLiteral("看着"));
    EXPECT_EQ(w.Card.LastCardWord, QStringLiteral("looked"));
    EXPECT_EQ(opens(QStringLiteral("words/l/look.wav")), 1);
    // At the pointer, 230 right and below; the frame round the card.
    EXPECT_NEAR(w.Picture4.left(), 3000 + 230, 15);
    EXPECT_NEAR(w.Picture4.top(), 3000 + 230, 15);
    EXPECT_FLOAT_EQ(w.Shape1.width(), w.Picture4.width());
    EXPECT_FLOAT_EQ(w.Shape1.height(), w.Picture4.height());
    EXPECT_FLOAT_EQ(w.Picture4.height(),
                    w.WordClickPicture.top() + w.WordClickPicture.height() + 15);

    // The same word again: no lookup, the sound again, the card at the new pointer.
    w.Label3.setCaption(QStringLiteral("changed"));
    pointAt(w, 1000, 1000);
    click(w.Label1(word), vbRightButton);
    EXPECT_EQ(w.Label3.caption(), QStringLiteral("changed"));
    EXPECT_EQ(opens(QStringLiteral("words/l/look.wav")), 2);
    EXPECT_NEAR(w.Picture4.left(), 1000 + 230, 15);
}

TEST_F(FullTextCardTest, APhraseTakesTheCardOfAWordTheDictionaryLacks) {
    Form2& w = openWith(QStringLiteral("*Please take care.#请小心。#000# #1#2#1#2*"), "1",
                        QString::fromUtf8(kDictionary));
    click(w.Label1(labelOf(w, "take")), vbRightButton);
    EXPECT_TRUE(w.Picture4.isVisible());
    EXPECT_EQ(w.Label11.caption(), QStringLiteral("take care"));
    EXPECT_EQ(w.Label3.caption(), QStringLiteral("小心"));
    EXPECT_EQ(w.Text5.text(), QStringLiteral("小心"));
    EXPECT_EQ(w.Label5.caption(), QString());
    EXPECT_EQ(w.Label14.caption(), QString());
    EXPECT_EQ(w.Card.LastCardWord, QStringLiteral("take care"));
    EXPECT_FLOAT_EQ(w.Picture4.width(), 1918);
    // The note follows the phrase card (its headword differs from the word).
    EXPECT_TRUE(w.WordClickPicture.isVisible());
    // The sound of the clicked word, twice: once looked up, once for the phrase's card.
    EXPECT_EQ(opens(QStringLiteral("words/t/take.wav")), 2);
}

TEST_F(FullTextCardTest, OnlyARightReleaseOnAWordShowsACardAndEveryPressHidesIt) {
    Form2& w = openWith(QStringLiteral("*Good, 2 me.#好。#000# #1#2#1#2*"), "2",
                        QString::fromUtf8(kDictionary));
    click(w.Label1(labelOf(w, "Good")), vbRightButton);
    ASSERT_TRUE(w.Picture4.isVisible());
    // A capitalised word whose entry is in lower case: no note.
    EXPECT_EQ(w.Label11.caption(), QStringLiteral("good"));
    EXPECT_FALSE(w.WordClickPicture.isVisible());
    EXPECT_EQ(opens(QStringLiteral("words/g/good.wav")), 1);
    // A separator and the end label: the press hides the card, no card follows.
    click(w.Label1(labelOf(w, ", 2 ")), vbRightButton);
    EXPECT_FALSE(w.Picture4.isVisible());
    click(w.Label1(w.Label1.count() - 1), vbRightButton);
    EXPECT_FALSE(w.Picture4.isVisible());
    // A left release on a word shows no card.
    click(w.Label1(labelOf(w, "me")), vbLeftButton);
    EXPECT_FALSE(w.Picture4.isVisible());
}

TEST_F(FullTextCardTest, AWordWithoutEntryShowsItselfAndNotFound) {
    Form2& w = openWith(QStringLiteral("*Zebras run.#斑马跑。#000# #1#2#1#2*"), "1",
                        QString::fromUtf8(kDictionary));
    click(w.Label1(labelOf(w, "run")), vbRightButton);
    EXPECT_EQ(w.Label11.caption(), QStringLiteral("run"));
    EXPECT_EQ(w.Label5.caption(), QString());
    EXPECT_EQ(meaningShown(w), kWordNotFoundMeaning);
    EXPECT_FALSE(w.WordClickPicture.isVisible());
    EXPECT_EQ(opens(QStringLiteral("words/r/run.wav")), 1);
}

TEST_F(FullTextCardTest, NearTheRightAndBottomEdgesTheCardOpensLeftAndAbove) {
    Form2& w =
        openWith(QStringLiteral("*Good.#好。#000# #1#2#1#2*"), "1", QString::fromUtf8(kDictionary));
    pointAt(w, w.width() - 300, w.height() - 300);
    click(w.Label1(labelOf(w, "Good")), vbRightButton);
    ASSERT_TRUE(w.Picture4.isVisible());
    EXPECT_NEAR(w.Picture4.left() + w.Picture4.width(), w.width() - 300, 15);
    EXPECT_NEAR(w.Picture4.top() + w.Picture4.height(), w.height() - 300 - 210, 15);
}

TEST_F(FullTextCardTest, TheEditedMeaningIsWrittenToTheDictionary) {
    Form2& w =
        openWith(QStringLiteral("*Good.#好。#000# #1#2#1#2*"), "1", QString::fromUtf8(kDictionary));
    click(w.Label1(labelOf(w, "Good")), vbRightButton);
    click(w.WordChineseLabel(1));
    EXPECT_TRUE(w.Text5.isVisible());
    EXPECT_EQ(w.Text5.selLength(), 6);
    w.Text5.setText(QStringLiteral("adj.好$的"));
    w.Text5_LostFocus();
    EXPECT_FALSE(w.Text5.isVisible());
    EXPECT_EQ(meaningShown(w), QStringLiteral("adj.好＄的"));
    EXPECT_TRUE(form6().ciku.contains(QStringLiteral("$good[gud]adj.好＄的$")));
    QString stored;
    ASSERT_TRUE(ReadWordDictionary(&stored));
    EXPECT_TRUE(stored.contains(QStringLiteral("$good[gud]adj.好＄的$")));
}

TEST_F(FullTextCardTest, AClickOnTheCardsPhoneticShowsThePhoneticChart) {
    Form2& w = openWith(QStringLiteral("*He looked at me.#他看着我。#000# #1#2#1#2*"), "1",
                        QString::fromUtf8(kDictionary));
    pointAt(w, 3000, 3000);
    click(w.Label1(labelOf(w, "looked")), vbRightButton);
    EXPECT_FALSE(form19().isLoaded());
    click(w.Label5);
    EXPECT_TRUE(form19().isVisible());
    EXPECT_TRUE(w.isVisible());
}

TEST_F(FullTextCardTest, ThePageWordCheckReportsWhatIsMissing) {
    Form2& w = openWith(QStringLiteral("*Good zebras.#好斑马。#000# #1#2#1#2*"), "1",
                        QString::fromUtf8("$good[gud]adj.好的$zebra[]斑马$"));
    dialogs.clearRecords();
    w.Command8_Click();
    QStringList texts;
    for (const auto& message : dialogs.messages()) {
        texts << message.text;
    }
    // good: no sound file; zebras → zebra: no phonetic, no sound file.
    EXPECT_EQ(texts, (QStringList{"没有语音！", "没有音标！", "没有语音！"}));
    EXPECT_TRUE(w.Picture4.isVisible());
    EXPECT_EQ(w.Label11.caption(), QStringLiteral("zebra"));
}

}  // namespace
}  // namespace lumeno
