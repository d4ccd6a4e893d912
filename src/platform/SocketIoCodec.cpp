/*
 * Turns packets into text frames and back. One table of prefixes serves both ways: encoding
 * indexes it by kind, and decoding searches it for the prefix that a frame starts with.
 */
#include "platform/SocketIoCodec.h"

#include <cctype>

namespace socketio {
namespace {

// In the order of Kind.
constexpr const char* prefixes[] = {"0", "1", "2", "3", "40", "41", "42", "44"};

// Given 7["bid",5], this skips the 7, takes bid as the name and leaves [5] as the arguments.
std::optional<Packet> decodeEvent(const QByteArray& payload) {
    // An acknowledgement number may precede the arguments; nothing here acknowledges.
    qsizetype start = 0;
    while (start < payload.size() && std::isdigit(static_cast<unsigned char>(payload[start])))
        ++start;
    Json arguments = parseJson(payload.mid(start));
    const auto name = ::decode<QString>(at(arguments, 0));
    if (!name)
        return std::nullopt;
    arguments.erase(0);
    return Packet{Kind::Event, std::move(arguments), *name};
}

} // namespace

QByteArray encode(const Packet& packet) {
    const QByteArray prefix = prefixes[static_cast<int>(packet.kind)];
    if (packet.kind != Kind::Event)
        return packet.data.is_null() ? prefix : prefix + toText(packet.data);
    Json call = Json::array({packet.event});
    for (const Json& argument : packet.data)
        call.push_back(argument);
    return prefix + toText(call);
}

std::optional<Packet> decode(const QByteArray& frame) {
    // No prefix begins another one, so the first match is the only one; a lone 4 or a 43 matches
    // none.
    for (int index = 0; index < std::ssize(prefixes); ++index) {
        if (!frame.startsWith(prefixes[index]))
            continue;
        const auto kind = static_cast<Kind>(index);
        const QByteArray payload = frame.mid(qstrlen(prefixes[index]));
        // A slash starts the name of a namespace other than the default.
        if (payload.startsWith('/'))
            return std::nullopt;
        return kind == Kind::Event ? decodeEvent(payload) : Packet{kind, parseJson(payload), {}};
    }
    return std::nullopt;
}

} // namespace socketio
