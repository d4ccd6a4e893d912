#pragma once

#include "server/core/ThrottledWarning.h"

#include <QObject>
#include <QPointer>

#include <optional>

class QTcpSocket;
class QWebSocket;

namespace server {

/// What the listener watches of a socket that carries a WebSocket, beyond what Qt's WebSocket checks: that
/// every frame from the client is masked, as RFC 6455 requires of a client, or the connection fails with
/// 1002; and that what waits to be sent to the client stays within a bound whatever made it, the WebSocket's
/// own answers to pings included, or the client is cut off.
///
/// The WebSocket reads the socket itself, so each frame's header is read before it, on each arrival. Where a
/// frame begins in what waits unread is found from how many bytes the system has handed over on the
/// connection, which holds however much the WebSocket has read.
class WebSocketCarrier : public QObject {
public:
    /// Made as the socket is handed to the WebSocket server, with the handshake's head of `headBytes` still
    /// unread at the start of it. It belongs to the socket.
    WebSocketCarrier(QTcpSocket& socket, qsizetype headBytes, qint64 mostUnsentBytes, ThrottledWarning& warn);

    /// The WebSocket that reads from the socket from now on.
    void adopted(QWebSocket& webSocket);

private:
    /// Reads the headers of the frames that have come since the last time, before the WebSocket reads them.
    void readHeaders();
    /// After the WebSocket has read what came, and perhaps answered it.
    void checkUnsent();
    /// Closes with 1002. What the client sent is dropped from here on, unread.
    void fail();
    /// Where in the connection's bytes the next unread one is; nullopt where the system cannot say.
    std::optional<qint64> unreadStart() const;

    QTcpSocket& socket_;
    const qint64 mostUnsentBytes_;
    ThrottledWarning& warn_;
    QPointer<QWebSocket> webSocket_;
    /// Where the next frame's header begins, counted as `unreadStart` counts.
    qint64 nextFrame_ = 0;
    /// The handshake's head has been read by the WebSocket server once what is unread begins here.
    qint64 framesStart_ = 0;
    bool checking_ = true;
    bool failed_ = false;
};

} // namespace server
