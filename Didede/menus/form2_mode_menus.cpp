// The holder's menus 0 to 5: word study, the mini window, reverse dictation, sentence ordering,
// the play buttons and the covered-text translation drill.
#include "Didede/menus/form2.h"
#include "Didede/menus/menu_build_p.h"

namespace Didede {

using namespace menus;

void Form2::BuildRecordSet() {
    topLevel(RecordSet, u"跟读对比");
    // Form_Load puts the WordLate radio marks on visible positions 0 to 2 of RecordSet, so these
    // three must stay its first entries. MakeRadioItem also copies the caption, and would
    // overwrite whatever stood there instead.
    items(WordLate, RecordSet, 0, {u"浏览模式", u"点出词义", u"词义选择"});
    entry(RecordSetLine, RecordSet, u"-");
    entry(WordReadNum, RecordSet, u"单词朗读次数");
    // Seven captions answer to the range 0 to 6 in Form_Load. The tick of item 0, a single
    // reading, is one of the two that WordMeaningLateNotices tests for its first notice.
    items(WordReadNumSet, WordReadNum, 0,
          {u"1次", u"2次", u"3次", u"5次", u"8次", u"10次", u"20次"});
    entry(WordIntTime, RecordSet, u"单词间隔时间");
    // Item 0, no interval, is the other tick behind that first notice; the nine captions match the
    // range 0 to 8 in Form_Load.
    items(WordIntTimeSet, WordIntTime, 0,
          {u"无间隔", u"1秒", u"2秒", u"3秒", u"5秒", u"10秒", u"20秒", u"30秒", u"60秒"});
    entry(vju, RecordSet, u"-");
    entry(RecordModeRead, RecordSet, u"句子朗读次数");
    items(RecordModeReadSet, RecordModeRead, 0, kReadCounts);
    entry(RecordReadTime, RecordSet, u"句子间隔时间");
    items(RecordReadTimeSet, RecordReadTime, 0, kIntervals);
    entry(mbn, RecordSet, u"-");
    entry(RecordPlayRate, RecordSet, u"播放速度");
    items(RecordSpeedSet, RecordPlayRate, 0, kSpeeds);
    entry(WordToolColor, RecordSet, u"单词标注色");
    // Separators use up indexes too: 1 is the submenu and 3 the results item, the one index
    // SelectPlayMode_Click acts on.
    items(SelectPlayMode, RecordSet, 0, {u"-", u"播放模式", u"-", u"查看成绩"});
    // Has to follow the line above, which makes the parent SelectPlayMode(1). Index 1 sets
    // WordAutoMode and index 0 clears it.
    items(RecordModeSet, SelectPlayMode(1), 0, {u"手动进入下一词", u"自动进入下一词"});
}

void Form2::BuildMiniSet() {
    topLevel(MiniSet, u"迷你模式设置");
    entry(MiniBack, MiniSet, u"上一句");
    // MiniNext_Click chooses its action by comparing this caption, so a changed wording here must
    // be changed there as well.
    entry(MiniNext, MiniSet, u"下一句");
    entry(MiniPlay, MiniSet, u"朗读");
    entry(MiniSetLine1, MiniSet, u"-");
    // The caption doubles as the pause state: MiniPause_Click pauses while it reads like this and
    // resumes on any other text.
    entry(MiniPause, MiniSet, u"暂停");
    entry(MiniPlayMode, MiniSet, u"播放模式");
    // The index is stored unchanged in MiniNextLesson: 0 loops within the lesson, 1 within the
    // textbook.
    items(LessonReturnSet, MiniPlayMode, 0, {u"当前课程内循环播放", u"当前教材内循环播放"});
    entry(MiniSetLine2, MiniSet, u"-");
    entry(MiniModeRead, MiniSet, u"朗读次数");
    items(MiniModeReadSet, MiniModeRead, 0, kReadCounts);
    entry(MiniReadTime, MiniSet, u"间隔时间");
    items(MiniReadTimeSet, MiniReadTime, 0, kIntervals);
    entry(MiniPlayRate, MiniSet, u"播放速度");
    items(MiniSpeedSet, MiniPlayRate, 0, kSpeeds);
    entry(MiniSetLine3, MiniSet, u"-");
    entry(MiniChinese, MiniSet, u"隐藏中文");
    entry(MinFont, MiniSet, u"字体设置");
    items(MiniSize, MinFont, 0, kFontItems);
    items(MiniExit, MiniSet, 0, {u"-", u"退出"});
}

void Form2::BuildBackSet() {
    topLevel(BackSet, u"逆向听写设置");
    // Kept first in BackSet, because Form_Load marks these modes at positions 0 to 2.
    items(BackWriteModeSet, BackSet, 0, kWritingModes);
    entry(BackSetLine, BackSet, u"-");
    entry(BackTestCase, BackSet, u"模式选择");
    items(BackTestSet, BackTestCase, 0, kPracticeOrTest);
    entry(BackCueOrder, BackSet, u"提示顺序");
    items(BackOrderNum, BackCueOrder, 0, kCueOrders);
    items(SetBackPass, BackSet, 0,
          {u"-", u"设置过关分数", u"查看评分标准", u"查看听写成绩", u"错词统计", u"-"});
    // Index 0 of SetBackPass is a separator, so the pass scores hang under index 1.
    items(SetPass, SetBackPass(1), 0, kPassScores);
    entry(BackModeRead, BackSet, u"朗读次数");
    items(BackModeReadSet, BackModeRead, 0, kReadCounts);
    entry(BackReadTime, BackSet, u"间隔时间");
    items(BackReadTimeSet, BackReadTime, 0, kIntervals);
    entry(BackPlayRate, BackSet, u"播放速度");
    items(BackSpeedSet, BackPlayRate, 0, kSpeeds);
    items(BackSetNum, BackSet, 0, {u"-", u"拼写后读词", u"提示单词级别", u"-"});
    entry(BackSetChinese, BackSet, u"隐藏中文");
}

void Form2::BuildOrderSet() {
    topLevel(OrderSet, u"句子排序设置");
    entry(OrderModeRead, OrderSet, u"朗读次数");
    items(OrderModeReadSet, OrderModeRead, 0, kReadCounts);
    entry(OrderReadTime, OrderSet, u"间隔时间");
    items(OrderReadTimeSet, OrderReadTime, 0, kIntervals);
    entry(OrderPlayRate, OrderSet, u"播放速度");
    items(OrderSpeedSet, OrderPlayRate, 0, kSpeeds);
    entry(OrderSetLine, OrderSet, u"-");
    entry(WordOrderSet, OrderSet, u"单词顺序");
    items(WordOrderTab, WordOrderSet, 0, {u"按单词首字母排列", u"按单词长度排列"});
    entry(OrderSetChinese, OrderSet, u"隐藏中文");
    items(OrderRightSet, OrderSet, 0, {u"-", u"句子完成标准", u"重新开始", u"查看成绩"});
    OrderRightSet(1).setVisible(false);  // the pass standard is never offered
    items(
        RightNum, OrderRightSet(1), 0,
        {u"正确率100%", u"正确率>90%", u"正确率>80%", u"正确率>70%", u"正确率>60%", u"正确率>50%"});
}

void Form2::BuildRightMenuAndYl() {
    topLevel(RightMenu, u"右键菜单");
    items(PlaySpeedSet, RightMenu, 0, kSpeeds);

    topLevel(Yl, u"英汉互译设置");
    // The three directions fill positions 0 to 2 of Yl, where Form_Load marks them; an entry
    // placed ahead would shift the marks.
    items(RSW, Yl, 0, {u"看中文点出英文", u"看英文点出中文", u"听读音点出中英文"});
    entry(YlLine, Yl, u"-");
    entry(YlPlayRate, Yl, u"播放速度");
    items(YlSpeedSet, YlPlayRate, 0, kSpeeds);
    entry(FaceSel, Yl, u"界面设置");
    items(FaceColor, FaceSel, 0, {u"英文遮挡色", u"中文遮挡色"});
}

}  // namespace Didede
