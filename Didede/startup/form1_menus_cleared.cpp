// mlt: before the start-up restores any tick from the settings file, every restored choice list
// of the menu holder is cleared and every speed list shows normal speed.
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"

namespace Didede {

void Form1::mlt() {
    Form2& m = form2();
    const auto set = [](Form2::MenuArray& list, int first, int last, bool on) {
        for (int i = first; i <= last; ++i) {
            list(i).setChecked(on);
        }
    };

    set(m.SenReadSet, 0, 1, false);
    set(m.SenModeReadSet, 0, 7, false);
    set(m.SenReadTimeSet, 0, 8, false);
    m.WordMode1.setChecked(false);
    m.WordMode2.setChecked(false);
    set(m.WriteModeReadSet, 0, 7, false);
    set(m.WriteReadTimeSet, 0, 8, false);
    set(m.AllModeReadSet, 0, 7, false);
    set(m.AllReadTimeSet, 0, 8, false);
    set(m.ClickModeReadSet, 0, 7, false);
    set(m.ClickReadTimeSet, 0, 8, false);
    set(m.PenModeReadSet, 0, 7, false);
    set(m.PenReadTimeSet, 0, 8, false);
    set(m.OrderModeReadSet, 0, 7, false);
    set(m.OrderReadTimeSet, 0, 8, false);
    set(m.BackModeReadSet, 0, 7, false);
    set(m.BackReadTimeSet, 0, 8, false);
    set(m.MiniModeReadSet, 0, 7, false);
    set(m.MiniReadTimeSet, 0, 8, false);
    for (Form2::Menu* cue : {&m.CurrentWordChinese, &m.CurrentWordFrist, &m.CurrentWordEnglish,
                             &m.CurrentWordRead, &m.CurrentWordPron}) {
        cue->setChecked(false);
    }
    // Normal speed: the two lists made with both items ticked lose "慢速"; the others gain "常速".
    m.AllSpeedSet(1).setChecked(false);
    m.PlaySpeedSet(1).setChecked(false);
    for (Form2::MenuArray* speeds :
         {&m.RecordSpeedSet, &m.BackSpeedSet, &m.OrderSpeedSet, &m.MiniSpeedSet, &m.ClickSpeedSet,
          &m.PenSpeedSet, &m.WriteSpeedSet, &m.CurrentWordSpeedSet, &m.YlSpeedSet, &m.SenSpeedSet,
          &m.VideoSpeedSet}) {
        (*speeds)(0).setChecked(true);
    }
}

}  // namespace Didede
