/*
 * Answers HTTP requests on the loopback address from a single background thread. The constructor
 * opens the listener and starts that thread, which takes one client at a time, reads its request
 * and sends the answer stored for the path, so a slow answer holds up the next client. The stored
 * answers and the list of requested paths are shared with the test's thread under one mutex, which
 * is not held while sending.
 */
#include "platform/net/http_test_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace platform::net::testing {

namespace {

// Gives back a listening descriptor, or -1 with `port` left untouched, so callers keep their
// initial 0.
int listenOnLoopback(int* port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) {
        return -1;
    }
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname() below reads back which one it was.
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 16) != 0) {
        ::close(fd);
        return -1;
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    *port = ntohs(address.sin_port);
    return fd;
}

// False when the client went away before it had it all.
bool sendAll(int fd, const QByteArray& data) {
    qsizetype sent = 0;
    while (sent < data.size()) {
        // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a vanished
        // client into an error return instead of a SIGPIPE that would end the test process.
        const ssize_t n = ::send(fd, data.constData() + sent,
                                 static_cast<size_t>(data.size() - sent), MSG_NOSIGNAL);
        if (n <= 0) {
            return false;
        }
        sent += n;
    }
    return true;
}

QByteArray reasonOf(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}

}  // namespace

HttpTestServer::HttpTestServer() {
    listener_ = listenOnLoopback(&port_);
    if (listener_ >= 0) {
        thread_ = std::thread([this] { serve(); });
    }
}

HttpTestServer::~HttpTestServer() {
    // An idle thread sees the flag within about 50 ms, the poll timeout in serve(). The join comes
    // before the close so that the thread never polls a closed descriptor.
    stop_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
    if (listener_ >= 0) {
        ::close(listener_);
    }
}

QString HttpTestServer::base() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(port_);
}

void HttpTestServer::set(const QByteArray& path, const HttpResponse& response) {
    std::lock_guard lock(mutex_);
    routes_[path] = response;
}

QList<QByteArray> HttpTestServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

int HttpTestServer::closedPort() {
    int port = 0;
    const int fd = listenOnLoopback(&port);
    if (fd >= 0) {
        ::close(fd);
    }
    return port;
}

void HttpTestServer::serve() {
    while (!stop_) {
        pollfd p{listener_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) {
            continue;
        }
        const int client = ::accept(listener_, nullptr, nullptr);
        if (client < 0) {
            continue;
        }
        answer(client);
        ::close(client);
    }
}

void HttpTestServer::answer(int client) {
    QByteArray request;
    char buffer[4096];
    // A request can arrive in pieces, each awaited for up to 2 seconds. A client that stays silent
    // or closes early gets no answer and is not recorded.
    while (!request.contains("\r\n\r\n")) {
        pollfd p{client, POLLIN, 0};
        if (::poll(&p, 1, 2000) <= 0) {
            return;
        }
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) {
            return;
        }
        request.append(buffer, n);
    }
    // "GET /a.mp3 HTTP/1.0" gives "/a.mp3"; a query string stays part of the path and so of the
    // lookup.
    const QList<QByteArray> words = request.left(request.indexOf("\r\n")).split(' ');
    const QByteArray path = words.size() >= 2 ? words.at(1) : QByteArray();
    HttpResponse response;
    {
        std::lock_guard lock(mutex_);
        requests_ << path;
        const auto found = routes_.find(path);
        if (found != routes_.end()) {
            // Copied under the lock, so set() can replace the route while this answer is still
            // being sent.
            response = found->second;
        } else {
            response.status = 404;
            response.body = "not here";
        }
    }
    QByteArray head = "HTTP/1.0 " + QByteArray::number(response.status) + ' ' +
                      reasonOf(response.status) + "\r\n";
    if (response.announceLength) {
        // A declared length of 100 with a 10-byte body makes the client see the connection close
        // 90 bytes early.
        head += "Content-Length: " +
                QByteArray::number(response.declaredLength >= 0 ? response.declaredLength
                                                                : response.body.size()) +
                "\r\n";
    }
    for (const QByteArray& line : response.headers) {
        head += line + "\r\n";
    }
    head += "\r\n";
    sendAll(client, head);
    if (response.trickleBytes > 0) {
        // Ten bytes at 4 per step go out as 4, 4 and 2. Checking the stop flag keeps a long
        // trickle from blocking the destructor.
        for (qsizetype at = 0; at < response.body.size() && !stop_; at += response.trickleBytes) {
            if (!sendAll(client, response.body.mid(at, response.trickleBytes))) {
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(response.tricklePauseMs));
        }
    } else if (response.pauseMs > 0) {
        const qsizetype half = response.body.size() / 2;
        sendAll(client, response.body.left(half));
        std::this_thread::sleep_for(std::chrono::milliseconds(response.pauseMs));
        sendAll(client, response.body.mid(half));
    } else {
        sendAll(client, response.body);
    }
}

}  // namespace platform::net::testing
