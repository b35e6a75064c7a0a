// The user list of lumeno: who may log in, with which password, and who logged in last.
//
// Three small files below the program folder: "\user\UserInfo.sim" holds "$" followed by one
// record per user (name, "@", stored password, "$"), "\user\UserIndex.sim" the 0-based list
// position of the last user as decimal text, and "\user\userauto.sim" "1" when the last user logs
// in automatically. Each is written as a minimal RTF document wrapping its text and read back as
// plain text (plain files read the same way).
//
// UserList reads a record text as far as it is usable: a missing or empty text is the list as
// installed (the default user without a password). A record is usable when it lies between two
// "$", holds "@", its name is a user name (text without control characters or U+FFFD that can be
// a folder name) and its password is empty, a hash, or an older clear text without such
// characters; a record cut off after the last "$" keeps its name, and its password only when that
// is a whole hash. Every other record is damage and is dropped, so that nothing unusable is
// written back; rebuilt() lists again, without a password, the users whose folders remain. Names
// are matched exactly (letter case counts).
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace lumeno {

// File of the user records.
inline const QString kUserInfoFile = QStringLiteral("\\user\\UserInfo.sim");
// File of the last user's list position.
inline const QString kUserIndexFile = QStringLiteral("\\user\\UserIndex.sim");
// File of the automatic-login flag.
inline const QString kUserAutoFile = QStringLiteral("\\user\\userauto.sim");
// The user present in every installation; logs in whatever password is typed.
inline const QString kDefaultUserName = QStringLiteral("默认用户");

// The records of "\user\UserInfo.sim" in file order.
class UserList {
  public:
    // Reads a record text (see the file comment for how damaged texts are read).
    explicit UserList(const QString& text = QString());

    // The text to store: "$", then name "@" password "$" per record.
    QString text() const;
    // True when the text read was damaged (not exactly a list of usable records).
    bool damaged() const { return damaged_; }
    // The users whose password read was no password (or may have been cut short): they are
    // listed without one.
    const QStringList& passwordsLost() const { return passwordsLost_; }
    // The list with a record, without a password, for each of `folders` (the user folders that
    // exist) that it does not list, and for the default user when it is not listed; `relisted`
    // (when given) names the users added other than the default user.
    UserList rebuilt(const QStringList& folders, QStringList* relisted = nullptr) const;
    // The names in list order; the list position of a user is its index here.
    QStringList names() const;
    // The list position of the user called exactly `name`, or -1.
    int indexOf(const QString& name) const;
    // The stored password (hash, older clear text, or empty) of the user at `index`.
    QString storedPassword(int index) const;
    // Replaces the stored password of the user at `index`, in place; other records are untouched.
    void setStoredPassword(int index, const QString& stored);
    // Appends a user record at the end; returns its list position.
    int append(const QString& name, const QString& stored);
    // Number of users.
    int count() const { return static_cast<int>(users_.size()); }

  private:
    bool damaged_ = false;
    QStringList passwordsLost_;
    struct Record {
        QString name;      // before the first "@"
        QString password;  // after the first "@"
    };
    QVector<Record> users_;  // in list order
};

// True when `text` is what the program writes into the user file at `path` (one of the three):
// the records of a usable list, a list position as decimal text, "0" or "1" for the
// automatic-login flag.
bool isUsableUserFileText(const QString& path, const QString& text);
// True when `text` of the list-position file names a position of a list of `count` users.
bool isUsableUserIndex(const QString& text, int count);
// True when `text` of the automatic-login file is one of its values.
bool isUsableAutoLogin(const QString& text);

// Reads one of the three user files as plain text; "" when it is missing or unreadable.
QString readUserFile(const QString& path);
// Writes one of the three user files as an RTF document wrapping `text`; false when it failed.
// The one place these files are written: only usable texts (isUsableUserFileText, checked in test
// builds).
bool writeUserFile(const QString& path, const QString& text);

// The longest folder name, in bytes of the file system's encoding, that every common file system
// can hold.
inline constexpr int kMaxFolderNameBytes = 255;

// Why `name` cannot be a new user's name (a message for the user), or an empty text when it can:
// it must not be empty or blank, must hold neither "$" nor "@", and must be one folder name that
// any common file system keeps as it is (no trailing blank or dot, at most kMaxFolderNameBytes).
QString newUserNameProblem(const QString& name);

// The folder of a user below the program folder, "\user\<name>".
QString userFolder(const QString& name);

// The number of lessons of each book that a new user gets as copies, with the lesson numbers
// (book 1: the odd lessons 1 to 143; books 2 to 4: lessons 1 to 96, 60 and 48).
QVector<int> lessonsCopiedForBook(int book);

// Makes what user `name` is missing of their folder, book folders, lesson copies, settings and
// review schedule, copying each missing file from its master and keeping every file already
// there (a copy whose name differs only in letter case counts as there); a copy that fails is
// skipped. Each folder is read once for the whole check. False when the user's folder cannot be
// made.
bool makeMissingUserFiles(const QString& name);

}  // namespace lumeno
