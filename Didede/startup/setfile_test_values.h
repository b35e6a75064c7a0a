// The settings line a first start stores, for the tests of the settings file and of its damage.
#pragma once

#include <QString>
#include <QStringList>

#include "Didede/startup/setfile_format.h"

namespace Didede::startup {

// `values` (one per value of the line) with every number at its first-start value and every
// setting and font name at a new learner's: the values a first start stores, the others as given.
inline QStringList withFirstStartValues(QStringList values) {
    for (const SetFileNumber& number : setFileNumbers()) {
        values[number.value - 1] = QString::fromLatin1(number.firstStart);
    }
    for (const SetFileSetting& setting : setFileSettings()) {
        values[setting.value - 1] = QString::fromLatin1(setting.newLearner);
    }
    for (const SetFileFont& font : setFileFonts()) {
        values[font.value - 1] = QString::fromUtf8(font.newLearner);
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
