// lumeno::Form10: the tips window "使用要点". It shows the usage tips of the study mode named by
// lumeno::Form6::HelpIndex, one at a time, read from that mode's TipsFile (tips_file.h), and
// holds the mode's tip flag "启动时显示" (the main window's Label12(HelpIndex - 1)), which its
// close button writes back.
//
// Modeless and borderless; it stays loaded until its close button unloads it, and showing it again
// while it is loaded only brings it forward (same tip, nothing read again). It makes itself an
// owned window of the mode's study window when that window is open (never of the mini play bar),
// so it goes with that window.
#pragma once

#include <QString>

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/rich_text_box.h"

namespace lumeno {

class Form10 : public platform::forms::Form {
  public:
    using Label = platform::forms::Label;

    Form10();

    // DPI scaling, interface font, the flag and the owner of mode HelpIndex, the tips file, tip 1.
    void Form_Load();
    // "下一条": the next tip; after the last one, tip 1 again.
    void Command1_Click();
    // "上一条": the tip before; disabled on tip 1.
    void Command2_Click();
    // Close: writes the tip flag of modes 1 to 7 and unloads.
    void Command5_Click();
    // A press on the background drags the window.
    void Form_MouseDown(int button, int shift, float x, float y);

    // Controls.
    Label Label1{this, "Label1"};
    platform::forms::ControlArray<Label> Label3{this, "Label3"};
    Label Label5{this, "Label5"};
    Label Label6{this, "Label6"};
    Label Label2{this, "Label2"};
    Label Label4{this, "Label4"};
    platform::forms::CheckBox Check1{this, "Check1"};
    platform::forms::CommandButton Command2{this, "Command2"};
    platform::forms::CommandButton Command1{this, "Command1"};
    platform::forms::CommandButton Command5{this, "Command5"};
    platform::forms::RichTextBox RichTextBox1{this, "RichTextBox1"};

  private:
    // The text of RichTextBox1, as loaded.
    QString tips_;
    // The "$" that opens and the one that closes the tip on show (1-based positions).
    int TipStart = 0;
    int TipEnd = 0;
};

// Shows the tips window of the current HelpIndex: the first show loads it (in front of `owner`
// when one is given, else of the mode's own study window); later shows only bring it forward.
void ShowTipsWindow(platform::forms::Form* owner = nullptr);

// The tips window's single instance.
Form10& form10();

}  // namespace lumeno
