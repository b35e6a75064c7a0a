// The download against a server of the test's own on 127.0.0.1: a body kept when it passes the
// checks, and the failures (too short, not audio, an HTTP error, over the size limit, a refused
// connection, a redirect to another scheme, a stop during the transfer), each leaving neither the
// file nor a temporary file; the server addresses the settings may name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/net/http_test_server.h"
#include "platform/net/url_download.h"

namespace platform::net {
namespace {

using testing::HttpResponse;
using testing::HttpTestServer;

// Builds a body that passes looksLikeMp3 through its first two bytes, FF FB, which form a frame
// sync; the rest is filler. The size must be at least 2, since both bytes are written by index.
QByteArray mp3(int size) {
    QByteArray body(size, '\x55');
    body[0] = '\xFF';
    body[1] = '\xFB';
    return body;
}

// Each test gets its own directory and server, so a file that files() finds can only come from
// that test's transfers.
class UrlDownloadTest : public ::testing::Test {
  protected:
    QString target() const { return dir_.filePath(QStringLiteral("1.mp3")); }
    QStringList files() const { return QDir(dir_.path()).entryList(QDir::Files); }
    // The default minimum fits the bodies used below: 10000 bytes are kept and 9999 are refused,
    // so a body of exactly the minimum size is long enough.
    DownloadLimits limits(qint64 minBytes = 10000) const {
        DownloadLimits l;
        l.minBytes = minBytes;
        l.acceptHead = looksLikeMp3;
        return l;
    }

    QTemporaryDir dir_;
    HttpTestServer server_;
};

TEST_F(UrlDownloadTest, ABodyThatPassesTheChecksIsPutInPlace) {
    server_.set("/a.mp3", {.body = mp3(10000)});
    UrlDownload d;
    std::vector<std::pair<qint64, qint64>> reports;
    EXPECT_TRUE(d.download(server_.base() + QStringLiteral("/a.mp3"), target(), limits(),
                           [&](qint64 now, qint64 total, const QString&) {
                               reports.push_back({now, total});
                           }));
    // Comparing the whole listing, not just looking for the target, also shows that nothing else
    // is left beside it after the rename.
    EXPECT_EQ(files(), QStringList{QStringLiteral("1.mp3")});
    QFile file(target());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), mp3(10000));
    // Stops the test on an empty list, because back() on an empty vector is undefined. Only the
    // last byte count is fixed; the number of reports is left open.
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().first, 10000);
    EXPECT_FALSE(d.busy());
}

TEST_F(UrlDownloadTest, EveryFailureLeavesNoFile) {
    const int closed = HttpTestServer::closedPort();
    // One byte under the minimum, but with a valid head, so the size is what gets it refused.
    server_.set("/short.mp3", {.body = mp3(9999)});
    // At 20006 bytes the page is well over the minimum, so the head check has to refuse it.
    server_.set("/page.mp3", {.body = QByteArray(20000, 'x').prepend("<html>")});
    server_.set("/big.mp3", {.body = mp3(40000)});
    server_.set("/ftp.mp3", {.status = 302, .headers = {"Location: ftp://127.0.0.1/a.mp3"}});
    // Redirects to itself, so the redirect limit, left at its default of 3 by limits(), is what
    // ends the transfer.
    server_.set("/loop.mp3", {.status = 302, .headers = {"Location: /loop.mp3"}});
    const struct {
        const char* name;
        QString url;
        qint64 maxBytes;
    } cases[] = {
        {"too short", server_.base() + QStringLiteral("/short.mp3"), 64 << 20},
        {"a page, not audio", server_.base() + QStringLiteral("/page.mp3"), 64 << 20},
        {"404", server_.base() + QStringLiteral("/none.mp3"), 64 << 20},
        {"over the size limit", server_.base() + QStringLiteral("/big.mp3"), 30000},
        {"refused", QStringLiteral("http://127.0.0.1:%1/a.mp3").arg(closed), 64 << 20},
        {"redirect to ftp", server_.base() + QStringLiteral("/ftp.mp3"), 64 << 20},
        {"redirect loop", server_.base() + QStringLiteral("/loop.mp3"), 64 << 20},
        {"ftp address", QStringLiteral("ftp://127.0.0.1:%1/a.mp3").arg(server_.port()), 64 << 20},
        {"file address", QStringLiteral("file:///etc/hostname"), 64 << 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh object starts with an empty error text, so the reason found below belongs to
        // this case and not to an earlier one.
        UrlDownload d;
        DownloadLimits l = limits();
        // The 40000-byte body runs against a limit of 30000; the other cases use 64 << 20, which
        // is 67108864 bytes and the same as the default.
        l.maxBytes = c.maxBytes;
        EXPECT_FALSE(d.download(c.url, target(), l));
        EXPECT_TRUE(files().isEmpty()) << files().join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(d.lastError().isEmpty());
    }
}

TEST_F(UrlDownloadTest, AStopDuringTheTransferFailsItAndABusyDownloaderStartsNothing) {
    server_.set("/slow.mp3", {.body = mp3(200000), .pauseMs = 150});
    UrlDownload d;
    // Starts as true so that the check below fails if the handler never reaches the nested call.
    bool nested = true;
    EXPECT_FALSE(d.download(server_.base() + QStringLiteral("/slow.mp3"), target(), limits(),
                            [&](qint64 now, qint64, const QString&) {
                                // Waits for the first body bytes, so that the stop comes in
                                // mid-transfer. The nested call runs inside the outer download()
                                // of the same object and must return at once; abort() then ends
                                // the outer transfer.
                                if (now > 0) {
                                    nested = d.download(server_.base() + QStringLiteral("/x"),
                                                        target(), limits());
                                    d.abort();
                                }
                            }));
    EXPECT_FALSE(nested) << "busy";
    EXPECT_TRUE(files().isEmpty());
    EXPECT_FALSE(d.busy());
}

// An accepted text ends right after the host or port, so a path with a leading slash can be
// appended directly, as the tests above do with the server's base. Even a single trailing slash
// makes it invalid.
TEST(ServerBase, OnlyAWebSchemeAHostAndAPort) {
    const struct {
        const char* base;
        bool ok;
    } cases[] = {{"http://down.example.invalid", true},
                 {"https://down.example.invalid:8443", true},
                 {"http://127.0.0.1:8080", true},
                 {"ftp://down.example.invalid", false},
                 {"http://down.example.invalid/", false},
                 {"http://down.example.invalid/path", false},
                 {"http://user@down.example.invalid", false},
                 {"http://down.example.invalid?x", false},
                 {"file:///tmp", false},
                 {"", false},
                 {"down.example.invalid", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(isServerBase(QString::fromLatin1(c.base)), c.ok) << c.base;
    }
}

TEST(Mp3Head, AnId3TagOrAFrameSync) {
    EXPECT_TRUE(looksLikeMp3("ID3\x04"));
    EXPECT_TRUE(looksLikeMp3(QByteArray("\xFF\xFB\x90", 3)));
    EXPECT_FALSE(looksLikeMp3("<html>"));
    // A frame sync is eleven set bits: FF gives eight, and the top three of the next byte must be
    // set too. FB is 11111011 and passes; 0B is 00001011 and fails.
    EXPECT_FALSE(looksLikeMp3(QByteArray("\xFF\x0B", 2)));
    EXPECT_FALSE(looksLikeMp3(""));
}

}  // namespace
}  // namespace platform::net
