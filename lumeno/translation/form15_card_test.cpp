// Word clicks on the translation page: the sentence click of modes 4 and 5 with its Chinese and
// times, the press and release sounds, the card of a right click (its lookup of inflected forms,
// its phrases with the "A"–"Z" rule, its form note) and where the card stands by the pointer.
#include <gtest/gtest.h>

#include <QCursor>
#include <QDir>
#include <QFileInfo>

#include "lumeno/translation/form15_fixture.h"
#include "platform/forms/keys.h"
#include "platform/forms/screen.h"
#include "platform/media/sound_file.h"

namespace lumeno {
namespace {

using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;

// The masked look of mode 5: a hidden word has this grey as both fore and back colour, so the
// click handler takes equal colours as hidden.
const int kWordGrey = platform::forms::rgb(238, 238, 238);
constexpr int kWhite = 0xFFFFFF;

// Fixture for clicks on the drill page. It puts the click and word sounds on disk, opens the drill
// on a given lesson and dictionary, and judges sounds by the open commands in the media log.
class TranslationCardTest : public testing::TranslationTest {
  protected:
    void SetUp() override {
        testing::TranslationTest::SetUp();
        for (const char* path : {"\\soundeffect\\moudown.wav", "\\soundeffect\\mouup.wav",
                                 "\\words\\l\\look.wav", "\\words\\A\\Ann.wav"}) {
            const QString file = real(QString::fromUtf8(path));
            QDir().mkpath(QFileInfo(file).absolutePath());
            // A fatal failure in SetUp keeps the test body from running, so no sound count is
            // taken without its files.
            ASSERT_TRUE(platform::media::writeWavFile(file, QByteArray(2 * 441, '\0'), 22050, 1));
        }
    }
    // The dictionary goes in before the window opens; the card code reads form6().ciku afresh at
    // each lookup.
    Form15& openOn(const QString& lesson, const char* mode, const QString& dictionary) {
        Form6& main = beginDrill(lesson, QString::fromUtf8(mode));
        main.ciku = dictionary;
        return openDrill();
    }
    // Counts the open commands for one file since the last clearLog. The "/" before the name and
    // the quote after it make the whole file name match, so "look.wav" does not count
    // "outlook.wav".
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
    // The first label with this caption, searched from 1 because label 0 only supplies the page's
    // normal colours. It gives 0 when nothing matches, and Label1_MouseUp ignores an index below
    // 1.
    static int labelOf(Form15& w, const QString& caption) {
        for (int i = 1; i < w.Label1.count(); ++i) {
            if (w.Label1(i).caption() == caption) {
                return i;
            }
        }
        return 0;
    }
    // A press and a release, as a click of `button` does.
    static void clickWord(Form15& w, int index, int button) {
        // The shift argument stays 0 even for Ctrl clicks, because the release handler reads the
        // window's CtrlDown instead.
        w.Label1_MouseDown(index, button, 0, 0, 0);
        w.Label1_MouseUp(index, button, 0, 0, 0);
    }
};

// Each entry has its own "$" on both sides. A phrase search looks for "$", the words and "[", then
// reads up to the next "$", so an entry without a closing "$" would not be taken.
const QString kDictionary = QStringLiteral(
    "$look[lUk]v. 看$$Ann[æn]n. 安$$ann lee[]n. 安李$$Zoo[zu:]n. 动物园$"
    "$zoo keeper[]n. 动物园管理员$$up[Ap]adv. 向上$");

TEST_F(TranslationCardTest, LookedShowsTheCardOfLookWithItsNote) {
    // The record holds seven "#", the fewest from which TakeSoundTimes sets the times.
    Form15& w =
        openOn(QStringLiteral("*He looked up.#他抬头看。#000# #1#2#3#4*"), "2", kDictionary);
    media.clearLog();
    clickWord(w, labelOf(w, QStringLiteral("looked")), vbRightButton);
    EXPECT_TRUE(w.Picture4.isVisible());
    EXPECT_EQ(w.Label11.caption(), QStringLiteral("look"));
    EXPECT_EQ(w.Label5.caption(), QStringLiteral("[lUk]"));
    EXPECT_EQ(w.Label3.caption(), QStringLiteral("v. 看"));
    EXPECT_TRUE(w.WordClickPicture.isVisible());
    EXPECT_EQ(w.LookLabel.caption(), QStringLiteral("（过去式/过去分词：looked）"));
    EXPECT_EQ(opens(QStringLiteral("look.wav")), 1);
    // The card remembers the clicked form, not the headword "look"; the next click is compared
    // with this caption.
    EXPECT_EQ(w.Card.LastCardWord, QStringLiteral("looked"));
    // The same word again: no new lookup, the sound again.
    w.Label11.setCaption(QStringLiteral("look"));
    clickWord(w, labelOf(w, QStringLiteral("looked")), vbRightButton);
    // The log was not cleared between the clicks, so 2 means one open for each: the sound is
    // played outside the branch that does the lookup.
    EXPECT_EQ(opens(QStringLiteral("look.wav")), 2);
    EXPECT_EQ(w.Label11.caption(), QStringLiteral("look"));
}

TEST_F(TranslationCardTest, PhraseSearchesIgnoreCaseOnlyBetweenAAndZ) {
    Form15& w = openOn(QStringLiteral("*Ann lee sees Zoo keeper.#安李见管理员。#000# #1#2#3#4*"),
                       "2", kDictionary);
    clickWord(w, labelOf(w, QStringLiteral("Ann")), vbRightButton);
    EXPECT_EQ(w.Label11.caption(), QStringLiteral("Ann"));
    // "Ann" lies between "A" and "Z", so the key "$Ann lee[" matches "$ann lee[" in any case. No
    // entry fits the three-word key, and the two-word phrase stays.
    EXPECT_EQ(w.Label14.caption(), QStringLiteral("ann lee"));
    EXPECT_EQ(w.Label15.caption(), QStringLiteral("n. 安李"));
    EXPECT_FALSE(w.WordClickPicture.isVisible());
    // "Zoo" compares above "Z": its search is exact and finds no "zoo keeper".
    clickWord(w, labelOf(w, QStringLiteral("Zoo")), vbRightButton);
    EXPECT_EQ(w.Label11.caption(), QStringLiteral("Zoo"));
    // SearchPhrases empties both phrase labels before it looks, so "ann lee" from the previous
    // card does not remain.
    EXPECT_EQ(w.Label14.caption(), QString());
}

// "Bob" has no entry, but "$Bob went[" matches "$bob went[" without regard to case. The phrase and
// its meaning then move into the headword and meaning labels, and the phrase labels are emptied.
TEST_F(TranslationCardTest, APhraseTakesTheCardOfAWordTheDictionaryLacks) {
    Form15& w = openOn(QStringLiteral("*Bob went home.#鲍勃回家了。#000# #1#2#3#4*"), "2",
                       QStringLiteral("$bob went[]v. 走了$"));
    clickWord(w, labelOf(w, QStringLiteral("Bob")), vbRightButton);
    EXPECT_EQ(w.Label11.caption(), QStringLiteral("bob went"));
    EXPECT_EQ(w.Label3.caption(), QStringLiteral("v. 走了"));
    EXPECT_EQ(w.Label5.caption(), QString());
    EXPECT_EQ(w.Label14.caption(), QString());
    // The phrase replaces the clicked word here, so another right click on "Bob" differs from it
    // and runs the lookup again.
    EXPECT_EQ(w.Card.LastCardWord, QStringLiteral("bob went"));
    EXPECT_TRUE(w.WordClickPicture.isVisible());
}

TEST_F(TranslationCardTest, WhatEachReleaseDoesByModeButtonAndCtrl) {
    struct Case {
        const char* name;
        const char* mode;
        int button;
        bool ctrl;
        bool card;
        // downs and ups are the expected opens of the press and release sounds; current tells
        // whether the click makes the sentence current.
        int downs;
        int ups;
        bool current;
    };
    // In modes 4 and 5 the press sounds for either button, but only the left-button branches play
    // the release sound, hence 1 and 0 for a right click in mode 4. Ctrl with a left click marks
    // the word and leaves the current sentence alone.
    const Case cases[] = {
        {"mode 2, left", "2", vbLeftButton, false, false, 0, 0, false},
        {"mode 2, right", "2", vbRightButton, false, true, 0, 0, false},
        {"mode 3, right", "3", vbRightButton, false, true, 0, 0, false},
        {"mode 4, left", "4", vbLeftButton, false, false, 1, 1, true},
        {"mode 4, right", "4", vbRightButton, false, true, 1, 0, false},
        {"mode 5, left", "5", vbLeftButton, false, false, 1, 1, true},
        {"mode 5, Ctrl and left", "5", vbLeftButton, true, false, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases must not share a window: "mode 4, right" expects no current sentence, while
        // the case before it makes one current.
        platform::forms::Forms::reset();
        Form15& w = openOn(QStringLiteral("*Ann looked up.#安抬头看。#000# #3.5#4#5#6*"), c.mode,
                           kDictionary);
        media.clearLog();
        w.CtrlDown = c.ctrl;
        clickWord(w, labelOf(w, QStringLiteral("looked")), c.button);
        EXPECT_EQ(w.Picture4.isVisible(), c.card);
        EXPECT_EQ(opens(QStringLiteral("moudown.wav")), c.downs);
        EXPECT_EQ(opens(QStringLiteral("mouup.wav")), c.ups);
        EXPECT_EQ(w.CurrentTail != 0, c.current);
        if (c.current) {
            EXPECT_EQ(w.Label17.caption(), QStringLiteral("安抬头看。"));
            EXPECT_EQ(w.Label17.toolTipText(), QStringLiteral("安抬头看。"));
            // The first two times of the record, 3.5 and 4, are expected in kv1 and rv2.
            EXPECT_DOUBLE_EQ(form6().kv1.toVal(), 3.5);
            EXPECT_DOUBLE_EQ(form6().rv2.toVal(), 4);
        }
    }
}

TEST_F(TranslationCardTest, ASentenceClickRevealsAndMasksTheWholeSentence) {
    for (const char* mode : {"4", "5"}) {
        SCOPED_TRACE(mode);
        platform::forms::Forms::reset();
        Form15& w = openOn(QStringLiteral("*Ann looked up.#安抬头看。#000# #1#2#3#4*"
                                          "Next one.#下一句。#000# #5#6#7#8*"),
                           mode, kDictionary);
        const int up = labelOf(w, QStringLiteral("up"));
        const int ann = labelOf(w, QStringLiteral("Ann"));
        // The button and the A-B step are moved off their rest values so that the sentence click
        // can be seen to reset them.
        w.Command6.setEnabled(true);
        w.ABStep = 2;
        clickWord(w, up, vbLeftButton);
        // The click was on "up"; checking "Ann" shows that the whole sentence is uncovered, not
        // just the clicked word.
        EXPECT_EQ(w.Label1(ann).foreColor(), w.Label1(0).foreColor());
        if (QString::fromUtf8(mode) == QStringLiteral("5")) {
            EXPECT_EQ(w.Label1(ann).backColor(), kWhite);
        }
        EXPECT_EQ(w.CurrentTail, tails(w)[0]);
        EXPECT_EQ(w.ABStep, 0);
        EXPECT_FALSE(w.Command6.isEnabled());
        // The first sentence's labels run from 1 to just before its tail, so a tail at 7 would
        // mean 6 underlines.
        EXPECT_EQ(underlined(w).size(), tails(w)[0] - 1);
        // A second click masks it again and keeps the underline.
        clickWord(w, ann, vbLeftButton);
        // The clicked label's own colours decide the direction: "Ann" is now uncovered, so all
        // words of the sentence are masked. Mode 4 paints them in the back colour of label 0, mode
        // 5 in grey on grey.
        EXPECT_EQ(w.Label1(up).foreColor(), QString::fromUtf8(mode) == QStringLiteral("4")
                                                ? w.Label1(0).backColor()
                                                : kWordGrey);
        EXPECT_EQ(underlined(w).size(), tails(w)[0] - 1);
        // The label after the first tail begins the second sentence, which a click in the first
        // must not uncover.
        EXPECT_FALSE(w.Label1(tails(w)[0] + 1).foreColor() == w.Label1(0).foreColor() &&
                     QString::fromUtf8(mode) == QStringLiteral("4"))
            << "the next sentence stays hidden";
    }
}

TEST_F(TranslationCardTest, TheCardStandsByThePointerOrFlipsAtTheEdges) {
    Form6& main =
        beginDrill(QStringLiteral("*He looked up.#他抬头看。#000# #1#2#3#4*"), QStringLiteral("2"));
    main.ciku = kDictionary;
    main.move(0, 0);
    Form15& w = openDrill();
    // The size is set after the opening because loading places the window itself. At 15 twips a
    // pixel it is 800 by 600 pixels, so the pointer at 790 or 590 is 10 pixels from an edge.
    w.move(0, 0, 12000, 9000);
    const int looked = labelOf(w, QStringLiteral("looked"));
    struct Case {
        const char* name;
        QPoint pixels;
        bool left;   // opens to the left of the pointer
        bool above;  // opens above it
    };
    const Case cases[] = {
        {"inside", QPoint(100, 100), false, false},
        {"near the right edge", QPoint(790, 100), true, false},
        {"near the bottom edge", QPoint(100, 590), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QCursor::setPos(c.pixels);
        // Read back from Screen, the same source the release handler uses, so both work from one
        // position in the same units.
        const QPointF p = platform::forms::Screen::pointerPosition();
        clickWord(w, looked, vbRightButton);
        // The pointer is in screen coordinates and the card in window coordinates, so the window's
        // corner is subtracted.
        const float x = static_cast<float>(p.x()) - w.left();
        const float y = static_cast<float>(p.y()) - w.top();
        // The card is placed last in the release handler, after its size is set, so the width and
        // height read here are those it was placed with. Flipped left, its right edge meets the
        // pointer; flipped up, a gap of 210 remains.
        EXPECT_FLOAT_EQ(w.Picture4.left(), c.left ? x - w.Picture4.width() : x + 230);
        EXPECT_FLOAT_EQ(w.Picture4.top(), c.above ? y - 210 - w.Picture4.height() : y + 230);
    }
}

}  // namespace
}  // namespace lumeno
