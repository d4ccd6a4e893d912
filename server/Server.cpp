/*
 * Sends what arrives on each port to the part of the backend that answers it. HTTP requests go to
 * the PHP or the REST router, and WebSockets to the room service or the Socket.IO endpoint. The
 * features are built over the backend and live as long as the server.
 */
#include "server/Server.h"

#include "server/accounts/AccountFeatures.h"
#include "server/live/LiveFeatures.h"
#include "server/lobby/LobbyFeatures.h"
#include "server/payments/PaymentFeatures.h"
#include "server/rooms/RoomFeatures.h"

namespace server {

struct Server::Features {
    explicit Features(Backend& backend) : backend(backend) {}

    // Must stay the first member, because the initialisers of the features below read it.
    Backend& backend;
    AccountFeatures accounts{backend};
    RoomFeatures rooms{backend};
    LobbyFeatures lobby{backend};
    LiveFeatures live{backend};
    PaymentFeatures payments{backend};
};

Server::Server(const Environment& environment)
    : backend(environment), features_(std::make_unique<Features>(backend)) {}

// Defined here, where `Features` is complete, as its `unique_ptr` needs in order to delete it.
Server::~Server() = default;

void Server::handle(int port, const HttpRequest& request, const Router::Reply& reply) {
    if (port == backend.options.roomsPort)
        return reply(errorReply(404, "Not found"));
    (port == backend.options.apiPort ? backend.api : backend.rest).handle(request, reply);
}

HttpResponse Server::handle(int port, const HttpRequest& request) {
    if (port == backend.options.roomsPort)
        return errorReply(404, "Not found");
    return (port == backend.options.apiPort ? backend.api : backend.rest).handle(request);
}

// The Socket.IO path must match exactly, closing slash included; the rooms port takes a WebSocket
// at any path.
bool Server::upgrades(int port, const QUrl& url) const {
    return port == backend.options.roomsPort ||
           (port == backend.options.socketPort && url.path(QUrl::FullyEncoded) == "/socket.io/");
}

void Server::accept(int port, const QUrl& url, ChannelPtr channel) {
    if (port == backend.options.roomsPort)
        backend.rooms.accept(std::move(channel));
    else
        backend.sockets.accept(std::move(channel), url);
}

News& Server::news() {
    return features_->lobby.news;
}

} // namespace server
