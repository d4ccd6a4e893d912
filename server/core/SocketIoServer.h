#pragma once

#include "platform/FrameClock.h"
#include "platform/Network.h"
#include "platform/SocketIoCodec.h"

#include <map>

namespace server {

/// The Socket.IO endpoint. It admits the clients that bring the token, pings them, hands their events to the
/// features that registered for them, and sends events to one client or to all.
class SocketIoServer : public QObject {
    Q_OBJECT

public:
    using PeerId = qint64;
    using Handler = std::function<void(PeerId peer, const Json& arguments)>;

    SocketIoServer(FrameClock& clock, QString token);

    void accept(ChannelPtr channel, const QUrl& url);

    void on(const QString& event, Handler handler) { handlers_[event] = std::move(handler); }
    void send(PeerId peer, const QString& event, const Json& argument);
    void broadcast(const QString& event, const Json& argument);

signals:
    void peerConnected(qint64 peer);

private:
    struct Peer {
        ChannelPtr channel;
        bool hasToken = false;
        bool admitted = false;
        bool owesPong = false;
    };

    void receive(PeerId id, const QByteArray& frame);
    void admit(PeerId id);
    void dispatch(PeerId id, const socketio::Packet& packet);
    Task keepAlive();

    FrameClock& clock_;
    const QString token_;
    std::map<PeerId, Peer> peers_;
    PeerId lastId_ = 0;
    std::map<QString, Handler> handlers_;
    Scope scope_;
};

} // namespace server
