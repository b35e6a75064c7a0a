// The holder's menus 10 to 14: free spelling, word fill, the word's context menu, video and the
// word list's context menu.
#include "Didede/dictionary/web_dictionaries.h"
#include "Didede/menus/form2.h"
#include "Didede/menus/menu_build_p.h"

namespace Didede {

using namespace menus;

// Entries show in the order of these calls, because entry() and items() each append to what the
// parent already holds; moving a call moves its item on screen.
void Form2::BuildPenModeSet() {
    topLevel(PenModeSet, u"自由拼写设置");
    items(PenWriteModeSet, PenModeSet, 0, kWritingModes);
    entry(PenModeSetLine1, PenModeSet, u"-");
    // The spelling-kind choice is kept in step with the writing mode but never shown.
    entry(ModeSelect2, PenModeSet, u"选择拼写方式");
    ModeSelect2.setVisible(false);
    // PenMode2 comes before PenMode1, so the numbers in the names do not give the order of the
    // items.
    entry(PenMode2, ModeSelect2, u"单词拼写");
    entry(PenMode1, ModeSelect2, u"句子拼写");
    entry(ms8, PenModeSet, u"-");
    // With ModeSelect2 hidden as well, a visible ms8 would put a second separator right below
    // PenModeSetLine1.
    ms8.setVisible(false);
    entry(PenModeRead, PenModeSet, u"朗读次数");
    items(PenModeReadSet, PenModeRead, 0, kReadCounts);
    entry(PenReadTime, PenModeSet, u"间隔时间");
    // The index is a position, not a number of seconds: 4 is 5秒 and 8 is 60秒, while 9 to 13 are
    // multiples of the sentence's length.
    items(PenReadTimeSet, PenReadTime, 0, kIntervals);
    entry(PenPlayRate, PenModeSet, u"播放速度");
    items(PenSpeedSet, PenPlayRate, 0, kSpeeds);
    entry(PenModeSetLine2, PenModeSet, u"-");
    entry(SetEnglishText, PenModeSet, u"隐藏英文");
    entry(SetChineseText, PenModeSet, u"隐藏中文");
}

void Form2::BuildCurrentWordModeSet() {
    topLevel(CurrentWordModeSet, u"单词填空设置");
    entry(ModeCue, CurrentWordModeSet, u"提示选项");
    entry(CurrentWordChinese, ModeCue, u"提示词义");
    entry(CurrentWordFrist, ModeCue, u"提示字母");
    entry(CurrentWordRead, ModeCue, u"提示读音");
    entry(CurrentWordPron, ModeCue, u"提示音标");
    entry(CurrentWordEnglish, ModeCue, u"提示单词");
    entry(CurrentWordPlayRate, CurrentWordModeSet, u"播放速度");
    items(CurrentWordSpeedSet, CurrentWordPlayRate, 0, kSpeeds);
    entry(CurrentWordModeSetLine, CurrentWordModeSet, u"-");
    entry(ReadAfterWrite, CurrentWordModeSet, u"拼写后读词");
    entry(ReadWordSen, CurrentWordModeSet, u"读词后朗读句子");
    entry(GetChinese, CurrentWordModeSet, u"隐藏中文");
    // Members 0 and 3 are separators, and 1 and 2 become the parents of the two submenus below, so
    // this call has to come first. A caption inserted here shifts the later indexes, and
    // SetTheWord(1) and SetTheWord(2) would have to follow.
    items(SetTheWord, CurrentWordModeSet, 0,
          {u"-", u"模式选择", u"填写设置", u"-", u"填空词类型", u"查看成绩"});
    items(SetTheMode, SetTheWord(1), 0, kPracticeOrTest);
    items(SetTheFill, SetTheWord(2), 0,
          {u"逐字母填写（适用于记忆单词拼写）", u"单词填写（适用于快速记忆单词）"});
}

void Form2::BuildWordMenu() {
    topLevel(WordMenu, u"单词菜单");
    items(WordAction, WordMenu, 0,
          {u"复读单词", u"将该单词设为生词", u"查看单词详解", u"用该单词做填空", u"-"});
    entry(CutThisWord, WordMenu, u"拆分词组");
    entry(EditWord, WordMenu, u"编辑当前单词");
    items(EditSet, EditWord, 0,
          {u"修改词义", u"修改音标", u"修改单词", u"修改语音", u"-", u"添加词组"});
    // Hiding 修改语音 instead of dropping it keeps the indexes after it: the separator stays 4 and
    // 添加词组 stays 5.
    EditSet(3).setVisible(false);
    entry(WebWord, WordMenu, u"网络查词");
    // Members 0 to 4 start with the same caption, 5 is the separator, and 6 carries the dictionary
    // submenu.
    items(WebFindWord, WebWord, 0,
          {u"查询单词", u"查询单词", u"查询单词", u"查询单词", u"查询单词", u"-", u"选择词典"});
    items(WordDic, WebFindWord(6), 0, {u"网络词典一", u"网络词典二", u"网络词典三", u"网络词典四"});
    // Each dictionary under the name its setting gives it.
    const auto services = dictionary::webDictionaries();
    // The loop replaces the four numbered captions set above, so its bound must match their count,
    // and services needs at least four entries. The names are read once, when the menu is built.
    for (int i = 0; i < 4; ++i) {
        WordDic(i).setCaption(services[static_cast<size_t>(i)].name);
    }
    entry(rmn, WordMenu, u"-");
    entry(WordSetSen, WordMenu, u"将当前句设为重点句");
    entry(WordSetNote, WordMenu, u"将当前句导入笔记本");
    entry(WordSetAll, WordMenu, u"查看/添加当前句注释");
}

void Form2::BuildVideoModeSet() {
    topLevel(VideoModeSet, u"视频播放设置");
    entry(VideoSetEnglish, VideoModeSet, u"显示中文字幕");
    entry(VideoSetChinese, VideoModeSet, u"显示英文字幕");
    items(htm, VideoModeSet, 0, {u"-", u"自动跳转下一课", u"-"});
    entry(AllScreen, VideoModeSet, u"全屏播放");
    entry(VideoFont, VideoModeSet, u"字体设置");
    // Separators take an index too, so 恢复默认 is member 3, not 2. Form4 has an array of the same
    // name with other items.
    items(VideoSize, VideoFont, 0, {u"英文", u"中文", u"-", u"恢复默认"});
    entry(VideoModeSetLine, VideoModeSet, u"-");
    entry(VideoPlayRate, VideoModeSet, u"播放速度");
    items(VideoSpeedSet, VideoPlayRate, 0, kSpeeds);
}

void Form2::BuildWordListSet() {
    topLevel(WordListSet, u"单词列表");
    entry(ListAddWord, WordListSet, u"添加单词至列表");
    entry(ListDelWord, WordListSet, u"删除当前单词");
    entry(smu, WordListSet, u"-");
    entry(ToRecordMode, WordListSet, u"查看单词详解");
    entry(LookThisSen, WordListSet, u"查看单词所在句");
    LookThisSen.setVisible(false);
    entry(ListToWrite, WordListSet, u"用当前单词做填空");
    entry(LookWordFind, WordListSet, u"词组单词解释");
    entry(CutListWord, WordListSet, u"拆分词组");
    // Members 2 and 6 are separators; the last one sets the word actions apart from the view modes
    // that follow.
    items(WebListWord, WordListSet, 0,
          {u"编辑当前单词", u"网络查词", u"-", u"查看并朗读单词所在句", u"将单词所在句设为重点句",
           u"将单词所在句导入笔记本", u"-"});
    items(ClickListWord, WordListSet, 0, kWordListViews);
}

}  // namespace Didede
