#pragma once

#include "server/Backend.h"

namespace server {

/// The rounds of the live betting tables.
struct LiveFeatures {
    Backend& backend;
};

} // namespace server
