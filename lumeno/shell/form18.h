// lumeno::Form18: a window that is never shown; it holds the pop-up menus of the study windows and
// their handlers. The study windows pop these menus up at the mouse (Form::popupMenu); the
// handlers act on the window concerned through the study-window table (study_windows.h), so an
// item of a window that has not registered does only its own part: its mark, its caption, the
// main window's settings labels and its messages.
//
// The marks and captions of the items are the program's state for as long as it runs (the
// maximised layout, the reading speed, the spelling boxes, the recall mode ...); the main window
// and the study windows set them as they load.
#pragma once

#include "platform/forms/form.h"
#include "platform/forms/menu.h"

namespace lumeno {

class Form18 : public platform::forms::Form {
  public:
    using Menu = platform::forms::Menu;

    Form18();

    // ---- Translation drill: "互译设置" ------------------------------------------------------
    Menu LySetMenu{this, "LySetMenu"};
    Menu OpenLyWrite{this, "OpenLyWrite"};
    Menu ClickMax{this, "ClickMax"};
    // ---- Sentence browse: "句子设置" --------------------------------------------------------
    Menu SenSetMenu{this, "SenSetMenu"};
    Menu SenRunMode{this, "SenRunMode"};
    Menu ChangeSen{this, "ChangeSen"};
    Menu SenFontSet{this, "SenFontSet"};
    Menu SenEnglishFont{this, "SenEnglishFont"};
    Menu SenChineseFont{this, "SenChineseFont"};
    Menu sgm{this, "sgm"};
    Menu SenResetFont{this, "SenResetFont"};
    Menu RecordPlay{this, "RecordPlay"};
    Menu OpenSenWrite{this, "OpenSenWrite"};
    // ---- Full-text browse: "全文设置" -------------------------------------------------------
    Menu AllSetMenu{this, "AllSetMenu"};
    Menu AllPlaySet{this, "AllPlaySet"};
    Menu SetFont{this, "SetFont"};
    Menu EnglishFont{this, "EnglishFont"};
    Menu ChineseFont{this, "ChineseFont"};
    Menu dgh{this, "dgh"};
    Menu ResetFont{this, "ResetFont"};
    Menu OpenWrite{this, "OpenWrite"};
    Menu ShowNum{this, "ShowNum"};
    Menu WinMax{this, "WinMax"};
    // ---- The play buttons of every study window: "右键菜单" ---------------------------------
    Menu RightMenu{this, "RightMenu"};
    Menu NormalPlay{this, "NormalPlay"};
    Menu SlowPlay{this, "SlowPlay"};
    // ---- Dictation test: "听写设置" ---------------------------------------------------------
    Menu WriteSetMenu{this, "WriteSetMenu"};
    Menu WriteShowChinexe{this, "WriteShowChinexe"};
    Menu PlayWordSound{this, "PlayWordSound"};
    Menu ShowPicture{this, "ShowPicture"};
    Menu LookWrite{this, "LookWrite"};
    Menu ClearResults{this, "ClearResults"};
    // ---- New-word browse: "单词浏览设置" ----------------------------------------------------
    Menu WordSetMenu{this, "WordSetMenu"};
    Menu WordPlayMode{this, "WordPlayMode"};
    Menu WordChineseLate{this, "WordChineseLate"};
    Menu SetColor{this, "SetColor"};

    // ---- Handlers, one per item (form18_items.cpp) -------------------------------------------
    void OpenLyWrite_Click();
    void ClickMax_Click();
    void SenRunMode_Click();
    void ChangeSen_Click();
    void SenEnglishFont_Click();
    void SenChineseFont_Click();
    void SenResetFont_Click();
    void RecordPlay_Click();
    void OpenSenWrite_Click();
    void AllPlaySet_Click();
    void EnglishFont_Click();
    void ChineseFont_Click();
    void ResetFont_Click();
    void OpenWrite_Click();
    void ShowNum_Click();
    void WinMax_Click();
    void NormalPlay_Click();
    void SlowPlay_Click();
    void WriteShowChinexe_Click();
    void PlayWordSound_Click();
    void ShowPicture_Click();
    void LookWrite_Click();
    void ClearResults_Click();
    void WordPlayMode_Click();
    void WordChineseLate_Click();
    void SetColor_Click();
};

// The menu holder's single instance (made and loaded on first touch, never shown).
Form18& form18();

}  // namespace lumeno
