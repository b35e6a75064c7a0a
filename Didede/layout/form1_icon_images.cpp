// The icon images of the window: small icons, ticks, the level strips, the stars of the points
// rating and the transparent end of the tab strip. Hovering a star shows the points it stands
// for, hovering a level strip the current word's star level; the end of the tab strip drags the
// window and a double click on it maximises or restores the window. Presses and releases give
// the pressed looks, clear the answer boxes, read the word, explain its level and pop the mini
// window's menu.
#include "Didede/layout/form1_layout_p.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "common/text_files.h"
#include "platform/files/paths.h"
#include "platform/forms/dialogs.h"

namespace Didede {

using platform::forms::PictureBox;
using platform::forms::vbLeftButton;

namespace {

constexpr int kTabStripEnd = 20;
constexpr int kArrowPointer = 1;
// The pressed look moves a tick by one pixel at 96 dpi, whatever the display scale.
constexpr float kPressedShift = 15;

// The points each star of the rating stands for: the rows of today (44-48) and of the daily
// average (39-43) share their steps; the total's row (49-53) has its own.
QString pointsThreshold(int star) {
    static const char* const kRowSteps[] = {"1000", "2000", "3000", "5000", "10000"};
    static const char* const kTotalSteps[] = {"10000", "50000", "100000", "500000", "1000000"};
    const char* points = star >= 49   ? kTotalSteps[star - 49]
                         : star >= 44 ? kRowSteps[star - 44]
                                      : kRowSteps[star - 39];
    return QStringLiteral(">=") + QLatin1String(points) + QStringLiteral(u"分");
}

// Shows a picture of the program folder in `image`; a missing or unreadable file keeps the
// picture it has.
void showPicture(platform::forms::Image& image, const QString& programPath) {
    if (common::fileExists(programPath)) {
        image.setPicture(platform::files::resolve(programPath));
    }
}

void okMessage(const QString& text) {
    platform::forms::MsgBox(text, platform::forms::vbOKOnly | platform::forms::vbInformation,
                            QStringLiteral(u"提示"));
}

}  // namespace

void Form1::IconImage_MouseMove(int Index, int Button, int, float X, float Y) {
    const float r = DpiRatio;
    // Word fill's level tip below its strip.
    if (Index == 66) {
        PictureBox& tip = Picture7(69);
        tip.setLeft(IconImage(66).left());
        tip.setTop(IconImage(66).top() + 220 * r);
        tip.setVisible(true);
        Label1(278).setCaption(Label7[0]);
    } else if (Index == kTabStripEnd && Button == vbLeftButton) {
        // As the caption strip's tiles drag the window.
        WindowDragStep(X, Y, false);
    } else if (Index >= 39 && Index <= 53) {
        // The points tip under the star, inside the statistics panel beside the rating frame.
        PictureBox& tip = Picture7(21);
        const platform::forms::Image& star = IconImage(Index);
        tip.setLeft(Frame1(2).left() + star.left() + 150 * r);
        tip.setTop(Frame1(2).top() + star.top() + star.height() + 30 * r);
        tip.setVisible(true);
        Label1(225).setCaption(pointsThreshold(Index));
        tip.setWidth(Label1(225).width() + 138 * r);
    }
    if (Index == kTabStripEnd) {
        setMousePointer(kArrowPointer);
    } else if (Index == 64) {
        // The word panel's level tip; its other tips go.
        PictureBox& tip = Picture7(60);
        tip.setVisible(true);
        tip.setTop(IconImage(64).top() + IconImage(64).height() + 30 * r);
        Label1(265).setCaption(Label7[0]);
        tip.setLeft(IconImage(64).left());
        Picture7(68).setVisible(false);
        Picture7(74).setVisible(false);
    }
}

void Form1::IconImage_MouseDown(int Index, int Button, int, float X, float Y) {
    switch (Index) {
        case 25:
            // The icon after the statistics panel's daily average: the daily points.
            StatisticsButton_Click(26);
            break;
        case 64:
        case 66:
        case 67:
            skl();
            break;
        case kTabStripEnd:
            DragX = X;
            DragY = Y;
            layout::handOverWindowMove(*this, Button);
            break;
        case 33:
            showPicture(IconImage(33), QStringLiteral("\\Bitmap\\Read_1.gif"));
            break;
        case 17:
            popupMenu(form2().MiniSet);
            break;
        case 34:
        case 36: {
            bool& pressed = Index == 34 ? IconPressed34 : IconPressed36;
            if (!pressed) {
                platform::forms::Image& tick = IconImage(Index);
                tick.move(tick.left() + kPressedShift, tick.top() + kPressedShift);
                pressed = true;
            }
            break;
        }
        case 55:
        case 56:
            okMessage(QStringLiteral(u"该句已拼写完成"));
            break;
        default:
            // 18, the play bar's right end, opens nothing.
            break;
    }
}

void Form1::IconImage_MouseUp(int Index, int, int, float, float) {
    switch (Index) {
        case 32:
            // The word spelling box empty: the next hint writes the first letter again.
            Text1(3).setText(QString());
            SpellLetterCount = 0;
            // The press gave the keyboard to the panel around the icon: the letters typed next
            // belong in the box, in any window state.
            if (Text1(3).isVisible()) {
                Text1(3).setFocus();
            }
            break;
        case 2:
            VoicePause();
            WordHelp();
            break;
        case 28:
            okMessage(QStringLiteral(u"当前句为重点句"));
            break;
        case 23:
            WriteWordText.setText(QString());
            WriteLetterCount = 0;
            WordDoneCount = 0;
            Picture7(37).setVisible(false);
            // The click took the keyboard to the icon, now hidden: the word is typed again.
            SetFoc();
            break;
        case 33:
            // The word is read once the button is let go.
            showPicture(IconImage(33), QStringLiteral("\\Bitmap\\Read_0.gif"));
            VoicePause();
            ReadWord();
            break;
        case 13:
            BackText.setText(QString());
            BackRevealCount = 0;
            Picture7(24).setVisible(false);
            SetBackNo();
            HideWordCard();
            // The press gave the keyboard to the input area around the icon: the word is typed
            // again into the emptied box.
            if (BackText.isVisible() && BackText.isEnabled()) {
                BackText.setFocus();
            }
            break;
        case 34:
        case 36: {
            bool& pressed = Index == 34 ? IconPressed34 : IconPressed36;
            if (pressed) {
                platform::forms::Image& tick = IconImage(Index);
                tick.move(tick.left() - kPressedShift, tick.top() - kPressedShift);
                pressed = false;
            }
            break;
        }
        default:
            break;
    }
}

void Form1::IconImage_DblClick(int Index) {
    if (Index != kTabStripEnd) {
        return;
    }
    if (MaxCommand.isVisible()) {
        MaxCommand_Click();
    } else {
        NormalCommand_Click();
    }
}

}  // namespace Didede
