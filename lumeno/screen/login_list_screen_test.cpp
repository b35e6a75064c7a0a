// The login window's user list as a learner opens it: every name seen whole in its row, short
// and long, Chinese and English, and a click on a row chooses that user.
#include "lumeno/screen/screen_fixture.h"
#include "lumeno/shell/form4.h"
#include "lumeno/shell/user_list.h"
#include "platform/testing/list_rows.h"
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

}  // namespace
}  // namespace lumeno
