#pragma once

#include "platform/Json.h"

/// Socket.IO over Engine.IO revision 4, as far as the WebSocket transport, text frames and the default
/// namespace go. The app's client and the local server share it.
namespace socketio {

enum class Kind { Open, Close, Ping, Pong, Connect, Disconnect, Event, ConnectError };

struct Packet {
    Kind kind;
    /// The handshake or error object; for an event, the array of its arguments.
    Json data;
    QString event;
};

QByteArray encode(const Packet& packet);

/// Nothing for a frame that is malformed or of a kind that is not spoken here.
std::optional<Packet> decode(const QByteArray& frame);

} // namespace socketio
