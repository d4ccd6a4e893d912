#pragma once

#include "server/Backend.h"

namespace server {

/// The wallet's routes, on test money.
struct PaymentFeatures {
    Backend& backend;
};

} // namespace server
