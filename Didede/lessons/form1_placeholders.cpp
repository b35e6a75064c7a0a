// The placeholders of the subsystems the lesson opening calls before they are built: each only
// notes its call in the window's placeholder log when a test has given one.
#include "Didede/lessons/form1_placeholders.h"

#include "Didede/state/form1.h"

namespace Didede {

namespace {

void note(Form1& form, const char* name) {
    if (form.placeholderLog) {
        form.placeholderLog->append(QString::fromLatin1(name));
    }
}

}  // namespace

void ShowKeySenPlaceholder(Form1& form) {
    note(form, "ShowKeySen");
}

void ClearStudyCounterMemoryPlaceholder(Form1& form) {
    note(form, "ClearStudyCounterMemory");
}

void SetMovieSizePlaceholder(Form1& form) {
    note(form, "SetMovieSize");
}

}  // namespace Didede
