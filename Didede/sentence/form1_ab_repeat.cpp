// A-B repeat and the sentence timing correction of the sentence-browse panel. The A-B button
// narrows the replays of the current sentence to a stretch of it: its first press takes the
// player's position as the start A, the second as the end B, every later one takes B again and
// replays from A; from then on S1 and S2 are A and B for every replay until the play button, the
// next sentence or a mode switch restores the sentence's own times. A and B are in the engine's
// own unit (seconds under the media player, milliseconds under the MCI engine), as S1 and S2 are.
// The hint bubble Picture7(39) names the next step. The timing panel's "开始点：" and "结束点："
// labels take the player's position as the sentence's new start or end, write it into the record
// and save the lesson.
#include "Didede/lessons/lesson_record.h"
#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"
#include "Didede/video/video_form.h"
#include "common/records.h"
#include "platform/runtime/numbers.h"

namespace Didede {

using platform::runtime::equalsOrUnevaluable;

namespace {

const QString kRepeat = QStringLiteral("A-B复读");

// The bubble as wide as its text and shown, just above the A-B button wherever the layout put
// the button, in front of the panel's other controls.
void showHint(Form1& f) {
    platform::forms::PictureBox& bubble = f.Picture7(39);
    bubble.setWidth(f.Label1(84).width() + 150 * f.DpiRatio);
    bubble.setLeft(f.ABReadCommand.left());
    bubble.setTop(f.ABReadCommand.top() - bubble.height() - 45 * f.DpiRatio);
    bubble.zOrder(0);
    bubble.setVisible(true);
}

// The player's position in seconds, as the timing boxes hold it.
QString positionInSeconds(Form1& f) {
    if (f.Option3.value()) {
        return platform::runtime::cStr(f.MMControl2.position() / 1000.0);
    }
    return platform::runtime::cStr(videoForm().WindowsMediaPlayer1().currentPosition());
}

}  // namespace

void Form1::DesignABRepeatControls() {
    ABReadCommand.onMouseDown([this](int Button, int Shift, float X, float Y) {
        ABReadCommand_MouseDown(Button, Shift, X, Y);
    });
    ABReadCommand.onMouseMove([this](int Button, int Shift, float X, float Y) {
        ABReadCommand_MouseMove(Button, Shift, X, Y);
    });
    SenPlayCommand.onMouseDown([this](int Button, int Shift, float X, float Y) {
        SenPlayCommand_MouseDown(Button, Shift, X, Y);
    });
    SenBegainCommand.onMouseMove([this](int Button, int Shift, float X, float Y) {
        SenBegainCommand_MouseMove(Button, Shift, X, Y);
    });
}

void Form1::hms() {
    ABReadStep = ABReadStep.toVal() + 1;
    const double step = ABReadStep.toVal();
    if (step == 1) {
        ABReadCommand.setCaption(QStringLiteral("结束点"));
        VoiceGetPosition();
        S1 = GetCurrentPosition;
        Label1(84).setCaption(QStringLiteral("点击选取朗读结束点"));
    }
    if (step >= 2) {
        ABReadCommand.setCaption(kRepeat);
        VoiceGetPosition();
        S2 = GetCurrentPosition;
        Label1(84).setCaption(QStringLiteral("点击可进行A-B复读"));
    }
    if (step >= 3) {
        // The stretch plays from A, and every replay of the sentence keeps to it.
        ABReadCommand.setCaption(kRepeat);
        Label1(84).setCaption(QStringLiteral("点击“朗读”按钮恢复整句朗读"));
        CurrentReadCount = 0;
        VoiceSetPosition();
        VoicePlay();
        ReadTimer.setEnabled(true);
        CloseTimer();
    }
    showHint(*this);
}

void Form1::ABReadCommand_MouseDown(int Button, int Shift, float X, float Y) {
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    hms();
}

void Form1::ABReadCommand_MouseMove(int Button, int Shift, float X, float Y) {
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    // Before the first press the button names what a press takes.
    if (equalsOrUnevaluable(ABReadStep, 0)) {
        ABReadCommand.setCaption(QStringLiteral("开始点"));
        Label1(84).setCaption(QStringLiteral("点击选取朗读开始点"));
        showHint(*this);
    }
}

void Form1::SenPlayCommand_MouseDown(int Button, int Shift, float X, float Y) {
    Q_UNUSED(Shift);
    // The right-click menu offers what the media player can do (its speeds), at the press.
    PlayButton_MouseDown(Button, SenPlayCommand, X, Y);
}

void Form1::SenBegainCommand_MouseMove(int Button, int Shift, float X, float Y) {
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    Q_UNUSED(X);
    Q_UNUSED(Y);
    Picture7(17).setVisible(true);
    Timer25(7).setEnabled(true);
}

void Form1::Label1_MouseDown(int Index, int Button, int Shift, float X, float Y) {
    Q_UNUSED(Button);
    Q_UNUSED(Shift);
    if (Index == 124 || Index == 123) {
        (Index == 124 ? Text1(0) : Text1(1)).setText(positionInSeconds(*this));
        // The start and end fields of record f are written where they stand, whatever texts the
        // other fields hold; the other fields keep theirs.
        const int current = static_cast<int>(f.toVal());
        if (current >= 1 && BasicLabel.isLoaded(current)) {
            WriteTimingBoxes();
            SaveData();
        }
        SetFoc();
        return;
    }
    if (Index == 142) {
        // The word panel's word opens its card.
        Timer25(26).setEnabled(false);
        WordEditMode = false;
        CurrentWord = WordLemma;
        FindCurrentWord();
        ReadWord();
        WordPictureSet();
        ShowWordPicture();
        SetWordButtons();
        return;
    }
    if (Index == 227) {
        DragX = X;
        DragY = Y;
    }
}

}  // namespace Didede
