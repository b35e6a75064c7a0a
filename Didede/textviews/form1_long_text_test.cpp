// A lesson whose one sentence holds a great many word tokens: its full text shows the word labels
// in the viewport and a scroll step around it, and the others as scrolling brings them near; the
// label arrays' last member still ends the sentence. A lesson of ordinary length shows every word
// at once, as it always did.
#include <functional>

#include "Didede/textviews/textviews_fixture.h"
#include "platform/forms/keys.h"

namespace Didede {
namespace {

class LongTextTest : public TextViewTest {
  protected:
    // A short sentence and one of `n` words, written to the lesson file and opened, with texts of
    // more than `whole` labels shown near the viewport only; laid out again in lesson order in a
    // viewport of a known size.
    Form1& openLong(int n, int whole) {
        window().WordLabelsShownWhole = whole;
        Form1& f = openLesson({words(2), words(n)});
        // The full text of the window at its first size, whatever an earlier test left.
        f.AllWordTextPicture.setWidth(8500 * f.DpiRatio);
        f.AllWordTextPicture.setHeight(1500 * f.DpiRatio);
        f.om = 1;
        f.SetEnglishMode();
        return f;
    }
    // Label i lies in the viewport or within a scroll step (500) of it.
    static bool nearView(Form1& f, int i) {
        const platform::forms::Label& label = f.AllWordTextLabel(i);
        const float margin = 500 * f.DpiRatio;
        const float top = label.top() + f.AllWordMainPicture.top();
        return top + label.height() >= -margin && top <= f.AllWordTextPicture.height() + margin;
    }
    static bool isEnd(Form1& f, int i) {
        return f.AllWordTextLabel(i).caption().startsWith(QLatin1Char('#'));
    }
    // Every word label shows exactly when it lies near the viewport (the sentence-end labels
    // only in a layout that shows them); returns how many show.
    static int expectShownNearViewOnly(Form1& f, bool endsShown = false) {
        int shown = 0;
        const int labels = static_cast<int>(f.AllWordCount.toVal());
        for (int i = 1; i <= labels; ++i) {
            SCOPED_TRACE(i);
            const bool visible = f.AllWordTextLabel(i).isVisible();
            EXPECT_EQ(visible, (endsShown || !isEnd(f, i)) && nearView(f, i));
            shown += visible ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(LongTextTest, TheWordsNearTheViewportShowAndTheOthersComeWithTheScroll) {
    Form1& f = openLong(300, 20);
    const int labels = static_cast<int>(f.AllWordCount.toVal());
    ASSERT_EQ(labels, 5 + 601);
    ASSERT_GT(f.AllWordMainPicture.height(), 3 * f.AllWordTextPicture.height());

    // Opened at the top: the first words show, the last wait.
    EXPECT_EQ(f.AllWordMainPicture.top(), 0);
    const int atTop = expectShownNearViewOnly(f);
    EXPECT_GT(atTop, 10);
    EXPECT_LT(atTop, labels / 2);
    EXPECT_TRUE(f.AllWordTextLabel(1).isVisible());
    EXPECT_FALSE(f.AllWordTextLabel(labels - 1).isVisible());

    // Every way the full text scrolls brings its words: the down button to the end, the wheel
    // and the Up key a step back, the thumb dragged to the top.
    const auto shownRange = [&f, labels] {
        int first = 0, last = 0;
        for (int i = 1; i <= labels; ++i) {
            if (f.AllWordTextLabel(i).isVisible()) {
                first = first == 0 ? i : first;
                last = i;
            }
        }
        return std::pair{first, last};
    };
    // Which labels show after each way of scrolling: from the first ones, the last ones, or
    // earlier ones than before.
    enum class Shows { first, last, earlier };
    const struct {
        const char* name;
        std::function<void(Form1&)> scroll;
        Shows shows;
    } cases[] = {
        {"the down button to the end",
         [](Form1& g) {
             for (int step = 0; step < 1000; ++step) {
                 const float before = g.AllWordMainPicture.top();
                 g.AllWordDownCommand_Click();
                 if (g.AllWordMainPicture.top() == before) {
                     break;
                 }
             }
         },
         Shows::last},
        {"a wheel step back",
         [](Form1& g) {
             g.ModeIndex = 1;
             g.AllWordMoveImage.setVisible(true);
             g.MouseWheel1 = QStringLiteral("+");
             g.WheelChange1();
         },
         Shows::earlier},
        {"the Up key",
         [](Form1& g) {
             int key = platform::forms::vbKeyUp;
             g.Combo2_KeyDown(key, 0);
         },
         Shows::earlier},
        {"the thumb dragged to the top",
         [](Form1& g) {
             g.AllWordMoveImage_MouseDown(platform::forms::vbLeftButton, 0, 0, 0);
             g.AllWordMoveImage_MouseMove(platform::forms::vbLeftButton, 0, 0, -100000);
         },
         Shows::first},
    };
    auto [firstBefore, lastBefore] = shownRange();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const float before = f.AllWordMainPicture.top();
        c.scroll(f);
        EXPECT_NE(f.AllWordMainPicture.top(), before);
        EXPECT_GT(expectShownNearViewOnly(f), 10);
        const auto [first, last] = shownRange();
        switch (c.shows) {
            case Shows::first:
                EXPECT_EQ(first, 1);
                break;
            case Shows::last:
                EXPECT_EQ(last, labels - 1);
                break;
            case Shows::earlier:
                EXPECT_LT(first, firstBefore);
                EXPECT_LE(last, lastBefore);
                break;
        }
        EXPECT_LT(last - first, labels / 2);
        firstBefore = first;
        lastBefore = last;
    }

    // The current sentence brought into view shows its words there.
    f.f = 2;
    f.SenWordOffset = labels - 2;
    f.AllSen();
    expectShownNearViewOnly(f);
    EXPECT_TRUE(f.AllWordTextLabel(labels - 2).isVisible());
}

TEST_F(LongTextTest, EachLayoutShowsOnlyTheWordsNearTheViewportAndKeepsTheEndsHidden) {
    Form1& f = openLong(300, 20);
    const struct {
        const char* name;
        void (Form1::*layout)();
        bool endsShown;
    } cases[] = {
        {"English and Chinese rows", &Form1::ShowEnglishChinese, false},
        {"English-only rows", &Form1::OnlyShowEnglish, false},
        {"flowing text", &Form1::ShowTextMode, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (f.*c.layout)();
        EXPECT_GT(expectShownNearViewOnly(f, c.endsShown), 10);
    }
    // Back to rows after the flowing text, which shows the end labels: the ends hide again.
    EXPECT_TRUE(f.AllWordTextLabel(5).isVisible());
    f.ShowEnglishChinese();
    expectShownNearViewOnly(f);
    EXPECT_FALSE(f.AllWordTextLabel(5).isVisible());
}

TEST_F(LongTextTest, ALessonOfOrdinaryLengthShowsEveryWordAtOnce) {
    Form1& f = openLong(300, 4000);
    const int labels = static_cast<int>(f.AllWordCount.toVal());
    for (int i = 1; i <= labels; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f.AllWordTextLabel(i).isVisible(), !isEnd(f, i));
    }
    // Scrolling changes no label.
    f.AllWordDownCommand_Click();
    EXPECT_TRUE(f.AllWordTextLabel(labels - 1).isVisible());
    EXPECT_TRUE(f.AllWordTextLabel(1).isVisible());
}

TEST_F(LongTextTest, TheLabelArraysLastMemberEndsASentenceThatRunsPastIt) {
    Form1& f = openLesson({words(1), words(5)});
    // Sentence 2 numbered from four labels before the arrays' last member: three of its ten
    // tokens get labels, and the last member is its end label with the record's Chinese part.
    constexpr int last = platform::forms::ControlArrayBase::kMaxIndex;
    f.wordLabelNumber_ = last - 4;
    f.FullTextWordLabels(2);
    EXPECT_EQ(f.AllWordTextLabel(last - 3).caption(), QStringLiteral("w1"));
    EXPECT_EQ(f.AllWordTextLabel(last - 2).caption(), QStringLiteral(" "));
    EXPECT_EQ(f.AllWordTextLabel(last - 1).caption(), QStringLiteral("w2"));
    EXPECT_TRUE(f.AllWordTextLabel(last).caption().startsWith(QStringLiteral("#中文")));
    EXPECT_EQ(f.AllWordCount.toVal(), last);
    // A sentence after it has no room left: its end label is past the last member and its
    // tokens make nothing.
    f.FullTextWordLabels(2);
    EXPECT_EQ(f.AllWordCount.toVal(), last + 1);
    EXPECT_TRUE(f.AllWordTextLabel(last).caption().startsWith(QLatin1Char('#')));
}

TEST_F(LongTextTest, TheTextEndsWithTheLastSentenceThatHasLabels) {
    // Three sentences, the last with no labels left (as past the arrays' last member): never
    // laid out, its Chinese line stands where nothing placed it.
    Form1& f = openLesson({words(1), words(5), words(1)});
    f.om = 1;
    f.CloseWord = 0;
    f.AllChineseCheck = 1;
    const int labels = static_cast<int>(f.AllWordCount.toVal());
    ASSERT_EQ(labels, 3 + 11 + 3);
    for (int k = 15; k <= labels; ++k) {
        f.AllWordTextLabel.unload(k);
    }
    f.AllChineseLabel(3).setTop(0);
    f.ShowEnglishChinese();
    // The canvas ends, and the word list starts, under the second sentence's Chinese line.
    const platform::forms::Label& chinese = f.AllChineseLabel(2);
    const float bottom = chinese.top() + chinese.height();
    EXPECT_GT(chinese.top(), f.AllWordTextLabel(13).top());
    EXPECT_FLOAT_EQ(f.WordListPicture.top(), bottom + 135 * f.DpiRatio);
    EXPECT_GE(f.AllWordMainPicture.height(), f.WordListPicture.top());
}

}  // namespace
}  // namespace Didede
