// Didede::VideoForm, the host window of the default sound engine: its media player
// WindowsMediaPlayer1 plays the lesson's sentences and shows the video of a video course,
// WindowsMediaPlayer2 the word sounds. The window is borderless and has no taskbar button; touching
// a player loads it without showing it (at 96 dpi; at another density its load shows it). The
// video layout shows, places and sizes it; the picture's rectangle in the window is Player1View's,
// which may be larger than the window and start left of or above it: the window crops it.
//
// Its load sets the main window's WmpEnable to 1 only when the player could be made: a machine
// without a media engine leaves WmpEnable at 0, so the start-up falls back to the MCI engine, and
// the engine operations of the main window report the failure to their callers.
#pragma once

#include <QPointF>
#include <memory>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
#include "platform/forms/pictures.h"
#include "platform/forms/timer.h"
#include "platform/media/media_player.h"

namespace Didede {

class VideoForm : public platform::forms::Form {
  public:
    VideoForm();

    // Makes the two players; WmpEnable := 1 when the sentence player could be made.
    void Form_Load();
    void Form_Unload(int& cancel);

    // True once the window has loaded with a working sentence player (the load did not fail).
    bool playersCreated();
    // Has the video picture drawn again now (its current frame), over whatever the screen kept.
    void RedrawPicture();
    // Puts the subtitles' whole drawing into the video picture, its top-left corner on the
    // screen pixel `at` (a null drawing takes it out): it changes there in one step, in the
    // picture's own frames. Nothing happens while the players are not made.
    void DrawSubtitles(const QImage& drawing, QPoint at);

    // The play-state events of the two players (1 stopped, 2 paused, 3 playing). Player 1 pauses
    // a sentence that starts in word study, word fill or the notebook unless it was asked for
    // (NoteReadSen), and keeps the window in its place; player 2's stop continues the word modes
    // (the word loop of mode 8, the repeat step of mode 6, the sentence after the word in mode 9).
    void WindowsMediaPlayer1_PlayStateChange(int newState);
    void WindowsMediaPlayer2_PlayStateChange(int newState);

    // The sentence player and the word player (touching them loads the window).
    platform::media::MediaPlayer& WindowsMediaPlayer1();
    platform::media::MediaPlayer& WindowsMediaPlayer2();

    // Full screen (Didede/video/form2_full_screen.cpp): the exit button, shown with the toolbar,
    // stays at the window's top-right corner, leaves full screen and plays on; the hidden text
    // box holds "显示工具栏" while the pointer asks for the toolbar ("全屏模式" at design).
    void ExitCommand_Click();
    void Form_Resize();
    // A right click on the video pops the video settings menu in the video mode (the way out of
    // full screen without the toolbar).
    void Form_MouseUp(int Button, int Shift, float X, float Y);
    platform::forms::CommandButton ExitCommand{this, QStringLiteral("ExitCommand")};
    platform::forms::TextBox Text1{this, QStringLiteral("Text1")};

    // A click on the empty window (the picture closed from the menu) opens the picture again.
    void Form_Click();
    // The toolbar state of full screen changed: the layout follows it.
    void Text1_Change();
    // The focus handed back to the main window a second after the load.
    void Timer3_Timer();
    // Keeps the window at the screen's top while in full screen.
    void Timer4_Timer();

    // The mouse on the picture, the pointer taken from the screen. In the video mode a press picks
    // the subtitle word under the pointer or, with the left button outside the words, pauses or
    // continues; a release pops the video settings menu (right button outside the words); in
    // the other modes any release pops the video window's menu.
    void WindowsMediaPlayer1_MouseDown(int Button, int Shift, float X, float Y);
    void WindowsMediaPlayer1_MouseMove(int Button, int Shift, float X, float Y);
    void WindowsMediaPlayer1_MouseUp(int Button, int Shift, float X, float Y);
    void WindowsMediaPlayer1_DoubleClick();

    // The sentence player's picture: its place and size in the window and whether it shows.
    platform::forms::PictureBox Player1View{this, QStringLiteral("Player1View")};
    platform::forms::Timer Timer3{this, QStringLiteral("Timer3")};
    platform::forms::Timer Timer4{this, QStringLiteral("Timer4")};

  private:
    void DesignFullScreenControls();
    // The picture's surface follows Player1View's size.
    void HostPicture();
    // The pointer in twips at the window's own scale (pixels × 15 × factor, both axes).
    QPointF PointerTwips() const;
    // Whether `p` lies in the subtitle words' rectangle, its bottom lowered by `margin` twips.
    bool InSubtitleWords(const QPointF& p, float margin) const;
    // The subtitle word whose rectangle holds `p` (0: none).
    int SubtitleWordAt(const QPointF& p) const;
    std::unique_ptr<platform::media::MediaPlayer> player1_, player2_;
    float factor_ = 1;
};

// The host window's single instance (not loaded by this call).
VideoForm& videoForm();

// Esc's action on full-screen video: leaves full screen when the video mode shows it; false (and
// nothing done) otherwise.
bool LeaveFullScreenByKey();
// Brings the subtitle window, when it shows, in front of the video window again: a video window
// shown or moved later would otherwise cover the subtitles at its foot.
void raiseSubtitlesOverVideo();

}  // namespace Didede
