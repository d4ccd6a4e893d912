#pragma once

#include <QObject>

#include <unordered_map>

class QTcpSocket;
class QWebSocket;

namespace server {

/// What the server's WebSockets hold of messages that have not all come: a frame that waits in its socket
/// until the rest arrives, and the fragments of a message whose last frame has not come. Each WebSocket's
/// share is bounded by its largest message; this bounds them all together. A WebSocket that takes the total
/// over the bound closes the one that holds the most, which is the one most likely to hold on purpose.
class UnfinishedMessages : public QObject {
public:
    explicit UnfinishedMessages(qint64 mostBytes) : mostBytes_(mostBytes) {}

    /// `carrier` is the socket that the WebSocket reads from; without it, only the fragments count.
    void watch(QWebSocket& webSocket, QTcpSocket* carrier);
    qint64 heldBytes() const { return heldBytes_; }

private:
    struct Held {
        qint64 waitingBytes = 0;
        qint64 fragmentBytes = 0;
    };

    void addFragment(QWebSocket* webSocket, qint64 bytes, bool isLast);
    void change(QWebSocket* webSocket, const Held& now);
    void forget(QWebSocket* webSocket);

    const qint64 mostBytes_;
    std::unordered_map<QWebSocket*, Held> held_;
    qint64 heldBytes_ = 0;
};

} // namespace server
