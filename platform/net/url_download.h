// A blocking download of one web address to one file, through libcurl, for the programs' fetches
// of missing media. Only "http" and "https" are spoken (also after a redirect, of which there may
// be a few); a connect timeout and a low-speed abort end a stalled transfer; an HTTP error status
// is a failure; a body over the size limit is cut off as a failure. The body goes to a temporary
// file beside the destination and is renamed into place only when it passes the caller's check
// (its size and first bytes); otherwise it is deleted, and the destination is never touched by a
// failed transfer. Progress reports run on the calling thread during the transfer; a report's
// handler may let the window events run and abort the transfer.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace platform::net {

struct DownloadLimits {
    qint64 maxBytes = 64LL * 1024 * 1024;
    int connectTimeoutSeconds = 15;
    // A transfer slower than lowSpeedBytes a second for lowSpeedSeconds is given up.
    int lowSpeedBytes = 1;
    int lowSpeedSeconds = 30;
    int maxRedirects = 3;
    // The smallest body that is kept.
    qint64 minBytes = 0;
    // The check of the body's first bytes (up to 16); none accepts every body.
    std::function<bool(const QByteArray& head)> acceptHead;
};

// True when `base` is a web server's address the programs may fetch from: "http://" or
// "https://", then a host name or IPv4 address, optionally ":" and a port, and nothing else.
bool isServerBase(const QString& base);

// True when the first bytes look like an MP3 file: an "ID3" tag or an MPEG audio frame sync.
bool looksLikeMp3(const QByteArray& head);

class UrlDownload {
  public:
    // Progress: bytes received, bytes expected (0 when unknown) and a status text.
    using Progress = std::function<void(qint64 now, qint64 total, const QString& status)>;

    UrlDownload();
    ~UrlDownload();
    UrlDownload(const UrlDownload&) = delete;
    UrlDownload& operator=(const UrlDownload&) = delete;

    // Fetches `url` into the real path `destination`; returns true when the file is in place.
    // Returns false at once while another transfer of this object runs.
    bool download(const QString& url, const QString& destination, const DownloadLimits& limits,
                  const Progress& progress = {});
    // Ends the running transfer as a failure (at its next report).
    void abort();
    bool busy() const { return busy_; }
    // The reason of the last failure, for logs.
    QString lastError() const { return lastError_; }

  private:
    bool busy_ = false;
    bool abort_ = false;
    QString lastError_;
};

}  // namespace platform::net
