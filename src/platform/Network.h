#pragma once

#include "platform/Json.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

/// How long a request waits for its answer before the app gives it up.
inline constexpr double requestLimitSeconds = 30;

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    QByteArray body;
    QByteArray contentType;
    QByteArray accept;
    /// The connection it came on, as a server saw it; empty where there is none.
    QString peer;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    QByteArray body;
    QByteArray contentType;
    /// Why the request failed: no connection, or a status of 400 or more. Empty otherwise.
    QString error;
    /// The request certainly never reached the server, as when the connection was refused.
    bool unsent = false;
    /// For a method that the address does not take, the ones it does, as the Allow header lists them.
    QByteArray allow;

    bool failed() const { return !error.isEmpty(); }
    /// Null when the body is not JSON. An answer is read with the bounds of one, as only the backend that
    /// the app was given answers its requests.
    Json json() const { return parseJson(body, JsonLimits::answer); }
};

/// One end of a WebSocket connection that carries text. It never signals from inside a call made on it.
class Channel : public QObject {
    Q_OBJECT

public:
    /// A channel is usually dropped from one of its own signals, so it is silenced now and deleted later.
    struct Release {
        void operator()(Channel* channel) const {
            channel->disconnect();
            channel->close();
            channel->deleteLater();
        }
    };

    virtual void send(const QByteArray& text) = 0;
    virtual void close() = 0;
    /// What has been sent and not yet handed to the network: it grows while the other end does not read.
    virtual qint64 bytesWaiting() const = 0;
    /// Asks the other end to show that it is there; it answers with `answered`, without its app's help.
    virtual void ping() = 0;

signals:
    void opened();
    void received(const QByteArray& text);
    /// The other end answered a ping.
    void answered();
    /// Also sent when the connection could not be made.
    void closed();
};

using ChannelPtr = std::unique_ptr<Channel, Channel::Release>;

/// Everything that leaves the process. `QtNetwork` uses real sockets; tests connect apps and the server in
/// memory.
class Network {
public:
    virtual ~Network() = default;

    /// Calls `done` exactly once, and never before returning.
    virtual void request(const HttpRequest& request, std::function<void(HttpResponse)> done) = 0;
    virtual ChannelPtr connectTo(const QUrl& url) = 0;
};

/// The same address under the WebSocket scheme: ws for http, wss for https.
inline QUrl webSocketUrl(QUrl url) {
    url.setScheme(url.scheme() == "https" || url.scheme() == "wss" ? "wss" : "ws");
    return url;
}
