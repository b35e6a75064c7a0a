#include "Didede/catalogue/book_list.h"

#include <algorithm>
#include <utility>

#include "common/records.h"

namespace Didede::catalogue {

namespace {

// Positions (0-based) of every "^" of the text.
QList<qsizetype> caretPositions(const QString& text) {
    QList<qsizetype> positions;
    for (qsizetype p = text.indexOf(QLatin1Char('^')); p >= 0;
         p = text.indexOf(QLatin1Char('^'), p + 1)) {
        positions.append(p);
    }
    return positions;
}

}  // namespace

QString bookListFilePath(const QString& course) {
    return QStringLiteral("\\SETTING\\BookList\\") + course + QStringLiteral(".dat");
}

QStringList bookListTitles(const QString& text) {
    const QList<qsizetype> carets = caretPositions(text);
    QStringList titles;
    for (qsizetype i = 0; i + 1 < carets.size(); ++i) {
        titles.append(text.mid(carets[i] + 1, carets[i + 1] - carets[i] - 1));
    }
    return titles;
}

int bookListLessonCount(const QString& text) {
    return qMax<int>(0, static_cast<int>(text.count(QLatin1Char('^'))) - 1);
}

QString buildBookList(const QStringList& titles) {
    QString text = QStringLiteral("^");
    for (const QString& t : titles) {
        text += t;
        text += QLatin1Char('^');
    }
    return text;
}

QString safeBookListTitle(const QString& title) {
    QString safe = common::protectSeparators(title, u"^");
    safe.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    safe.replace(QLatin1Char('\r'), QLatin1Char(' '));
    safe.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return safe;
}

QString renameBookListTitle(const QString& text, int n, const QString& newTitle) {
    const QList<qsizetype> carets = caretPositions(text);
    if (n < 1 || n >= carets.size()) {
        return text;
    }
    const qsizetype start = carets[n - 1] + 1;
    QString result = text;
    result.replace(start, carets[n] - start, safeBookListTitle(newTitle));
    return result;
}

namespace {

bool isReadableTitle(const QString& title) {
    return !title.isEmpty() && !common::holdsUnusableCharacter(title, common::LineEnds::Refused);
}

}  // namespace

QString newNotebookName(int n) {
    return QStringLiteral(u"笔记本%1").arg(n);
}

namespace {

bool isWholeList(const QString& text, bool emptyTitles) {
    QString list = text;
    while (list.endsWith(QLatin1Char('\r')) || list.endsWith(QLatin1Char('\n'))) {
        list.chop(1);
    }
    if (!list.startsWith(QLatin1Char('^')) || !list.endsWith(QLatin1Char('^')) || list.size() < 2) {
        return false;
    }
    const QStringList titles = bookListTitles(list);
    return std::all_of(titles.begin(), titles.end(), [emptyTitles](const QString& title) {
        return (emptyTitles && title.isEmpty()) || isReadableTitle(title);
    });
}

}  // namespace

bool isWholeBookList(const QString& text) {
    return isWholeList(text, false);
}

bool isWholeCourseList(const QString& text) {
    return isWholeList(text, true);
}

namespace {

// The titles of `damaged` that stand whole in place (empty where title n is not readable), when it
// opens with "^"; a cut last title (no closing "^") is damage: the part left may be any part of
// the learner's name.
QStringList titlesInPlace(const QString& damaged) {
    if (!damaged.startsWith(QLatin1Char('^'))) {
        return {};
    }
    QString list = damaged;
    while (list.endsWith(QLatin1Char('\r')) || list.endsWith(QLatin1Char('\n'))) {
        list.chop(1);
    }
    QStringList titles = bookListTitles(list);
    for (QString& title : titles) {
        if (!isReadableTitle(title)) {
            title.clear();
        }
    }
    return titles;
}

// The last n (1-based) whose title of `titles` is readable; 0 when none is.
int lastReadable(const QStringList& titles) {
    for (qsizetype n = titles.size(); n >= 1; --n) {
        if (!titles[n - 1].isEmpty()) {
            return static_cast<int>(n);
        }
    }
    return 0;
}

// `count` titles: title n of `old` where it has one, else the first title n of the `known` lists
// that is readable and no other title of the list, else nameOf(n).
QStringList rebuiltTitles(const QStringList& old, int count, const QList<QStringList>& known,
                          QString (*nameOf)(int)) {
    // A title another file knows stands only where it names no other lesson of the list: two
    // lessons of one title would share one study-list entry.
    QStringList titles;
    for (int n = 1; n <= count; ++n) {
        titles << old.value(n - 1);
    }
    for (const QStringList& source : known) {
        for (int n = 1; n <= count; ++n) {
            QString& title = titles[n - 1];
            if (!title.isEmpty()) {
                continue;
            }
            const QString other = safeBookListTitle(source.value(n - 1));
            if (isReadableTitle(other) && !titles.contains(other)) {
                title = other;
            }
        }
    }
    for (int n = 1; n <= count; ++n) {
        if (titles[n - 1].isEmpty()) {
            titles[n - 1] = nameOf(n);
        }
    }
    return titles;
}

// `titles` before and after the title at `at` (0-based); all of them before it when `at` is
// negative.
std::pair<QStringList, QStringList> splitAt(const QStringList& titles, qsizetype at) {
    if (at < 0) {
        return {titles, {}};
    }
    return {titles.mid(0, at), titles.mid(at + 1)};
}

}  // namespace

QString newLessonTitle(int n) {
    return QStringLiteral(u"第%1课").arg(n);
}

QString rebuiltBookList(const QString& damaged, int count, const QStringList& known) {
    const QStringList old = titlesInPlace(damaged);
    // The last readable title sets the least count: none of the learner's titles is dropped.
    const int total = std::max(count, lastReadable(old));
    return total == 0 ? QString()
                      : buildBookList(rebuiltTitles(old, total, {known}, newLessonTitle));
}

QString rebuiltGradeBookList(const QString& damaged, int count, const QStringList& known,
                             const QString& edition, int editionCount,
                             const QList<QStringList>& editionKnown) {
    const QStringList old = titlesInPlace(damaged);
    // Each source is split at its own entry of the edition; one that lost it, at the other's.
    const qsizetype oldEntry = old.indexOf(edition);
    const qsizetype knownEntry = known.indexOf(edition);
    const auto [ownOld, editionOld] = splitAt(old, oldEntry >= 0 ? oldEntry : knownEntry);
    const auto [ownKnown, editionKnownHere] =
        splitAt(known, knownEntry >= 0 ? knownEntry : oldEntry);
    // Every place before the entry as found was a lesson of the book's own.
    const int own = std::max({count, lastReadable(ownOld), static_cast<int>(oldEntry)});
    const int cartoons = std::max(editionCount, lastReadable(editionOld));
    QStringList titles = rebuiltTitles(ownOld, own, {ownKnown}, newLessonTitle);
    // The entry only with a lesson of the edition after it: alone it would open nothing.
    if (cartoons > 0) {
        titles << edition
               << rebuiltTitles(editionOld, cartoons,
                                QList<QStringList>{editionKnownHere} + editionKnown,
                                newLessonTitle);
    }
    return titles.isEmpty() ? QString() : buildBookList(titles);
}

QString rebuiltNotebookList(const QString& damaged, int count, const QStringList& known) {
    return buildBookList(rebuiltTitles(titlesInPlace(damaged), std::max(count, kNewNotebookCount),
                                       {known}, newNotebookName));
}

}  // namespace Didede::catalogue
