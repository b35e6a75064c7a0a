// A small HTTP/1.0 server on 127.0.0.1 for the download tests: it runs on a thread of the test's
// own process, answers each path with a set response (status, headers, body, optionally sent in
// two parts with a pause between) and closes the connection after each answer. Never for use
// outside tests.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

namespace platform::net::testing {

struct HttpResponse {
    int status = 200;
    QByteArray body{};
    // Extra header lines, each "Name: value".
    QList<QByteArray> headers{};
    // The length the header announces; below 0: the body's own.
    qint64 declaredLength = -1;
    // When above 0: the first half of the body, this many ms of pause, then the rest.
    int pauseMs = 0;
    // False: no Content-Length header (the body ends when the connection closes).
    bool announceLength = true;
    // When above 0: the body this many bytes at a time, `tricklePauseMs` after each, until the
    // client goes away (a slow server).
    int trickleBytes = 0;
    int tricklePauseMs = 0;
};

class HttpTestServer {
  public:
    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>".
    QString base() const;
    // The answer to a path; a path without one gets 404.
    void set(const QByteArray& path, const HttpResponse& response);
    // The paths asked for, in order.
    QList<QByteArray> requests() const;

    // A port on 127.0.0.1 where nothing listens.
    static int closedPort();

  private:
    void serve();
    void answer(int client);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::map<QByteArray, HttpResponse> routes_;
    QList<QByteArray> requests_;
    std::thread thread_;
};

}  // namespace platform::net::testing
