// The host windows of two of the sentence-sound engines: lumeno::Form14 holds the media players
// (the default engine: the lesson player and the word player of the word card), lumeno::Form16
// the RealAudio-style players (the second alternative engine). Both are borderless, without a
// taskbar button, and lie above the top of the screen; only their players matter. Unloading a
// host window discards its players; touching a player loads its window again.
//
// The RealAudio lesson player's position event is that engine's end watcher: past the sentence's
// end second (lumeno::Form6::rv2) it halts the sound, counts the play and wakes the study window
// named by lumeno::Form6::SoundIndex.
#pragma once

#include <memory>

#include "platform/forms/form.h"
#include "platform/media/media_player.h"
#include "platform/media/real_player.h"

namespace lumeno {

class Form14 : public platform::forms::Form {
  public:
    Form14();

    // Makes the two players; WmpEnable becomes 1 when the lesson player could be made.
    void Form_Load();
    void Form_Unload(int& cancel);

    // The lesson player and the word player (touching them loads the window).
    platform::media::MediaPlayer& WindowsMediaPlayer1();
    platform::media::MediaPlayer& WindowsMediaPlayer2();

  private:
    std::unique_ptr<platform::media::MediaPlayer> player1_, player2_;
};

class Form16 : public platform::forms::Form {
  public:
    Form16();

    // Opens the current lesson's recording in RealAudio1, halted at its start.
    void Form_Load();
    void Form_Unload(int& cancel);
    // The end watcher of the RealAudio engine, at every position event of RealAudio1.
    void RealAudio1_PositionChange();

    // The lesson player and the word player (touching them loads the window).
    platform::media::RealPlayer& RealAudio1();
    platform::media::RealPlayer& RealAudio2();

  private:
    // The engine reported the end of the file while a sentence played.
    void RealAudio1_EndOfFile();

    std::unique_ptr<platform::media::RealPlayer> real1_, real2_;
};

// The host windows' single instances.
Form14& form14();
Form16& form16();

}  // namespace lumeno
