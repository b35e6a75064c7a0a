#include "Didede/menus/form2.h"

#include "Didede/menus/menu_build_p.h"

namespace Didede {

Form2::Form2() : Form(QStringLiteral("Form2")) {
    // The top-level menus in the order of the holder's menu bar.
    BuildRecordSet();           // 0
    BuildMiniSet();             // 1
    BuildBackSet();             // 2
    BuildOrderSet();            // 3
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

    Timer1.setInterval(500);
    Timer1.setEnabled(false);

    onLoad([this] { Form_Load(); });
}

void Form2::SetDesignTicks() {
    using menus::tick;
    // Every item of the read-count lists and the fixed intervals; the start-up clears and restores
    // them before any menu can pop.
    for (MenuArray* list : {&SenModeReadSet, &WriteModeReadSet, &PenModeReadSet, &ClickModeReadSet,
                            &OrderModeReadSet, &BackModeReadSet, &AllModeReadSet}) {
        tick(*list, 0, 7);
    }
    for (MenuArray* list : {&SenReadTimeSet, &WriteReadTimeSet, &PenReadTimeSet, &OrderReadTimeSet,
                            &BackReadTimeSet, &AllReadTimeSet}) {
        tick(*list, 0, 8);
    }
    tick(ClickReadTimeSet, 1, 8);
    tick(PlaySpeedSet, 0, 1);
    tick(AllSpeedSet, 0, 1);
    tick(SenReadSet, 0, 1);
    tick(RSW, 0, 2);
    tick(WriteFraSet, 0, 4);
    tick(BackTestSet, 1, 1);
    tick(nlf, 3, 5);
    tick(KeySenMode, 0, 1);
    tick(WordPoint, 0, 0);
    tick(BackSetNum, 1, 1);
    for (Menu* item :
         {&WriteReadWord, &AutoNextLesson, &CurrentWordChinese, &CurrentWordRead, &CurrentWordPron,
          &CurrentWordEnglish, &ReadWordSen, &WordMode1, &WordMode2, &PenMode1, &PenMode2}) {
        item->setChecked(true);
    }
}

Form2& form2() {
    Form2& holder = platform::forms::Forms::get<Form2>();
    holder.load();
    return holder;
}

}  // namespace Didede
