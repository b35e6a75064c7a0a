// Keeping the current sentence in view in both text views, the full-text canvas's height with the
// word list under the text, and the deferred focus of the dictation mode.
#include "Didede/textviews/textviews_fixture.h"

namespace Didede {
namespace {

using TextScroll = TextViewTest;

// The covered-text view of the worked example: buttons at 0 and 5000, a 600-twip thumb, a canvas
// of 3000 in a viewport of 2000.
void exampleGeometry(Form1& f) {
    // The thumb's travel comes from these numbers: it starts 255 below the upper button's top and
    // ends its own height above the lower button, so its range is 5000 - 600 - 255 = 4145 twips.
    // The canvas can move by 3000 - 2000 = 1000.
    f.UpCommand.setTop(0);
    f.DownCommand.setTop(5000);
    f.MoveImage.setHeight(600);
    f.TextPicture.setHeight(2000);
    f.MainPicture.setHeight(3000);
}

// Worked through for the first case: centring puts the label's top at half the viewport, so the
// canvas goes to 1000 - 1337 = -337. That is 33.7 percent of the 1000-twip range, cut to 33, and
// the thumb lands at 255 + 33 * 41.45 = 1622.85.
TEST_F(TextScroll, TheSentenceComesToTheMiddleAndTheThumbMovesInWholePercents) {
    Form1& f = openLesson({words(1), words(1)});
    // The 255-twip offset grows with the ratio, so the literal thumb places below hold at ratio 1
    // alone.
    if (f.DpiRatio != 1.0f) {
        GTEST_SKIP() << "the worked example is at 96 dpi";
    }
    const struct {
        const char* name;
        float labelTop;
        float canvasTop, thumbTop;
    } cases[] = {
        {"the worked example", 1337, -337, 1622.85f},
        {"in the last half viewport: bottom-aligned", 2900, -1000, 4400},
        {"near the top: top-aligned", 100, 0, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exampleGeometry(f);
        f.f = 2;
        f.EnglishTextLabel(2).setTop(c.labelTop);
        f.SetPictureScroll();
        EXPECT_FLOAT_EQ(f.MainPicture.top(), c.canvasTop);
        EXPECT_NEAR(f.MoveImage.top(), c.thumbTop, 0.01);
    }
    // A canvas that fits changes nothing.
    f.MainPicture.setHeight(2000);
    // Neither value is one the centring would produce, so a write to either control would show.
    f.MainPicture.setTop(-5);
    f.MoveImage.setTop(700);
    f.SetPictureScroll();
    EXPECT_FLOAT_EQ(f.MainPicture.top(), -5);
    EXPECT_FLOAT_EQ(f.MoveImage.top(), 700);
}

TEST_F(TextScroll, TheFullTextCentresTheCurrentSentenceAndShowsTheFirstFromTheTop) {
    Form1& f = openLesson({words(1), words(1), words(1)});
    f.AllWordTextPicture.setHeight(2000);
    f.AllWordMainPicture.setHeight(3000);
    f.AllWordUpCommand.setTop(0);
    f.AllWordDownCommand.setTop(5000);
    f.om = 1;
    f.f = 2;
    // One-word sentences take two token labels and an end label, so 3 is the label just before
    // sentence 2's first. AllSen reads its top: 1000 - 1500 = -500.
    f.SenWordOffset = 3;
    f.AllWordTextLabel(3).setTop(1500);
    f.AllSen();
    EXPECT_FLOAT_EQ(f.AllWordMainPicture.top(), -500);
    // The first sentence in lesson order: at the top, whatever its label's place.
    f.f = 1;
    f.SenWordOffset = 0;
    // Centring on this label would give 1000 - 1800 = -800; the expected 0 shows that the label is
    // not consulted.
    f.AllWordTextLabel(0).setTop(1800);
    f.AllSen();
    EXPECT_FLOAT_EQ(f.AllWordMainPicture.top(), 0);
    // ... also when the canvas fits.
    f.AllWordMainPicture.setHeight(1000);
    f.AllWordMainPicture.setTop(-40);
    f.AllSen();
    EXPECT_FLOAT_EQ(f.AllWordMainPicture.top(), 0);
}

// Sentence 1 fills labels 1 to 3 and sentence 2 labels 4 to 8, so label 7 is the last token and
// label 8 the end label.
TEST_F(TextScroll, TheCanvasEndsUnderTheLastRowWithTheWordListBelowIt) {
    const struct {
        const char* name;
        int closeWord, chinese;
        bool pictureCourse;
        const char* anchor;
    } cases[] = {
        {"list open, Chinese hidden", 0, 0, false, "last label"},
        {"list open, Chinese hidden, picture course", 0, 0, true, "last picture"},
        {"list closed, Chinese hidden, picture course", 1, 0, true, "last label"},
        {"list open, Chinese shown", 0, 1, false, "last Chinese"},
        {"list closed, Chinese shown, picture course", 1, 1, true, "last Chinese"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = openLesson({words(1), words(2)},
                              c.pictureCourse ? QStringLiteral("Kestrane第一册美音版") : QString());
        const float r = f.DpiRatio;
        f.om = 1;
        f.CloseWord = c.closeWord;
        f.AllChineseCheck = c.chinese;
        f.WordListPicture.setHeight(360);
        f.LessonImageIndex = 1;
        f.LessonImage.load(1).move(0, 4000, 300, 700);
        f.SetWordTop();
        float bottom = 0;
        // The wrapper makes == compare characters; two bare const char pointers would compare
        // addresses.
        if (QByteArray(c.anchor) == "last label") {
            bottom = f.AllWordTextLabel(7).top() + f.AllWordTextLabel(1).height();
        } else if (QByteArray(c.anchor) == "last picture") {
            // The picture was placed at 4000 with a height of 700.
            bottom = 4700;
        } else {
            bottom = f.AllChineseLabel(2).top() + f.AllChineseLabel(2).height();
        }
        const bool open = c.closeWord == 0;
        EXPECT_EQ(f.WordListPicture.isVisible(), open);
        if (open) {
            // For the picture ending at 4700 and ratio 1, the list starts at 4835 and the canvas
            // is 4700 + 90 + 360 = 5150 high.
            EXPECT_FLOAT_EQ(f.WordListPicture.top(), bottom + 135 * r);
            EXPECT_FLOAT_EQ(f.AllWordMainPicture.height(), bottom + 90 * r + 360);
        } else {
            EXPECT_FLOAT_EQ(f.AllWordMainPicture.height(), bottom + 90 * r);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(TextScroll, TheDeferredFocusMovesOnceAfter100Milliseconds) {
    Form1& f = window();
    EXPECT_FALSE(f.Timer18.enabled());
    EXPECT_EQ(f.Timer18.interval(), 100);
    clock_.advance(10);  // the deferred start pass runs first
    f.Timer18.setEnabled(true);
    clock_.advance(99);
    EXPECT_TRUE(f.Timer18.enabled()) << "not before 100 ms";
    clock_.advance(1);
    EXPECT_FALSE(f.Timer18.enabled()) << "one shot: the focus moves once";
    // Five more intervals pass without the timer being switched on again.
    clock_.advance(500);
    EXPECT_FALSE(f.Timer18.enabled());
}

}  // namespace
}  // namespace Didede
