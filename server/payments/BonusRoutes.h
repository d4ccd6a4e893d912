#pragma once

#include "server/payments/Orders.h"

namespace server {

/// The VIP details and the four bonus calendars. A calendar pays once a period and moves one step on with
/// each period claimed in a row; a missed period starts it again. Amounts follow the VIP level that the
/// server holds, never the one that a request names.
class BonusRoutes {
public:
    struct Calendar;

    BonusRoutes(Backend& backend, Orders& orders);

private:
    struct Standing {
        qint64 period;
        int step;
        bool claimed;
    };

    Standing standing(const Calendar& calendar, const QString& code);
    HttpResponse vipDetails(const QString& code);
    HttpResponse list(const Calendar& calendar, const QString& code);
    HttpResponse claim(const Calendar& calendar, const QString& code);

    Backend& backend_;
    Orders& orders_;
};

} // namespace server
