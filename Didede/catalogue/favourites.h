// The favourites file \SETTING\lf.dll: an RTF document whose text is a run of entries, each
// course + "/" + lesson title + "#" + tree node + "*", in the order they were added.
#pragma once

#include <QList>
#include <QString>

namespace Didede::catalogue {

inline constexpr char16_t kFavouritesFile[] = u"\\SETTING\\lf.dll";

struct Favourite {
    QString course;
    QString title;
    int node = 0;
};

// The entries of a favourites text: each piece closed by "*", the course up to its first "/",
// the node after its last "#", the title between. Pieces without both marks are skipped.
QList<Favourite> favouriteEntries(const QString& text);

// The key by which a lesson counts as a favourite: "/" + title + "#" + node + "*" (the course is
// not part of it).
QString favouriteKey(const QString& title, const QString& node);

}  // namespace Didede::catalogue
