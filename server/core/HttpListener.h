#pragma once

#include "platform/Network.h"
#include "server/core/QuietOrder.h"
#include "server/core/ThrottledWarning.h"

#include <QTcpServer>
#include <QWebSocketServer>

#include <chrono>
#include <map>

namespace server {

/// How much of the server one client may hold before it has its answer or its WebSocket.
struct HttpLimits {
    /// The request line and the headers together.
    qsizetype largestHead = 16 << 10;
    qsizetype largestBody = 16 << 20;
    /// From the first byte of a request to its last.
    std::chrono::milliseconds requestTime{10'000};
    /// Between the requests of a connection that is kept alive, and while an answer waits to be read.
    std::chrono::milliseconds idleTime{15'000};
    /// How long a refused request may still send what it announced, read and dropped, before the close.
    std::chrono::milliseconds lingerTime{2'000};
    /// Open connections across every listener that shares them. At the bound, the one that has been quiet
    /// longest makes room for the newcomer; one with a request under way never does, and when every one has,
    /// the newcomer is closed. A connection that has sent nothing holds next to nothing, so the bound is
    /// wide: an ordinary client's request must reach the server before a flood of silent connections pushes
    /// it out.
    std::size_t mostConnections = 1024;
    /// Requests under way at once on each listener, which is what bounds the heads and bodies held in all;
    /// each listener has its own, so that a flood of requests on one port leaves the others free. At the
    /// bound, the oldest request whose head has not all come gives way to the newcomer; one whose head has
    /// come never does, and when every one has, the newcomer is closed unanswered.
    std::size_t mostRequests = 128;
    /// What may wait to be sent to a WebSocket client, whatever made it, before the client is cut off. The
    /// services keep within smaller bounds of their own; this one also holds what the WebSocket answers to
    /// pings by itself.
    qint64 mostUnsentWebSocketBytes = 1 << 20;
};

class HttpConnection;

/// The connections that a set of listeners hold between them, under one bound.
class HttpConnections {
public:
    explicit HttpConnections(const HttpLimits& limits = {});
    ~HttpConnections();

    const HttpLimits limits;
    std::size_t count() const { return quiet_.size(); }

private:
    friend class HttpConnection;
    friend class HttpListener;

    /// Closes the connection that has been quiet longest; false when there is none.
    bool dropQuietest();

    QuietOrder<HttpConnection*> quiet_;
    /// Of the WebSockets that these connections became.
    ThrottledWarning warnWebSockets_;
};

/// HTTP/1.1 on one loopback port: requests with bounded heads and bodies, kept alive until the client says
/// otherwise or goes quiet, and WebSocket upgrades handed on untouched.
class HttpListener : public QObject {
public:
    struct Handlers {
        /// Gives the answer through its second argument, at once or later, on this thread.
        std::function<void(const HttpRequest&, std::function<void(HttpResponse)>)> answer;
        /// Whether a WebSocket may be opened at this address.
        std::function<bool(const QUrl&)> upgrades;
        /// The WebSocket, and the socket that it reads from, which it owns.
        std::function<void(std::unique_ptr<QWebSocket>, QTcpSocket*)> accept;
    };

    HttpListener(HttpConnections& connections, Handlers handlers);
    ~HttpListener() override;

    bool listen(int port);
    QString errorString() const { return server_.errorString(); }

private:
    friend class HttpConnection;

    void welcome();
    /// Makes room for a request that begins past the bound; false when no other may give way.
    bool makeRoomForRequest();
    void handOver(QTcpSocket* socket);
    void adoptWebSockets();

    HttpConnections& connections_;
    const Handlers handlers_;
    /// The requests under way on this port, in the order they began.
    QuietOrder<HttpConnection*> requests_;
    /// Sockets handed to the WebSocket server and not yet made WebSockets, with the connection that they
    /// were.
    std::map<const QTcpSocket*, HttpConnection*> upgrading_;
    QTcpServer server_;
    QWebSocketServer webSockets_{QString(), QWebSocketServer::NonSecureMode};
};

} // namespace server
