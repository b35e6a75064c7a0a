// Where the settings menus appear. The holders Form2 and Form4 are never shown; the main window
// pops one of their menus where the learner presses: a right press on a study panel pops that
// mode's settings menu at the press (a left press pauses the sentence), a settings icon pops its
// mode's menu, a right press on a play button pops the speed menu while the default engine is in
// use, and the full-text view, the covered text's option button and RegLabel pop theirs. The
// chosen item's handler has run when the pop-up returns, so the steps after it see the new state.
#include "Didede/menus/form2.h"
#include "Didede/menus/form4.h"
#include "Didede/state/form1.h"
#include "platform/runtime/variant.h"

namespace Didede {

namespace {

using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;
using platform::runtime::equalsOrUnevaluable;

const QString kUntested = QStringLiteral(u"（未测试）");

// The member `index` of a panel array when it exists (nothing is made by asking).
template <typename Array>
auto* member(Array& array, int index) {
    return array.isLoaded(index) ? &array(index) : nullptr;
}

template <typename Array>
void hideMember(Array& array, int index) {
    if (auto* control = member(array, index)) {
        control->setVisible(false);
    }
}

}  // namespace

void Form1::popupAt(platform::forms::Menu& menu, platform::forms::Control& control, float x,
                    float y) {
    float left = x;
    float top = y;
    for (platform::forms::Control* c = &control; c; c = c->container()) {
        left += c->left();
        top += c->top();
    }
    popupMenu(menu, left, top);
}

// ---- The full text ----

void Form1::SetKeySenCaption() {
    // A key sentence's first word label keeps an opaque background.
    const int first = static_cast<int>(SenWordOffset.toVal()) + 1;
    const bool key = AllWordTextLabel.isLoaded(first) && AllWordTextLabel(first).backStyle() == 1;
    form2().SetKeySen.setCaption(key ? QStringLiteral(u"取消当前句为重点句")
                                     : QStringLiteral(u"将当前句设为重点句"));
}

void Form1::SetAllMenu() {
    Form2& m = form2();
    platform::forms::Menu* viewEntries[] = {
        &m.TextStyle(0), &m.TextStyle(1),  &m.TextStyle(3), &m.tsw,           &m.wmd,
        &m.mrb,          &m.irk(16),       &m.irk(17),      &m.irk(18),       &m.irk(19),
        &m.irk(20),      &m.WordStudyMode, &m.ytg(4),       &m.CloseWordList,
    };
    if (equalsOrUnevaluable(ModeIndex, 13)) {
        // "自建课本" is shown or hidden by the catalogue; remember its choice to give it back.
        if (!allMenuTrimmed_ || m.SelfBook.isVisible()) {
            selfBookShownBeforeTrim_ = m.SelfBook.isVisible();
        }
        for (platform::forms::Menu* entry : viewEntries) {
            entry->setVisible(false);
        }
        m.SelfBook.setVisible(false);
        allMenuTrimmed_ = true;
    } else if (allMenuTrimmed_) {
        for (platform::forms::Menu* entry : viewEntries) {
            entry->setVisible(true);
        }
        m.SelfBook.setVisible(selfBookShownBeforeTrim_);
        allMenuTrimmed_ = false;
    }
    popupMenu(m.AllModeSet);
}

void Form1::AllChineseLabel_MouseDown(int, int Button, int, float, float) {
    SeeMode = 1;
    if (Button == vbRightButton) {
        SetKeySenCaption();
        SetAllMenu();
    }
}

void Form1::AllWordMainPicture_MouseDown(int Button, int, float, float) {
    SeeMode = 1;
    if (Button == vbRightButton) {
        SetKeySenCaption();
        SetAllMenu();
    }
    SetFoc();
}

void Form1::AllWordTextPicture_MouseDown(int Button, int, float, float) {
    SeeMode = 1;
    if (Button == vbRightButton) {
        SetKeySenCaption();
        SetAllMenu();
    }
    hideMember(Picture7, 16);
    SetFoc();
}

// ---- The panels of Picture7 ----

void Form1::Picture7_MouseDown(int Index, int Button, int, float X, float Y) {
    Form2& m = form2();
    platform::forms::Control& panel = Picture7(Index);
    switch (Index) {
        case 83:
            if (Button == vbLeftButton) {
                VoicePause();
            } else if (Button == vbRightButton) {
                popupAt(m.ClickSet, panel, X, Y);
            }
            break;
        case 78: {
            if (Button == vbLeftButton) {
                VoicePause();
                // The answered word hands over to the next one unless the return notice shows.
                const auto* notice = member(Picture7, 63);
                const auto* result = member(Label1, 329);
                const bool noticeShown = notice && notice->isVisible();
                const bool tested = !result || result->caption() != kUntested;
                if (!noticeShown && tested) {
                    if (Command1.isEnabled()) {
                        Command1_Click();
                    } else if (Command6.isEnabled()) {
                        Command6_Click();
                    }
                }
            } else if (Button == vbRightButton) {
                hideMember(Picture7, 63);
                popupAt(m.RecordSet, panel, X, Y);
            }
            HideWordCard();
            SetFoc();
            WordEditMode = false;
            break;
        }
        case 3:
            if (Button == vbLeftButton) {
                VoicePause();
            } else if (Button == vbRightButton) {
                popupAt(m.BackSet, panel, X, Y);
            }
            SetFoc();
            break;
        case 20:
        case 22:
        case 23:
        case 46:
        case 49:
        case 53:
        case 84:
            DragX = X;
            DragY = Y;
            break;
        case 55:
            if (Button == vbLeftButton) {
                VoicePause();
            } else if (Button == vbRightButton) {
                popupAt(m.OrderSet, panel, X, Y);
            }
            break;
        case 11:
            if (Button == vbLeftButton) {
                VoicePause();
            }
            break;
        case 72:
            if (Button == vbLeftButton) {
                VoicePause();
            } else if (Button == vbRightButton) {
                hideMember(Picture7, 59);
                popupAt(m.CurrentWordModeSet, panel, X, Y);
            }
            SetFoc();
            HideWordCard();
            break;
        case 27:
            if (equalsOrUnevaluable(ModeIndex, 11)) {
                if (Button == vbLeftButton) {
                    VoicePause();
                } else if (Button == vbRightButton) {
                    popupAt(m.BackSet, panel, X, Y);
                }
                SetFoc();
                WordCuePicture.setVisible(false);
            } else if (equalsOrUnevaluable(ModeIndex, 4)) {
                if (Button == vbLeftButton) {
                    VoicePause();
                } else if (Button == vbRightButton) {
                    popupAt(m.WriteSet, panel, X, Y);
                }
                SetFoc();
            }
            break;
        default:
            break;
    }
}

// ---- The covered text's option button ----

void Form1::OptionCommand_Click() {
    Form2& m = form2();
    popupMenu(m.Yl);
    // The list shows the cover mode in force, whatever was ticked before.
    m.RSW(1).setChecked(false);
    m.RSW(0).setChecked(false);
    m.RSW(2).setChecked(false);
    // A click mode that names no cover ticks nothing.
    const auto clickModeIs = [this](int n) {
        return platform::runtime::isEqual(ClickMode, Variant(n)).value_or(false);
    };
    if (clickModeIs(1)) {
        m.RSW(1).setChecked(true);
    } else if (clickModeIs(2)) {
        m.RSW(0).setChecked(true);
    } else if (clickModeIs(3)) {
        m.RSW(2).setChecked(true);
    }
}

// ---- RegLabel ----

void Form1::RegLabel_MouseDown(int, int, float, float) {
    RegLabel.move(RegLabel.left() + 15 * DpiRatio, RegLabel.top() + 15 * DpiRatio);
}

void Form1::RegLabel_MouseUp(int, int, float X, float Y) {
    RegLabel.move(RegLabel.left() - 15 * DpiRatio, RegLabel.top() - 15 * DpiRatio);
    const QString caption = RegLabel.caption();
    if (caption == QStringLiteral(u"软件选项")) {
        popupAt(form4().MoreSoftware, RegLabel, X, Y);
    } else if (caption == QStringLiteral(u"更多软件")) {
        openHomePage();
    } else if (caption == QStringLiteral(u"语音")) {
        // The engine panel floats over the study panels.
        if (auto* engines = member(Picture7, 12)) {
            engines->setVisible(true);
            engines->zOrder(0);
        }
    }
}

// ---- The common rule: settings icons, play buttons and study panels ----

void Form1::Image10_Click(int Index) {
    Form2& m = form2();
    platform::forms::Menu* menus[] = {
        &m.OrderSet,   &m.ClickSet, &m.SenModeSet,         &m.WriteSet,     nullptr,
        &m.PenModeSet, &m.BackSet,  &m.CurrentWordModeSet, &m.VideoModeSet, &m.RecordSet};
    if (Index == 4) {
        SetKeySenCaption();
        SetAllMenu();
    } else if (Index >= 0 && Index <= 9) {
        popupMenu(*menus[Index]);
    }
}

void Form1::PlayButton_MouseDown(int Button, platform::forms::Control& button, float X, float Y) {
    // The backup engine cannot change speed, so it is not offered then.
    if (Button == vbRightButton && !Option3.value()) {
        popupAt(form2().RightMenu, button, X, Y);
    }
}

void Form1::ModePanel_MouseDown(platform::forms::Menu& menu, int Button,
                                platform::forms::Control& panel, float X, float Y) {
    if (Button == vbLeftButton) {
        VoicePause();
    } else if (Button == vbRightButton) {
        popupAt(menu, panel, X, Y);
    }
}

void Form1::DesignPopupPoints() {
    AllWordMainPicture.onMouseDown([this](int Button, int Shift, float X, float Y) {
        AllWordMainPicture_MouseDown(Button, Shift, X, Y);
    });
    AllWordTextPicture.onMouseDown([this](int Button, int Shift, float X, float Y) {
        AllWordTextPicture_MouseDown(Button, Shift, X, Y);
    });
    OptionCommand.onClick([this] { OptionCommand_Click(); });
    RegLabel.onMouseDown([this](int Button, int Shift, float X, float Y) {
        RegLabel_MouseDown(Button, Shift, X, Y);
    });
    RegLabel.onMouseUp(
        [this](int Button, int Shift, float X, float Y) { RegLabel_MouseUp(Button, Shift, X, Y); });
    // The sentence play button's press is wired with A-B repeat (SenPlayCommand_MouseDown).

    // The study panels whose own subsystems have no press of their own yet: each pops its
    // mode's menu on the right button and pauses the sentence on the left one. (The holder is
    // touched only when a menu pops.) Ordering and reverse dictation press their panels in
    // Didede/quizzes/ (the meaning choice too), free spelling and the dictation their panels and
    // input boxes in Didede/typing/, the bare sentence panel in Didede/textviews/.
    using MenuOfHolder = platform::forms::Menu Form2::*;
    const std::pair<platform::forms::Control*, MenuOfHolder> panels[] = {
        {&ClickWordModePicture, &Form2::ClickSet},
        {&SoundChineseModePicture, &Form2::ClickSet},
    };
    for (const auto& [panel, menu] : panels) {
        panel->onMouseDown([this, panel, menu](int Button, int, float X, float Y) {
            ModePanel_MouseDown(form2().*menu, Button, *panel, X, Y);
        });
    }
    // The word fill panel's press, move and release (Didede/dictionary/).
    CurrentWordModePicture.onMouseDown([this](int Button, int Shift, float X, float Y) {
        CurrentWordModePicture_MouseDown(Button, Shift, X, Y);
    });
    CurrentWordModePicture.onMouseMove([this](int Button, int Shift, float X, float Y) {
        CurrentWordModePicture_MouseMove(Button, Shift, X, Y);
    });
    CurrentWordModePicture.onMouseUp([this](int Button, int Shift, float X, float Y) {
        CurrentWordModePicture_MouseUp(Button, Shift, X, Y);
    });
    // The dictation settings link pops its menu on a click.
    WriteSetLabel.onClick([this] { popupMenu(form2().WriteSet); });
    // The mini window pops its menu on a release over its strip or its Chinese line.
    // A release on the strip also clears the word card's pin.
    MiniModePicture.onMouseUp([this](int, int, float X, float Y) {
        WordEditMode = false;
        popupAt(form2().MiniSet, MiniModePicture, X, Y);
    });
    MiniChineseTextLabel.onMouseUp([this](int, int, float X, float Y) {
        popupAt(form2().MiniSet, MiniChineseTextLabel, X, Y);
    });
}

}  // namespace Didede
