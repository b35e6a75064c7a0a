// The video mode's panel: continuous play, in which the video runs on and the current sentence
// follows the picture (VideoTimer), and the single-sentence play of the step buttons; the bar's
// buttons, the sentence bar's clicks and tooltip, and the backup engine's picture.
//
// Continuous play runs exactly while VideoTimer is on; VideoPauseCommand shows then, and
// VideoReadCommand (at the same place) while it does not. Positions, sentence ends and the lesson's
// end mark are all in the engine's unit: seconds with the media player, ms with the backup engine.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/forms/control.h"
#include "platform/forms/move_gate.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

double number(const QString& text) {
    return platform::runtime::val(text);
}

}  // namespace

void Form1::VideoTimer_Timer() {
    // The video cannot wait for a box typed for its sentence (a note popup, a window that edits
    // the sentence) the way a reading does: it pauses, and plays on by itself once the box is
    // left.
    if (platform::forms::MoveGate::held()) {
        StopForHold();
        return;
    }
    VoiceGetPosition();
    const double p = number(GetCurrentPosition.toText());
    const double n = number(SenCountLabel.caption());
    // One sentence per tick: a gap between two sentences belongs to the next as soon as the
    // previous end is passed.
    if (f.toVal() < n && p > S2.toVal()) {
        f = f.toVal() + 1;
        ShowSentence();
    }
    // The lesson's end; a file that ends before its last sentence's end time ends the lesson
    // there, since the position can never pass what the file does not hold.
    if (p - LessonSpanStart.toVal() > LessonSpanLength.toVal() || SentenceFileEnded) {
        if (form2().AutoNextLesson.isChecked()) {
            // The opening of the next lesson starts its continuous play.
            IntoNextLesson();
            return;
        }
        VoicePause();
        VideoTimer.setEnabled(false);
        VideoPauseCommand.setVisible(false);
        VideoReadCommand.setVisible(true);
    }
}

void Form1::VideoReadCommandClick() {
    // Played or paused by the learner, the video forgets a play on parked under a note.
    platform::forms::MoveGate::drop(&VideoTimer);
    VideoReadCommand.setVisible(false);
    VideoPauseCommand.setVisible(true);
    ReadTimer.setEnabled(false);
    // Played to its end, the lesson starts again at its first sentence.
    if (number(GetCurrentPosition.toText()) - LessonSpanStart.toVal() > LessonSpanLength.toVal()) {
        f = 1;
        ShowSentence();
        VoiceSetPosition();
    }
    ShowSentence();
    VoicePlay();
    VideoTimer.setEnabled(true);
}

void Form1::VideoPauseCommand_Click() {
    platform::forms::MoveGate::drop(&VideoTimer);
    VideoReadCommand.setVisible(true);
    VideoPauseCommand.setVisible(false);
    VoicePause();
    VideoTimer.setEnabled(false);
}

void Form1::VideoPlayCommand_Click() {
    ReadTimer.setEnabled(false);
    VideoTimer.setEnabled(false);
    SenPlayCommand_Click();
}

void Form1::VideoPlayCommand_MouseDown(int Button, int, float X, float Y) {
    PlayButton_MouseDown(Button, VideoPlayCommand, X, Y);
}

void Form1::VideoBegainCommand_Click() {
    ReadTimer.setEnabled(false);
    VideoTimer.setEnabled(false);
    VoicePause();
    SenFrist();
    VoicePause();
    VideoReadCommand.setVisible(true);
    VideoPauseCommand.setVisible(false);
}

namespace {

// The step buttons' first step: continuous play stopped, the pause button shown for the single
// play that follows.
void stopForStep(Form1& f) {
    platform::forms::MoveGate::drop(&f.VideoTimer);
    f.ReadTimer.setEnabled(false);
    f.VideoTimer.setEnabled(false);
    f.VoicePause();
    f.VideoReadCommand.setVisible(false);
    f.VideoPauseCommand.setVisible(true);
}

}  // namespace

void Form1::VideoBackCommand_Click() {
    stopForStep(*this);
    if (SenBackCommand.isEnabled()) {
        SenBackCommand_Click();
    }
}

void Form1::VideoNextCommand_Click() {
    stopForStep(*this);
    // The video's last sentence ends the lesson whatever the text's order: a video plays in time
    // order, and under a sorted text the sentence it ends on may stand anywhere in the list, where
    // a step by the list went back to a sentence the video had already played.
    const bool videoEnds = f.toVal() >= number(SenCountLabel.caption());
    if (SenNextCommand.isEnabled() && !videoEnds) {
        SenNextCommand_Click();
    } else if (form2().AutoNextLesson.isChecked()) {
        IntoNextLesson();
    } else {
        SenFrist();
    }
}

void Form1::SetVideoNextTip() {
    // The tip would stand over the notice that stands under the bar at the last sentence (parked
    // out of view while the lesson end goes back to the first sentence).
    const bool notice =
        f.toVal() == number(SenCountLabel.caption()) && form2().AutoNextLesson.isChecked();
    VideoNextCommand.setToolTipText(notice ? QString() : QStringLiteral("快捷键：PageDown"));
}

void Form1::VideoNextCommand_MouseMove(int, int, float, float) {
    SetVideoNextTip();
    if (f.toVal() == number(SenCountLabel.caption())) {
        // In front of the video panel, which covers the window's foot where the notice stands.
        Picture7(15).zOrder(0);
        Picture7(15).setVisible(true);
        Timer25(7).setEnabled(true);
    }
}

void Form1::Label3_Click(int Index) {
    VideoReadCommand.setVisible(false);
    VideoPauseCommand.setVisible(true);
    ReadTimer.setEnabled(false);
    f = Index;
    ShowSentence();
    VoiceSetPosition();
    VoicePlay();
    VideoTimer.setEnabled(true);
}

void Form1::Label3_MouseMove(int Index, int, int, float, float) {
    platform::forms::PictureBox& tip = Picture7(36);
    tip.setVisible(true);
    if (equalsOrUnevaluable(HoverBarIndex, Index)) {
        return;
    }
    HoverBarIndex = Index;
    Label1(56).setCaption(EnglishTextLabel(Index).caption());
    tip.setWidth(Label1(56).width() + 210 * DpiRatio);
    tip.setHeight(Label1(56).height() + 90 * DpiRatio);
    // In front of the button bar under the sentence bar.
    tip.zOrder(0);
    tip.setLeft(Label3(Index).left());
    // Inside the panel on the right, and never left of it.
    if (tip.left() + tip.width() > VideoModePicture.width()) {
        tip.setLeft(VideoModePicture.width() - tip.width() - 60 * DpiRatio);
    }
    if (tip.left() < 0) {
        tip.setLeft(0);
    }
}

void Form1::Label3_MouseLeave(int) {
    // The tip names the segment under the pointer: it goes with the pointer, whatever the pointer
    // moves on to (the buttons under the bar have no hover of their own that would hide it).
    Picture7(36).setVisible(false);
}

void Form1::Picture9_Click() {
    if (VideoReadCommand.isVisible()) {
        VideoReadCommandClick();
    } else {
        VideoPauseCommand_Click();
    }
    if (platform::forms::Forms::exists<WordPictureForm>()) {
        wordPictureForm().hide();
    }
}

}  // namespace Didede
