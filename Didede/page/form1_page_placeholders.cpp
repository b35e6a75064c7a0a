// The placeholders of the parts the page clicks call before they are built: each only notes its
// call in the window's placeholder log when a test has given one.
#include "Didede/page/form1_page_placeholders.h"

#include "Didede/state/form1.h"
#include "Didede/state/placeholder_note.h"

namespace Didede {

void SetAllKeySenPlaceholder(Form1& form) {
    notePlaceholder(form, "SetAllKeySen");
}

void SetNotePlaceholder(Form1& form) {
    notePlaceholder(form, "SetNote");
}

void ToDelPlaceholder(Form1& form) {
    notePlaceholder(form, "ToDel");
}

void SetAllKeyWordPlaceholder(Form1& form) {
    notePlaceholder(form, "SetAllKeyWord");
}

void FindCurrentWordPlaceholder(Form1& form) {
    notePlaceholder(form, "FindCurrentWord");
}

void ReadWordPlaceholder(Form1& form) {
    notePlaceholder(form, "ReadWord");
}

void WordPictureSetPlaceholder(Form1& form) {
    notePlaceholder(form, "WordPictureSet");
}

void ShowWordPicturePlaceholder(Form1& form) {
    notePlaceholder(form, "ShowWordPicture");
}

}  // namespace Didede
