// The placeholders of the subsystems the text views call before they are built.
#include "Didede/textviews/form1_textviews_placeholders.h"

#include "Didede/state/form1.h"

namespace Didede {

namespace {

void note(Form1& form, const char* name) {
    if (form.placeholderLog) {
        form.placeholderLog->append(QString::fromLatin1(name));
    }
}

}  // namespace

void LoadWordListPlaceholder(Form1& form) {
    note(form, "LoadWordList");
}

void ListModePlaceholder(Form1& form) {
    note(form, "ListMode");
}

std::optional<int> LastSentenceOfOrderPlaceholder(Form1&) {
    return std::nullopt;
}

}  // namespace Didede
