// New-word marks of a sentence as the stored English holds them: a marked word is followed
// directly by "☆", which the sentence's labels do not show.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace lumeno {

// For each label caption in order, whether the stored English `english` follows it with "☆".
// The captions are the English cut into labels with the "☆" that follow marked words left out;
// empty when `english` does not spell them in order (a damaged record).
QList<bool> StoredNewWordMarks(const QString& english, const QStringList& captions);

}  // namespace lumeno
