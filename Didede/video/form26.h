// Didede::Form26, the word-level hint of the dictation: a small borderless window, not in the
// taskbar, that stands beside the dictation input and names the level of the word being written
// (its stars, "3星", the class "初中/"), its study count between "*" and "√", in a frame. The
// current-sentence routine moves it beside the input and shows it while the hint is on; SetFoc
// gives it the colours of the mode. Any click on it hides it.
#pragma once

#include "platform/forms/control_array.h"
#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace Didede {

class Form26 : public platform::forms::Form {
  public:
    Form26();
    // With the YaHei layout of the main window: the labels in "微软雅黑", moved up ("*" stays).
    void Form_Load();

    // The level caption, the frame, the count labels ("初中词汇" 274, "0" 163, "√" 168,
    // "*" 169) and the two strips (66; 58 the study-count strip of a new word).
    // The star picture of the word's level.
    platform::forms::ControlArray<platform::forms::Image> IconImage{this,
                                                                    QStringLiteral("IconImage")};
    platform::forms::Label Label2{this, QStringLiteral("Label2")};
    platform::forms::Shape Shape1{this, QStringLiteral("Shape1")};
    platform::forms::ControlArray<platform::forms::Label> Label1{this, QStringLiteral("Label1")};
    platform::forms::ControlArray<platform::forms::PictureBox> Picture7{this,
                                                                        QStringLiteral("Picture7")};
};

// The window, made on first use (and loaded hidden when it is touched).
Form26& form26();

}  // namespace Didede
