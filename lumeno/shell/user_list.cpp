/*
 * Parses, repairs and writes the list of users, kept as "$name@password$name@password$", and sets
 * up each user's folder. The constructor reads whatever records it can and notes damage; rebuilt()
 * then makes a complete list from the survivors and the user folders, and text() turns a list back
 * into the stored form. Further checks decide which texts may be written to the user files and
 * which new names can serve as folder names.
 */
#include "lumeno/shell/user_list.h"

#include <QFile>

#include "common/text_files.h"
#include "lumeno/shell/damaged_files.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/password_hash.h"
#include "lumeno/shell/settings_ini.h"
#include "platform/files/paths.h"

namespace lumeno {

namespace {

// "$" and "@" separate records and fields, so a name holding either could not be read back; the
// name also becomes a folder, hence the path check.
bool isUsableName(const QString& name) {
    return !name.trimmed().isEmpty() && !holdsUnusableCharacters(name) && !name.contains(u'$') &&
           !name.contains(u'@') && platform::files::isSafeComponent(name);
}

// "@" is allowed here because a record is split at its first "@": "ann@x@y" gives the name "ann"
// and the password "x@y".
bool isUsablePassword(const QString& stored) {
    return !holdsUnusableCharacters(stored) && !stored.contains(u'$') && !stored.contains(u'\r') &&
           !stored.contains(u'\n');
}

}  // namespace

UserList::UserList(const QString& source) {
    if (source.isEmpty()) {
        // Nothing readable: the list as installed.
        users_.append({kDefaultUserName, QString()});
        return;
    }
    damaged_ = !source.startsWith(u'$') || !source.endsWith(u'$');
    // Records lie between consecutive "$"; text before the first "$" (no leading "$") is a
    // record too, a tail after the last "$" a record cut off.
    qsizetype p = source.startsWith(u'$') ? 0 : -1;
    // p is the separator in front of the record, and -1 stands for one before the first character.
    // For "$a@x$b@y$" the records lie between 0 and 4 and between 4 and 8; from 8 no further "$"
    // is found and the empty rest ends the loop.
    while (p < source.size()) {
        qsizetype q = source.indexOf(u'$', p + 1);
        const bool cut = q < 0;
        if (cut) {
            q = source.size();
        }
        const QString raw = source.mid(p + 1, q - p - 1);
        p = q;
        if (cut && raw.isEmpty()) {
            break;
        }
        const qsizetype at = raw.indexOf(u'@');
        Record record{raw.left(at), raw.mid(at + 1)};
        // Of two records with the same name the first one stays, as indexOf already finds it. An
        // empty record, as in "$$", has no "@" and counts as damage too.
        if (at < 0 || !isUsableName(record.name) || indexOf(record.name) >= 0) {
            damaged_ = true;  // no user, or one listed already
            continue;
        }
        // In a record cut off at the end, the password is kept only if it still has the form of a
        // password hash; the name is kept in either case.
        if (!isUsablePassword(record.password) || (cut && !isPasswordHash(record.password))) {
            // A password that is no password (or may be cut short) is none: the user signs in
            // without one, which rebuilt() tells.
            if (!record.password.isEmpty()) {
                passwordsLost_.append(record.name);
            }
            record.password.clear();
            damaged_ = true;
        }
        users_.append(record);
    }
    // A text of just "$" passes the test of its two ends but lists nobody, and is caught here.
    damaged_ = damaged_ || users_.isEmpty();  // no usable record: a list to make again
}

// Works on a copy, so this list keeps its own damage mark. The default user is added before the
// folders are gone through, so a folder of that name is not reported in `relisted`. Users added
// here have no password, and a folder named twice is added once.
UserList UserList::rebuilt(const QStringList& folders, QStringList* relisted) const {
    UserList list = *this;
    list.damaged_ = false;
    if (list.indexOf(kDefaultUserName) < 0) {
        list.append(kDefaultUserName, QString());
    }
    for (const QString& folder : folders) {
        if (isUsableName(folder) && list.indexOf(folder) < 0) {
            list.append(folder, QString());
            if (relisted != nullptr) {
                relisted->append(folder);
            }
        }
    }
    return list;
}

// Every record ends with the "$" that opens the next, so "ann" without a password and "bob" with
// "h" give "$ann@$bob@h$", and an empty list gives "$".
QString UserList::text() const {
    QString text(u'$');
    for (const Record& record : users_) {
        text += record.name + u'@' + record.password + u'$';
    }
    return text;
}

QStringList UserList::names() const {
    QStringList names;
    for (const Record& record : users_) {
        names.append(record.name);
    }
    return names;
}

// The comparison is exact, including upper and lower case. The -1 for an unknown name may be
// passed on to storedPassword and setStoredPassword, which ignore it.
int UserList::indexOf(const QString& name) const {
    for (int i = 0; i < users_.size(); ++i) {
        if (users_.at(i).name == name) {
            return i;
        }
    }
    return -1;
}

QString UserList::storedPassword(int index) const {
    if (index < 0 || index >= users_.size()) {
        return QString();
    }
    return users_.at(index).password;
}

void UserList::setStoredPassword(int index, const QString& stored) {
    if (index < 0 || index >= users_.size()) {
        return;
    }
    users_[index].password = stored;
}

// Adds the record without testing the name; the caller must have ruled out duplicates and
// separators, as rebuilt() does.
int UserList::append(const QString& name, const QString& stored) {
    users_.append({name, stored});
    return static_cast<int>(users_.size()) - 1;
}

bool isUsableUserIndex(const QString& text, int count) {
    // Nine digits reach at most 999999999, which fits an int, so toInt cannot overflow. Leading
    // zeros pass: "007" is 7.
    if (text.isEmpty() || text.size() > 9) {
        return false;
    }
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return false;
        }
    }
    return text.toInt() < count;
}

bool isUsableAutoLogin(const QString& text) {
    return text == QStringLiteral("0") || text == QStringLiteral("1");
}

bool isUsableUserFileText(const QString& path, const QString& text) {
    if (path.compare(kUserInfoFile, Qt::CaseInsensitive) == 0) {
        const UserList list(text);
        // The text must also come out unchanged when it is read and written again.
        return !text.isEmpty() && !list.damaged() && list.text() == text;
    }
    if (path.compare(kUserIndexFile, Qt::CaseInsensitive) == 0) {
        // The number of users is not known here; the limit lies above every nine-digit number, so
        // only the form is tested.
        return isUsableUserIndex(text, 1000000000);
    }
    if (path.compare(kUserAutoFile, Qt::CaseInsensitive) == 0) {
        return isUsableAutoLogin(text);
    }
    return true;
}

QString readUserFile(const QString& path) {
    QString text;
    common::readTextFile(path, &text);
    // The success of the read is not passed on, so callers have only the text to judge by.
    return text;
}

bool writeUserFile(const QString& path, const QString& text) {
    // The test runs only in builds with assertions switched on, so callers must hand over a text
    // that already meets it.
    Q_ASSERT_X(isUsableUserFileText(path, text), "writeUserFile", "an unusable user file");
    return common::writeRtfFile(path, text);
}

// Gives the message for the first rule broken, or an empty string for a usable name. The test for
// a blank name has to come first, since back() further down needs at least one character.
QString newUserNameProblem(const QString& name) {
    if (name.trimmed().isEmpty()) {
        return QStringLiteral("请输入用户名！");
    }
    if (name.contains(u'$') || name.contains(u'@')) {
        return QStringLiteral("用户名中不能含有“$”或“@”，请重新输入！");
    }
    if (!platform::files::isSafeComponent(name)) {
        return QStringLiteral(
            "用户名将用作用户文件夹的名称，不能是“.”或“..”，也不能含有“\\”“/"
            "”“:”等字符，请重新输入！");
    }
    // Folder names that some file systems drop or cut: a trailing blank or dot, and names
    // longer than the common limit of 255 bytes per name.
    if (name.back().isSpace() || name.back() == u'.') {
        return QStringLiteral("用户名将用作用户文件夹的名称，不能以空格或“.”结尾，请重新输入！");
    }
    // The limit counts encoded bytes, not characters: in UTF-8 a common Chinese character takes
    // three, so 85 of them make 255.
    if (QFile::encodeName(name).size() > kMaxFolderNameBytes) {
        return QStringLiteral("用户名太长，不能用作用户文件夹的名称，请输入短一些的用户名！");
    }
    return QString();
}

QString userFolder(const QString& name) {
    return QStringLiteral("\\user\\") + name;
}

QVector<int> lessonsCopiedForBook(int book) {
    QVector<int> lessons;
    switch (book) {
        case 1:
            // Book 1 has only odd numbers, 1 to 143, which makes 72 lessons; the other books add
            // 96, 60 and 48, 276 in all.
            for (int lesson = 1; lesson <= 143; lesson += 2) {
                lessons.append(lesson);
            }
            break;
        case 2:
        case 3:
        case 4: {
            const int last = book == 2 ? 96 : book == 3 ? 60 : 48;
            for (int lesson = 1; lesson <= last; ++lesson) {
                lessons.append(lesson);
            }
            break;
        }
        default:
            break;
    }
    return lessons;
}

namespace {

// Copies a master into a user's folder unless a copy is there.
void copyUnlessPresent(const QString& from, const QString& to) {
    // A copy already there is left alone, so changes made in it outlast later logins.
    if (!platform::files::fileExists(to)) {
        platform::files::copyFile(from, to);
    }
}

}  // namespace

bool makeMissingUserFiles(const QString& name) {
    namespace files = platform::files;
    // The check runs at every login over some 280 files in a handful of folders: each folder is
    // listed once instead of looking up every file's path step by step.
    const files::ListingPass pass;
    const QString folder = userFolder(name);
    if (!files::makeFolder(folder)) {
        return false;
    }
    // Folders are made from the outside in, so each one has its parent before it is made and
    // before lessons are copied into it.
    files::makeFolder(folder + QStringLiteral("\\book"));
    for (int book = 1; book <= 4; ++book) {
        const QString bookFolder = folder + QStringLiteral("\\book\\") + QString::number(book);
        files::makeFolder(bookFolder);
        for (int lesson : lessonsCopiedForBook(book)) {
            copyUnlessPresent(
                lessonMasterPath(book, lesson),
                bookFolder + u'\\' + QString::number(lesson) + QStringLiteral(".knt"));
        }
    }
    copyUnlessPresent(kMasterSettingsFile, settingsPath(name));
    copyUnlessPresent(QStringLiteral("\\review.sim"), folder + QStringLiteral("\\review.sim"));
    // Reaching this line tells only that the user's folder could be made; the results of the later
    // steps are not looked at.
    return true;
}

}  // namespace lumeno
