#pragma once

#include "server/Backend.h"
#include "server/lobby/Poster.h"

namespace server {

/// The notifications, notices and banners, which are the same for every player. The server writes them all
/// itself: no request adds one.
class News {
public:
    explicit News(Backend& backend);

    /// Adds a notification and pushes it to every open lobby. False, and nothing added, without a title or a
    /// message, or when it is larger than a small picture.
    bool announce(const QString& title, const QString& message, const QString& image = {});

private:
    HttpResponse notifications();
    HttpResponse banners();
    /// Each picture is painted when it is first asked for.
    const QByteArray& picture(const Poster& poster);

    Backend& backend_;
    std::map<const Poster*, QByteArray> pictures_;
};

} // namespace server
