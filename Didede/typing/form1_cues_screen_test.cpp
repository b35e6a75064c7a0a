// What the learner sees of the cues: the cue panel under the word with its five cues, each drawn
// in full and uncut, each box's image reached by a click beside its cue; the first-sentence
// notice; word fill's three buttons in its row. At the design size and maximised.
#include "Didede/typing/typing_fixture.h"
#include "platform/testing/expect_shown.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;
using platform::forms::Control;
using platform::testing::expectShown;
using platform::testing::topControlAt;

constexpr int kF6 = 117;

class CuesScreen : public DictationTest {
  protected:
    Form1& shown(bool maximised) {
        Form1& f = dictation({kHello, kHello});
        f.show();
        if (maximised) {
            f.WinMax();
        }
        showSentence(f, 1);
        platform::testing::paintNow();
        return f;
    }
};

TEST_F(CuesScreen, TheFiveCuesUnderTheWord) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = shown(maximised);
        key(f, kF6);
        platform::testing::paintNow();
        expectShown(f, f.WordCuePicture, false, true);
        // Waiting: the keys.
        expectShown(f, f.CueFristLabel);
        for (int i = 0; i < 4; ++i) {
            key(f, kF6);
        }
        platform::testing::paintNow();
        for (Control* c : std::initializer_list<Control*>{&f.CueChineseLabel, &f.CueFristLabel,
                                                          &f.WordReadLabel, &f.CueWordTextLabel}) {
            expectShown(f, *c);
        }
        // The phonetic of a word without an entry is empty: nothing to draw.
        for (int k = 1; k <= 5; ++k) {
            SCOPED_TRACE(k);
            Control& image = f.WordCueImage(k);
            // As wide as the panel: its box shows it to the box's own right end.
            EXPECT_FLOAT_EQ(image.width(), f.WordCuePicture.width());
            // Beside the cue, at the box's left end.
            EXPECT_EQ(topControlAt(f, image, 150 * f.DpiRatio, image.height() / 2), &image);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(CuesScreen, TheFirstSentenceNotice) {
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = shown(maximised);
        platform::testing::click(f.WriteCommand(9));
        platform::testing::paintNow();
        expectShown(f, f.Picture7(29), false);
        expectShown(f, f.Label1(95));
        platform::forms::Forms::reset();
    }
}

TEST_F(CuesScreen, WordFillsButtons) {
    for (const bool test : {false, true}) {
        for (const bool maximised : {false, true}) {
            SCOPED_TRACE(maximised ? "maximised" : "design size");
            SCOPED_TRACE(test ? "test" : "practice");
            Form1& f = shown(maximised);
            f.TM48 = test ? u"1"_s : u"0"_s;
            f.ModeIndex = 9;
            f.ModeSelect();
            f.tzm();
            platform::testing::paintNow();
            for (Control* c :
                 std::initializer_list<Control*>{&f.Command7(0), &f.Command7(1), &f.Command8}) {
                expectShown(f, *c);
            }
            platform::forms::Forms::reset();
        }
    }
}

}  // namespace
}  // namespace Didede
