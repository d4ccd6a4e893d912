#pragma once

#include "platform/FrameClock.h"
#include "platform/Network.h"
#include "platform/SocketIoCodec.h"
#include "server/core/QuietOrder.h"
#include "server/core/SendingBudget.h"
#include "server/core/ThrottledWarning.h"

#include <map>

namespace server {

/// The Socket.IO endpoint. It admits the clients that bring the token, pings them, hands their events to the
/// features that registered for them, and sends events to one client or to all. Until a client is admitted
/// nothing but its request to connect is read, and one that is not admitted within a few seconds is closed;
/// only admitted clients count toward the limit, and at the limit the one that has sent no event for longest
/// makes room for a newcomer. A client that does not read what it is sent is cut off, and what clients send
/// beyond their share of a second, each and all together, is dropped.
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
        double openedSeconds = 0;
        bool owesPong = false;
        SendingBudget::Window sent;
    };

    void receive(PeerId id, const QByteArray& frame);
    void receiveWaiting(PeerId id, const QByteArray& frame);
    void admit(PeerId id);
    void dispatch(PeerId id, const socketio::Packet& packet);
    /// Sends unless the peer's sends back up, in which case it is dropped once no loop over the peers runs.
    void deliver(PeerId id, Peer& peer, const QByteArray& frame);
    void dropStalled();
    /// Closes an admitted peer.
    void drop(PeerId id);
    Task keepAlive();
    Task closeLate();

    FrameClock& clock_;
    const QString token_;
    /// The admitted peers.
    std::map<PeerId, Peer> peers_;
    /// The peers that have not been admitted yet, the oldest first.
    std::map<PeerId, Peer> waiting_;
    std::vector<PeerId> stalled_;
    PeerId lastId_ = 0;
    std::map<QString, Handler> handlers_;
    /// The admitted peers, the one that sent an event longest ago first.
    QuietOrder<PeerId> quiet_;
    SendingBudget budget_;
    ThrottledWarning warnUnreadable_{clock_};
    ThrottledWarning warnUnknown_{clock_};
    ThrottledWarning warnOverBudget_{clock_};
    ThrottledWarning warnFull_{clock_};
    ThrottledWarning warnStalled_{clock_};
    Scope scope_;
};

} // namespace server
