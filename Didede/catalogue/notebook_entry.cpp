/*
 * Builds notebook entries and takes them apart by plain text search, keeping no state.
 * notebookEntry makes sure that its own separator is the first "~" in the text, which is the one
 * notebookSource looks for.
 */
#include "Didede/catalogue/notebook_entry.h"

#include "Didede/catalogue/course_catalogue.h"

namespace Didede::catalogue {

namespace {

const QString kKeyMark = QStringLiteral("@#");

}  // namespace

QString notebookFilePath(int n) {
    return QStringLiteral("\\Book\\") + QString::fromUtf16(kNotebookCourse) + QLatin1Char('\\') +
           QString::number(n) + QStringLiteral(".dat");
}

QString notebookEntry(const QString& record, const QString& course, const QString& lesson) {
    QString body = record;
    body.replace(QLatin1Char('~'), QChar(0xFF5E));
    const bool key = body.endsWith(kKeyMark);
    // Every "@#" goes, not just the last: "^a@#b^#c#1#2#@#" becomes "^ab^#c#1#2#" before the
    // source is added.
    if (key) {
        body.remove(kKeyMark);
    }
    return body + QLatin1Char('#') + course + QLatin1Char('~') + lesson +
           (key ? QStringLiteral("#@#") : QStringLiteral("#"));
}

QString notebookEntryKey(const QString& entry) {
    const qsizetype hash = entry.indexOf(QLatin1Char('#'));
    return hash < 0 ? entry : entry.left(hash);
}

std::optional<NotebookSource> notebookSource(const QString& entry) {
    const qsizetype tilde = entry.indexOf(QLatin1Char('~'));
    if (tilde < 0) {
        return std::nullopt;
    }
    // A "~" at index 0 is handled apart, because lastIndexOf takes a start of -1 as the last
    // character.
    const qsizetype before = tilde == 0 ? -1 : entry.lastIndexOf(QLatin1Char('#'), tilde - 1);
    qsizetype after = entry.indexOf(QLatin1Char('#'), tilde + 1);
    if (after < 0) {
        after = entry.size();
    }
    return NotebookSource{entry.mid(before + 1, tilde - before - 1),
                          entry.mid(tilde + 1, after - tilde - 1)};
}

}  // namespace Didede::catalogue
