// The spelling box's layout at the screen's dpi: the line under the box, the mark at its end and
// the right-spelling panel keep their distances in twips times the window's DPI factor. The test
// runs again on a 120-dpi screen (lumeno_newwords_dpi_test), where the factor is 0.8.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "lumeno/newwords/form12_fixture.h"
#include "platform/forms/screen.h"
#include "platform/testing/screen_check.h"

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

// A word that fills the box, or runs past its design width, shows whole on its one line while it
// is typed: the box grows by the text and the caret's room after it, so that nothing of the word
// scrolls out at the left ("planners" lost its "p").
TEST_F(NewWordTest, AWordThatFillsTheSpellingBoxShowsWhole) {
    startWith({"1", "0", "1", "0", "1", "0", "0"});
    Form12& w = open();
    QApplication::setActiveWindow(w.widget());
    w.Text3.setFocus();
    auto* line = qobject_cast<QLineEdit*>(w.Text3.widget());
    ASSERT_NE(line, nullptr);
    for (const char* typed : {"plan", "planner", "planners", "plannerss", "plannersplanners"}) {
        SCOPED_TRACE(typed);
        w.Text3.setText(QString());
        platform::testing::typeText(w.Text3, QString::fromUtf8(typed));
        platform::testing::paintNow();
        // The caret after the last letter, less the text's width: where the first letter is
        // drawn, at the box's left or, scrolled, left of it.
        const int caret = line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        const int firstLetter = caret - line->fontMetrics().horizontalAdvance(line->text());
        EXPECT_GE(firstLetter, 0) << "the first letter in view";
        EXPECT_LE(caret, line->width()) << "the caret in view";
    }
}

}  // namespace
}  // namespace lumeno::testing
