// What the learner sees of the new-word list under the full text, at the design size and
// maximised: the column titles, every row's word, phonetic and meaning drawn in full, the icons
// and hit areas reached at their places, and the reset box in the test views.
#include <QImage>

#include "Didede/dictionary/dictionary_fixture.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using platform::forms::Control;
using platform::testing::centreInWindow;
using platform::testing::fullyVisible;
using platform::testing::inkIn;
using platform::testing::notFullyVisible;
using platform::testing::paintNow;
using platform::testing::topControlAt;

Control* reached(Form1& f, const Control& c) {
    const QPointF at = centreInWindow(c);
    return topControlAt(f, float(at.x()), float(at.y()));
}

class WordListScreen : public WordTest {
  protected:
    // The full text with the three-word list shown in `view`, maximised or at the design size.
    Form1& showList(bool maximised, int view) {
        Form1& f = onWords();
        f.WordData = u"$tom[tɒm]汤姆$like[laɪk]喜欢$apple[ˈæpl]苹果$"_s;
        f.WordListText = u"$"_s;
        f.ModeIndex = 1;
        f.ModeSelect();
        f.show();
        if (maximised) {
            f.MaxCommand_Click();
        }
        f.LoadWordList();
        f.WordStudyIndex = view;
        f.ListMode();
        paintNow();
        return f;
    }
};

TEST_F(WordListScreen, RowsTitlesAndIconsAreDrawnAndReached) {
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised);
        makeFolder(u"\\Bitmap"_s);
        for (const char* icon : {"\\Bitmap\\Read_0.gif", "\\Bitmap\\WordAdd.gif"}) {
            QImage picture(16, 16, QImage::Format_RGB32);
            picture.fill(QColor(0xe9, 0xec, 0xf1));
            for (int x = 0; x < 16; ++x) {
                picture.setPixelColor(x, 7, Qt::black);
            }
            ASSERT_TRUE(picture.save(platform::files::resolve(QString::fromUtf8(icon)), "PNG"));
        }
        Form1& f = showList(maximised, 1);
        for (Control* title : {&f.Label1(130), &f.Label1(132), &f.Label1(133), &f.Label1(166)}) {
            SCOPED_TRACE(platform::testing::controlName(*title).toStdString());
            EXPECT_TRUE(fullyVisible(*title)) << notFullyVisible(*title).toStdString();
            EXPECT_TRUE(inkIn(*title));
        }
        EXPECT_EQ(reached(f, f.Label1(166)), &f.Label1(166));
        for (int i = 1; i <= 3; ++i) {
            SCOPED_TRACE(i);
            for (Control* cell :
                 std::initializer_list<Control*>{&f.WordEnglishLabel(i), &f.WordPronLabel(i),
                                                 &f.WordReadImage(i), &f.WordAddImage(i)}) {
                EXPECT_TRUE(inkIn(*cell)) << platform::testing::controlName(*cell).toStdString();
            }
            EXPECT_EQ(reached(f, f.WordEnglishLabel(i)), &f.EnglishClickLabel(i));
            EXPECT_EQ(reached(f, f.WordChineseLabel(i)), &f.ChineseClickLabel(i));
            EXPECT_EQ(reached(f, f.WordReadImage(i)), &f.WordReadImage(i));
            EXPECT_EQ(reached(f, f.WordAddImage(i)), &f.WordAddImage(i));
            EXPECT_FALSE(inkIn(f.WordChineseLabel(i))) << "the meanings are painted over";
        }
        f.WordStudyIndex = 0;
        f.ListMode();
        paintNow();
        for (int i = 1; i <= 3; ++i) {
            EXPECT_TRUE(inkIn(f.WordChineseLabel(i)));
        }
        platform::forms::Forms::reset();
    }
}

// In the browse view the word's hit area reaches over the phonetic cell: a click on the phonetic
// there shows or hides the phonetic, as the phonetic's own click does, and leaves the word shown.
TEST_F(WordListScreen, AClickOnAPhoneticInTheBrowseViewHidesAndShowsIt) {
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = showList(maximised, 0);
        Control& pron = f.WordPronLabel(2);
        ASSERT_TRUE(inkIn(pron));
        const QPointF at = centreInWindow(pron);
        Control* hit = topControlAt(f, float(at.x()), float(at.y()));
        ASSERT_EQ(hit, &f.EnglishClickLabel(2));
        const float x = pron.left() - hit->left() + pron.width() / 2;
        const float y = hit->height() / 2;
        for (bool shownAfter : {false, true}) {
            SCOPED_TRACE(shownAfter ? "the second click" : "the first click");
            platform::testing::click(*hit, platform::forms::vbLeftButton, 0, x, y);
            paintNow();
            EXPECT_EQ(inkIn(pron), shownAfter);
            EXPECT_TRUE(inkIn(f.WordEnglishLabel(2))) << "the word stays";
            EXPECT_EQ(f.ListRowIndex.toVal(), 2);
        }
        // A click on the word itself keeps playing it and leaves the phonetic as it is.
        const float wordX = f.WordEnglishLabel(2).left() - hit->left() + 30;
        platform::testing::click(*hit, platform::forms::vbLeftButton, 0, wordX, y);
        paintNow();
        EXPECT_TRUE(inkIn(pron));
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
