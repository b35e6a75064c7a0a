// Didede::Form2, the never-shown holder of the main window's pop-up menus.
//
// Fifteen top-level menus, in the order of the holder's menu bar: one settings menu for each study
// mode that has settings, the play buttons' right-click menu, and the context menus of a word and
// of the word list. The tree is built in the constructor, one file per group of menus
// (form2_mode_menus.cpp, form2_test_menus.cpp, form2_full_text_menu.cpp, form2_word_menus.cpp);
// the load (form2_load.cpp) names the notebooks and gives every choice list its radio mark.
//
// A choice list is a menu array whose items are the alternatives of one setting, one of them
// ticked with a bullet; each has a remembered index `<List>Index`, 0 at every start and never
// saved, that its own handler moves with MoveTick. The handlers of the read counts and intervals
// (form2_read_settings.cpp), the speeds (form2_speed.cpp) and the show switches
// (form2_switches.cpp) write the main window's state directly; an item whose handler is not built
// yet does nothing when chosen.
#pragma once

#include <QList>
#include <QStringList>
#include <QtGlobal>

#include "platform/forms/control_array.h"
#include "platform/forms/form.h"
#include "platform/forms/menu.h"
#include "platform/forms/timer.h"

namespace Didede {

class Form2 : public platform::forms::Form {
  public:
    Form2();

    using Menu = platform::forms::Menu;
    using MenuArray = platform::forms::ControlArray<Menu>;

    // The load: notebook names, then the radio marks of every choice list.
    void Form_Load();
    // Gives the entry at `position` of `submenu` (counted over the entries shown, separators
    // included) the radio mark, with `item`'s caption; its tick and its handler stay as they are.
    void MakeRadioItem(Menu& submenu, Menu& item, int position);
    // The tick step of a choice list: untick every item (unless `untickAll` is false), tick item
    // `index`, untick the remembered item, tick item `index` again and remember it.
    static void MoveTick(MenuArray& list, int index, qint16& remembered, bool untickAll = true);
    // How many radio marks the last load gave (one per MakeRadioItem call).
    int radioMarkCalls() const { return radioMarkCalls_; }

    // ---- 0 "跟读对比": the word-study mode ----------------------------------------------------
    Menu RecordSet{this, QStringLiteral("RecordSet")};
    MenuArray WordLate{this, QStringLiteral("WordLate")};
    Menu RecordSetLine{this, QStringLiteral("RecordSetLine")};
    Menu WordReadNum{this, QStringLiteral("WordReadNum")};
    MenuArray WordReadNumSet{this, QStringLiteral("WordReadNumSet")};
    Menu WordIntTime{this, QStringLiteral("WordIntTime")};
    MenuArray WordIntTimeSet{this, QStringLiteral("WordIntTimeSet")};
    Menu vju{this, QStringLiteral("vju")};
    Menu RecordModeRead{this, QStringLiteral("RecordModeRead")};
    MenuArray RecordModeReadSet{this, QStringLiteral("RecordModeReadSet")};
    Menu RecordReadTime{this, QStringLiteral("RecordReadTime")};
    MenuArray RecordReadTimeSet{this, QStringLiteral("RecordReadTimeSet")};
    Menu mbn{this, QStringLiteral("mbn")};
    Menu RecordPlayRate{this, QStringLiteral("RecordPlayRate")};
    MenuArray RecordSpeedSet{this, QStringLiteral("RecordSpeedSet")};
    Menu WordToolColor{this, QStringLiteral("WordToolColor")};
    MenuArray SelectPlayMode{this, QStringLiteral("SelectPlayMode")};
    MenuArray RecordModeSet{this, QStringLiteral("RecordModeSet")};

    // ---- 1 "迷你模式设置": the mini window ----------------------------------------------------
    Menu MiniSet{this, QStringLiteral("MiniSet")};
    Menu MiniBack{this, QStringLiteral("MiniBack")};
    Menu MiniNext{this, QStringLiteral("MiniNext")};
    Menu MiniPlay{this, QStringLiteral("MiniPlay")};
    Menu MiniSetLine1{this, QStringLiteral("MiniSetLine1")};
    Menu MiniPause{this, QStringLiteral("MiniPause")};
    Menu MiniPlayMode{this, QStringLiteral("MiniPlayMode")};
    MenuArray LessonReturnSet{this, QStringLiteral("LessonReturnSet")};
    Menu MiniSetLine2{this, QStringLiteral("MiniSetLine2")};
    Menu MiniModeRead{this, QStringLiteral("MiniModeRead")};
    MenuArray MiniModeReadSet{this, QStringLiteral("MiniModeReadSet")};
    Menu MiniReadTime{this, QStringLiteral("MiniReadTime")};
    MenuArray MiniReadTimeSet{this, QStringLiteral("MiniReadTimeSet")};
    Menu MiniPlayRate{this, QStringLiteral("MiniPlayRate")};
    MenuArray MiniSpeedSet{this, QStringLiteral("MiniSpeedSet")};
    Menu MiniSetLine3{this, QStringLiteral("MiniSetLine3")};
    Menu MiniChinese{this, QStringLiteral("MiniChinese")};
    Menu MinFont{this, QStringLiteral("MinFont")};
    MenuArray MiniSize{this, QStringLiteral("MiniSize")};
    MenuArray MiniExit{this, QStringLiteral("MiniExit")};

    // ---- 2 "逆向听写设置": reverse dictation --------------------------------------------------
    Menu BackSet{this, QStringLiteral("BackSet")};
    MenuArray BackWriteModeSet{this, QStringLiteral("BackWriteModeSet")};
    Menu BackSetLine{this, QStringLiteral("BackSetLine")};
    Menu BackTestCase{this, QStringLiteral("BackTestCase")};
    MenuArray BackTestSet{this, QStringLiteral("BackTestSet")};
    Menu BackCueOrder{this, QStringLiteral("BackCueOrder")};
    MenuArray BackOrderNum{this, QStringLiteral("BackOrderNum")};
    MenuArray SetBackPass{this, QStringLiteral("SetBackPass")};
    MenuArray SetPass{this, QStringLiteral("SetPass")};
    Menu BackModeRead{this, QStringLiteral("BackModeRead")};
    MenuArray BackModeReadSet{this, QStringLiteral("BackModeReadSet")};
    Menu BackReadTime{this, QStringLiteral("BackReadTime")};
    MenuArray BackReadTimeSet{this, QStringLiteral("BackReadTimeSet")};
    Menu BackPlayRate{this, QStringLiteral("BackPlayRate")};
    MenuArray BackSpeedSet{this, QStringLiteral("BackSpeedSet")};
    MenuArray BackSetNum{this, QStringLiteral("BackSetNum")};
    Menu BackSetChinese{this, QStringLiteral("BackSetChinese")};

    // ---- 3 "句子排序设置": sentence ordering --------------------------------------------------
    Menu OrderSet{this, QStringLiteral("OrderSet")};
    Menu OrderModeRead{this, QStringLiteral("OrderModeRead")};
    MenuArray OrderModeReadSet{this, QStringLiteral("OrderModeReadSet")};
    Menu OrderReadTime{this, QStringLiteral("OrderReadTime")};
    MenuArray OrderReadTimeSet{this, QStringLiteral("OrderReadTimeSet")};
    Menu OrderPlayRate{this, QStringLiteral("OrderPlayRate")};
    MenuArray OrderSpeedSet{this, QStringLiteral("OrderSpeedSet")};
    Menu OrderSetLine{this, QStringLiteral("OrderSetLine")};
    Menu WordOrderSet{this, QStringLiteral("WordOrderSet")};
    MenuArray WordOrderTab{this, QStringLiteral("WordOrderTab")};
    Menu OrderSetChinese{this, QStringLiteral("OrderSetChinese")};
    MenuArray OrderRightSet{this, QStringLiteral("OrderRightSet")};
    MenuArray RightNum{this, QStringLiteral("RightNum")};

    // ---- 4 "右键菜单": the play buttons -------------------------------------------------------
    Menu RightMenu{this, QStringLiteral("RightMenu")};
    MenuArray PlaySpeedSet{this, QStringLiteral("PlaySpeedSet")};

    // ---- 5 "英汉互译设置": the covered-text translation drill ---------------------------------
    Menu Yl{this, QStringLiteral("Yl")};
    MenuArray RSW{this, QStringLiteral("RSW")};
    Menu YlLine{this, QStringLiteral("YlLine")};
    Menu YlPlayRate{this, QStringLiteral("YlPlayRate")};
    MenuArray YlSpeedSet{this, QStringLiteral("YlSpeedSet")};
    Menu FaceSel{this, QStringLiteral("FaceSel")};
    MenuArray FaceColor{this, QStringLiteral("FaceColor")};

    // ---- 6 "听写测试设置": the dictation test -------------------------------------------------
    Menu WriteSet{this, QStringLiteral("WriteSet")};
    MenuArray LookWriteModeSet{this, QStringLiteral("LookWriteModeSet")};
    Menu WriteSetLine1{this, QStringLiteral("WriteSetLine1")};
    Menu ModeSelect{this, QStringLiteral("ModeSelect")};
    Menu WordMode2{this, QStringLiteral("WordMode2")};
    Menu WordMode1{this, QStringLiteral("WordMode1")};
    Menu ms1{this, QStringLiteral("ms1")};
    Menu ToTestMode{this, QStringLiteral("ToTestMode")};
    MenuArray PenStudySet{this, QStringLiteral("PenStudySet")};
    Menu rvt{this, QStringLiteral("rvt")};
    Menu SetCueOrder{this, QStringLiteral("SetCueOrder")};
    MenuArray CueOrderNum{this, QStringLiteral("CueOrderNum")};
    Menu OpenAutoCue{this, QStringLiteral("OpenAutoCue")};
    Menu CueOption{this, QStringLiteral("CueOption")};
    Menu CueChinese{this, QStringLiteral("CueChinese")};
    Menu CueFrist{this, QStringLiteral("CueFrist")};
    Menu CueRead{this, QStringLiteral("CueRead")};
    Menu CuePron{this, QStringLiteral("CuePron")};
    Menu CueWord{this, QStringLiteral("CueWord")};
    Menu ms7{this, QStringLiteral("ms7")};
    Menu WriteSet0{this, QStringLiteral("WriteSet0")};
    MenuArray WriteFraSet{this, QStringLiteral("WriteFraSet")};
    MenuArray WriteSetList{this, QStringLiteral("WriteSetList")};
    Menu WriteModeRead{this, QStringLiteral("WriteModeRead")};
    MenuArray WriteModeReadSet{this, QStringLiteral("WriteModeReadSet")};
    Menu WriteReadTime{this, QStringLiteral("WriteReadTime")};
    MenuArray WriteReadTimeSet{this, QStringLiteral("WriteReadTimeSet")};
    Menu WritePlayRate{this, QStringLiteral("WritePlayRate")};
    MenuArray WriteSpeedSet{this, QStringLiteral("WriteSpeedSet")};
    Menu WriteSetLine2{this, QStringLiteral("WriteSetLine2")};
    Menu WriteReadWord{this, QStringLiteral("WriteReadWord")};
    MenuArray WriteSetNum{this, QStringLiteral("WriteSetNum")};
    MenuArray FillWordMode{this, QStringLiteral("FillWordMode")};
    Menu SenSetChinese{this, QStringLiteral("SenSetChinese")};

    // ---- 7 "句子回想设置": sentence recall and listen-and-choose ------------------------------
    Menu ClickSet{this, QStringLiteral("ClickSet")};
    Menu ClickModeRead{this, QStringLiteral("ClickModeRead")};
    MenuArray ClickModeReadSet{this, QStringLiteral("ClickModeReadSet")};
    Menu ClickReadTime{this, QStringLiteral("ClickReadTime")};
    MenuArray ClickReadTimeSet{this, QStringLiteral("ClickReadTimeSet")};
    Menu ClickPlayRate{this, QStringLiteral("ClickPlayRate")};
    MenuArray ClickSpeedSet{this, QStringLiteral("ClickSpeedSet")};
    MenuArray CurrentClickMode{this, QStringLiteral("CurrentClickMode")};
    MenuArray ClickModeNum{this, QStringLiteral("ClickModeNum")};
    Menu ClickSetChinese{this, QStringLiteral("ClickSetChinese")};
    Menu CueWordLevel{this, QStringLiteral("CueWordLevel")};
    Menu CueWordPlay{this, QStringLiteral("CueWordPlay")};
    Menu SetReadInt{this, QStringLiteral("SetReadInt")};
    MenuArray CueReadInt{this, QStringLiteral("CueReadInt")};

    // ---- 8 "句子浏览设置": sentence browse ----------------------------------------------------
    Menu SenModeSet{this, QStringLiteral("SenModeSet")};
    Menu SenModeRead{this, QStringLiteral("SenModeRead")};
    MenuArray SenModeReadSet{this, QStringLiteral("SenModeReadSet")};
    Menu SenReadTime{this, QStringLiteral("SenReadTime")};
    MenuArray SenReadTimeSet{this, QStringLiteral("SenReadTimeSet")};
    Menu SenPlayRate{this, QStringLiteral("SenPlayRate")};
    MenuArray SenSpeedSet{this, QStringLiteral("SenSpeedSet")};
    Menu SenModeSetLine1{this, QStringLiteral("SenModeSetLine1")};
    Menu SenModeChinese{this, QStringLiteral("SenModeChinese")};
    Menu CopySen{this, QStringLiteral("CopySen")};
    Menu SenModeSetLine2{this, QStringLiteral("SenModeSetLine2")};
    Menu SetPlayMode{this, QStringLiteral("SetPlayMode")};
    MenuArray SenReadSet{this, QStringLiteral("SenReadSet")};
    Menu SenRecordMain{this, QStringLiteral("SenRecordMain")};
    MenuArray SenRecSet{this, QStringLiteral("SenRecSet")};
    Menu SenModeSetLine3{this, QStringLiteral("SenModeSetLine3")};
    Menu AutoNextLesson{this, QStringLiteral("AutoNextLesson")};

    // ---- 9 "全文模式设置": the full text (also popped in page click-to-read) ------------------
    Menu AllModeSet{this, QStringLiteral("AllModeSet")};
    MenuArray TextStyle{this, QStringLiteral("TextStyle")};
    Menu tsw{this, QStringLiteral("tsw")};
    MenuArray nlf{this, QStringLiteral("nlf")};
    Menu wmd{this, QStringLiteral("wmd")};
    MenuArray ShowTextMode{this, QStringLiteral("ShowTextMode")};
    Menu SetKeySen{this, QStringLiteral("SetKeySen")};
    MenuArray ymk{this, QStringLiteral("ymk")};
    MenuArray KeySenMode{this, QStringLiteral("KeySenMode")};
    Menu mrb{this, QStringLiteral("mrb")};
    Menu ToNote{this, QStringLiteral("ToNote")};
    Menu SelectNote{this, QStringLiteral("SelectNote")};
    MenuArray CurrentNoteIndex{this, QStringLiteral("CurrentNoteIndex")};
    MenuArray irk{this, QStringLiteral("irk")};
    Menu SetBackColor{this, QStringLiteral("SetBackColor")};
    MenuArray BackColorSet{this, QStringLiteral("BackColorSet")};
    Menu ShowNumForm{this, QStringLiteral("ShowNumForm")};
    Menu ShowIndex{this, QStringLiteral("ShowIndex")};
    Menu AllModeFont{this, QStringLiteral("AllModeFont")};
    MenuArray AllFontSize{this, QStringLiteral("AllFontSize")};
    Menu SenModeFont{this, QStringLiteral("SenModeFont")};
    MenuArray SenSize{this, QStringLiteral("SenSize")};
    MenuArray LessonOrder{this, QStringLiteral("LessonOrder")};
    Menu WordStudyMode{this, QStringLiteral("WordStudyMode")};
    MenuArray WordPoint{this, QStringLiteral("WordPoint")};
    Menu CloseWordList{this, QStringLiteral("CloseWordList")};
    MenuArray LessonFace{this, QStringLiteral("LessonFace")};
    MenuArray OpenWin{this, QStringLiteral("OpenWin")};
    Menu AllModeRead{this, QStringLiteral("AllModeRead")};
    MenuArray AllModeReadSet{this, QStringLiteral("AllModeReadSet")};
    Menu AllReadTime{this, QStringLiteral("AllReadTime")};
    MenuArray AllReadTimeSet{this, QStringLiteral("AllReadTimeSet")};
    Menu PlayRate{this, QStringLiteral("PlayRate")};
    MenuArray AllSpeedSet{this, QStringLiteral("AllSpeedSet")};
    MenuArray bjk{this, QStringLiteral("bjk")};
    MenuArray ReadEnd{this, QStringLiteral("ReadEnd")};
    MenuArray ytg{this, QStringLiteral("ytg")};
    MenuArray HelpTool{this, QStringLiteral("HelpTool")};
    MenuArray SenEdit{this, QStringLiteral("SenEdit")};
    MenuArray TwoSen{this, QStringLiteral("TwoSen")};
    Menu SelfBook{this, QStringLiteral("SelfBook")};
    MenuArray ytm{this, QStringLiteral("ytm")};

    // ---- 10 "自由拼写设置": free spelling -----------------------------------------------------
    Menu PenModeSet{this, QStringLiteral("PenModeSet")};
    MenuArray PenWriteModeSet{this, QStringLiteral("PenWriteModeSet")};
    Menu PenModeSetLine1{this, QStringLiteral("PenModeSetLine1")};
    Menu ModeSelect2{this, QStringLiteral("ModeSelect2")};
    Menu PenMode2{this, QStringLiteral("PenMode2")};
    Menu PenMode1{this, QStringLiteral("PenMode1")};
    Menu ms8{this, QStringLiteral("ms8")};
    Menu PenModeRead{this, QStringLiteral("PenModeRead")};
    MenuArray PenModeReadSet{this, QStringLiteral("PenModeReadSet")};
    Menu PenReadTime{this, QStringLiteral("PenReadTime")};
    MenuArray PenReadTimeSet{this, QStringLiteral("PenReadTimeSet")};
    Menu PenPlayRate{this, QStringLiteral("PenPlayRate")};
    MenuArray PenSpeedSet{this, QStringLiteral("PenSpeedSet")};
    Menu PenModeSetLine2{this, QStringLiteral("PenModeSetLine2")};
    Menu SetEnglishText{this, QStringLiteral("SetEnglishText")};
    Menu SetChineseText{this, QStringLiteral("SetChineseText")};

    // ---- 11 "单词填空设置": word fill ---------------------------------------------------------
    Menu CurrentWordModeSet{this, QStringLiteral("CurrentWordModeSet")};
    Menu ModeCue{this, QStringLiteral("ModeCue")};
    Menu CurrentWordChinese{this, QStringLiteral("CurrentWordChinese")};
    Menu CurrentWordFrist{this, QStringLiteral("CurrentWordFrist")};
    Menu CurrentWordRead{this, QStringLiteral("CurrentWordRead")};
    Menu CurrentWordPron{this, QStringLiteral("CurrentWordPron")};
    Menu CurrentWordEnglish{this, QStringLiteral("CurrentWordEnglish")};
    Menu CurrentWordPlayRate{this, QStringLiteral("CurrentWordPlayRate")};
    MenuArray CurrentWordSpeedSet{this, QStringLiteral("CurrentWordSpeedSet")};
    Menu CurrentWordModeSetLine{this, QStringLiteral("CurrentWordModeSetLine")};
    Menu ReadAfterWrite{this, QStringLiteral("ReadAfterWrite")};
    Menu ReadWordSen{this, QStringLiteral("ReadWordSen")};
    Menu GetChinese{this, QStringLiteral("GetChinese")};
    MenuArray SetTheWord{this, QStringLiteral("SetTheWord")};
    MenuArray SetTheMode{this, QStringLiteral("SetTheMode")};
    MenuArray SetTheFill{this, QStringLiteral("SetTheFill")};

    // ---- 12 "单词菜单": the context menu of a word --------------------------------------------
    Menu WordMenu{this, QStringLiteral("WordMenu")};
    MenuArray WordAction{this, QStringLiteral("WordAction")};
    Menu CutThisWord{this, QStringLiteral("CutThisWord")};
    Menu EditWord{this, QStringLiteral("EditWord")};
    MenuArray EditSet{this, QStringLiteral("EditSet")};
    Menu WebWord{this, QStringLiteral("WebWord")};
    MenuArray WebFindWord{this, QStringLiteral("WebFindWord")};
    MenuArray WordDic{this, QStringLiteral("WordDic")};
    Menu rmn{this, QStringLiteral("rmn")};
    Menu WordSetSen{this, QStringLiteral("WordSetSen")};
    Menu WordSetNote{this, QStringLiteral("WordSetNote")};
    Menu WordSetAll{this, QStringLiteral("WordSetAll")};

    // ---- 13 "视频播放设置": video -------------------------------------------------------------
    Menu VideoModeSet{this, QStringLiteral("VideoModeSet")};
    Menu VideoSetEnglish{this, QStringLiteral("VideoSetEnglish")};
    Menu VideoSetChinese{this, QStringLiteral("VideoSetChinese")};
    MenuArray htm{this, QStringLiteral("htm")};
    Menu AllScreen{this, QStringLiteral("AllScreen")};
    Menu VideoFont{this, QStringLiteral("VideoFont")};
    MenuArray VideoSize{this, QStringLiteral("VideoSize")};
    Menu VideoModeSetLine{this, QStringLiteral("VideoModeSetLine")};
    Menu VideoPlayRate{this, QStringLiteral("VideoPlayRate")};
    MenuArray VideoSpeedSet{this, QStringLiteral("VideoSpeedSet")};

    // ---- 14 "单词列表": the context menu of the word list -------------------------------------
    Menu WordListSet{this, QStringLiteral("WordListSet")};
    Menu ListAddWord{this, QStringLiteral("ListAddWord")};
    Menu ListDelWord{this, QStringLiteral("ListDelWord")};
    Menu smu{this, QStringLiteral("smu")};
    Menu ToRecordMode{this, QStringLiteral("ToRecordMode")};
    Menu LookThisSen{this, QStringLiteral("LookThisSen")};
    Menu ListToWrite{this, QStringLiteral("ListToWrite")};
    Menu LookWordFind{this, QStringLiteral("LookWordFind")};
    Menu CutListWord{this, QStringLiteral("CutListWord")};
    MenuArray WebListWord{this, QStringLiteral("WebListWord")};
    MenuArray ClickListWord{this, QStringLiteral("ClickListWord")};

    // ---- Holder state ---------------------------------------------------------------------------
    // A disabled 500 ms timer, kept for the full-screen restore.
    platform::forms::Timer Timer1{this, QStringLiteral("Timer1")};

    // The remembered index of each choice list (the item clicked last; 0 at start, never saved).
    qint16 PenModeReadSetIndex = 0, PenReadTimeSetIndex = 0, MiniModeReadSetIndex = 0,
           MiniReadTimeSetIndex = 0, BackModeReadSetIndex = 0, BackReadTimeSetIndex = 0,
           OrderModeReadSetIndex = 0, OrderReadTimeSetIndex = 0, ClickModeReadSetIndex = 0,
           ClickReadTimeSetIndex = 0, WriteModeReadSetIndex = 0, WriteReadTimeSetIndex = 0,
           SenModeReadSetIndex = 0, SenReadTimeSetIndex = 0, AllModeReadSetIndex = 0,
           AllReadTimeSetIndex = 0, PlaySpeedSetIndex = 0, RSWIndex = 0, RecordModeSetIndex = 0,
           LessonReturnSetIndex = 0, WriteFraSetIndex = 0, AllSpeedSetIndex = 0,
           PenStudySetIndex = 0, SenReadSetIndex = 0, LookWriteModeSetIndex = 0,
           PenWriteModeSetIndex = 0, BackWriteModeSetIndex = 0, RecordSpeedSetIndex = 0,
           MiniSpeedSetIndex = 0, BackSpeedSetIndex = 0, OrderSpeedSetIndex = 0,
           YlSpeedSetIndex = 0, WriteSpeedSetIndex = 0, PenSpeedSetIndex = 0, SenSpeedSetIndex = 0,
           ClickSpeedSetIndex = 0, CurrentWordSpeedSetIndex = 0, CurrentNoteIndexIndex = 0,
           CueOrderNumIndex = 0, VideoSpeedSetIndex = 0, WordPointIndex = 0, ClickListWordIndex = 0,
           SenRecSetIndex = 0, WordReadNumSetIndex = 0, WordIntTimeSetIndex = 0,
           RecordModeReadSetIndex = 0, RecordReadTimeSetIndex = 0, BackTestSetIndex = 0,
           BackOrderNumIndex = 0, SetPassIndex = 0, WordOrderTabIndex = 0, BackColorSetIndex = 0,
           ReadEndIndex = 0, ShowTextModeIndex = 0, RightNumIndex = 0, ClickModeNumIndex = 0,
           WordDicIndex = 0, TextStyleIndex = 0, FillWordModeIndex = 0, SetTheFillIndex = 0,
           CueReadIntIndex = 0, SetTheModeIndex = 0, WordLateIndex = 0, LessonOrderIndex = 0,
           nlfIndex = 0, KeySenModeIndex = 0;

    // ---- Read counts and after-read intervals (form2_read_settings.cpp) ----------------------
    // A read-count list sets its mode's count; an interval list gives its mode's after-read timer
    // the item's interval (a running pause starts over with it, an idle timer stays idle) and
    // stores the item's code. Each moves its list's tick.
    void AllModeReadSet_Click(int Index);
    void SenModeReadSet_Click(int Index);
    void WriteModeReadSet_Click(int Index);
    void RecordModeReadSet_Click(int Index);
    void PenModeReadSet_Click(int Index);
    void ClickModeReadSet_Click(int Index);
    void OrderModeReadSet_Click(int Index);
    void BackModeReadSet_Click(int Index);
    void MiniModeReadSet_Click(int Index);
    void AllReadTimeSet_Click(int Index);
    void SenReadTimeSet_Click(int Index);
    void WriteReadTimeSet_Click(int Index);
    void RecordReadTimeSet_Click(int Index);
    void PenReadTimeSet_Click(int Index);
    void ClickReadTimeSet_Click(int Index);
    void OrderReadTimeSet_Click(int Index);
    void BackReadTimeSet_Click(int Index);
    void MiniReadTimeSet_Click(int Index);
    // Word study's word repeats and word gap, and sentence recall's repeat gap of a word.
    void WordReadNumSet_Click(int Index);
    void WordIntTimeSet_Click(int Index);
    void CueReadInt_Click(int Index);

    // ---- Playback speed (form2_speed.cpp) -----------------------------------------------------
    // The thirteen speed lists are one setting: each handler sets SpeedIndex, runs SetRateMenu
    // and moves its own tick (also when SetRateMenu refused).
    void AllSpeedSet_Click(int Index);
    void SenSpeedSet_Click(int Index);
    void YlSpeedSet_Click(int Index);
    void WriteSpeedSet_Click(int Index);
    void VideoSpeedSet_Click(int Index);
    void RecordSpeedSet_Click(int Index);
    void PenSpeedSet_Click(int Index);
    void ClickSpeedSet_Click(int Index);
    void CurrentWordSpeedSet_Click(int Index);
    void OrderSpeedSet_Click(int Index);
    void BackSpeedSet_Click(int Index);
    void MiniSpeedSet_Click(int Index);
    void PlaySpeedSet_Click(int Index);
    // Normal (0) or slow (1) by SpeedIndex in all thirteen lists, the player's rate, and the
    // current sentence played again from its start; refused with a message under the backup
    // engine.
    void SetRateMenu();
    qint16 SpeedIndex = 0;

    // ---- Show and hide switches (form2_switches.cpp) ------------------------------------------
    // Each item's caption names its next action; a click flips the main window's variable, the
    // caption and the labels of its view.
    void SenModeChinese_Click();
    void SenSetChinese_Click();
    void ClickSetChinese_Click();
    void GetChinese_Click();
    void OrderSetChinese_Click();
    void BackSetChinese_Click();
    void SetChineseText_Click();
    void SetEnglishText_Click();
    void MiniChinese_Click();
    void VideoSetEnglish_Click();
    void VideoSetChinese_Click();

    // ---- Practice or test, pass score and writing mode (form2_typing_modes.cpp) ---------------
    // Practice (hst, wpt) or test (hsk, wpk) for the dictation test and reverse dictation, from
    // the reverse-dictation side (hs*) or the dictation side (wp*): the shared switch
    // WriteTestMode, the ticks of both lists, the items and panels of the mode and the button
    // bars. The test variants start the current sentence's dictation over first.
    void hst();
    void hsk();
    void wpt();
    void wpk();
    // Word fill's practice (0) or test (1): its items, test strip, TM48 and its buttons.
    void SetWordFillMode(int Index);
    void BackTestSet_Click(int Index);
    void PenStudySet_Click(int Index);
    void SetTheMode_Click(int Index);
    // The pass score 60 + 10 × Index, ticked in both lists.
    void WriteFraSet_Click(int Index);
    void SetPass_Click(int Index);
    // The scoring rules, the dictation results and the wrong-word statistics.
    void WriteSetList_Click(int Index);
    void SetBackPass_Click(int Index);
    // The writing mode of the shared writing tab, ticked in all three lists: item 0 the dictation
    // test, 1 reverse dictation, 2 free spelling; WriteModeLoad switches to WriteModeItem.
    void LookWriteModeSet_Click(int Index);
    void PenWriteModeSet_Click(int Index);
    void BackWriteModeSet_Click(int Index);
    void WriteModeLoad();
    qint16 WriteModeItem = 0;
    // The hidden spelling-kind entries: sentence spelling (free spelling) and word spelling (the
    // dictation test), straight to the panel without ModeSelect.
    void WordMode1_Click();
    void PenMode2_Click();

    // ---- The full-text menu "全文模式设置" (form2_full_text_settings.cpp, form2_notebooks.cpp,
    // form2_display_items.cpp) ----------------------------------------------------------------
    // Text style, sentence order, all or key sentences, how key sentences and new words show
    // (with their highlight colours), the key mark of the current sentence and the bulk items.
    void TextStyle_Click(int Index);
    void LessonOrder_Click(int Index);
    void ShowTextMode_Click(int Index);
    void KeySenMode_Click(int Index);
    void ymk_Click(int Index);
    void nlf_Click(int Index);
    void SetKeySen_Click();
    // The word menu's "将当前句设为重点句" (the toggle with SetKeySen's tip) and the word-list
    // menu's items (0 edit, 1 web lookup, 3 its sentence shown and read, 4 that sentence's key
    // mark without a notice, 5 the notebook).
    void WordSetSen_Click();
    void WebListWord_Click(int Index);
    // Notebooks, notes, copying, sentence editing, self-built books and the edition switch.
    void irk_Click(int Index);
    void CurrentNoteIndex_Click(int Index);
    void ToNote_Click();
    void CopySen_Click();
    void SenEdit_Click(int Index);
    void TwoSen_Click(int Index);
    void ytm_Click(int Index);
    void ytg_Click(int Index);
    // Sentence numbers and study counts, the exam centre, the study overview, the timing panel.
    void ShowIndex_Click();
    void ShowNumForm_Click();
    void LessonFace_Click(int Index);
    void OpenWin_Click(int Index);
    void HelpTool_Click(int Index);
    // Uses of the key-sentence toggle (SetKeySen and the word menu's WordSetSen) and deletions
    // from the open notebook (ToNote and WordSetNote) in this run: each tip shows at the first.
    int KeySenTipCount = 0;
    int NoteDelTipCount = 0;

    // ---- The font menus of the sentence views and of the full text
    // (Didede/appearance/form2_view_fonts.cpp) ---------------------------------------------------
    // English font, Chinese font, the separator, the defaults; each reloads the lesson.
    void SenSize_Click(int Index);
    void AllFontSize_Click(int Index);
    // Word study's heading and sentence row, and the word-fill and hint lines, set again for the
    // sentence fonts.
    void ndm();

    // ---- The font menus of the mini window and of the video subtitles
    // (Didede/appearance/form2_mini_video_fonts.cpp) ---------------------------------------------
    // English font, Chinese font, the separator, the defaults. The mini window's items write its
    // template, its Chinese line, gauge and YaHei flag, reload and lay the strip out again; the
    // subtitle items first leave full screen and pause the video.
    void MiniSize_Click(int Index);
    void VideoSize_Click(int Index);

    // ---- Colours (Didede/appearance/form2_colours.cpp) ----------------------------------------
    // A background scheme (items 0 to 2: background, header grey and both cover colours) or a
    // free background colour (item 4); the English (0) or Chinese (1) cover colour; the colour
    // that marks the word being studied. Cancel in a colour dialog changes nothing.
    void BackColorSet_Click(int Index);
    void FaceColor_Click(int Index);
    void WordToolColor_Click();
    // The panel painter: the background colour of AllWordTextPicture given to the study panels'
    // shapes, boxes and notices (not the video, mini and page panels).
    void dml();

    // ---- Full screen (Didede/video/form2_full_screen.cpp) -------------------------------------
    // The item AllScreen: refused with a notice under the backup engine, else the toggle.
    void AllScreen_Click();
    // On from "全屏播放" (the window maximised first, the toolbar hidden), off from any other
    // caption (the window stays maximised and the video panel goes back to its place).
    void xxcc();
    // The full-screen layouts without (AllScr) and with (AllBar) the toolbar strip. They test
    // nothing: their callers look at the caption.
    void AllScr();
    void AllBar();

    // ---- Play modes, continuous play and the mini window (form2_play_modes.cpp) -------------
    // How playback goes on after a sentence's readings: sentence browse, the word panel, the full
    // text's continuous play and what follows it, the next lesson at a lesson's end, the mini
    // window's loop; the recording engine; Chinese read-aloud and the voice windows; the mini
    // window's own commands.
    void SenReadSet_Click(int Index);
    void SenRecSet_Click(int Index);
    void AutoNextLesson_Click();
    void htm_Click(int Index);
    void bjk_Click(int Index);
    void ReadEnd_Click(int Index);
    void RecordModeSet_Click(int Index);
    void SelectPlayMode_Click(int Index);
    void LessonReturnSet_Click(int Index);
    void MiniBack_Click();
    void MiniNext_Click();
    void MiniPlay_Click();
    void MiniPause_Click();
    void MiniExit_Click(int Index);

    // ---- Sub-modes of word study, the word list, recall, covered text and ordering
    // (form2_study_settings.cpp) ------------------------------------------------------------------
    void WordLate_Click(int Index);
    void WordPoint_Click(int Index);
    void ClickListWord_Click(int Index);
    void CloseWordList_Click();
    void ClickModeNum_Click(int Index);
    void CurrentClickMode_Click(int Index);
    void RSW_Click(int Index);
    void WordOrderTab_Click(int Index);
    void OrderRightSet_Click(int Index);
    void RightNum_Click(int Index);
    // The two notices of "点出词义" while the word panel goes on by itself, each shown only when
    // its word or sentence reading settings leave no time for the meaning to come out.
    void WordMeaningLateNotices();

    // ---- The word card's menu (form2_word_menu_actions.cpp) and the word list's menu
    // (form2_word_list_actions.cpp)
    // ---------------------------------------------------------------- The card's word read, its
    // new-word mark toggled, the word panel or word fill entered with it, its phrase split, the
    // card edited, the word looked up on the web, the dictionary chosen, the sentence into (or, in
    // the notebook, out of) the notebook, the sentence's note shown.
    void WordAction_Click(int Index);
    void CutThisWord_Click();
    void EditSet_Click(int Index);
    void WebFindWord_Click(int Index);
    void WordDic_Click(int Index);
    void WordSetNote_Click();
    void WordSetAll_Click();
    // The add-word window; the list row's word: out of the new words, into the word panel or word
    // fill, its phrase's parts shown or split (the list's WebListWord items are with the full-text
    // settings).
    void ListAddWord_Click();
    void ListDelWord_Click();
    void ToRecordMode_Click();
    void LookThisSen_Click();
    void ListToWrite_Click();
    void LookWordFind_Click();
    void CutListWord_Click();

    // ---- Hint options and fill settings (form2_hint_options.cpp) ------------------------------
    void OpenAutoCue_Click();
    void CueChinese_Click();
    void CueFrist_Click();
    void CueRead_Click();
    void CuePron_Click();
    void CueWord_Click();
    void CueOrderNum_Click(int Index);
    void BackOrderNum_Click(int Index);
    void CurrentWordChinese_Click();
    void CurrentWordFrist_Click();
    void CurrentWordRead_Click();
    void CurrentWordPron_Click();
    void CurrentWordEnglish_Click();
    void ReadAfterWrite_Click();
    void WriteReadWord_Click();
    void ReadWordSen_Click();
    void CueWordPlay_Click();
    void CueWordLevel_Click();
    void WriteSetNum_Click(int Index);
    void BackSetNum_Click(int Index);
    void FillWordMode_Click(int Index);
    void SetTheFill_Click(int Index);
    void SetTheWord_Click(int Index);

    // ---- The exam lock (Didede/menus/form1_menu_return.cpp) -----------------------------------
    // The nine items that would leave the exam's own sub-modes: greyed while an exam runs.
    QList<Menu*> ExamLockedItems();

    // ---- The statistics panel (Didede/exam/form1_statistics_panel.cpp) ----
    // Fills and places the study overview Picture7(46) and stops the study clocks; the callers
    // show it.
    void StudyFace();

  private:
    // Binds the items built so far to their handlers (called once by the constructor).
    void ConnectSettingHandlers();
    // Binds the practice or test, pass-score, result and writing-mode items.
    void ConnectTypingModeHandlers();
    // Binds the items of the full-text menu (form2_full_text_settings.cpp).
    void ConnectFullTextMenuHandlers();
    // Binds the two font menus (form2_view_fonts.cpp).
    void ConnectFontMenuHandlers();
    // Binds the mini and subtitle font menus, the colour items and the full-screen item.
    void ConnectAppearanceHandlers();

    // Binds the play-mode, sub-mode and hint items.
    void ConnectPlayModeHandlers();
    void ConnectStudySettingHandlers();
    void ConnectHintHandlers();
    // Binds the items of the word card's menu and of the word list's menu.
    void ConnectWordMenuHandlers();
    // The first steps of "查看单词详解" and "用该单词做填空": out of full-screen video and the mini
    // window, the word read when "提示读音" is ticked.
    void LeaveForWordMode();
    void BuildRecordSet();
    void BuildMiniSet();
    void BuildBackSet();
    void BuildOrderSet();
    void BuildRightMenuAndYl();
    void BuildWriteSet();
    void BuildClickSet();
    void BuildSenModeSet();
    void BuildAllModeSet();
    void BuildPenModeSet();
    void BuildCurrentWordModeSet();
    void BuildWordMenu();
    void BuildVideoModeSet();
    void BuildWordListSet();
    void SetDesignTicks();

    int radioMarkCalls_ = 0;
};

// The holder, made and loaded on first use.
Form2& form2();

}  // namespace Didede
