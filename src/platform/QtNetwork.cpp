/*
 * Carries requests over QNetworkAccessManager and text channels over QWebSocket. A request's reply
 * is turned into an HttpResponse when it finishes and then deletes itself. Outgoing and accepted
 * sockets share one channel class, which owns its socket and passes the socket's signals on
 * through the event loop.
 */
#include "platform/QtNetwork.h"

#include <QNetworkReply>
#include <QWebSocket>

namespace {

// 256 << 20 is 268435456 bytes, or 256 MiB.
constexpr qint64 largestAnswerBytes = 256 << 20;
/// What the app takes from its server in one message. The server's broadcasts, such as a lobby's whole room
/// list, can be larger than anything a client sends, and the app talks only to the server it was given.
constexpr quint64 largestAnswerMessageBytes = 16 << 20;

class WebSocketChannel : public Channel {
public:
    // The connections are queued, so a signal that the socket raises during send, close or ping
    // reaches the channel's listeners only after that call has returned.
    WebSocketChannel(std::unique_ptr<QWebSocket> socket, quint64 largestMessageBytes)
        : socket_(std::move(socket)) {
        // A frame or a message over the bound closes the socket as soon as its length is read.
        socket_->setMaxAllowedIncomingFrameSize(largestMessageBytes);
        socket_->setMaxAllowedIncomingMessageSize(largestMessageBytes);
        connect(socket_.get(), &QWebSocket::connected, this, &Channel::opened, Qt::QueuedConnection);
        connect(
            socket_.get(), &QWebSocket::textMessageReceived, this,
            [this](const QString& text) { emit received(text.toUtf8()); }, Qt::QueuedConnection);
        connect(
            socket_.get(), &QWebSocket::stateChanged, this,
            [this](QAbstractSocket::SocketState state) {
                // The exchange lets closed out once at most, even if the socket becomes
                // unconnected again.
                if (state == QAbstractSocket::UnconnectedState && !std::exchange(ended_, true))
                    emit closed();
            },
            Qt::QueuedConnection);
        connect(socket_.get(), &QWebSocket::pong, this, &Channel::answered, Qt::QueuedConnection);
    }

    void send(const QByteArray& text) override { socket_->sendTextMessage(QString::fromUtf8(text)); }
    void close() override { socket_->close(); }
    qint64 bytesWaiting() const override { return socket_->bytesToWrite(); }
    void ping() override { socket_->ping(); }

private:
    std::unique_ptr<QWebSocket> socket_;
    bool ended_ = false;
};

HttpResponse read(QNetworkReply& reply) {
    HttpResponse response;
    // Without an HTTP answer the attribute is empty and reads as 0.
    response.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.contentType = reply.rawHeader("Content-Type");
    if (reply.isOpen())
        response.body = reply.readAll();
    // The status goes first, so a 404 reads as "HTTP 404" and not as Qt's longer error text.
    if (response.status >= 400)
        response.error = "HTTP " + QString::number(response.status);
    else if (reply.error() != QNetworkReply::NoError)
        response.error = reply.errorString();
    response.unsent = reply.error() == QNetworkReply::ConnectionRefusedError ||
                      reply.error() == QNetworkReply::HostNotFoundError;
    return response;
}

} // namespace

void QtNetwork::request(const HttpRequest& request, std::function<void(HttpResponse)> done) {
    QNetworkRequest outgoing(request.url);
    outgoing.setTransferTimeout(static_cast<int>(requestLimitSeconds * 1000));
    if (!request.contentType.isEmpty())
        outgoing.setRawHeader("Content-Type", request.contentType);
    if (!request.accept.isEmpty())
        outgoing.setRawHeader("Accept", request.accept);

    QNetworkReply* reply = manager_.sendCustomRequest(outgoing, request.method, request.body);
    // The abort makes the reply finish with an error, so the handler below still calls done.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 bytes) {
        if (bytes > largestAnswerBytes)
            reply->abort();
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, done = std::move(done)] {
        // The reply is still sending its signal, so it cannot be deleted on the spot; it stays
        // valid for the read on the next line.
        reply->deleteLater();
        done(read(*reply));
    });
}

ChannelPtr QtNetwork::connectTo(const QUrl& url) {
    auto socket = std::make_unique<QWebSocket>();
    // The reference outlives the move, which hands over only the pointer. The channel is built
    // first so that its handlers are connected before the socket opens.
    QWebSocket& opening = *socket;
    ChannelPtr channel(new WebSocketChannel(std::move(socket), largestAnswerMessageBytes));
    opening.open(url);
    return channel;
}

ChannelPtr QtNetwork::adopt(std::unique_ptr<QWebSocket> socket, quint64 largestMessageBytes) {
    // The channel becomes the only owner; a parent left in place would delete the socket a second
    // time.
    socket->setParent(nullptr);
    return ChannelPtr(new WebSocketChannel(std::move(socket), largestMessageBytes));
}
