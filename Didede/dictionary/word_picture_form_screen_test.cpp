// What the learner sees of the word card: a new word with its word-form line and study strip, a
// phrase with its part rows, the level and class tips and the phonetic keypad, each control drawn
// in full inside the card, its text drawn, and a click at its place reaching it.
#include <map>

#include "Didede/dictionary/word_card_fixture.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

using platform::forms::Control;
using platform::testing::centreInWindow;
using platform::testing::fullyVisible;
using platform::testing::inkIn;
using platform::testing::notFullyVisible;
using platform::testing::paintNow;
using platform::testing::topControlAt;

// Seen in full, with ink when it shows text or a picture, and reached by a click at its centre
// (`reached` names the control a click there must reach; nullptr: the control itself).
void expectSeen(WordPictureForm& card, Control& c, bool ink = true, Control* reached = nullptr) {
    SCOPED_TRACE(platform::testing::controlName(c).toStdString());
    EXPECT_TRUE(fullyVisible(c)) << notFullyVisible(c).toStdString();
    if (ink) {
        EXPECT_TRUE(inkIn(c));
    }
    const QPointF at = centreInWindow(c);
    EXPECT_EQ(topControlAt(card, float(at.x()), float(at.y())), reached ? reached : &c);
    // Inside the card's frame.
    EXPECT_LE(at.x(), card.width());
    EXPECT_LE(at.y(), card.height());
}

// Seen in full (a container, or a line no click aims at): not checked for where a click lands.
void expectDrawn(WordPictureForm& card, Control& c, bool ink) {
    SCOPED_TRACE(platform::testing::controlName(c).toStdString());
    EXPECT_TRUE(fullyVisible(c)) << notFullyVisible(c).toStdString();
    if (ink) {
        EXPECT_TRUE(inkIn(c));
    }
    EXPECT_LE(centreInWindow(c).y(), card.height());
}

class WordCardScreen : public WordCardTest {
  protected:
    // The card of `headword` clicked as `written`, shown and through its second pass.
    WordPictureForm& shown(Form1& f, const QString& headword, const QString& written,
                           const QString& meaning, bool isNew) {
        f.bmf = isNew ? dictionary::kNewWordMark : QString();
        WordPictureForm& card = cardFor(f, headword, written, meaning);
        f.ShowWordPicture();
        clock_.advance(1);
        card.move(1500, 1500);
        paintNow();
        return card;
    }
};

TEST_F(WordCardScreen, ANewWordShowsItsHeadwordPhoneticMeaningFormAndStudyCount) {
    Form1& f = onCards();
    WordPictureForm& card = wordPictureForm();
    card.WordPronTextLabel.setCaption(u"bUk"_s);
    shown(f, u"book"_s, u"books"_s, u"n. 书；v. 预订"_s, true);
    expectSeen(card, card.WordEnglishTextLabel, true, &card.IconImage(25));
    expectSeen(card, card.IconImage(25), false);
    expectSeen(card, card.WordMoreImage, false);
    expectSeen(card, card.WordPronTextLabel);
    expectSeen(card, card.Label1(89));
    expectSeen(card, card.Label1(90));
    const int n = static_cast<int>(f.MeaningLength.toVal());
    ASSERT_GT(n, 0);
    for (int i = 1; i <= n; ++i) {
        if (!card.Label5(i).caption().trimmed().isEmpty()) {
            expectSeen(card, card.Label5(i));
        }
    }
    ASSERT_TRUE(card.Picture7(47).isVisible());
    expectDrawn(card, card.Picture7(47), true);
    for (int i : {4, 169, 168}) {
        expectSeen(card, card.Label1(i));
    }
    ASSERT_TRUE(card.Picture1.isVisible());
    for (Control* c : {static_cast<Control*>(&card.Label3), static_cast<Control*>(&card.Label8),
                       static_cast<Control*>(&card.Label6)}) {
        expectSeen(card, *c);
    }
    // The strip lies below the meaning and the word-form line.
    EXPECT_GE(card.Picture1.top(), card.Picture7(47).top() + card.Picture7(47).height());
}

// A word met in another form, not a new word of the lesson (no study strip): the form line stands
// inside the card, clear of the frame drawn along its bottom edge.
TEST_F(WordCardScreen, AFormLineOfAWordWithoutStudyStripStaysInsideTheFrame) {
    Form1& f = onCards();
    WordPictureForm& card = wordPictureForm();
    card.WordPronTextLabel.setCaption(u"bUk"_s);
    shown(f, u"book"_s, u"books"_s, u"n. 书；v. 预订"_s, false);
    ASSERT_FALSE(card.Picture1.isVisible());
    ASSERT_TRUE(card.Picture7(47).isVisible());
    const platform::forms::PictureBox& line = card.Picture7(47);
    for (int i : {4, 169, 168}) {
        expectSeen(card, card.Label1(i));
        // Four pixels at least between the text and the frame.
        EXPECT_LE(line.top() + card.Label1(i).top() + card.Label1(i).height() + 60, card.height())
            << i;
    }
    EXPECT_LE(line.top() + line.height(), card.height());
}

TEST_F(WordCardScreen, APhraseShowsItsPartRowsWithTheirSoundIcons) {
    Form1& f = onCards();
    f.WordData = u"$look[lUk]v. 看$"_s;
    WordPictureForm& card = shown(f, u"look after"_s, u"look after"_s, u"照顾；照料"_s, true);
    for (int i : {153, 156, 157, 158, 159, 160}) {
        expectSeen(card, card.Label1(i));
    }
    for (int i : {34, 35}) {
        expectSeen(card, card.IconImage(i), false);
    }
    EXPECT_FALSE(card.IconImage(36).isVisible());
    expectDrawn(card, card.Label1(239), false);
    expectDrawn(card, card.Label1(262), false);
    expectDrawn(card, card.Picture1, true);
}

TEST_F(WordCardScreen, TheTipsAndTheKeypadAreDrawnInFull) {
    Form1& f = onCards();
    WordPictureForm& card = shown(f, u"look after"_s, u"look after"_s, u"照顾"_s, false);
    // The level tip under a part row's star image.
    f.Label7[1] = u"三星级单词"_s;
    card.IconImage(61).setVisible(true);
    card.IconImage_MouseMove(61, 0, 0, 5, 5);
    paintNow();
    expectSeen(card, card.Label1(254));
    expectSeen(card, card.IconImage(0), false);
    // The class tip at the card's right edge.
    card.Picture7(64).setVisible(true);
    card.Label1(272).setCaption(u"(四级)"_s);
    card.Label1_MouseMove(272, 0, 0, 5, 5);
    paintNow();
    expectSeen(card, card.Label1(3));
    // The keypad under the phonetic.
    card.Picture7(58).setVisible(false);
    card.Picture7(3).setVisible(false);
    card.Picture7(48).setVisible(true);
    paintNow();
    expectDrawn(card, card.Picture7(48), true);
    for (int k = 0; k < 10; ++k) {
        expectSeen(card, card.Label1(209 + k));
        expectSeen(card, card.Label1(6 + k));
        // Each symbol stands over its own digit and clear of the next symbol, wide ones too.
        const QPointF symbol = centreInWindow(card.Label1(209 + k));
        const QPointF digit = centreInWindow(card.Label1(6 + k));
        EXPECT_NEAR(symbol.x(), digit.x(), 30) << k;
        if (k < 9) {
            EXPECT_LT(card.Label1(209 + k).left() + card.Label1(209 + k).width(),
                      card.Label1(210 + k).left())
                << k;
        }
    }
    expectSeen(card, card.Label9(0));
    expectSeen(card, card.Label9(1));
}

// The keypad of "修改音标" on the card of a short word: the card grows to hold its ten symbols,
// its ten digits and both titles ("对应按键:" included) whole.
TEST_F(WordCardScreen, TheKeypadOfAShortWordsCardIsWhole) {
    Form1& f = onCards();
    WordPictureForm& card = shown(f, u"go"_s, u"go"_s, u"去"_s, false);
    card.WordPronTextLabel.setCaption(u"gEU"_s);
    f.EditWordPron();
    paintNow();
    expectDrawn(card, card.Picture7(48), true);
    EXPECT_LE(card.Picture7(48).left() + card.Picture7(48).width(), card.width());
    for (int k = 0; k < 10; ++k) {
        expectSeen(card, card.Label1(209 + k));
        expectSeen(card, card.Label1(6 + k));
    }
    expectSeen(card, card.Label9(0));
    expectSeen(card, card.Label9(1));
}

// "修改音标" on cards whose second layout pass moved the phonetic down, or left it: the phonetic
// being typed stays whole above the keypad, which opens under its box.
TEST_F(WordCardScreen, TheKeypadOpensUnderThePhoneticBeingTyped) {
    const struct {
        const char* what;
        QString headword, meaning;
        bool isNew;
    } cases[] = {
        {"a short word", u"go"_s, u"去"_s, false},
        {"a new word", u"book"_s, u"n. 书；v. 预订"_s, true},
        {"a word with a long meaning", u"be"_s,
         u"v. 是；在；存在；成为；发生；举行；位于；等于；表示；处于某种状态"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Form1& f = onCards();
        WordPictureForm& card = wordPictureForm();
        card.WordPronTextLabel.setCaption(u"gEU"_s);
        shown(f, c.headword, c.headword, c.meaning, c.isNew);
        f.EditWordPron();
        paintNow();
        const platform::forms::TextBox& box = card.Text1(4);
        const platform::forms::PictureBox& keypad = card.Picture7(48);
        EXPECT_GE(keypad.top(), box.top() + box.height()) << "the keypad under the box";
        expectSeen(card, card.Text1(4));
        expectDrawn(card, card.Picture7(48), true);
        platform::forms::Forms::reset();
    }
}

// Every text the card shows, for a short entry, a new word with its study strip and a word met
// in another form ("am" of "be") with a one-line and a several-line meaning, in the design's and a
// large text size, beside the window at its design size and maximised: each label drawn whole and
// inside the card, and the card's last line, a meaning row or the word-form line, as far from the
// frame along its bottom edge as a meaning row ending the card is. The card keeps its layout
// between lookups, so the rows after the large size's are cards opened after the learner made the
// full text smaller again.
TEST_F(WordCardScreen, EveryTextOfTheCardIsDrawnWholeInsideIt) {
    const QString many =
        u"v. 是；在；存在；成为；发生；举行；位于；等于；表示；处于某种状态；保持某种状态"_s;
    const struct {
        QString headword;
        QString written;
        QString meaning;
        bool isNew;
        float fullText;
    } cases[] = {
        {u"go"_s, u"go"_s, u"去"_s, false, 14.25f},
        {u"be"_s, u"be"_s, u"v. 是"_s, false, 26.25f},
        {u"book"_s, u"book"_s, u"n. 书；v. 预订"_s, true, 14.25f},
        {u"book"_s, u"books"_s, u"n. 书；v. 预订"_s, false, 14.25f},
        {u"be"_s, u"am"_s, u"v. 是"_s, false, 14.25f},
        {u"be"_s, u"am"_s, u"v. 是"_s, true, 14.25f},
        {u"be"_s, u"am"_s, u"v. 是"_s, false, 26.25f},
        {u"be"_s, u"am"_s, many, false, 14.25f},
        {u"be"_s, u"am"_s, many, true, 26.25f},
    };
    for (const bool maximised : {false, true}) {
        // The room a meaning row ending the card keeps above the frame, in this text size.
        std::map<float, float> meaningRoom;
        for (const auto& c : cases) {
            SCOPED_TRACE(maximised ? "maximised" : "design size");
            SCOPED_TRACE((c.written + u' ' + QString::number(c.fullText) + u' ' +
                          QString::number(c.meaning.size()))
                             .toStdString());
            Form1& f = onCards();
            if (maximised) {
                f.WinMax();
            }
            f.AllWordTextLabel(0).setFontSize(c.fullText);
            WordPictureForm& card = shown(f, c.headword, c.written, c.meaning, c.isNew);
            int seen = 0;
            float lowest = 0;
            for (Control* control : card.controls()) {
                auto* label = dynamic_cast<platform::forms::Label*>(control);
                if (!label || label->caption().trimmed().isEmpty()) {
                    continue;
                }
                bool shownNow = label->isVisible();
                for (const Control* box = label->container(); box && shownNow;
                     box = box->container()) {
                    shownNow = box->isVisible();
                }
                if (!shownNow) {
                    continue;
                }
                ++seen;
                SCOPED_TRACE(platform::testing::controlName(*label).toStdString());
                EXPECT_TRUE(fullyVisible(*label)) << notFullyVisible(*label).toStdString();
                EXPECT_TRUE(inkIn(*label));
                const QPointF centre = centreInWindow(*label);
                EXPECT_LE(centre.x() + label->width() / 2, card.width());
                EXPECT_LE(centre.y() + label->height() / 2, card.height());
                lowest = std::max(lowest, float(centre.y() + label->height() / 2));
            }
            EXPECT_GE(seen, 4);
            const float room = card.height() - lowest;
            if (c.isNew) {
                continue;  // the study strip ends the card, in its own band
            }
            if (!card.Picture7(47).isVisible()) {
                meaningRoom.emplace(c.fullText, room);
                continue;
            }
            ASSERT_TRUE(meaningRoom.count(c.fullText));
            EXPECT_GE(room, meaningRoom.at(c.fullText))
                << "the word-form line sits closer to the frame than a meaning row";
        }
    }
}

}  // namespace
}  // namespace Didede
