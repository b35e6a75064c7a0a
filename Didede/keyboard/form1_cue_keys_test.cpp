// The function-key cues as the learner meets them: the whole word shown by F5 and its price by
// the sentence's test words (never below 0), F5 pressed again going on in practice only, the
// first-letters cue cycling through the word, the word fill's first letters with "提示字母", the
// whole-sentence view left by a letter but not by F9, the key-sentence manager's message in a
// filtered view, the full text's keys, and the keys that only set their state in the other modes.
#include "Didede/catalogue/key_sentence_manager_window.h"
#include "Didede/dictionary/text_view_window.h"
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/keyboard/keyboard_fixture.h"

namespace Didede {
namespace {

using CueKeys = KeyboardTest;
using namespace platform::forms;

constexpr int kF2 = 113;
constexpr int kF5 = 116;

// The brightness of a colour, 0 to 255.
int luma(int colour) {
    return (299 * (colour & 0xFF) + 587 * ((colour >> 8) & 0xFF) + 114 * ((colour >> 16) & 0xFF)) /
           1000;
}
// A word shown on its cover can be read: its text far from the cover's brightness.
void expectReadable(const Label& word) {
    EXPECT_GE(std::abs(luma(word.foreColor()) - luma(word.backColor())), 125)
        << std::hex << word.foreColor() << " on " << word.backColor();
}

// The card word every cue of these tests is about.
void cardWord(const QString& word) {
    wordPictureForm().WordEnglishTextLabel.setCaption(word);
}

TEST_F(CueKeys, TheFirstF5ShowsTheWholeWordAndCostsByTheSentencesTestWords) {
    const struct {
        const char* name;
        int mode;
        int testWords;
        const char* scoreBefore;
        const char* scoreAfter;
    } cases[] = {
        {"dictation, 4 words", 4, 4, "100", "85"},
        {"dictation, 8 words", 4, 8, "100", "90"},
        {"dictation, 12 words", 4, 12, "100", "95"},
        {"dictation, 10 points left", 4, 4, "10", "0"},
        {"reverse, 6 words", 11, 6, "100", "90"},
        {"reverse, 5 points left", 11, 11, "5", "0"},
        {"recall costs nothing", 8, 4, "100", "100"},
    };
    Form1& f = lessonOf(3, 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int testMode : {0, 1}) {
            f.ModeIndex = c.mode;
            showSentence(f, 2);
            f.WriteTestMode = testMode;
            f.TestWordCount = c.testWords;
            f.SenFractionLabel.setCaption(QString::fromLatin1(c.scoreBefore));
            f.WordCueCountLabel.setCaption(QStringLiteral("0"));
            f.CueWordTextLabel.setCaption(QString());
            f.WordCuePicture.setVisible(false);
            f.Picture7(5).setVisible(false);
            f.Picture7(2).setVisible(false);
            f.BackIndex = 1;
            f.BackLabel(1).setForeColor(0xffffff);
            cardWord(QStringLiteral("word1"));
            key(f, kF5);
            EXPECT_EQ(f.FillDoneKey.toVal(), 8);
            EXPECT_EQ(f.SenFractionLabel.caption(), QString::fromLatin1(c.scoreAfter));
            EXPECT_EQ(f.WordCueCountLabel.caption(),
                      c.mode == 8 ? QStringLiteral("0") : QStringLiteral("1"));
            EXPECT_TRUE(f.WordCuePicture.isVisible());
            EXPECT_EQ(f.CueWordTextLabel.caption(),
                      wordPictureForm().WordEnglishTextLabel.caption());
            if (c.mode == 11) {
                // Revealed on the cover that still marks it as the blank.
                EXPECT_EQ(f.BackLabel(1).backColor(), f.Label1(220).backColor());
                expectReadable(f.BackLabel(1));
                EXPECT_TRUE(f.Picture7(24).isVisible()) << "with its cue marks";
            }
            EXPECT_EQ(f.f.toVal(), 2);
        }
    }
}

TEST_F(CueKeys, F5PressedAgainGoesOnInPracticeOnly) {
    Form1& f = lessonOf(3, 4);
    for (int mode : {4, 11}) {
        for (int testMode : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", test " << testMode);
            f.ModeIndex = mode;
            showSentence(f, 2);
            f.WriteTestMode = testMode;
            f.TestWordCount = 4;
            f.SenFractionLabel.setCaption(QStringLiteral("100"));
            f.Picture7(5).setVisible(false);
            f.Picture7(2).setVisible(false);
            f.BackIndex = 1;
            f.BackText.setText(QStringLiteral("wo"));
            cardWord(QStringLiteral("word1"));
            // The whole word shows already (as the first F5 left the cue panel).
            f.CueWordTextLabel.setCaption(QStringLiteral("word1"));
            f.SenWordCount = 2;
            f.Label1(220).setBackColor(0xC0C0C0);
            const int cover = f.Label1(220).backColor();
            ASSERT_NE(cover, f.AllWordTextPicture.backColor());
            f.BackLabel(2).setBackColor(cover);
            f.BackLabel(2).setForeColor(0);
            const double word = f.WriteWordIndex.toVal();
            key(f, kF5);
            EXPECT_EQ(f.SenFractionLabel.caption(), QStringLiteral("100")) << "no second price";
            if (testMode == 1) {
                // Nothing moves in a test.
                EXPECT_EQ(f.WriteWordIndex.toVal(), word);
                EXPECT_EQ(f.BackText.text(), QStringLiteral("wo"));
                EXPECT_EQ(f.BackIndex.toVal(), 1);
            } else if (mode == 4) {
                // The box moves on to the next word.
                EXPECT_GT(f.WriteWordIndex.toVal(), word);
            } else {
                // The blank is accepted: the next one, its marks gone, the covers kept.
                EXPECT_EQ(f.BackIndex.toVal(), 2);
                EXPECT_TRUE(f.BackText.text().isEmpty());
                EXPECT_EQ(f.BackLabel(1).backColor(), f.AllWordTextPicture.backColor());
                EXPECT_EQ(f.BackLabel(1).foreColor(), 0);
                EXPECT_EQ(f.BackLabel(2).foreColor(), cover) << "a covered word stays unreadable";
            }
            EXPECT_EQ(f.f.toVal(), 2);
        }
    }
    // With the sentence finished, F5 in dictation practice goes on to the next sentence, and
    // only there: no cue of the new sentence's first word is shown or charged.
    f.ModeIndex = 4;
    showSentence(f, 2);
    f.WriteTestMode = 0;
    f.Picture7(5).setVisible(true);
    f.WordCuePicture.setVisible(false);
    f.SenFractionLabel.setCaption(QStringLiteral("100"));
    f.CueWordTextLabel.setCaption(QString());
    key(f, kF5);
    EXPECT_EQ(f.f.toVal(), 3);
    EXPECT_FALSE(f.WordCuePicture.isVisible());
    EXPECT_EQ(f.SenFractionLabel.caption(), QStringLiteral("100"));
}

TEST_F(CueKeys, F2ShowsOneLetterMoreEachTimeAndStartsAgainAfterTheWord) {
    Form1& f = lessonOf(3, 4);
    showSentence(f, 2);
    cardWord(QStringLiteral("apple"));
    for (int mode : {4, 11, 8}) {
        SCOPED_TRACE(mode);
        f.ModeIndex = mode;
        f.wnt = 0;
        f.SenFractionLabel.setCaption(QStringLiteral("100"));
        f.TestWordCount = 4;
        QList<int> shown;
        for (int press = 0; press < 7; ++press) {
            key(f, kF2);
            shown << static_cast<int>(f.wnt.toVal());
        }
        EXPECT_EQ(shown, QList<int>({1, 2, 3, 4, 5, 1, 2}));
        // Letter cues cost their price through the cue counter, in the two dictations only.
        EXPECT_EQ(f.SenFractionLabel.caption(),
                  mode == 8 ? QStringLiteral("100") : QStringLiteral("79"));
    }
}

TEST_F(CueKeys, TheFirstF2OfTheWordFillShowsTwoLettersWhenTheFirstIsGivenAlready) {
    Form1& f = lessonOf(3, 9);
    showSentence(f, 2);
    cardWord(QStringLiteral("apple"));
    for (bool letterTicked : {false, true}) {
        SCOPED_TRACE(letterTicked);
        form2().CurrentWordFrist.setChecked(letterTicked);
        f.wnp = 0;
        f.WordCueUsed = false;
        key(f, kF2);
        EXPECT_EQ(f.CurrentWordTextLabel(3).caption(),
                  letterTicked ? QStringLiteral("ap   ") : QStringLiteral("a   "));
        EXPECT_TRUE(f.WordCueUsed);
        key(f, kF2);
        EXPECT_EQ(f.CurrentWordTextLabel(3).caption(),
                  letterTicked ? QStringLiteral("app   ") : QStringLiteral("ap   "));
    }
}

TEST_F(CueKeys, F11ShowsTheChineseOfEachModeInPlaceOfItsHint) {
    constexpr int kF11 = 122;
    Form1& f = lessonOf(3, 4);
    const struct {
        int mode;
        platform::forms::Label* shown;
        platform::forms::Label* hidden;
    } cases[] = {
        {4, &f.WriteWordChineseLabel, &f.Label1(115)},
        {11, &f.Label1(116), &f.Label1(117)},
        {9, &f.Label1(118), &f.Label1(119)},
        {6, &f.VoiceChineseTextLabel, &f.Label1(151)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        f.ModeIndex = c.mode;
        showSentence(f, 2);
        c.shown->setVisible(false);
        c.hidden->setVisible(true);
        key(f, kF11);
        EXPECT_TRUE(c.shown->isVisible());
        EXPECT_FALSE(c.hidden->isVisible());
    }
}

TEST_F(CueKeys, F1InTheWordFillShowsTheMeaningWithTwoBlanksAfterIt) {
    Form1& f = lessonOf(3, 9);
    showSentence(f, 2);
    cardWord(QStringLiteral("apple"));
    wordPictureForm().WordChineseTextLabel.setCaption(QStringLiteral("n. 苹果"));
    f.CurrentWordTextLabel(1).setCaption(QString());
    key(f, kF1);
    EXPECT_EQ(f.CurrentWordTextLabel(1).caption(), QStringLiteral("n. 苹果  "));
}

TEST_F(CueKeys, F10ShowsTheSentenceF9PlaysItThereAndALetterLeavesIt) {
    Form1& f = lessonOf(3, 4);
    showSentence(f, 2);
    key(f, kF10);
    EXPECT_EQ(f.WordCueCountLabel.caption(), QStringLiteral("1")) << "the whole sentence, charged";
    f.Text1(2).setVisible(true);  // the whole sentence, as the view shows it

    key(f, kF9);
    EXPECT_EQ(startsDuring(0), QStringList{QStringLiteral("2.5")});
    EXPECT_TRUE(f.Text1(2).isVisible()) << "F9 keeps the view";

    key(f, vbKeyA);
    EXPECT_FALSE(f.Text1(2).isVisible());
}

// F10 in reverse dictation shows every covered word on its cover, readable on the default blue
// and on a light cover alike; the covers still mark the blanks.
TEST_F(CueKeys, F10InReverseDictationShowsTheCoveredWordsReadably) {
    Form1& f = lessonOf(3, 11);
    for (const int cover : {platform::forms::rgb(0, 0, 255), platform::forms::rgb(192, 192, 192)}) {
        SCOPED_TRACE(cover);
        f.Label1(220).setBackColor(cover);
        showSentence(f, 2);
        const int words = static_cast<int>(f.SenWordCount.toVal());
        for (int i = 1; i <= words; ++i) {
            f.BackLabel(i).setBackColor(cover);
            f.BackLabel(i).setForeColor(cover);
        }
        key(f, kF10);
        for (int i = 1; i <= words; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(f.BackLabel(i).backColor(), cover);
            expectReadable(f.BackLabel(i));
        }
    }
}

TEST_F(CueKeys, F2InTheFullTextOpensTheKeySentenceManagerOnlyOverTheWholeLesson) {
    Form1& f = lessonOf(3, 1);
    showSentence(f, 2);
    f.ShowLessonMode = 1;
    key(f, kF2);
    ASSERT_EQ(shownMessages().size(), 1);
    EXPECT_EQ(shownMessages()[0].text, QStringLiteral("请在显示全文模式下使用重点句管理器"));
    EXPECT_EQ(shownMessages()[0].title, QStringLiteral("提示"));
    EXPECT_EQ(shownMessages()[0].icon, vbInformation);
    EXPECT_FALSE(keySentenceManagerWindow().isVisible());

    dialogs.clearRecords();
    f.ShowLessonMode = 0;
    key(f, kF2);
    EXPECT_TRUE(shownMessages().isEmpty());
    EXPECT_TRUE(keySentenceManagerWindow().isVisible());
}

TEST_F(CueKeys, TheFullTextsKeysMarkTheTextOrOpenItsPages) {
    Form1& f = lessonOf(3, 1);
    showSentence(f, 2);
    // A phrase among the full text's words, for the frames of F11 and F12.
    f.AllWordTextLabel(1).setCaption(QStringLiteral("next-door"));
    const struct {
        int key;
        const char* viewer;  // the document the text viewer opens; nullptr: a tool window that
                             // is not part of the program, or a key whose effect is checked below
    } cases[] = {
        {112, nullptr},    {114, nullptr}, {115, "当前课程笔记"}, {116, nullptr},
        {117, "教材简介"}, {118, nullptr}, {122, nullptr},        {123, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        key(f, c.key);
        const bool shown = Forms::exists<TextViewWindow>() && textViewWindow().isVisible();
        EXPECT_EQ(shown, c.viewer != nullptr);
        if (shown) {
            EXPECT_EQ(textViewWindow().caption(), QString::fromUtf8(c.viewer));
            textViewWindow().unload();
        }
        EXPECT_EQ(f.f.toVal(), 2);
        if (c.key == 114) {
            EXPECT_TRUE(f.Picture7(22).isVisible()) << "F3 shows the sentence's note";
        } else if (c.key == 122) {
            EXPECT_EQ(f.AllWordTextLabel(1).borderStyle(), 1) << "F11 frames the phrases";
        } else if (c.key == 123) {
            EXPECT_EQ(f.AllWordTextLabel(1).borderStyle(), 0) << "F12 takes the frames off";
        }
    }
    EXPECT_TRUE(shownMessages().isEmpty());
}

TEST_F(CueKeys, InTheOtherModesTheCueKeysOnlySetTheirState) {
    Form1& f = lessonOf(3, 2);
    for (int mode : {2, 3, 5, 10, 12, 13}) {
        for (int k = 112; k <= 123; ++k) {
            if (k == kF9) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", key " << k);
            f.ModeIndex = mode;
            showSentence(f, 2);
            f.FillDoneKey = 0;
            f.KeyReleased = 1;
            keyDown(f, k);
            const int expectedKey = k == kF5 ? 8 : k == kF5 + 1 ? 5 : k == kF5 + 3 ? 7 : 0;
            EXPECT_EQ(f.FillDoneKey.toVal(), expectedKey);
            EXPECT_EQ(f.KeyReleased.toVal(), k == kF5 + 3 ? 0 : 1);
            EXPECT_TRUE(startsDuring(0).isEmpty());
            EXPECT_EQ(f.f.toVal(), 2);
            keyUp(f, k);
        }
    }
    EXPECT_TRUE(shownMessages().isEmpty());
}

TEST_F(CueKeys, TheWordFillsFillKeysAskForTypingInATest) {
    Form1& f = lessonOf(3, 9);
    showSentence(f, 2);
    for (int k : {int(vbKeyRight), kF5 + 3, kF10}) {
        SCOPED_TRACE(k);
        for (const char* tm48 : {"0", "1"}) {
            dialogs.clearRecords();
            f.TM48 = QString::fromLatin1(tm48);
            f.CurrentWordWriteText.setText(QString());
            key(f, k);
            const bool practice = QLatin1String(tm48) == "0";
            // Practice fills the word in; the test leaves the box as it was.
            EXPECT_EQ(f.CurrentWordWriteText.text().isEmpty(), !practice);
            EXPECT_EQ(shownMessages().size(), practice ? 0 : 1);
            if (!practice) {
                EXPECT_EQ(shownMessages()[0].text, QStringLiteral("测试模式下请使用键盘进行输入"));
            }
        }
    }
}

}  // namespace
}  // namespace Didede
