// Didede::CFileDownload, the downloader of the download window: one blocking transfer at a time
// from a web address to a file, raising OnProgress for every report and then letting the window
// events run, so that the program stays usable (and the transfer can be stopped) meanwhile. The
// body is kept only when it is at least the given size and looks like an MP3 file; it goes to a
// temporary file beside the destination and is renamed into place only then.
#pragma once

#include <QString>

#include <functional>

#include "platform/net/url_download.h"

namespace Didede {

class CFileDownload {
  public:
    // progress, maximum, status code (not used: always 0) and status text.
    using ProgressEvent = std::function<void(qint64, qint64, int, const QString&)>;

    // Fetches `source` into the real path `destination`; true when the file is in place. False
    // at once while a transfer runs.
    bool StartDownloading(const QString& source, const QString& destination, qint64 minBytes);
    // Stops the running transfer, which then ends as a failure.
    void AbortDownloading();
    bool Busy() const { return transfer_.busy(); }
    QString LastError() const { return transfer_.lastError(); }

    ProgressEvent OnProgress;

  private:
    platform::net::UrlDownload transfer_;
};

}  // namespace Didede
