// lumeno::Form8: the sentence fill-in drill. One sentence of the current lesson at a time shows as
// word and separator cells in which the new words (or every word) are blanks; the learner types
// the missing words into the typing box while the sentence plays with its repeats and gap, with
// key, right and wrong sounds, seven hints that cost points, a fill button, and steps on through
// the lesson. A sentence is scored only in test mode with every word a blank, and the score stays
// in memory: the drill writes nothing into the lesson.
//
// The window writes no file: its settings are the captions of the main window's Label9(0)–(12)
// (section "听写练习"), read when it loads and written back when the blank mode or a hint switch
// changes and when it unloads. The cells, phrases, lookups, hint bar and curve come from the
// typing-drill engine (lumeno/drills). The procedures are defined by concern: form8_layout.cpp
// (design and wiring), form8_load.cpp (opening, leaving, settings panel, spinners, keys),
// form8_blanks.cpp (the record shown as cells, cell clicks, hint labels and switches),
// form8_check.cpp (typing check, key sounds, fill button), form8_hints.cpp (hints, word lookup,
// word sound, automatic hints, scores) and form8_step.cpp (next, previous, first, read-aloud,
// repeat, timers).
#pragma once

#include <QString>
#include <array>
#include <memory>

#include "lumeno/drills/drill_rules.h"
#include "platform/forms/bars_shapes.h"
#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/timer.h"

namespace platform::media {
class InterfaceSound;
}

namespace lumeno {

class Mmedia;

class Form8 : public platform::forms::Form {
  public:
    using Label = platform::forms::Label;
    using CommandButton = platform::forms::CommandButton;
    using PictureBox = platform::forms::PictureBox;
    using OptionButton = platform::forms::OptionButton;
    using Timer = platform::forms::Timer;
    template <class T>
    using Array = platform::forms::ControlArray<T>;

    Form8();
    ~Form8() override;

    // ---- Public variables (they keep their values while the window is unloaded) -------------
    float WordLastLeft = 0;  // the window's place at the last ExitWord (twips)
    float WordLastTop = 0;

    // ---- Opening and leaving, settings panel, spinners, keys (form8_load.cpp) -----------------
    void Form_Load();
    void Form_Unload(int& cancel);
    // Leaves for the next lesson: shows the main window, stops the sentence, keeps the place and
    // unloads.
    void ExitWord();
    void Command7_Click(int index);
    void Command14_Click();
    void Command3_Click();
    void Command13_Click();
    void Option1_MouseUp(int button, int shift, float x, float y);
    void Option2_MouseUp(int button, int shift, float x, float y);
    void Check3_MouseUp(int button, int shift, float x, float y);
    void Command6_Click();
    void Command8_Click();
    void Command10_Click();
    void Command9_Click();
    void Form_MouseDown(int button, int shift, float x, float y);
    void Form_MouseMove(int button, int shift, float x, float y);
    void Form_KeyDown(int& keyCode, int shift);

    // ---- The record as cells, cell clicks, hint labels and switches (form8_blanks.cpp) --------
    void hbs();
    void BuildBlanks();
    void Label1_MouseDown(int index, int button, int shift, float x, float y);
    void Label14_Click(int index);
    void Label14_DblClick(int index);
    void Image2_MouseUp(int index, int button, int shift, float x, float y);

    // ---- Typing check, key sounds, fill button (form8_check.cpp) -------------------------------
    void Text1_KeyPress(int& keyAscii);
    void Text1_Change();
    void CheckTyping();
    void Command15_Click();
    void Command15_MouseDown(int button, int shift, float x, float y);
    void Command15_MouseUp(int button, int shift, float x, float y);
    void Timer2_Timer();
    void Timer3_Timer();
    void Command17_Click();
    void ResetHints();
    void MarkCurrentBlank();

    // ---- Hints, word lookup, word sound, scores (form8_hints.cpp) ------------------------------
    void ShowHint();
    void LookUpWord();
    void Timer6_Timer();
    void ShowAutoHints();
    void FindPhraseEntry();
    void LayOutHintBar();
    void SumLessonScore();
    void DrawScoreCurve();

    // ---- Next, previous, first, read-aloud, repeat, timers (form8_step.cpp) -------------------
    void Command1_Click();   // next sentence
    void Command2_Click();   // previous sentence
    void ThisLabel_Click();  // back to the first sentence
    void Command4_Click();   // read aloud
    void Command5_Click();   // redo
    void Timer1_Timer();
    void Timer7_Timer();
    void Timer9_Timer();
    void Label11_Click(int index);
    void Command1_MouseMove(int button, int shift, float x, float y);
    void Command4_MouseDown(int button, int shift, float x, float y);
    // What the main window's end watcher does to this window when a play has ended.
    void WakeAfterRead() { Timer1.setEnabled(true); }

    // ---- Controls: heading and window buttons -------------------------------------------------
    Array<Label> Label11{this, "Label11"};
    Array<Label> Label10{this, "Label10"};
    Array<CommandButton> Command7{this, "Command7"};
    CommandButton Command14{this, "Command14"};  // the settings panel
    CommandButton Command13{this, "Command13"};  // the tips window

    // ---- Controls: the settings panel ----------------------------------------------------------
    PictureBox Picture7{this, "Picture7"};
    CommandButton Command3{this, "Command3"};
    platform::forms::Frame Frame6{this, "Frame6"};
    OptionButton Option1{this, "Option1"};             // "写生词"
    OptionButton Option2{this, "Option2"};             // "写整句"
    platform::forms::CheckBox Check3{this, "Check3"};  // "显示中文句子"

    // ---- Controls: the sentence ----------------------------------------------------------------
    PictureBox Picture4{this, "Picture4"};  // the white margin strip
    Array<Label> Label1{this, "Label1"};
    Array<platform::forms::Line> Line1{this, "Line1"};
    PictureBox Picture5{this, "Picture5"};  // the mark in the current blank
    Label Label19{this, "Label19"};         // the typed text, measured

    // ---- Controls: hint labels and switches, Chinese line, hint row ----------------------------
    Array<platform::forms::Image> Image2{this, "Image2"};
    Array<Label> Label14{this, "Label14"};
    Label Label4{this, "Label4"};           // the Chinese sentence
    PictureBox Picture6{this, "Picture6"};  // the hint row
    platform::forms::Frame Frame4{this, "Frame4"};
    Array<Label> Label3{this, "Label3"};
    PictureBox Picture2{this, "Picture2"};  // the sentence hint

    // ---- Controls: typing
    // ------------------------------------------------------------------------
    platform::forms::TextBox Text1{this, "Text1"};
    PictureBox Picture10{this, "Picture10"};  // "按空格继续"
    PictureBox Picture11{this, "Picture11"};  // the wrong mark
    platform::forms::Image Image1{this, "Image1"};
    platform::forms::Frame Frame5{this, "Frame5"};  // the completion prompt
    Label Label16{this, "Label16"};

    // ---- Controls: counters, spinners, buttons ------------------------------------------------
    Label Label7{this, "Label7"};  // sentence number
    Label Label6{this, "Label6"};  // number of sentences
    Array<Label> Label20{this, "Label20"};
    Label Label12{this, "Label12"};  // repeat count
    Label Label13{this, "Label13"};  // gap in seconds
    CommandButton Command6{this, "Command6"};
    CommandButton Command8{this, "Command8"};
    CommandButton Command10{this, "Command10"};
    CommandButton Command9{this, "Command9"};
    CommandButton Command5{this, "Command5"};    // "重做"
    CommandButton Command15{this, "Command15"};  // "填写"
    CommandButton Command17{this, "Command17"};  // its look-alike, next sentence
    CommandButton Command4{this, "Command4"};    // "朗读"
    CommandButton Command2{this, "Command2"};    // "上一句"
    CommandButton Command1{this, "Command1"};    // "下一句"

    // ---- Controls: last-sentence tip -----------------------------------------------------------
    PictureBox SenTipPicture{this, "SenTipPicture"};
    Label SenTipLabel{this, "SenTipLabel"};
    Label ThisLabel{this, "ThisLabel"};

    // ---- Controls beyond the right edge: value holders, never seen ----------------------------
    Array<platform::forms::Frame> Frame7{this, "Frame7"};  // one per hint switch
    Array<OptionButton> Option5{this, "Option5"};          // hint switches 3 to 9
    platform::forms::Frame Frame2{this, "Frame2"};
    OptionButton Option3{this, "Option3"};          // "练习模式"
    OptionButton Option4{this, "Option4"};          // "测试模式"
    platform::forms::Frame Frame1{this, "Frame1"};  // "本课得分", "本句得分"
    Label Label9{this, "Label9"};                   // this sentence's score
    Label Label18{this, "Label18"};                 // the lesson score
    PictureBox Picture3{this, "Picture3"};          // the curve panel
    PictureBox Picture1{this, "Picture1"};          // its plot
    Array<platform::forms::Shape> Shape1{this, "Shape1"};
    Array<platform::forms::Line> Line2{this, "Line2"};
    Array<Label> Label8{this, "Label8"};
    CommandButton Command16{this, "Command16"};  // the A-B button, always disabled

    // ---- Timers ------------------------------------------------------------------------------
    Timer Timer1{this, "Timer1"};  // repeat after each play
    Timer Timer2{this, "Timer2"};  // holding the fill button
    Timer Timer3{this, "Timer3"};  // filling word after word
    Timer Timer6{this, "Timer6"};  // the word sound of the automatic sound hint
    Timer Timer7{this, "Timer7"};  // reading a new sentence aloud
    Timer Timer9{this, "Timer9"};  // the focus to the typing box after the opening

    // ---- Window state (read by the tests) -------------------------------------------------------
    int FillMode = 0;  // 1: only the new words are blanks; 0: every word
    int SenCount = 0;
    int RecordStart = 0;
    int RecordEnd = 0;
    int NewWordPos = 0;
    QString CurrentRecord;
    QString SentenceText;
    QString ScoreHistory;
    int WordCount = 0;
    double BlankWeight = 0;
    int CurrentBlank = 0;
    int HintKey = 0;
    int LettersShown = 0;
    bool WordLookedUp = false;
    int FillHoldTicks = 0;
    // WrongCost, FillCost and the seven hint costs.
    drills::DrillCosts Costs;
    drills::WordLookup Lookup;
    drills::PhraseFound Phrase;

  private:
    // The appearance adjustments made when "微软雅黑" is installed.
    void AdjustForUiFont();
    // The Chinese line or its mask, as Check3 says.
    void ShowChineseByCheckBox();
    // Shows the Chinese line without changing the check box (F10, a click on the mask).
    void RevealChinese();
    // The blank mode chosen by an option button or F11: stored at once, the sentence rebuilt.
    void ChangeFillMode(int mode);
    // Cuts CurrentRecord out between RecordStart and RecordEnd.
    void CutRecord();
    // The record around the "☆" at `pos` (1-based) becomes current.
    void TakeRecordAround(int pos);
    // The Chinese line's mask, the Chinese line and the hint row below it.
    void LayOutChineseLine(const QString& chinese);
    // The completion steps of a sentence whose last blank was filled.
    void CompleteSentence();
    // Plays `file` (a program path) on effect player `which`, reopened so it restarts.
    void PlayEffect(int which, const QString& file);
    void PlayInterfaceSound(const QString& programPath);
    // Shows the check picture of hint switch `index` when the file is there.
    void ShowCheckImage(int index, bool checked);
    // The repeat timer's interval for the gap now shown.
    int GapInterval() const;
    bool SentenceComplete() const { return CurrentBlank >= Label1.count(); }
    QString BlankText() const { return Label1(CurrentBlank).caption(); }

    float k = 1;  // the window's DPI factor
    bool loading_ = false;
    std::array<std::unique_ptr<Mmedia>, 2> EffectPlayer;
    std::unique_ptr<platform::media::InterfaceSound> sounds_;
};

// The window's single instance (made on first use, not loaded).
Form8& form8();

}  // namespace lumeno
