// lumeno::Form6: the main window, hub of the study program and holder of everything the windows
// of lumeno share: the current lesson text, the dictionary, the phrase list, the current book and
// lesson, the sound state and the 79 settings, whose values are the captions of hidden labels.
//
// One class, declared here in sections by concern; its procedures are defined in one file per
// concern (form6_layout.cpp, form6_load.cpp, form6_exit.cpp, form6_settings.cpp,
// form6_lesson.cpp, form6_controls.cpp …). The window stays loaded from the login to the end of
// the run; study windows hide it while they are open.
#pragma once

#include <QString>

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/timer.h"
#include "platform/media/mci_device.h"
#include "platform/runtime/variant.h"

namespace lumeno {

struct SettingsKey;
struct LessonSentence;

class Form6 : public platform::forms::Form {
  public:
    using Label = platform::forms::Label;
    using Variant = platform::runtime::Variant;

    Form6();

    // ---- Shared state (read and written by every window) -----------------------------------
    QString kewen;          // the current lesson as a LessonText
    QString ciku;           // the WordDictionary ("\dkl.ocb")
    QString wws;            // the PhraseList ("\ab.scc")
    Variant CurrentBook;    // current book, 1 to 4
    Variant CurrentLesson;  // current lesson number within the book
    QString windir;         // the folder holding the system sounds below "\media\"
    QString AmericanPath;   // relative path and prefix of the American recordings
    Variant kv1, kv2;       // span of the sentence playing (media player and MCI), seconds
    Variant rv1, rv2;       // the same for the RealAudio engine
    Variant PlayNum;        // plays of the current sentence (media player and MCI)
    Variant rPlayNum;       // the same for RealAudio
    Variant SoundIndex;     // which study window the end watchers wake
    qint16 HelpIndex = 0;   // help index 1 to 7 of the last study window opened
    Variant pim;            // reveal mode of the translation drill, 1 to 5
    Variant thd, thm, thl;  // new-word play mode, delayed meaning, spelling-box flag
    Variant WmpEnable;      // 1 once the media-player host window has loaded
    Variant WinOrder;       // 1 when the font "微软雅黑" is installed
    Variant MouseWheel;     // "+" or "-", direction of the last wheel step

    // The DPI factor stored when the window object was made (1 at 96 dpi).
    float dpiFactor() const { return dpiFactor_; }

    // ---- Start-up and exit (form6_load.cpp, form6_exit.cpp) ---------------------------------
    void Form_Load();
    // The one orderly end: auto-login flag, settings, review schedule, then the unload that
    // saves the lesson and ends the program. Every step runs even when an earlier one failed.
    void ExitMain();
    // Closing the window through the window manager or the session end runs the same saves.
    void Form_QueryUnload(int& cancel, int unloadMode);

    // ---- Settings (form6_settings.cpp) ------------------------------------------------------
    // The value of key `KeyName` of section `AppName` in the profile file `filename` ("" when
    // missing), cut to 254 bytes of the ANSI code page.
    QString GetFromINI(const QString& AppName, const QString& KeyName, const QString& filename);
    // The hidden label that mirrors `key`.
    Label& SettingsLabelOf(const SettingsKey& key);

    // ---- Lesson text (form6_lesson.cpp) -----------------------------------------------------
    // Writes kewen to the user copy of the lesson it was loaded from; false when that failed.
    bool SaveLesson();
    // The exit saves when the display has gone: settings, review schedule and lesson, written to
    // files only, with no message and no window shown.
    void SaveOnDisplayLoss();
    // Called right before every save and after every load of kewen; both leave it unchanged.
    void EnCode();
    void DeCode();
    // Loads the user copy of CurrentBook / CurrentLesson into kewen (through RichTextBox1) and
    // remembers that lesson as the one later saves write to; false when the copy is missing.
    bool LoadLessonText();
    // The lesson text to use for the copy at `path` of `book` lesson `lesson`, read as `text`: the
    // text itself when every value is usable; otherwise the copy is kept aside, mended against
    // the book lesson (mendedLesson) and rewritten, and the learner is told where the copy is.
    QString UsableLessonCopy(const QString& path, const QString& book, const QString& lesson,
                             const QString& text);
    // The unload handler: saves the lesson and ends the program.
    void Form_Unload(int& cancel);

    // ---- Main-window controls (form6_controls.cpp) ------------------------------------------
    void Check1_Click();
    void Check2_Click();
    void Command7_Click(int index);
    void Form_MouseDown(int button, int shift, float x, float y);
    // Shows the current book's title in Label2.
    void tpk();
    // The lesson name opens the lesson notes (notes_opener.h).
    void Label1_Click();
    // Mode buttons, options panel (with its drag), tip panel, keys and resize: added with the
    // study-window dispatch.

    // ---- Lesson chooser, sound engines, next lesson, review schedule ------------------------
    // The study windows plug in through study_windows.h: each registers under its SoundIndex
    // number (1 sentence browse, 2 new words, 3 full text, 5 fill-in, 6 dictation, 7 mini play
    // bar, 8 translation drill) its after-read timer, exit procedure and remembered place; the end
    // watchers wake the after-read timer of the window named by SoundIndex (8 wakes none), and the
    // mode buttons and next-lesson procedures open, close and place the windows through it.

    // Wires the handlers below; the constructor calls it once.
    void ConnectStudyHandlers();

    // Mode buttons and the rest of the window's controls (form6_dispatch.cpp).
    void Command1_Click();   // "句子" sentence browse
    void Command3_Click();   // "选课" saves the lesson and opens the lesson chooser
    void Command4_Click();   // "填空" fill-in drill, when the lesson has new words
    void Command5_Click();   // "全文" full-text browse
    void Command6_Click();   // "点读" starts Didede
    void Command8_Click();   // "迷你" mini play bar
    void Command12_Click();  // "生词" new-word browse, when the lesson has new words
    void Command13_Click();  // "听写" dictation test
    void Command14_Click();  // "互译" translation drill
    // "复习": saves the lesson and opens the review window (the lessons due today), whose load
    // hides this window.
    void ReviewButton_Click();
    void sounds_Click();     // "选项" shows the options panel
    void Command16_Click();  // hides it
    void Picture2_MouseDown(int button, int shift, float x, float y);
    // The mouse over the options panel, its frames or the tip panel hides the tip panel.
    void HideTipPanel();
    void Form_KeyDown(int& keyCode, int shift);
    void Form_Resize();
    // Saves the lesson before another one replaces it; when the save failed the user decides
    // whether to go on (false: stay with this lesson).
    bool SaveLessonBeforeSwitch();

    // Sound engines (form6_engines.cpp).
    enum class SoundEngine { MediaPlayer, Mci, RealAudio };
    // Opens the current lesson's recording in the media player / the MCI engine.
    void opensound();
    void openmmc();
    // Sets AmericanPath for the current book and lesson.
    void bwt();
    // Opens the current lesson's recording in the chosen engine.
    void OpenLessonSound();
    // Makes every study window start the newly chosen lesson at its first sentence.
    void ResetStudyPositions();
    // The current lesson's British and American recordings (program paths).
    QString BritishSoundPath() const;
    QString AmericanSoundPath();
    // What a study window does with a sentence: take it up (play counts 0, the span of the chosen
    // recording into kv1/kv2 and rv1/rv2), play the span in the chosen engine, stop the sound.
    void SetSentenceSpan(const LessonSentence& sentence);
    void PlaySpan();
    void StopSentenceSound();
    // The end watchers of the media player and the MCI engine (10 ms).
    void Timer1_Timer();
    void Timer7_Timer();
    // A sentence has passed its end in `engine`: halt, count, wake the study window.
    void SentenceEnded(SoundEngine engine);
    // Switches on the after-read timer of the study window named by SoundIndex.
    void WakeStudyWindow();

    // Engine, voice and speed options (form6_options.cpp).
    void Option1_MouseUp();
    void Option2_MouseUp();
    void Option5_MouseUp();
    void Option3_MouseUp();
    void Option4_MouseUp();
    void Option6_Click();
    void Option7_Click();
    // The mouse over a speed option shows the tip panel.
    void Option6_MouseMove();
    void Option7_MouseMove();

    // Next lesson (form6_next_lesson.cpp): close the study window, save, make the next lesson of
    // the same book current and reopen the window where it was.
    void MiniNextLesson();
    void SenNextLesson();
    void WordNextLesson();
    void WriteNextLesson();
    void KeyNextLesson();
    void AllNextLesson();
    // Reload the full-text window / the translation drill in place; clear the dictation scores
    // and reload the dictation test.
    void hh();
    void ww();
    void rl();

    // ---- Controls: mode buttons and window buttons ------------------------------------------
    platform::forms::CommandButton Command3{this, "Command3"};
    platform::forms::CommandButton Command1{this, "Command1"};
    platform::forms::CommandButton Command12{this, "Command12"};
    platform::forms::CommandButton Command5{this, "Command5"};
    platform::forms::CommandButton Command14{this, "Command14"};
    platform::forms::CommandButton Command4{this, "Command4"};
    platform::forms::CommandButton Command13{this, "Command13"};
    platform::forms::CommandButton Command6{this, "Command6"};
    platform::forms::CommandButton Command8{this, "Command8"};
    platform::forms::CommandButton ReviewButton{this, "ReviewButton"};  // "复习"
    platform::forms::ControlArray<platform::forms::CommandButton> Command7{this, "Command7"};
    Label sounds{this, "sounds"};
    platform::forms::ControlArray<Label> Label3{this, "Label3"};
    Label Label2{this, "Label2"};
    Label Label1{this, "Label1"};

    // ---- Controls: options panel -------------------------------------------------------------
    platform::forms::PictureBox Picture2{this, "Picture2"};
    platform::forms::ControlArray<Label> Label13{this, "Label13"};
    platform::forms::CommandButton Command16{this, "Command16"};
    platform::forms::Frame Frame4{this, "Frame4"};
    platform::forms::OptionButton Option6{this, "Option6"};
    platform::forms::OptionButton Option7{this, "Option7"};
    platform::forms::Frame Frame2{this, "Frame2"};
    platform::forms::OptionButton Option1{this, "Option1"};
    platform::forms::OptionButton Option5{this, "Option5"};
    platform::forms::OptionButton Option2{this, "Option2"};
    platform::forms::CheckBox Check2{this, "Check2"};
    platform::forms::CheckBox Check1{this, "Check1"};
    platform::forms::Frame Frame1{this, "Frame1"};
    platform::forms::OptionButton Option3{this, "Option3"};
    platform::forms::OptionButton Option4{this, "Option4"};

    // ---- Controls: tip panel and path box ----------------------------------------------------
    platform::forms::PictureBox Picture4{this, "Picture4"};
    Label Label20{this, "Label20"};
    platform::forms::TextBox Text1{this, "Text1"};

    // ---- Controls: hidden settings labels (their captions ARE the settings) ------------------
    platform::forms::PictureBox Picture1{this, "Picture1"};
    platform::forms::ControlArray<Label> Label7{this, "Label7"};
    platform::forms::ControlArray<Label> Label8{this, "Label8"};
    platform::forms::ControlArray<Label> Label9{this, "Label9"};
    platform::forms::ControlArray<Label> Label10{this, "Label10"};
    platform::forms::ControlArray<Label> Label11{this, "Label11"};
    platform::forms::ControlArray<Label> Label12{this, "Label12"};
    platform::forms::ControlArray<Label> Label14{this, "Label14"};
    platform::forms::ControlArray<Label> Label18{this, "Label18"};
    Label pu{this, "pu"};
    Label soption{this, "soption"};
    Label ppr{this, "ppr"};
    Label wpl{this, "wpl"};
    Label ctl{this, "ctl"};

    // ---- Controls: hidden holders ------------------------------------------------------------
    Label Label5{this, "Label5"};  // book of the lesson loaded now
    platform::forms::RichTextBox RichTextBox1{this, "RichTextBox1"};    // lesson reader and writer
    platform::forms::RichTextBox RichTextBox2{this, "RichTextBox2"};    // dictionary reader
    platform::forms::RichTextBox RichTextBox3{this, "RichTextBox3"};    // phrase list holder
    platform::forms::RichTextBox RichTextBox16{this, "RichTextBox16"};  // first-start marker

    // ---- Engines and their watchers (Timer1, Timer7, MMControl1, MMControl2) -----------------
    platform::forms::Timer Timer1{this, "Timer1"};  // media-player end watcher, 10 ms
    platform::forms::Timer Timer7{this, "Timer7"};  // MCI end watcher, 10 ms
    platform::media::MciDevice MMControl1;          // MCI lesson player (positions in ms)
    platform::media::MciDevice MMControl2;          // MCI word player

  private:
    // Settings: reads all 79 keys into the labels / writes them back (false when the file
    // could not be written).
    void ReadAllSettings();
    bool WriteAllSettings();
    // Exit steps 1 to 3; true when every save succeeded, `failed` names the ones that did not.
    bool SaveExitState(QStringList* failed);
    // What an open study window holds of the lesson and has not handed back yet (a note being
    // typed, the full-text page) goes into kewen, before the lesson is written at the run's end.
    void KeepStudyWindowsText();

    QString IniPath;        // the user's settings file
    QString sysdir;         // the folder searched for the RealAudio control file
    float dpiFactor_ = 1;   // from ScaleWindowForDpi when the object was made
    bool exiting_ = false;  // the exit saves have run (a second unload path saves no twice)
    // The lesson kewen was loaded from, where every save writes it (empty: none loaded).
    QString lessonBook_, lessonNumber_;
};

// The main window's single instance.
Form6& form6();
// The saves of a run that ends without the exit (the display gone, a fault): the main window's
// SaveOnDisplayLoss when it is loaded, nothing otherwise.
void SaveFilesAtAnAbruptEnd();

}  // namespace lumeno
