// Test helpers shared by the Didede test programs: readable QString values in failure messages.
#pragma once

#include <QString>
#include <QStringList>
#include <ostream>

// Prints a QString as UTF-8 in GoogleTest messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

// Prints a QStringList as its quoted items.
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{';
    for (const QString& s : list) {
        *os << '"' << s.toStdString() << "\" ";
    }
    *os << '}';
}
