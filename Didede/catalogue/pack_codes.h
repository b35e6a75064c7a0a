// The pack codes of the courses whose lesson recordings can be fetched from the download servers:
// a short lower-case code naming the course's folder there. One fixed table, tested in its order
// with exact, case-sensitive names; the five self-built books are compared by their current
// names, after every catalogue course, so that their own codes win.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace Didede::catalogue {

struct PackCodeRow {
    QString course;
    QString code;
};

// The table in the order it is tested; `selfBuiltNames` are the current names of the five
// self-built books (NewBook1 to NewBook5), missing ones counted as empty.
std::vector<PackCodeRow> packCodeTable(const QStringList& selfBuiltNames);

// The code of `course`: that of the last row whose name equals it; nullopt when none does.
std::optional<QString> packCode(const QString& course, const QStringList& selfBuiltNames);

}  // namespace Didede::catalogue
