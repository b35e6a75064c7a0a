/*
 * Splits a favourites text into entries and builds the key that marks a lesson in it; text after
 * the last "*" is dropped.
 */
#include "Didede/catalogue/favourites.h"

namespace Didede::catalogue {

QList<Favourite> favouriteEntries(const QString& text) {
    QList<Favourite> entries;
    qsizetype start = 0;
    for (qsizetype end = text.indexOf(u'*'); end >= 0; end = text.indexOf(u'*', start)) {
        const QString piece = text.mid(start, end - start);
        // Moved on before the checks below, so a skipped piece cannot be found again and loop
        // forever.
        start = end + 1;
        const qsizetype slash = piece.indexOf(u'/');
        const qsizetype hash = piece.lastIndexOf(u'#');
        // A last "#" before the first "/" leaves no room for a title.
        if (slash < 0 || hash < slash) {
            continue;
        }
        bool ok = false;
        const int node = piece.mid(hash + 1).toInt(&ok);
        if (!ok) {
            continue;
        }
        entries.append({piece.left(slash), piece.mid(slash + 1, hash - slash - 1), node});
    }
    return entries;
}

QString favouriteKey(const QString& title, const QString& node) {
    return QLatin1Char('/') + title + QLatin1Char('#') + node + QLatin1Char('*');
}

}  // namespace Didede::catalogue
