// The current-sentence routine: every change of the current sentence f goes through ShowSentence,
// which runs its twelve steps in a fixed order on every call and never returns early. This file
// holds the order and the steps before the sentence texts: the sorted-order sync, the resets, the
// range check and the reading of the record (times, note, score, result and study count).
#include "Didede/lessons/lesson_record.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"
#include "Didede/video/form32.h"
#include "Didede/video/video_form.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::val;

namespace {

// The played part of the video progress strip.
const int kPlayedSegment = platform::forms::rgb(1, 76, 182);

}  // namespace

void Form1::ShowSentence() {
    ShowSentenceViews();
    // 12, last: the sentence counted and marked studied, the lesson saved.
    StudyBookkeeping();
}

void Form1::ShowSentenceViews() {
    // A note typed for the sentence shown so far is that sentence's, whatever moved f on.
    const int noted = noteBoxSentence_;
    KeepTypedNote();
    if (noted >= 1 && BasicLabel.isLoaded(noted) && NoteImage.isLoaded(noted)) {
        NoteImage(noted).setVisible(
            !lessons::recordField(BasicLabel(noted).caption(), lessons::kNoteField).isEmpty());
    }
    SyncSentenceOrder();
    ResetSentenceState();
    // The sound of a notebook sentence's source lesson.
    NotebookSoundSource();
    ResetSpellingAndStrip();
    CheckSentenceRange();
    ReadSentenceRecord();
    ShowSentenceTexts();
    ShowSentenceMarks();
    // The navigation buttons interleaved with the per-mode panel set-up.
    SetNavigationEnabled();
    MirrorNavigationButtons();
    SetLastSentenceButtons();
    ResetPanelsBeforeWordButtons();
    SetLessonEndButtons();
    ResetRecordingButtons();
    SetFirstSentenceLookAlikes();
    ResetPanelsAfterLookAlikes();
    ShowTimingAndChinese();
    SetReadIntervals();
    CloseSentenceSteps();
}

void Form1::SyncSentenceOrder() {
    if (om.toVal() <= 1) {
        return;
    }
    // The first item whose number after "*" is f; none leaves the selection on the last item,
    // and an empty list on none. The range check comes later, so the position checked here is
    // the one of the sentence shown: an f outside the lesson is synced as sentence 1.
    const int count = List4.listCount();
    const int wanted = CheckedSentence();
    int place = count - 1;
    for (int i = 0; i < count; ++i) {
        const QString item = List4.list(i);
        const int star = static_cast<int>(item.indexOf(QLatin1Char('*')));
        if (val(item.mid(star + 1)) == wanted) {
            place = i;
            break;
        }
    }
    List4.setListIndex(-1);
    if (place >= 0) {
        List4.setListIndex(place);
    }
    List4Index = List4.listIndex();
}

void Form1::ResetSentenceState() {
    SenStudyNum = 0;
    CurrentWriteCount = 0;
    LastCardWord = QString();

    // The study-count strips of the current word show only for a new word.
    if (!bmf.toText().isEmpty()) {
        Picture7(47).setVisible(true);
        Picture7(48).setVisible(true);
    } else {
        Picture7(47).setVisible(false);
        Picture7(48).setVisible(false);
        Picture7(58).setVisible(false);
        form26().Picture7(58).setVisible(false);
    }

    // A player left at volume 0 would play the sentence silently.
    if (!Option3.value()) {
        for (platform::media::MediaPlayer* player :
             {&videoForm().WindowsMediaPlayer1(), &videoForm().WindowsMediaPlayer2()}) {
            if (player->volume() == 0) {
                player->setVolume(100);
            }
        }
    }
    SenSpeakRequest = false;
}

void Form1::ResetSpellingAndStrip() {
    CueKeyHeld = false;
    ClickWordIndex = 0;
    Command7(2).setEnabled(!CurrentWordWriteText.text().isEmpty());

    // Segments 1 to f blue, the rest in the strip's own colour. The segment of the sentence
    // shown is the one of the checked f.
    const int count = static_cast<int>(AllSenCount.toVal());
    const int shown = CheckedSentence();
    const int plain = Label3(0).backColor();
    for (int i = 1; i <= count; ++i) {
        Label3(i).setBackColor(i <= shown ? kPlayedSegment : plain);
    }
    LastWord = QString();
    LastBack = QString();
}

int Form1::CheckedSentence() const {
    const std::optional<double> n = f.toNumber();
    const double count = val(SenCountLabel.caption());
    if (!n || *n < 1 || *n > count) {
        return 1;
    }
    return static_cast<int>(*n);
}

void Form1::CheckSentenceRange() {
    const std::optional<double> n = f.toNumber();
    if (!n || *n < 1 || *n > val(SenCountLabel.caption())) {
        f = 1;
    }
}

void Form1::ReadSentenceRecord() {
    const int current = static_cast<int>(f.toVal());
    const float r = DpiRatio;

    // Only the marker line of this sentence in the covered text.
    SenLine.hideRange(1, static_cast<int>(AllSenCount.toVal()));
    SenLine(current).setVisible(true);

    // The record; a field it lacks reads as empty.
    const QString record = BasicLabel(current).caption();
    const auto field = [&record](int k) { return lessons::recordField(record, k); };

    // The listen-and-choose result with its tick.
    Label1(344).setCaption(field(15));
    if (Label1(344).caption().isEmpty()) {
        Label1(344).setCaption(QStringLiteral("（未测试）"));
    }
    IconImage(74).setVisible(Label1(344).caption() == QStringLiteral("（正确）"));

    // The hint box of the listen-and-choose panel, under its results box.
    Picture7(85).setVisible(false);
    Picture7(85).setTop(Picture7(83).top() + Picture7(83).height() + 120 * r);

    // The study count in the strip window, its "]" after the count and the width fitted.
    Form32& strip = form32();
    const QString studied = field(13);
    strip.Label2.setCaption(studied.isEmpty() ? QStringLiteral("0") : studied);
    strip.Label1(1).setLeft(strip.Label2.left() + strip.Label2.width() + 30 * r);
    strip.setWidth(strip.Label1(1).left() + strip.Label1(1).width() + 30 * r);

    // The times: seconds as written under the media player, milliseconds under the MCI
    // engine; a time that is no number keeps the old value there.
    if (!Option3.value()) {
        S1 = field(2);
        S2 = field(3);
    } else {
        if (const std::optional<double> start = platform::runtime::cDbl(field(2))) {
            S1 = *start * 1000;
        }
        if (const std::optional<double> end = platform::runtime::cDbl(field(3))) {
            S2 = *end * 1000;
        }
    }

    // The note, the dictation score and its caption with the "（完成）" mark after it.
    S3 = field(4);
    S4 = field(5);
    Label1(305).setCaption(platform::runtime::cStr(S4.toVal()));
    Picture7(35).setLeft(Label1(305).left() + Label1(305).width() + 60 * r);
}

void Form1::LookAlikeBack_Click() {
    SetFristCue();
}

}  // namespace Didede
