// Calls from the sentence browse window into features that are not built yet: the word card, the
// A-B repeat and recording panel, the switches and keys, the new-word colour choice. Each does
// nothing visible; they are replaced as those features land.
#pragma once

namespace lumeno {

class Form1;

// A click on word label `index` (the word card; not built yet).
void WordLabelClickPlaceholder(Form1& window, int index);
// The A-B button (not built yet).
void ABRepeatClickPlaceholder(Form1& window);
// A button of the recording panel (not built yet).
void RecordingButtonPlaceholder(Form1& window, int index);
// A click on the "A" that chooses the new-word colour (not built yet).
void NewWordColourPlaceholder(Form1& window);
// A mouse-up on switch image 1 to 4 (turns the switch over; not built yet).
void SentenceSwitchPlaceholder(Form1& window, int which, int button);
// The window's keys other than Ctrl (PageUp, PageDown, F9, F11, F12, Esc …; not built yet).
void SentenceKeyPlaceholder(Form1& window, int keyCode, int shift);

}  // namespace lumeno
