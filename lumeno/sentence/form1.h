// lumeno::Form1: the sentence browse window. The learner works through the current lesson one
// sentence at a time: the English as one label per word or separator (new words in colour), the
// Chinese line wrapped or masked, the note, each sentence played a set number of times with a set
// pause through the main window's engine, then on to the next sentence and, at the end of the
// lesson, back to sentence 1 or on to the next lesson.
//
// The window keeps no file of its own: its settings are the captions of the main window's hidden
// labels Label8(0)–Label8(12), read when it loads and written back when it unloads; the lesson is
// the main window's kewen. Its procedures are defined by concern: form1_layout.cpp (design),
// form1_load.cpp (opening, leaving), form1_display.cpp (mkd), form1_play.cpp (stepping, playing,
// repeating), form1_ab_repeat.cpp (A-B repeat), form1_recording.cpp (recording comparison),
// form1_spelling.cpp (free spelling box), form1_edit.cpp (sentence and note editing),
// form1_record.cpp (writing the current record back) and form1_switches.cpp (the switches, the
// keys and the mouse on the background); the word card and the meaning editor are in
// lumeno/wordcard/.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/forms/bars_shapes.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/move_gate.h"
#include "platform/forms/timer.h"

namespace platform::media {
class InterfaceSound;
class MciDevice;
}  // namespace platform::media

namespace lumeno {

class Form1 : public platform::forms::Form {
  public:
    using Label = platform::forms::Label;
    using CommandButton = platform::forms::CommandButton;
    using PictureBox = platform::forms::PictureBox;
    using Timer = platform::forms::Timer;

    Form1();
    ~Form1() override;

    // ---- Public variables (they keep their values while the window is unloaded) -------------
    bool SenShow = false;         // recall mode: the whole sentence is shown
    bool CurrentReadSen = false;  // a play started by the play command has not ended yet
    float SenLastLeft = 0;        // the window's place when ExitSen last ran (twips)
    float SenLastTop = 0;

    // ---- Opening and leaving (form1_load.cpp) -----------------------------------------------
    void Form_Load();
    void Form_Unload(int& cancel);
    // Leaves the window: shows the main window, stops the sentence sound, remembers the place and
    // unloads. Does nothing while Ctrl is held.
    void ExitSen();
    void Command7_Click(int index);
    void Command12_Click();

    // ---- Showing the current record (form1_display.cpp) -------------------------------------
    // Lays out SenRecord: word labels, Chinese line or its mask, note, span, per-sentence reset.
    void mkd();
    void Label1_DblClick(int index);
    void Timer3_Timer();
    // Masks the word labels while SenShow is true, else shows every label plainly.
    void PaintRecallMask();

    // ---- Stepping and playing (form1_play.cpp) ----------------------------------------------
    // Next sentence (also the automatic advance and the load's first step).
    void Command1_Click();
    // Previous sentence.
    void Command2_Click();
    // The play command: plays the current sentence's whole span from its start.
    void Command4_Click();
    void Command4_MouseDown(int button, int shift, float x, float y);
    void Command1_MouseMove(int button, int shift, float x, float y);
    // Back to the first sentence (the link on the last-sentence tip).
    void ThisLabel_Click();
    // One repeat step, woken by the main window's end watchers.
    void Timer1_Timer();
    void Timer2_Timer();
    // Spinners: count up/down, pause up/down.
    void Command5_Click();
    void Command8_Click();
    void Command10_Click();
    void Command9_Click();
    // What the main window's end watcher does to this window when a play has ended.
    void WakeAfterRead() { Timer1.setEnabled(true); }

    // ---- A-B repeat (form1_ab_repeat.cpp) -----------------------------------------------------
    // A press of any button on the A-B button: takes A, then B, then plays A..B at each press.
    void Command17_MouseDown(int button, int shift, float x, float y);
    // The hover hint of the A-B button.
    void Command17_MouseMove(int button, int shift, float x, float y);
    // The pointer has left the A-B button: its hint goes with it.
    void Command17_MouseLeave();

    // ---- Recording comparison (form1_recording.cpp) ---------------------------------------------
    // "录音", "结束", "播放", "原音".
    void Command18_Click(int index);
    // Closes the recording panel.
    void Command11_Click();
    void Picture5_MouseDown(int button, int shift, float x, float y);

    // ---- Free spelling box (form1_spelling.cpp) -------------------------------------------------
    // Typing sound, the check on Enter, the next sentence on Enter after a success.
    void Text1_KeyPress(int& keyAscii);
    void Picture2_MouseDown(int button, int shift, float x, float y);
    // F1: an empty box, the notice hidden and the input hint shown.
    void ResetSpelling();

    // ---- Sentence and note editing (form1_edit.cpp) ---------------------------------------------
    // Shows the editor panel filled from the current record (the pop-up item "修改句子").
    void OpenEditor();
    // Saves a note being typed in the note box, or the fields of the editor panel while it is open
    // (closing it), into the lesson text, before the box is refilled, the sentence or lesson
    // changes, the window closes or the display goes.
    void KeepTypedNote();
    // The editor's "确定", "取消" and close button.
    void Command14_Click();
    // "确定"'s part that writes: the panel closed, its fields into the current record.
    void WriteEditor();
    void Command15_Click();
    void ChangeCommand_Click();
    // The add-note prompt and its panel put the focus into the note box.
    void Label18_Click();
    void Picture3_Click();
    void Text2_LostFocus();
    // Registers, once for the window's life, what holds the current sentence against the
    // program's own moves while the window is shown: the note box with the keyboard or with a
    // note typed and not yet saved, the editor panel open, the spelling box with letters in it
    // and the keyboard. The automatic step waits at the gate while one holds.
    void RegisterHolds();
    std::vector<platform::forms::MoveGate::Registration> Holds_;
    // Clicks on the labels of Label10: the Chinese cover (26) and the spelling hint (32).
    void Label10_Click(int index);

    // ---- Writing the current record back (form1_record.cpp) ---------------------------------
    // Rebuilds the current record from the window's state and puts it at its own place in the
    // lesson text.
    void SaveSentenceRecord();

    // ---- Switches, keys and mouse (form1_switches.cpp) ------------------------------------------
    // Turns "显示英文" over (browse mode and recall mode): a mouse-up on Image1 and the menu item
    // that switches the mode.
    void TurnEnglishSwitch();
    void Image1_MouseUp(int button, int shift, float x, float y);
    void Image2_MouseUp(int button, int shift, float x, float y);
    void Image3_MouseUp(int button, int shift, float x, float y);
    void Image4_MouseUp(int button, int shift, float x, float y);
    void Form_KeyDown(int& keyCode, int shift);
    void Form_KeyUp(int& keyCode, int shift);
    void Form_MouseDown(int button, int shift, float x, float y);
    void Form_MouseMove(int button, int shift, float x, float y);
    // The new-word colour "A": the colour dialog.
    void Label3_Click();
    // A click on the Chinese line covers it again while "显示中文" is off.
    void Label4_Click();

    // ---- Word card (lumeno/wordcard/form1_word_card.cpp) -------------------------------------
    // A press on a label of the sentence: the click sound, and the card hidden.
    void Label1_MouseDown(int index, int button, int shift, float x, float y);
    // A release: the new-word mark (Ctrl held), the card, or the recall reveal; then the form
    // note and the card's fitting.
    void Label1_MouseUp(int index, int button, int shift, float x, float y);
    // Lays the meaning (Label9's caption) out as one label per character, up to
    // MeaningLineWidth, and places the phrase lines below it.
    void bmr();
    // The web dictionary page of the headword or of the phrase; the help page on word forms; the
    // phonetic chart.
    void Label16_Click();
    void Label14_Click();
    void LookLabel_Click();
    void Label5_Click();

    // ---- Meaning editor (lumeno/wordcard/form1_meaning_editor.cpp) ---------------------------
    // A click on the meaning opens the editor over it, the meaning selected.
    void WordChineseLabel_Click(int index);
    void Label9_Click();
    // Every loss of focus commits: the entry in the dictionary text, then the file, then the
    // card's meaning laid out again.
    void Text6_LostFocus();

    // ---- Controls: title, window buttons, tips and settings menu -----------------------------
    platform::forms::ControlArray<Label> Label10{this, "Label10"};
    Label Label2{this, "Label2"};
    CommandButton Command13{this, "Command13"};
    CommandButton Command12{this, "Command12"};
    platform::forms::ControlArray<CommandButton> Command7{this, "Command7"};

    // ---- Controls: the sentence ----------------------------------------------------------------
    PictureBox Picture4{this, "Picture4"};
    platform::forms::ControlArray<Label> Label1{this, "Label1"};
    platform::forms::Image Image1{this, "Image1"};
    platform::forms::Image Image2{this, "Image2"};
    platform::forms::Image Image3{this, "Image3"};
    platform::forms::Image Image4{this, "Image4"};
    CommandButton Command17{this, "Command17"};
    platform::forms::Frame Frame2{this, "Frame2"};
    Label Label4{this, "Label4"};
    platform::forms::TextBox Text2{this, "Text2"};
    PictureBox Picture3{this, "Picture3"};
    Label Label18{this, "Label18"};
    PictureBox Picture7{this, "Picture7"};

    // ---- Controls: number, count, pause, buttons, hint -----------------------------------------
    Label Label7{this, "Label7"};
    Label Label6{this, "Label6"};
    platform::forms::ControlArray<Label> Label20{this, "Label20"};
    Label Label12{this, "Label12"};
    Label Label13{this, "Label13"};
    platform::forms::ControlArray<Label> Label17{this, "Label17"};
    CommandButton Command5{this, "Command5"};
    CommandButton Command8{this, "Command8"};
    CommandButton Command10{this, "Command10"};
    CommandButton Command9{this, "Command9"};
    CommandButton Command4{this, "Command4"};
    CommandButton Command2{this, "Command2"};
    CommandButton Command1{this, "Command1"};
    platform::forms::Image Image5{this, "Image5"};
    Label Label3{this, "Label3"};

    // ---- Controls: panels hidden at first ------------------------------------------------------
    PictureBox Picture1{this, "Picture1"};          // word card
    platform::forms::Shape Shape1{this, "Shape1"};  // its frame
    Label Label16{this, "Label16"};                 // headword
    Label Label5{this, "Label5"};                   // phonetic
    Label Label9{this, "Label9"};                   // the meaning text, never shown
    platform::forms::ControlArray<Label> WordChineseLabel{this, "WordChineseLabel"};
    platform::forms::TextBox Text6{this, "Text6"};          // meaning editor
    Label Label14{this, "Label14"};                         // a phrase that begins with the word
    Label Label15{this, "Label15"};                         // its meaning
    PictureBox WordClickPicture{this, "WordClickPicture"};  // the form note's panel
    Label LookLabel{this, "LookLabel"};                     // the form note
    PictureBox Picture2{this, "Picture2"};                  // spelling panel
    platform::forms::TextBox Text1{this, "Text1"};
    PictureBox Picture11{this, "Picture11"};  // spelling input hint
    PictureBox Picture10{this, "Picture10"};  // spelling notice
    PictureBox Picture5{this, "Picture5"};    // recording panel
    platform::forms::Line Line2{this, "Line2"};
    platform::forms::ControlArray<CommandButton> Command18{this, "Command18"};
    CommandButton Command11{this, "Command11"};  // closes the recording panel
    PictureBox Picture9{this, "Picture9"};       // A-B hint
    PictureBox Picture8{this, "Picture8"};       // edit panel
    platform::forms::TextBox Text3{this, "Text3"};
    platform::forms::TextBox Text4{this, "Text4"};
    platform::forms::TextBox Text5{this, "Text5"};
    CommandButton Command14{this, "Command14"};          // "确定"
    CommandButton Command15{this, "Command15"};          // "取消"
    CommandButton ChangeCommand{this, "ChangeCommand"};  // closes the edit panel
    PictureBox SenTipPicture{this, "SenTipPicture"};     // last-sentence tip
    Label SenTipLabel{this, "SenTipLabel"};
    Label ThisLabel{this, "ThisLabel"};

    // ---- Controls: hidden state holders
    // ----------------------------------------------------------
    platform::forms::Frame Frame3{this, "Frame3"};
    platform::forms::OptionButton Option1{this, "Option1"};  // "显示英文": browse mode
    platform::forms::Frame Frame4{this, "Frame4"};
    platform::forms::OptionButton Option2{this, "Option2"};  // "显示中文"
    platform::forms::Frame Frame5{this, "Frame5"};
    platform::forms::OptionButton Option3{this, "Option3"};  // "显示生词": new words coloured
    platform::forms::Frame Frame6{this, "Frame6"};
    platform::forms::OptionButton Option4{this, "Option4"};  // "自动播放"
    Label SenEnglishTextLabel{this, "SenEnglishTextLabel"};

    // ---- Timers
    // ----------------------------------------------------------------------------------
    Timer Timer1{this, "Timer1"};  // repeat step after each play
    Timer Timer2{this, "Timer2"};  // focus into the spelling box after the opening
    Timer Timer3{this, "Timer3"};  // whole-sentence state of recall mode

    // ---- Word-sound upkeep (form1_upkeep.cpp) --------------------------------------------------
    // Tools for preparing the data, placed beyond the window's right edge where no user reaches
    // them. The sound-file fill copies each label's keyed word sound from "\wordsd\" to
    // "\words\" when it is missing there; the word sweep runs a reduced word card over every
    // word (or, with Ctrl held, turns each word's new-word mark over) and copies each card's
    // headword sound the same way. Nothing is reported.
    void Command3_Click();
    void Picture6_Click();
    CommandButton Command3{this, "Command3"};
    PictureBox Picture6{this, "Picture6"};

    // The recorder of the recording panel (opened by the load).
    platform::media::MciDevice* MMControl1() const { return recorder_.get(); }

  private:
    // ---- Word card and lookup (lumeno/wordcard/) ----------------------------------------------
    // Looks LookupWord up in the dictionary text: EntryPos, and the rest when something is found.
    void FindWordEntry();
    // The card's design and wiring (the constructor calls it).
    void LayOutWordCard();
    // The card's look when "微软雅黑" is installed.
    void AdjustWordCardForUiFont();
    // The steps of a release on a label.
    void ToggleNewWordMark(int index);
    void ShowWordCard(int index);
    void RevealWord(int index);
    void FitFormNote(int index);
    // Fills Label14 and Label15 with the phrase that begins at word label `index`, or empties them.
    void SearchPhrases(int index);
    // Plays the word sound named by Label16 and CardSoundName on the chosen engine's word player.
    void PlayWordSound();
    // The bottom of the last meaning character laid out.
    float MeaningBottom();
    // The word sweep's steps for label `index` (form1_upkeep.cpp).
    void SweepMark(int index);
    void SweepCard(int index);
    // The design of the upkeep controls (the constructor calls it).
    void LayOutUpkeep();
    // The word sound the sweep found at its last lookup ("" when it was missing).
    QString SweepSoundFile;

    QString LookupWord;
    int EntryPos = 0;
    int EntryEndPos = 0;
    QString EntryText;
    int PhoneticOpen = 0;
    int PhoneticClose = 0;
    QString CardSoundName;
    float MeaningLineWidth = 1800;
    int MeaningCharCount = 0;
    // The position of the "$" of the entry the card shows (0: none), which the meaning editor
    // rewrites in place.
    int CardEntryPos = 0;

    // Cuts SenRecord out of the lesson text between SenStartStar and SenEndStar.
    void CutRecord();
    // Cuts the record, shows it and plays it when the repeat count is above 0.
    void ShowAndPlayRecord();
    // The appearance adjustments made when "微软雅黑" is installed.
    void AdjustForUiFont();
    // The check picture of a switch that is on or off.
    static QString CheckPicture(bool on);
    // Sets the A-B hint and fits its panel to it.
    void SetABHint(const QString& text);
    // Shows or hides the Chinese line, the note and its prompt, and the cover the other way.
    void ShowChineseLine(bool shown);
    // The number of sentences of the lesson and the place of the saved sentence.
    void PlaceAtSavedSentence();

    // Window state.
    bool CtrlHeld = false;
    bool SenAutoPlay = false;
    int SenStartStar = 0;
    int SenEndStar = 0;
    int ABStep = 0;
    QString LastCardWord;
    QString SpellTarget;        // the letters of the sentence, lower case (the last check)
    QString SpellTyped;         // the letters typed, lower case (the last check)
    bool NoteTyped = false;     // the note box was changed since the record was last saved
    bool FillingNote = false;   // mkd is filling the note box
    bool NoteKeyboard = false;  // the note box has the keyboard focus
    float f = 1;                // the window's DPI factor

    // The current record and its fields.
    QString SenRecord;
    QString SenEnglish;
    QString SenEnglishToSave;
    QString SenScore;
    double BritishStart = 0, BritishEnd = 0, AmericanStart = 0, AmericanEnd = 0;
    double SenSpanStart = 0, SenSpanEnd = 0;

    std::unique_ptr<platform::media::MciDevice> recorder_;
    // The spelling box's sounds (made on first use; it lives and dies with the window object).
    std::unique_ptr<platform::media::InterfaceSound> sounds_;
    void PlayInterfaceSound(const QString& programPath);
};

// The window's single instance (made on first use, not loaded).
Form1& form1();

}  // namespace lumeno
