// The word card's geometry: the meaning characters and their wrap, the rows' tops and fonts at 96
// and 120 dpi, the second pass (level row, heights, study strip and its correction), and the
// placement beside the pointer inside the screen.
#include <QCursor>

#include "Didede/dictionary/word_card_fixture.h"
#include "Didede/menus/form2.h"
#include "platform/forms/screen.h"

namespace Didede {
namespace {

using platform::forms::Screen;

float bottomOf(const platform::forms::Control& c) {
    return c.top() + c.height();
}

// Adds two things to the shared card fixture: a simulated screen that ends with each test, and a
// helper that lays out a meaning without building a whole card. Expected lengths written without a
// ratio, such as + 120 or + 30, are twips at a DpiRatio of 1.
class WordCardLayout : public WordCardTest {
  protected:
    // Empty rectangles drop the simulated screen before the base fixture shuts down, so a size set
    // by the placement test does not reach the next test.
    void TearDown() override {
        Screen::setSimulatedGeometry(QRect(), QRect());
        WordCardTest::TearDown();
    }
    // The meaning laid out alone with the wrap limit `wrap`.
    static WordPictureForm& meaning(Form1& f, const QString& text, float wrap) {
        // bmr takes no arguments: it reads the text from WordChineseTextLabel and the limit from
        // MeaningWrapWidth, so both must be set before the call.
        WordPictureForm& card = wordPictureForm();
        card.WordChineseTextLabel.setCaption(text);
        f.MeaningWrapWidth = wrap;
        f.bmr();
        return card;
    }
};

TEST_F(WordCardLayout, AMeaningWrapsAtTheLimitToTheFirstCharactersLeft) {
    Form1& f = onCards();
    WordPictureForm& card = wordPictureForm();
    // With characters as wide as the template, the fifth ends 5 widths after the start and fits
    // within 5.5, while the sixth would end at 6 and wraps. The half width keeps the check away
    // from float equality at the limit.
    const float limit = card.WordEnglishTextLabel.left() + 30 + 5.5f * card.Label5(0).width();
    meaning(f, u"一二三四五六七八"_s, limit);
    ASSERT_EQ(f.MeaningLength.toVal(), 8);
    // The 30 twips between the word's left and the first character carry no ratio in bmr.
    EXPECT_FLOAT_EQ(card.Label5(1).left(), card.WordEnglishTextLabel.left() + 30);
    EXPECT_FLOAT_EQ(card.Label5(1).top(), card.Label5(0).top());
    // Characters 2 to 5 stand flush, each starting where the one before it ends, on the first
    // one's line.
    for (int i = 2; i <= 5; ++i) {
        EXPECT_FLOAT_EQ(card.Label5(i).left(),
                        card.Label5(i - 1).left() + card.Label5(i - 1).width());
        EXPECT_FLOAT_EQ(card.Label5(i).top(), card.Label5(1).top());
    }
    // The sixth would pass the limit: the next line, at the first character's left.
    EXPECT_FLOAT_EQ(card.Label5(6).left(), card.Label5(1).left());
    // The new line is measured from the character just before it. The seventh and eighth then take
    // their top from their own neighbour, so the wrap carries on without a line counter.
    EXPECT_FLOAT_EQ(card.Label5(6).top(), card.Label5(5).top() + card.Label5(5).height());
    EXPECT_EQ(card.Label5(8).caption(), u"八"_s);

    // A shorter meaning leaves the surplus labels loaded and hidden.
    meaning(f, u"短"_s, 100000);
    // bmr hides every loaded character and shows 1 to n again, but unloads none. The highest
    // loaded index therefore stays at 8, and the end of the meaning has to be found through
    // MeaningLength.
    EXPECT_EQ(f.MeaningLength.toVal(), 1);
    EXPECT_TRUE(card.Label5(1).isVisible());
    for (int i = 2; i <= 8; ++i) {
        EXPECT_TRUE(card.Label5.isLoaded(i));
        EXPECT_FALSE(card.Label5(i).isVisible()) << i;
    }
    // An empty meaning shows no character; the card is measured from the template.
    meaning(f, QString(), 100000);
    // With a length of 0 the "last character" is Label5(0), the template, which the sizing code
    // can still measure.
    EXPECT_EQ(f.MeaningLength.toVal(), 0);
    EXPECT_FALSE(card.Label5(1).isVisible());
    // WinOrder 0 selects the 120 twip margin below the meaning; the other orders get 75.
    f.WinOrder = 0;
    f.WordCardFirstSizing();
    EXPECT_FLOAT_EQ(card.height(), bottomOf(card.Label5(0)) + 120);
}

TEST_F(WordCardLayout, RowTopsAndFontsFollowTheFullTextAt96And120Dpi) {
    Form1& f = onCards();
    struct Case {
        int dpi;
        float r;
        // The ratio is 96 divided by the dpi: 96 / 120 = 0.8, so a gap of 60 × r shrinks to 48
        // twips.
        int winOrder;
    } cases[] = {{96, 1.0f, 0}, {96, 1.0f, 1}, {120, 0.8f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi * 10 + c.winOrder);
        f.DPI = c.dpi;
        f.DpiRatio = c.r;
        f.WinOrder = c.winOrder;
        // stb derives the card's fonts from this label, so it is set before the card is built: the
        // word gets 18, the meaning 18 × 0.74 = 13.32.
        f.AllWordTextLabel(0).setFontSize(18);
        WordPictureForm& card = cardFor(f, u"look after"_s, u"look after"_s, u"照顾"_s);
        const float r = c.r;
        platform::forms::Label& word = card.WordEnglishTextLabel;
        EXPECT_EQ(word.fontName(), u"Arial"_s);
        EXPECT_FLOAT_EQ(word.fontSize(), 18);
        EXPECT_FLOAT_EQ(card.Label5(0).fontSize(), 13.32f);
        EXPECT_FLOAT_EQ(card.WordChineseTextLabel.fontSize(), 13.32f);
        EXPECT_FLOAT_EQ(card.Label1(157).fontSize(), 13.32f);
        EXPECT_FLOAT_EQ(card.Label1(158).fontSize(), 18);
        platform::forms::Label& pron = card.WordPronTextLabel;
        EXPECT_FLOAT_EQ(pron.top(), bottomOf(word) + 60 * r);
        EXPECT_FLOAT_EQ(card.Label1(89).top(), pron.top() + 30 * r);
        // The closing bracket stands flush, as stb leaves it, without the 30 × r gap that
        // WordCardFirstSizing gives it.
        EXPECT_FLOAT_EQ(card.Label1(90).left(), pron.left() + pron.width());
        EXPECT_FLOAT_EQ(card.WordMoreImage.top(),
                        word.top() + word.height() / 2 - card.WordMoreImage.height() / 2 + 15 * r);
        // The gap above the meaning depends on WinOrder as well as on the ratio: 90 and 45 twips
        // at 96 dpi, 90 × 0.8 = 72 in the 120 dpi case.
        EXPECT_FLOAT_EQ(card.Label5(0).top(), bottomOf(pron) + (c.winOrder == 0 ? 90 : 45) * r);
        const int n = static_cast<int>(f.MeaningLength.toVal());
        platform::forms::Label& row1 = card.Label1(153);
        // The first part row hangs from the last character of the meaning, and each later top is
        // checked against the element above it, so one wrong step shows where it occurs.
        EXPECT_FLOAT_EQ(row1.top(), bottomOf(card.Label5(n)) + 60 * r);
        EXPECT_FLOAT_EQ(card.Label1(239).top(), row1.top() - 15 * r);
        EXPECT_FLOAT_EQ(card.Label1(156).top(), bottomOf(row1) + 15 * r);
        EXPECT_FLOAT_EQ(card.Label1(157).top(), bottomOf(card.Label1(156)) + 45 * r);
        EXPECT_FLOAT_EQ(card.Label1(158).top(), bottomOf(card.Label1(157)) + 60 * r);
        EXPECT_FLOAT_EQ(card.IconImage(62).top(), card.IconImage(35).top() + 45 * r);
        // The phrase's card ends 127 × r below its last row's meaning.
        EXPECT_FLOAT_EQ(card.height(), bottomOf(card.Label1(160)) + 127 * r);
        // The editors lie over their labels.
        EXPECT_FLOAT_EQ(card.Text1(5).top(), word.top());
        EXPECT_FLOAT_EQ(card.Text1(4).left(), card.Label1(89).left());
        EXPECT_FLOAT_EQ(card.Text1(6).top(), card.Label5(0).top());
    }
    // The last case leaves 120 dpi and 0.8 in the form, so both go back to the plain values.
    f.DPI = 96;
    f.DpiRatio = 1;
}

TEST_F(WordCardLayout, APhraseWithALongMeaningWidensTheCardToHoldItOnOneLine) {
    Form1& f = onCards();
    // The phrase sizing takes the main window's width as the wrap limit, so the window must be
    // wider than all forty characters or the meaning would wrap.
    f.setWidth(40000);
    WordPictureForm& card = cardFor(f, u"look after"_s, u"look after"_s, QString(40, QChar(u'长')));
    const int n = static_cast<int>(f.MeaningLength.toVal());
    EXPECT_FLOAT_EQ(card.Label5(n).top(), card.Label5(1).top()) << "one line";
    // At least, not exactly: the card keeps 270 twips of room beside the widest of several edges,
    // and another one may reach further than the meaning.
    EXPECT_GE(card.width(), card.Label5(n).left() + card.Label5(n).width() + 270);
    EXPECT_EQ(card.ModeShape(2).width(), card.width());
}

TEST_F(WordCardLayout, TheSecondPassWidensOnlyWhenTheLevelRowDoesNotFit) {
    Form1& f = onCards();
    WordPictureForm& card = cardFor(f, u"go"_s, u"go"_s, u"v. 去"_s);
    // An empty bmf keeps the study strip hidden, so it adds nothing to the heights compared below.
    f.bmf = QString();
    // This tick lets the second pass due after opening run first, so the width and height read
    // next are settled ones.
    clock_.advance(1);
    const float width = card.width();
    const float height = card.height();
    // The same sum the second pass compares with the card's width. The pass widens only when R is
    // greater, so the equal case has to leave the card alone.
    const float R =
        card.IconImage(60).left() + card.IconImage(60).width() + 120 + card.Picture7(64).width();
    // R exactly the card's width: nothing widens.
    card.Picture7(64).setWidth(card.Picture7(64).width() + (width - R));
    // The pass switches its timer off as it starts, so every further run needs it enabled again.
    f.Timer25(33).setEnabled(true);
    clock_.advance(1);
    EXPECT_FLOAT_EQ(card.width(), width);
    EXPECT_FLOAT_EQ(card.height(), height);
    // 300 twips more: the card widens by them; a one-line single word moves its phonetic and
    // meaning down and gets 180 twips below the meaning.
    card.Picture7(64).setWidth(card.Picture7(64).width() + 300);
    const float pronTop = card.WordPronTextLabel.top();
    f.WinOrder = 0;
    f.Timer25(33).setEnabled(true);
    clock_.advance(1);
    EXPECT_FLOAT_EQ(card.width(), width + 300);
    // The widening pass calls bmr, whose stb first returns the phonetic to its usual top. The
    // shift of 30 counts from there and does not add up over repeated passes.
    EXPECT_FLOAT_EQ(card.WordPronTextLabel.top(), pronTop + 30);
    const int n = static_cast<int>(f.MeaningLength.toVal());
    // The characters have already moved down 45 twips here, and the 180 is measured from their new
    // bottom; WinOrder 0 selects it over 132.
    EXPECT_FLOAT_EQ(card.height(), bottomOf(card.Label5(n)) + 180);
    EXPECT_FLOAT_EQ(card.ModeShape(2).height(), card.height());
    EXPECT_FALSE(card.Picture1.isVisible()) << "no strip for a word that is not new";
}

TEST_F(WordCardLayout, TheStudyStripGrowsTheCardByTheTable) {
    Form1& f = onCards();
    f.WinOrder = 0;
    f.bmf = dictionary::kNewWordMark;
    struct Case {
        // A written form that differs from the headword, such as "goes" for "go", brings up the
        // word-form line, and with it a correction of 0.
        QString headword, written, meaning;
        float wrap;  // 0: the usual
        float correction;
    } cases[] = {
        {u"go"_s, u"go"_s, u"v. 去"_s, 0, -90},
        {u"go"_s, u"go"_s, u"v. 去；走；离开；进行；变成；运转"_s, 600, -60},
        {u"go"_s, u"goes"_s, u"v. 去"_s, 0, 0},
        {u"look after"_s, u"look after"_s, u"照顾"_s, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meaning.toStdString() + c.written.toStdString());
        WordPictureForm& card = cardFor(f, c.headword, c.written, c.meaning);
        // The narrow limit breaks the meaning into several lines after the card was sized. bmr
        // does not touch the card's height, so the base height read below is unaffected.
        if (c.wrap > 0) {
            f.MeaningWrapWidth = c.wrap;
            f.bmr();
        }
        // No widening: only the strip changes the height.
        card.Picture7(64).setWidth(15);
        const float height = card.height();
        f.Timer25(33).setEnabled(true);
        clock_.advance(1);
        platform::forms::PictureBox& strip = card.Picture1;
        EXPECT_TRUE(strip.isVisible());
        float expected = height + strip.height() + c.correction;
        const int m = static_cast<int>(card.WordChineseTextLabel.caption().size());
        // The left side is the strip's top minus the meaning's bottom. In the first case that is
        // 120 − 90 − 30 = 0, so the extra 57 is not added; only an exact −45 triggers it.
        if (expected - strip.height() - 30 - bottomOf(card.Label5(m)) == -45) {
            expected += 57;
        }
        EXPECT_FLOAT_EQ(card.height(), expected);
        EXPECT_FLOAT_EQ(strip.width(), card.width() - 60);
    }
}

TEST_F(WordCardLayout, AStripExactly45AboveTheMeaningsBottomMoves57Down) {
    Form1& f = onCards();
    f.WinOrder = 1;
    f.bmf = dictionary::kNewWordMark;
    WordPictureForm& card = cardFor(f, u"go"_s, u"go"_s, u"v. 去"_s);
    card.Picture7(64).setWidth(15);
    const int n = static_cast<int>(f.MeaningLength.toVal());
    // The arithmetic below rests on the 75 twip margin of WinOrder 1, so the test stops here if
    // the card starts from another height.
    ASSERT_FLOAT_EQ(card.height(), bottomOf(card.Label5(n)) + 75);
    f.Timer25(33).setEnabled(true);
    clock_.advance(1);
    // 75 − 90 − 30 = −45 below the meaning, then 57 down.
    EXPECT_FLOAT_EQ(card.Picture1.top(), bottomOf(card.Label5(n)) - 45 + 57);
    // Strip and card both move by 57, which keeps the 30 twips between the strip's foot and the
    // card's.
    EXPECT_FLOAT_EQ(card.height(), card.Picture1.top() + card.Picture1.height() + 30);
    EXPECT_FLOAT_EQ(card.ModeShape(2).height(), card.height());
}

TEST_F(WordCardLayout, TheCardOpensBesideThePointerAndIsPushedBackInsideTheScreen) {
    Form1& f = onCards();
    // A 1024 × 768 screen with a 40-pixel task bar.
    Screen::setSimulatedGeometry(QRect(0, 0, 1024, 768), QRect(0, 0, 1024, 728));
    WordPictureForm& card = cardFor(f, u"go"_s, u"go"_s, u"v. 去"_s);
    const float w = card.width();
    const float h = card.height();
    // At 15 twips per pixel the screen is 15360 × 11520 and the task bar leaves 10920. Pointer x
    // 1020 asks for a left of 15450, beyond 15360, so the card ends at the right edge. Pointer y
    // 760 asks for a top of 11550, so the card ends at 10920, or at 11520 in full screen.
    struct Case {
        QPoint pointer;
        bool fullScreen;
        float left, top;
    } cases[] = {
        {{100, 100}, false, 100 * 15 + 150, 100 * 15 + 150},
        {{1020, 100}, false, 1024 * 15 - w, 100 * 15 + 150},
        {{100, 760}, false, 100 * 15 + 150, 728 * 15 - h},
        {{100, 760}, true, 100 * 15 + 150, 768 * 15 - h},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer.x() * 10000 + c.pointer.y());
        // PlaceWordCard reads the mode from this caption: "全屏播放" reserves the task bar, any other
        // text gives the card the whole height.
        form2().AllScreen.setCaption(c.fullScreen ? u"退出全屏"_s : u"全屏播放"_s);
        QCursor::setPos(c.pointer);
        f.PlaceWordCard();
        EXPECT_FLOAT_EQ(card.left(), c.left);
        EXPECT_FLOAT_EQ(card.top(), c.top);
    }
}

}  // namespace
}  // namespace Didede
