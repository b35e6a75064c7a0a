// The placeholders of the subsystems the end of the lesson opening calls before they are built:
// each only notes its call in the window's placeholder log when a test has given one.
#include "Didede/lessons/form1_opening_placeholders.h"

#include "Didede/lessons/form1_placeholders.h"
#include "Didede/state/form1.h"
#include "Didede/state/placeholder_note.h"

namespace Didede {

// Each function hands the window and a fixed name to notePlaceholder, so the log shows which
// subsystems were asked for and in what order. All but the last three leave the form's controls
// alone. Those three stand in for timer actions and switch their own timer off before noting the
// call, so one enabling leads to one entry.
void PointChinesePlaceholder(Form1& form) {
    notePlaceholder(form, "PointChinese");
}

void PointEnglishPlaceholder(Form1& form) {
    notePlaceholder(form, "PointEnglish");
}

void PointEnglishChinesePlaceholder(Form1& form) {
    notePlaceholder(form, "PointEnglishChinese");
}

void VideoReadCommandClickPlaceholder(Form1& form) {
    notePlaceholder(form, "VideoReadCommandClick");
}

void SetWordButtonsPlaceholder(Form1& form) {
    notePlaceholder(form, "SetWordButtons");
}

void SetNoteVideoPlaceholder(Form1& form) {
    notePlaceholder(form, "SetNoteVideo");
}

void AllScrPlaceholder(Form1& form) {
    notePlaceholder(form, "AllScr");
}

void xdpPlaceholder(Form1& form) {
    notePlaceholder(form, "xdp");
}

void ClickTextPlaceholder(Form1& form) {
    notePlaceholder(form, "ClickText");
}

void LoadLenPlaceholder(Form1& form) {
    notePlaceholder(form, "LoadLen");
}

void ListOrderPlaceholder(Form1& form) {
    notePlaceholder(form, "ListOrder");
}

void LessonShowOrderPlaceholder(Form1& form) {
    notePlaceholder(form, "LessonShowOrder");
}

void C18Placeholder(Form1& form) {
    notePlaceholder(form, "C18");
}

void c20Placeholder(Form1& form) {
    notePlaceholder(form, "c20");
}

void VideoWindowTimerPlaceholder(Form1& form) {
    // PlaySpanAndModeHooks enables Timer25(5) on every run; without this line the timer would keep
    // firing and fill the log with repeats.
    form.Timer25(5).setEnabled(false);
    notePlaceholder(form, "VideoWindowTimer");
}

void FullScreenCheckTimerPlaceholder(Form1& form) {
    form.Timer25(23).setEnabled(false);
    notePlaceholder(form, "FullScreenCheckTimer");
}

void StartPausedSentenceTimerPlaceholder(Form1& form) {
    // Timer19 is enabled in mode 6 right after the player is paused; it has to stop here so the
    // action stays a single one.
    form.Timer19.setEnabled(false);
    notePlaceholder(form, "StartPausedSentenceTimer");
}

}  // namespace Didede
