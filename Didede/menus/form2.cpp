/*
 * Sets up the hidden holder behind the main window's pop-up menus and hands out its one shared
 * instance. The constructor goes from structure to state to behaviour: the builders make the menu
 * tree, then the design ticks are set, then the clicks are bound to their handlers. Form_Load is
 * only registered here and runs later, with the load that form2() asks for. From then on the ticks
 * live in the holder, so what one pop-up changes, the next one shows.
 */
#include "Didede/menus/form2.h"

#include "Didede/menus/menu_build_p.h"

namespace Didede {

// The builders must run first: the design ticks address array items by index, so those items have
// to exist by then.
Form2::Form2() : Form(QStringLiteral("Form2")) {
    // The top-level menus in the order of the holder's menu bar.
    BuildRecordSet();           // 0
    BuildMiniSet();             // 1
    BuildBackSet();             // 2
    BuildOrderSet();            // 3
    // This one call makes two top-level menus, so fourteen calls fill the fifteen positions 0 to
    // 14.
    BuildRightMenuAndYl();      // 4, 5
    BuildWriteSet();            // 6
    BuildClickSet();            // 7
    BuildSenModeSet();          // 8
    BuildAllModeSet();          // 9
    BuildPenModeSet();          // 10
    BuildCurrentWordModeSet();  // 11
    BuildWordMenu();            // 12
    BuildVideoModeSet();        // 13
    BuildWordListSet();         // 14
    SetDesignTicks();
    ConnectSettingHandlers();
    ConnectTypingModeHandlers();
    ConnectFullTextMenuHandlers();
    ConnectFontMenuHandlers();
    ConnectPlayModeHandlers();
    ConnectStudySettingHandlers();
    ConnectHintHandlers();
    ConnectWordMenuHandlers();
    ConnectAppearanceHandlers();

    Timer1.setInterval(500);
    Timer1.setEnabled(false);

    // Registering runs nothing yet. Form_Load comes with load(), after the constructor, and so
    // finds the whole tree, its ticks and its handlers in place.
    onLoad([this] { Form_Load(); });
}

// Sets ticks only and leaves the remembered `...Index` fields at 0. Several alternatives of one
// choice list may be ticked at once here, so this is not yet a valid choice.
void Form2::SetDesignTicks() {
    using menus::tick;
    // Every item of the read-count lists and the fixed intervals; the start-up clears and restores
    // them before any menu can pop.
    for (MenuArray* list : {&SenModeReadSet, &WriteModeReadSet, &PenModeReadSet, &ClickModeReadSet,
                            &OrderModeReadSet, &BackModeReadSet, &AllModeReadSet}) {
        // Both bounds are included: 0 to 7 ticks eight items. The word-study and mini-window lists
        // are not in this loop and get no tick here.
        tick(*list, 0, 7);
    }
    for (MenuArray* list : {&SenReadTimeSet, &WriteReadTimeSet, &PenReadTimeSet, &OrderReadTimeSet,
                            &BackReadTimeSet, &AllReadTimeSet}) {
        tick(*list, 0, 8);
    }
    // Kept out of the loop above because it starts at 1: item 0 of this list gets no tick.
    tick(ClickReadTimeSet, 1, 8);
    tick(PlaySpeedSet, 0, 1);
    tick(AllSpeedSet, 0, 1);
    tick(SenReadSet, 0, 1);
    // All three cover modes are ticked here; OptionCommand_Click in the main window later clears
    // them and ticks at most one.
    tick(RSW, 0, 2);
    // Items 0 to 4 stand for the pass scores 60 to 100 (60 + 10 × Index). SetPass, the same
    // setting in the reverse-dictation menu, gets no tick here.
    tick(WriteFraSet, 0, 4);
    tick(BackTestSet, 1, 1);
    tick(nlf, 3, 5);
    tick(KeySenMode, 0, 1);
    tick(WordPoint, 0, 0);
    tick(BackSetNum, 1, 1);
    for (Menu* item :
         {&WriteReadWord, &AutoNextLesson, &CurrentWordChinese, &CurrentWordRead, &CurrentWordPron,
          &CurrentWordEnglish, &ReadWordSen, &WordMode1, &WordMode2, &PenMode1, &PenMode2}) {
        // These are single entries, not arrays, so they are ticked directly.
        item->setChecked(true);
    }
}

// An array takes one binding for all its items and passes the clicked Index on. The lambdas keep a
// bare `this`; the menus are members of the same object and go with it.
void Form2::ConnectSettingHandlers() {
    // Read counts and intervals.
    AllModeReadSet.onClick([this](int Index) { AllModeReadSet_Click(Index); });
    SenModeReadSet.onClick([this](int Index) { SenModeReadSet_Click(Index); });
    WriteModeReadSet.onClick([this](int Index) { WriteModeReadSet_Click(Index); });
    RecordModeReadSet.onClick([this](int Index) { RecordModeReadSet_Click(Index); });
    PenModeReadSet.onClick([this](int Index) { PenModeReadSet_Click(Index); });
    ClickModeReadSet.onClick([this](int Index) { ClickModeReadSet_Click(Index); });
    OrderModeReadSet.onClick([this](int Index) { OrderModeReadSet_Click(Index); });
    BackModeReadSet.onClick([this](int Index) { BackModeReadSet_Click(Index); });
    MiniModeReadSet.onClick([this](int Index) { MiniModeReadSet_Click(Index); });
    AllReadTimeSet.onClick([this](int Index) { AllReadTimeSet_Click(Index); });
    SenReadTimeSet.onClick([this](int Index) { SenReadTimeSet_Click(Index); });
    WriteReadTimeSet.onClick([this](int Index) { WriteReadTimeSet_Click(Index); });
    RecordReadTimeSet.onClick([this](int Index) { RecordReadTimeSet_Click(Index); });
    PenReadTimeSet.onClick([this](int Index) { PenReadTimeSet_Click(Index); });
    ClickReadTimeSet.onClick([this](int Index) { ClickReadTimeSet_Click(Index); });
    OrderReadTimeSet.onClick([this](int Index) { OrderReadTimeSet_Click(Index); });
    BackReadTimeSet.onClick([this](int Index) { BackReadTimeSet_Click(Index); });
    MiniReadTimeSet.onClick([this](int Index) { MiniReadTimeSet_Click(Index); });
    WordReadNumSet.onClick([this](int Index) { WordReadNumSet_Click(Index); });
    WordIntTimeSet.onClick([this](int Index) { WordIntTimeSet_Click(Index); });
    CueReadInt.onClick([this](int Index) { CueReadInt_Click(Index); });
    // Playback speed.
    AllSpeedSet.onClick([this](int Index) { AllSpeedSet_Click(Index); });
    SenSpeedSet.onClick([this](int Index) { SenSpeedSet_Click(Index); });
    YlSpeedSet.onClick([this](int Index) { YlSpeedSet_Click(Index); });
    WriteSpeedSet.onClick([this](int Index) { WriteSpeedSet_Click(Index); });
    VideoSpeedSet.onClick([this](int Index) { VideoSpeedSet_Click(Index); });
    RecordSpeedSet.onClick([this](int Index) { RecordSpeedSet_Click(Index); });
    PenSpeedSet.onClick([this](int Index) { PenSpeedSet_Click(Index); });
    ClickSpeedSet.onClick([this](int Index) { ClickSpeedSet_Click(Index); });
    CurrentWordSpeedSet.onClick([this](int Index) { CurrentWordSpeedSet_Click(Index); });
    OrderSpeedSet.onClick([this](int Index) { OrderSpeedSet_Click(Index); });
    BackSpeedSet.onClick([this](int Index) { BackSpeedSet_Click(Index); });
    MiniSpeedSet.onClick([this](int Index) { MiniSpeedSet_Click(Index); });
    // PlayButton_MouseDown does not pop this list's menu under the backup engine. The other twelve
    // speed lists have no such check here, so SetRateMenu has to do the refusing.
    PlaySpeedSet.onClick([this](int Index) { PlaySpeedSet_Click(Index); });
    // Show and hide switches.
    SenModeChinese.onClick([this] { SenModeChinese_Click(); });
    // Easily confused with SenModeChinese: this entry belongs to the dictation test's menu, that
    // one to sentence browse. GetChinese is word fill's and SetChineseText free spelling's.
    SenSetChinese.onClick([this] { SenSetChinese_Click(); });
    ClickSetChinese.onClick([this] { ClickSetChinese_Click(); });
    GetChinese.onClick([this] { GetChinese_Click(); });
    OrderSetChinese.onClick([this] { OrderSetChinese_Click(); });
    BackSetChinese.onClick([this] { BackSetChinese_Click(); });
    SetChineseText.onClick([this] { SetChineseText_Click(); });
    SetEnglishText.onClick([this] { SetEnglishText_Click(); });
    MiniChinese.onClick([this] { MiniChinese_Click(); });
    VideoSetEnglish.onClick([this] { VideoSetEnglish_Click(); });
    VideoSetChinese.onClick([this] { VideoSetChinese_Click(); });
}

// Each call asks for the load before returning, so callers need no set-up of their own. Call it
// when a menu is needed, as the main window's handlers do, since the first call builds the whole
// tree.
Form2& form2() {
    Form2& holder = platform::forms::Forms::get<Form2>();
    holder.load();
    return holder;
}

}  // namespace Didede
