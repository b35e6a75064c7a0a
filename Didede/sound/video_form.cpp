#include "Didede/sound/video_form.h"

#include "Didede/menus/form2.h"
#include "Didede/state/form1.h"

namespace Didede {

using platform::media::MediaPlayer;

VideoForm::VideoForm() : Form(QStringLiteral("VideoForm")) {
    setBorderStyle(0);
    setShowInTaskbar(false);
    move(0, 0, 4800, 3600);
    DesignFullScreenControls();
    onLoad([this] { Form_Load(); });
    onUnload([this](int& cancel) { Form_Unload(cancel); });
}

void VideoForm::Form_Load() {
    player1_ = std::make_unique<MediaPlayer>();
    player2_ = std::make_unique<MediaPlayer>();
    // Without a media engine the window cannot hold its players: WmpEnable stays as it was.
    if (!player1_->isCreated()) {
        return;
    }
    Form1& main = platform::forms::Forms::get<Form1>();
    main.WmpEnable = 1;
    QObject::connect(player1_.get(), &MediaPlayer::playStateChanged, player1_.get(),
                     [this](int state) { WindowsMediaPlayer1_PlayStateChange(state); });
    QObject::connect(player2_.get(), &MediaPlayer::playStateChanged, player2_.get(),
                     [this](int state) { WindowsMediaPlayer2_PlayStateChange(state); });
    // The end of the file passes a sentence end that lies beyond it (an end a later play has
    // already overtaken is stale).
    platform::media::Engine* engine = player1_->engine();
    QObject::connect(engine, &platform::media::Engine::endOfFile, player1_.get(), [engine] {
        if (engine->state() != platform::media::PlayState::Playing) {
            platform::forms::Forms::get<Form1>().SentenceFileEnded = true;
        }
    });
}

void VideoForm::WindowsMediaPlayer1_PlayStateChange(int newState) {
    Form1& main = platform::forms::Forms::get<Form1>();
    const float r = main.DpiRatio;
    const double mode = main.ModeIndex.toVal();
    // Word study, word fill and the notebook play no sentence unless it was asked for.
    if (newState == MediaPlayer::Playing && !main.NoteReadSen &&
        (mode == 6 || mode == 9 || main.CurrentBook == QStringLiteral("我的笔记本"))) {
        main.VoicePause();
    }
    // The window stays over the main window, or over the video frame in the video mode.
    if (mode != 5) {
        move(main.left() + 30 * r, main.top() + 1020 * r);
    } else if (form2().AllScreen.caption() == QStringLiteral("全屏播放")) {
        move(main.left() + main.VideoModePicture.left() + 75 * r, main.top() + 1385 * r,
             main.Picture8.width(), main.Picture8.height());
        // The player's picture fills the window; it is hosted once the video layout shows it.
    }
}

void VideoForm::WindowsMediaPlayer2_PlayStateChange(int newState) {
    // Each rule only when the word sound has stopped; the three are tested independently.
    if (newState != MediaPlayer::Stopped) {
        return;
    }
    Form1& main = platform::forms::Forms::get<Form1>();
    const double mode = main.ModeIndex.toVal();
    if (mode == 8 && main.ClickWordRead) {
        main.StartWordLoop();
    }
    if (mode == 6 && !main.SelectModePicture.isVisible()) {
        main.Timer25(11).setEnabled(true);
    }
    if (mode == 9 && form2().ReadWordSen.isChecked()) {
        main.NoteReadSen = true;
        main.SenPlayCommand_Click();
    }
}

void VideoForm::Form_Unload(int&) {
    player1_.reset();
    player2_.reset();
}

bool VideoForm::playersCreated() {
    return WindowsMediaPlayer1().isCreated();
}

MediaPlayer& VideoForm::WindowsMediaPlayer1() {
    load();
    if (!player1_) {
        player1_ = std::make_unique<MediaPlayer>();  // only while the window is being unloaded
    }
    return *player1_;
}

MediaPlayer& VideoForm::WindowsMediaPlayer2() {
    load();
    if (!player2_) {
        player2_ = std::make_unique<MediaPlayer>();
    }
    return *player2_;
}

VideoForm& videoForm() {
    return platform::forms::Forms::get<VideoForm>();
}

}  // namespace Didede
