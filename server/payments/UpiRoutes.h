#pragma once

#include "server/payments/Orders.h"

namespace server {

/// Payments by QR code with an uploaded proof. The codes hold a test notice and no address, and the review is
/// simulated: any picture is accepted, and completes its payment at once.
class UpiRoutes {
public:
    UpiRoutes(Backend& backend, Orders& orders);

private:
    HttpResponse registerPayment(const Json& body);
    HttpResponse takeProof(const Request& request);

    Backend& backend_;
    Orders& orders_;
};

} // namespace server
