#include "Didede/sound/video_form.h"

#include "Didede/state/form1.h"

namespace Didede {

using platform::media::MediaPlayer;

VideoForm::VideoForm() : Form(QStringLiteral("VideoForm")) {
    setBorderStyle(0);
    setShowInTaskbar(false);
    move(0, 0, 4800, 3600);
    onLoad([this] { Form_Load(); });
    onUnload([this](int& cancel) { Form_Unload(cancel); });
}

void VideoForm::Form_Load() {
    player1_ = std::make_unique<MediaPlayer>();
    player2_ = std::make_unique<MediaPlayer>();
    // Without a media engine the window cannot hold its players: WmpEnable stays as it was.
    if (player1_->isCreated()) {
        platform::forms::Forms::get<Form1>().WmpEnable = 1;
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
