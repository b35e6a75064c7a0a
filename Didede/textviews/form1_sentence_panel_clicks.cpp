// The pointer on the sentence-browse panel (mode 2) and on the sentence horns. A press on a word
// of the sentence makes it the current word, reads it and opens its card (right button with
// Ctrl: its new-word mark; left button with Ctrl: the sentence's key-sentence mark, with Shift:
// into the notebook); held 300 ms it hands the word to the word modes. The bare panel pauses on
// the left button and offers its settings on the right. A horn of the full text plays its
// sentence from the start whatever the read count, with a pressed look and click sounds; a double
// click on a horn of the covered text shows the sentence's study count. Also replaying the
// current sentence and the frames of the phrases of the full text.
#include "Didede/catalogue/course_catalogue.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "platform/files/paths.h"
#include "platform/media/interface_sound.h"

namespace Didede {

using platform::forms::Label;

namespace {

// The first character of the caption is a letter a to z, either case.
bool beginsWithLetter(const QString& caption) {
    if (caption.isEmpty()) {
        return false;
    }
    const QChar first = caption.at(0).toLower();
    return first >= QLatin1Char('a') && first <= QLatin1Char('z');
}

// Words carry the hand pointer; punctuation the arrow.
constexpr int kHandPointer = 99;

}  // namespace

void Form1::PlayClickSound(const QString& programPath) {
    platform::media::InterfaceSound::shared().play(platform::files::resolve(programPath));
}

void Form1::SenModePicture_MouseDown(int button, int, float x, float y) {
    // The press that takes the keyboard out of the note box leaves the box: the reading waiting
    // for the note goes on by itself, so it is not paused as well.
    if (button == platform::forms::vbLeftButton && *noteJustLeft_) {
        return;
    }
    ModePanel_MouseDown(form2().SenModeSet, button, SenModePicture, x, y);
}

void Form1::SenModePicture_MouseMove(int, int, float, float) {
    if (Picture7(39).isVisible()) {
        Picture7(39).setVisible(false);
    }
    // The first-sentence hint keeps its moment.
    if (Picture7(17).isVisible() && !Timer25(7).enabled()) {
        Picture7(17).setVisible(false);
    }
    if (!WordEditMode) {
        Timer25(26).setEnabled(true);
    }
}

void Form1::SenWordLabel_MouseDown(int index, int button, int, float, float) {
    // Held 300 ms, the word goes to the word modes (with Alt to word fill).
    Timer25(AllMiniWord ? 37 : 42).setEnabled(true);
    SenCurrentWord = index;
    if (SenWordLabel(index).mousePointer() == kHandPointer) {
        SenWordIndex = index;
        GetWordToken();
        if (button == platform::forms::vbRightButton) {
            CurrentWriteIndex = index;
            SetSenKeyWord();
        } else {
            SetAllKeySen();
            if (CurrentBook != QString::fromUtf16(catalogue::kNotebookCourse) && MarkWordFlag) {
                SetNote();
            }
        }
        ClickWordIndex = index;
        GetWord();
        SenWordIndex = index;
        GetWordToken();
        CurrentWord = WordLemma;
        FindCurrentWord();
        ReadWord();
        WordPictureSet();
        ShowWordPicture();
        SetWordButtons();
    }
    Timer25(26).setEnabled(false);
    WordEditMode = false;
}

void Form1::SenWordLabel_MouseUp(int, int, int, float, float) {
    // A press shorter than the hold hands nothing over.
    Timer25(42).setEnabled(false);
    Timer25(37).setEnabled(false);
}

void Form1::SenWordLabel_MouseMove(int index, int, int, float, float) {
    if (Picture7(17).isVisible() && !Timer25(7).enabled()) {
        Picture7(17).setVisible(false);
    }
    if (!WordEditMode && LastHoverWordIndex.toVal() != index &&
        beginsWithLetter(SenWordLabel(index).caption())) {
        Timer25(26).setEnabled(true);
    }
    LastHoverWordIndex = index;
}

void Form1::AllVoiceImage_MouseDown(int index, int, int, float, float) {
    // Pressed in: 15 twips right and down, whatever the display scale.
    platform::forms::Image& horn = AllVoiceImage(index);
    horn.move(horn.left() + 15, horn.top() + 15);
    PlayClickSound(QStringLiteral("\\SETTING\\Sound\\MouDown.wav"));
}

void Form1::AllVoiceImage_MouseUp(int index, int button, int, float, float) {
    const float r = DpiRatio;
    Timer25(46).setEnabled(true);
    ViewMode = 1;
    SeeMode = 1;
    HoverRowIndex = 0;
    HornClickCount = HornClickCount.toVal() + 1;
    platform::forms::Image& horn = AllVoiceImage(index);
    horn.move(horn.left() - 15, horn.top() - 15);
    PlayClickSound(QStringLiteral("\\SETTING\\Sound\\MouUp.wav"));
    // The horn plays its sentence whatever the read count of the mode, as the first reading of
    // its series: a count left from the sentence before (read, its pause pending) never met the
    // mode's read count again, and continuous play stopped after the clicked sentence.
    f = index;
    CurrentReadCount = 0;
    ShowSentence();
    VoiceSetPosition();
    VoicePlay();
    ReadTimer.setEnabled(true);
    CloseTimer();
    if (!Option3.value()) {
        // The first three horn clicks of the very first start point to the engine switch.
        if (HornClickCount.toVal() <= 3 && StartCount.toNumber().value_or(0) == 1) {
            Picture7(30).setTop(horn.top() + 330 * r);
            Picture7(30).setVisible(true);
            KeepTextHintsClearOfNote();
        } else {
            Picture7(30).setVisible(false);
        }
        if (button == platform::forms::vbRightButton) {
            popupMenu(form2().RightMenu);
        }
    }
    SetFoc();
}

void Form1::AllVoiceImage_MouseMove(int index, int, int, float, float) {
    AllVoiceImage(index).setToolTipText(QStringLiteral("本课共有") + SenCountLabel.caption() +
                                        QStringLiteral("句，当前是第") + QString::number(index) +
                                        QStringLiteral("句"));
}

void Form1::HornImage_DblClick(int) {
    // The count of the sentence the clicks made current, a moment after the second click.
    Timer25(47).setEnabled(true);
}

void Form1::AllReadCom() {
    CurrentReadCount = 0;
    VoiceSetPosition();
    VoicePlay();
    ReadTimer.setEnabled(true);
    CloseTimer();
}

namespace {

// Puts the frame on or takes it off. The frame is drawn inside the label's box, so the box grows
// by the frame's width on every side while framed: the text stays where the layout put it and
// nothing of it is cut.
void setFrame(Label& label, bool on) {
    if ((label.borderStyle() != 0) == on) {
        return;
    }
    const float edge = platform::forms::twipsPerPixel();
    const float grow = on ? edge : -edge;
    label.setBorderStyle(on ? 1 : 0);
    label.move(label.left() - grow, label.top() - grow, label.width() + 2 * grow,
               label.height() + 2 * grow);
}

}  // namespace

void Form1::c16() {
    const int labels = static_cast<int>(AllWordCount.toVal());
    for (int i = 1; i <= labels; ++i) {
        setFrame(AllWordTextLabel(i), false);
    }
    // A phrase: words joined by a blank, or a hyphenated word.
    for (int i = 1; i <= labels; ++i) {
        Label& label = AllWordTextLabel(i);
        const QString caption = label.caption();
        if (beginsWithLetter(caption) &&
            (caption.contains(QLatin1Char(' ')) || caption.contains(QLatin1Char('-')))) {
            setFrame(label, true);
        }
    }
}

void Form1::c20() {
    for (int i : AllWordTextLabel.indexes()) {
        if (i != 0) {
            setFrame(AllWordTextLabel(i), false);
        }
    }
}

}  // namespace Didede
