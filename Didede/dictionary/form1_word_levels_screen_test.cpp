// What the learner sees of a word's level: the level window beside the dictation's word box with
// its stars, "3星", the class and the study count, each drawn in full and taking its click, at the
// design size and maximised.
#include <QFile>
#include <QImage>

#include "Didede/dictionary/word_card_fixture.h"
#include "Didede/video/form26.h"
#include "platform/files/paths.h"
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

void expectSeen(platform::forms::Form& window, Control& c, Control* reached = nullptr) {
    SCOPED_TRACE(platform::testing::controlName(c).toStdString());
    EXPECT_TRUE(fullyVisible(c)) << notFullyVisible(c).toStdString();
    EXPECT_TRUE(inkIn(c));
    const QPointF at = centreInWindow(c);
    EXPECT_EQ(topControlAt(window, float(at.x()), float(at.y())), reached ? reached : &c);
}

class WordLevelScreen : public WordCardTest {
  protected:
    void SetUp() override {
        WordCardTest::SetUp();
        writeStarPictures();
    }
};

TEST_F(WordLevelScreen, TheLevelWindowShowsStarsClassAndCountBesideTheWordBox) {
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised);
        Form1& f = onCards();
        form4().WordLevel3 = u"$book$"_s;
        form4().WordSort3 = u"$book$"_s;
        f.show();
        if (maximised) {
            f.WinMax();
        }
        f.TM50 = u"1"_s;
        f.ModeIndex = 4;
        f.f = 2;
        f.ShowSentence();
        f.WriteWordIndex = 4;
        f.Timer25(48).setEnabled(true);
        clock_.advance(60);
        Form26& w = form26();
        ASSERT_TRUE(w.isVisible());
        ASSERT_EQ(w.Label2.caption(), u"3星"_s);
        ASSERT_EQ(w.Label1(274).caption(), u"四级/"_s);
        paintNow();
        // The star picture is sized for three stars but lies below the strip's visible height:
        // the strip says the level in words ("3星").
        EXPECT_FLOAT_EQ(w.IconImage(68).width(), 720) << "three stars at their size";
        EXPECT_GE(w.IconImage(68).top(), w.height());
        expectSeen(w, w.Label2);
        expectSeen(w, w.Label1(274), &w.Label1(274));
        expectSeen(w, w.Label1(163));
        // The window stands on the screen beside the box.
        EXPECT_GE(w.left() + w.width(), f.left());
        platform::forms::Forms::reset();
    }
}

TEST_F(WordLevelScreen, TheCardShowsTheWordsStarsAndClassUncovered) {
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised);
        Form1& f = onCards();
        form4().WordLevel3 = u"$book$"_s;
        form4().WordSort3 = u"$book$"_s;
        f.show();
        if (maximised) {
            f.WinMax();
        }
        WordPictureForm& card = clickWord(f, 2, 4);
        f.ShowWordPicture();
        clock_.advance(1);
        ASSERT_TRUE(card.isVisible());
        paintNow();
        expectSeen(card, card.IconImage(60));
        expectSeen(card, card.Label1(272));
        platform::forms::Forms::reset();
    }
}

TEST_F(WordLevelScreen, AWordWithoutLevelShowsNoLevelInTheWindow) {
    Form1& f = onCards();
    f.show();
    f.TM50 = u"1"_s;
    f.ModeIndex = 4;
    f.f = 2;
    f.ShowSentence();
    f.WriteWordIndex = 3;
    f.Timer25(48).setEnabled(true);
    clock_.advance(60);
    Form26& w = form26();
    ASSERT_EQ(w.Label1(274).caption(), u"无分级"_s);
    paintNow();
    expectSeen(w, w.Label1(274));
}

}  // namespace
}  // namespace Didede
