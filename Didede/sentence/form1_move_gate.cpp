// The moves the program makes by itself pass one gate (platform/forms/move_gate.h): the steps of
// the after-read timers, continuous play and its lesson end, the video's sentence follow, the mini
// strip and word study's cycle. What holds the current item is registered here once: a note box
// (with the keyboard, or with text typed and not written) and the windows that edit a sentence.
// A move asked for while something holds is parked and made the moment the hold ends; one parked
// for a sentence the learner has left meanwhile is forgotten. The learner's own changes of
// sentence and lesson ask the editing windows first, so that what was typed there is never lost.
#include "Didede/catalogue/add_sentence_window.h"
#include "Didede/catalogue/sentence_edit_window.h"
#include "Didede/catalogue/sentence_split_window.h"
#include "Didede/lessons/lesson_record.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/strings.h"

namespace Didede {

using platform::forms::MoveGate;

namespace {

// A window of its kind shown.
template <class Window>
bool shown() {
    return platform::forms::Forms::exists<Window>() &&
           platform::forms::Forms::get<Window>().isVisible();
}

// Where the learner is: a parked move is made only while this has not changed.
struct Item {
    QString book;
    int lesson = 0;
    double sentence = 0;
    double mode = 0;
    bool operator==(const Item&) const = default;
};

Item itemOf(const Form1& f) {
    return {f.EditedLessonBook(), f.EditedLessonIndex(), f.f.toVal(), f.ModeIndex.toVal()};
}

// One editing window that holds typed text, asked before the learner leaves: true when the
// change may go on.
template <class Window>
bool askToSave(const QString& name, bool lesson) {
    if (!shown<Window>()) {
        return true;
    }
    Window& w = platform::forms::Forms::get<Window>();
    if (!w.holdsTypedText()) {
        // Nothing typed: a window for another lesson's sentence has nothing to do there.
        if (lesson) {
            w.Command2_Click();
        }
        return true;
    }
    const int answer = platform::forms::MsgBox(
        QStringLiteral("“%1”窗口中输入的内容还没有保存，是否保存？\n\n"
                       "是：保存后继续　否：不保存　取消：留在当前句")
            .arg(name),
        platform::forms::vbYesNoCancel | platform::forms::vbQuestion, QStringLiteral("提示"));
    if (answer == platform::forms::vbYes) {
        // Its own save, with its checks: a refusal (told by the window) keeps the learner here.
        w.Command1_Click();
        return !w.holdsTypedText();
    }
    if (answer == platform::forms::vbNo) {
        w.Command2_Click();
        return true;
    }
    return false;
}

// What a window holds written through its own save as the lesson is left.
template <class Window>
void saveBeforeLeaving() {
    if (shown<Window>()) {
        Window& w = platform::forms::Forms::get<Window>();
        if (w.holdsTypedText()) {
            w.Command1_Click();
        }
    }
}

}  // namespace

bool Form1::NoteBoxHolds() const {
    if (noteBoxKeyboard_ != nullptr && !(noteEmptied_ && noteBoxKeyboard_->text().isEmpty())) {
        return true;
    }
    const int sentence = noteBoxSentence_;
    if (!noteTyped_ || sentence < 1 || !BasicLabel.isLoaded(sentence)) {
        return false;
    }
    const QString stored = platform::runtime::trim(
        lessons::recordField(BasicLabel(sentence).caption(), lessons::kNoteField));
    // The box being typed in, else either (an input method types no key, so the boxes may not
    // mirror each other yet).
    if (noteBoxKeyboard_ != nullptr) {
        return platform::runtime::trim(noteBoxKeyboard_->text()) != stored;
    }
    for (const platform::forms::TextBox* box : {&AllNoteText, &SenNoteText}) {
        if (platform::runtime::trim(box->text()) != stored) {
            return true;
        }
    }
    return false;
}

bool Form1::EditWindowHolds() const {
    return shown<SentenceEditWindow>() || shown<SentenceSplitWindow>() ||
           shown<AddSentenceWindow>();
}

void Form1::RegisterMoveHolds() {
    noteHold_ = MoveGate::addHold(QStringLiteral("note box"), [this] { return NoteBoxHolds(); });
    editHold_ = MoveGate::addHold(QStringLiteral("sentence edit window"),
                                  [this] { return EditWindowHolds(); });
}

bool Form1::PassMove(const void* key, std::function<void()> move) {
    const Item at = itemOf(*this);
    return MoveGate::pass(key, [this, at, move = std::move(move)] {
        if (itemOf(*this) == at && move) {
            move();
        }
    });
}

void Form1::NoteOpened() {
    // The box, empty or not, holds the sentence until it is left or emptied.
    noteEmptied_ = false;
    StopForHold();
}

void Form1::StopForHold() {
    // Without a hold (the keyboard not given, the window not active) it only stops, as a
    // pause does.
    const bool held = MoveGate::held();
    const bool video = platform::runtime::equalsOrUnevaluable(ModeIndex, 5);
    if (video && VideoTimer.enabled()) {
        // Continuous play of the video: paused now, on by itself after the hold.
        VideoReadCommand.setVisible(true);
        VideoPauseCommand.setVisible(false);
        VoicePause();
        VideoTimer.setEnabled(false);
        if (held) {
            PassMove(&VideoTimer, [this] {
                if (VideoReadCommand.isVisible()) {
                    VideoReadCommandClick();
                }
            });
        }
        return;
    }
    if (!video && ReadTimer.enabled()) {
        // A reading of the sentence: stopped now and read again from its start after the hold,
        // its series going on from there.
        VoicePause();
        ReadTimer.setEnabled(false);
        if (held) {
            PassMove(&ReadTimer, [this] { PlaySentence(); });
        }
    }
}

bool Form1::MayLeaveEdits(bool lesson) {
    const double sentence = f.toVal();
    const QString book = EditedLessonBook();
    const int index = EditedLessonIndex();
    const bool go = askToSave<SentenceEditWindow>(QStringLiteral("修改句子"), lesson) &&
                    askToSave<SentenceSplitWindow>(QStringLiteral("拆分句子"), lesson) &&
                    askToSave<AddSentenceWindow>(QStringLiteral("添加句子"), lesson);
    // A save opens the lesson again at the sentence edited: the learner's change goes on from
    // where they asked for it.
    if (EditedLessonBook() == book && EditedLessonIndex() == index && f.toVal() != sentence &&
        sentence >= 1 && sentence <= AllSenCount.toVal()) {
        f = sentence;
        ShowSentence();
    }
    return go;
}

void Form1::WriteEditsBeforeLeaving() {
    if (leavingLesson_ || !EditWindowHolds()) {
        return;
    }
    leavingLesson_ = true;
    saveBeforeLeaving<SentenceEditWindow>();
    saveBeforeLeaving<SentenceSplitWindow>();
    saveBeforeLeaving<AddSentenceWindow>();
    leavingLesson_ = false;
}

}  // namespace Didede
