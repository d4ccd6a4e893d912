#pragma once

#include "server/Backend.h"

namespace server {

/// What a player does with coins they already have: the vault, the lucky spin, and the history of it all.
class WalletRoutes {
public:
    explicit WalletRoutes(Backend& backend);

private:
    HttpResponse moveVault(const Json& body);
    HttpResponse spin(const Json& body);
    HttpResponse history(const Request& request);

    Backend& backend_;
};

} // namespace server
