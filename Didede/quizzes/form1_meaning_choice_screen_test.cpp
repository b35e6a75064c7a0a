// What the learner sees of the word-meaning choice: the four options with their marks, then the
// answer's tick or cross beside the option and the notice under the results, each drawn in full
// with its text uncut and reached by a click at its place, at the design size and maximised.
#include "Didede/dictionary/dictionary_fixture.h"
#include "Didede/menus/form2.h"
#include "platform/testing/expect_shown.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::testing::expectShown;

class MeaningChoiceScreen : public WordTest {};

TEST_F(MeaningChoiceScreen, TheOptionsMarksAndNoticeAtDesignSizeAndMaximised) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = onWords();
        f.WordData =
            u"$tom[]汤姆$a[]甲$b[]乙$c[]丙的意思$d[]丁$e[]戊$g[]己$h[]庚$i[]辛辛$"
            u"like[]喜欢$apple[]苹果$j[]壬$k[]癸$l[]子$m[]丑$n[]寅$o[]卯$p[]辰$"_s;
        f.show();
        if (maximised) {
            f.WinMax();
        }
        f.ModeIndex = 6;
        f.ModeSelect();
        for (int i = 0; i <= 2; ++i) {
            form2().WordLate(i).setChecked(i == 2);
        }
        f.ViewIndex = 3;
        f.SelectModePicture.setVisible(true);
        choose(f, 1);
        f.WordView();
        platform::testing::paintNow();
        for (int i = 1; i <= 4; ++i) {
            expectShown(f, f.Label5(i));
            expectShown(f, f.Image4(i), true, false);
        }
        expectShown(f, f.Label1(329));
        // A right answer: the tick beside the option, the notice under the results.
        platform::testing::click(f.Label5(1));
        platform::testing::paintNow();
        expectShown(f, f.IconImage(63), true, false);
        expectShown(f, f.Label1(321));
        // A wrong one on the next new word: the cross.
        choose(f, 2);
        f.WordView();
        const int wrong = f.Label5(2).caption() != f.Label5(1).caption() ? 2 : 3;
        f.Label1(329).setCaption(u"（未测试）"_s);
        platform::testing::click(f.Label5(wrong));
        platform::testing::paintNow();
        expectShown(f, f.IconImage(71), true, false);
        expectShown(f, f.Label1(321));
        // A word that is not tested ("Hello"): its tip under the results, a click on an option
        // marking nothing.
        choose(f, 1, 1);
        f.WordView();
        ASSERT_TRUE(f.bmf.toText().isEmpty());
        platform::testing::click(f.Label5(1));
        platform::testing::paintNow();
        // Its words, which name the next-word button as it stands, take the press.
        expectShown(f, f.Picture7(82), false, false);
        expectShown(f, f.Label1(500));
        EXPECT_FALSE(f.IconImage(63).isVisible());
        EXPECT_FALSE(f.Picture7(81).isVisible());
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
