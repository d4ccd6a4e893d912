#pragma once

#include "server/Backend.h"

namespace server {

/// Answers each "rmbot" request, which lets the asking app's Rummy bot table start a round. The number in
/// the answer means nothing: the app shuffles and judges by itself.
struct RummyBotRounds {
    explicit RummyBotRounds(Backend& backend) {
        backend.sockets.on("rmbot", [&backend](SocketIoServer::PeerId peer, const Json&) {
            backend.sockets.send(peer, "rmbot", 0);
        });
    }
};

} // namespace server
