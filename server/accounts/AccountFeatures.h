#pragma once

#include "server/accounts/AccountRoutes.h"

namespace server {

/// Everything about who a player is.
struct AccountFeatures {
    Backend& backend;
    AccountRoutes routes{backend};
};

} // namespace server
