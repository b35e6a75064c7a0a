// The per-mode panel set-up of the current-sentence routine: every study panel drops the previous
// sentence's working state, whichever mode is shown, so a panel switched to later shows the new
// sentence afresh. Only the video window, Timer19 and Timer25(9) depend on the mode. The
// navigation pieces run between these stretches (ShowSentence gives the order).
#include "Didede/layout/layout_rules_p.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/video_form.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::differsOrUnevaluable;
using platform::runtime::equalsOrUnevaluable;

void Form1::ResetPanelsBeforeWordButtons() {
    const float r = DpiRatio;

    // Nothing has been filled in the new sentence.
    WriteCommand(5).setEnabled(true);
    WriteCommand(6).setEnabled(false);

    // The counters end 270 twips before the right edge of sentence browse; the other three
    // panels' counters line up with it.
    Label1(9).setLeft(SenModePicture.width() - Label1(9).width() - 270 * r);
    for (int i : {83, 43, 10}) {
        Label1(i).setLeft(Label1(9).left());
    }
    // The sentence panel's Chinese switch stays left of the counter (see the layout pass).
    layout::keepLeftOf(SenChineseCheckImage, SenShowChineseLabel, Label1(9), 120 * r);

    // The video window over the video area, only for the media player out of full screen.
    if (!Option3.value() && form2().AllScreen.caption() == QStringLiteral("全屏播放") &&
        equalsOrUnevaluable(ModeIndex, 5)) {
        videoForm().move(left() + VideoModePicture.left() + 75 * r,
                         top() + VideoModePicture.top() + Picture8.top(), Picture8.width(),
                         Picture8.height());
    }

    // Free spelling's check image centred on one line of the sentence font, 640 twips down.
    EnglishCheckImage.setTop(640 * r + Label1(57).height() / 2 - EnglishCheckImage.height() / 2);
    Label1(3).setTop(EnglishCheckImage.top());

    // Ordering and reverse dictation start again from their first open slot and blank.
    OrderSlotIndex = 0;
    SentenceOrderDone();
    OrderWrongCount = 0;
    BackIndex = 0;
    FindNextBack();
    Picture7(1).setVisible(false);
    const int tiles = static_cast<int>(TestWordCount.toVal());
    for (int i = 1; i <= tiles; ++i) {
        ShowClickLabel(i).setBackColor(AllWordTextPicture.backColor());
        ShowClickLabel(i).setBorderStyle(0);
    }
    HoverTileIndex = 0;
    Picture7(2).setVisible(false);
    Picture7(6).setVisible(false);
    WordEditMode = false;
    BackText.setText(QString());
    BackRevealCount = 0;

    // The dictation's completion notice reads the next button's state set just before.
    SetWritePicture();
    Picture7(2).setWidth(Label1(64).width() + 180 * r);
    ModeShape(14).setWidth(Picture7(2).width());
    SetMiniMode();

    // The pause item and the A-B repeat idle: the next press takes a new start point.
    form2().MiniPause.setCaption(QStringLiteral("暂停"));
    ABReadCommand.setCaption(QStringLiteral("A-B"));
    ABReadStep = 0;
    Picture7(39).setVisible(false);

    // The delayed actions of the word modes and of the dictation.
    if (equalsOrUnevaluable(ModeIndex, 9) || equalsOrUnevaluable(ModeIndex, 6)) {
        Timer19.setEnabled(true);
    }
    if (equalsOrUnevaluable(ModeIndex, 4) && equalsOrUnevaluable(AutoCueMode, 0)) {
        Timer25(9).setEnabled(true);
    }
    Picture7(33).setVisible(false);

    // The skip button stands over the fill button: always in a test, in practice only while
    // the fill button cannot act.
    if (differsOrUnevaluable(WriteTestMode, 0)) {
        WriteCommand(4).setVisible(true);
    } else {
        WriteCommand(4).setVisible(!WriteCommand(5).isEnabled());
    }
}

void Form1::ResetRecordingButtons() {
    // A recording still running belongs to the sentence left: it stops (the recorder only; the
    // sentence player is not touched), so no recording runs on without its stop button.
    if (RecordStopCommand.isVisible()) {
        StopRecorder();
    }
    RecordCommand.setVisible(true);
    RecordStopCommand.setVisible(false);
}

void Form1::ResetPanelsAfterLookAlikes() {
    const float r = DpiRatio;

    // The previous sentence's notices; at the last sentence the timing step shows a hint again.
    for (int i : {19, 29, 28, 26, 43, 17, 15}) {
        Picture7(i).setVisible(false);
    }

    // Free spelling's input box, the cue label forgotten, the box emptied.
    WriteText.setWidth(WriteLineWidth.toVal() - 60 * r);
    WriteText.setHeight(WriteModePicture.height() - WriteText.top() - 780 * r);
    layout::keepWithin(WriteText, ModeShape(7), 60 * r);
    LastClickWordIndex = QString();
    Picture7(31).setVisible(false);
    WriteText.setText(QString());

    // The key-sentence mark goes with the key highlight of the sentence's first full-text label;
    // without that label the mark keeps its state.
    const int first = static_cast<int>(SenWordOffset.toVal()) + 1;
    if (AllWordTextLabel.isLoaded(first)) {
        IconImage(28).setVisible(AllWordTextLabel(first).backStyle() == 1);
    }
}

}  // namespace Didede
