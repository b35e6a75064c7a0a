// Playing the current sentence: the arrival rule that decides, by the study mode and its read
// count, whether a sentence that has just become current starts by itself; the play button, which
// always plays the sentence from its start and ends an A-B repeat; and the two small switches of
// the sentence-browse panel. The end watcher ReadTimer stops each play at S2 and starts the
// mode's after-read timer.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/forms/move_gate.h"
#include "platform/runtime/numbers.h"

namespace Didede {

namespace {

// Whether the mode plays a sentence on arrival: by its read count, always (covered text, video),
// or never (word fill, page click-to-read and any other value).
bool playsOnArrival(const Form1& form) {
    const double mode = form.ModeIndex.toVal();
    const auto above0 = [](const Variant& count) { return count.toVal() > 0; };
    if (mode == 1) {
        return above0(form.AllReadCount);
    }
    if (mode == 2) {
        return above0(form.SenReadCount);
    }
    if (mode == 3 || mode == 5) {
        return true;
    }
    if (mode == 4) {
        return above0(form.WriteReadCount);
    }
    if (mode == 6) {
        return above0(form.RecordReadCount);
    }
    if (mode == 7) {
        return above0(form.PenReadCount);
    }
    if (mode == 8) {
        return above0(form.ClickReadCount);
    }
    if (mode == 10) {
        return above0(form.OrderReadCount);
    }
    if (mode == 11) {
        return above0(form.BackReadCount);
    }
    if (mode == 12) {
        return above0(form.MiniReadCount);
    }
    return false;
}

}  // namespace

void Form1::PlaySentence() {
    // A seek that fails starts nothing, so the watcher never waits on a player that did not
    // start.
    if (!VoiceSetPosition()) {
        return;
    }
    VoicePlay();
    ReadTimer.setEnabled(true);
    // A reading started otherwise takes the place of one parked under a note.
    platform::forms::MoveGate::drop(&ReadTimer);
}

void Form1::SenPlaySound() {
    CurrentReadCount = 0;
    if (playsOnArrival(*this)) {
        PlaySentence();
    }
    // Whether or not it plays, no after-read timer of the previous sentence fires afterwards.
    CloseTimer();
}

void Form1::SenPlayCommand_Click() {
    // An A-B repeat ends: the sentence's own times again, in the unit of the engine in use.
    if (ABReadCommand.caption() == QStringLiteral("A-B复读")) {
        const QString record = BasicLabel(static_cast<int>(f.toVal())).caption();
        const QString start = lessons::recordField(record, 2);
        const QString end = lessons::recordField(record, 3);
        if (Option3.value()) {
            // As the current-sentence routine sets them: a time that is no number keeps the
            // point that was there.
            if (const std::optional<double> s = platform::runtime::cDbl(start)) {
                S1 = *s * 1000;
            }
            if (const std::optional<double> e = platform::runtime::cDbl(end)) {
                S2 = *e * 1000;
            }
        } else {
            S1 = start;
            S2 = end;
        }
        Picture7(39).setVisible(false);
        ABReadCommand.setCaption(QStringLiteral("A-B"));
        ABReadStep = 0;
    }
    // Played in every mode, whatever its read count.
    CurrentReadCount = 0;
    PlaySentence();
    CloseTimer();
}

void Form1::SenChineseCheckImage_Click() {
    // Any value other than 1 (0, empty, a damaged setting) switches on.
    const bool on = !platform::runtime::isEqual(SenChineseCheck, 1).value_or(false);
    SenChineseCheck = on ? 1 : 0;
    // A missing picture keeps the one shown; the state and the lines change all the same.
    const QString picture =
        on ? QStringLiteral("\\Bitmap\\check_1.jpg") : QStringLiteral("\\Bitmap\\check_0.jpg");
    if (common::fileExists(picture)) {
        SenChineseCheckImage.setPicture(platform::files::resolve(picture));
    }
    SenChineseLabel.setVisible(on);
    ShowNoteLine(on);
}

void Form1::SenShowChineseLabel_Click() {
    SenChineseCheckImage_Click();
}

void Form1::SenModePicture_Click() {
    wordPictureForm().hide();
    WordEditMode = false;
    // A click beside the note being written leaves it: the note is written and the reading goes
    // on as set.
    if (noteBoxKeyboard_ == &SenNoteText) {
        SenModePicture.setFocus();
    }
}

}  // namespace Didede
