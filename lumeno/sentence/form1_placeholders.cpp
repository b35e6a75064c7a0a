#include "lumeno/sentence/form1_placeholders.h"

namespace lumeno {

void WordLabelClickPlaceholder(Form1&, int) {}

void ABRepeatClickPlaceholder(Form1&) {}

void RecordingButtonPlaceholder(Form1&, int) {}

void NewWordColourPlaceholder(Form1&) {}

void SentenceSwitchPlaceholder(Form1&, int, int) {}

void SentenceKeyPlaceholder(Form1&, int, int) {}

}  // namespace lumeno
