// lumeno::Form3: the mini play bar. A small borderless bar that stays above every other window,
// without a taskbar button and translucent if the learner likes, shows one sentence of the current
// lesson (the English words on one line, the Chinese below them) and reads the lesson aloud
// sentence by sentence, each a set number of times with a set pause, on into the next lesson. It
// has no visible buttons: a left press anywhere drags it, any other button pops up its menu.
//
// The bar keeps no file of its own: its settings are the captions of the main window's hidden
// labels Label11(0)–Label11(10), read when it loads and written back when it closes; its fonts
// between two openings are its public variables. Its procedures are defined by concern:
// form3_layout.cpp (design, menu, wiring), form3_load.cpp (opening, closing), form3_display.cpp
// (ShowSentence, the Chinese switch, the mouse), form3_play.cpp (reading, stepping, speeds) and
// form3_appearance.cpp (colours, fonts, translucency).
#pragma once

#include <QString>

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/timer.h"

namespace lumeno {

class Form3 : public platform::forms::Form {
  public:
    using Label = platform::forms::Label;
    using Menu = platform::forms::Menu;

    Form3();

    // ---- Public variables (they keep their values while the bar is unloaded) -----------------
    QString mcr;  // readings per sentence, as text
    QString mco;  // pause between two readings in seconds, as text
    // The fonts between two openings: sizes in points (0: none kept) and names ("" : none kept).
    float LastFontSize = 0;
    QString LastFontName;
    float LastChineseSize = 0;
    QString LastChineseName;
    // The bar's place when it last closed (twips).
    float LastLeft = 0;
    float LastTop = 0;

    // ---- Opening and closing (form3_load.cpp) -------------------------------------------------
    void Form_Load();
    // The session ends with the bar open: its settings are kept as its close keeps them.
    void Form_QueryUnload(int& cancel, int unloadMode);
    // Close: writes the settings back, stops the sound, keeps place and fonts, unloads.
    void Command3_Click();
    // "退出(&E) ": shows the main window, then closes the bar.
    void AR5_Click();
    // Gives the template word label and the Chinese line the kept fonts (a size that is not
    // positive or an empty name leaves that part as it is).
    void ApplyLastFonts();

    // ---- Showing a sentence (form3_display.cpp) ---------------------------------------------
    // Lays out CurrentRecord (its number in Label2, the count in Label3) and starts its reading.
    void ShowSentence();
    void Check1_Click();
    // "隐藏中文(&C)" / "显示中文(&C)".
    void AR8_Click();
    // "播放设置(&P) ": the reading settings dialog, modeless.
    void AR4_Click();
    // A press on a word, the Chinese or the background: drag (left button) or the menu.
    void Form_MouseDown(int button, int shift, float x, float y);

    // ---- Reading and stepping (form3_play.cpp) ------------------------------------------------
    void Command1_Click();  // next sentence
    void Command2_Click();  // previous sentence
    void Command4_Click();  // reads the current sentence from its start
    // The repeat step, woken by the main window's end watchers.
    void Timer1_Timer();
    // "朗读(&R) ": the sentence again with a fresh count.
    void AR6_Click();
    void NormalPlay_Click();
    void SlowPlay_Click();
    // What the main window's end watcher does to the bar when a reading has ended.
    void WakeAfterRead() { Timer1.setEnabled(true); }

    // ---- Colours, fonts, translucency (form3_appearance.cpp) --------------------------------
    void AR13_Click();  // "背景颜色"
    void AR12_Click();  // "字体颜色"
    void EnglishFont_Click();
    void ChineseFont_Click();
    void ResetFont_Click();  // "恢复默认"
    void AR16_Click();       // "界面半透明"

    // ---- Controls: what the bar shows ---------------------------------------------------------
    platform::forms::ControlArray<Label> Label1{this, "Label1"};  // word labels; 0 the template
    Label Label4{this, "Label4"};                                 // the Chinese line

    // ---- Controls: hidden holders (below the visible area) ------------------------------------
    Label Label2{this, "Label2"};                      // number of the current sentence
    Label Label3{this, "Label3"};                      // number of sentences of the lesson
    Label Label5{this, "Label5"};                      // "本课共有"
    Label Label6{this, "Label6"};                      // "句 "
    Label Label7{this, "Label7"};                      // "当前是第"
    Label Label8{this, "Label8"};                      // "|" in the English font
    Label Label9{this, "Label9"};                      // "单词" in the Chinese font
    platform::forms::CheckBox Check1{this, "Check1"};  // 1: the Chinese is shown
    platform::forms::CommandButton Command1{this, "Command1"};
    platform::forms::CommandButton Command2{this, "Command2"};
    platform::forms::CommandButton Command3{this, "Command3"};
    platform::forms::CommandButton Command4{this, "Command4"};
    platform::forms::Timer Timer1{this, "Timer1"};  // one-shot repeat step

    // ---- The pop-up menu (its top item AR1 is never shown itself) -----------------------------
    Menu AR1{this, "AR1"};
    Menu AR2{this, "AR2"};
    Menu AR3{this, "AR3"};
    Menu AR10{this, "AR10"};
    Menu AR6{this, "AR6"};
    Menu PlayRate{this, "PlayRate"};
    Menu NormalPlay{this, "NormalPlay"};
    Menu SlowPlay{this, "SlowPlay"};
    Menu AR9{this, "AR9"};
    Menu AR8{this, "AR8"};
    Menu AR4{this, "AR4"};
    Menu AR11{this, "AR11"};
    Menu AR13{this, "AR13"};
    Menu AR12{this, "AR12"};
    Menu AR14{this, "AR14"};
    Menu ytm{this, "ytm"};
    Menu FontBig{this, "FontBig"};
    Menu FontSmall{this, "FontSmall"};
    Menu SetFont{this, "SetFont"};
    Menu EnglishFont{this, "EnglishFont"};
    Menu ChineseFont{this, "ChineseFont"};
    Menu ResetFont{this, "ResetFont"};
    Menu AR15{this, "AR15"};
    Menu AR16{this, "AR16"};
    Menu AR7{this, "AR7"};
    Menu AR5{this, "AR5"};

    // The window's DPI factor (1 at 96 dpi).
    float dpiFactor() const { return f; }

  private:
    // Writes the bar's settings into Label11(0)–Label11(6).
    void WriteSettings();
    // Places word label `i` after the one before it (C4–C6); on a first placement also removes
    // its "|" (pulling it left) and a leading "☆" (C7, C8).
    void PlaceWordLabel(int i, bool firstPlacement);
    // Window width and height and the Chinese line's top (stage D); `relayout` after a font
    // change, which uses the same gaps for every Chinese font.
    void FitWindow(bool relayout);
    // Lays the shown words out again in the current fonts (after a font change); `recolour`
    // also gives every word label the template's text colour.
    void RelayoutAfterFontChange(bool recolour);
    // Cuts CurrentRecord between RecordStart and RecordEnd.
    void CutRecord();
    // The opacity that goes with the mark of "界面半透明".
    void ApplyTranslucency();

    QString CurrentRecord;
    int RecordStart = 0;
    int RecordEnd = 0;
    QString EnglishText;
    double ClipStart = 0;
    double ClipEnd = 0;
    int LabelIndex = 0;
    float f = 1;
};

// The bar's single instance (made on first use, not loaded).
Form3& form3();

}  // namespace lumeno
