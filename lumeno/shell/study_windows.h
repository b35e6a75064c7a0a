// The study windows of lumeno as the main window reaches them: sentence browse, new-word browse,
// full-text browse, the fill-in drill, the dictation test, the mini play bar and the translation
// drill, each known by the number that lumeno::Form6::SoundIndex gives it.
//
// The study windows live in their own folders, which build on the main window; so the main
// window does not call them by name. Each study window registers what the main window needs of
// it once at program start (RegisterStudyWindow), and the end watchers, the mode buttons and the
// next-lesson procedures go through that entry. A window that has not registered (not built yet)
// is passed over: the steps that concern it do nothing.
#pragma once

#include <QString>
#include <functional>

namespace platform::forms {
class Control;
class Form;
}  // namespace platform::forms

namespace lumeno {

// The study windows by their SoundIndex number. No window has 4.
enum StudyWindowNumber : int {
    kSentenceBrowse = 1,    // lumeno::Form1
    kNewWordBrowse = 2,     // lumeno::Form12
    kFullTextBrowse = 3,    // lumeno::Form2
    kFillInDrill = 5,       // lumeno::Form8
    kDictationTest = 6,     // lumeno::Form13
    kMiniPlayBar = 7,       // lumeno::Form3
    kTranslationDrill = 8,  // lumeno::Form15 (its sentences wake no after-read timer)
};

// What the main window uses of one study window. Every member may be left empty.
struct StudyWindowServices {
    // The window object (made on first use). Showing it loads it; its load lays out the current
    // lesson and, for every window but the mini play bar, hides the main window.
    std::function<platform::forms::Form&()> window;
    // Switches the window's one-shot after-read timer on (Form1::Timer1, Form12::Timer2,
    // Form2::Timer6, Form8::Timer1, Form13::Timer1, Form3::Timer1).
    std::function<void()> wakeAfterReadTimer;
    // The window's exit procedure (ExitSen, ExitKey, ExitAll, ExitWord, ExitWrite, and the mini
    // play bar's Command3_Click): stops the sentence sound, remembers the window's place and
    // unloads it.
    std::function<void()> exitProcedure;
    // Puts the reopened window back where its last exit left it (SenLastLeft/SenLastTop …; the
    // mini play bar also gets its English and Chinese fonts back).
    std::function<void()> restorePlace;
    // Sentence browse only: every sentence end, whichever window plays, clears its
    // CurrentReadSen.
    std::function<void()> sentenceEnded;
    // Dictation test only: ClearAll, every score history of the lesson back to "000".
    std::function<void()> clearScores;
    // Mini play bar only: the main window's load hands it the fonts of its settings (English
    // and Chinese size in points, 0 when missing; English and Chinese name), which the bar keeps
    // for its next opening (LastFontSize, LastChineseSize, LastFontName, LastChineseName).
    std::function<void(float, float, const QString&, const QString&)> rememberFonts;

    // What the items of the study windows' pop-up menus (lumeno::Form18) call of the window. They
    // reach its controls by name (StudyWindowControl); these are its procedures and variables.
    // Sentence browse: turns the switch "显示英文" over, as a mouse-up on Image1 does.
    std::function<void()> switchRecallMode;
    // Sentence browse: shows the editor panel "修改句子" filled from the record as it is now (the
    // note typed in place and the new-word marks set since the sentence showed included).
    std::function<void()> openEditor;
    // Sentence browse: a note typed into the note box and not yet left goes into the lesson text
    // (KeepTypedNote), touching no window. Full-text browse: the page, with a note typed into its
    // open note panel, goes into kewen (HandBackPage). The saves made when the display goes and
    // the main window's unload call it before the lesson is written, as no loss of focus and no
    // unload of the study window comes first then.
    std::function<void()> keepTypedNote;
    // Full-text browse: Command12_Click, the sentence numbers with the mark of ShowNum.
    std::function<void()> toggleSentenceNumbers;
    // New-word browse: SetWordRead (automatic or manual play) and Command3_Click (the colour of
    // the new words).
    std::function<void()> switchWordPlayMode;
    std::function<void()> chooseNewWordColour;
    // New-word browse: nys, the meaning of the current word.
    std::function<QString()> meaningText;
    // Translation drill: mode, the reveal mode now in use (1 to 5).
    std::function<int()> revealMode;

    // Full-text browse (WheelChange) and the translation drill (PointChange): one wheel step of
    // the page in the direction of the main window's MouseWheel. The wheel hook calls it only
    // while the window is loaded.
    std::function<void()> wheelStep;
    // Full-text browse and the translation drill: the page's place (the current sentence, what
    // the learner uncovered, the line at the top of the view) is kept for the window's next
    // load, as a size change that reopens the window needs.
    std::function<void()> keepPlace;
};

// Registers (or replaces) the services of study window `number`.
void RegisterStudyWindow(int number, StudyWindowServices services);
// Forgets every registration (tests start from none).
void UnregisterStudyWindows();
// The services of study window `number`; nullptr while it has not registered.
const StudyWindowServices* FindStudyWindow(int number);

// The control `name` of study window `number` (`index`: the member of a control array, -1 for a
// single control); nullptr when the window has not registered or has no such control. Touching
// the control loads the window, as referring to another window's control did.
platform::forms::Control* StudyWindowControl(int number, const QString& name, int index = -1);

// The same, as a control of type T (nullptr when it is of another type).
template <class T>
T* StudyWindowControlAs(int number, const QString& name, int index = -1) {
    return dynamic_cast<T*>(StudyWindowControl(number, name, index));
}

}  // namespace lumeno
