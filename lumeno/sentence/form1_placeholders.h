// Calls from the sentence browse window into features that are not built yet: the word card, the
// sentence-settings and speed menus and the tips window. Each does nothing visible; they are
// replaced as those features land.
#pragma once

#include <QString>

namespace lumeno {

class Form1;

// A click on word label `index` (the word card; not built yet).
void WordLabelClickPlaceholder(Form1& window, int index);
// The sentence-settings menu button (pops up the menu of the study windows; not built yet).
void SentenceSettingsMenuPlaceholder(Form1& window);
// Sets the caption of an item of the study windows' pop-up menus ("SenRunMode",
// "OpenSenWrite"; the menu window is not built yet).
void SetSentenceMenuCaptionPlaceholder(const QString& item, const QString& caption);
// Pops up the speed menu ("常速" / "慢速") at the pointer (not built yet).
void SpeedMenuPlaceholder();

}  // namespace lumeno
