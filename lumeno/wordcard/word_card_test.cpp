// The word card of sentence browse as a learner meets it: a click on a word shows its headword,
// phonetic and meaning (also for an inflected form) with a phrase and a note on its form, and plays
// its sound on the chosen engine; Ctrl and a click mark a new word in the lesson; recall mode
// reveals and masks single words; the card's links open the web dictionary and the help page.
#include "lumeno/dictionary/word_dictionary.h"
#include "lumeno/phonetic/form19.h"
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/wordcard/word_card_fixture.h"
#include "platform/files/paths.h"
#include "platform/media/sound_file.h"
#include "platform/testing/user_actions.h"

#include <QDir>

namespace lumeno {
namespace {

using platform::testing::click;
using testing::WordCardTest;

const int kMasked = platform::forms::rgb(235, 235, 235);

TEST_F(WordCardTest, AClickShowsTheCardOfTheWordOrOfItsBaseForm) {
    struct Case {
        const char* sentence;
        const char* dictionary;
        const char* clicked;
        const char* headword;
        const char* phonetic;
        const char* meaning;
        const char* note;  // "" when the note panel is hidden
    };
    const Case cases[] = {
        {"I have two books.", "$book[buk]n. 书；v. 预订$", "books", "book", "[buk]",
         "n. 书；v. 预订", "（复数/第三人称单数：books）"},
        {"We played.", "$play[plei]v. 玩$", "played", "play", "[plei]", "v. 玩",
         "（过去式/过去分词：played）"},
        {"Books are good.", "$book[buk]n. 书$", "Books", "book", "[buk]", "n. 书",
         "（复数：Books）"},
        {"He runs quickly.", "$quick[kwik]adj. 快$", "quickly", "quick", "[kwik]", "adj. 快",
         "（quickly）"},
        {"A zebra.", "$book[buk]n. 书$", "zebra", "zebra", "", "<没找到!>", ""},
        // An entry without "]" shows no phonetic and the whole entry as its meaning.
        {"Odd one.", "$odd[od n. 奇数$", "Odd", "odd", "", "odd[od n. 奇数", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked);
        Form1& w = openOn(c.sentence, c.dictionary);
        release(w, labelOf(w, c.clicked));
        EXPECT_TRUE(w.Picture1.isVisible());
        EXPECT_EQ(w.Label16.caption(), QString::fromUtf8(c.headword));
        EXPECT_EQ(w.Label5.caption(), QString::fromUtf8(c.phonetic));
        EXPECT_EQ(w.Label9.caption(), QString::fromUtf8(c.meaning));
        EXPECT_EQ(meaningShown(w), QString::fromUtf8(c.meaning));
        EXPECT_EQ(w.WordClickPicture.isVisible(), *c.note != 0);
        if (*c.note != 0) {
            EXPECT_EQ(w.LookLabel.caption(), QString::fromUtf8(c.note));
            EXPECT_FLOAT_EQ(w.Picture1.height(),
                            w.WordClickPicture.top() + w.WordClickPicture.height() + 15);
        }
        EXPECT_TRUE(w.Label14.caption().isEmpty());
        EXPECT_FLOAT_EQ(w.Shape1.width(), w.Picture1.width());
        EXPECT_FLOAT_EQ(w.Shape1.height(), w.Picture1.height());
    }
}

TEST_F(WordCardTest, TheCardStartsAsDesigned) {
    Form1& w = openOn("A word.", "$word[w3:d]n. 词$");
    struct Case {
        platform::forms::Control* control;
        float left, top;
        const char* font;
        float size;
        int pointer;
        bool visible;  // its own flag
    };
    const Case cases[] = {
        {&w.Label16, 150, 98, "Times New Roman", 14.25f, 99, true},
        {&w.Label5, 150, 480, "pron", 9.75f, 99, true},
        {&w.Label9, 150, 840, "新宋体", 9, 0, false},
        {&w.WordChineseLabel(0), 60, 840, "新宋体", 9, 3, false},
        {&w.Text6, 150, 840, "新宋体", 9, 0, false},
        {&w.Label14, 150, 840, "新宋体", 9, 99, true},
        {&w.Label15, 150, 840, "新宋体", 9, 0, true},
        {&w.WordClickPicture, 90, 840, nullptr, 0, 0, false},
        {&w.LookLabel, 0, 0, "新宋体", 9, 99, true},
    };
    for (const Case& c : cases) {
        const std::string name = c.control->name().toStdString();
        EXPECT_FLOAT_EQ(c.control->left(), c.left) << name;
        EXPECT_FLOAT_EQ(c.control->top(), c.top) << name;
        if (c.font != nullptr) {
            EXPECT_EQ(c.control->fontName(), QString::fromUtf8(c.font)) << name;
            EXPECT_FLOAT_EQ(c.control->fontSize(), c.size) << name;
        }
        EXPECT_EQ(c.control->mousePointer(), c.pointer) << name;
        EXPECT_EQ(c.control->container(),
                  c.control == &w.LookLabel
                      ? static_cast<platform::forms::Control*>(&w.WordClickPicture)
                      : &w.Picture1)
            << name;
        EXPECT_EQ(c.control->isVisible(), c.visible) << name;
    }
    EXPECT_FALSE(w.Picture1.isVisible());
    EXPECT_FLOAT_EQ(w.Label16.width(), 1965);
    EXPECT_TRUE(w.Label16.wordWrap());
    EXPECT_FLOAT_EQ(w.Label5.width(), 2685);
    EXPECT_FLOAT_EQ(w.WordClickPicture.width(), 1560);
    EXPECT_FLOAT_EQ(w.WordClickPicture.height(), 270);
    EXPECT_EQ(w.WordChineseLabel(0).caption(), QStringLiteral("w"));
    EXPECT_EQ(w.LookLabel.caption(), QStringLiteral("点击"));
    EXPECT_EQ(w.LookLabel.toolTipText(), QStringLiteral("点击查看详细说明"));
    EXPECT_EQ(w.LookLabel.foreColor(), 0x191919);
    EXPECT_EQ(w.Shape1.borderColor(), 0x404040);
    EXPECT_TRUE(w.Text6.multiLine());
    EXPECT_EQ(w.Text6.borderStyle(), 0);
}

TEST_F(WordCardTest, EachReleaseRunsTheStepThatItsModeKeyAndButtonCallFor) {
    QDir().mkpath(real(QStringLiteral("\\soundeffect")));
    ASSERT_TRUE(platform::media::writeWavFile(real(QStringLiteral("\\soundeffect\\moudown.wav")),
                                              QByteArray(2 * 441, '\0'), 22050, 1));
    struct Case {
        const char* name;
        bool browse;
        bool ctrl;
        int button;
        const char* label;
        bool card;
        bool marked;    // the lesson's English changed
        bool revealed;  // the word's mask was taken off
    };
    const Case cases[] = {
        {"browse, left on a word", true, false, 1, "Tom", true, false, false},
        {"browse, right on a word", true, false, 2, "Tom", true, false, false},
        {"browse, middle on a word", true, false, 4, "Tom", true, false, false},
        {"browse, left on a separator", true, false, 1, ", ", false, false, false},
        {"browse, Ctrl on a word", true, true, 1, "Tom", false, true, false},
        {"browse, Ctrl on a separator", true, true, 1, ", ", false, false, false},
        {"recall, left on a word", false, false, 1, "Tom", false, false, true},
        {"recall, Ctrl and left on a word", false, true, 1, "Tom", false, false, false},
        {"recall, Ctrl and right on a word", false, true, 2, "Tom", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& w = openOn("Hello, Tom.", "$Tom[tOm]n. 汤姆$", "1", c.browse);
        const int index = labelOf(w, c.label);
        if (c.ctrl) {
            ctrlRelease(w, index, c.button);
        } else {
            release(w, index, c.button);
        }
        EXPECT_EQ(opens(QStringLiteral("moudown.wav")), 1);
        EXPECT_EQ(w.Picture1.isVisible(), c.card);
        EXPECT_EQ(english() != QStringLiteral("Hello, Tom."), c.marked);
        EXPECT_EQ(!c.browse && w.Label1(index).backColor() != kMasked, c.revealed);
    }
}

TEST_F(WordCardTest, TheCardStandsBesideTheWordOrToItsLeftNearTheEdge) {
    Form1& w = openOn("Look at the book.", "$book[buk]n. 书$");
    const int book = labelOf(w, "book");
    release(w, book);
    const Form1::Label& word = w.Label1(book);
    EXPECT_FLOAT_EQ(w.Picture1.left(), word.left() + word.width() + 60);
    EXPECT_FLOAT_EQ(w.Picture1.top(), word.top() + word.height() + 60);
    EXPECT_FLOAT_EQ(w.Picture1.width(), 1918);
    EXPECT_TRUE(w.Picture1.isVisible());
    // A press hides it.
    press(w, book);
    EXPECT_FALSE(w.Picture1.isVisible());

    // Where the card would pass the window's right edge it goes to the word's left, 220 away.
    w.setWidth(word.left() + word.width() + 60 + 1000);
    release(w, book);
    EXPECT_FLOAT_EQ(w.Picture1.left(), word.left() - 1918 - 220);
    EXPECT_FLOAT_EQ(w.Picture1.top(), word.top() + word.height() + 60);
    EXPECT_TRUE(w.Picture1.isVisible());
}

TEST_F(WordCardTest, TheMeaningIsLaidOutOneCharacterPerLabelInLinesOfTheCardsWidth) {
    const QString twenty = QStringLiteral("一二三四五六七八九十一二三四五六七八九十");
    Form1& w = openOn("A word.", QStringLiteral("$word[w]") + twenty + QStringLiteral("$"));
    release(w, labelOf(w, "word"));
    ASSERT_EQ(meaningShown(w), twenty);
    const float left = w.WordChineseLabel(1).left();
    EXPECT_FLOAT_EQ(left, 150);
    for (int k = 1; k <= 20; ++k) {
        const int line = k <= 9 ? 0 : (k <= 18 ? 1 : 2);
        EXPECT_FLOAT_EQ(w.WordChineseLabel(k).top(), 840 + 180 * line) << "character " << k;
        const int column = (k - 1) % 9;
        EXPECT_FLOAT_EQ(w.WordChineseLabel(k).left(), left + 180 * column) << "character " << k;
    }
    EXPECT_FLOAT_EQ(w.Picture1.height(), 1200 + 180 + 147);
    EXPECT_FALSE(w.Text6.isVisible());

    // A shorter meaning afterwards hides the characters it does not need.
    w.Label9.setCaption(QStringLiteral("短"));
    w.bmr();
    EXPECT_TRUE(w.WordChineseLabel(1).isVisible());
    EXPECT_FALSE(w.WordChineseLabel(2).isVisible());
    EXPECT_FALSE(w.WordChineseLabel(20).isVisible());
}

// A line ends after a blank or a punctuation mark: a word that would run past the card's edge goes
// whole onto the next line ("蓝色" never as "蓝 / 色"); a piece longer than a line still breaks
// where the line is full (the test above).
TEST_F(WordCardTest, TheMeaningBreaksBetweenWordsNotInsideOne) {
    struct Case {
        const char* meaning;
        int first;  // the first character of the word that must stay whole
        int last;
    };
    const Case cases[] = {
        {"一二三四五六七，蓝色", 9, 10},
        {"n. 一二三四五六七蓝色", 4, 12},
        {"一二三四五六七 blue", 9, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        platform::forms::Forms::reset();
        Form1& w = openOn("A word.", QStringLiteral("$word[w]") + QString::fromUtf8(c.meaning) +
                                         QStringLiteral("$"));
        release(w, labelOf(w, "word"));
        ASSERT_EQ(meaningShown(w), QString::fromUtf8(c.meaning));
        const float lineLeft = w.WordChineseLabel(1).left();
        const float top = w.WordChineseLabel(c.first).top();
        EXPECT_GT(top, w.WordChineseLabel(1).top()) << "the word starts the next line";
        EXPECT_FLOAT_EQ(w.WordChineseLabel(c.first).left(), lineLeft);
        for (int k = c.first; k <= c.last; ++k) {
            EXPECT_FLOAT_EQ(w.WordChineseLabel(k).top(), top) << "character " << k;
        }
        for (int k = 1; k < c.first; ++k) {
            EXPECT_FLOAT_EQ(w.WordChineseLabel(k).top(), w.WordChineseLabel(1).top())
                << "character " << k;
        }
    }
}

// Brackets and quotes keep to what they enclose: no line of the meaning ends in an opening one and
// none starts with a closing one or with a mark that ends a phrase; the card still holds every line
// inside its margin. As the learner saw it: "v. 旅行（" / "travel的现在分词）".
TEST_F(WordCardTest, NoLineOfTheMeaningEndsInAnOpeningBracketOrStartsWithAClosingMark) {
    struct Case {
        const char* meaning;
        QStringList lines;
    };
    const Case cases[] = {
        {"v. 旅行（travel的现在分词）", {"v. 旅行（travel的", "现在分词）"}},
        // A Latin word inside a long piece is not cut where a Chinese break stands before it.
        {"v. 学习，研究（study的现在分词）", {"v. 学习，研究", "（study的现在分", "词）"}},
        {"n. 一二三四五（六）", {"n. 一二三四五", "（六）"}},
        {"一二三四五六七八(九)", {"一二三四五六七八", "(九)"}},
        {"一二三四五六七八九）", {"一二三四五六七八", "九）"}},
        {"一二三四五六七八九，十", {"一二三四五六七八", "九，十"}},
        {"一二三四五六七八“九”", {"一二三四五六七八", "“九”"}},
        {"一二三四五六七八《九》", {"一二三四五六七八", "《九》"}},
        {"（一二三四五六七八九十）", {"（一二三四五六七八", "九十）"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning);
        platform::forms::Forms::reset();
        const QString meaning = QString::fromUtf8(c.meaning);
        Form1& w = openOn("A word.", QStringLiteral("$word[w]") + meaning + QStringLiteral("$"));
        release(w, labelOf(w, "word"));
        ASSERT_EQ(meaningShown(w), meaning);
        // The lines as drawn: the characters of one top, left to right.
        QStringList lines;
        float top = -1;
        for (int k = 1; k <= int(meaning.size()); ++k) {
            const Form1::Label& character = w.WordChineseLabel(k);
            if (character.top() != top) {
                lines.append(QString());
                top = character.top();
                EXPECT_FLOAT_EQ(character.left(), w.WordChineseLabel(1).left())
                    << "character " << k;
            }
            lines.last() += character.caption();
            // Inside the card, with its margin on the right and below.
            EXPECT_LE(character.left() + character.width(), w.Picture1.width() - 90)
                << "character " << k;
            EXPECT_LE(character.top() + character.height(), w.Picture1.height() - 90)
                << "character " << k;
        }
        EXPECT_EQ(lines.join(QLatin1Char('/')).toStdString(),
                  c.lines.join(QLatin1Char('/')).toStdString());
    }
}

TEST_F(WordCardTest, APhraseThatBeginsWithTheWordStandsBelowItsMeaning) {
    const char* dictionary =
        "$look[luk]v. 看$look at[]看；注视$look at it[]看看它$at[æt]prep. 在$it[it]pron. 它$"
        "$Look After[]照顾$";
    struct Case {
        const char* sentence;
        const char* clicked;
        const char* phrase;
        const char* meaning;
    };
    const Case cases[] = {
        {"I look at it.", "look", "look at it", "看看它"},  // the three-word phrase wins
        {"I look at him.", "look", "look at", "看；注视"},
        {"I look, at him.", "look", "", ""},  // the separator must match exactly
        {"Please look After it.", "look", "Look After", "照顾"},  // a capital ignores case
        {"Please look after it.", "look", "", ""},
        {"I look at", "look", "look at", "看；注视"},
        {"I look", "look", "", ""},  // the last word: no phrase
        {"I look at it.", "it", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sentence) + " / " + c.clicked);
        Form1& w = openOn(c.sentence, dictionary);
        release(w, labelOf(w, c.clicked));
        EXPECT_EQ(w.Label14.caption(), QString::fromUtf8(c.phrase));
        EXPECT_EQ(w.Label15.caption(), QString::fromUtf8(c.meaning));
        if (*c.phrase != 0) {
            EXPECT_FLOAT_EQ(w.Label14.top(), lastCharacterBottom(w) + 90);
            EXPECT_FLOAT_EQ(w.Label15.top(), w.Label14.top() + w.Label14.height() + 30);
            EXPECT_FLOAT_EQ(w.Picture1.height(), w.Label15.top() + w.Label15.height() + 90);
        }
    }
}

TEST_F(WordCardTest, AWordWithoutEntryButWithAPhraseShowsThePhraseInItsPlace) {
    Form1& w = openOn("Please look at it.", "$look at[]看；注视$");
    const int look = labelOf(w, "look");
    release(w, look);
    EXPECT_EQ(w.Label16.caption(), QStringLiteral("look at"));
    EXPECT_EQ(w.Label5.caption(), QString());
    EXPECT_EQ(meaningShown(w), QStringLiteral("看；注视"));
    EXPECT_EQ(w.Label14.caption(), QString());
    EXPECT_EQ(w.Label15.caption(), QString());
    EXPECT_FLOAT_EQ(w.Picture1.width(), 1918);
    // The phrase-only card is 1167 high; the note of the clicked form is then fitted below.
    EXPECT_TRUE(w.WordClickPicture.isVisible());
    EXPECT_EQ(w.LookLabel.caption(), QStringLiteral("（look）"));
    EXPECT_FLOAT_EQ(w.Picture1.height(),
                    w.WordClickPicture.top() + w.WordClickPicture.height() + 15);
    // The word's own sound, when it was looked up and again when the phrase took its place.
    EXPECT_EQ(opens(QStringLiteral("look.wav")), 2);
}

TEST_F(WordCardTest, TheWordLookedUpLastIsNotLookedUpAgain) {
    Form1& w = openOn("The cat and the cat.", "$cat[kæt]n. 猫$the[ðə]art. 这$");
    Form6& main = form6();
    release(w, labelOf(w, "cat"));
    EXPECT_EQ(meaningShown(w), QStringLiteral("n. 猫"));
    // The dictionary changes, but a release on the same caption keeps the card and plays again.
    main.ciku = QStringLiteral("$cat[kæt]n. 小猫$the[ðə]art. 那$");
    release(w, labelOf(w, "cat", 2));
    EXPECT_EQ(meaningShown(w), QStringLiteral("n. 猫"));
    EXPECT_EQ(opens(QStringLiteral("cat.wav")), 2);
    // "The" and "the" are different captions: each is looked up.
    release(w, labelOf(w, "The"));
    EXPECT_EQ(meaningShown(w), QStringLiteral("art. 那"));
    release(w, labelOf(w, "the"));
    EXPECT_EQ(w.Label16.caption(), QStringLiteral("the"));
    release(w, labelOf(w, "cat"));
    EXPECT_EQ(meaningShown(w), QStringLiteral("n. 小猫"));
}

TEST_F(WordCardTest, TheWordSoundPlaysOnTheChosenEnginesWordPlayer) {
    struct Case {
        const char* name;
        const char* engine;
    };
    const Case cases[] = {{"media player", "1"}, {"MCI", "3"}, {"RealAudio", "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& w = openOn("We played.", "$play[plei]v. 玩$", c.engine);
        Form6& main = form6();
        addRecording(QStringLiteral("\\words\\p\\play.wav"), 1);
        const QString file = platform::files::resolve(QStringLiteral("\\words\\p\\play.wav"));
        release(w, labelOf(w, "played"));
        const bool real = main.Option2.value();
        const bool player = !real && main.Option1.value();
        const bool mci = !real && !player && main.Option5.value();
        EXPECT_EQ(QString::fromUtf8(c.engine) == QStringLiteral("2"), real);
        EXPECT_EQ(QString::fromUtf8(c.engine) == QStringLiteral("1"), player);
        EXPECT_EQ(QString::fromUtf8(c.engine) == QStringLiteral("3"), mci);
        if (real) {
            EXPECT_EQ(form16().RealAudio2().source(), file);
        } else if (player) {
            EXPECT_EQ(form14().WindowsMediaPlayer2().url(), file);
        } else {
            EXPECT_EQ(main.MMControl2.fileName(), file);
            EXPECT_EQ(main.MMControl2.command(), QStringLiteral("play"));
        }
        EXPECT_EQ(opens(QStringLiteral("play.wav")), 1);
    }
}

TEST_F(WordCardTest, CtrlAndAClickMarkAndUnmarkTheWordInTheLesson) {
    struct Case {
        const char* name;
        bool newWordsShown;
    };
    // While new words are not shown every word has the plain colour; the marks still come from
    // the stored English, and only the clicked word's changes.
    const Case cases[] = {{"new words shown", true}, {"new words not shown", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& w = openOn("Tom☆ has a red☆ car.", "$car[ka:]n. 汽车$", "1", true, c.newWordsShown);
        const int car = labelOf(w, "car");
        const int marked = c.newWordsShown ? 255 : 0;
        EXPECT_EQ(w.Label1(labelOf(w, "Tom")).foreColor(), marked);
        ctrlRelease(w, car);
        EXPECT_EQ(english(), QStringLiteral("Tom☆ has a red☆ car☆."));
        EXPECT_EQ(w.Label1(car).foreColor(), marked);
        EXPECT_FALSE(w.Picture1.isVisible());  // no card
        ctrlRelease(w, labelOf(w, "red"));
        EXPECT_EQ(english(), QStringLiteral("Tom☆ has a red car☆."));
        EXPECT_EQ(w.Label1(labelOf(w, "red")).foreColor(), 0);
        // A separator takes no mark.
        ctrlRelease(w, labelOf(w, " ", 2));
        EXPECT_EQ(english(), QStringLiteral("Tom☆ has a red car☆."));
        ctrlRelease(w, car);
        EXPECT_EQ(english(), QStringLiteral("Tom☆ has a red car."));
    }
}

TEST_F(WordCardTest, ACtrlMarkReachesTheLessonFileWhenTheProgramEnds) {
    Form1& w = openOn("Good morning.", "$morning[]n. 早晨$");
    ctrlRelease(w, labelOf(w, "morning"));
    EXPECT_FALSE(read(lessonUserPath(kDefaultUserName, QStringLiteral("1"), QStringLiteral("1")))
                     .contains(QStringLiteral("morning☆")));
    w.ExitSen();
    form6().ExitMain();
    EXPECT_TRUE(read(lessonUserPath(kDefaultUserName, QStringLiteral("1"), QStringLiteral("1")))
                    .startsWith(QStringLiteral("*Good morning☆.#")));
}

TEST_F(WordCardTest, RecallModeRevealsAndMasksSingleWords) {
    struct Case {
        const char* name;
        int button;
        bool maskedBefore;
        bool maskedAfter;
        bool cardShown;
    };
    const Case cases[] = {
        {"left on a masked word reveals it", 1, true, false, false},
        {"left on a shown word masks it", 1, false, true, false},
        {"right on a masked word only plays it", 2, true, true, false},
        {"right on a shown word shows its card", 2, false, false, true},
        {"middle does nothing to the mask", 4, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& w = openOn("Hello, Tom.", "$Tom[tɔm]n. 汤姆$hello[]int. 你好$", "1", false);
        const int tom = labelOf(w, "Tom");
        const int hello = labelOf(w, "Hello");
        if (!c.maskedBefore) {
            release(w, tom);  // reveal it first
            ASSERT_EQ(w.Label1(tom).backColor(), 0xFFFFFF);
        }
        const int playsBefore = opens(QStringLiteral("Tom.wav"));
        release(w, tom, c.button);
        EXPECT_EQ(w.Label1(tom).backColor() == kMasked, c.maskedAfter);
        EXPECT_EQ(w.Label1(tom).foreColor(), c.maskedAfter ? kMasked : 0);
        EXPECT_EQ(w.Picture1.isVisible(), c.cardShown);
        EXPECT_EQ(opens(QStringLiteral("Tom.wav")) - playsBefore, c.button == 2 ? 1 : 0);
        // The whole sentence counts as shown once no word is masked.
        if (w.Label1(hello).backColor() == kMasked) {
            EXPECT_FALSE(w.SenShow);
            release(w, hello);
        }
        EXPECT_EQ(w.SenShow, !c.maskedAfter);
    }
}

TEST_F(WordCardTest, TheLinksOpenTheWebDictionaryAndTheHelpPage) {
    writePlain(QStringLiteral("\\word.htm"), QStringLiteral("<html></html>"));
    Form1& w = openOn("I looked at it.", "$look[luk]v. 看$look at[]看；注视$");
    release(w, labelOf(w, "looked"));
    ASSERT_TRUE(w.WordClickPicture.isVisible());
    desktop.openedUrls.clear();
    click(w.Label16);
    click(w.Label14);
    click(w.LookLabel);
    click(w.Label5);  // the phonetic chart: a window of the program, nothing for the desktop
    // The words go into the address percent-encoded; the help page is a local file.
    const QString base = WebDictionaryBase();
    ASSERT_EQ(desktop.openedUrls.size(), 3);
    EXPECT_EQ(QString::fromLatin1(desktop.openedUrls[0].toEncoded()),
              base + QStringLiteral("look"));
    EXPECT_EQ(QString::fromLatin1(desktop.openedUrls[1].toEncoded()),
              base + QStringLiteral("look%20at"));
    EXPECT_EQ(desktop.openedUrls[2].toLocalFile(),
              platform::files::resolve(QStringLiteral("\\word.htm")));
}

TEST_F(WordCardTest, APhoneticClickShowsThePhoneticChart) {
    Form1& w = openOn("A book.", "$book[buk]n. 书$");
    release(w, labelOf(w, "book"));
    EXPECT_FALSE(form19().isLoaded());
    click(w.Label5);
    EXPECT_TRUE(form19().isVisible());
    // Modeless and without owner: the sentence window stays as it was.
    EXPECT_TRUE(w.isVisible());
    click(w.Label5);
    EXPECT_TRUE(form19().isVisible());
}

TEST_F(WordCardTest, WithTheUiFontTheCardTakesItsOwnLook) {
    platform::forms::Forms::reset();
    Form1& plain = openOn("A word.", "$word[wɜ:d]n. 词$");
    const float plainTop = plain.Label16.top();
    const float plainCharacterTop = plain.WordChineseLabel(0).top();
    EXPECT_FLOAT_EQ(plain.Label16.fontSize(), 14.25f);

    // The font "微软雅黑" is installed: the main window says so before the window loads.
    openOn("A word.", "$word[wɜ:d]n. 词$");
    form1().ExitSen();
    form6().WinOrder = 1;
    platform::testing::click(form6().Command1);
    Form1& w = form1();
    release(w, labelOf(w, "word"));
    for (Form1::Label* label : {&w.Label16, &w.Label9, &w.Label14, &w.Label15, &w.LookLabel}) {
        EXPECT_EQ(label->fontName(), QStringLiteral("微软雅黑")) << label->name().toStdString();
    }
    EXPECT_EQ(w.Label5.fontName(), QStringLiteral("pron"));
    EXPECT_EQ(w.Label5.foreColor(), platform::forms::rgb(45, 45, 45));
    EXPECT_FLOAT_EQ(w.Label16.fontSize(), 13.5f);
    EXPECT_FLOAT_EQ(w.Label16.top(), plainTop - 45);
    EXPECT_FLOAT_EQ(w.WordChineseLabel(0).top(), plainCharacterTop - 45);
    EXPECT_EQ(w.WordChineseLabel(1).fontName(), QStringLiteral("微软雅黑"));
    EXPECT_FLOAT_EQ(w.Picture1.height(), lastCharacterBottom(w) + 100);
}

}  // namespace
}  // namespace lumeno
