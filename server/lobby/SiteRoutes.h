#pragma once

#include "server/Backend.h"

namespace server {

/// The settings that the lobby asks for, and the small website that its help and about links lead to.
class SiteRoutes {
public:
    explicit SiteRoutes(Backend& backend);

    /// The address of one of the website's pages, such as "rules".
    static QString pageUrl(const Backend& backend, const QString& name) {
        return backend.apiRoot() + "site/" + name;
    }
};

} // namespace server
