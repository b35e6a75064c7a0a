// The layout pass WinMax: every control of the main window placed for the window's current size,
// mode and course, in one flat run of steps. The geometry of each area lives in its own file
// (frame tiles, text panes, and the mode panels, sentence block and floating panels); this file
// keeps only their order and the calls between them.
//
// The window's size is final when the pass starts; the pass never changes it. Each rule skips by
// itself when a control it reads or sets is not loaded, so one missing member never stops the run.
#include "Didede/layout/form1_layout_placeholders.h"
#include "Didede/lessons/form1_opening_placeholders.h"
#include "Didede/lessons/form1_placeholders.h"
#include "Didede/modes/form1_modes_placeholders.h"
#include "Didede/sound/form1_sound_placeholders.h"
#include "Didede/startup/form1_startup_placeholders.h"
#include "Didede/state/form1.h"
#include "Didede/video/form15.h"

namespace Didede {

void Form1::WinMax() {
    // 1. The left column's size and every mode panel's Left.
    VideoSizeZoomPlaceholder(*this);
    // 2. The frame: caption strip panel, tiles, corners and caption buttons.
    LayoutFrame();
    // 3. The text panes' viewports and canvases.
    LayoutTextPaneViewports();
    // 4. The full-text canvas's height and the word list's place.
    SetWordTop();
    // 5. The wrap width of the covered text, the scroll bars, the panes' bottom rows.
    LayoutTextPaneWrapAndScrollBars();
    // 6. Sentence-panel sizes and frames, right-hand labels, word-study panel, hint row, free
    // spelling.
    LayoutModePanelSizes();
    // 7. The note box's first size.
    LayoutNoteFirstSize();
    // 8. The status row.
    LayoutStatusRow();
    // 9. The Chinese switch of the sentence panel.
    LayoutSentenceChineseSwitch();
    // 10.
    VideoCourseLayoutPlaceholder(*this);
    SetNoteTreeViewPlaceholder(*this);
    // 11. The viewport frames, with the mode-shape icon.
    LayoutTextPaneFrames();
    // 12. The video panel's width.
    LayoutVideoPanelWidth();
    // 13. The word labels of the current sentence wrapped again.
    SenWordWrapPlaceholder(*this);
    // 14. The English line and the two line widths (SenLineWidth, WriteLineWidth).
    LayoutEnglishLine();
    // 15.
    SetWriteSenWordsPlaceholder(*this);
    // 16. The Chinese line's place, then the covered text for the new width.
    LayoutChineseLinePlace();
    SetEnglishMode();
    // 17. The Chinese line's size and the note row, then the word-study panel.
    LayoutChineseLineSizeAndNote();
    SetCnTopPlaceholder(*this);
    // 18. The copies of the Chinese line and the free-spelling rows.
    LayoutSentenceCopiesAndWriteRows();
    // 19. The covered text back to its uncovered colours and its top.
    ResetCommand_Click();
    // 20. The dictation panel.
    LayoutDictationPanel();
    // 21. The dictation result panel, then its pass label.
    LayoutDictationResultPanel();
    PlacePassCountLabel();
    // 22. The dictation settings link.
    LayoutDictationSettingsLink();
    // 23. The video panel's height.
    LayoutVideoPanelHeight();
    // 24. Corner icons, right-hand labels, word-fill panel.
    LayoutCornerIconsAndWordFillPanel();
    // 25.
    SetCuePlaceholder(*this);
    // 26. The word-fill cue row.
    LayoutWordFillCueRow();
    // 27. Each text pane's scroll bar or its placeholder images.
    SetVScroll();
    // 28. The option button.
    LayoutOptionButton();
    // 29.
    SetPictureScroll();
    AllSen();
    SetFoc();
    SetPos();
    // 30. The backup engine's video display.
    LayoutBackupVideoDisplay();
    // 31. The free-spelling English row.
    LayoutWriteEnglishRow();
    // 32. The left column's frame height.
    LayoutLeftColumnFrame();
    // 33. The ordering and reverse-dictation panels.
    LayoutOrderAndBackPanels();
    // 34. Half a second later the focus goes to the current mode's control, once.
    SetFocusTimer.setEnabled(true);
    // 35.
    SetVideoWindowPlaceholder(*this);
    SetNoteVideoPlaceholder(*this);
    SetModeCommandPlaceholder(*this);
    // 36. The edge pieces to the front.
    RaiseFrameEdges();
    // 37. The free-spelling typing box.
    LayoutWriteTypingBox();
    // 38. The reverse-dictation link.
    LayoutBackDictationLink();
    // 39. The separator's height.
    LayoutSeparator();
    // 40. The reverse-dictation markers, the hint window over the blank, the ordering marker.
    LayoutBackDictationMarkers();
    SetBackXYPlaceholder(*this);
    LayoutOrderSlotMarker();
    // 41. The end-of-lesson notice.
    LayoutLessonEndNotice();
    // 42. The ordering hints, the Chinese labels, the reverse-dictation input area.
    LayoutOrderingHints();
    SetChineseLabelPlaceholder(*this);
    LayoutBackInputArea();
    // 43. The subtitle notice.
    LayoutSubtitleNotice();
    // 44. The first sentence row of the full text, in lesson order only.
    if (om.toVal() == 1) {
        LayoutFirstFullTextRow();
    }
    // 45. The word-study counter.
    LayoutWordStudyCounter();
    // 46. The new-word list's widths.
    LayoutWordListWidths();
    // 47.
    SetWordTop();
    // 48. The "done" messages.
    LayoutDoneMessages();
    // 49. The first-sentence notices.
    LayoutFirstSentenceNotices();
    // 50. The caption strip panel to its final place.
    SetOptionPicture();
    // 51. The play bar.
    LayoutPlayBar();
    // 52.
    SetMovieSizePlaceholder(*this);
    // 53. The video mode keeps its layout mark and shows its subtitle window.
    if (ModeIndex.toVal() == 5) {
        LastLayoutMode = 5;
        form15().show();
    }
    // 54. The notebook course's tree again.
    if (CurrentBook == QStringLiteral("我的笔记本")) {
        SetNoteTreeViewPlaceholder(*this);
    }
    // 55. The last hint rows.
    LayoutLastHintRows();
    // 56. The ordering result panel.
    LayoutOrderResultPanel();
    // 57.
    SetUseNumPlaceholder(*this);
    // 58. The exam banner.
    LayoutExamBanner();
    // 59. The page panel of click-to-read courses.
    cvl();
}

}  // namespace Didede
