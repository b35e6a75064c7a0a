// A lesson whose one sentence holds a great many word tokens: its full text shows the word labels
// in the viewport and a scroll step around it, and the others as scrolling brings them near; a
// lesson of more labels than an ordinary control array has members shows every sentence, and the
// label arrays' last member would still end a sentence. A lesson of ordinary length shows every
// word at once, as it always did.
#include <QCoreApplication>
#include <functional>
#include <initializer_list>

#include "Didede/textviews/textviews_fixture.h"
#include "platform/forms/keys.h"

namespace Didede {
namespace {

class LongTextTest : public TextViewTest {
  protected:
    // The events the layouts posted are handled first, as the program's event loop would have:
    // each widget that goes with the window would otherwise look for its own in the whole queue.
    void TearDown() override {
        QCoreApplication::sendPostedEvents();
        TextViewTest::TearDown();
    }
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
        EXPECT_TRUE(f.AllWordMainPicture.isVisible()) << "the canvas shows again";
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

TEST_F(LongTextTest, EverySentenceOfALessonPastTheOrdinaryArrayEndHasItsLabels) {
    // Forty sentences of 841 labels each (420 words, the blanks, the full stop and the end
    // label): 33,640 labels, past the 32,768 members an ordinary control array has, with the
    // 32,768th in the middle of sentence 39.
    constexpr int kSentences = 40;
    constexpr int kWords = 420;
    constexpr int kLabelsEach = 2 * kWords + 1;
    Form1& f = window();
    f.om = 1;
    f.CloseWord = 0;
    f.AllChineseCheck = 1;
    std::vector<Sentence> sentences(kSentences, words(kWords));
    for (int i = 0; i < kSentences; ++i) {
        sentences[static_cast<size_t>(i)].chinese = QStringLiteral("中文%1").arg(i + 1);
    }
    openLesson(sentences);
    const int labels = static_cast<int>(f.AllWordCount.toVal());
    ASSERT_EQ(labels, kSentences * kLabelsEach);
    ASSERT_GT(labels, platform::forms::ControlArrayBase::kMaxIndex + 1);
    const int crossing = (platform::forms::ControlArrayBase::kMaxIndex + 1) / kLabelsEach + 1;
    ASSERT_EQ(crossing, 39);

    // Each sentence has its word labels and ends with its own end label.
    for (int i = 1; i <= kSentences; ++i) {
        SCOPED_TRACE(i);
        const int first = (i - 1) * kLabelsEach + 1;
        const int end = i * kLabelsEach;
        EXPECT_EQ(f.AllWordTextLabel(first).caption(), QStringLiteral("w1"));
        EXPECT_EQ(f.AllWordTextLabel(end - 2).caption(), QStringLiteral("w%1").arg(kWords));
        EXPECT_EQ(f.AllWordTextLabel(end - 1).caption(), QStringLiteral("."));
        EXPECT_TRUE(
            f.AllWordTextLabel(end).caption().startsWith(QStringLiteral("#中文%1#").arg(i)));
        EXPECT_FALSE(f.AllWordLine(end - 1).isInert());
        EXPECT_FALSE(f.WordShape(end - 1).isInert());
    }
    // The sentence that crosses the ordinary end is numbered on across it: label 32,768 is its
    // 810th, the blank before word 406.
    const int past = platform::forms::ControlArrayBase::kMaxIndex + 1;
    EXPECT_EQ(past - (crossing - 1) * kLabelsEach, 810);
    EXPECT_EQ(f.AllWordTextLabel(past).caption(), QStringLiteral(" "));
    EXPECT_EQ(f.AllWordTextLabel(past + 1).caption(), QStringLiteral("w406"));

    // Laid out in rows, the last sentence stands under the one before, and the canvas ends and
    // the word list starts under its Chinese line.
    f.ShowEnglishChinese();
    const platform::forms::Label& lastChinese = f.AllChineseLabel(kSentences);
    EXPECT_GT(f.AllWordTextLabel(labels - 1).top(),
              f.AllWordTextLabel(labels - 1 - kLabelsEach).top());
    EXPECT_GT(lastChinese.top(), f.AllWordTextLabel(labels - 1).top());
    const float bottom = lastChinese.top() + lastChinese.height();
    EXPECT_FLOAT_EQ(f.WordListPicture.top(), bottom + 135 * f.DpiRatio);
    EXPECT_GE(f.AllWordMainPicture.height(), f.WordListPicture.top());

    // The thumb dragged to the end: the last sentence's words show.
    f.AllWordMoveImage_MouseDown(platform::forms::vbLeftButton, 0, 0, 0);
    f.AllWordMoveImage_MouseMove(platform::forms::vbLeftButton, 0, 0, 100000);
    EXPECT_LT(f.AllWordMainPicture.top(), 0);
    EXPECT_GT(f.AllWordMainPicture.top(), -f.AllWordMainPicture.height());
    EXPECT_TRUE(f.AllWordTextLabel(labels - 2).isVisible());
    EXPECT_TRUE(nearView(f, labels - 2));
    EXPECT_FALSE(f.AllWordTextLabel(1).isVisible());
}

TEST_F(LongTextTest, TheLabelArraysLastMemberEndsASentenceThatRunsPastIt) {
    Form1& f = openLesson({words(1), words(5)});
    // The full-text arrays number as many labels as an int counts.
    for (const platform::forms::ControlArrayBase* array :
         std::initializer_list<const platform::forms::ControlArrayBase*>{
             &f.AllWordTextLabel, &f.AllWordLine, &f.WordShape, &f.PictureClickLabel,
             &f.PictureClickLine}) {
        EXPECT_EQ(array->maxIndex(), platform::forms::ControlArrayBase::kMaxWideIndex)
            << array->name().toStdString();
    }
    // Arrays ending at member 100: sentence 2 numbered from four labels before it gets labels
    // for three of its ten tokens, and the last member is its end label with the record's
    // Chinese part.
    constexpr int last = 100;
    f.AllWordTextLabel.setMaxIndex(last);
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
    EXPECT_FALSE(f.AllWordTextLabel.isLoaded(last + 1));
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
