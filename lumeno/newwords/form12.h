// lumeno::Form12: the new-word browse. It walks through the words marked "☆" in the current
// lesson, one card at a time: the word as the dictionary writes it, its phonetic, its meaning
// (masked until revealed while the delayed meaning is on) and the sentence it comes from, with the
// word in the mark colour. The word is read the set number of times with its pause, then its
// sentence, and in automatic mode the window then moves on by itself; a box below the card lets
// the learner spell the word from memory.
//
// The window keeps no file of its own: its settings are the captions of the main window's hidden
// labels Label18(0)–Label18(7), read when it loads and written back by ExitKey. Its procedures are
// defined by concern: form12_layout.cpp (design and wiring), form12_window.cpp (opening, closing,
// number boxes, switches, keys), form12_card.cpp (ShowWordCard), form12_stepping.cpp (stepping
// and the timed reading) and form12_spelling.cpp (the spelling box).
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "lumeno/dictionary/word_dictionary.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/move_gate.h"
#include "platform/forms/timer.h"

namespace platform::media {
class InterfaceSound;
}

namespace lumeno {

class Form12 : public platform::forms::Form {
  public:
    using Label = platform::forms::Label;
    using CommandButton = platform::forms::CommandButton;
    using PictureBox = platform::forms::PictureBox;

    Form12();
    ~Form12() override;

    // ---- Public variables (they keep their values while the window is unloaded) --------------
    QString nys;            // the meaning of the word or phrase on the card, unmasked
    double wPlayNum = 0;    // readings of the current word counted so far
    float KeyLastLeft = 0;  // the window's place when ExitKey last ran (twips)
    float KeyLastTop = 0;

    // ---- Opening, closing, settings (form12_window.cpp) --------------------------------------
    void Form_Load();
    // Leaves the window: settings back into Label18, sound halted, place kept, unloaded.
    void ExitKey();
    // Switches between automatic and manual play.
    void SetWordRead();
    // Lets the learner choose the colour of the new word in its sentence.
    void Command3_Click();
    void Form_KeyDown(int& keyCode, int shift);
    void Command7_Click(int index);
    void Command11_Click();
    void Command4_MouseDown(int button);
    void Command1_MouseMove();
    void Form_MouseMove();
    void Label1_Click();
    void Label4_Click();
    void Label5_Click();
    // A mouse down on number box `box` (6 to 9) with `button`.
    void NumberBox_MouseDown(int box, int button);
    void NumberBox_MouseMove(int box);

    // ---- The card (form12_card.cpp) -----------------------------------------------------------
    void ShowWordCard();

    // ---- Stepping and reading (form12_stepping.cpp) -------------------------------------------
    void Command1_Click();   // next word
    void Command2_Click();   // previous word
    void iot();              // shows the current word
    void ThisLabel_Click();  // back to the first word
    void Command4_Click();   // reads the sentence
    void Command5_Click();   // reads the word
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    // What the main window's end watcher does to the window when a sentence reading has ended.
    void WakeAfterRead() { Timer2.setEnabled(true); }

    // ---- The spelling box (form12_spelling.cpp) -----------------------------------------------
    void Text3_Change();
    void Text3_KeyPress(int& keyAscii);
    // Enter on a typed word: right goes on to the next word with the right sound; wrong selects
    // the text from its first wrong letter and plays the wrong sound.
    void CheckSpelling();
    // Selects the spelling box's text from its first letter that differs from the headword, and
    // plays the wrong sound.
    void MarkWrongSpelling();

    // ---- Controls -----------------------------------------------------------------------------
    platform::forms::ControlArray<Label> Label10{this, "Label10"};  // heads, count line, measures
    Label Label1{this, "Label1"};                                   // the headword
    Label Label4{this, "Label4"};                                   // the phonetic
    Label Label5{this, "Label5"};                                   // the meaning
    Label Label11{this, "Label11"};                                 // N
    Label Label12{this, "Label12"};                                 // M
    platform::forms::ControlArray<Label> Label3{this, "Label3"};    // sentence tokens; 0 template
    Label Label2{this, "Label2"};                                   // the sentence's Chinese
    Label Label6{this, "Label6"};                                   // word readings
    Label Label7{this, "Label7"};                                   // word pause
    Label Label8{this, "Label8"};                                   // sentence readings
    Label Label9{this, "Label9"};                                   // sentence pause
    PictureBox Picture1{this, "Picture1"};                          // tooltip of the boxes
    Label Label14{this, "Label14"};
    platform::forms::Frame Frame1{this, "Frame1"};  // the spelling box's frame
    CommandButton Command5{this, "Command5"};       // "读词"
    CommandButton Command4{this, "Command4"};       // "读句子"
    CommandButton Command11{this, "Command11"};     // "设置"
    CommandButton Command2{this, "Command2"};       // "上一词"
    CommandButton Command1{this, "Command1"};       // "下一词" / "下一课" / "首词"
    platform::forms::ControlArray<CommandButton> Command7{this, "Command7"};
    PictureBox SenTipPicture{this, "SenTipPicture"};
    Label SenTipLabel{this, "SenTipLabel"};
    Label ThisLabel{this, "ThisLabel"};
    Label Label16{this, "Label16"};
    platform::forms::CheckBox Check1{this, "Check1"};  // delayed meaning
    CommandButton Command3{this, "Command3"};          // entry of the colour choice
    Label Label13{this, "Label13"};                    // "拼写单词："
    platform::forms::TextBox Text3{this, "Text3"};     // the spelling box
    PictureBox Picture2{this, "Picture2"};             // the line under the box
    PictureBox Image2{this, "Image2"};                 // the mark at its right end
    platform::forms::ControlArray<PictureBox> Picture7{this, "Picture7"};  // (10): right panel
    platform::forms::TextBox Text2{this, "Text2"};  // the next marked word with its separator
    platform::forms::TextBox Text4{this, "Text4"};  // size of the word's sound file
    platform::forms::Timer Timer1{this, "Timer1"};  // word pause
    platform::forms::Timer Timer2{this, "Timer2"};  // sentence pause
    platform::forms::Timer Timer3{this, "Timer3"};  // focus once after opening
    platform::forms::Timer Timer4{this, "Timer4"};  // length of one reading of the word

    // The window's DPI factor (1 at 96 dpi).
    float dpiFactor() const { return DpiFactor; }
    // Position in the lesson text of the current word's "☆" (for tests of the stepping).
    int currentMark() const { return CurrentMark; }

  private:
    void PlayInterfaceSound(const QString& programPath);
    // Places Label12 by its width.
    void PlaceWordNumber();
    // Every control but the word, phonetic, tokens and number boxes in "微软雅黑".
    void SubstituteFonts();
    // Both pause timers from their boxes.
    void SetPauseIntervals();
    // The automatic mode's step to the next word, made at the gate: it waits while the spelling
    // box holds letters typed for this word and the keyboard, and is made then only if the
    // learner has not moved meanwhile.
    void StepOnByItself();
    // The spelling box's hold, registered once for the window's life.
    std::vector<platform::forms::MoveGate::Registration> Holds_;

    float DpiFactor = 1;
    int CurrentMark = 0;
    int NextMark = 0;
    QString MarkedWord;
    QString SenEnglish;
    double SenStart = 0;
    double SenEnd = 0;
    QString LookupKey;
    WordEntry Entry;
    QString SoundWord;
    std::unique_ptr<platform::media::InterfaceSound> sounds_;
};

// The window's single instance.
Form12& form12();

}  // namespace lumeno
