#pragma once

#include "server/Backend.h"
#include "server/accounts/AttemptWindows.h"

namespace server {

/// Sign-up, login, profiles, the tables' coin moves and the usage reports. Passwords are hashed and checked
/// off the event loop, a bounded number of times per account and per connection in a window.
class AccountRoutes {
public:
    static constexpr int welcomeCoins = 10'000;
    /// The usage reports kept; a new one beyond them replaces the oldest.
    static constexpr int mostUsageReports = 500;

    explicit AccountRoutes(Backend& backend);

private:
    void signUp(const Request& request, const Router::Reply& reply);
    HttpResponse finishSignUp(const Account& details, const std::optional<QByteArray>& passwordHash);
    void logIn(const Request& request, const Router::Reply& reply);
    /// Counts one password for the connection; false when it has had its share.
    bool connectionMayTry(const Request& request);
    HttpResponse profile(const Json& body);
    HttpResponse publicProfile(const Json& body);
    HttpResponse updateProfile(const Json& body);
    /// `payer` names the move in the ledger: "table" or "profile".
    HttpResponse moveCoins(const Json& body, const QString& payer);
    HttpResponse balance(const Json& body);
    HttpResponse storeUsage(const Json& body);

    Backend& backend_;
    AttemptWindows accountAttempts_;
    AttemptWindows connectionAttempts_;
};

} // namespace server
