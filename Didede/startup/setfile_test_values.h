// The settings line a first start stores, for the tests of the settings file and of its damage.
#pragma once

#include <QString>
#include <QStringList>

#include "Didede/startup/setfile_format.h"

namespace Didede::startup {

// `values` (one per value of the line) with every setting at what a first start stores: every
// number at its first-start value, every other value at a new learner's; the spare text kept as
// given where it is usable text.
inline QStringList withFirstStartValues(QStringList values) {
    for (const SetFileValueRow& row : setFileValueRows()) {
        QString& v = values[row.value - 1];
        if (row.kind != SetFileKind::Text || !isUsableSetFileValue(row, v)) {
            v = QString::fromUtf8(row.newLearner);
        }
    }
    return values;
}

// A learner's own values as a first start stores them, the empty text where it stores none.
inline QStringList firstStartValues() {
    QStringList values;
    for (int k = 1; k <= kSetFileValueCount; ++k) {
        values << QString();
    }
    return withFirstStartValues(values);
}

}  // namespace Didede::startup
