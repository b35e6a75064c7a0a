// The login window's user list as a learner opens it: every name seen whole in its row, short
// and long, Chinese and English, and a click on a row chooses that user.
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <algorithm>

#include "lumeno/screen/screen_fixture.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/user_list.h"
#include "platform/testing/list_rows.h"
#include "platform/testing/screen_check.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::testing::clickRow;
using platform::testing::openDropDown;
using platform::testing::rowFaults;

class LoginListScreenTest : public testing::ScreenTest {};

TEST_F(LoginListScreenTest, EveryNameShowsWholeAndAClickOnItsRowChoosesIt) {
    const QStringList names = {
        QStringLiteral("默认用户"),
        QStringLiteral("张晓明同学的英语学习账号"),
        QStringLiteral("Alexander Johnson"),
        QStringLiteral("Lily"),
        // Wider than the name box: the list widens to show it.
        QStringLiteral("欧阳春晓和她的同学们一起学习英语口语的账号"),
    };
    QString records = QStringLiteral("$");
    for (const QString& name : names) {
        records += name + QStringLiteral("@$");
    }
    ASSERT_TRUE(writeUserFile(kUserInfoFile, records));
    startProgram();
    Form4& login = form4();
    ASSERT_TRUE(login.isVisible());
    ASSERT_EQ(login.Combo1.listCount(), names.size());

    for (int row : {3, 4, 2, 1, 0}) {
        SCOPED_TRACE(names.at(row).toStdString());
        // A password typed for another user is dropped when a user is chosen.
        platform::testing::typeText(login.Text1, QStringLiteral("x"));
        ASSERT_TRUE(openDropDown(login.Combo1));
        EXPECT_EQ(rowFaults(login.Combo1).join(QLatin1Char('\n')).toStdString(), "");
        ASSERT_TRUE(clickRow(login.Combo1, row));
        EXPECT_EQ(login.Combo1.listIndex(), row);
        EXPECT_EQ(login.Combo1.text(), names.at(row));
        EXPECT_EQ(login.Text1.text(), QString());
        EXPECT_EQ(rowFaults(login.Combo1), QStringList{QStringLiteral("no drop-down list shown")})
            << "the list closes once a row is chosen";
    }
}

// The name box and the password box as the learner saw them: a long last user's name showed from
// its end, its first characters hidden and a glyph cut at the box's left edge; the password
// showed large discs that touched the box's edges. The name shows from its beginning, and each
// typed character of the password shows as a "*" inside the box.
TEST_F(LoginListScreenTest, TheNameShowsFromItsBeginningAndThePasswordAsStars) {
    const QString longName = QStringLiteral("欧阳春晓和她的同学们一起学习英语口语的账号");
    ASSERT_TRUE(writeUserFile(kUserInfoFile,
                              QStringLiteral("$默认用户@$") + longName + QStringLiteral("@$")));
    ASSERT_TRUE(writeUserFile(kUserIndexFile, QStringLiteral("1")));
    startProgram();
    Form4& login = form4();
    ASSERT_TRUE(login.isVisible());
    ASSERT_EQ(login.Combo1.text(), longName);
    auto* box = qobject_cast<QComboBox*>(login.Combo1.widget());
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->lineEdit(), nullptr);
    EXPECT_EQ(box->lineEdit()->cursorPosition(), 0) << "the view starts at the name's beginning";
    EXPECT_EQ(platform::testing::notFullyVisible(login.Combo1), QString());

    platform::testing::typeText(login.Text1, QStringLiteral("secret"));
    auto* password = qobject_cast<QLineEdit*>(login.Text1.widget());
    ASSERT_NE(password, nullptr);
    EXPECT_EQ(password->displayText(), QStringLiteral("******"));
    EXPECT_EQ(platform::testing::notFullyVisible(login.Text1), QString());
    login.Command1.setFocus();  // no caret in the box
    platform::testing::paintNow();
    EXPECT_TRUE(platform::testing::inkIn(login.Text1));
    // The stars are small marks in the middle of the line, well off the box's frame, where the
    // discs filled the box from edge to edge.
    const QImage shown =
        platform::testing::shownPixels(login.Text1).convertToFormat(QImage::Format_RGB32);
    ASSERT_GT(shown.height(), 12);
    const QRgb white = shown.pixel(shown.width() - 5, shown.height() / 2);
    int inkTop = shown.height();
    int inkBottom = -1;
    for (int y = 3; y < shown.height() - 3; ++y) {
        for (int x = 3; x < shown.width() - 3; ++x) {
            if (qGray(shown.pixel(x, y)) < qGray(white) - 80) {
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
            }
        }
    }
    ASSERT_GE(inkBottom, inkTop) << "the stars are drawn";
    EXPECT_LE(inkBottom - inkTop + 1, shown.height() / 2)
        << "rows " << inkTop << " to " << inkBottom;
}

}  // namespace
}  // namespace lumeno
