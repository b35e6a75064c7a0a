// lumeno::Mmedia: plays one sound or video file through the multimedia command strings
// (platform/media/mci_string.h). Each object holds at most one open file, known to the multimedia
// system under an alias that is the path it was given; the fill-in drill keeps two of them for its
// short interface sounds (open, then play, asynchronously).
//
// Command results are not looked at: a command that fails (a path with a blank, a device error)
// simply has no effect. Paths are program paths (the program folder followed by a relative path,
// as the programs write them) or real paths below the program folder.
#pragma once

#include <QString>
#include <functional>

#include "platform/media/mci_string.h"

namespace lumeno {

class Mmedia {
  public:
    // Sends one command string and fills the returned text; the program's global session by
    // default (tests pass their own to see every command).
    using Sender = std::function<platform::media::MciResult(const QString&, QString*)>;

    explicit Mmedia(Sender sender = {});
    // Closes the open file.
    ~Mmedia();
    Mmedia(const Mmedia&) = delete;
    Mmedia& operator=(const Mmedia&) = delete;

    // Closes what is open, then opens `sTheFile`; `hWnd` > 0 shows an ".avi" in that window.
    void mmOpen(const QString& sTheFile, qint32 hWnd = 0);
    // Closes the open file; filename becomes empty.
    void mmClose();
    // Pauses, or resumes when paused.
    void mmPause();
    // Plays from the current position; from the start when it stands at the end.
    void mmPlay();
    // Stops and goes back to the start.
    void mmStop();
    // Seeks to `nPosition` in the device's time format (milliseconds).
    void mmSeek(float nPosition);
    // Goes back to the start and plays.
    void mmRestart();

    // The open file's path as given to mmOpen, empty after a close, or "文件<path> 不存在！" after
    // opening a missing file.
    QString filename() const { return sFileName; }
    // Opens `path` (no window).
    void setFilename(const QString& path) { mmOpen(path, 0); }
    // Whether play waits for the end (blocks); off when made.
    bool Wait() const { return bWaitFlag; }
    void setWait(bool bWaitValue) { bWaitFlag = bWaitValue; }
    // The open file's length and position in the device's time format; 0 when nothing is open.
    float Length();
    float Position();
    void setPosition(float nPosition) { mmSeek(nPosition); }
    // The device's mode text ("playing", "paused", "stopped" …); empty when nothing is open.
    QString Status();

  private:
    void send(const QString& command);
    QString query(const QString& what);

    Sender sender_;
    QString sAliasName;
    QString sFileName;
    bool bWaitFlag = false;
};

}  // namespace lumeno
