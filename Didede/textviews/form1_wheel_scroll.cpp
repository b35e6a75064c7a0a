// The mouse wheel and the scroll keys on the two text views: a fixed step of 500 twips (scaled)
// per wheel event or key press, whatever the wheel's delta, toward the start or the end of the
// text, never past either end. Every step first closes the word card and the full text's
// right-click tip, even at the end of the text, and the study-count window follows afterwards.
#include "Didede/dictionary/word_picture_form.h"
#include "Didede/state/form1.h"
#include "Didede/textviews/text_scroll_p.h"
#include "platform/forms/keys.h"

namespace Didede {

using textviews::ScrolledView;

namespace {

// What every step closes first.
void hideStepCovers(Form1& form) {
    wordPictureForm().hide();
    form.Picture7(16).setVisible(false);
}

// Toward the start of the text: a whole step, or to the top when less than one is left.
void upStep(Form1& form, const ScrolledView& v) {
    hideStepCovers(form);
    const float step = 500 * form.DpiRatio;
    if (v.canvas.top() > -step) {
        v.canvas.setTop(0);
    } else {
        v.canvas.setTop(v.canvas.top() + step);
    }
    form.ShowFullTextNearView();
}

// Toward the end: a whole step, or the canvas's bottom edge on the viewport's when less than one
// lies below it.
void downStep(Form1& form, const ScrolledView& v) {
    hideStepCovers(form);
    const float step = 500 * form.DpiRatio;
    const float rest = v.canvas.height() + v.canvas.top() - v.viewport.height();
    if (step > rest) {
        v.canvas.setTop(v.viewport.height() - v.canvas.height());
    } else {
        v.canvas.setTop(v.canvas.top() - step);
    }
    form.ShowFullTextNearView();
}

// A scroll key on a view: Up and Down step while the view scrolls at all; the thumb is put at
// the canvas's place on every key.
void scrollKey(Form1& form, const ScrolledView& v, int keyCode) {
    if (v.thumb.isVisible()) {
        if (keyCode == platform::forms::vbKeyUp) {
            upStep(form, v);
        } else if (keyCode == platform::forms::vbKeyDown) {
            downStep(form, v);
        }
        textviews::placeThumb(v, form.DpiRatio);
    }
}

}  // namespace

void Form1::WheelChange1() {
    const double mode = ModeIndex.toVal();
    if (mode != 1 && mode != 3) {
        return;
    }
    const ScrolledView v =
        mode == 1 ? textviews::fullTextView(*this) : textviews::coveredTextView(*this);
    // The thumb shows exactly while the canvas is taller than its viewport.
    if (v.thumb.isVisible()) {
        if (MouseWheel1.toText() == QStringLiteral("+")) {
            upStep(*this, v);
        } else if (MouseWheel1.toText() == QStringLiteral("-")) {
            downStep(*this, v);
        }
        textviews::placeThumb(v, DpiRatio);
    }
    SetNumForm();
}

void Form1::Combo1_KeyDown(int& KeyCode, int /*Shift*/) {
    scrollKey(*this, textviews::coveredTextView(*this), KeyCode);
    SetNumForm();
}

void Form1::Combo2_KeyDown(int& KeyCode, int /*Shift*/) {
    scrollKey(*this, textviews::fullTextView(*this), KeyCode);
    SetNumForm();
}

}  // namespace Didede
