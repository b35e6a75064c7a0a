// The word card from end to end on the page of mode 13: a right click on a page word opens the
// word's card 10 pixels right of and below the pointer, and resting the pointer on the page hides
// it 200 ms later.
#include <QCursor>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/page/page_fixture.h"
#include "platform/forms/screen.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

namespace actions = platform::testing;
using platform::forms::Screen;

class WordCardOnThePage : public PageTest {
  protected:
    void TearDown() override {
        Screen::setSimulatedGeometry(QRect(), QRect());
        PageTest::TearDown();
    }
};

TEST_F(WordCardOnThePage, ARightClickOpensTheCardBesideThePointerAndItHides200MsAfterLeaving) {
    Screen::setSimulatedGeometry(QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 984));
    Form1& f = onPage();
    f.show();
    QCursor::setPos(300, 200);
    actions::click(f.PictureClickLabel(9), platform::forms::vbRightButton);
    WordPictureForm& card = wordPictureForm();
    ASSERT_TRUE(card.isVisible());
    EXPECT_EQ(card.WordEnglishTextLabel.caption(), QStringLiteral("sam"));
    EXPECT_EQ(f.LastCardWord.toText(), QStringLiteral("sam"));
    EXPECT_FLOAT_EQ(card.left(), 300 * 15 + 150);
    EXPECT_FLOAT_EQ(card.top(), 200 * 15 + 150);
    clock_.advance(1);  // the second layout pass
    EXPECT_TRUE(card.isVisible());

    // The pointer rests on the page: the card goes 200 ms later.
    actions::hover(f.Picture2);
    clock_.advance(199);
    EXPECT_TRUE(card.isVisible());
    clock_.advance(1);
    EXPECT_FALSE(card.isVisible());

    // Further moves while the delay runs start nothing anew: the card goes 200 ms after the
    // first move. A click that stops the delay makes the next move start a whole 200 ms.
    card.show();
    actions::hover(f.Picture2);
    clock_.advance(150);
    actions::hover(f.Picture2, 30, 30);
    clock_.advance(50);
    EXPECT_FALSE(card.isVisible()) << "200 ms after the first move";
    card.show();
    actions::hover(f.Picture2);
    clock_.advance(150);
    f.Timer25(26).setEnabled(false);
    actions::hover(f.Picture2, 30, 30);
    clock_.advance(199);
    EXPECT_TRUE(card.isVisible());
    clock_.advance(1);
    EXPECT_FALSE(card.isVisible());
}

}  // namespace
}  // namespace Didede
