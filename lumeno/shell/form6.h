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
#include "platform/runtime/variant.h"

namespace lumeno {

struct SettingsKey;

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
    // Called right before every save and after every load of kewen; both leave it unchanged.
    void EnCode();
    void DeCode();
    // Loads the user copy of CurrentBook / CurrentLesson into kewen (through RichTextBox1) and
    // remembers that lesson as the one later saves write to; false when the copy is missing.
    bool LoadLessonText();
    // The unload handler: saves the lesson and ends the program.
    void Form_Unload(int& cancel);

    // ---- Main-window controls (form6_controls.cpp) ------------------------------------------
    void Check1_Click();
    void Check2_Click();
    void Command7_Click(int index);
    void Form_MouseDown(int button, int shift, float x, float y);
    // Shows the current book's title in Label2.
    void tpk();
    // Mode buttons, options panel (with its drag), tip panel, keys and resize: added with the
    // study-window dispatch.

    // ---- Lesson chooser, sound engines, next lesson, review schedule ------------------------
    // Added with those subsystems (opensound, openmmc, bwt, the end watchers, the next-lesson
    // procedures, hh, ww, rl).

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
    // Added with the sound engines.

  private:
    // Settings: reads all 79 keys into the labels / writes them back (false when the file
    // could not be written).
    void ReadAllSettings();
    bool WriteAllSettings();
    // Exit steps 1 to 3; true when every save succeeded, `failed` names the ones that did not.
    bool SaveExitState(QStringList* failed);

    QString IniPath;        // the user's settings file
    QString sysdir;         // the folder searched for the RealAudio control file
    float dpiFactor_ = 1;   // from ScaleWindowForDpi when the object was made
    bool exiting_ = false;  // the exit saves have run (a second unload path saves no twice)
    // The lesson kewen was loaded from, where every save writes it (empty: none loaded).
    QString lessonBook_, lessonNumber_;
};

// The main window's single instance.
Form6& form6();

}  // namespace lumeno
