#pragma once

#include "server/Backend.h"
#include "server/lobby/Poster.h"

namespace server {

/// The notifications, notices and banners, which are the same for every player. The server starts with a few
/// of its own. Whoever runs it adds a notification by posting its title, message and image to
/// "notifications", which also pushes it to every open lobby.
class News {
public:
    explicit News(Backend& backend);

private:
    HttpResponse notifications();
    HttpResponse announce(const Json& body);
    HttpResponse banners();
    /// Each picture is painted when it is first asked for.
    const QByteArray& picture(const Poster& poster);

    Backend& backend_;
    std::map<const Poster*, QByteArray> pictures_;
};

} // namespace server
