#pragma once

#include "platform/FrameClock.h"
#include "platform/Network.h"
#include "platform/SocketIoCodec.h"

#include <map>

/// A Socket.IO client that stays connected: it answers pings, notices a silent server and reconnects with a
/// growing delay. Handlers run on the frame loop. An event sent while it is down is lost, never queued.
class SocketIoClient : public QObject {
    Q_OBJECT

public:
    using Handler = std::function<void(const Json& arguments)>;

    SocketIoClient(FrameClock& clock, Network& network) : clock_(clock), network_(network) {}

    void open(const QUrl& root, const QString& token);
    void close();
    bool isConnected() const { return connected_; }

    void on(const QString& event, Handler handler);
    /// Removes every handler of the event.
    void off(const QString& event);

    void send(const QString& event);
    void send(const QString& event, const Json& argument);

signals:
    void connected();
    void disconnected();
    void reconnecting(int attempt);

private:
    void dial();
    void receive(const QByteArray& frame);
    void dispatch(const socketio::Packet& packet);
    void expectWordWithin(double seconds);
    void drop();

    FrameClock& clock_;
    Network& network_;
    QUrl url_;
    ChannelPtr channel_;
    std::multimap<QString, Handler> handlers_;
    bool connected_ = false;
    int attempt_ = 0;
    double silenceLimitSeconds_ = 0;
    /// Holds the silence watch while there is a channel, and the delay before the next attempt otherwise.
    Scope timer_;
};
