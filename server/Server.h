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
