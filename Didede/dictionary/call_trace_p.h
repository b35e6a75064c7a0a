// The calls of the word-list and word-card procedures noted in the window's call log while a test
// has attached one, as the procedures not built yet note theirs: the tests of their callers follow
// the order of the calls through that log.
#pragma once

#include <QString>

#include "Didede/state/form1.h"

namespace Didede {

inline void traceCall(Form1& form, const char* name) {
    if (form.notBuiltLog) {
        form.notBuiltLog->append(QString::fromLatin1(name));
    }
}

}  // namespace Didede
