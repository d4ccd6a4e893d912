#pragma once

#include "server/live/AndarBaharRound.h"

namespace server {

/// The rounds of the live betting tables.
struct LiveFeatures {
    Backend& backend;
    AndarBaharRound andarBahar{backend};
};

} // namespace server
