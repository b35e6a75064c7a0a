// The layout pass and its placements: a second pass changes nothing, the frame tiles grow and
// are kept, the text panes follow the window, the sentence strip and the caption strip panel,
// the grips, and members that are not loaded.
#include "Didede/layout/layout_fixture.h"

namespace Didede {
namespace {

using LayoutPass = LayoutTest;

TEST_F(LayoutPass, ASecondPassChangesNoControlsRectangle) {
    Form1& f = shown();
    for (float width : {15090 * f.DpiRatio, 19200 * f.DpiRatio}) {
        f.setWidth(width);
        f.WinMax();
        const auto first = rectangles(f);
        f.WinMax();
        const auto second = rectangles(f);
        for (const auto& [name, rect] : first) {
            EXPECT_EQ(second.at(name), rect) << name.toStdString();
        }
    }
}

TEST_F(LayoutPass, TileRowsEndBeyondTheEdgeAndANarrowerWindowKeepsThem) {
    Form1& f = shown();
    const float r = f.DpiRatio;
    f.setWidth(30000 * r);
    f.WinMax();
    const int caption = f.FaceImage.count();
    const int bottom = f.Image5.count();
    ASSERT_GT(caption, 2);
    for (auto* tiles : {&f.FaceImage, &f.Image5}) {
        const int last = tiles->ubound();
        EXPECT_GT((*tiles)(last).left(), f.width());
        EXPECT_LE((*tiles)(last - 1).left(), f.width());
        EXPECT_FLOAT_EQ((*tiles)(last).left(),
                        (*tiles)(last - 1).left() + (*tiles)(last).width() - 60 * r);
    }
    EXPECT_FLOAT_EQ(f.Image5(bottom - 1).top(), f.height() - f.Image5(0).height());
    // The side columns end with the left column, the right one on the right edge.
    EXPECT_EQ(f.Image8.count(), f.Image14.count());
    EXPECT_GT(f.Image8(f.Image8.ubound()).top(), f.height());
    EXPECT_FLOAT_EQ(f.Image14(1).left(), f.width() - f.Image14(1).width());

    f.setWidth(15090 * r);
    f.WinMax();
    EXPECT_EQ(f.FaceImage.count(), caption);
    EXPECT_EQ(f.Image5.count(), bottom);
    EXPECT_TRUE(f.FaceImage(caption - 1).isVisible());
    // The corner pieces, the separator and the left column's frame.
    EXPECT_FLOAT_EQ(f.Image9(0).top(), f.height() - f.Image9(0).height());
    EXPECT_FLOAT_EQ(f.Image9(1).top(), f.height() - f.Image9(0).height() + 30 * r);
    EXPECT_FLOAT_EQ(f.Image9(2).left(), f.width() - f.Image9(2).width());
    EXPECT_FLOAT_EQ(f.Label1(112).height(), f.height() - f.Label1(112).top() - 405 * r);
    // The frame behind the video box: the video layout, which the pass runs after its own step.
    EXPECT_FLOAT_EQ(f.Label1(51).height(), f.Picture6.height() + 30 * r);
}

TEST_F(LayoutPass, TextPanesFollowTheWindowAndStartAtTheirTop) {
    Form1& f = shown();
    const float r = f.DpiRatio;
    f.setWidth(19200 * r);
    f.MainPicture.setTop(-900);
    f.MoveImage.setTop(2000);
    f.WinMax();
    EXPECT_FLOAT_EQ(f.TextModePicture.width(), f.width() - 90 * r - f.TextModePicture.left());
    EXPECT_FLOAT_EQ(f.TextModePicture.height(), f.height() - 400 * r - f.TextModePicture.top());
    EXPECT_FLOAT_EQ(f.TextPicture.width(), f.TextModePicture.width() - 150 * r);
    EXPECT_FLOAT_EQ(f.AllWordTextPicture.width(), f.TextPicture.width());
    EXPECT_FLOAT_EQ(f.MainPicture.width(), f.TextPicture.width() - 300 * r);
    EXPECT_FLOAT_EQ(f.MainPicture.top(), 0);
    EXPECT_FLOAT_EQ(f.MoveImage.top(), 255 * r);
    EXPECT_FLOAT_EQ(f.AllWordMoveImage.top(), 255 * r);
    EXPECT_FLOAT_EQ(static_cast<float>(f.TextWrapWidth.toVal()),
                    f.MainPicture.width() - f.EnglishTextLabel(0).left() - 60 * r);
    EXPECT_FLOAT_EQ(f.VScrollImage.left(), f.TextPicture.width() - f.VScrollImage.width());
    EXPECT_FLOAT_EQ(f.DownCommand.top(), f.TextPicture.height() - f.DownCommand.height());
    EXPECT_FLOAT_EQ(f.ModeShape(9).width(), f.TextPicture.width() + 30 * r);
    EXPECT_FLOAT_EQ(f.Command12(25).left(),
                    f.TextModePicture.width() - f.Command12(25).width() - 350 * r);
    EXPECT_FLOAT_EQ(f.OptionCommand.left(), f.Command12(24).left());
    EXPECT_FLOAT_EQ(f.ResetCommand.top(), f.Command12(25).top());
    EXPECT_FLOAT_EQ(f.WordListPicture.width(), f.AllWordMainPicture.width() + 30 * r);
    // The caption strip panel ends 160 left of the right edge, its neighbour after it.
    EXPECT_FLOAT_EQ(f.Picture7(7).left() + f.Picture7(7).width(), f.width() - 160 * r);
    EXPECT_FLOAT_EQ(f.Picture7(52).left(), f.width() - 160 * r);
    EXPECT_EQ(f.MiniLabel.caption(), QStringLiteral("迷你模式"));
    EXPECT_TRUE(f.SetFocusTimer.enabled());
}

TEST_F(LayoutPass, TheSentenceStripFillsTheVideoAreaWidth) {
    for (int n : {0, 1, 1000}) {
        SCOPED_TRACE(n);
        Form1& f = shown();
        const float r = f.DpiRatio;
        f.Picture8.move(300, 600, 9000, 5000);
        // The template ends where the first cell starts with its overlap: at the area's left.
        f.Label3(0).move(300 + 15 * r - 600, 0, 600, 300);
        for (int i = 1; i <= n; ++i) {
            f.Label3.load(i);
        }
        f.AllSenCount = n;
        f.SetPos();
        EXPECT_FLOAT_EQ(f.Label3(0).top(), 5600);
        EXPECT_FLOAT_EQ(f.Label3(n).left() + f.Label3(n).width(), 9300) << "ends at the area";
        if (n >= 1) {
            EXPECT_FLOAT_EQ(f.Label3(1).left(), 300);
            EXPECT_TRUE(f.Label3(n).isVisible());
        }
        if (n > 1) {
            EXPECT_FLOAT_EQ(f.Label3(2).width(), 9000.0F / n + 15 * r);
        }
        EXPECT_FLOAT_EQ(f.Picture7(36).top(), 5600 + 230 * r);
        platform::forms::Forms::reset();
    }
}

TEST_F(LayoutPass, ALastCellRightOfTheVideoAreaKeepsItsWidth) {
    Form1& f = shown();
    f.Picture8.move(300, 600, 3000, 5000);
    f.Label3(0).move(3000, 0, 900, 300);
    f.Label3.load(1);
    f.AllSenCount = 1;
    f.SetPos();
    EXPECT_FLOAT_EQ(f.Label3(1).left(), 3900 - 15 * f.DpiRatio);
    EXPECT_FLOAT_EQ(f.Label3(1).width(), 3000 + 15 * f.DpiRatio);
}

TEST_F(LayoutPass, AMissingCellEndsTheStripAndThePassStillCompletes) {
    Form1& f = shown();
    f.Picture8.move(300, 600, 9000, 5000);
    for (int i = 1; i <= 5; ++i) {
        f.Label3.load(i).move(0, 0, 100, 100);
    }
    f.Label3.unload(3);
    f.Picture7(36).setTop(77);
    f.AllSenCount = 5;
    f.SetFocusTimer.setEnabled(false);
    f.WinMax();
    // The pass gives the video area its width from the window before the strip is cut.
    EXPECT_FLOAT_EQ(f.Label3(2).width(), f.Picture8.width() / 5 + 15 * f.DpiRatio);
    EXPECT_FLOAT_EQ(f.Label3(4).width(), 100) << "after the gap nothing moves";
    EXPECT_FLOAT_EQ(f.Picture7(36).top(), 77);
    EXPECT_TRUE(f.SetFocusTimer.enabled()) << "the pass went on";
}

TEST_F(LayoutPass, GripsDragTheSizeAndTheReleaseRemembersIt) {
    Form1& f = shown();
    const float r = f.DpiRatio;
    f.WindowsMode = QStringLiteral("0");
    f.move(0, 0, 16000 * r, 8000 * r);
    platform::forms::Label& right = f.Label1(237);
    platform::forms::Label& bottom = f.Label1(238);
    platform::forms::Image& corner = f.Image9(1);

    // Hovering sets only the pointer.
    right.raiseMouseMove(0, 0, 5, 5);
    EXPECT_EQ(right.mousePointer(), 9);
    EXPECT_FLOAT_EQ(f.width(), 16000 * r);
    EXPECT_TRUE(f.Image14(0).isVisible());

    right.raiseMouseDown(1, 0, 5, 5);
    right.raiseMouseMove(1, 0, 2000 * r, 5);
    EXPECT_FLOAT_EQ(f.width(), 18000 * r);
    EXPECT_FALSE(f.Image14(0).isVisible()) << "tiles hidden while dragging";
    right.raiseMouseMove(1, 0, -1000 * r, 5);  // left of the grip: narrower
    EXPECT_FLOAT_EQ(f.width(), 17000 * r);
    right.raiseMouseMove(1, 0, -16800 * r, 5);  // 500 or less: ignored
    EXPECT_FLOAT_EQ(f.width(), 17000 * r);
    right.raiseMouseUp(1, 0, 0, 0);
    EXPECT_TRUE(f.Image14(0).isVisible());
    EXPECT_FLOAT_EQ(static_cast<float>(f.TM21.toVal()), 17000 * r);
    EXPECT_FLOAT_EQ(static_cast<float>(f.TM22.toVal()), 8000 * r);

    bottom.raiseMouseMove(0, 0, 0, 0);
    EXPECT_EQ(bottom.mousePointer(), 7);
    bottom.raiseMouseMove(1, 0, 0, 500 * r);
    EXPECT_FLOAT_EQ(f.height(), 8500 * r);
    bottom.raiseMouseMove(1, 0, 0, -8000 * r);  // the floor
    EXPECT_FLOAT_EQ(f.height(), 8500 * r);
    // The corner: width then height; the width still follows when the height cannot.
    corner.raiseMouseMove(1, 0, 1000 * r, -9000 * r);
    EXPECT_EQ(corner.mousePointer(), 8);
    EXPECT_FLOAT_EQ(f.width(), 18000 * r);
    EXPECT_FLOAT_EQ(f.height(), 8500 * r);
    // The height cap still holds.
    corner.raiseMouseMove(1, 0, 0, 2000 * r);
    EXPECT_FLOAT_EQ(f.height(), 9390 * r);
    corner.raiseMouseUp(1, 0, 0, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(f.TM22.toVal()), 9390 * r);

    // Maximised: the default pointer, the drag still sizes, the mode stays.
    f.MaxCommand_Click();
    right.raiseMouseMove(0, 0, 0, 0);
    EXPECT_EQ(right.mousePointer(), 0);
    const float wide = f.width();
    right.raiseMouseMove(1, 0, -300, 0);
    EXPECT_FLOAT_EQ(f.width(), std::max(wide - 300, 15090 * r));
    right.raiseMouseUp(1, 0, 0, 0);
    EXPECT_EQ(f.WindowsMode.toText(), QStringLiteral("1"));
    EXPECT_FLOAT_EQ(static_cast<float>(f.TM21.toVal()), f.width());
}

}  // namespace
}  // namespace Didede
