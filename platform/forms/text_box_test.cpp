#include "platform/forms/text_box.h"

#include <gtest/gtest.h>

#include "platform/forms/test_printers_p.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStyle>

#include "platform/forms/controls_test_form_p.h"
#include "platform/testing/user_actions.h"

namespace {

using namespace platform::forms;
using platform::forms::fixtures::ControlsTest;
namespace actions = platform::testing;

TEST_F(ControlsTest, TextBoxChangeRunsOnCodeAssignmentAndMayReenter) {
    auto& f = form();
    f.Text1.setText(QStringLiteral("good!"));
    EXPECT_EQ(f.Text1.text(), QStringLiteral("good"));
    EXPECT_EQ(f.log, (QStringList{QStringLiteral("Text1_Change good!"),
                                  QStringLiteral("Text1_Change good")}));
}

TEST_F(ControlsTest, TypingRunsKeyPressThatCanSwallowOrReplaceTheCharacter) {
    auto& f = form();
    actions::typeText(f.Text1, QStringLiteral("a#x"));
    EXPECT_EQ(f.Text1.text(), QStringLiteral("ay"));
    EXPECT_TRUE(f.log.contains(QStringLiteral("Text1_KeyPress 35")));
    EXPECT_EQ(f.log.filter(QStringLiteral("Text1_Change")),
              (QStringList{QStringLiteral("Text1_Change a"), QStringLiteral("Text1_Change ay")}))
        << "the swallowed key changes nothing";
}

TEST_F(ControlsTest, AutoRepeatSendsNoKeyUpWhileHeldAndAltReachesKeyDown) {
    auto& f = form();
    f.load();
    QWidget* w = f.Text1.widget();
    ASSERT_NE(w, nullptr);
    QKeyEvent repeatUp(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(w, &repeatUp);
    EXPECT_TRUE(f.log.filter(QStringLiteral("KeyUp")).isEmpty());
    QKeyEvent alt(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    QCoreApplication::sendEvent(w, &alt);
    EXPECT_EQ(f.log.value(0), QStringLiteral("Text1_KeyDown 18 4"));
}

TEST_F(ControlsTest, HiddenCaretAndNoContextMenu) {
    auto& f = form();
    f.Text1.hideCaret();
    f.Text1.setContextMenuEnabled(false);
    ASSERT_NE(f.Text1.widget(), nullptr);
    EXPECT_EQ(f.Text1.widget()->style()->pixelMetric(QStyle::PM_TextCursorWidth), 0);
    EXPECT_EQ(f.Text1.widget()->contextMenuPolicy(), Qt::NoContextMenu);
}

}  // namespace
