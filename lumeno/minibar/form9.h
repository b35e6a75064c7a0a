// lumeno::Form9: the reading settings dialog of the mini play bar. Two scroll bars set how often
// the bar reads each sentence (0 to 100) and how long it pauses between two readings (0 to 60
// seconds). It edits only the bar's two public values mcr and mco, which the bar carries into the
// main window's settings labels when it closes. Modeless: the bar reads on while it is open.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace lumeno {

class Form9 : public platform::forms::Form {
  public:
    using Label = platform::forms::Label;

    Form9();

    // Places the dialog below the bar and shows the bar's two values.
    void Form_Load();
    void HScroll1_Change();
    void HScroll2_Change();
    // "确定": the two labels' captions become the bar's values; the dialog unloads.
    void Command2_Click();
    // "取消" (0) and the close button (1): the dialog unloads, nothing is stored.
    void Command1_Click(int index);
    // Any button pressed on the background drags the dialog.
    void Form_MouseDown(int button, int shift, float x, float y);

    Label Label5{this, "Label5"};  // "播放设置"
    Label Label1{this, "Label1"};  // "朗读"
    platform::forms::HScrollBar HScroll1{this, "HScroll1"};
    Label Label3{this, "Label3"};  // the read count, as the bar holds it
    Label Label6{this, "Label6"};  // "次"
    Label Label2{this, "Label2"};  // "间隔"
    platform::forms::HScrollBar HScroll2{this, "HScroll2"};
    Label Label4{this, "Label4"};  // the pause, as the bar holds it
    Label Label7{this, "Label7"};  // "秒"
    platform::forms::CommandButton Command2{this, "Command2"};
    platform::forms::ControlArray<platform::forms::CommandButton> Command1{this, "Command1"};
};

// The dialog's single instance (made on first use, not loaded).
Form9& form9();

}  // namespace lumeno
