#pragma once

#include "server/Backend.h"

namespace server {

class News;

/// The local stand-in for the backend and the room service, with all its features. It opens no socket
/// itself: `LocalServer` hands it what arrives on the three ports, and so does a test's network.
class Server {
public:
    explicit Server(const Environment& environment);
    ~Server();

    /// The answer may come later, as when a password is checked.
    void handle(int port, const HttpRequest& request, const Router::Reply& reply);
    /// For a server that does its work in place, whose every answer comes at once.
    HttpResponse handle(int port, const HttpRequest& request);
    /// Whether a WebSocket may be opened at this address.
    bool upgrades(int port, const QUrl& url) const;
    void accept(int port, const QUrl& url, ChannelPtr channel);
    /// Where the server's own notifications are made.
    News& news();

    Backend backend;

private:
    struct Features;
    std::unique_ptr<Features> features_;
};

} // namespace server
