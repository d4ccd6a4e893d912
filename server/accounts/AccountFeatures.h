#pragma once

#include "server/accounts/AccountRoutes.h"
#include "server/accounts/OneTimePasswords.h"

namespace server {

/// Everything about who a player is.
struct AccountFeatures {
    Backend& backend;
    AccountRoutes routes{backend};
    OneTimePasswords oneTimePasswords{backend};
};

} // namespace server
