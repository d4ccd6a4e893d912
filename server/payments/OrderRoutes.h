#pragma once

#include "server/payments/Orders.h"

namespace server {

/// Payments and withdrawals that go through the browser: the price lists, the orders, their status, and the
/// page that stands in for a payment provider. The page is a simulation on which the player picks the
/// outcome.
class OrderRoutes {
public:
    OrderRoutes(Backend& backend, Orders& orders);

private:
    void addPriceLists(Backend& backend);
    HttpResponse orderDeposit(const Json& body);
    HttpResponse orderWithdrawal(const Json& body);
    HttpResponse status(const Json& body, const char* statusKey, const char* idKey);
    HttpResponse requestWithdrawal(const Request& request, const QString& payout);
    HttpResponse showOrder(const Request& request);
    HttpResponse settleOrder(const Request& request);
    std::optional<Order> browserOrder(const QString& reference);

    Orders& orders_;
};

} // namespace server
