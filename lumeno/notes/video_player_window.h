// lumeno::VideoPlayerWindow: the window that plays a lesson's teaching video. A top-level window
// of normal size, not modal: the media player plays the file once into the window's picture box;
// Space pauses and resumes; closing the window stops playback and releases the file. The window
// that opened it stays usable meanwhile.
#pragma once

#include <QString>
#include <memory>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

namespace platform::media {
class MediaPlayer;
}

namespace lumeno {

class VideoPlayerWindow : public platform::forms::Form {
  public:
    VideoPlayerWindow();
    ~VideoPlayerWindow() override;

    // Shows the window and plays `realPath` from the start (a video on show is replaced).
    void Play(const QString& realPath);

    void Form_Load();
    void Form_Resize();
    void Form_KeyDown(int& keyCode, int shift);
    // Stops playback and releases the file.
    void Form_Unload(int& cancel);

    // The player while the window is loaded (nullptr otherwise); for tests.
    platform::media::MediaPlayer* player() const { return player_.get(); }

    // The picture box the video is drawn in; it fills the window.
    platform::forms::PictureBox Picture1{this, "Picture1"};

  private:
    std::unique_ptr<platform::media::MediaPlayer> player_;
};

// The player window's single instance.
VideoPlayerWindow& videoPlayerWindow();

}  // namespace lumeno
