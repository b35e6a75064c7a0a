// What the learner sees after choosing "护眼色（标准）": the full text's canvas and a study panel
// drawn in the scheme's green, the covered text's Chinese rows drawn in the scheme's cover grey,
// and the words still drawn on them.
#include <QImage>
#include <map>

#include "Didede/menus/form2.h"
#include "Didede/sentence/stepping_fixture.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace Didede {
namespace {

using namespace Qt::StringLiterals;

// The colour most of the shown pixels of `c` have, as a colour number.
int mostShown(platform::forms::Control& c) {
    const QImage pixels = platform::testing::shownPixels(c);
    std::map<QRgb, int> counts;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            ++counts[pixels.pixel(x, y) & 0xFFFFFF];
        }
    }
    QRgb most = 0;
    int best = -1;
    for (const auto& [rgb, n] : counts) {
        if (n > best) {
            most = rgb;
            best = n;
        }
    }
    return platform::forms::rgb(qRed(most), qGreen(most), qBlue(most));
}

class ColoursScreen : public SteppingTest {};

TEST_F(ColoursScreen, TheStandardSchemePaintsThePanelsAndCoversTheChineseRows) {
    Form1& f = lessonOf(3, 1);
    f.show();
    f.WinMax();
    dialogs.queueMenuPick(u"设置背景颜色 > 护眼色（标准）"_s);
    platform::testing::click(f.AllWordMainPicture, platform::forms::vbRightButton);
    platform::testing::paintNow();
    EXPECT_EQ(mostShown(f.AllWordMainPicture), 13430215);
    EXPECT_TRUE(platform::testing::inkIn(f.AllWordTextLabel(1))) << "the words stay drawn";

    // Sentence browse: its panel's shape in the scheme's colour.
    f.ModeIndex = 2;
    f.ModeSelect();
    platform::testing::paintNow();
    EXPECT_EQ(mostShown(f.SenModePicture), 13430215);

    // The covered text: its canvas green, a covered Chinese row in the cover grey.
    f.ModeIndex = 3;
    f.ModeSelect();
    platform::testing::paintNow();
    EXPECT_EQ(mostShown(f.MainPicture), 13430215);
    platform::forms::Label& row = f.ChineseTextLabel(2);
    ASSERT_EQ(row.backStyle(), 1) << "covered";
    EXPECT_TRUE(platform::testing::notFullyVisible(row).isEmpty() ||
                platform::testing::notFullyVisible(row).contains(u"ChinesePointLabel"_s))
        << platform::testing::notFullyVisible(row).toStdString();
    EXPECT_EQ(mostShown(row), 14145495);
}

}  // namespace
}  // namespace Didede
