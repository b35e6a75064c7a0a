// Opening web addresses, documents and folders with the desktop's handler, and starting another
// program, through a replaceable Desktop service. Nothing here goes through a shell command line:
// addresses are opened as URLs and programs are started directly, detached, with no arguments.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace platform::shell {

class Desktop {
  public:
    virtual ~Desktop() = default;
    // Opens `url` with the desktop's handler; false when no handler took it.
    virtual bool openUrl(const QUrl& url) = 0;
    // Starts `program` detached with no arguments in `workingFolder`; false when it did not start.
    virtual bool startDetached(const QString& program, const QString& workingFolder) = 0;

    // The service in force (the Qt one unless a test installed another).
    static Desktop& current();
    // Installs `desktop` (nullptr restores the Qt one).
    static void setCurrent(Desktop* desktop);
};

// The real desktop: QDesktopServices and QProcess::startDetached.
class QtDesktop : public Desktop {
  public:
    bool openUrl(const QUrl& url) override;
    bool startDetached(const QString& program, const QString& workingFolder) override;
};

// Records what was asked instead of doing it (for tests); answers `result`. Installs itself while
// it lives.
class RecordingDesktop : public Desktop {
  public:
    RecordingDesktop();
    ~RecordingDesktop() override;
    RecordingDesktop(const RecordingDesktop&) = delete;
    RecordingDesktop& operator=(const RecordingDesktop&) = delete;

    bool openUrl(const QUrl& url) override;
    bool startDetached(const QString& program, const QString& workingFolder) override;

    // What each call would answer.
    bool result = true;
    // The URLs opened (web addresses and local files alike) and the programs started.
    QList<QUrl> openedUrls;
    QStringList startedPrograms;
};

// `base` followed by `part` percent-encoded (every byte outside A–Z a–z 0–9 - . _ ~ escaped as
// UTF-8), e.g. webAddress("https://dict.example/search?q=", "ice cream").
QString webAddress(const QString& base, const QString& part);
// Opens a web address; false when it is not a valid http(s) address or no handler took it.
bool openWebAddress(const QString& address);
// Opens a local document or folder with its handler; false when it does not exist or no handler
// took it.
bool openDocument(const QString& path);
// Starts the program file at `path` with no arguments, detached, in its own folder; false when the
// file does not exist or could not be started.
bool startProgram(const QString& path);

}  // namespace platform::shell
