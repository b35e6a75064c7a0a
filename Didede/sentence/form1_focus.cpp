// SetFoc, the focus keeper: called after every click, step, layout or window that could have
// taken the keyboard, it gives the focus back to the input or panel of the current study mode,
// and gives the dictation's word-level hint window the colours of the mode.
#include "Didede/state/form1.h"
#include "Didede/video/form26.h"

namespace Didede {

void Form1::SetFoc() {
    // Only a window in its normal state takes the focus; a control that cannot take it (hidden,
    // disabled) is passed over. Modes 8, 10 and 12 keep the keyboard where it is, and so does a
    // note box being written in: the keys the learner types next belong to that note.
    if (windowState() == 0 && noteBoxKeyboard_ == nullptr) {
        platform::forms::Control* target = nullptr;
        switch (static_cast<int>(ModeIndex.toVal())) {
            case 1:
                target = &AllWordModePicture;
                break;
            case 2:
                target = &SenModePicture;
                break;
            case 3:
                target = &TextModePicture;
                break;
            case 4:
                target = WriteWordText.isVisible() ? &WriteWordText : nullptr;
                break;
            case 5:
                target = &VideoModePicture;
                break;
            case 6:
                target = &Text1(3);
                break;
            case 7:
                target = &WriteText;
                break;
            case 9:
                target = CurrentWordWriteText.isVisible() ? &CurrentWordWriteText : nullptr;
                break;
            case 11:
                target = &BackText;
                break;
            case 13:
                target = &Picture2;
                break;
            default:
                break;
        }
        if (target != nullptr && target->isVisible() && target->isEnabled()) {
            target->setFocus();
        }
    }

    // The hint window in every window state: white and framed over the light panels of modes 8
    // and 11, otherwise on the text background.
    Form26& hint = form26();
    const int mode = static_cast<int>(ModeIndex.toVal());
    if (mode == 8 || mode == 11) {
        hint.Shape1.setVisible(true);
        hint.setBackColor(platform::forms::rgb(255, 255, 255));
        hint.Label2.setForeColor(platform::forms::rgb(60, 60, 60));
    } else {
        hint.Shape1.setVisible(false);
        hint.setBackColor(AllWordTextPicture.backColor());
        hint.Label2.setForeColor(platform::forms::rgb(110, 110, 110));
    }
    for (int i : {274, 169, 168, 163}) {
        hint.Label1(i).setForeColor(hint.Label2.foreColor());
    }
    hint.Picture7(66).setBackColor(hint.backColor());
    hint.Picture7(58).setBackColor(hint.backColor());
}

}  // namespace Didede
