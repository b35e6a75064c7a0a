// A-B repeat: while the sentence is being read the learner takes a start point A and an end point
// B from the position of the engine in use; from then on each press plays A..B at once, and the
// window's ordinary repeat loop repeats the stretch. The play count is never touched here, so the
// stretch repeats only as long as the sentence's own count allows. The play command and every new
// sentence end an A-B repeat.
#include "lumeno/sentence/form1.h"
#include "lumeno/shell/engine_hosts.h"
#include "lumeno/shell/form6.h"
#include "platform/forms/dialogs.h"
#include "platform/media/media_player.h"
#include "platform/media/real_player.h"

namespace lumeno {

namespace {

using platform::forms::MsgBox;

enum class Engine { MediaPlayer, Mci, RealAudio };

// The engine chosen on the main window, read at every press.
Engine engineInUse() {
    Form6& main = form6();
    if (main.Option1.value()) {
        return Engine::MediaPlayer;
    }
    return main.Option5.value() ? Engine::Mci : Engine::RealAudio;
}

// The position of the engine in use, in seconds.
double enginePosition(Engine engine) {
    switch (engine) {
        case Engine::MediaPlayer:
            return form14().WindowsMediaPlayer1().currentPosition();
        case Engine::Mci:
            return static_cast<double>(form6().MMControl1.position()) / 1000.0;
        case Engine::RealAudio:
            return static_cast<double>(form16().RealAudio1().position()) / 1000.0;
    }
    return 0;
}

void tell(const char* text) {
    MsgBox(QString::fromUtf8(text), platform::forms::vbInformation, QStringLiteral("提示"));
}

}  // namespace

void Form1::SetABHint(const QString& text) {
    Label10(29).setCaption(text);
    Picture9.setWidth(150 * f + Label10(29).width());
}

void Form1::Command17_MouseDown(int, int, float, float) {
    Form6& main = form6();
    const Engine engine = engineInUse();
    if (ABStep == 0) {
        if (!CurrentReadSen) {
            tell("请在朗读状态下选择开始点");
            return;
        }
        ABStep = 1;
        if (engine == Engine::RealAudio) {
            main.rv1 = enginePosition(engine);
        } else {
            main.kv1 = enginePosition(engine);
        }
        SetABHint(QStringLiteral("请点击选择结束点"));
        return;  // the sound goes on
    }
    if (ABStep == 1) {
        if (!CurrentReadSen) {
            tell("请在朗读状态下选择结束点");
            return;
        }
        ABStep = 2;
        // The play halts at B without counting: the end watcher is switched off, not run.
        switch (engine) {
            case Engine::RealAudio:
                main.rv2 = enginePosition(engine);
                form16().RealAudio1().doStop();
                break;
            case Engine::Mci:
                main.kv2 = enginePosition(engine);
                main.MMControl1.setCommand(QStringLiteral("stop"));
                main.Timer7.setEnabled(false);
                break;
            case Engine::MediaPlayer:
                main.kv2 = enginePosition(engine);
                form14().WindowsMediaPlayer1().pause();
                main.Timer1.setEnabled(false);
                break;
        }
        SetABHint(QStringLiteral("请点击进行A-B复读"));
        return;
    }
    // The stretch is marked: play it from A, whether or not something plays.
    ++ABStep;
    main.PlaySpan();
    if (Picture2.isVisible()) {
        Text1.setFocus();
    }
}

void Form1::Command17_MouseMove(int, int, float, float) {
    if (ABStep == 0) {
        SetABHint(QStringLiteral("请点击选择开始点"));
    }
    Picture9.setVisible(true);
}

void Form1::Command17_MouseLeave() {
    // The hint belongs to the button under the pointer; left standing, it would cover the gear
    // menu and the spelling area the pointer moves on to.
    Picture9.setVisible(false);
}

}  // namespace lumeno
