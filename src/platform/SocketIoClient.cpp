/*
 * Keeps one Socket.IO session going over a WebSocket. Opening dials a channel, the server's Open
 * packet is answered with Connect, and events can be sent once the server's own Connect arrives.
 * One timer serves in turn as handshake limit, silence watch and reconnect delay. A closed
 * channel, a refusal and a silent server all end in drop, which closes and schedules the next
 * dial.
 */
#include "platform/SocketIoClient.h"

#include "platform/HttpClient.h"
#include "platform/Log.h"

using socketio::Kind;

namespace {

constexpr double handshakeLimitSeconds = 20;

// Attempts count from 1: the waits are 1, 2 and 4 seconds, then 5 for each later one.
double backOffSeconds(int attempt) {
    return attempt > 3 ? 5 : 1 << (attempt - 1);
}

} // namespace

void SocketIoClient::open(const QUrl& root, const QString& token) {
    url_ = webSocketUrl(root.resolved(QUrl("socket.io/")));
    url_.setQuery("EIO=4&transport=websocket&token=" + urlEscaped(token));
    dial();
}

void SocketIoClient::close() {
    timer_.cancel();
    if (connected_)
        channel_->send(socketio::encode({Kind::Disconnect}));
    channel_.reset();
    // The flag falls before the signal goes out, so a handler that sends finds the client down,
    // and a second close emits nothing.
    if (std::exchange(connected_, false))
        emit disconnected();
}

void SocketIoClient::on(const QString& event, Handler handler) {
    handlers_.emplace(event, std::move(handler));
}

void SocketIoClient::off(const QString& event) {
    handlers_.erase(event);
}

void SocketIoClient::send(const QString& event) {
    if (connected_)
        channel_->send(socketio::encode({Kind::Event, Json::array(), event}));
}

void SocketIoClient::send(const QString& event, const Json& argument) {
    if (connected_)
        channel_->send(socketio::encode({Kind::Event, Json::array({argument}), event}));
}

void SocketIoClient::dial() {
    channel_ = network_.connectTo(url_);
    connect(channel_.get(), &Channel::received, this, &SocketIoClient::receive);
    connect(channel_.get(), &Channel::closed, this, &SocketIoClient::drop);
    expectWordWithin(handshakeLimitSeconds);
}

void SocketIoClient::receive(const QByteArray& frame) {
    const auto packet = socketio::decode(frame);
    if (!packet)
        return logWarning("Dropped an unreadable Socket.IO frame: " + forLog(frame));

    switch (packet->kind) {
    case Kind::Open:
        // With neither field given this is 25 + 20 = 45 seconds. It takes effect at Connect; until
        // then the handshake limit from dial still runs.
        silenceLimitSeconds_ = intAt(packet->data, "pingInterval").value_or(25'000) / 1000.0 +
                               intAt(packet->data, "pingTimeout").value_or(20'000) / 1000.0;
        return channel_->send(socketio::encode({Kind::Connect}));
    case Kind::Connect:
        // Reset here and not at Open, so a server that opens but then refuses is still tried at
        // growing intervals.
        attempt_ = 0;
        expectWordWithin(silenceLimitSeconds_);
        if (!std::exchange(connected_, true))
            emit connected();
        return;
    case Kind::Ping:
        expectWordWithin(silenceLimitSeconds_);
        return channel_->send(socketio::encode({Kind::Pong}));
    case Kind::Event:
        return dispatch(*packet);
    case Kind::ConnectError:
        logWarning("The Socket.IO server refused the connection: " + textAt(packet->data, "message"));
        return drop();
    case Kind::Close:
    case Kind::Disconnect:
        return drop();
    case Kind::Pong:
        return;
    }
}

void SocketIoClient::dispatch(const socketio::Packet& packet) {
    // Copied, because a handler may remove the event's handlers.
    std::vector<Handler> handlers;
    for (auto [entry, end] = handlers_.equal_range(packet.event); entry != end; ++entry)
        handlers.push_back(entry->second);
    for (const Handler& handler : handlers)
        handler(packet.data);
}

void SocketIoClient::expectWordWithin(double seconds) {
    timer_.restart(clock_.after(seconds, [this] { drop(); }));
}

void SocketIoClient::drop() {
    close();
    // Must follow close, which cancels the timer and would take this delay with it.
    timer_.start(clock_.after(backOffSeconds(++attempt_), [this] {
        emit reconnecting(attempt_);
        dial();
    }));
}
