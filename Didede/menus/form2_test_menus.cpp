// The holder's menus 6 to 8: the dictation test, sentence recall and sentence browse.
#include "Didede/menus/form2.h"
#include "Didede/menus/menu_build_p.h"

namespace Didede {

using namespace menus;

// Entries take their places in the order of these calls, and form2_test.cpp reaches them by
// position, so a call moved or added shifts the paths that begin with 6. The shown total is 24.
void Form2::BuildWriteSet() {
    topLevel(WriteSet, u"听写测试设置");
    // The three modes go straight into the menu, not into a submenu, and take positions 0 to 2.
    items(LookWriteModeSet, WriteSet, 0, kWritingModes);
    entry(WriteSetLine1, WriteSet, u"-");
    // The spelling-kind choice is kept in step with the writing mode but never shown.
    entry(ModeSelect, WriteSet, u"选择拼写方式");
    ModeSelect.setVisible(false);
    entry(WordMode2, ModeSelect, u"单词拼写");
    entry(WordMode1, ModeSelect, u"句子拼写");
    // With ModeSelect hidden, this separator would stand directly below WriteSetLine1, so it is
    // hidden as well.
    entry(ms1, WriteSet, u"-");
    ms1.setVisible(false);
    entry(ToTestMode, WriteSet, u"模式选择");
    items(PenStudySet, ToTestMode, 0, kPracticeOrTest);
    entry(rvt, WriteSet, u"-");
    entry(SetCueOrder, WriteSet, u"提示顺序");
    items(CueOrderNum, SetCueOrder, 0, kCueOrders);
    entry(OpenAutoCue, WriteSet, u"开启自动提示");
    entry(CueOption, WriteSet, u"自动提示选项");
    entry(CueChinese, CueOption, u"提示词义");
    entry(CueFrist, CueOption, u"提示字母");
    entry(CueRead, CueOption, u"提示读音");
    entry(CuePron, CueOption, u"提示音标");
    entry(CueWord, CueOption, u"提示单词");
    entry(ms7, WriteSet, u"-");
    entry(WriteSet0, WriteSet, u"设置过关分数");
    items(WriteFraSet, WriteSet0, 0, kPassScores);
    // The closing separator is item 3 of the array, so these four captions fill positions 11 to 14
    // and the read count follows at 15.
    items(WriteSetList, WriteSet, 0, {u"查看评分标准", u"查看听写成绩", u"错词统计", u"-"});
    entry(WriteModeRead, WriteSet, u"朗读次数");
    items(WriteModeReadSet, WriteModeRead, 0, kReadCounts);
    entry(WriteReadTime, WriteSet, u"间隔时间");
    items(WriteReadTimeSet, WriteReadTime, 0, kIntervals);
    entry(WritePlayRate, WriteSet, u"播放速度");
    items(WriteSpeedSet, WritePlayRate, 0, kSpeeds);
    entry(WriteSetLine2, WriteSet, u"-");
    entry(WriteReadWord, WriteSet, u"拼写后读词");
    items(WriteSetNum, WriteSet, 0, {u"提示单词级别", u"-", u"填写设置"});
    // Item 2 of the array just built, 填写设置, is the parent here, so the line above must run first
    // and keep that caption third.
    items(FillWordMode, WriteSetNum(2), 0,
          {u"逐字母填写（适用于记忆单词拼写）", u"单词填写（适用于快速记忆单词）",
           u"填写并跳转下一词（适用于快速记忆整句）"});
    // The caption names what the next click does, so the menu starts as if the line were hidden.
    // Its click handler flips WordChineseCheck and swaps the caption.
    entry(SenSetChinese, WriteSet, u"显示中文");
}

// The positions here are the second numbers of the paths that begin with 7 in form2_test.cpp.
void Form2::BuildClickSet() {
    topLevel(ClickSet, u"句子回想设置");
    entry(ClickModeRead, ClickSet, u"朗读次数");
    items(ClickModeReadSet, ClickModeRead, 0, kReadCounts);
    entry(ClickReadTime, ClickSet, u"间隔时间");
    items(ClickReadTimeSet, ClickReadTime, 0, kIntervals);
    entry(ClickPlayRate, ClickSet, u"播放速度");
    items(ClickSpeedSet, ClickPlayRate, 0, kSpeeds);
    // One array supplies the separator, the parent of the mode list and the scores entry, at
    // positions 3 to 5; only item 1 gets a submenu.
    items(CurrentClickMode, ClickSet, 0, {u"-", u"模式选择", u"查看成绩"});
    items(ClickModeNum, CurrentClickMode(1), 0,
          {u"听单词读音点出单词和词义（鼠标悬停读词，点击显示单词，再点击显示词义）",
           u"根据句子读音、译文、词义等提示点出单词（单击显示单词，双击显示整句，左键单词提示）",
           u"听译练习（听句子读音选择正确的译文）"});
    entry(ClickSetChinese, ClickSet, u"显示中文");
    entry(CueWordLevel, ClickSet, u"提示单词级别");
    entry(CueWordPlay, ClickSet, u"循环复读单词");
    entry(SetReadInt, ClickSet, u"复读间隔");
    items(CueReadInt, SetReadInt, 0,
          {u"0.3秒", u"0.5秒", u"0.8秒", u"1秒", u"2秒", u"3秒", u"5秒"});
}

// The three separators count as places too: 播放模式 is at 7 and 录音引擎 at 8.
void Form2::BuildSenModeSet() {
    topLevel(SenModeSet, u"句子浏览设置");
    entry(SenModeRead, SenModeSet, u"朗读次数");
    items(SenModeReadSet, SenModeRead, 0, kReadCounts);
    entry(SenReadTime, SenModeSet, u"间隔时间");
    items(SenReadTimeSet, SenReadTime, 0, kIntervals);
    entry(SenPlayRate, SenModeSet, u"播放速度");
    items(SenSpeedSet, SenPlayRate, 0, kSpeeds);
    entry(SenModeSetLine1, SenModeSet, u"-");
    // Its handler tests for 1 and, unlike the other views' switches, also changes the check
    // picture and the note line.
    entry(SenModeChinese, SenModeSet, u"显示中文");
    entry(CopySen, SenModeSet, u"复制文本到剪切板");
    entry(SenModeSetLine2, SenModeSet, u"-");
    entry(SetPlayMode, SenModeSet, u"播放模式");
    items(SenReadSet, SetPlayMode, 0, {u"手动进入下一句", u"自动进入下一句"});
    entry(SenRecordMain, SenModeSet, u"录音引擎");
    items(SenRecSet, SenRecordMain, 0, {u"录音引擎1", u"录音引擎2"});
    entry(SenModeSetLine3, SenModeSet, u"-");
    entry(AutoNextLesson, SenModeSet, u"自动跳转下一课");
}

}  // namespace Didede
