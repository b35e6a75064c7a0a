#include "lumeno/shell/user_list.h"

#include <QFile>

#include "common/text_files.h"
#include "lumeno/shell/lesson_text.h"
#include "lumeno/shell/settings_ini.h"
#include "platform/files/paths.h"

namespace lumeno {

UserList::UserList(const QString& source) {
    QString text = source;
    if (text.isEmpty()) {
        // Nothing readable: the list as installed.
        text = u'$' + kDefaultUserName + QStringLiteral("@$");
    }
    if (!text.startsWith(u'$')) {
        text.prepend(u'$');
        damaged_ = true;
    }
    // Records lie between consecutive "$"; a tail after the last "$" is a cut-off record, kept
    // as one (the text to store closes it with "$"), so that it is not lost at the next save.
    if (!text.endsWith(u'$')) {
        text.append(u'$');
        damaged_ = true;
    }
    qsizetype p = 0;
    while (true) {
        const qsizetype q = text.indexOf(u'$', p + 1);
        if (q < 0) {
            break;
        }
        Record record;
        record.raw = text.mid(p + 1, q - p - 1);
        const qsizetype at = record.raw.indexOf(u'@');
        record.isUser = at >= 0;
        if (record.isUser) {
            record.name = record.raw.left(at);
            record.password = record.raw.mid(at + 1);
            users_.append(static_cast<int>(records_.size()));
        }
        records_.append(record);
        p = q;
    }
}

QString UserList::text() const {
    QString text(u'$');
    for (const Record& record : records_) {
        text += record.isUser ? record.name + u'@' + record.password : record.raw;
        text += u'$';
    }
    return text;
}

QStringList UserList::names() const {
    QStringList names;
    for (int r : users_) {
        names.append(records_.at(r).name);
    }
    return names;
}

int UserList::indexOf(const QString& name) const {
    for (int i = 0; i < users_.size(); ++i) {
        if (records_.at(users_.at(i)).name == name) {
            return i;
        }
    }
    return -1;
}

QString UserList::storedPassword(int index) const {
    if (index < 0 || index >= users_.size()) {
        return QString();
    }
    return records_.at(users_.at(index)).password;
}

void UserList::setStoredPassword(int index, const QString& stored) {
    if (index < 0 || index >= users_.size()) {
        return;
    }
    records_[users_.at(index)].password = stored;
}

int UserList::append(const QString& name, const QString& stored) {
    Record record;
    record.isUser = true;
    record.name = name;
    record.password = stored;
    record.raw = name + u'@' + stored;
    users_.append(static_cast<int>(records_.size()));
    records_.append(record);
    return static_cast<int>(users_.size()) - 1;
}

QString readUserFile(const QString& path) {
    QString text;
    common::readTextFile(path, &text);
    return text;
}

bool writeUserFile(const QString& path, const QString& text) {
    return common::writeRtfFile(path, text);
}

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
    return true;
}

}  // namespace lumeno
