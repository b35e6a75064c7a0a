// The placeholders of the parts the page clicks call before they are built: each only notes its
// call in the window's placeholder log when a test has given one.
#include "Didede/page/form1_page_placeholders.h"

#include "Didede/state/form1.h"

namespace Didede {

namespace {

void note(Form1& form, const char* name) {
    if (form.placeholderLog) {
        form.placeholderLog->append(QString::fromLatin1(name));
    }
}

}  // namespace

void SetAllKeySenPlaceholder(Form1& form) {
    note(form, "SetAllKeySen");
}

void SetNotePlaceholder(Form1& form) {
    note(form, "SetNote");
}

void ToDelPlaceholder(Form1& form) {
    note(form, "ToDel");
}

void SetAllKeyWordPlaceholder(Form1& form) {
    note(form, "SetAllKeyWord");
}

void FindCurrentWordPlaceholder(Form1& form) {
    note(form, "FindCurrentWord");
}

void ReadWordPlaceholder(Form1& form) {
    note(form, "ReadWord");
}

void WordPictureSetPlaceholder(Form1& form) {
    note(form, "WordPictureSet");
}

void ShowWordPicturePlaceholder(Form1& form) {
    note(form, "ShowWordPicture");
}

}  // namespace Didede
