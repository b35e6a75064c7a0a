// The full text's panel around its word labels: the scroll buttons and the thumb that slide the
// canvas in its viewport (the study-count strip follows after every move), the hovers over the
// blank viewport, canvas and panel (the held-key flags cleared, the popups closed, the focus
// handed back to the mode's input for the first moves after the course tree), and the clicks on
// them (the word card closed; on the text itself the sentence stops).
#include <cmath>

#include "Didede/dictionary/word_picture_form.h"
#include "Didede/state/form1.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

// Whole percent of a ratio in 0 to 1 (Int of ratio × 100), kept from falling one short when
// the ratio stands for a whole percent that floating point cannot hold exactly.
double wholePercent(double ratio) {
    return std::floor(ratio * 100 + 1e-9);
}

}  // namespace

void Form1::PlaceFullTextThumb() {
    const float r = DpiRatio;
    const double range = AllWordMainPicture.height() - AllWordTextPicture.height();
    const double track =
        AllWordDownCommand.top() - AllWordUpCommand.top() - AllWordMoveImage.height() - 255 * r;
    if (range <= 0 || track <= 0) {
        AllWordMoveImage.setTop(255 * r);
        return;
    }
    const double percent = wholePercent(-AllWordMainPicture.top() / range);
    AllWordMoveImage.setTop(static_cast<float>(percent * track / 100 + 255 * r));
}

void Form1::AllWordUpCommand_Click() {
    const float step = 500 * DpiRatio;
    const float top = AllWordMainPicture.top();
    if (AllWordMainPicture.height() > AllWordTextPicture.height()) {
        AllWordMainPicture.setTop(top <= -step ? top + step : 0);
    }
    ShowFullTextNearView();
    PlaceFullTextThumb();
    SetFoc();
    wordPictureForm().hide();
    SetNumForm();
}

void Form1::AllWordDownCommand_Click() {
    const float step = 500 * DpiRatio;
    const float top = AllWordMainPicture.top();
    const float height = AllWordMainPicture.height();
    const float viewport = AllWordTextPicture.height();
    if (height > viewport) {
        // A whole step while one lies below the viewport, else the canvas's bottom edge on the
        // viewport's: repeated steps never leave blank space under the text.
        AllWordMainPicture.setTop(height + top - viewport >= step ? top - step : viewport - height);
    }
    ShowFullTextNearView();
    PlaceFullTextThumb();
    SetFoc();
    wordPictureForm().hide();
    SetNumForm();
}

void Form1::AllWordMoveImage_MouseDown(int, int, float x, float y) {
    DragX = x;
    DragY = y;
}

void Form1::AllWordMoveImage_MouseMove(int button, int, float, float y) {
    if (button == platform::forms::vbLeftButton) {
        const float r = DpiRatio;
        const float topStop = 255 * r;
        const float down = AllWordDownCommand.top();
        const float thumbHeight = AllWordMoveImage.height();
        float thumb = AllWordMoveImage.top() - DragY + y;
        if (thumb < topStop) {
            thumb = topStop;
        }
        if (down < thumb + thumbHeight) {
            thumb = down - thumbHeight;
        }
        const double track = down - AllWordUpCommand.top() - thumbHeight - topStop;
        const double range = AllWordMainPicture.height() - AllWordTextPicture.height();
        if (track <= 0 || range <= 0) {
            // Nothing to scroll along: the thumb stays at the top and the text where it is.
            thumb = topStop;
        } else if (thumb != topStop) {
            // The canvas in whole percent of its range.
            AllWordMainPicture.setTop(
                static_cast<float>(wholePercent((thumb - topStop) / track) * -range / 100));
        } else {
            AllWordMainPicture.setTop(0);
        }
        ShowFullTextNearView();
        AllWordMoveImage.setTop(thumb);
    }
    wordPictureForm().hide();
    SetNumForm();
}

void Form1::AllWordTextPicture_MouseMove(int, int, float, float) {
    KeyReturn();
    ViewMode = 1;
    HoverRowIndex = 0;
    if (!MenuWordSen) {
        Picture7(49).setVisible(false);
    }
    if (equalsOrUnevaluable(WordStudyIndex, 3)) {
        Timer25(14).setEnabled(false);
    }
    if (!WordEditMode) {
        Timer25(26).setEnabled(true);
    }
    if (TM24.toText() == QStringLiteral("0")) {
        Picture7(16).setVisible(false);
    }
    for (int tip : {61, 67, 71}) {
        Picture7(tip).setVisible(false);
    }
}

void Form1::AllWordMainPicture_MouseMove(int, int, float, float) {
    KeyReturn();
    ViewMode = 1;
    HoverRowIndex = 0;
    if (!MenuWordSen) {
        Picture7(49).setVisible(false);
    }
    Picture7(8).setVisible(false);
    // The first moves after the course tree had the focus give it back to the mode's input.
    TextMoveCount = TextMoveCount.toVal() + 1;
    if (TextMoveCount.toVal() < 5) {
        SetFoc();
    }
    if (equalsOrUnevaluable(WordStudyIndex, 3)) {
        Timer25(14).setEnabled(false);
    }
    if (!WordEditMode) {
        Timer25(26).setEnabled(true);
    }
    if (TM24.toText() == QStringLiteral("0")) {
        Picture7(16).setVisible(false);
    }
    for (int tip : {61, 67, 71}) {
        Picture7(tip).setVisible(false);
    }
    ModeShape(29).setVisible(false);
}

void Form1::AllWordModePicture_MouseMove(int, int, float, float) {
    TextMoveCount = TextMoveCount.toVal() + 1;
    if (TextMoveCount.toVal() < 5) {
        SetFoc();
    }
    if (equalsOrUnevaluable(WordStudyIndex, 3)) {
        Timer25(14).setEnabled(false);
    }
    if (!WordEditMode) {
        Timer25(26).setEnabled(true);
    }
}

void Form1::AllWordTextPicture_Click() {
    MenuWordSen = false;
    wordPictureForm().hide();
    for (int panel : {41, 30, 16, 49}) {
        Picture7(panel).setVisible(false);
    }
    NoteReadSen = true;
    VoicePause();
    WordEditMode = false;
    SetFoc();
}

void Form1::AllWordMainPicture_Click() {
    MenuWordSen = false;
    wordPictureForm().hide();
    for (int panel : {8, 41, 30, 16, 49}) {
        Picture7(panel).setVisible(false);
    }
    NoteReadSen = true;
    VoicePause();
    WordEditMode = false;
    SetFoc();
}

void Form1::AllWordModePicture_Click() {
    // Beside the text: the card closes, the sentence plays on.
    wordPictureForm().hide();
    Picture7(49).setVisible(false);
    WordEditMode = false;
    SetFoc();
}

}  // namespace Didede
