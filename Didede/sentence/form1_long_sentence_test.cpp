// A lesson whose one sentence is far longer than sentence browse's panel, opened as the learner
// opens it: the sentence's word arrays are made when the sentence is laid out, not at the opening;
// sentence browse shows the first rows of the sentence inside its frame and none over the button
// bar below it, at the design size and maximised; a sentence with more tokens than the arrays'
// last member lays out its first tokens, with the Chinese line under the last of them.
#include <QRectF>
#include <initializer_list>
#include <vector>

#include "Didede/textviews/textviews_fixture.h"
#include "Didede/video/form15.h"
#include "platform/forms/screen.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

using platform::forms::Control;
using platform::forms::ControlArrayBase;
using platform::testing::centreInWindow;
using platform::testing::fullyVisible;
using platform::testing::notFullyVisible;
using platform::testing::paintNow;
using platform::testing::topControlAt;

// The first sentence: three words, two blanks and the full stop.
constexpr int kShortTokens = 6;
// The long sentence's words (twice as many tokens): more rows than the panel holds maximised on a
// screen 1024 pixels high.
constexpr int kLongWords = 500;

QRectF rectOf(const Control& c) {
    return {c.left(), c.top(), c.width(), c.height()};
}

class LongSentence : public TextViewTest {
  protected:
    void TearDown() override {
        TextViewTest::TearDown();
        platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
    }

    // The sixteen arrays that hold the current sentence word by word.
    static std::vector<ControlArrayBase*> wordArrays(Form1& f) {
        return {&f.SenWordLabel,  &f.KeyWordPicture,      &f.RecordWordLabel,    &f.ClickWordLabel,
                &f.ClickWordLine, &f.WriteWordLabel,      &f.WriteWordLine,      &f.SenTipLabel,
                &form15().Label1, &f.CurrentWordSenLabel, &f.CurrentWordSenLine, &f.OrderLabel,
                &f.OrderLine,     &f.BackLabel,           &f.BackLine,           &f.ShowClickLabel};
    }
    // Word i of the long sentence: words end in a letter, so that its rows wrap.
    static QString longWord(int i) {
        static const char16_t* const kWords[] = {u"Hello",  u"Lily",  u"yellow", u"like",
                                                 u"school", u"apple", u"green",  u"Sam"};
        return QString::fromUtf16(kWords[i % 8]);
    }
    // A sentence of n words, every seventh a new word.
    static Sentence longSentence(int n) {
        Sentence s;
        for (int i = 1; i <= n; ++i) {
            if (i > 1) {
                s.tokens << QStringLiteral(" ");
            }
            s.tokens << word(longWord(i), i % 7 == 0);
        }
        s.tokens << QStringLiteral(".");
        s.chinese = QStringLiteral("长句");
        return s;
    }
    // The window shown in sentence browse with new-word markers on, then the lesson of a short
    // sentence, one of `words` words and a short one opened in it at the first.
    Form1& openInSentenceBrowse(int words) {
        Form1& f = window();
        f.ShowKeyMode = 1;
        f.om = 1;
        f.ModeIndex = 2;
        f.ModeSelect();
        f.show();
        openLesson({this->words(3), longSentence(words), this->words(3)});
        f.om = 1;
        paintNow();
        return f;
    }
    static float frameBottom(Form1& f) { return f.ModeShape(3).top() + f.ModeShape(3).height(); }

    // Sentence browse's labels of the current sentence: those whose rows end inside the frame are
    // shown, the others not, and only shown new words carry their markers. Returns how many show.
    static int expectRowsInsideTheFrame(Form1& f) {
        const int n = static_cast<int>(f.SenWordCount.toVal());
        const float bottom = frameBottom(f);
        int shown = 0;
        for (int i = 1; i <= n; ++i) {
            SCOPED_TRACE(i);
            const platform::forms::Label& word = f.SenWordLabel(i);
            const bool inside = word.top() + word.height() <= bottom;
            EXPECT_EQ(word.isVisible(), inside);
            const bool isNew = word.foreColor() == static_cast<int>(f.WordColor.toVal());
            EXPECT_EQ(f.KeyWordPicture(i).isVisible(), inside && isNew);
            shown += word.isVisible() ? 1 : 0;
        }
        return shown;
    }
};

TEST_F(LongSentence, ItsWordArraysAreMadeWhenItIsShownNotWhenTheLessonOpens) {
    Form1& f = openInSentenceBrowse(kLongWords);
    ASSERT_EQ(f.f.toVal(), 1);
    EXPECT_EQ(f.LongestSenIndex.toVal(), 2);
    for (const ControlArrayBase* array : wordArrays(f)) {
        SCOPED_TRACE(array->name().toStdString());
        EXPECT_EQ(array->ubound(), kShortTokens);
    }

    f.SenNextCommand_Click();
    ASSERT_EQ(f.f.toVal(), 2);
    ASSERT_EQ(f.SenWordCount.toVal(), 2 * kLongWords);
    for (const ControlArrayBase* array : wordArrays(f)) {
        SCOPED_TRACE(array->name().toStdString());
        EXPECT_EQ(array->ubound(), 2 * kLongWords);
    }
    EXPECT_EQ(f.SenWordLabel(2 * kLongWords - 1).caption(), longWord(kLongWords));

    // Back at the short sentence the members stay, hidden past its tokens.
    f.SenBackCommand_Click();
    ASSERT_EQ(f.SenWordCount.toVal(), kShortTokens);
    EXPECT_EQ(f.SenWordLabel.ubound(), 2 * kLongWords);
    for (int i = 1; i <= 2 * kLongWords; ++i) {
        EXPECT_EQ(f.SenWordLabel(i).isVisible(), i <= kShortTokens) << i;
    }
}

TEST_F(LongSentence, SentenceBrowseShowsTheFirstRowsInsideItsFrameAndTheButtonsStayFree) {
    platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1024));
    Form1& f = openInSentenceBrowse(kLongWords);
    f.SenNextCommand_Click();
    paintNow();
    int shownAtDesignSize = 0;
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        if (maximised) {
            f.MaxCommand_Click();
            clock_.advance(1000);
            paintNow();
        }
        ASSERT_EQ(f.SenWordCount.toVal(), 2 * kLongWords);
        const int shown = expectRowsInsideTheFrame(f);
        // The first rows show, the sentence goes on past the frame.
        EXPECT_GT(shown, 20);
        EXPECT_LT(shown, 2 * kLongWords - 100);
        if (maximised) {
            EXPECT_GT(shown, shownAtDesignSize);
        }
        shownAtDesignSize = shown;

        // The first word and the last word shown (words have odd numbers): drawn in full and
        // reached where they stand.
        for (Control* word :
             {&f.SenWordLabel(1), &f.SenWordLabel(shown % 2 == 1 ? shown : shown - 1)}) {
            SCOPED_TRACE(platform::testing::controlName(*word).toStdString());
            EXPECT_TRUE(fullyVisible(*word)) << notFullyVisible(*word).toStdString();
            EXPECT_TRUE(platform::testing::inkIn(*word));
            EXPECT_EQ(topControlAt(f, *word), word);
        }
        // The button bar below the frame: drawn in full, reached by a click, no word over it.
        for (Control* button : std::initializer_list<Control*>{&f.SenBackCommand, &f.SenNextCommand,
                                                               &f.SenPlayCommand}) {
            SCOPED_TRACE(platform::testing::controlName(*button).toStdString());
            EXPECT_TRUE(fullyVisible(*button)) << notFullyVisible(*button).toStdString();
            const QPointF at = centreInWindow(*button);
            EXPECT_EQ(topControlAt(f, static_cast<float>(at.x()), static_cast<float>(at.y())),
                      button);
            for (int i = 1; i <= shown; ++i) {
                EXPECT_FALSE(rectOf(f.SenWordLabel(i)).intersects(rectOf(*button))) << i;
            }
        }
    }

    // A mode switch shows the markers of the words shown only.
    f.ModeSelect();
    expectRowsInsideTheFrame(f);
}

TEST_F(LongSentence, ASentencePastTheArraysLastMemberLaysOutItsFirstTokens) {
    // Sentence 2 has 2 * 60 tokens; the arrays end at member 40.
    constexpr int kLastMember = 40;
    Form1& f = made();
    for (ControlArrayBase* array : wordArrays(f)) {
        array->setMaxIndex(kLastMember);
    }
    openInSentenceBrowse(60);
    f.SenNextCommand_Click();
    ASSERT_EQ(f.SenWordCount.toVal(), kLastMember);
    EXPECT_EQ(f.SenWordLabel(kLastMember - 1).caption(), longWord(kLastMember / 2));
    EXPECT_EQ(expectRowsInsideTheFrame(f), kLastMember);
    // The Chinese line under the last label, not over the first row.
    const platform::forms::Label& last = f.SenWordLabel(kLastMember);
    EXPECT_GE(f.SenChineseLabel.top(), last.top() + last.height());
    EXPECT_EQ(f.SenChineseLabel.caption(), QStringLiteral("长句"));
}

}  // namespace
}  // namespace Didede
