#pragma once

#include "server/Backend.h"

namespace server {

/// The lobby's news and social routes.
struct LobbyFeatures {
    Backend& backend;
};

} // namespace server
