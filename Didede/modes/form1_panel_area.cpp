// The panels of Picture7 under the pointer. The statistics, typing and badge panels cover large
// parts of the mode pages, so a click on one does what a click on the page's blank area does in
// that mode: after a finished item it goes on, after a failed ordering it redoes it, on the word
// pages it returns to the mode chosen on the tabs. Moving over them closes what is transient (the
// word card after its short delay, the end notice once its own delay has run out, the badge tips),
// the new-word badges show how often the word was studied, and the small dialogs follow the left
// button from where they were grabbed.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/forms/dialogs.h"
#include "platform/runtime/variant.h"

namespace Didede {

using platform::forms::vbLeftButton;
using platform::runtime::equalsOrUnevaluable;

namespace {

const QString kUntested = QStringLiteral(u"（未测试）");

bool wordCardShown() {
    return platform::forms::Forms::exists<WordPictureForm>() && wordPictureForm().isVisible();
}

void spelledMessage() {
    platform::forms::MsgBox(QStringLiteral(u"该句已拼写完成"),
                            platform::forms::vbOKOnly | platform::forms::vbInformation,
                            QStringLiteral(u"提示"));
}

// A number as the comparisons of the ordering read it (a value that is no number counts as 0).
double numberOf(const Variant& v) {
    return v.toNumber().value_or(0);
}

}  // namespace

void Form1::PanelAdvanceStep() {
    if (SenNextCommand.isEnabled()) {
        SenNextCommand_Click();
    } else {
        SenBegainCommand_Click();
    }
}

void Form1::Picture7_MouseUp(int Index, int Button, int, float X, float Y) {
    if (Button == vbLeftButton || Index != Picture7PressIndex) {
        return;
    }
    const PictureBox& panel = Picture7(Index);
    if (X >= 0 && Y >= 0 && X < panel.width() && Y < panel.height()) {
        Picture7_Click(Index);
    }
}

void Form1::Picture7_Click(int Index) {
    // The button of the press that began this click (a click without one is the left button's).
    const int button = Index == Picture7PressIndex ? Picture7PressButton : vbLeftButton;

    // Listen-and-choose: on once the sentence is answered and nothing covers the page.
    if (Index == 83) {
        Picture7(26).setVisible(false);
        Picture7(43).setVisible(false);
        if (!WordCuePicture.isVisible() && !wordCardShown() && Label1(344).caption() != kUntested) {
            PanelAdvanceStep();
        }
        WordCuePicture.setVisible(false);
        HideWordCard();
        WordEditMode = false;
    }
    // Word-meaning choice: back to the chosen mode.
    if (Index == 78) {
        ski = false;
        GoAll();
    }
    // Word fill: back to the chosen mode.
    if (Index == 72) {
        ReturnToChosenMode(59);
    }
    if (Index == 35) {
        spelledMessage();
    }
    // Reverse dictation's typing panel: on once the sentence is done.
    if (Index == 3) {
        WordCuePicture.setVisible(false);
        Picture7(26).setVisible(false);
        Picture7(43).setVisible(false);
        if (!wordCardShown() && Picture7(2).isVisible()) {
            PanelAdvanceStep();
        }
        HideWordCard();
        SetFoc();
    }
    // The word spelling panel: the next word once the meaning shows, when "点出词义" is ticked.
    if (Index == 11) {
        SetFoc();
        const bool revealed =
            platform::forms::Forms::exists<WordPictureForm>() &&
            Label1(144).caption() == wordPictureForm().WordChineseTextLabel.caption();
        if (revealed && form2().WordLate(1).isChecked()) {
            if (Command1.isEnabled()) {
                Command1_Click();
            } else if (Command6.isEnabled()) {
                Command6_Click();
            }
        }
    }
    if (Index == 42) {
        spelledMessage();
        ShowResults();
    }
    if (Index == 49) {
        HideWordCard();
    }
    // Ordering: on when the sentence passed, else the ordering again.
    if (Index == 55) {
        WordEditMode = false;
        if (!wordCardShown() && Picture7(1).isVisible()) {
            const double rate = numberOf(OrderAccuracy);
            if (rate > numberOf(OrderRightRes) || rate == 100) {
                PanelAdvanceStep();
            } else {
                RestOrder();
            }
        }
        HideWordCard();
    }
    if (Index == 62 || Index == 11) {
        GoAll();
    }
    // The dictation results strip, by mode.
    if (Index == 27) {
        if (equalsOrUnevaluable(ModeIndex, 11)) {
            Picture7(26).setVisible(false);
            Picture7(43).setVisible(false);
            // As a left release on reverse dictation's page.
            if (button == vbLeftButton) {
                if (!wordCardShown() && Picture7(2).isVisible()) {
                    PanelAdvanceStep();
                }
                HideWordCard();
            }
            WordEditMode = false;
        } else if (equalsOrUnevaluable(ModeIndex, 4)) {
            if (!wordCardShown() && Picture7(5).isVisible()) {
                PanelAdvanceStep();
            }
            WordCuePicture.setVisible(false);
            Picture7(26).setVisible(false);
            Picture7(43).setVisible(false);
            if (WriteWordText.isVisible()) {
                SetFoc();
            }
            HideWordCard();
            WordEditMode = false;
        }
    }
}

void Form1::Picture7_MouseMove(int Index, int Button, int, float X, float Y) {
    const float r = DpiRatio;
    // The end notice goes once its own delay has run out.
    const auto endNoticeRule = [this] {
        if (Picture7(17).isVisible() && !Timer25(7).enabled()) {
            Picture7(17).setVisible(false);
        }
    };
    // The word card closes a moment later unless it is pinned.
    const auto wordCardRule = [this] {
        if (!WordEditMode) {
            Timer25(26).setEnabled(true);
        }
    };
    // A new-word badge's tip directly under it: how often the word was studied, and whether it
    // is mastered.
    const auto newWordTip = [this, r](int tipIndex, int badgeIndex, int label, int count,
                                      int mastered) {
        PictureBox& tip = Picture7(tipIndex);
        const PictureBox& badge = Picture7(badgeIndex);
        tip.setVisible(true);
        tip.move(badge.left(), badge.top() + badge.height());
        QString text = QStringLiteral(u"当前单词为生词（已学习") + Label1(count).caption() +
                       QStringLiteral(u"次）");
        if (Label1(mastered).isVisible()) {
            text += QStringLiteral(u"已掌握");
        }
        Label1(label).setCaption(text);
        tip.setWidth(Label1(label).width() + 90 * r);
    };

    switch (Index) {
        case 78:
            ski = false;
            endNoticeRule();
            Picture7(60).setVisible(false);
            if (!WordEditMode) {
                Timer25(26).setEnabled(true);
                SetFoc();
            }
            Picture7(68).setVisible(false);
            Picture7(74).setVisible(false);
            break;
        case 72:
            ski = false;
            endNoticeRule();
            wordCardRule();
            for (int tip : {69, 70, 73}) {
                Picture7(tip).setVisible(false);
            }
            break;
        case 27:
            if (equalsOrUnevaluable(ModeIndex, 11)) {
                endNoticeRule();
                wordCardRule();
            } else if (equalsOrUnevaluable(ModeIndex, 4)) {
                ski = false;
                if (Picture7(32).isVisible()) {
                    Picture7(32).setVisible(false);
                }
                endNoticeRule();
                wordCardRule();
            }
            break;
        case 55: {
            endNoticeRule();
            // The highlighted ordering word loses its highlight; an index naming no label is
            // skipped.
            const std::optional<double> hovered = HoverTileIndex.toNumber();
            if (hovered && *hovered == static_cast<int>(*hovered) &&
                ShowClickLabel.isLoaded(static_cast<int>(*hovered))) {
                ShowClickLabel(static_cast<int>(*hovered))
                    .setBackColor(AllWordTextPicture.backColor());
            }
            wordCardRule();
            break;
        }
        case 48:
            newWordTip(74, 48, 304, 162, 161);
            Picture7(60).setVisible(false);
            Picture7(68).setVisible(false);
            break;
        case 47:
            newWordTip(73, 47, 301, 157, 158);
            Picture7(70).setVisible(false);
            break;
        case 20:
        case 22:
        case 23:
        case 46:
        case 49:
        case 53:
        case 84:
            // The dialogs follow the left button alone; no bounds, nothing kept.
            if (Button == vbLeftButton) {
                PictureBox& dialog = Picture7(Index);
                dialog.move(dialog.left() - DragX + X, dialog.top() - DragY + Y);
            }
            break;
        case 17:
            // The end notice stays while the pointer is on it.
            Timer25(7).setEnabled(false);
            break;
        case 11:
        case 63:
            if (!WordEditMode) {
                SetFoc();
            }
            break;
        default:
            break;
    }
}

}  // namespace Didede
