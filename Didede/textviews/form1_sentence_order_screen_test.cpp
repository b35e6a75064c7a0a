// What the learner sees while a sorted order lays the text out: the sorting notice over the
// sentence panel, its text drawn in full, at the design size and maximised.
#include "Didede/textviews/textviews_fixture.h"
#include "platform/forms/screen.h"
#include "platform/testing/screen_check.h"

namespace Didede {
namespace {

class SortingNoticeScreen : public TextViewTest {
  protected:
    void TearDown() override {
        TextViewTest::TearDown();
        platform::forms::Screen::setSimulatedGeometry(QRect(), QRect());
    }
};

TEST_F(SortingNoticeScreen, TheNoticeAndItsTextShowInFull) {
    platform::forms::Screen::setSimulatedGeometry(QRect(0, 0, 1280, 1024), QRect(0, 0, 1280, 1024));
    for (bool maximised : {false, true}) {
        SCOPED_TRACE(maximised ? "maximised" : "design size");
        Form1& f = openLesson({words(2), words(1)});
        f.show();
        if (maximised) {
            f.MaxCommand_Click();
        }
        f.ShowSortingNotice();
        platform::testing::paintNow();
        for (platform::forms::Control* c :
             std::initializer_list<platform::forms::Control*>{&f.Picture7(90), &f.Label1(398)}) {
            SCOPED_TRACE(platform::testing::controlName(*c).toStdString());
            EXPECT_TRUE(platform::testing::fullyVisible(*c))
                << platform::testing::notFullyVisible(*c).toStdString();
            EXPECT_TRUE(platform::testing::inkIn(*c));
        }
        EXPECT_FLOAT_EQ(f.Picture7(90).left(), f.SenModePicture.left());
        EXPECT_FLOAT_EQ(f.Picture7(90).top(), f.SenModePicture.top());
        platform::forms::Forms::reset();
    }
}

}  // namespace
}  // namespace Didede
