// The rules of the mode panels, the sentence block and the floating panels that the layout pass
// runs by name (Didede/layout/form1_layout_pass.cpp). Each is filled in its own file as it is
// built; until then it changes nothing.
#include "Didede/state/form1.h"

namespace Didede {

// --- Mode panels and their hint rows ---
void Form1::LayoutModePanelSizes() {}
void Form1::LayoutSentenceChineseSwitch() {}
void Form1::LayoutDictationPanel() {}
void Form1::LayoutDictationSettingsLink() {}
void Form1::LayoutCornerIconsAndWordFillPanel() {}
void Form1::LayoutOrderAndBackPanels() {}
void Form1::LayoutBackDictationLink() {}
void Form1::LayoutWordStudyCounter() {}
void Form1::LayoutLastHintRows() {}

// --- Sentence block and per-mode rows ---
void Form1::LayoutNoteFirstSize() {}
void Form1::LayoutEnglishLine() {}
void Form1::LayoutChineseLinePlace() {}
void Form1::LayoutChineseLineSizeAndNote() {}
void Form1::LayoutSentenceCopiesAndWriteRows() {}
void Form1::LayoutDictationResultPanel() {}
void Form1::LayoutWordFillCueRow() {}
void Form1::LayoutWriteEnglishRow() {}
void Form1::LayoutWriteTypingBox() {}
void Form1::LayoutBackDictationMarkers() {}
void Form1::LayoutOrderSlotMarker() {}
void Form1::LayoutOrderingHints() {}
void Form1::LayoutBackInputArea() {}
void Form1::LayoutDoneMessages() {}
void Form1::LayoutOrderResultPanel() {}

// --- Video panel, floating panels and bottom strip ---
void Form1::LayoutStatusRow() {}
void Form1::LayoutVideoPanelWidth() {}
void Form1::LayoutVideoPanelHeight() {}
void Form1::LayoutBackupVideoDisplay() {}
void Form1::LayoutLessonEndNotice() {}
void Form1::LayoutSubtitleNotice() {}
void Form1::LayoutFirstSentenceNotices() {}
void Form1::LayoutPlayBar() {}
void Form1::LayoutExamBanner() {}

}  // namespace Didede
