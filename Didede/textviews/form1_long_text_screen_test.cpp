// What the learner sees of a long full text: at the end of one whose last sentence has no word
// labels (the label arrays' last member reached before it), the sentences laid out show their play
// icons at their rows, and no icon of the sentence left out stands alone over the word list's
// title row; in one that shows only the words near the view, a scroll brings words that are drawn
// and take the press at their place.
#include <QImage>
#include <initializer_list>

#include "Didede/textviews/textviews_fixture.h"
#include "platform/forms/screen.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

using platform::forms::Control;
using platform::testing::centreInWindow;
using platform::testing::fullyVisible;
using platform::testing::notFullyVisible;
using platform::testing::paintNow;
using platform::testing::topControlAt;

class LongTextScreen : public TextViewTest {
  protected:
    void TearDown() override {
        TextViewTest::TearDown();
        platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
    }
    // A lesson of a one-word sentence, a five-word one and a one-word one in the full text with
    // the Chinese and the word list shown, its word-label arrays ending at member `lastLabel`
    // from before the window loads (which may open the lesson of a case before).
    Form1& openEndingAt(int lastLabel) {
        Form1& f = made();
        for (platform::forms::ControlArrayBase* array :
             std::initializer_list<platform::forms::ControlArrayBase*>{
                 &f.AllWordTextLabel, &f.AllWordLine, &f.WordShape, &f.PictureClickLabel,
                 &f.PictureClickLine}) {
            array->setMaxIndex(lastLabel);
        }
        window();
        f.CloseWord = 0;
        f.AllChineseCheck = 1;
        f.om = 1;
        // The full text shown first, then the lesson opened in it.
        f.ModeIndex = 1;
        f.ModeSelect();
        f.show();
        openLesson({words(1), words(5), words(1)});
        paintNow();
        return f;
    }
};

TEST_F(LongTextScreen, ASentenceWithoutLabelsShowsNoPlayIconOverTheWordList) {
    platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1024));
    const struct {
        const char* name;
        int lastLabel;
        int laidOut;
    } cases[] = {
        // Sentence 1 takes labels 1 to 3, sentence 2 labels 4 to 14, sentence 3 labels 15 to 17.
        {"every sentence has labels", platform::forms::ControlArrayBase::kMaxIndex, 3},
        {"the arrays end with sentence 2", 14, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Form1& f = openEndingAt(c.lastLabel);
        // As opened, then maximised (the window's new size runs the opening's last steps again).
        for (bool maximised : {false, true}) {
            SCOPED_TRACE(maximised ? "maximised" : "design size");
            if (maximised) {
                f.MaxCommand_Click();
                paintNow();
            }
            ASSERT_TRUE(f.WordListPicture.isVisible());
            for (int k = 1; k <= 3; ++k) {
                SCOPED_TRACE(k);
                Control& icon = f.AllVoiceImage(k);
                EXPECT_EQ(icon.isVisible(), k <= c.laidOut);
                const QPointF at = centreInWindow(icon);
                const Control* reached =
                    topControlAt(f, static_cast<float>(at.x()), static_cast<float>(at.y()));
                if (k <= c.laidOut) {
                    // Beside its sentence's first row, above the word list, reached where it
                    // shows.
                    EXPECT_TRUE(fullyVisible(icon)) << notFullyVisible(icon).toStdString();
                    EXPECT_EQ(reached, &icon);
                    EXPECT_LT(icon.top(), f.WordListPicture.top());
                } else {
                    EXPECT_NE(reached, &icon);
                }
            }
            // The word list's title row is drawn in full under the last sentence laid out.
            for (Control* title : {&f.Label1(130), &f.Label1(132), &f.Label1(133)}) {
                SCOPED_TRACE(platform::testing::controlName(*title).toStdString());
                EXPECT_TRUE(fullyVisible(*title)) << notFullyVisible(*title).toStdString();
            }
            const platform::forms::Label& lastChinese = f.AllChineseLabel(c.laidOut);
            EXPECT_FLOAT_EQ(f.WordListPicture.top(),
                            lastChinese.top() + lastChinese.height() + 135 * f.DpiRatio);
        }
        platform::forms::Forms::reset();
    }
}

TEST_F(LongTextScreen, TheWordsBroughtNearByAScrollAreDrawnAndReached) {
    Form1& f = window();
    f.WordLabelsShownWhole = 20;
    f.CloseWord = 0;
    f.AllChineseCheck = 1;
    openLesson({words(2), words(300)});
    f.ModeIndex = 1;
    f.ModeSelect();
    f.show();
    f.om = 1;
    f.ShowEnglishChinese();
    paintNow();
    for (int step = 0; step < 4; ++step) {
        f.AllWordDownCommand_Click();
    }
    paintNow();
    ASSERT_LT(f.AllWordMainPicture.top(), 0);
    EXPECT_TRUE(f.AllWordMainPicture.isVisible());
    // A word in the middle of the viewport: drawn, and a press there reaches it.
    const float middle = f.AllWordTextPicture.height() / 2 - f.AllWordMainPicture.top();
    int word = 0;
    for (int i = 1; i <= static_cast<int>(f.AllWordCount.toVal()) && word == 0; ++i) {
        const platform::forms::Label& label = f.AllWordTextLabel(i);
        if (label.caption().startsWith(QLatin1Char('w')) && label.top() <= middle &&
            label.top() + label.height() >= middle) {
            word = i;
        }
    }
    ASSERT_NE(word, 0);
    Control& label = f.AllWordTextLabel(word);
    EXPECT_TRUE(label.isVisible());
    EXPECT_TRUE(platform::testing::inkIn(label));
    const QPointF at = centreInWindow(label);
    EXPECT_EQ(topControlAt(f, static_cast<float>(at.x()), static_cast<float>(at.y())), &label);
}

}  // namespace
}  // namespace Didede
