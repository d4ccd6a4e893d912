#include "server/core/SocketIoServer.h"

#include "platform/Log.h"

#include <QUrlQuery>

using socketio::Kind;

namespace server {
namespace {

constexpr int pingIntervalSeconds = 25;
constexpr int pingTimeoutSeconds = 20;
constexpr std::size_t mostPeers = 2000;

QByteArray eventFrame(const QString& event, const Json& argument) {
    return socketio::encode({Kind::Event, Json::array({argument}), event});
}

} // namespace

SocketIoServer::SocketIoServer(FrameClock& clock, QString token) : clock_(clock), token_(std::move(token)) {
    scope_.start(keepAlive());
}

void SocketIoServer::accept(ChannelPtr channel, const QUrl& url) {
    const QUrlQuery query(url);
    if (query.queryItemValue("EIO") != "4" || peers_.size() >= mostPeers)
        return;
    const PeerId id = ++lastId_;
    connect(channel.get(), &Channel::received, this,
            [this, id](const QByteArray& frame) { receive(id, frame); });
    connect(channel.get(), &Channel::closed, this, [this, id] { peers_.erase(id); });
    const Json handshake = {{"sid", QString::number(id)},
                            {"upgrades", Json::array()},
                            {"pingInterval", pingIntervalSeconds * 1000},
                            {"pingTimeout", pingTimeoutSeconds * 1000},
                            {"maxPayload", 1'000'000}};
    channel->send(socketio::encode({Kind::Open, handshake}));
    peers_[id] = {std::move(channel), query.queryItemValue("token", QUrl::FullyDecoded) == token_};
}

void SocketIoServer::send(PeerId peer, const QString& event, const Json& argument) {
    if (const auto found = peers_.find(peer); found != peers_.end() && found->second.admitted)
        found->second.channel->send(eventFrame(event, argument));
}

void SocketIoServer::broadcast(const QString& event, const Json& argument) {
    const QByteArray frame = eventFrame(event, argument);
    for (const auto& [id, peer] : peers_)
        if (peer.admitted)
            peer.channel->send(frame);
}

void SocketIoServer::receive(PeerId id, const QByteArray& frame) {
    const auto packet = socketio::decode(frame);
    if (!packet)
        logWarning("Dropped an unreadable Socket.IO frame: " + forLog(frame));
    else if (packet->kind == Kind::Connect)
        admit(id);
    else if (packet->kind == Kind::Pong)
        peers_.at(id).owesPong = false;
    else if (packet->kind == Kind::Close || packet->kind == Kind::Disconnect)
        peers_.erase(id);
    else if (packet->kind == Kind::Event && peers_.at(id).admitted)
        dispatch(id, *packet);
}

void SocketIoServer::admit(PeerId id) {
    Peer& peer = peers_.at(id);
    if (!peer.hasToken)
        return peer.channel->send(socketio::encode({Kind::ConnectError, {{"message", "Invalid token"}}}));
    if (std::exchange(peer.admitted, true))
        return;
    peer.channel->send(socketio::encode({Kind::Connect, {{"sid", QString::number(id)}}}));
    emit peerConnected(id);
}

void SocketIoServer::dispatch(PeerId id, const socketio::Packet& packet) {
    const auto handler = handlers_.find(packet.event);
    if (handler == handlers_.end())
        return logWarning("Dropped the unknown event " + packet.event.left(64));
    try {
        handler->second(id, packet.data);
    } catch (const std::exception& error) {
        logError(packet.event + " failed: " + error.what());
    }
}

Task SocketIoServer::keepAlive() {
    for (;;) {
        co_await clock_.seconds(pingIntervalSeconds - pingTimeoutSeconds);
        for (auto& [id, peer] : peers_) {
            peer.owesPong = true;
            if (peer.admitted)
                peer.channel->send(socketio::encode({Kind::Ping}));
        }
        co_await clock_.seconds(pingTimeoutSeconds);
        std::erase_if(peers_, [](const auto& entry) { return entry.second.owesPong; });
    }
}

} // namespace server
