/*
 * Shows one video at a time in a window whose picture box hosts the player's video surface. Play
 * creates the player on first use and keeps it for later videos until the window is unloaded. The
 * resize handler fits both picture box and surface to the window, and the key handler switches
 * between playing and paused. Since player_ is null before Play and after unloading, the handlers
 * check it first.
 */
#include "lumeno/notes/video_player_window.h"

#include <QWidget>

#include "platform/forms/keys.h"
#include "platform/media/media_player.h"

namespace lumeno {

VideoPlayerWindow::VideoPlayerWindow() : Form(QStringLiteral("VideoPlayerWindow")) {
    setCaption(QStringLiteral("教学视频"));
    // 640 × 480 pixels of picture, in a window the user can move, size and minimise.
    move(0, 0, 9600, 7200);
    setKeyPreview(true);
    setBackColor(0);
    Picture1.move(0, 0, 9600, 7200);
    Picture1.setBorderStyle(0);
    Picture1.setBackColor(0);

    onLoad([this] { Form_Load(); });
    onResize([this] { Form_Resize(); });
    onKeyDown([this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
    onUnload([this](int& cancel) { Form_Unload(cancel); });
}

// Defined here, where MediaPlayer is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
VideoPlayerWindow::~VideoPlayerWindow() = default;

void VideoPlayerWindow::Form_Load() {
    centre();
}

void VideoPlayerWindow::Play(const QString& realPath) {
    show();
    if (!player_) {
        player_ = std::make_unique<platform::media::MediaPlayer>();
        platform::media::VideoSurface* surface = player_->videoSurface();
        surface->setParent(Picture1.hostWidget());
        // Resizes that came before the player existed could not reach its surface, so it is fitted
        // by hand once.
        Form_Resize();
        surface->show();
    }
    // The file name goes to the engine as an argument of its own; the file plays once.
    player_->setAutoStart(true);
    player_->setUrl(realPath);
}

void VideoPlayerWindow::Form_Resize() {
    Picture1.move(0, 0, scaleWidth(), scaleHeight());
    if (player_ && player_->videoSurface() && Picture1.hostWidget()) {
        player_->videoSurface()->setGeometry(Picture1.hostWidget()->rect());
    }
}

void VideoPlayerWindow::Form_KeyDown(int& keyCode, int) {
    if (keyCode != platform::forms::vbKeySpace || !player_) {
        return;
    }
    if (player_->playState() == platform::media::MediaPlayer::Playing) {
        player_->pause();
    } else {
        // Covers every state other than Playing, so Space also calls play() after the video has
        // ended.
        player_->play();
    }
}

void VideoPlayerWindow::Form_Unload(int&) {
    if (player_) {
        player_->stop();
        player_->setUrl(QString());
        // Leaves player_ null, so the next Play builds a new player and surface.
        player_.reset();
    }
}

VideoPlayerWindow& videoPlayerWindow() {
    return platform::forms::Forms::get<VideoPlayerWindow>();
}

}  // namespace lumeno
