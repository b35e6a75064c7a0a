// The spelling box's layout at the screen's dpi: the line under the box, the mark at its end and
// the right-spelling panel keep their distances in twips times the window's DPI factor. The test
// runs again on a 120-dpi screen (lumeno_newwords_dpi_test), where the factor is 0.8.
#include <gtest/gtest.h>

#include "lumeno/newwords/form12_fixture.h"
#include "platform/forms/screen.h"

namespace lumeno::testing {
namespace {

TEST_F(NewWordTest, TheSpellingBoxKeepsItsDistancesAtTheScreensDpi) {
    startWith({"1", "0", "1", "0", "1", "0", "0"});
    Form12& w = open();
    const float f = w.dpiFactor();
    EXPECT_FLOAT_EQ(f, 96.0f / static_cast<float>(platform::forms::Screen::logicalDpi()));
    for (const char* typed : {"ne", "new", "newxxxxxxxxxxxxxxxxxxxxxxxx"}) {
        SCOPED_TRACE(typed);
        w.Text3.setText(QString());
        platform::testing::typeText(w.Text3, QString::fromUtf8(typed));
        EXPECT_GE(w.Text3.width(), 1020 * f);
        EXPECT_FLOAT_EQ(w.Picture2.width(), w.Text3.width() + 15 * f);
        EXPECT_FLOAT_EQ(w.Image2.left(), w.Text3.left() + w.Text3.width() - 15 * f);
    }
    w.Text3.setText(QString());
    platform::testing::typeText(w.Text3, QStringLiteral("new"));
    ASSERT_TRUE(w.Picture7(10).isVisible());
    EXPECT_FLOAT_EQ(w.Picture7(10).left(), w.Image2.left() + 260 * f);
    EXPECT_FLOAT_EQ(w.Picture7(10).width(), w.Label10(148).width() + 145 * f);
}

}  // namespace
}  // namespace lumeno::testing
