/*
 * Fetches an http or https address into a file with libcurl, replacing the destination only after
 * the transfer and its checks have succeeded. download() blocks while curl calls back into
 * writeBody and reportProgress, which share one Transfer record on its stack. abort() merely
 * raises a flag that reportProgress hands to curl, so it can be called from the progress callback
 * itself.
 */
#include "platform/net/url_download.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <curl/curl.h>

namespace platform::net {

namespace {

// The pointers refer to locals, arguments and members used by download(), so the record is valid
// only during that call.
struct Transfer {
    QSaveFile* file = nullptr;
    qint64 written = 0;
    qint64 maxBytes = 0;
    bool tooLarge = false;
    QByteArray head;
    const UrlDownload::Progress* progress = nullptr;
    const bool* abort = nullptr;
};

size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const qint64 n = static_cast<qint64>(size * count);
    // Tested before writing, so the file never passes the limit even if the server announced no
    // length. With a limit of 100 and 90 written, 10 more bytes pass and 11 end the transfer.
    if (t->written + n > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // ends the transfer as a write error
    }
    // The first 16 bytes are kept for the content check; they may come from several calls, such as
    // 10 from one and 6 from the next.
    if (t->head.size() < 16) {
        t->head +=
            QByteArray(data, static_cast<qsizetype>(std::min<qint64>(n, 16 - t->head.size())));
    }
    if (t->file->write(data, n) != n) {
        return 0;
    }
    t->written += n;
    return static_cast<size_t>(n);
}

int reportProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (t->progress && *t->progress) {
        (*t->progress)(static_cast<qint64>(now), static_cast<qint64>(total),
                       QStringLiteral("%1/%2").arg(now).arg(total));
    }
    // A nonzero result makes curl end the transfer. The flag is read after the callback, so an
    // abort() made inside it counts at once.
    return *t->abort ? 1 : 0;
}

struct CurlGlobal {
    CurlGlobal() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlGlobal() { curl_global_cleanup(); }
};

}  // namespace

bool isServerBase(const QString& base) {
    static const QRegularExpression pattern(
        QStringLiteral("^https?://[A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?(?::[0-9]{1,5})?$"));
    return pattern.match(base).hasMatch();
}

bool looksLikeMp3(const QByteArray& head) {
    if (head.startsWith("ID3")) {
        return true;
    }
    // Without an ID3 tag, an MPEG frame must start with eleven set bits. FF FB passes (FB & E0 is
    // E0); FF D8, the start of a JPEG, fails (C0).
    return head.size() >= 2 && static_cast<unsigned char>(head[0]) == 0xFF &&
           (static_cast<unsigned char>(head[1]) & 0xE0) == 0xE0;
}

UrlDownload::UrlDownload() {
    // A function-local static, so curl is set up once, by the first object made, and cleaned up at
    // process exit.
    static CurlGlobal global;
}

UrlDownload::~UrlDownload() = default;

void UrlDownload::abort() {
    if (busy_) {
        abort_ = true;
    }
}

bool UrlDownload::download(const QString& url, const QString& destination,
                           const DownloadLimits& limits, const Progress& progress) {
    // Also catches a download() started from the progress callback of a running one.
    if (busy_) {
        lastError_ = QStringLiteral("busy");
        return false;
    }
    const QFileInfo target(destination);
    if (!target.dir().exists()) {
        lastError_ = QStringLiteral("no folder for the file");
        return false;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        lastError_ = QStringLiteral("no transfer");
        return false;
    }
    busy_ = true;
    abort_ = false;

    QSaveFile file(destination);
    // Without the fallback, open() fails where no temporary file can be made, rather than writing
    // straight over the destination.
    file.setDirectWriteFallback(false);
    bool ok = file.open(QIODevice::WriteOnly);
    Transfer t{&file, 0, limits.maxBytes, false, {}, &progress, &abort_};
    CURLcode code = CURLE_OK;
    long status = 0;
    if (ok) {
        const QByteArray address = url.toUtf8();
        curl_easy_setopt(curl, CURLOPT_URL, address.constData());
#if LIBCURL_VERSION_NUM >= 0x075500
        // Redirects get the same restriction, so a server cannot send the transfer on to a file:
        // or ftp: address.
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, long(limits.maxRedirects));
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(limits.connectTimeoutSeconds));
        // Ends a stalled transfer by its speed; no total time limit is set, so a large but steady
        // download may take as long as it needs.
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, long(limits.lowSpeedBytes));
        curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, long(limits.lowSpeedSeconds));
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limits.maxBytes));
        // Turns statuses of 400 and above into errors, so an error page is not saved as the file.
        curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &t);
        // curl makes no progress calls by default, and without them the abort flag would not be
        // read during the transfer.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, reportProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &t);
        code = curl_easy_perform(curl);
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        ok = code == CURLE_OK && !abort_;
        if (!ok) {
            // Both callbacks stop curl with a generic error, so the flags are asked first for the
            // real reason.
            lastError_ = t.tooLarge ? QStringLiteral("over the size limit")
                         : abort_   ? QStringLiteral("stopped")
                                    : QString::fromUtf8(curl_easy_strerror(code));
        }
    } else {
        lastError_ = QStringLiteral("the file cannot be written");
    }
    curl_easy_cleanup(curl);

    if (ok && t.written < limits.minBytes) {
        ok = false;
        lastError_ = QStringLiteral("too short: %1 bytes").arg(t.written);
    }
    if (ok && limits.acceptHead && !limits.acceptHead(t.head)) {
        ok = false;
        lastError_ = QStringLiteral("not the expected content");
    }
    if (ok) {
        ok = file.commit();
        if (!ok) {
            lastError_ = QStringLiteral("the file cannot be put in place");
        }
    } else if (file.isOpen()) {
        // After cancelWriting(), commit() discards the data and leaves an existing destination as
        // it was.
        file.cancelWriting();
        file.commit();  // removes the temporary file
    }
    busy_ = false;
    abort_ = false;
    return ok;
}

}  // namespace platform::net
