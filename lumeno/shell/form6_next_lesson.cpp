// The next-lesson procedures: a study window at the end of its lesson goes on to the next lesson
// of the same book (after the last one comes lesson 1) without the user visiting the main window.
// Each closes the window through its exit procedure, saves the lesson, steps the lesson chooser's
// list on (passing over lessons without any text, such as book 1's exercises), makes that lesson
// current through the chooser and reopens the window where it was. hh, ww and rl reload a study
// window in place.
#include "lumeno/shell/form6.h"
#include "lumeno/shell/form7.h"
#include "lumeno/shell/study_windows.h"
#include "platform/forms/dialogs.h"

namespace lumeno {

namespace {

const QString kNewWordMark = QStringLiteral("☆");

const StudyWindowServices* services(int number) {
    return FindStudyWindow(number);
}

// Leaves study window `number` through its exit procedure; false when the window is still loaded
// afterwards (its exit declined, say while Ctrl is held), in which case nothing may move on.
bool exitStudyWindow(int number) {
    const StudyWindowServices* w = services(number);
    if (w != nullptr && w->exitProcedure) {
        w->exitProcedure();
    }
    return w == nullptr || !w->window || !w->window().isLoaded();
}

void showStudyWindow(int number) {
    const StudyWindowServices* w = services(number);
    if (w != nullptr && w->window) {
        w->window().show();
    }
}

void restorePlace(int number) {
    const StudyWindowServices* w = services(number);
    if (w != nullptr && w->restorePlace) {
        w->restorePlace();
    }
}

// Unloads study window `number` and shows it again, which lays its lesson out afresh.
void reloadStudyWindow(int number) {
    const StudyWindowServices* w = services(number);
    if (w != nullptr && w->window) {
        w->window().unload();
        w->window().show();
    }
}

// Steps the chooser on to the next lesson of the current book that has text and makes it
// current; false (the main window visible, the lesson unchanged) when that could not be done.
bool stepToNextLesson(Form6& main) {
    // The study window has stopped its sound and written its changes into kewen.
    if (!main.SaveLessonBeforeSwitch()) {
        main.show();
        return false;
    }
    // Touching the chooser loads it unseen: it schedules the lesson, fills the list of the
    // current book and selects the current lesson.
    Form7& chooser = form7();
    chooser.load();
    const int count = chooser.List1.listCount();
    int index = chooser.List1.listIndex();
    for (int step = 0; step < count; ++step) {
        index = index >= 0 && index < count - 1 ? index + 1 : 0;
        if (HasLessonText(chooser.ChooserBook, index + 1)) {
            break;
        }
    }
    if (count > 0) {
        chooser.List1.setListIndex(index);
    }
    if (!chooser.ChooseSelectedLesson()) {
        chooser.unload();
        main.show();
        return false;
    }
    return true;
}

}  // namespace

void Form6::MiniNextLesson() {
    if (!exitStudyWindow(kMiniPlayBar) || !stepToNextLesson(*this)) {
        return;
    }
    showStudyWindow(kMiniPlayBar);
    restorePlace(kMiniPlayBar);
    // The mini play bar's load leaves the main window visible.
    hide();
    HelpIndex = 6;
    SoundIndex = kMiniPlayBar;
}

void Form6::SenNextLesson() {
    if (!exitStudyWindow(kSentenceBrowse) || !stepToNextLesson(*this)) {
        return;
    }
    showStudyWindow(kSentenceBrowse);
    restorePlace(kSentenceBrowse);
    HelpIndex = 2;
    SoundIndex = kSentenceBrowse;
}

void Form6::WordNextLesson() {
    if (!exitStudyWindow(kFillInDrill) || !stepToNextLesson(*this)) {
        return;
    }
    if (!kewen.contains(kNewWordMark)) {
        platform::forms::MsgBox(
            QStringLiteral("本课暂无用于做填空的生词，请在“课文初记”或“全文浏览”界面按Ctrl+"
                           "鼠标点击添加。"));
        return;
    }
    showStudyWindow(kFillInDrill);
    restorePlace(kFillInDrill);
    HelpIndex = 3;
    SoundIndex = kFillInDrill;
}

void Form6::WriteNextLesson() {
    if (!exitStudyWindow(kDictationTest) || !stepToNextLesson(*this)) {
        return;
    }
    showStudyWindow(kDictationTest);
    restorePlace(kDictationTest);
    HelpIndex = 5;
    SoundIndex = kDictationTest;
}

void Form6::KeyNextLesson() {
    if (!exitStudyWindow(kNewWordBrowse) || !stepToNextLesson(*this)) {
        return;
    }
    // The new-word button opens the window only when the new lesson has new words.
    Command12_Click();
    const StudyWindowServices* w = services(kNewWordBrowse);
    if (w != nullptr && w->window && w->window().isLoaded() && w->window().isVisible()) {
        restorePlace(kNewWordBrowse);
    }
}

void Form6::AllNextLesson() {
    if (!exitStudyWindow(kFullTextBrowse) || !stepToNextLesson(*this)) {
        return;
    }
    showStudyWindow(kFullTextBrowse);
    restorePlace(kFullTextBrowse);
    HelpIndex = 1;
    SoundIndex = kFullTextBrowse;
}

void Form6::hh() {
    reloadStudyWindow(kFullTextBrowse);
}

void Form6::ww() {
    reloadStudyWindow(kTranslationDrill);
}

void Form6::rl() {
    const StudyWindowServices* w = services(kDictationTest);
    if (w != nullptr && w->clearScores) {
        w->clearScores();
    }
    reloadStudyWindow(kDictationTest);
}

}  // namespace lumeno
