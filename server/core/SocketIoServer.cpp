/*
 * Keeps each connection in one of two maps under an id that never changes: accept puts it in
 * waiting_, and a request to connect moves it to peers_ through admit, if the token was right.
 * Frames from an admitted peer pass the budget, are decoded, and reach the handler registered for
 * their event. Outgoing events go through deliver, which only notes peers that do not keep up;
 * dropStalled removes them afterwards. Two endless tasks run beside this, one for pings and one
 * for connections that wait too long.
 */
#include "server/core/SocketIoServer.h"

#include "platform/Log.h"
#include "rules/Invariant.h"

#include <QUrlQuery>

using socketio::Kind;

namespace server {
namespace {

// Must stay larger than the timeout, since keepAlive waits for the difference between the two.
constexpr int pingIntervalSeconds = 25;
constexpr int pingTimeoutSeconds = 20;
// Also divides what all may send: 16777216 bytes and 10,000 messages give each peer a part of 8388
// bytes and 5 messages. Above 10,000 peers the part would be no message at all, which
// SendingBudget asserts against.
constexpr std::size_t mostPeers = 2000;
/// Peers not yet admitted; the oldest gives way to a new one.
constexpr std::size_t mostWaiting = 1000;
constexpr double admissionLimitSeconds = 10;
// The handshake's maxPayload repeats this number and must change with it. One frame of this size
// uses up a peer's bytes for the second.
constexpr qsizetype largestFrameBytes = 1'000'000;
constexpr qint64 mostWaitingBytes = 1 << 20;
/// What one peer may send in a second: a frame of the largest size, or many events that the app sends a few
/// of. More is dropped.
constexpr Allowance eachPeer{largestFrameBytes, 100};
/// What all of them may send together, which keeps the thread free for other work whatever their number.
constexpr Allowance allPeers{16 << 20, 10'000};

QByteArray eventFrame(const QString& event, const Json& argument) {
    return socketio::encode({Kind::Event, Json::array({argument}), event});
}

} // namespace

SocketIoServer::SocketIoServer(FrameClock& clock, QString token)
    : clock_(clock), token_(std::move(token)), budget_(clock, eachPeer, allPeers, mostPeers) {
    // scope_ is the last member declared, so it is destroyed first, before the maps that these
    // tasks walk.
    scope_.start(keepAlive());
    scope_.start(closeLate());
}

void SocketIoServer::accept(ChannelPtr channel, const QUrl& url) {
    const QUrlQuery query(url);
    if (query.queryItemValue("EIO") != "4")
        return;
    if (waiting_.size() >= mostWaiting)
        waiting_.erase(waiting_.begin());
    const PeerId id = ++lastId_;
    // The handlers hold the id and not the Peer, because the entry moves from one map to the other
    // and may be erased.
    connect(channel.get(), &Channel::received, this, [this, id](const QByteArray& frame) {
        if (frame.size() > largestFrameBytes) {
            waiting_.erase(id);
            drop(id);
        } else if (peers_.contains(id)) {
            receive(id, frame);
        } else {
            receiveWaiting(id, frame);
        }
    });
    connect(channel.get(), &Channel::closed, this, [this, id] {
        waiting_.erase(id);
        drop(id);
    });
    const Json handshake = {{"sid", QString::number(id)},
                            {"upgrades", Json::array()},
                            {"pingInterval", pingIntervalSeconds * 1000},
                            {"pingTimeout", pingTimeoutSeconds * 1000},
                            {"maxPayload", 1'000'000}};
    // Sent before the channel is moved into the map, after which the local pointer is no longer
    // usable.
    channel->send(socketio::encode({Kind::Open, handshake}));
    waiting_[id] = {std::move(channel), query.queryItemValue("token", QUrl::FullyDecoded) == token_,
                    clock_.nowSeconds()};
}

void SocketIoServer::send(PeerId peer, const QString& event, const Json& argument) {
    if (const auto found = peers_.find(peer); found != peers_.end())
        deliver(peer, found->second, eventFrame(event, argument));
    dropStalled();
}

void SocketIoServer::broadcast(const QString& event, const Json& argument) {
    const QByteArray frame = eventFrame(event, argument);
    for (auto& [id, peer] : peers_)
        deliver(id, peer, frame);
    // Only after the loop, because drop erases from peers_ and would invalidate the iterator in
    // use.
    dropStalled();
}

void SocketIoServer::deliver(PeerId id, Peer& peer, const QByteArray& frame) {
    // The new frame counts too: with 1,000,000 bytes waiting, one of 48,576 still goes out and one
    // byte more does not. A frame that does not fit is not sent, and its peer is marked for
    // closing.
    if (peer.channel->bytesWaiting() + frame.size() <= mostWaitingBytes)
        return peer.channel->send(frame);
    if (std::ranges::find(stalled_, id) == stalled_.end())
        stalled_.push_back(id);
}

void SocketIoServer::dropStalled() {
    if (!stalled_.empty())
        warnStalled_("Closed Socket.IO connections that do not read what they are sent: " +
                     QString::number(stalled_.size()));
    // The list is emptied before the first drop, so anything a drop sets off that comes back here
    // starts with an empty one.
    for (const PeerId id : std::exchange(stalled_, {}))
        drop(id);
}

void SocketIoServer::drop(PeerId id) {
    peers_.erase(id);
    quiet_.forget(id);
}

void SocketIoServer::receiveWaiting(PeerId id, const QByteArray& frame) {
    // Only the request to connect, to the main namespace, is read before the token has been checked.
    if (frame == "1" || frame.startsWith("41"))
        waiting_.erase(id);
    else if (frame.startsWith("40") && !frame.startsWith("40/"))
        admit(id);
}

void SocketIoServer::receive(PeerId id, const QByteArray& frame) {
    Peer& peer = peers_.at(id);
    // Taken before decoding, so that a frame over the budget costs no parsing. Every kind of frame
    // counts, pongs included.
    if (const auto verdict = budget_.take(peer.sent, frame.size()); verdict != SendingBudget::Verdict::Taken)
        return warnOverBudget_(
            verdict == SendingBudget::Verdict::OverOwnShare
                ? "Dropped what a Socket.IO peer sent beyond its share of a second."
                : "Dropped what a Socket.IO peer sent beyond its part of what all may send "
                  "together in a second.");
    const auto packet = socketio::decode(frame);
    if (!packet) {
        warnUnreadable_("Dropped an unreadable Socket.IO frame of " + QString::number(frame.size()) +
                        " bytes");
    } else if (packet->kind == Kind::Pong) {
        peer.owesPong = false;
    } else if (packet->kind == Kind::Close || packet->kind == Kind::Disconnect) {
        drop(id);
    } else if (packet->kind == Kind::Event) {
        // Only events move a peer in the quiet order; a pong does not. This comes before dispatch,
        // because the handler may send and so drop this very peer, and hearing it afterwards would
        // put a closed id back into the order.
        quiet_.heard(id);
        dispatch(id, *packet);
    }
}

void SocketIoServer::admit(PeerId id) {
    const auto found = waiting_.find(id);
    // Without the token the peer stays in waiting_, where closeLate ends it once its time is up.
    if (!found->second.hasToken)
        return found->second.channel->send(
            socketio::encode({Kind::ConnectError, {{"message", "Invalid token"}}}));
    if (peers_.size() >= mostPeers) {
        // As the HTTP connections do, the one that has been quiet longest makes room.
        const auto quietest = quiet_.quietest([](PeerId) { return true; });
        CARDROOM_ASSERT(quietest.has_value(), "every admitted Socket.IO peer is in the quiet order");
        // This touches peers_ and the quiet order only, so the iterator into waiting_ stays valid.
        drop(*quietest);
        warnFull_(
            "The Socket.IO endpoint is full, and closed the peer that sent no event for longest to let a "
            "new one in.");
    }
    Peer& peer = peers_[id] = std::move(found->second);
    waiting_.erase(found);
    quiet_.heard(id);
    peer.channel->send(socketio::encode({Kind::Connect, {{"sid", QString::number(id)}}}));
    // Comes last: the client has its connect answer before any event a listener sends, and a
    // listener's send may drop the peer, which would leave the reference above dangling.
    emit peerConnected(id);
}

void SocketIoServer::dispatch(PeerId id, const socketio::Packet& packet) {
    const auto handler = handlers_.find(packet.event);
    if (handler == handlers_.end())
        return warnUnknown_("Dropped the unknown event " + packet.event.left(64));
    try {
        handler->second(id, packet.data);
    } catch (const std::exception& error) {
        logError(packet.event + " failed: " + error.what());
    }
}

Task SocketIoServer::keepAlive() {
    for (;;) {
        // Waits 5 seconds, pings, then waits 20, so pings go out at 5, 30 and 55 seconds. A peer
        // admitted between a ping and its check owes nothing and is passed over.
        co_await clock_.seconds(pingIntervalSeconds - pingTimeoutSeconds);
        for (auto& [id, peer] : peers_) {
            peer.owesPong = true;
            peer.channel->send(socketio::encode({Kind::Ping}));
        }
        co_await clock_.seconds(pingTimeoutSeconds);
        std::vector<PeerId> silent;
        for (const auto& [id, peer] : peers_)
            if (peer.owesPong)
                silent.push_back(id);
        for (const PeerId id : silent)
            drop(id);
    }
}

Task SocketIoServer::closeLate() {
    for (;;) {
        co_await clock_.seconds(1);
        const double now = clock_.nowSeconds();
        // Ids only grow, so the map's first entry is the oldest and the loop can stop at the first
        // that still has time.
        while (!waiting_.empty() && waiting_.begin()->second.openedSeconds + admissionLimitSeconds <= now)
            waiting_.erase(waiting_.begin());
    }
}

} // namespace server
