// The layout pass WinMax: every control of the main window placed for the window's current size,
// mode and course, in one flat run of steps. The geometry of each area lives in its own file
// (frame tiles, text panes, and the mode panels, sentence block and floating panels); this file
// keeps only their order and the calls between them.
//
// The window's size is final when the pass starts; the pass never changes it. Each rule skips by
// itself when a control it reads or sets is not loaded, so one missing member never stops the run.
#include "Didede/state/form1.h"
#include "Didede/video/form15.h"

namespace Didede {

void Form1::WinMax() {
    // The left column's size and every mode panel's Left.
    VideoSizeZoom();
    // The frame: caption strip panel, tiles, corners and caption buttons.
    LayoutFrame();
    // The text panes' viewports and canvases.
    LayoutTextPaneViewports();
    // The full-text canvas's height and the word list's place.
    SetWordTop();
    // The wrap width of the covered text, the scroll bars, the panes' bottom rows.
    LayoutTextPaneWrapAndScrollBars();
    // Sentence-panel sizes and frames, right-hand labels, word-study panel, hint row, free
    // spelling.
    LayoutModePanelSizes();
    // The note box's first size.
    LayoutNoteFirstSize();
    // The status row.
    LayoutStatusRow();
    // The Chinese switch of the sentence panel.
    LayoutSentenceChineseSwitch();
    VideoCourseLayout();
    SetNoteTreeView();
    // The viewport frames, with the mode-shape icon.
    LayoutTextPaneFrames();
    // The video panel's width.
    LayoutVideoPanelWidth();
    // The word labels of the current sentence wrapped again; sentence browse shows the rows that
    // now end inside its frame.
    SenWordWrap();
    ShowSenWordsInFrame();
    // The English line and the two line widths (SenLineWidth, WriteLineWidth).
    LayoutEnglishLine();
    SetWriteSenWords();
    // The Chinese line's place, then the covered text for the new width.
    LayoutChineseLinePlace();
    SetEnglishMode();
    // The Chinese line's size and the note row, then the word-study panel.
    LayoutChineseLineSizeAndNote();
    SetCnTop();
    // The copies of the Chinese line and the free-spelling rows.
    LayoutSentenceCopiesAndWriteRows();
    // The covered text back to its uncovered colours and its top.
    ResetCommand_Click();
    // The dictation panel.
    LayoutDictationPanel();
    // The dictation result panel, then its pass label.
    LayoutDictationResultPanel();
    PlacePassCountLabel();
    // The dictation settings link.
    LayoutDictationSettingsLink();
    // The video panel's height.
    LayoutVideoPanelHeight();
    // Corner icons, right-hand labels, word-fill panel.
    LayoutCornerIconsAndWordFillPanel();
    SetCue();
    // The word-fill cue row.
    LayoutWordFillCueRow();
    // Each text pane's scroll bar or its placeholder images.
    SetVScroll();
    // The option button.
    LayoutOptionButton();
    SetPictureScroll();
    AllSen();
    SetFoc();
    SetPos();
    // The backup engine's video display.
    LayoutBackupVideoDisplay();
    // The free-spelling English row.
    LayoutWriteEnglishRow();
    // The left column's frame height.
    LayoutLeftColumnFrame();
    // The ordering and reverse-dictation panels.
    LayoutOrderAndBackPanels();
    // Half a second later the focus goes to the current mode's control, once.
    SetFocusTimer.setEnabled(true);
    SetVideoWindow();
    SetNoteVideo();
    SetModeCommand();
    // The edge pieces to the front.
    RaiseFrameEdges();
    // The free-spelling typing box.
    LayoutWriteTypingBox();
    // The reverse-dictation link.
    LayoutBackDictationLink();
    // The separator's height.
    LayoutSeparator();
    // The reverse-dictation markers, the hint window over the blank, the ordering marker.
    LayoutBackDictationMarkers();
    SetBackXY();
    LayoutOrderSlotMarker();
    // The end-of-lesson notice.
    LayoutLessonEndNotice();
    // The ordering hints, the Chinese labels, the reverse-dictation input area.
    LayoutOrderingHints();
    SetChineseLabel();
    LayoutBackInputArea();
    // The subtitle notice.
    LayoutSubtitleNotice();
    // The first sentence row of the full text, in lesson order only.
    if (om.toVal() == 1) {
        LayoutFirstFullTextRow();
    }
    // The word-study counter.
    LayoutWordStudyCounter();
    // The new-word list's widths.
    LayoutWordListWidths();
    SetWordTop();
    // The "done" messages.
    LayoutDoneMessages();
    // The first-sentence notices.
    LayoutFirstSentenceNotices();
    // The caption strip panel to its final place.
    SetOptionPicture();
    // The play bar.
    LayoutPlayBar();
    SetMovieSize();
    // The video mode keeps its layout mark and shows its subtitle window.
    if (ModeIndex.toVal() == 5) {
        LastLayoutMode = 5;
        // Beside the main window, never taking the keyboard from it.
        form15().showWithoutActivation();
    }
    // The notebook course's tree again.
    if (CurrentBook == QStringLiteral("我的笔记本")) {
        SetNoteTreeView();
    }
    // The last hint rows.
    LayoutLastHintRows();
    // The ordering result panel.
    LayoutOrderResultPanel();
    SetUseNum();
    // The exam banner.
    LayoutExamBanner();
    // The page panel of click-to-read courses.
    cvl();
}

}  // namespace Didede
