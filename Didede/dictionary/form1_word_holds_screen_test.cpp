// What the learner sees after a press held on a full-text word: the word fill (with Alt) or the
// word study panel on that word, its return hint drawn in full with its text, at the design size
// and maximised.
#include "Didede/dictionary/dictionary_fixture.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

using platform::forms::Control;
using platform::testing::inkIn;
using platform::testing::notFullyVisible;
using platform::testing::paintNow;
using platform::testing::topControlAt;

class WordHoldScreen : public WordTest {};

TEST_F(WordHoldScreen, TheOpenedPanelShowsItsReturnHintInFull) {
    for (bool maximised : {false, true}) {
        for (bool alt : {false, true}) {
            SCOPED_TRACE(testing::Message() << "maximised " << maximised << " alt " << alt);
            Form1& f = onWords();
            f.show();
            if (maximised) {
                f.WinMax();
            }
            f.TabImage_Click(1);
            clock_.advance(1000);
            f.AllMiniWord = alt;
            platform::forms::Label& word = f.AllWordTextLabel(7);
            word.raiseMouseDown(platform::forms::vbLeftButton, 0, 0, 0);
            clock_.advance(400);
            word.raiseMouseUp(platform::forms::vbLeftButton, 0, 0, 0);
            clock_.advance(100);
            paintNow();
            Control& panel = alt ? static_cast<Control&>(f.CurrentWordModePicture)
                                 : static_cast<Control&>(f.VoiceModePicture);
            ASSERT_TRUE(panel.isVisible());
            Control& hint = f.Picture7(alt ? 59 : 63);
            platform::forms::Label& text = f.Label1(alt ? 417 : 271);
            EXPECT_EQ(text.caption(), QStringLiteral("请点击页面空白处或按回车键返回"));
            EXPECT_EQ(notFullyVisible(hint), QString());
            EXPECT_EQ(notFullyVisible(text), QString()) << "the text is whole, not cut";
            EXPECT_TRUE(inkIn(text)) << "the hint's text is drawn";
            const Control* reached = topControlAt(f, hint, 30, 30);
            EXPECT_TRUE(reached == &hint || reached == &text);
            platform::forms::Forms::reset();
        }
    }
}

}  // namespace
}  // namespace Didede
