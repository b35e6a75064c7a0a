// lumeno::Form13: the dictation test. The learner hears the sentences of the current lesson one at
// a time, the set number of times with the set pause, and types each word into its blank; hints
// on F3 to F9 cost points, and every completed sentence earns a score (100 down, at least 10)
// appended to the score history in its record. The lesson score and the progress curve of each
// sentence build on those histories.
//
// The window writes no file: its five settings are the captions of the main window's
// Label14(0)–Label14(4), read when it loads and written back when it unloads, and the lesson is
// the main window's kewen, into which each scored record is written back at its own place. The
// cells, blanks, phrases, lookups, hint bar, scores and curve come from the typing-drill engine
// (lumeno/drills); the window's procedures are thin calls into it. They are defined by concern:
// form13_layout.cpp (design and wiring), form13_load.cpp (opening, leaving, keys, small handlers),
// form13_step.cpp (stepping and write-back), form13_blanks.cpp (sentence layout),
// form13_check.cpp (typing check and score), form13_score.cpp (lesson score, clearing, curve),
// form13_hints.cpp (word completion, hints, phrases, lookup) and form13_play.cpp (read-aloud,
// repeat, spinners, start timer).
#pragma once

#include <QString>
#include <memory>

#include "lumeno/drills/drill_rules.h"
#include "platform/forms/bars_shapes.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/rich_text_box.h"
#include "platform/forms/timer.h"

namespace platform::media {
class InterfaceSound;
}

namespace lumeno {

class Form13 : public platform::forms::Form {
  public:
    using Label = platform::forms::Label;
    using CommandButton = platform::forms::CommandButton;
    using PictureBox = platform::forms::PictureBox;
    using Timer = platform::forms::Timer;
    template <class T>
    using Array = platform::forms::ControlArray<T>;

    Form13();
    ~Form13() override;

    // ---- Public variables (they keep their values while the window is unloaded) -------------
    float WriteLastLeft = 0;  // the window's place at the last ExitWrite (twips)
    float WriteLastTop = 0;

    // ---- Opening and leaving, keys, small handlers (form13_load.cpp) --------------------------
    void Form_Load();
    void Form_Unload(int& cancel);
    // Leaves for the next lesson: shows the main window, stops the sentence, keeps the place and
    // unloads.
    void ExitWrite();
    void Command7_Click(int index);
    void Command13_Click();
    void Command14_Click();
    void Command4_MouseDown(int button, int shift, float x, float y);
    void Label11_Click(int index);
    void Image2_Click(int index);
    void Form_KeyDown(int& keyCode, int shift);
    void Form_MouseDown(int button, int shift, float x, float y);
    void Form_MouseMove(int button, int shift, float x, float y);
    void Picture3_MouseDown(int button, int shift, float x, float y);

    // ---- Stepping and write-back (form13_step.cpp) ------------------------------------------
    void Command1_Click();  // next sentence
    void Command2_Click();  // previous sentence
    void Command5_Click();  // redo
    void Command19_Click();
    void ThisLabel_Click();  // back to sentence 1
    void Command1_MouseMove(int button, int shift, float x, float y);
    void RichTextBox4_LostFocus();
    // Writes the current record back into the lesson text at its own place.
    void SaveSentenceRecord();

    // ---- Sentence layout (form13_blanks.cpp) ------------------------------------------------
    void BuildBlanks();
    void ResetHints();
    void MarkCurrentWord();
    void RefreshHints();

    // ---- Typing check and score (form13_check.cpp) ------------------------------------------
    void Text1_KeyPress(int& keyAscii);
    void CheckTyping();
    void Command15_Click();
    void Command15_MouseDown(int button, int shift, float x, float y);
    void Command15_MouseUp(int button, int shift, float x, float y);
    void Timer2_Timer();
    void Timer3_Timer();

    // ---- Lesson score, clearing, curve (form13_score.cpp) -----------------------------------
    void SumLessonScore();
    // Every score history of the lesson back to "000" (the main window reopens the window).
    void ClearAll();
    void DrawProgressCurve();
    void Command11_Click();

    // ---- Word completion, hints, phrases, lookup (form13_hints.cpp) -------------------------
    void Text1_Change();
    void ShowHint();
    void Label14_Click(int index);
    void FindPhraseEntry();
    void LayOutHintBar();
    void FindWordEntry();
    void Label1_MouseDown(int index, int button, int shift, float x, float y);

    // ---- Read-aloud and repeat (form13_play.cpp) --------------------------------------------
    void Command4_Click();
    void Timer1_Timer();
    void Command6_Click();
    void Command8_Click();
    void Command10_Click();
    void Command9_Click();
    void Timer6_Timer();
    // What the main window's end watcher does to this window when a play has ended.
    void WakeAfterRead() { Timer1.setEnabled(true); }

    // ---- Controls: heading and window buttons -------------------------------------------------
    Array<Label> Label11{this, "Label11"};
    Label Label9{this, "Label9"};  // this sentence's score
    CommandButton Command14{this, "Command14"};
    CommandButton Command13{this, "Command13"};
    Array<CommandButton> Command7{this, "Command7"};

    // ---- Controls: the sentence --------------------------------------------------------------
    PictureBox Picture4{this, "Picture4"};
    Array<Label> Label1{this, "Label1"};
    Array<platform::forms::Line> Line1{this, "Line1"};
    PictureBox Picture5{this, "Picture5"};  // the mark in the current blank
    Array<Label> Label10{this, "Label10"};
    Label Label19{this, "Label19"};  // the typed text, measured

    // ---- Controls: hint row, Chinese line and hint bar ---------------------------------------
    Array<platform::forms::Image> Image2{this, "Image2"};
    Array<Label> Label14{this, "Label14"};
    Label Label4{this, "Label4"};  // the Chinese sentence
    PictureBox Picture7{this, "Picture7"};
    platform::forms::Frame Frame4{this, "Frame4"};
    Array<Label> Label3{this, "Label3"};
    PictureBox Picture8{this, "Picture8"};  // the whole-sentence hint

    // ---- Controls: typing --------------------------------------------------------------------
    platform::forms::TextBox Text1{this, "Text1"};
    PictureBox Picture2{this, "Picture2"};  // next-sentence prompt
    Label Label16{this, "Label16"};
    PictureBox Picture10{this, "Picture10"};  // "按空格继续"
    PictureBox Picture11{this, "Picture11"};  // the wrong-word mark

    // ---- Controls: counters, repeat, buttons --------------------------------------------------
    Label Label7{this, "Label7"};  // sentence number
    Label Label6{this, "Label6"};  // number of sentences
    Array<Label> Label20{this, "Label20"};
    Label Label12{this, "Label12"};  // read count
    Label Label13{this, "Label13"};  // pause in seconds
    CommandButton Command6{this, "Command6"};
    CommandButton Command8{this, "Command8"};
    CommandButton Command10{this, "Command10"};
    CommandButton Command9{this, "Command9"};
    CommandButton Command5{this, "Command5"};
    CommandButton Command15{this, "Command15"};
    CommandButton Command19{this, "Command19"};
    CommandButton Command4{this, "Command4"};
    CommandButton Command2{this, "Command2"};
    CommandButton Command1{this, "Command1"};

    // ---- Controls: last-sentence tip and curve panel ------------------------------------------
    PictureBox SenTipPicture{this, "SenTipPicture"};
    Label SenTipLabel{this, "SenTipLabel"};
    Label ThisLabel{this, "ThisLabel"};
    PictureBox Picture3{this, "Picture3"};  // the curve panel
    PictureBox Picture1{this, "Picture1"};  // its plot
    Array<platform::forms::Shape> Shape1{this, "Shape1"};
    Array<platform::forms::Line> Line2{this, "Line2"};
    Array<Label> Label8{this, "Label8"};
    CommandButton Command11{this, "Command11"};
    platform::forms::CheckBox Check1{this, "Check1"};  // show the curve after a sentence

    // ---- Controls: state holders outside the visible window ----------------------------------
    PictureBox Picture9{this, "Picture9"};
    platform::forms::CheckBox Check3{this, "Check3"};  // the Chinese is shown
    Label Label18{this, "Label18"};                    // the lesson score
    platform::forms::Frame Frame3{this, "Frame3"};
    platform::forms::RichTextBox RichTextBox4{this, "RichTextBox4"};  // the note for the write-back
    PictureBox Picture6{this, "Picture6"};                            // the word card (never shown)

    // ---- Timers
    // ----------------------------------------------------------------------------------
    Timer Timer1{this, "Timer1"};  // repeat step after each play
    Timer Timer2{this, "Timer2"};  // holding the fill button
    Timer Timer3{this, "Timer3"};  // filling word after word
    Timer Timer6{this, "Timer6"};  // one second after the opening

    // ---- Read by the tests and the menus ------------------------------------------------------
    int WordCount = 0;
    double WordValue = 0;
    int CurrentWord = 0;
    int SentenceCount = 0;
    int LetterHintCount = 0;
    drills::DrillCosts Costs;
    drills::WordLookup Lookup;
    drills::PhraseFound Phrase;

  private:
    // The appearance adjustments made when "微软雅黑" is installed.
    void AdjustForUiFont();
    // Cuts CurrentRecord out between RecordStart and RecordEnd.
    void CutRecord();
    // Counts the "*" up to RecordStart into Label7.
    void CountSentenceNumber();
    // Shows the Chinese line of the current sentence (F10 and the "已关闭" notice).
    void RevealChinese();
    // The completion steps of a sentence whose last blank was filled.
    void CompleteSentence();
    // The word-complete display of the current word.
    void ShowWordComplete();
    // Plays the current word's sound (the lookup has run).
    void PlayCurrentWordSound();
    // The repeat timer's interval for the pause now shown.
    int PauseInterval() const;
    void PlayInterfaceSound(const QString& programPath);
    bool SentenceComplete() const { return CurrentWord >= Label1.count(); }

    float k = 1;  // the window's DPI factor
    int HintKind = 0;
    int InputSource = 0;
    int FillRepeatTicks = 0;
    bool WordLookedUp = false;

    // The sentence cursor.
    int RecordStart = 0;
    int RecordEnd = 0;
    QString CurrentRecord;

    // The current record's fields.
    QString SentenceText;
    QString RecordEnglish;
    QString RecordScore;
    double BritishStart = 0, BritishEnd = 0, AmericanStart = 0, AmericanEnd = 0;

    std::unique_ptr<platform::media::InterfaceSound> sounds_;
};

// The window's single instance (made on first use, not loaded).
Form13& form13();

}  // namespace lumeno
