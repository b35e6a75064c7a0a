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

void WinMaxPlaceholder(Form1& form) {
    note(form, "WinMax");
    const float r = form.DpiRatio;
    form.SetWordTop();
    form.SetEnglishMode();
    form.SetVScroll();
    form.SetPictureScroll();
    form.AllSen();
    // The first sentence row of the full text, in lesson order: the play icon centred on the
    // first word line, the number and the covered text's speaker icon 15 higher.
    if (form.om.toVal() == 1) {
        const platform::forms::Label& first = form.AllWordTextLabel(1);
        platform::forms::Image& icon = form.AllVoiceImage(1);
        icon.setTop(first.top() + first.height() / 2 - icon.height() / 2 - 15 * r);
        form.HornImage(1).setTop(icon.top() - 15 * r);
        form.SenNumLabel(1).setTop(icon.top() - 15 * r);
        form.SenNumLabel(1).setLeft(form.SenNumLabel(0).left() - 75 * r);
    }
    form.SetWordTop();
    // The page panel follows the covered-text panel.
    form.cvl();
}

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
