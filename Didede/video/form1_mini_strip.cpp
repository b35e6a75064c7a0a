// The mini strip's own controls and the pointer on it: the drag bar Image15 along the top edge,
// the close and minimise buttons (their clicks are the panel buttons', form1_panel_buttons.cpp),
// the link "迷你模式" that enters the strip, the word labels' hover and right click (read the
// word and show its card) and the title-bar minimise button of the main window.
#include "Didede/layout/form1_layout_p.h"
#include "Didede/menus/form2.h"
#include "Didede/state/design_table.h"
#include "Didede/state/form1.h"
#include "Didede/video/video_form.h"
#include "platform/forms/tab_stop.h"

namespace Didede {

using platform::forms::vbLeftButton;
using platform::forms::vbRightButton;

namespace {

constexpr int kWordPointer = 99;
constexpr int kMinimised = 1;

bool beginsWithLetter(const QString& caption) {
    if (caption.isEmpty()) {
        return false;
    }
    const QChar first = caption.front().toLower();
    return first >= QLatin1Char('a') && first <= QLatin1Char('z');
}

}  // namespace

void Form1::DesignMiniControls() {
    using design::Place;
    using design::Row;
    // The minimise and close buttons at the strip's right end: pictures only, on its top edge.
    const Row buttons[] = {
        {.index = 2, .container = &MiniModePicture, .place = Place{2625, 0, 315, 285}},
        {.index = 3, .container = &MiniModePicture, .place = Place{2295, 0, 315, 285}},
    };
    design::applyDesign(Command12, buttons);
    for (int i : {2, 3}) {
        platform::forms::setTabStop(Command12(i), false);
    }
    Command12(2).setToolTipText(QStringLiteral("关闭"));
    Command12(3).setToolTipText(QStringLiteral("最小化"));
    // The drag bar: no picture, the layout gives it the window's width.
    Image15.setContainer(&MiniModePicture);
    Image15.move(30, 0, 3000, 360);

    // --- Events ---
    MiniLabel.onMouseDown([this](int, int, float, float) { MiniLabel_MouseDown(); });
    MiniLabel.onMouseUp([this](int, int, float, float) { MiniLabel_MouseUp(); });
    MiniModePicture.onMouseMove([this](int, int, float, float) { MiniModePicture_MouseMove(); });
    Image15.onMouseDown(
        [this](int Button, int, float X, float Y) { Image15_MouseDown(Button, X, Y); });
    Image15.onMouseMove(
        [this](int Button, int, float X, float Y) { Image15_MouseMove(Button, X, Y); });
    MiniCommand.onClick([this] { MiniCommand_Click(); });
    MiniCommand.onMouseMove([this](int, int, float, float) { setMousePointer(0); });
}

void Form1::MiniLabel_MouseDown() {
    const float r = DpiRatio;
    MiniLabel.move(MiniLabel.left() + 15 * r, MiniLabel.top() + 15 * r);
}

void Form1::MiniLabel_MouseUp() {
    const float r = DpiRatio;
    MiniLabel.move(MiniLabel.left() - 15 * r, MiniLabel.top() - 15 * r);
    EnterMiniMode();
}

void Form1::MiniModePicture_MouseMove() {
    if (!WordEditMode) {
        Timer25(26).setEnabled(true);
    }
}

void Form1::MiniEnglishTextLabel_MouseMove(int Index) {
    // An open card hides when the pointer reaches another word, unless it is pinned.
    if (!WordEditMode && LastHoverWordIndex.toVal() != Index &&
        beginsWithLetter(MiniEnglishTextLabel(Index).caption())) {
        Timer25(26).setEnabled(true);
    }
    LastHoverWordIndex = Index;
}

void Form1::MiniEnglishTextLabel_MouseUp(int Index, int Button, float X, float Y) {
    if (Button == vbLeftButton) {
        popupAt(form2().MiniSet, MiniEnglishTextLabel(Index), X, Y);
    } else if (Button == vbRightButton) {
        SenCurrentWord = Index;
        if (SenWordLabel.isLoaded(Index) && SenWordLabel(Index).mousePointer() == kWordPointer) {
            SenWordIndex = Index;
            GetWordToken();
            CurrentWriteIndex = Index;
            SetSenKeyWord();
            ClickWordIndex = Index;
            GetWord();
            SenWordIndex = Index;
            GetWordToken();
            CurrentWord = WordLemma;
            FindCurrentWord();
            ReadWord();
            WordPictureSet();
            // Owned by the main window, the card stays above the topmost strip.
            ShowWordPicture();
            SetWordButtons();
        }
    }
    Timer25(26).setEnabled(false);
    WordEditMode = false;
}

void Form1::Image15_MouseDown(int Button, float X, float Y) {
    if (Button == vbLeftButton) {
        DragX = X;
        DragY = Y;
        layout::handOverWindowMove(*this, Button);
    } else {
        popupAt(form2().MiniSet, Image15, X, Y);
    }
}

void Form1::Image15_MouseMove(int Button, float X, float Y) {
    if (Button != vbLeftButton) {
        return;
    }
    move(left() - DragX + X, top() - DragY + Y);
    SetNumForm();
    if (!Option3.value()) {
        videoForm().hide();
    }
}

void Form1::MiniCommand_Click() {
    setWindowState(kMinimised);
    if (!Option3.value()) {
        videoForm().hide();
    }
}

}  // namespace Didede
