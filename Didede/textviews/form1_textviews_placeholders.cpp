// The placeholders of the subsystems the text views call before they are built.
#include "Didede/textviews/form1_textviews_placeholders.h"

#include "Didede/state/form1.h"
#include "Didede/state/placeholder_note.h"

namespace Didede {

void LoadWordListPlaceholder(Form1& form) {
    notePlaceholder(form, "LoadWordList");
}

void ListModePlaceholder(Form1& form) {
    notePlaceholder(form, "ListMode");
}

std::optional<int> LastSentenceOfOrderPlaceholder(Form1&) {
    return std::nullopt;
}

}  // namespace Didede
