// The menus of lumeno::Form18 as designed: captions, order, separators and the marks set at
// design, and the wiring of one click handler per item.
#include "lumeno/shell/form18.h"

#include <initializer_list>

namespace lumeno {

namespace {

using platform::forms::Menu;

// Puts `items` under `menu` in order.
void addItems(Menu& menu, std::initializer_list<Menu*> items) {
    // Only the parent is passed on, no position, so the order of these calls is all that gives the
    // items their order.
    for (Menu* item : items) {
        item->setParentMenu(&menu);
    }
}

}  // namespace

// Captions and marks are set before the handlers are attached, so nothing done while the menus are
// built can run one.
Form18::Form18() : Form(QStringLiteral("Form18")) {
    setCaption(QStringLiteral("Form18"));

    LySetMenu.setCaption(QStringLiteral("互译设置"));
    // While the translation drill has not registered, toggleSpellingBox reads the state from this
    // caption: only 关闭拼写框 counts as open, so the box starts as closed.
    OpenLyWrite.setCaption(QStringLiteral("打开拼写框"));
    ClickMax.setCaption(QStringLiteral("窗口最大化"));
    // Must start equal to WinMax: both click handlers work out the new state from the mark of
    // WinMax alone and write it to both items. With WinMax ticked and ClickMax not, a click on
    // ClickMax would leave its own mark unchanged.
    ClickMax.setChecked(true);
    addItems(LySetMenu, {&OpenLyWrite, &ClickMax});

    SenSetMenu.setCaption(QStringLiteral("句子设置"));
    SenRunMode.setCaption(QStringLiteral("切换至回忆模式"));
    ChangeSen.setCaption(QStringLiteral("修改句子"));
    SenFontSet.setCaption(QStringLiteral("字体设置"));
    SenEnglishFont.setCaption(QStringLiteral("英文字体"));
    SenChineseFont.setCaption(QStringLiteral("中文字体"));
    // A caption of a single hyphen makes the item a separator line.
    sgm.setCaption(QStringLiteral("-"));
    SenResetFont.setCaption(QStringLiteral("恢复默认"));
    RecordPlay.setCaption(QStringLiteral("录音对比"));
    // Has to match kOpenSpelling exactly: with any other text the first click would take the
    // closing branch of OpenSenWrite_Click and set thl to 0.
    OpenSenWrite.setCaption(QStringLiteral("打开拼写框"));
    // SenFontSet is an item here and the parent in the next call, which makes it a submenu.
    addItems(SenSetMenu, {&SenRunMode, &ChangeSen, &SenFontSet, &RecordPlay, &OpenSenWrite});
    addItems(SenFontSet, {&SenEnglishFont, &SenChineseFont, &sgm, &SenResetFont});

    AllSetMenu.setCaption(QStringLiteral("全文设置"));
    AllPlaySet.setCaption(QStringLiteral("播放设置"));
    SetFont.setCaption(QStringLiteral("字体设置"));
    EnglishFont.setCaption(QStringLiteral("英文字体"));
    ChineseFont.setCaption(QStringLiteral("中文字体"));
    dgh.setCaption(QStringLiteral("-"));
    ResetFont.setCaption(QStringLiteral("恢复默认"));
    OpenWrite.setCaption(QStringLiteral("打开拼写框"));
    ShowNum.setCaption(QStringLiteral("显示句子序号"));
    WinMax.setCaption(QStringLiteral("窗口最大化"));
    WinMax.setChecked(true);
    addItems(AllSetMenu, {&AllPlaySet, &SetFont, &OpenWrite, &ShowNum, &WinMax});
    addItems(SetFont, {&EnglishFont, &ChineseFont, &dgh, &ResetFont});

    RightMenu.setCaption(QStringLiteral("右键菜单"));
    NormalPlay.setCaption(QStringLiteral("常速"));
    NormalPlay.setChecked(true);
    SlowPlay.setCaption(QStringLiteral("慢速"));
    SlowPlay.setChecked(true);
    addItems(RightMenu, {&NormalPlay, &SlowPlay});

    WriteSetMenu.setCaption(QStringLiteral("听写设置"));
    // The caption names what a click will do and is also the state: WriteShowChinexe_Click hides
    // the Chinese only when it reads 隐藏中文, so the first click from here shows it.
    WriteShowChinexe.setCaption(QStringLiteral("显示中文"));
    PlayWordSound.setCaption(QStringLiteral("拼写后读词"));
    ShowPicture.setCaption(QStringLiteral("查看本句进步曲线"));
    LookWrite.setCaption(QStringLiteral("查看本课听写成绩"));
    ClearResults.setCaption(QStringLiteral("清除本课成绩"));
    addItems(WriteSetMenu,
             {&WriteShowChinexe, &PlayWordSound, &ShowPicture, &LookWrite, &ClearResults});

    WordSetMenu.setCaption(QStringLiteral("单词浏览设置"));
    WordPlayMode.setCaption(QStringLiteral("切换至手动模式"));
    // Stands for the delay being off; the handler goes by this caption only when it cannot reach
    // Check1 of new-word browse.
    WordChineseLate.setCaption(QStringLiteral("启用词义缓出"));
    SetColor.setCaption(QStringLiteral("设置单词标注色"));
    addItems(WordSetMenu, {&WordPlayMode, &WordChineseLate, &SetColor});

    // The top menus, the two font submenus and the two separators get no handler. A new item needs
    // its line here as well as its place in a menu above, or a click on it reaches no handler.
    OpenLyWrite.onClick([this] { OpenLyWrite_Click(); });
    ClickMax.onClick([this] { ClickMax_Click(); });
    SenRunMode.onClick([this] { SenRunMode_Click(); });
    ChangeSen.onClick([this] { ChangeSen_Click(); });
    SenEnglishFont.onClick([this] { SenEnglishFont_Click(); });
    SenChineseFont.onClick([this] { SenChineseFont_Click(); });
    SenResetFont.onClick([this] { SenResetFont_Click(); });
    RecordPlay.onClick([this] { RecordPlay_Click(); });
    OpenSenWrite.onClick([this] { OpenSenWrite_Click(); });
    AllPlaySet.onClick([this] { AllPlaySet_Click(); });
    EnglishFont.onClick([this] { EnglishFont_Click(); });
    ChineseFont.onClick([this] { ChineseFont_Click(); });
    ResetFont.onClick([this] { ResetFont_Click(); });
    OpenWrite.onClick([this] { OpenWrite_Click(); });
    ShowNum.onClick([this] { ShowNum_Click(); });
    WinMax.onClick([this] { WinMax_Click(); });
    NormalPlay.onClick([this] { NormalPlay_Click(); });
    SlowPlay.onClick([this] { SlowPlay_Click(); });
    WriteShowChinexe.onClick([this] { WriteShowChinexe_Click(); });
    PlayWordSound.onClick([this] { PlayWordSound_Click(); });
    ShowPicture.onClick([this] { ShowPicture_Click(); });
    LookWrite.onClick([this] { LookWrite_Click(); });
    ClearResults.onClick([this] { ClearResults_Click(); });
    WordPlayMode.onClick([this] { WordPlayMode_Click(); });
    WordChineseLate.onClick([this] { WordChineseLate_Click(); });
    SetColor.onClick([this] { SetColor_Click(); });
}

Form18& form18() {
    return platform::forms::Forms::get<Form18>();
}

}  // namespace lumeno
