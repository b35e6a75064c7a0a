// What the learner sees of the tips and the hot areas: the class, level and new-word tips drawn
// in full with their texts uncut where the pointer brought them, the tags and badges reached at
// their places, the exam centre dragged by its bare lower edge, and the end of the tab strip
// taking the double click that maximises the window.
#include "Didede/layout/layout_fixture.h"
#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "platform/testing/expect_shown.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

namespace actions = platform::testing;
using platform::forms::Control;
using platform::testing::centreInWindow;
using platform::testing::expectShown;
using platform::testing::topControlAt;

Control* reachedAt(Form1& f, const Control& c) {
    const QPointF at = centreInWindow(c);
    return topControlAt(f, static_cast<float>(at.x()), static_cast<float>(at.y()));
}

class HoverTipsScreen : public LayoutTest {
  protected:
    Form1& page(int mode) {
        Form1& f = shown();
        f.ModeIndex = mode;
        f.ModeSelect();
        f.WinMax();
        return f;
    }
};

TEST_F(HoverTipsScreen, TheClassTipsShowWholeUnderTheirTags) {
    for (const int mode : {6, 9}) {
        SCOPED_TRACE(mode);
        Form1& f = page(mode);
        // The word's class, as the word level shows it: the tag written and its badge sized.
        form4().WordSort1 = QStringLiteral("$apple$");
        f.WordLemma = QStringLiteral("apple");
        f.SetWordLevel();
        // The panel's layout shows the class tag and places its badge once the word has a class.
        f.SetCnTop();
        ASSERT_EQ(f.Label1(mode == 6 ? 272 : 273).caption(), QStringLiteral(u"(初中)"));
        platform::forms::PictureBox& badge = f.Picture7(mode == 6 ? 64 : 65);
        badge.setVisible(true);
        platform::forms::Label& tag = f.Label1(mode == 6 ? 272 : 273);
        expectShown(f, tag, false);
        ASSERT_EQ(reachedAt(f, tag), &tag);
        actions::hover(tag);
        expectShown(f, f.Picture7(mode == 6 ? 68 : 70), false);
        expectShown(f, f.Label1(mode == 6 ? 276 : 277), false);
        platform::forms::Forms::reset();
    }
}

TEST_F(HoverTipsScreen, TheNewWordTipsShowWholeUnderTheirBadges) {
    for (const int mode : {6, 9}) {
        SCOPED_TRACE(mode);
        Form1& f = page(mode);
        platform::forms::PictureBox& badge = f.Picture7(mode == 6 ? 48 : 47);
        if (mode == 6) {
            // The word panel's badge at its place by the word.
            badge.move(3360, 90, 900, 270);
        }
        badge.setVisible(true);
        f.Label1(mode == 6 ? 162 : 157).setCaption(QStringLiteral("3"));
        f.Label1(mode == 6 ? 161 : 158).setVisible(true);
        // Its bare left end, before the count and the mastered mark.
        const QPointF at = centreInWindow(badge) - QPointF(badge.width() / 2, 0) + QPointF(45, 0);
        Control* reached = topControlAt(f, static_cast<float>(at.x()), static_cast<float>(at.y()));
        ASSERT_EQ(reached, &badge)
            << (reached ? reached->name().toStdString() + " " + std::to_string(reached->index())
                        : std::string("the window"));
        actions::hover(badge, 45, badge.height() / 2);
        expectShown(f, f.Picture7(mode == 6 ? 74 : 73), false);
        expectShown(f, f.Label1(mode == 6 ? 304 : 301), false);
        platform::forms::Forms::reset();
    }
}

TEST_F(HoverTipsScreen, TheLevelTipsShowWholeUnderTheStrips) {
    for (const int mode : {6, 9}) {
        SCOPED_TRACE(mode);
        Form1& f = page(mode);
        f.Label7[0] = QStringLiteral(u"三星级单词");
        // The word's level strip where its panel shows it.
        const int index = mode == 6 ? 64 : 66;
        platform::forms::Image& strip = f.IconImage.load(index);
        strip.setContainer(mode == 6 ? &f.VoiceModePicture : &f.CurrentWordModePicture);
        // Word fill's below its test area, which covers the page's middle.
        const float top = mode == 6 ? 600 : f.Picture7(72).top() + f.Picture7(72).height() + 300;
        strip.move(mode == 6 ? 3360 : 2400, top, 1020, 180);
        strip.setVisible(true);
        strip.zOrder(0);
        Control* reached = reachedAt(f, strip);
        ASSERT_EQ(reached, &strip)
            << (reached ? reached->name().toStdString() + " " + std::to_string(reached->index())
                        : std::string("the window"));
        actions::hover(strip);
        expectShown(f, f.Picture7(mode == 6 ? 60 : 69), false);
        expectShown(f, f.Label1(mode == 6 ? 265 : 278), false);
        platform::forms::Forms::reset();
    }
}

TEST_F(HoverTipsScreen, TheExamCentreFollowsThePointerByItsBareLowerEdge) {
    Form1& f = page(1);
    ASSERT_TRUE(actions::pickMenuItem(form2().LessonFace(3)));
    platform::forms::PictureBox& exam = f.Picture7(84);
    expectShown(f, exam, false);
    const QPointF start(exam.left(), exam.top());
    // Its lower edge, below the buttons: the panel itself takes the press there.
    const float x = exam.width() / 2;
    const float y = exam.height() - 45;
    ASSERT_EQ(topControlAt(f, exam.left() + x, exam.top() + y), &exam);
    actions::drag(exam, x, y, -900, 600, 3);
    EXPECT_EQ(QPointF(exam.left(), exam.top()), start + QPointF(-900, 600));
    expectShown(f, exam, false);
}

TEST_F(HoverTipsScreen, TheEndOfTheTabStripTakesTheDoubleClickThatMaximises) {
    Form1& f = page(2);
    f.NormalCommand_Click();
    platform::forms::Image& end = f.IconImage(20);
    ASSERT_EQ(reachedAt(f, end), &end);
    actions::doubleClick(end);
    EXPECT_EQ(f.WindowsMode.toText(), QStringLiteral("1"));
    ASSERT_EQ(reachedAt(f, end), &end);
    actions::doubleClick(end);
    EXPECT_EQ(f.WindowsMode.toText(), QStringLiteral("0"));
}

}  // namespace
}  // namespace Didede
