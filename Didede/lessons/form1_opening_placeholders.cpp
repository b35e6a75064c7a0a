// The placeholders of the subsystems the end of the lesson opening calls before they are built:
// each only notes its call in the window's placeholder log when a test has given one.
#include "Didede/lessons/form1_opening_placeholders.h"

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

void PointChinesePlaceholder(Form1& form) {
    note(form, "PointChinese");
}

void PointEnglishPlaceholder(Form1& form) {
    note(form, "PointEnglish");
}

void PointEnglishChinesePlaceholder(Form1& form) {
    note(form, "PointEnglishChinese");
}

void VideoReadCommandClickPlaceholder(Form1& form) {
    note(form, "VideoReadCommandClick");
}

void SetWordButtonsPlaceholder(Form1& form) {
    note(form, "SetWordButtons");
}

void SetNoteVideoPlaceholder(Form1& form) {
    note(form, "SetNoteVideo");
}

void AllScrPlaceholder(Form1& form) {
    note(form, "AllScr");
}

void xdpPlaceholder(Form1& form) {
    note(form, "xdp");
}

void ClickTextPlaceholder(Form1& form) {
    note(form, "ClickText");
}

void LoadLenPlaceholder(Form1& form) {
    note(form, "LoadLen");
}

void ListOrderPlaceholder(Form1& form) {
    note(form, "ListOrder");
}

void LessonShowOrderPlaceholder(Form1& form) {
    note(form, "LessonShowOrder");
}

void C18Placeholder(Form1& form) {
    note(form, "C18");
}

void c20Placeholder(Form1& form) {
    note(form, "c20");
}

void VideoWindowTimerPlaceholder(Form1& form) {
    form.Timer25(5).setEnabled(false);
    note(form, "VideoWindowTimer");
}

void FullScreenCheckTimerPlaceholder(Form1& form) {
    form.Timer25(23).setEnabled(false);
    note(form, "FullScreenCheckTimer");
}

void StartPausedSentenceTimerPlaceholder(Form1& form) {
    form.Timer19.setEnabled(false);
    note(form, "StartPausedSentenceTimer");
}

}  // namespace Didede
