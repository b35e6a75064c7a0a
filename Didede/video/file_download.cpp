/*
 * Wraps one blocking transfer whose progress callback also pumps window events, so a handler can
 * call AbortDownloading while StartDownloading is still on the stack.
 */
#include "Didede/video/file_download.h"

#include "platform/runtime/clock.h"

namespace Didede {

bool CFileDownload::StartDownloading(const QString& source, const QString& destination,
                                     qint64 minBytes) {
    platform::net::DownloadLimits limits;
    limits.minBytes = minBytes;
    limits.acceptHead = platform::net::looksLikeMp3;
    return transfer_.download(source, destination, limits,
                              [this](qint64 now, qint64 total, const QString& status) {
                                  // Calling an empty std::function throws, so a transfer without a
                                  // listener skips the report but still pumps events.
                                  if (OnProgress) {
                                      OnProgress(now, total, 0, status);
                                  }
                                  // Handlers run here, inside download(), so this object must not
                                  // be destroyed by one: the callback holds a bare this.
                                  platform::runtime::Clock::current().doEvents();
                              });
}

void CFileDownload::AbortDownloading() {
    transfer_.abort();
}

}  // namespace Didede
