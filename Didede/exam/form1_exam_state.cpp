// The exam state the whole window reads: the exam bar Picture7(89) ("考试模式" and its "×") shows
// exactly while an exam runs, and the tab cover Image1 over the mode tabs then refuses a change of
// mode. The exam itself starts, steps and ends elsewhere.
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"

namespace Didede {

using design::Place;
using design::Row;

void Form1::DesignExamControls() {
    Control* const bar = &Picture7(89);
    const Row labels[] = {
        {.index = 377,
         .container = bar,
         .place = Place{120, 45},
         .caption = u"考试模式",
         .autoSize = true,
         .transparent = true},
        {.index = 386,
         .container = bar,
         .place = Place{1260, 45},
         .caption = u"×",
         .autoSize = true,
         .transparent = true,
         .toolTip = u"退出考试"},
    };
    design::applyDesign(Label1, labels);
    // The bar lies over the panels whenever it shows.
    Picture7(89).zOrder(0);
    Image1.onClick([this] { Image1_Click(); });
}

void Form1::Image1_Click() {
    if (!Picture7(89).isVisible()) {
        return;
    }
    platform::forms::MsgBox(
        QStringLiteral(
            "考试模式中不能切换界面，如需切换请先退出考试（点击界面上方“考试模式”右侧“×”）"),
        platform::forms::vbOKOnly | platform::forms::vbInformation, QStringLiteral("提示"));
}

void Form1::PlaceTabHighlight() {
    const int mode = static_cast<int>(ModeIndex.toVal());
    ModeShape(18).setLeft(TabImage(mode).left() - 30 * DpiRatio);
    ModeShape(27).setLeft(ModeShape(18).left() + 15 * DpiRatio);
}

}  // namespace Didede
