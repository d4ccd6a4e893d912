#pragma once

#include "server/Backend.h"

namespace server {

/// Sign-up, login, profiles, the tables' coin moves and the usage reports.
class AccountRoutes {
public:
    static constexpr int welcomeCoins = 10'000;
    /// The usage reports kept; a new one beyond them replaces the oldest.
    static constexpr int mostUsageReports = 500;

    explicit AccountRoutes(Backend& backend);

private:
    HttpResponse signUp(const Json& body);
    HttpResponse logIn(const Json& body);
    HttpResponse profile(const Json& body);
    HttpResponse publicProfile(const Json& body);
    HttpResponse updateProfile(const Json& body);
    /// `payer` names the move in the ledger: "table" or "profile".
    HttpResponse moveCoins(const Json& body, const QString& payer);
    HttpResponse balance(const Json& body);
    HttpResponse storeUsage(const Json& body);

    Backend& backend_;
};

} // namespace server
