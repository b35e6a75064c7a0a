// The call of a step that is not built yet, written to the window's placeholder log when a test
// has attached one; the program itself keeps no log.
#pragma once

#include <QString>

#include "Didede/state/form1.h"

namespace Didede {

inline void notePlaceholder(Form1& form, const char* name) {
    if (form.placeholderLog) {
        form.placeholderLog->append(QString::fromLatin1(name));
    }
}

}  // namespace Didede
