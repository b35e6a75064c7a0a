// The holder's menu 9, "全文模式设置": the full-text view's settings, also popped in page
// click-to-read with the entries that do not apply there hidden.
#include "Didede/menus/form2.h"
#include "Didede/menus/menu_build_p.h"

namespace Didede {

using namespace menus;

// Builds the menu tree of the full-text view from the top level down, giving each item its
// caption, parent and index. Submenus hang on single array elements such as irk(17) or
// LessonFace(5), so the parent array has to be filled before its children. The click handlers
// choose their action by these indexes, so a caption moved to another position also takes over
// another action. Separators use up indexes too.
void Form2::BuildAllModeSet() {
    topLevel(AllModeSet, u"全文模式设置");
    indexedItems(TextStyle, AllModeSet, {{0, u"中英对照"}, {1, u"英文模式"}, {3, u"-"}});

    entry(tsw, AllModeSet, u"生词设置");
    // Numbering starts at 0 and counts the separators, so the three display styles are 3 to 5.
    // nlf_Click shows 6 and 7, the separator and the colour item, only for style 4.
    items(nlf, tsw, 0,
          {u"添加/取消生词", u"生词选择器", u"-", u"生词下方加标记符", u"生词高亮显示",
           u"不显示生词", u"-", u"设置生词高亮色"});

    entry(wmd, AllModeSet, u"重点句设置");
    indexedItems(ShowTextMode, wmd, {{0, u"显示全文"}, {1, u"只显示重点句"}, {3, u"-"}});
    entry(SetKeySen, wmd, u"设当前句为重点句");
    items(ymk, wmd, 0,
          {u"重点句选择器", u"-", u"将本课所有带生词的句子设为重点句",
           u"将本课所有带注释的句子设为重点句", u"取消本课所有重点句", u"-",
           u"将本课所有重点句导入笔记本", u"-"});
    // KeySenMode_Click stores the index of the first three in TM25 as text, so reordering them
    // would change what a stored value means.
    items(KeySenMode, wmd, 0,
          {u"重点句加标记符", u"重点句高亮显示", u"不显示重点句", u"-", u"设置重点句高亮色"});

    entry(mrb, AllModeSet, u"-");
    entry(ToNote, AllModeSet, u"将当前句导入笔记本");
    entry(SelectNote, AllModeSet, u"选择笔记本");
    for (int i = 0; i < 20; ++i) {
        // Captions count from 1 and indexes from 0: index 0 reads 第1笔记本, index 19 第20笔记本.
        CurrentNoteIndex.add(i).setCaption(QStringLiteral("第%1笔记本").arg(i + 1));
    }
    SelectNote.addArray(CurrentNoteIndex);

    indexedItems(irk, AllModeSet,
                 {{0, u"重命名笔记本"},
                  {1, u"-"},
                  {2, u"将课文导入收藏夹"},
                  {3, u"打开收藏夹"},
                  {7, u"-"},
                  {8, u"查看/添加当前句注释"},
                  {9, u"查看/添加当前课程笔记"},
                  {10, u"-"},
                  {11, u"复制句子文本到剪切板"},
                  {12, u"复制课文到剪切板"},
                  {13, u"-"},
                  {14, u"查看课文统计"},
                  {15, u"查看教材简介"},
                  {16, u"-"},
                  {17, u"界面设置"},
                  {18, u"字体设置"},
                  {19, u"句子排序"},
                  {20, u"-"}});
    entry(SetBackColor, irk(17), u"设置背景颜色");
    items(BackColorSet, SetBackColor, 0,
          {u"默认", u"护眼色（浅灰）", u"护眼色（标准）", u"-", u"自定义"});
    // The caption doubles as the on/off state: ShowNumForm_Click compares it, so from this wording
    // the first click switches the counts on.
    entry(ShowNumForm, irk(17), u"显示句子学习次数");
    entry(ShowIndex, irk(17), u"显示句子序号");
    entry(AllModeFont, irk(18), u"全文模式字体设置");
    items(AllFontSize, AllModeFont, 0, kFontItems);
    entry(SenModeFont, irk(18), u"单句模式字体设置");
    items(SenSize, SenModeFont, 0, kFontItems);
    // The separators at 2 and 5 leave 0, 1, 3, 4, 6 and 7, the items listed in LessonOrder_Click's
    // table.
    items(
        LessonOrder, irk(19), 0,
        {u"课文顺序", u"字母顺序", u"-", u"长度顺序", u"长度逆序", u"-", u"难度顺序", u"难度逆序"});

    entry(WordStudyMode, AllModeSet, u"生词列表设置");
    items(WordPoint, WordStudyMode, 0, kWordListViews);
    entry(CloseWordList, AllModeSet, u"隐藏生词列表");

    items(LessonFace, AllModeSet, 0,
          {u"-", u"学习统计", u"课程复习", u"考试中心", u"-", u"语音选项"});
    items(OpenWin, LessonFace(1), 0, {u"课文学习进度", u"生词学习进度", u"学习概况", u"每日积分"});
    entry(AllModeRead, LessonFace(5), u"朗读次数");
    items(AllModeReadSet, AllModeRead, 0, kReadCounts);
    entry(AllReadTime, LessonFace(5), u"间隔时间");
    items(AllReadTimeSet, AllReadTime, 0, kIntervals);
    entry(PlayRate, LessonFace(5), u"播放速度");
    items(AllSpeedSet, PlayRate, 0, kSpeeds);
    // Numbering starts at 1 here, which makes 连续播放完成后 bjk(6), the parent of ReadEnd below.
    items(bjk, LessonFace(5), 1,
          {u"-", u"启用中文朗读", u"中文朗读设置", u"-", u"句子连续播放", u"连续播放完成后", u"-",
           u"音量调节", u"真人语音引擎", u"电子语音引擎"});
    items(ReadEnd, bjk(6), 0, {u"停止播放", u"返回首句重新播放", u"跳转下一课"});

    indexedItems(ytg, AllModeSet, {{4, u"辅助功能"}, {5, u"-"}, {6, u"切换至点读版"}});
    items(HelpTool, ytg(4), 0, {u"句子编辑", u"语音调整", u"音标教程", u"语法教程"});
    // The program holds no grammar lessons: the grammar tutorial is not offered.
    HelpTool(3).setVisible(false);
    items(SenEdit, HelpTool(0), 0, {u"修改句子", u"拆分句子", u"合并句子", u"删除句子"});
    items(TwoSen, SenEdit(2), 0, {u"将当前句与上一句合并", u"将当前句与下一句合并"});

    entry(SelfBook, AllModeSet, u"自建课本");
    items(ytm, SelfBook, 6,
          {u"添加句子", u"设置电子语音", u"添加真人语音", u"-", u"课程编辑", u"删除当前句子"});
    // With numbering from 6, index 11 is the last caption, 删除当前句子; it starts hidden.
    ytm(11).setVisible(false);
}

}  // namespace Didede
