/*
 * Feeds short record texts to UserList and compares the names, passwords, damage flag and text()
 * that come out, then tries the functions that judge small-file texts and new names and count
 * lesson copies. It works on strings in memory: no user file is read or written. Table rows are
 * checked with EXPECT and name themselves on failure, so one bad row does not hide the rest.
 */
#include "lumeno/shell/user_list.h"

#include <gtest/gtest.h>

namespace lumeno {
namespace {

TEST(UserList, ReadsNamesInFileOrder) {
    struct Case {
        const char* name;
        QString text;
        QStringList names;
        QString stored;  // text() after reading
    };
    const QString def = kDefaultUserName;
    // The closing "$" decides what happens to a password that is no hash: "$b@pw$" keeps pw as an
    // older clear text, while "$b@p" loses its p. An empty text gives the default user, but a lone
    // "$" gives no user. The control-character literal is split because "\x01b" would be read as
    // the single escape 0x1B.
    const Case cases[] = {
        {"as installed",
         u'$' + def + QStringLiteral("@$"),
         {def},
         u'$' + def + QStringLiteral("@$")},
        {"missing or empty file", QString(), {def}, u'$' + def + QStringLiteral("@$")},
        {"two users", QStringLiteral("$a@$b@pw$"), {"a", "b"}, QStringLiteral("$a@$b@pw$")},
        {"no leading $", QStringLiteral("a@$b@$"), {"a", "b"}, QStringLiteral("$a@$b@$")},
        // A record cut off keeps its name; its password only when it is a whole hash.
        {"cut-off tail", QStringLiteral("$a@$b@p"), {"a", "b"}, QStringLiteral("$a@$b@$")},
        {"only $", QStringLiteral("$"), {}, QStringLiteral("$")},
        // Records that are no user, or hold what no name or password can, are dropped.
        {"record without @", QStringLiteral("$junk$b@$"), {"b"}, QStringLiteral("$b@$")},
        {"empty records", QStringLiteral("$$$a@$"), {"a"}, QStringLiteral("$a@$")},
        {"no $ at all", QStringLiteral("garbage"), {}, QStringLiteral("$")},
        {"control character in a name",
         QStringLiteral("$a\x01"
                        "b@$c@$"),
         {"c"},
         QStringLiteral("$c@$")},
        {"U+FFFD in a password", QStringLiteral("$a@x\uFFFDy$"), {"a"}, QStringLiteral("$a@$")},
        {"a name that is no folder", QStringLiteral("$../x@$b@$"), {"b"}, QStringLiteral("$b@$")},
        {"a name listed twice", QStringLiteral("$a@1$a@2$"), {"a"}, QStringLiteral("$a@1$")},
    };
    for (const Case& c : cases) {
        const UserList list(c.text);
        EXPECT_EQ(list.names(), c.names) << c.name;
        // text() shows what would be written back: a missing leading "$" is restored and dropped
        // records stay out.
        EXPECT_EQ(list.text(), c.stored) << c.name;
    }
}

TEST(UserList, FindsNamesExactly) {
    // The third record is split at its first "@", into name a and password b@c, so a@b is not
    // found.
    const UserList list(QStringLiteral("$Tom@x$tom@y$a@b@c$"));
    EXPECT_EQ(list.indexOf(QStringLiteral("Tom")), 0);
    EXPECT_EQ(list.indexOf(QStringLiteral("tom")), 1);
    EXPECT_EQ(list.indexOf(QStringLiteral("TOM")), -1);
    EXPECT_EQ(list.indexOf(QStringLiteral("a@b")), -1);
    EXPECT_EQ(list.storedPassword(1), QStringLiteral("y"));
    // A clear-text password of an older list may hold "@".
    EXPECT_EQ(list.storedPassword(2), QStringLiteral("b@c"));
    // Position 7 is past the three users and gives an empty text, the same as a user without a
    // password.
    EXPECT_EQ(list.storedPassword(7), QString());
}

TEST(UserList, AppendKeepsTheFormatEvenAfterADamagedText) {
    UserList list(QStringLiteral("x@$"));
    // The text lacks its leading "$", yet x is kept at position 0, so the new user gets 1.
    EXPECT_EQ(list.append(QStringLiteral("new"), QString()), 1);
    EXPECT_EQ(list.text(), QStringLiteral("$x@$new@$"));

    UserList empty(QStringLiteral("$"));
    EXPECT_EQ(empty.append(QStringLiteral("n"), QStringLiteral("h")), 0);
    EXPECT_EQ(empty.text(), QStringLiteral("$n@h$"));
}

TEST(UserList, ADamagedListIsRebuiltFromTheUserFolders) {
    // Ann's record is closed by "$", so h1 stays although it is no hash; Bo's breaks off after h.
    UserList cut(QStringLiteral("$Ann@h1$Bo@h"));
    EXPECT_TRUE(cut.damaged());
    EXPECT_EQ(cut.names(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Bo")}));
    EXPECT_EQ(cut.storedPassword(0), QStringLiteral("h1")) << "a whole record keeps its password";
    EXPECT_EQ(cut.storedPassword(1), QString()) << "a cut password is none";
    QStringList relisted;
    // Bo is already listed and is not added again, Cy is new, the default user is added but not
    // reported, and the name with a control character is passed over. The default user lands
    // before Cy although its folder comes later in the argument.
    const UserList rebuilt = cut.rebuilt(
        {QStringLiteral("Bo"), QStringLiteral("Cy"), kDefaultUserName, QStringLiteral("a\x01")},
        &relisted);
    EXPECT_EQ(rebuilt.names(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Bo"),
                                            kDefaultUserName, QStringLiteral("Cy")}));
    EXPECT_EQ(relisted, QStringList{QStringLiteral("Cy")}) << "the default user goes unnamed";
    EXPECT_FALSE(rebuilt.damaged());
    EXPECT_EQ(rebuilt.text(), QStringLiteral("$Ann@h1$Bo@$默认用户@$Cy@$"));
    EXPECT_FALSE(UserList(rebuilt.text()).damaged()) << "a rebuilt list reads whole";
    EXPECT_TRUE(isUsableUserFileText(kUserInfoFile, rebuilt.text()));
    // The default user is always there, even with no folder left.
    EXPECT_EQ(UserList(QStringLiteral("garbage")).rebuilt({}).names(),
              QStringList{kDefaultUserName});
    // A list without the default user still counts as whole; adding that user is left to
    // rebuilt().
    EXPECT_FALSE(UserList(QStringLiteral("$Ann@$")).damaged());
    EXPECT_FALSE(UserList().damaged()) << "a missing list is the installed one";
    EXPECT_TRUE(UserList(QStringLiteral("Ann@$")).damaged());
    EXPECT_TRUE(UserList(QStringLiteral("$")).damaged()) << "no user: a list to make again";
}

TEST(UserList, TheSmallFilesHoldOnlyTheirValues) {
    EXPECT_TRUE(isUsableUserIndex(QStringLiteral("0"), 1));
    EXPECT_TRUE(isUsableUserIndex(QStringLiteral("2"), 3));
    // Positions count from 0, so 3 is one past the end of three users. 2147483647 fits an int but
    // is out of range, and "1 " shows that blanks are not trimmed.
    for (const char* bad : {"3", "-1", "abc", "", "1E+308", "2147483647", "1 "}) {
        EXPECT_FALSE(isUsableUserIndex(QString::fromUtf8(bad), 3)) << bad;
    }
    EXPECT_TRUE(isUsableAutoLogin(QStringLiteral("1")));
    EXPECT_TRUE(isUsableAutoLogin(QStringLiteral("0")));
    // The last text is 1 followed by the UTF-8 bytes of U+FFFD: a flag with a damaged character
    // behind it is not read as 1.
    for (const char* bad : {"", "-1", "2", "True", "1\xef\xbf\xbd"}) {
        EXPECT_FALSE(isUsableAutoLogin(QString::fromUtf8(bad))) << bad;
    }
}

TEST(UserList, RewritesOnePasswordInPlace) {
    // Two records with the same password text: only the addressed one changes.
    UserList list(QStringLiteral("$a@same$b@same$"));
    // The text is stored as given, so a caller must hash a password before passing it.
    list.setStoredPassword(1, QStringLiteral("hashed"));
    EXPECT_EQ(list.text(), QStringLiteral("$a@same$b@hashed$"));
}

TEST(UserList, NewNameProblems) {
    struct Case {
        const char* name;
        QString userName;
        bool accepted;
    };
    // The length limit counts bytes: 中 takes three in UTF-8, so 85 of them make 255 and pass,
    // while 86 make 258 and fail. A blank or dot is refused at the end, but a leading blank and an
    // inner dot pass.
    const Case cases[] = {
        {"plain", QStringLiteral("小明"), true},
        {"with blank", QStringLiteral("Li Lei"), true},
        {"empty", QString(), false},
        {"dollar", QStringLiteral("a$b"), false},
        {"at", QStringLiteral("a@b"), false},
        {"slash", QStringLiteral("a/b"), false},
        {"backslash", QStringLiteral("a\\b"), false},
        {"dot dot", QStringLiteral(".."), false},
        {"dot", QStringLiteral("."), false},
        {"drive", QStringLiteral("C:"), false},
        {"control character", QStringLiteral("a\tb"), false},
        {"blanks only", QStringLiteral("   "), false},
        {"full-width blank only", QStringLiteral("\u3000"), false},
        {"trailing blank", QStringLiteral("Tom "), false},
        {"trailing dot", QStringLiteral("Tom."), false},
        {"leading blank and inner dot", QStringLiteral(" T.om"), true},
        {"255 letters", QString(255, u'a'), true},
        {"256 letters", QString(256, u'a'), false},
        {"85 Chinese characters, 255 bytes", QString(85, u'中'), true},
        {"86 Chinese characters, 258 bytes", QString(86, u'中'), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(newUserNameProblem(c.userName).isEmpty(), c.accepted) << c.name;
    }
}

TEST(UserList, LessonCopiesOfANewUser) {
    // The odd lessons from 1 to 143 number (143 - 1) / 2 + 1 = 72.
    EXPECT_EQ(lessonsCopiedForBook(1).size(), 72);
    EXPECT_EQ(lessonsCopiedForBook(1).front(), 1);
    EXPECT_EQ(lessonsCopiedForBook(1).back(), 143);
    EXPECT_EQ(lessonsCopiedForBook(2).size(), 96);
    EXPECT_EQ(lessonsCopiedForBook(3).size(), 60);
    EXPECT_EQ(lessonsCopiedForBook(4).size(), 48);
    EXPECT_TRUE(lessonsCopiedForBook(5).isEmpty());
}

}  // namespace
}  // namespace lumeno
