// The placeholders of the subsystems the lesson opening calls before they are built: each only
// notes its call in the window's placeholder log when a test has given one.
#include "Didede/lessons/form1_placeholders.h"

#include "Didede/state/form1.h"
#include "Didede/state/placeholder_note.h"

namespace Didede {

void ShowKeySenPlaceholder(Form1& form) {
    notePlaceholder(form, "ShowKeySen");
}

void ClearStudyCounterMemoryPlaceholder(Form1& form) {
    notePlaceholder(form, "ClearStudyCounterMemory");
}

void SetMovieSizePlaceholder(Form1& form) {
    notePlaceholder(form, "SetMovieSize");
}

}  // namespace Didede
