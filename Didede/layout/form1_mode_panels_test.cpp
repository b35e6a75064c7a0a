// The layout pass's mode panels, hint rows, video panel and floating panels, as the window takes a
// size: every panel of the sentence family the sentence panel's size, every frame its frame's.
#include <algorithm>

#include "Didede/menus/form2.h"
#include "Didede/sentence/sentence_fixture.h"

namespace Didede {
namespace {

using LayoutGroups = SentenceTest;

struct Size {
    float ratio;
    float width;  // in twips at DpiRatio 1
};
const Size kSizes[] = {{1, 15090}, {1, 19200}, {0.8f, 15090}, {0.8f, 19200}};

// The window `width` × 9390 twips (both × ratio) and laid out.
void layOut(Form1& f, float ratio, float width) {
    f.DpiRatio = ratio;
    f.setWidth(width * ratio);
    f.setHeight(9390 * ratio);
    f.WinMax();
}

TEST_F(LayoutGroups, EveryPanelOfTheFamilyTakesTheSentencePanelsSizeWhateverItsDesign) {
    for (const Size& s : kSizes) {
        SCOPED_TRACE(s.width * s.ratio);
        Form1& f = withPlainLesson(2);
        show(f, 1);
        // Designs that disagree with each other.
        f.ClickWordModePicture.setWidth(1000);
        f.ClickWordModePicture.setHeight(1000);
        f.BackModePicture.setWidth(20000);
        f.BackModePicture.setHeight(300);
        f.ModeShape(13).setWidth(50);
        f.ModeShape(13).setHeight(50);
        f.TextModePicture.setWidth(7000);
        f.TextModePicture.setHeight(5000);
        layOut(f, s.ratio, s.width);
        const float r = s.ratio;
        const float w = f.width();
        const float h = f.height();
        EXPECT_FLOAT_EQ(f.SenModePicture.width(), w - 90 * r - f.SenModePicture.left());
        EXPECT_FLOAT_EQ(f.SenModePicture.height(), h - 400 * r - f.SenModePicture.top());
        EXPECT_FLOAT_EQ(f.ModeShape(3).width(), f.SenModePicture.width() - 90 * r);
        EXPECT_FLOAT_EQ(f.ModeShape(3).height(), f.SenModePicture.height() - 960 * r);
        for (platform::forms::PictureBox* panel :
             {&f.ClickWordModePicture, &f.OrderModePicture, &f.VoiceModePicture,
              &f.WriteModePicture, &f.WriteWordModePicture, &f.CurrentWordModePicture,
              &f.BackModePicture}) {
            SCOPED_TRACE(panel->name().toStdString());
            EXPECT_FLOAT_EQ(panel->width(), f.SenModePicture.width());
            EXPECT_FLOAT_EQ(panel->height(), f.SenModePicture.height());
        }
        for (int i : {8, 10, 4, 7, 5, 0, 13}) {
            SCOPED_TRACE(i);
            EXPECT_FLOAT_EQ(f.ModeShape(i).width(), f.ModeShape(3).width());
            EXPECT_FLOAT_EQ(f.ModeShape(i).height(), f.ModeShape(3).height());
        }
        EXPECT_FLOAT_EQ(f.AllWordModePicture.width(), f.TextModePicture.width());
        EXPECT_FLOAT_EQ(f.AllWordModePicture.height(), f.TextModePicture.height());
        // The inner areas and the right-hand labels follow.
        EXPECT_FLOAT_EQ(f.SelectModePicture.width(), f.VoiceModePicture.width() - 300 * r);
        EXPECT_FLOAT_EQ(f.Picture7(14).width(), f.ModeShape(0).width() - 60 * r);
        EXPECT_FLOAT_EQ(f.Picture7(3).width(),
                        f.ModeShape(13).width() - f.Picture7(3).left() - 30 * r);
        EXPECT_FLOAT_EQ(f.Picture7(13).left(), f.ModeShape(7).width());
        EXPECT_FLOAT_EQ(f.Label1(49).left(),
                        f.CurrentWordModePicture.width() - f.Label1(49).width() - 315 * r);
        EXPECT_FLOAT_EQ(f.Label1(147).left(), f.Label1(49).left());
        // On the hint row, 1600 from the right edge: clear of the sentence counter.
        EXPECT_FLOAT_EQ(f.WriteSetLabel.left(), f.WriteWordModePicture.width() - 1600 * r);
        EXPECT_FLOAT_EQ(f.WriteSetLabel.top(), f.Label1(42).top());
        EXPECT_EQ(f.WriteSetLabel.caption(), QStringLiteral("设置"));
        // The corner icons.
        EXPECT_FLOAT_EQ(f.Image10(2).left(), f.SenModePicture.width() - 625 * r);
        for (int i : {3, 5, 1, 0, 9, 7, 6}) {
            EXPECT_FLOAT_EQ(f.Image10(i).left(), f.Image10(2).left()) << i;
        }
        EXPECT_FLOAT_EQ(f.Image10(8).left(), f.Image10(2).left() + 138 * r);
        // The video panel and the floating panels follow the window.
        EXPECT_FLOAT_EQ(f.VideoModePicture.height(), f.SenModePicture.height());
        EXPECT_FLOAT_EQ(f.VideoModePicture.width(), w - 90 * r - f.VideoModePicture.left());
        EXPECT_FLOAT_EQ(f.Picture8.width(), f.VideoModePicture.width() - 120 * r);
        EXPECT_FLOAT_EQ(f.Label1(50).width(), f.Picture8.width());
        EXPECT_FLOAT_EQ(f.Picture4.top(),
                        f.VideoModePicture.height() - f.Picture4.height() - 45 * r);
        EXPECT_FLOAT_EQ(f.Picture13.left(), w - f.Picture13.width() - 700 * r);
        EXPECT_FLOAT_EQ(f.Picture13.top(), 2175 * r);
        EXPECT_FLOAT_EQ(f.Picture7(15).top(), h - 550 * r);
        EXPECT_FLOAT_EQ(f.Picture7(18).top(), h - 565 * r);
        EXPECT_FLOAT_EQ(f.Picture7(17).left(), f.SenModePicture.left());
        EXPECT_FLOAT_EQ(f.Picture7(29).left(), f.SenModePicture.left());
        EXPECT_FLOAT_EQ(f.Picture7(89).left(), w / 2 - f.Picture7(89).width() / 2);
        // A second pass at the same size moves nothing.
        const QRectF before(f.Label1(9).left(), f.Label1(9).top(), f.SenModePicture.width(),
                            f.Picture8.height());
        f.WinMax();
        EXPECT_EQ(QRectF(f.Label1(9).left(), f.Label1(9).top(), f.SenModePicture.width(),
                         f.Picture8.height()),
                  before);
        platform::forms::Forms::reset();
    }
}

TEST_F(LayoutGroups, TheHintLabelSitsBelowItsIconUnlessTheInterfaceFontIsYaHei) {
    const struct {
        int winOrder;
        float labelAboveBottom;  // Label1(38) at panel height − this × r
    } cases[] = {{0, 370}, {1, 415}};
    for (const Size& s : kSizes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << s.width * s.ratio << " WinOrder " << c.winOrder);
            Form1& f = withPlainLesson(1);
            f.WinOrder = c.winOrder;
            layOut(f, s.ratio, s.width);
            const float r = s.ratio;
            const float ph = f.SenModePicture.height();
            EXPECT_FLOAT_EQ(f.Label1(38).top(), ph - c.labelAboveBottom * r);
            EXPECT_FLOAT_EQ(f.IconImage(1).top(), ph - 415 * r);
            // Every panel that copies the row.
            for (int i : {41, 14, 42, 48, 65, 70, 266, 267, 8, 11, 150, 74, 85, 155, 109}) {
                EXPECT_FLOAT_EQ(f.Label1(i).top(), f.Label1(38).top()) << "Label1 " << i;
            }
            for (int i : {0, 5, 3, 6, 8, 15}) {
                EXPECT_FLOAT_EQ(f.IconImage(i).top(), f.IconImage(1).top()) << "IconImage " << i;
            }
            EXPECT_FLOAT_EQ(f.IconImage(65).top(), ph - 415 * r);
            EXPECT_FLOAT_EQ(f.IconImage(4).top(), ph - 415 * r);
            // The word-study icon keeps its own place while its labels end on the row.
            EXPECT_FLOAT_EQ(f.IconImage(2).top(), f.VoiceModePicture.height() - 410 * r);
            // The Chinese switch on the row at the right, 1200 twips from the panel's edge unless
            // "中文" would then reach the counter: then it ends 120 twips before the counter.
            EXPECT_FLOAT_EQ(f.SenChineseCheckImage.top(), f.IconImage(1).top() + 15 * r);
            const float counterGap = f.Label1(9).left() - (f.SenModePicture.width() - 1200 * r +
                                                           310 * r + f.SenShowChineseLabel.width());
            EXPECT_FLOAT_EQ(
                f.SenChineseCheckImage.left(),
                f.SenModePicture.width() - 1200 * r - std::max(0.0f, 120 * r - counterGap));
            EXPECT_FLOAT_EQ(f.SenShowChineseLabel.left(), f.SenChineseCheckImage.left() + 310 * r);
            EXPECT_LE(f.SenShowChineseLabel.left() + f.SenShowChineseLabel.width(),
                      f.Label1(9).left() - 120 * r + 0.5f);
            // The right-hand labels, and the status row at the bottom edge.
            EXPECT_FLOAT_EQ(f.Label1(43).top(), f.ClickWordModePicture.height() - 360 * r);
            for (int i : {9, 83, 10, 49, 147, 71, 20}) {
                EXPECT_FLOAT_EQ(f.Label1(i).top(), f.Label1(43).top()) << "Label1 " << i;
            }
            EXPECT_FLOAT_EQ(f.Label1(52).top(), f.height() - (c.winOrder == 0 ? 290 : 335) * r);
            EXPECT_FLOAT_EQ(f.mailLabel.top(), f.Label1(52).top());
            platform::forms::Forms::reset();
        }
    }
}

TEST_F(LayoutGroups, TheHintRowsCarryTheirCaptions) {
    Form1& f = opened();
    EXPECT_EQ(f.Label1(38).caption(), QStringLiteral("点击句中单词可以查词并朗读"));
    EXPECT_EQ(f.Label1(70).caption(),
              QStringLiteral("请输入听到的单词，无需按句子顺序，F6提示，F9复读"));
    EXPECT_EQ(f.Label1(266).caption(), QStringLiteral("点击句子朗读，右键点击查词"));
    EXPECT_EQ(f.Label1(11).caption(), QStringLiteral("当前单词："));
}

TEST_F(LayoutGroups, TheBackupVideoDisplayIsCentredByWholeTwipHalves) {
    Form1& f = withPlainLesson(1);
    f.DpiRatio = 1;
    // A video area 8955 wide: the panel's Left 8955 + 120 + 90 short of the window's width.
    f.VideoModePicture.setLeft(f.width() - 8955 - 120 - 90);
    f.Picture9.setWidth(4001);
    f.LayoutVideoPanelWidth();
    EXPECT_FLOAT_EQ(f.Picture8.width(), 8955);
    EXPECT_FLOAT_EQ(f.Picture9.left(), 2477) << "4477 − 2000";
    // The play bar by the same halves.
    f.Picture4.setWidth(3001);
    f.LayoutPlayBar();
    EXPECT_FLOAT_EQ(f.Picture4.left(), 4537 - 1500) << "9075 \\ 2 − 3001 \\ 2";
}

}  // namespace
}  // namespace Didede
