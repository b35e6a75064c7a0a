// The placeholders of the parts the study modes call before they are built: each only notes its
// call in the window's placeholder log when a test has given one; the one-shot timers switch
// themselves off.
#include "Didede/modes/form1_modes_placeholders.h"

#include "Didede/state/form1.h"

namespace Didede {

namespace {

// Stands in for procedures of the main window: whatever the caller passes, control comes straight
// back with the form's study state untouched, apart from a timer being stopped. The shared state
// is placeholderLog, where entries are appended in call order and repeats are kept, so a log shows
// both sequence and count. Without a log the name is dropped.
void note(Form1& form, const QString& name) {
    if (form.placeholderLog) {
        form.placeholderLog->append(name);
    }
}

}  // namespace

// The caller supplies both the timer and its log text, since this function has no index to build a
// name from; the text is read as Latin-1.
void AfterReadTimerPlaceholder(Form1& form, platform::forms::Timer& timer, const char* name) {
    // Stopped whether or not a log is set; left enabled, the timer would keep ticking and add an
    // entry each time.
    timer.setEnabled(false);
    note(form, QString::fromLatin1(name));
}

void WordTimerPlaceholder(Form1& form, int index) {
    form.Timer25(index).setEnabled(false);
    // The index goes into the entry, so 12 is logged as "Timer25(12)".
    note(form, QStringLiteral("Timer25(%1)").arg(index));
}

// From here to HideWordCard the entry is the function's name without its Placeholder ending.
void WordStudyAddPlaceholder(Form1& form) {
    note(form, QStringLiteral("WordStudyAdd"));
}

void VideoCourseLayoutPlaceholder(Form1& form) {
    note(form, QStringLiteral("VideoCourseLayout"));
}

void SetNoteTreeViewPlaceholder(Form1& form) {
    note(form, QStringLiteral("SetNoteTreeView"));
}

void SetVideoWindowPlaceholder(Form1& form) {
    note(form, QStringLiteral("SetVideoWindow"));
}

void GetWordPlaceholder(Form1& form) {
    note(form, QStringLiteral("GetWord"));
}

void SetOrderWidthPlaceholder(Form1& form) {
    note(form, QStringLiteral("SetOrderWidth"));
}

void SetCueStartPlaceholder(Form1& form) {
    note(form, QStringLiteral("SetCueStart"));
}

void SetWriteSenWordsPlaceholder(Form1& form) {
    note(form, QStringLiteral("SetWriteSenWords"));
}

void SetWordLevelPlaceholder(Form1& form) {
    note(form, QStringLiteral("SetWordLevel"));
}

void SetCnTopPlaceholder(Form1& form) {
    note(form, QStringLiteral("SetCnTop"));
}

void KeyReturnPlaceholder(Form1& form) {
    note(form, QStringLiteral("KeyReturn"));
}

void SetBackXYPlaceholder(Form1& form) {
    note(form, QStringLiteral("SetBackXY"));
}

void SetBackLevelPlaceholder(Form1& form) {
    note(form, QStringLiteral("SetBackLevel"));
}

void CloseVideoPlaceholder(Form1& form) {
    note(form, QStringLiteral("CloseVideo"));
}

void NextNewWordPlaceholder(Form1& form) {
    note(form, QStringLiteral("NextNewWord"));
}

void IntoWordModePlaceholder(Form1& form) {
    note(form, QStringLiteral("IntoWordMode"));
}

void IntoRecordPlaceholder(Form1& form) {
    note(form, QStringLiteral("IntoRecord"));
}

void sckPlaceholder(Form1& form) {
    note(form, QStringLiteral("sck"));
}

void SetMiniModePlaceholder(Form1& form) {
    note(form, QStringLiteral("SetMiniMode"));
}

void HideWordCardPlaceholder(Form1& form) {
    note(form, QStringLiteral("HideWordCard"));
}

// Logs the same form as WordTimerPlaceholder, so only the index, as in "Timer25(26)", tells the
// two apart.
void DelaySlotPlaceholder(Form1& form, int index) {
    form.Timer25(index).setEnabled(false);
    note(form, QStringLiteral("Timer25(%1)").arg(index));
}

}  // namespace Didede
