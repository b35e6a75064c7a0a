#include "lumeno/sentence/form1_placeholders.h"

namespace lumeno {

void WordLabelClickPlaceholder(Form1&, int) {}

void SentenceSettingsMenuPlaceholder(Form1&) {}

void SetSentenceMenuCaptionPlaceholder(const QString&, const QString&) {}

void SpeedMenuPlaceholder() {}

}  // namespace lumeno
