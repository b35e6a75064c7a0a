// The login window as a user meets it: start the program, pick or type a name, type a password,
// click "登录", read the message box, look at the files.
#include "lumeno/shell/form4.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include "lumeno/shell/form6.h"
#include "lumeno/shell/password_hash.h"
#include "lumeno/shell/settings_ini.h"
#include "lumeno/shell/shell_test_support.h"
#include "lumeno/shell/user_list.h"
#include "platform/files/paths.h"
#include "platform/files/text_file.h"
#include "platform/forms/dialogs.h"
#include "platform/forms/keys.h"
#include "platform/testing/user_actions.h"

namespace lumeno {
namespace {

using platform::forms::Forms;
using platform::testing::click;
using platform::testing::lastMessageText;
using platform::testing::pressKey;
using platform::testing::typeText;

class LoginTest : public testing::ShellTest {
  protected:
    bool mainWindowOpen() const {
        return Forms::exists<Form6>() && form6().isLoaded() && form6().isVisible();
    }
    int countKnt(const QString& user, int book) const {
        return platform::files::listFolder(
                   userFolder(user) + QStringLiteral("\\book\\") + QString::number(book),
                   QStringLiteral("*.knt"))
            .size();
    }
};

TEST_F(LoginTest, FirstStartAsInstalledSelectsTheDefaultUser) {
    writeRtf(kUserIndexFile, QStringLiteral("0"));
    StartLumeno();
    Form4& login = form4();
    EXPECT_TRUE(login.isVisible());
    EXPECT_EQ(login.Combo1.listCount(), 1);
    EXPECT_EQ(login.Combo1.text(), kDefaultUserName);
    EXPECT_EQ(login.Text1.text(), QString());
    EXPECT_EQ(login.caption(), QStringLiteral("用户登录"));

    click(login.Command1);
    EXPECT_TRUE(mainWindowOpen());
    EXPECT_FALSE(login.isVisible());
    EXPECT_TRUE(login.isLoaded());
    EXPECT_EQ(read(kUserIndexFile), QStringLiteral("0"));
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(LoginTest, ANewNameCreatesTheUserWithPrivateCopies) {
    writeAllMasters();
    StartLumeno();
    logIn(QStringLiteral("小明"), QStringLiteral("秘密"));
    EXPECT_TRUE(mainWindowOpen());

    const UserList users(read(kUserInfoFile));
    EXPECT_TRUE(
        read(kUserInfoFile).startsWith(u'$' + kDefaultUserName + QStringLiteral("@$小明@")));
    EXPECT_EQ(users.names(), (QStringList{kDefaultUserName, QStringLiteral("小明")}));
    // The password is stored as a salted hash, never as typed.
    const QString stored = users.storedPassword(1);
    EXPECT_TRUE(isPasswordHash(stored));
    EXPECT_FALSE(read(kUserInfoFile).contains(QStringLiteral("秘密")));
    EXPECT_EQ(read(kUserIndexFile), QStringLiteral("1"));

    // 72 + 96 + 60 + 48 lesson copies, the settings and the schedule.
    EXPECT_EQ(countKnt(QStringLiteral("小明"), 1), 72);
    EXPECT_EQ(countKnt(QStringLiteral("小明"), 2), 96);
    EXPECT_EQ(countKnt(QStringLiteral("小明"), 3), 60);
    EXPECT_EQ(countKnt(QStringLiteral("小明"), 4), 48);
    EXPECT_FALSE(exists(QStringLiteral("\\user\\小明\\book\\1\\2.knt")));
    EXPECT_EQ(read(QStringLiteral("\\user\\小明\\book\\4\\48.knt")), testing::sampleLesson(4, 48));
    EXPECT_EQ(read(QStringLiteral("\\user\\小明\\set.ini")), read(kMasterSettingsFile));
    EXPECT_EQ(read(QStringLiteral("\\user\\小明\\review.sim")), QStringLiteral("^"));

    // At the next start the new user is the last entry of the list and is selected.
    restart();
    EXPECT_EQ(form4().Combo1.listCount(), 2);
    EXPECT_EQ(form4().Combo1.list(1), QStringLiteral("小明"));
    EXPECT_EQ(form4().Combo1.listIndex(), 1);
    EXPECT_EQ(form4().Combo1.text(), QStringLiteral("小明"));

    // Only the password typed at creation opens the account.
    typeText(form4().Text1, QStringLiteral("秘"));
    click(form4().Command1);
    EXPECT_EQ(dialogs.lastMessage().text, QStringLiteral("密码错误，请输入正确的密码！"));
    EXPECT_FALSE(mainWindowOpen());
    form4().Text1.setText(QString());
    typeText(form4().Text1, QStringLiteral("秘密"));
    click(form4().Command1);
    EXPECT_TRUE(mainWindowOpen());
}

TEST_F(LoginTest, AUserWithoutPasswordIsStoredAsNameAndAt) {
    StartLumeno();
    logIn(QStringLiteral("Lily"), QString());
    EXPECT_TRUE(mainWindowOpen());
    EXPECT_EQ(read(kUserInfoFile), u'$' + kDefaultUserName + QStringLiteral("@$Lily@$"));
}

TEST_F(LoginTest, NamesDifferingOnlyInCaseNeverShareAnAccountOrFolder) {
    StartLumeno();
    logIn(QStringLiteral("Tom"), QStringLiteral("a"));
    ASSERT_TRUE(mainWindowOpen());
    writeRtf(QStringLiteral("\\user\\Tom\\book\\1\\1.knt"),
             QStringLiteral("*Tom's own#x#000# #1#2#3#4*"));
    const QString before = read(kUserInfoFile);

    restart();
    logIn(QStringLiteral("tom"), QStringLiteral("a"));
    // "tom" is not "Tom": it does not open Tom's account, and as a new user it would share Tom's
    // folder (folder names ignore case), so it is refused.
    EXPECT_FALSE(mainWindowOpen());
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
    EXPECT_EQ(dialogs.lastMessage().icon, platform::forms::vbInformation);
    EXPECT_TRUE(dialogs.lastMessage().text.contains(QStringLiteral("tom")));
    EXPECT_EQ(read(kUserInfoFile), before);
    EXPECT_EQ(read(QStringLiteral("\\user\\Tom\\book\\1\\1.knt")),
              QStringLiteral("*Tom's own#x#000# #1#2#3#4*"));

    // "Tom" with its password still logs in.
    form4().Combo1.setText(QString());
    logIn(QStringLiteral("Tom"), QStringLiteral("a"));
    EXPECT_TRUE(mainWindowOpen());
    EXPECT_EQ(read(kUserIndexFile), QStringLiteral("1"));
}

// A name refused for the folder of a name that differs in case only names that folder as it
// exists, beside the name typed: the learner sees which name is taken.
TEST_F(LoginTest, TheRefusalOfANameDifferingInCaseNamesTheFolderThatExists) {
    writeRtf(QStringLiteral("\\user\\Bob\\book\\1\\1.knt"),
             QStringLiteral("*Bob's own#x#000# #1#2#3#4*"));
    const QString before = read(kUserInfoFile);
    StartLumeno();
    for (const char* typed : {"bob", "BOB", "bOb"}) {
        SCOPED_TRACE(typed);
        form4().Combo1.setText(QString());
        logIn(QString::fromLatin1(typed), QString());
        EXPECT_FALSE(mainWindowOpen());
        const QString text = dialogs.lastMessage().text;
        EXPECT_TRUE(text.contains(QStringLiteral("“Bob”"))) << text.toStdString();
        EXPECT_TRUE(text.contains(u'“' + QString::fromLatin1(typed) + u'”')) << text.toStdString();
        EXPECT_EQ(read(kUserInfoFile), before);
    }
    EXPECT_EQ(read(QStringLiteral("\\user\\Bob\\book\\1\\1.knt")),
              QStringLiteral("*Bob's own#x#000# #1#2#3#4*"));
}

TEST_F(LoginTest, ANameWhoseRecordWasLostGetsItsFolderBack) {
    // The list lost the default user's record, but the folder with its study is still there.
    writeRtf(kUserInfoFile, QStringLiteral("$"));
    const QString copy = QStringLiteral("\\user\\默认用户\\book\\1\\1.knt");
    writeRtf(copy, QStringLiteral("*studied#x#000085# #1#2#3#4*"));
    platform::files::deleteFile(QStringLiteral("\\user\\默认用户\\book\\1\\3.knt"));
    StartLumeno();
    logIn(kDefaultUserName, QString());
    EXPECT_TRUE(mainWindowOpen());
    EXPECT_TRUE(dialogs.messages().isEmpty());
    EXPECT_EQ(read(kUserInfoFile), u'$' + kDefaultUserName + QStringLiteral("@$"));
    // Files already there are kept; missing copies are made.
    EXPECT_EQ(read(copy), QStringLiteral("*studied#x#000085# #1#2#3#4*"));
    EXPECT_EQ(read(QStringLiteral("\\user\\默认用户\\book\\1\\3.knt")),
              testing::sampleLesson(1, 3));
}

TEST_F(LoginTest, AnyKeyInTheNameBoxEmptiesThePassword) {
    StartLumeno();
    Form4& login = form4();
    typeText(login.Text1, QStringLiteral("secret"));
    EXPECT_EQ(login.Text1.text(), QStringLiteral("secret"));
    pressKey(login.Combo1, platform::forms::vbKeyEnd);
    EXPECT_EQ(login.Text1.text(), QString());

    typeText(login.Text1, QStringLiteral("secret"));
    typeText(login.Combo1, QStringLiteral("x"));
    EXPECT_EQ(login.Text1.text(), QString());
}

TEST_F(LoginTest, WrongPasswordShowsTheErrorAndKeepsTheIndex) {
    writeRtf(kUserInfoFile, u'$' + kDefaultUserName + QStringLiteral("@$Ann@") +
                                hashPassword(QStringLiteral("pw"), "0123456789abcdef", 1000) +
                                u'$');
    writeRtf(kUserIndexFile, QStringLiteral("0"));
    StartLumeno();

    struct Case {
        const char* name;
        QString password;
    };
    const Case cases[] = {{"empty", QString()}, {"wrong", QStringLiteral("PW")}};
    for (const Case& c : cases) {
        dialogs.clearRecords();
        logIn(QStringLiteral("Ann"), c.password);
        ASSERT_EQ(dialogs.messages().size(), 1) << c.name;
        const auto m = dialogs.lastMessage();
        EXPECT_EQ(m.text, QStringLiteral("密码错误，请输入正确的密码！")) << c.name;
        EXPECT_EQ(m.title, QStringLiteral("错误提示")) << c.name;
        EXPECT_EQ(m.icon, platform::forms::vbInformation) << c.name;
        EXPECT_EQ(m.buttons, platform::forms::vbOKOnly) << c.name;
        EXPECT_FALSE(mainWindowOpen()) << c.name;
        EXPECT_TRUE(form4().isVisible()) << c.name;
        EXPECT_EQ(read(kUserIndexFile), QStringLiteral("0")) << c.name;
    }
    EXPECT_EQ(UserList(read(kUserInfoFile)).count(), 2);

    logIn(QStringLiteral("Ann"), QStringLiteral("pw"));
    EXPECT_TRUE(mainWindowOpen());
    EXPECT_EQ(read(kUserIndexFile), QStringLiteral("1"));
}

TEST_F(LoginTest, TheDefaultUserLogsInWhateverIsTyped) {
    StartLumeno();
    typeText(form4().Text1, QStringLiteral("anything"));
    click(form4().Command1);
    EXPECT_TRUE(mainWindowOpen());
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

// While the default user is the name chosen the window says that it has no password; any other
// name shows the prompt to choose a user.
TEST_F(LoginTest, TheWindowSaysTheDefaultUserHasNoPassword) {
    writeRtf(kUserInfoFile, u'$' + kDefaultUserName + QStringLiteral("@$Ann@") +
                                hashPassword(QStringLiteral("pw"), "0123456789abcdef", 1000) +
                                u'$');
    writeRtf(kUserIndexFile, QStringLiteral("0"));
    StartLumeno();
    Form4& login = form4();
    const QString note = QStringLiteral("“默认用户”没有密码，直接按“登录”按钮即可");
    const QString prompt = QStringLiteral("请选择用户后按登录按钮");
    EXPECT_EQ(login.Label1(2).caption(), note) << "selected at start";
    login.Combo1.setListIndex(1);
    EXPECT_EQ(login.Label1(2).caption(), prompt) << "a user with a password";
    login.Combo1.setListIndex(0);
    EXPECT_EQ(login.Label1(2).caption(), note) << "chosen again";
    typeText(login.Combo1, QStringLiteral("x"));
    EXPECT_EQ(login.Label1(2).caption(), prompt) << "a new name typed after it";
}

// Enter in the password box signs in as "登录" does; a wrong password gets the same message.
TEST_F(LoginTest, EnterInThePasswordBoxSignsIn) {
    writeRtf(kUserInfoFile, u'$' + kDefaultUserName + QStringLiteral("@$Ann@") +
                                hashPassword(QStringLiteral("pw"), "0123456789abcdef", 1000) +
                                u'$');
    writeRtf(kUserIndexFile, QStringLiteral("1"));
    StartLumeno();
    Form4& login = form4();
    typeText(login.Text1, QStringLiteral("PW"));
    pressKey(login.Text1, platform::forms::vbKeyReturn);
    EXPECT_EQ(lastMessageText(dialogs), QStringLiteral("密码错误，请输入正确的密码！"));
    EXPECT_FALSE(mainWindowOpen());
    login.Text1.setText(QString());
    typeText(login.Text1, QStringLiteral("pw"));
    pressKey(login.Text1, platform::forms::vbKeyReturn);
    EXPECT_TRUE(mainWindowOpen());
    EXPECT_EQ(read(kUserIndexFile), QStringLiteral("1"));
}

TEST_F(LoginTest, AutomaticLoginOnlyWithOne) {
    struct Case {
        const char* name;
        std::optional<QString> flag;  // nullopt: no file
        bool opensAtOnce;
    };
    const Case cases[] = {
        {"one", QStringLiteral("1"), true},
        {"zero", QStringLiteral("0"), false},
        {"missing file", std::nullopt, false},
        {"other text", QStringLiteral("yes"), false},
    };
    for (const Case& c : cases) {
        Forms::reset();
        platform::files::deleteFile(kUserAutoFile);
        if (c.flag) {
            writeRtf(kUserAutoFile, *c.flag);
        }
        StartLumeno();
        EXPECT_EQ(mainWindowOpen(), c.opensAtOnce) << c.name;
        EXPECT_EQ(form4().isVisible(), !c.opensAtOnce) << c.name;
    }
}

// The automatic-login flag left by a user with a password logs no one in; when another user
// signs in instead (here 默认用户, who has none), the flag is not theirs: their tick is clear, the
// exit stores "0", and the next start waits in the login window as before.
TEST_F(LoginTest, AFlagLeftByAUserWithAPasswordIsNotTakenByTheUserWhoSignsIn) {
    writeRtf(kUserInfoFile, u'$' + kDefaultUserName + QStringLiteral("@$Ann@") +
                                hashPassword(QStringLiteral("pw"), "0123456789abcdef", 1000) +
                                QStringLiteral("$"));
    writeRtf(kUserIndexFile, QStringLiteral("1"));
    writeRtf(kUserAutoFile, QStringLiteral("1"));
    StartLumeno();
    ASSERT_FALSE(mainWindowOpen());
    Form4& login = form4();
    login.Combo1.setListIndex(0);
    ASSERT_EQ(login.Combo1.text(), kDefaultUserName);
    click(login.Command1);
    ASSERT_TRUE(mainWindowOpen());
    EXPECT_EQ(form6().Check1.value(), 0) << "默认用户 never ticked it";
    click(form6().Command7(0));
    EXPECT_EQ(read(kUserAutoFile), QStringLiteral("0"));
    Forms::reset();
    StartLumeno();
    EXPECT_FALSE(mainWindowOpen()) << "the next start asks who signs in";
    EXPECT_TRUE(form4().isVisible());
}

// Automatic login is for a user without a password. A user with one, last at the end of the run
// before, finds the login window waiting with their name chosen, without a message (logged in
// without the password, every start said "密码错误，请输入正确的密码！" before any window), and
// the main window's tick for the automatic login is clear and refused with a word why; the exit
// then stores "0". A user without a password ticks and clears it freely.
TEST_F(LoginTest, AutomaticLoginIsForUsersWithoutAPassword) {
    struct Case {
        const char* name;
        int index;  // in the user list
        const char* password;
        bool opensAtOnce;
    };
    const Case cases[] = {
        {"默认用户", 0, "", true},
        {"Bob, no password", 2, "", true},
        {"Ann, with a password", 1, "pw", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Forms::reset();
        dialogs.clearRecords();
        writeRtf(kUserInfoFile, u'$' + kDefaultUserName + QStringLiteral("@$Ann@") +
                                    hashPassword(QStringLiteral("pw"), "0123456789abcdef", 1000) +
                                    QStringLiteral("$Bob@$"));
        writeRtf(kUserIndexFile, QString::number(c.index));
        writeRtf(kUserAutoFile, QStringLiteral("1"));
        StartLumeno();
        EXPECT_TRUE(dialogs.messages().isEmpty()) << lastMessageText(dialogs).toStdString();
        EXPECT_EQ(mainWindowOpen(), c.opensAtOnce);
        if (!c.opensAtOnce) {
            Form4& login = form4();
            EXPECT_TRUE(login.isVisible());
            EXPECT_EQ(login.Combo1.listIndex(), c.index);
            typeText(login.Text1, QString::fromUtf8(c.password));
            click(login.Command1);
            ASSERT_TRUE(mainWindowOpen());
        }
        Form6& main = form6();
        const bool hasPassword = *c.password != 0;
        EXPECT_EQ(main.Check1.value(), hasPassword ? 0 : 1);
        // A click on the tick: a user with a password is refused, with why; another clears it
        // and ticks it again.
        click(main.Check1);
        if (hasPassword) {
            ASSERT_EQ(dialogs.messages().size(), 1);
            EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
            EXPECT_TRUE(dialogs.lastMessage().text.contains(QStringLiteral("设有密码")))
                << lastMessageText(dialogs).toStdString();
            EXPECT_EQ(main.Check1.value(), 0);
        } else {
            EXPECT_EQ(main.Check1.value(), 0);
            click(main.Check1);
            EXPECT_EQ(main.Check1.value(), 1);
            EXPECT_TRUE(dialogs.messages().isEmpty()) << lastMessageText(dialogs).toStdString();
        }
        click(main.Command7(0));
        EXPECT_EQ(read(kUserAutoFile), hasPassword ? QStringLiteral("0") : QStringLiteral("1"));
    }
}

TEST_F(LoginTest, NamesThatCannotBeAUserAreRefused) {
    struct Case {
        const char* name;
        QString userName;
    };
    const Case cases[] = {
        {"empty", QString()},
        {"dollar", QStringLiteral("a$b")},
        {"at", QStringLiteral("a@b")},
        {"slash", QStringLiteral("a/b")},
        {"backslash", QStringLiteral("..\\x")},
        {"dot dot", QStringLiteral("..")},
        {"drive", QStringLiteral("C:")},
        {"blanks only", QStringLiteral("   ")},
        {"trailing blank", QStringLiteral("Tom ")},
        {"trailing dot", QStringLiteral("Tom.")},
        {"256 letters", QString(256, u'x')},
        {"92 Chinese characters, 276 bytes", QString(92, u'长')},
    };
    StartLumeno();
    const QString before = read(kUserInfoFile);
    const QStringList foldersBefore = platform::files::listFolder(QStringLiteral("\\user"));
    for (const Case& c : cases) {
        dialogs.clearRecords();
        form4().Combo1.setText(QString());
        logIn(c.userName, QStringLiteral("pw"));
        ASSERT_EQ(dialogs.messages().size(), 1) << c.name;
        EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示")) << c.name;
        EXPECT_FALSE(dialogs.lastMessage().text.isEmpty()) << c.name;
        EXPECT_FALSE(mainWindowOpen()) << c.name;
        EXPECT_EQ(read(kUserInfoFile), before) << c.name;
        EXPECT_EQ(platform::files::listFolder(QStringLiteral("\\user")), foldersBefore) << c.name;
    }
}

TEST_F(LoginTest, ATypedNameIsTakenAsTyped) {
    writeRtf(kUserInfoFile, u'$' + kDefaultUserName + QStringLiteral("@$tommy@$"));
    StartLumeno();
    form4().Combo1.setText(QString());
    // The name box has the keyboard focus, as when the user clicks into it.
    QWidget* box = form4().Combo1.widget();
    ASSERT_NE(box, nullptr);
    QApplication::setActiveWindow(box->window());
    box->setFocus();
    typeText(form4().Combo1, QStringLiteral("tom"));
    EXPECT_EQ(form4().Combo1.text(), QStringLiteral("tom")) << "the name box does not complete";
    click(form4().Command1);
    EXPECT_TRUE(mainWindowOpen());
    EXPECT_EQ(form4().Combo1.text(), QStringLiteral("tom"));
    EXPECT_EQ(read(kUserInfoFile), u'$' + kDefaultUserName + QStringLiteral("@$tommy@$tom@") +
                                       UserList(read(kUserInfoFile)).storedPassword(2) + u'$');
    EXPECT_EQ(read(kUserIndexFile), QStringLiteral("2"));
}

// The login as a user walks it, over every way of giving a name and a password: a new name or a
// listed one, Enter pressed in the name box or not, the password empty or typed, then Enter in
// the password box or "登录". Each signs in as the name typed, with no message; a new name becomes
// a user with the password typed, and the name box keeps its items.
TEST_F(LoginTest, EveryWayOfGivingTheNameAndPasswordSignsIn) {
    const QString users = u'$' + kDefaultUserName + QStringLiteral("@$Ann@") +
                          hashPassword(QStringLiteral("pw"), "0123456789abcdef", 1000) +
                          QStringLiteral("$Bob@$");
    for (const bool newName : {false, true}) {
        for (const bool enterInName : {false, true}) {
            for (const bool withPassword : {false, true}) {
                for (const bool enterInPassword : {false, true}) {
                    const QString name = newName        ? QStringLiteral("carol")
                                         : withPassword ? QStringLiteral("Ann")
                                                        : QStringLiteral("Bob");
                    const QString password = withPassword ? QStringLiteral("pw") : QString();
                    const std::string trace =
                        std::string(newName ? "new name" : "listed name") +
                        (enterInName ? ", Enter in the name box" : "") +
                        (withPassword ? ", a password" : ", no password") +
                        (enterInPassword ? ", Enter in the password box" : ", 登录");
                    SCOPED_TRACE(trace);
                    startInNewFolder();
                    writeRtf(kUserInfoFile, users);
                    StartLumeno();
                    Form4& login = form4();
                    QWidget* box = login.Combo1.widget();
                    ASSERT_NE(box, nullptr);
                    QApplication::setActiveWindow(box->window());
                    box->setFocus();
                    login.Combo1.setText(QString());
                    typeText(login.Combo1, name);
                    if (enterInName) {
                        pressKey(login.Combo1, platform::forms::vbKeyReturn);
                    }
                    EXPECT_EQ(login.Combo1.text(), name);
                    EXPECT_EQ(login.Combo1.listCount(), 3);
                    typeText(login.Text1, password);
                    if (enterInPassword) {
                        pressKey(login.Text1, platform::forms::vbKeyReturn);
                    } else {
                        click(login.Command1);
                    }
                    EXPECT_EQ(lastMessageText(dialogs), QString());
                    EXPECT_TRUE(mainWindowOpen());
                    EXPECT_EQ(login.Combo1.text(), name);
                    const UserList list(read(kUserInfoFile));
                    const int index = list.indexOf(name);
                    EXPECT_EQ(index, newName ? 3 : withPassword ? 1 : 2);
                    EXPECT_EQ(list.count(), newName ? 4 : 3);
                    EXPECT_EQ(read(kUserIndexFile), QString::number(index));
                    EXPECT_TRUE(passwordMatches(list.storedPassword(index), password));
                    EXPECT_EQ(list.storedPassword(index).isEmpty(), !withPassword);
                }
            }
        }
    }
}

TEST_F(LoginTest, ANewUserIsListedOnlyOnceTheirFilesAreMade) {
    writeAllMasters();
    StartLumeno();
    const QString before = read(kUserInfoFile);
    // Cut short at the record: every copy is made (276 lessons, the settings and the schedule),
    // then the write of the user list fails as a crash would cut it.
    platform::files::interruptNextWritesForTesting(1, 276 + 2);
    logIn(QStringLiteral("小红"), QString());
    platform::files::interruptNextWritesForTesting(0);
    EXPECT_FALSE(mainWindowOpen());
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
    EXPECT_EQ(read(kUserInfoFile), before);
    EXPECT_EQ(countKnt(QStringLiteral("小红"), 2), 96);

    // The next try takes the folder over and lists the user.
    logIn(QStringLiteral("小红"), QString());
    EXPECT_TRUE(mainWindowOpen());
    EXPECT_EQ(UserList(read(kUserInfoFile)).names(),
              (QStringList{kDefaultUserName, QStringLiteral("小红")}));
}

TEST_F(LoginTest, AUserWhoseFolderCannotBeMadeIsNotListed) {
    // A file stands where the folder would go.
    writePlain(QStringLiteral("\\user\\Ann"), QStringLiteral("not a folder"));
    StartLumeno();
    const QString before = read(kUserInfoFile);
    logIn(QStringLiteral("Ann"), QString());
    EXPECT_FALSE(mainWindowOpen());
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.lastMessage().title, QStringLiteral("提示"));
    EXPECT_EQ(read(kUserInfoFile), before);
}

TEST_F(LoginTest, AListedUserGetsMissingCopiesBackAtLogin) {
    writeAllMasters();
    // A creation cut short: some copies failed, and the record was written.
    platform::files::interruptNextWritesForTesting(150, 40);
    StartLumeno();
    logIn(QStringLiteral("小刚"), QString());
    platform::files::interruptNextWritesForTesting(0);
    ASSERT_TRUE(mainWindowOpen());
    ASSERT_LT(countKnt(QStringLiteral("小刚"), 1) + countKnt(QStringLiteral("小刚"), 2), 72 + 96);
    // The user's own study in a copy that is there stays.
    const QString studied = QStringLiteral("\\user\\小刚\\book\\4\\48.knt");
    writeRtf(studied, QStringLiteral("*studied#x#000085# #1#2#3#4*"));
    platform::files::deleteFile(QStringLiteral("\\user\\小刚\\set.ini"));

    restart();
    logIn(QStringLiteral("小刚"), QString());
    EXPECT_TRUE(mainWindowOpen());
    EXPECT_EQ(countKnt(QStringLiteral("小刚"), 1), 72);
    EXPECT_EQ(countKnt(QStringLiteral("小刚"), 2), 96);
    EXPECT_EQ(countKnt(QStringLiteral("小刚"), 3), 60);
    EXPECT_EQ(countKnt(QStringLiteral("小刚"), 4), 48);
    EXPECT_EQ(read(QStringLiteral("\\user\\小刚\\book\\2\\5.knt")), testing::sampleLesson(2, 5));
    EXPECT_EQ(read(studied), QStringLiteral("*studied#x#000085# #1#2#3#4*"));
    EXPECT_TRUE(exists(QStringLiteral("\\user\\小刚\\set.ini")));
}

TEST_F(LoginTest, TheLoginCheckKeepsCopiesInAnyCaseAndLeavesWhatStandsInAFoldersPlace) {
    writeAllMasters();
    const QString user = userFolder(kDefaultUserName);
    // Lesson 5 studied in a copy whose name differs in case; book 2 has no folder yet; a file
    // stands where book 3's folder would be; a folder stands where a copy of book 4 would be.
    const QString studied = QStringLiteral("*studied#x#000085# #1#2#3#4*");
    writeRtf(user + QStringLiteral("\\BOOK\\1\\5.KNT"), studied);
    writePlain(user + QStringLiteral("\\book\\3"), QStringLiteral("not a folder"));
    ASSERT_TRUE(platform::files::makeFolder(user + QStringLiteral("\\book\\4\\7.knt")));
    StartLumeno();
    logIn(kDefaultUserName, QString());
    EXPECT_TRUE(mainWindowOpen());
    const QStringList book1 = platform::files::listFolder(user + QStringLiteral("\\book\\1"));
    EXPECT_EQ(book1.size(), 72);
    EXPECT_TRUE(book1.contains(QStringLiteral("5.KNT")));
    EXPECT_FALSE(book1.contains(QStringLiteral("5.knt")));
    EXPECT_EQ(read(user + QStringLiteral("\\book\\1\\5.knt")), studied);
    EXPECT_EQ(countKnt(kDefaultUserName, 2), 96);
    EXPECT_EQ(read(user + QStringLiteral("\\book\\3")), QStringLiteral("not a folder"));
    EXPECT_TRUE(platform::files::folderExists(user + QStringLiteral("\\book\\4\\7.knt")));
    EXPECT_EQ(countKnt(kDefaultUserName, 4), 48);
    EXPECT_EQ(read(user + QStringLiteral("\\book\\4\\8.knt")), testing::sampleLesson(4, 8));
}

TEST_F(LoginTest, TheLoginCheckOfAUserWithAllCopiesReadsEachFolderOnce) {
    writeAllMasters();
    ASSERT_TRUE(makeMissingUserFiles(kDefaultUserName));
    const QString copy = userFolder(kDefaultUserName) + QStringLiteral("\\book\\2\\9.knt");
    const QString studied = QStringLiteral("*studied#x#000085# #1#2#3#4*");
    writeRtf(copy, studied);
    const platform::files::ListingPass pass;
    EXPECT_TRUE(makeMissingUserFiles(kDefaultUserName));
    // The program folder, "user", the user's folder, "book" and the four book folders.
    EXPECT_EQ(pass.foldersRead(), 8);
    EXPECT_EQ(read(copy), studied);
}

TEST_F(LoginTest, AnOlderClearTextPasswordLogsInOnceAndIsStoredAsHash) {
    writeRtf(kUserInfoFile, u'$' + kDefaultUserName + QStringLiteral("@$Bob@old$Cat@old$"));
    StartLumeno();
    logIn(QStringLiteral("Bob"), QStringLiteral("old"));
    ASSERT_TRUE(mainWindowOpen());
    const UserList users(read(kUserInfoFile));
    EXPECT_TRUE(isPasswordHash(users.storedPassword(1)));
    EXPECT_TRUE(passwordMatches(users.storedPassword(1), QStringLiteral("old")));
    // The other record with the same old text is left as it was.
    EXPECT_EQ(users.storedPassword(2), QStringLiteral("old"));
    EXPECT_EQ(read(kUserIndexFile), QStringLiteral("1"));

    restart();
    logIn(QStringLiteral("Bob"), QStringLiteral("old"));
    EXPECT_TRUE(mainWindowOpen());
}

TEST_F(LoginTest, DamagedUserListsNeitherHangNorBreakTheFormat) {
    struct Case {
        const char* name;
        std::optional<QString> text;  // nullopt: no file
        QStringList names;
    };
    const Case cases[] = {
        {"missing", std::nullopt, {kDefaultUserName}},
        {"empty", QString(), {kDefaultUserName}},
        // A damaged list is rebuilt: the default user, whose folder remains, is listed again.
        {"no leading $", QStringLiteral("Ann@$"), {QStringLiteral("Ann"), kDefaultUserName}},
        {"cut off", QStringLiteral("$Ann@$Bo"), {QStringLiteral("Ann"), kDefaultUserName}},
        {"no separators", QStringLiteral("garbage"), {kDefaultUserName}},
    };
    for (const Case& c : cases) {
        Forms::reset();
        platform::files::deleteFile(kUserInfoFile);
        if (c.text) {
            writeRtf(kUserInfoFile, *c.text);
        }
        StartLumeno();
        QStringList shown;
        for (int i = 0; i < form4().Combo1.listCount(); ++i) {
            shown.append(form4().Combo1.list(i));
        }
        EXPECT_EQ(shown, c.names) << c.name;
        logIn(QStringLiteral("新人"), QString());
        EXPECT_TRUE(mainWindowOpen()) << c.name;
        const QString stored = read(kUserInfoFile);
        EXPECT_TRUE(stored.startsWith(u'$')) << c.name;
        EXPECT_TRUE(stored.endsWith(QStringLiteral("$新人@$"))) << c.name;
        EXPECT_EQ(read(kUserIndexFile), QString::number(c.names.size())) << c.name;
        // Leave no user folder behind for the next case (it would be refused as existing).
        QDir(real(QStringLiteral("\\user\\新人"))).removeRecursively();
    }
}

TEST_F(LoginTest, ADamagedUserListIsKeptAsideBeforeItIsRewritten) {
    writeRtf(kUserInfoFile, QStringLiteral("$默认用户@$Ann@$Bo@h"));
    const QByteArray original = bytes(kUserInfoFile);
    StartLumeno();
    logIn(QStringLiteral("新人"), QString());
    EXPECT_TRUE(mainWindowOpen());
    EXPECT_EQ(bytes(kUserInfoFile + QStringLiteral(".damaged")), original);
    EXPECT_TRUE(read(kUserInfoFile).startsWith(QStringLiteral("$默认用户@$Ann@$Bo@$新人@")))
        << "the cut-off record keeps its name, without a password that may be cut";
}

TEST_F(LoginTest, TheHelpPanelOpensAndCloses) {
    StartLumeno();
    Form4& login = form4();
    EXPECT_FALSE(login.Picture1.isVisible());
    click(login.Command13);
    EXPECT_TRUE(login.Picture1.isVisible());
    EXPECT_EQ(login.Label2(0).caption(), QStringLiteral("[用户登录]"));
    click(login.Image1);
    EXPECT_FALSE(login.Picture1.isVisible());
}

TEST_F(LoginTest, LeavingEndsTheProgramWithoutSaving) {
    StartLumeno();
    const QByteArray index = bytes(kUserIndexFile);
    click(form4().Command2);
    EXPECT_EQ(ends(), 1);
    EXPECT_EQ(bytes(kUserIndexFile), index);
}

TEST_F(LoginTest, ClosingThroughTheWindowManagerLeavesAsTheExitButtonDoes) {
    StartLumeno();
    const QByteArray index = bytes(kUserIndexFile);
    form4().requestClose();
    EXPECT_EQ(ends(), 1) << "the program ends rather than running on without a window";
    EXPECT_EQ(bytes(kUserIndexFile), index);
}

}  // namespace
}  // namespace lumeno
