/*
 * Building this aggregate from a backend creates one set of orders and the route objects that work
 * on it.
 */
#pragma once

#include "server/payments/BonusRoutes.h"
#include "server/payments/OrderRoutes.h"
#include "server/payments/UpiRoutes.h"
#include "server/payments/WalletRoutes.h"

namespace server {

/// The wallet's routes, on test money.
struct PaymentFeatures {
    Backend& backend;
    // Members are initialised in the order they are declared, so this must stay above the routes
    // that take a reference to it.
    Orders orders{backend};
    OrderRoutes orderRoutes{backend, orders};
    UpiRoutes upiRoutes{backend, orders};
    WalletRoutes walletRoutes{backend};
    BonusRoutes bonusRoutes{backend, orders};
};

} // namespace server
