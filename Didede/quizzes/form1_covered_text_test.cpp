// The covered text's three layouts chosen from the option menu and applied again by the reset
// button and the next lesson, and the flowing text's underline under the current sentence.
#include "Didede/quizzes/quizzes_fixture.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

class CoveredText : public QuizTest {
  protected:
    Form1& three() { return lessonIn({{u"One"_s}, {u"Two"_s, u"two"_s}, {u"Three"_s}}, 3); }
    // Each line of every sentence as "C" (covered) or "S" (shown): Chinese label, Chinese block,
    // English label, English box.
    static QString lines(Form1& f, int i) {
        const int cover = f.Label1(220).backColor();
        QString marks;
        const auto& chinese = f.ChineseTextLabel(i);
        marks += chinese.foreColor() == f.ChineseTextLabel(0).backColor() &&
                         chinese.backStyle() == 1 && chinese.mousePointer() == 99
                     ? u'C'
                 : chinese.foreColor() == f.ChineseTextLabel(0).foreColor() &&
                         chinese.backStyle() == 0 && chinese.mousePointer() == 0
                     ? u'S'
                     : u'?';
        const auto& block = f.ChinesePointLabel(i);
        marks += block.backStyle() == 1 && block.mousePointer() == 99  ? u'C'
                 : block.backStyle() == 0 && block.mousePointer() == 0 ? u'S'
                                                                       : u'?';
        const auto& english = f.EnglishTextLabel(i);
        marks += english.foreColor() == f.EnglishTextLabel(0).backColor() &&
                         english.backStyle() == 1 && english.mousePointer() == 99
                     ? u'C'
                 : english.foreColor() == f.EnglishTextLabel(0).foreColor() &&
                         english.backStyle() == 0 && english.mousePointer() == 0
                     ? u'S'
                     : u'?';
        const auto& box = f.Text2(i);
        marks +=
            box.foreColor() == cover && box.backColor() == cover && box.mousePointer() == 99 ? u'C'
            : box.foreColor() == f.Text2(0).foreColor() &&
                    box.backColor() == f.AllWordTextPicture.backColor() && box.mousePointer() == 1
                ? u'S'
                : u'?';
        return marks;
    }
};

TEST_F(CoveredText, EachLayoutCoversItsSideOfEveryLineWhateverWasOpen) {
    const struct {
        void (Form1::*layout)();
        int mode;
        const char16_t* hint;
        const char16_t* marks;
    } cases[] = {
        {&Form1::PointChinese, 1, u"点击遮挡的中文可显示或隐藏，按重置恢复界面", u"CCSS"},
        {&Form1::PointEnglish, 2, u"点击遮挡的英文可显示或隐藏，按重置恢复界面", u"SSCC"},
        {&Form1::PointEnglishChinese, 3, u"点击喇叭图标朗读句子，点击遮挡的英文和中文可显示或隐藏",
         u"CCCC"},
    };
    Form1& f = three();
    f.Label1(220).setBackColor(platform::forms::rgb(9, 9, 9));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // A line the learner opened, a hidden Chinese line.
        f.ChineseTextLabel(2).setForeColor(f.ChineseTextLabel(0).foreColor());
        f.ChineseTextLabel(2).setBackStyle(0);
        f.ChineseTextLabel(3).setVisible(false);
        f.ChinesePointLabel(3).setVisible(false);
        (f.*c.layout)();
        EXPECT_EQ(f.ClickMode.toVal(), c.mode);
        EXPECT_EQ(f.Label1(8).caption(), QString::fromUtf16(c.hint));
        for (int i = 1; i <= 3; ++i) {
            EXPECT_EQ(lines(f, i), QString::fromUtf16(c.marks)) << i;
            EXPECT_TRUE(f.ChineseTextLabel(i).isVisible());
            EXPECT_TRUE(f.ChinesePointLabel(i).isVisible());
        }
        // The reset button, clicked as the learner clicks it, covers the same again.
        f.EnglishTextLabel(1).setForeColor(f.EnglishTextLabel(0).foreColor());
        f.ChineseTextLabel(1).setForeColor(f.ChineseTextLabel(0).foreColor());
        f.ChineseTextLabel(1).setBackStyle(0);
        platform::testing::click(f.ResetCommand);
        EXPECT_EQ(lines(f, 1), QString::fromUtf16(c.marks));
    }
}

TEST_F(CoveredText, WithoutALayoutNothingIsCovered) {
    Form1& f = three();
    f.ClickMode = platform::runtime::Variant();
    const QString before = lines(f, 2);
    f.ResetCommand_Click();
    EXPECT_EQ(lines(f, 2), before);
    EXPECT_TRUE(f.ClickMode.isEmpty());
}

class FlowingUnderline : public QuizTest {
  protected:
    // The underlined full-text labels, by index.
    static QList<int> underlined(Form1& f) {
        QList<int> shown;
        for (int k = 1; k <= f.AllWordCount.toVal(); ++k) {
            if (f.AllWordLine(k).isVisible()) {
                shown << k;
            }
        }
        return shown;
    }
    static QList<int> ends(Form1& f) {
        QList<int> found;
        for (int k = 1; k <= f.AllWordCount.toVal(); ++k) {
            if (f.AllWordTextLabel(k).caption().startsWith(u'#')) {
                found << k;
            }
        }
        return found;
    }
};

TEST_F(FlowingUnderline, OnlyTheCurrentSentenceAndTheMarkerBeforeItAreUnderlined) {
    Form1& f = lessonIn({{u"One"_s, u"a"_s}, {u"Two"_s, u"b"_s, u"c"_s}, {u"Three"_s}}, 1);
    const QList<int> e = ends(f);
    ASSERT_EQ(e.size(), 3);
    // The first sentence runs back to label 1; one past the last, or 0, shows none.
    for (const int sentence : {1, 2, 3, 4, 0}) {
        SCOPED_TRACE(sentence);
        QList<int> wanted;
        if (sentence >= 1 && sentence <= 3) {
            const int from = sentence == 1 ? 1 : e[sentence - 2];
            for (int k = from; k < e[sentence - 1]; ++k) {
                wanted << k;
            }
        }
        // Another sentence's underline first, which the walk takes away.
        f.AllWordLine(e[2] - 1).setVisible(true);
        f.f = sentence;
        f.SetSenOrder();
        EXPECT_EQ(underlined(f), wanted);
    }
}

}  // namespace
}  // namespace Didede
