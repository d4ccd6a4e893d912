#pragma once

#include "server/lobby/News.h"
#include "server/lobby/SiteRoutes.h"
#include "server/lobby/SocialRoutes.h"

namespace server {

/// The lobby's news and social routes.
struct LobbyFeatures {
    Backend& backend;
    SiteRoutes site{backend};
    News news{backend};
    SocialRoutes social{backend};
};

} // namespace server
