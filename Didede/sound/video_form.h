// Didede::VideoForm, the hidden host window of the default sound engine: its media player
// WindowsMediaPlayer1 plays the lesson's sentences (and shows the video of a video course),
// WindowsMediaPlayer2 the word sounds. The window is borderless and has no taskbar button; touching
// a player loads it without showing it.
//
// Its load sets the main window's WmpEnable to 1 only when the player could be made: a machine
// without a media engine leaves WmpEnable at 0, so the start-up falls back to the MCI engine, and
// the engine operations of the main window report the failure to their callers.
#pragma once

#include <memory>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"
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

  private:
    void DesignFullScreenControls();
    std::unique_ptr<platform::media::MediaPlayer> player1_, player2_;
};

// The host window's single instance (not loaded by this call).
VideoForm& videoForm();

}  // namespace Didede
