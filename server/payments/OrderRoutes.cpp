/*
 * Lets the app and a browser open, show, query and settle orders, and publishes the price lists.
 * The work on orders is left to Orders; the code here translates requests into its calls and its
 * results or OrderRefused exceptions into JSON or HTML. An order is opened first, shown by its
 * reference while pending, and then settled by one of the buttons on its page. Orders of kind
 * qrDeposit are kept out of all of this by browserOrder().
 */
#include "server/payments/OrderRoutes.h"

#include "server/payments/Tariff.h"

namespace server {
namespace {

// Every page about an order goes through here, so that none appears without the notice about test
// money.
HttpResponse testPage(const QString& title, const QString& bodyHtml, int status = 200) {
    return pageReply(
        title,
        "<p><b>Test money.</b> This page is a simulation: no real money is paid or received.</p>" + bodyHtml,
        status);
}

HttpResponse unknownOrderPage() {
    return testPage("Unknown order", "<p>There is no such order.</p>", 404);
}

// Renders one order in either of two states: a pending one gets three buttons, a settled one its
// final status.
HttpResponse orderPage(const Order& order) {
    const bool withdrawal = order.kind == Order::withdrawal;
    // A withdrawal stores its coins as a negative number, so -590 is shown as 590.
    QString html =
        QString(withdrawal ? "<h2>₹%1 for %2 coins, fee included</h2>" : "<h2>₹%1 for %2 coins</h2>")
            .arg(order.rupees)
            .arg(std::abs(order.coins));
    if (!order.upi.isEmpty())
        html += "<p>By " + order.upi.toHtmlEscaped() + ".</p>";
    if (order.isPending()) {
        // Each button is a form of its own that posts to settle.php with the order and result in
        // the query. The ampersand is written as an entity because the address stands in an HTML
        // attribute.
        const QString button =
            R"(<form method="post" action="/payment/settle.php?order_id=%1&amp;result=%2">)"
            "<button>%3</button></form>";
        html += button.arg(order.reference, "completed", "Complete") +
                button.arg(order.reference, "failed", "Fail") +
                button.arg(order.reference, "cancelled", "Cancel");
    } else {
        html += "<p>Status: <b>" + order.status + "</b>. You can go back to Cardroom now.</p>";
    }
    return testPage(withdrawal ? "Test withdrawal" : "Test payment", html);
}

// Takes the opening as a function rather than a finished order, so that an OrderRefused thrown on
// the way is caught here. Success is the text "true" or "false", not a JSON boolean.
HttpResponse orderReply(const std::function<Order()>& open) {
    try {
        return jsonReply({{"success", "true"}, {"order_id", open().reference}});
    } catch (const OrderRefused& refused) {
        return jsonReply({{"success", "false"}, {"error", refused.what()}});
    }
}

} // namespace

// The order handlers capture this object, so it must stay at its address for as long as the
// routers can call them.
OrderRoutes::OrderRoutes(Backend& backend, Orders& orders) : orders_(orders) {
    addPriceLists(backend);
    Router& api = backend.api;
    api.post("payment/generate_order_id.php",
             [this](const Request& request) { return orderDeposit(request.json); });
    api.post("Withdraw/generate_order_id.php",
             [this](const Request& request) { return orderWithdrawal(request.json); });
    api.post("payment/check_payment_status.php",
             [this](const Request& request) { return status(request.json, "payment_status", "payment_id"); });
    api.post("Withdrawment/check_Withdraw_status.php", [this](const Request& request) {
        return status(request.json, "Withdraw_status", "Withdraw_id");
    });

    for (const char* path : {"payment/payment.php", "Withdraw/Withdraw.php"})
        api.get(path, [this](const Request& request) { return showOrder(request); });
    api.get("withdrawal/request_upi_withdrawal.php",
            [this](const Request& request) { return requestWithdrawal(request, "UPI"); });
    api.get("withdrawal/request_withdrawal.php",
            [this](const Request& request) { return requestWithdrawal(request, "bank transfer"); });
    api.post("payment/settle.php", [this](const Request& request) { return settleOrder(request); });
}

// Registers the replies that are the same for every request.
void OrderRoutes::addPriceLists(Backend& backend) {
    // The reply is built once, at registration, and each request gets a copy. A later change to
    // the options or to a list would not show, which is why each list is filled before it is
    // passed in.
    const auto always = [](const Json& body) {
        return [reply = jsonReply(body)](const Request&) { return reply; };
    };

    // These numbers are sent as text, unlike those of the shop list below.
    const Json money = {{"tax1", QString::number(tariff::money.serviceCharge)},
                        {"tax2", QString::number(tariff::money.gst)},
                        {"max_withdrawal", QString::number(tariff::money.MaxWithdrawableAmount)},
                        {"inrtocoins_rate", QString::number(tariff::money.INRToCoinsRate)}};
    backend.api.get("get_tax_and_withdrawal_api.php", always({{"data", money}}));

    const Json gateway = {{"active_gateway", backend.options.gateway}};
    backend.api.get("payment/get_active_gateway.php", always(gateway));
    backend.rest.get("active-payment-gateway", always(gateway));

    Json shop = Json::array();
    // The id is the pack's place in the table, counted from 1, since the size is read before the
    // row is added. Reordering the packs would change their ids.
    for (const tariff::ShopPack& pack : tariff::shopPacks)
        shop.push_back({{"id", shop.size() + 1}, {"price", pack.rupees}, {"bonus", pack.bonusPercent}});
    backend.rest.get("shop-sys", always(shop));

    Json safes = Json::array();
    for (const tariff::SafePack& pack : tariff::safePacks)
        safes.push_back({{"coins", QString::number(pack.coins)}, {"price", QString::number(pack.rupees)}});
    backend.api.post("getsafepricesapi.php", always(safes));
}

// The amount stays optional, so that a missing one reaches openDeposit() and is refused there. The
// coins and the bonus are only the app's claims: they help to recognise a pack, and the tariff
// decides what is credited.
HttpResponse OrderRoutes::orderDeposit(const Json& body) {
    const Orders::Purchase purchase{intAt(body, "amount"), intAt(body, "coins").value_or(0),
                                    intAt(body, "bonus").value_or(0)};
    return orderReply([&] { return orders_.openDeposit(textAt(body, "email"), purchase, Order::deposit); });
}

HttpResponse OrderRoutes::orderWithdrawal(const Json& body) {
    return orderReply([&] { return orders_.openWithdrawal(textAt(body, "email"), intAt(body, "amount")); });
}

// Serves payments and withdrawals alike; only the names of two keys differ. It changes nothing, so
// it may be asked repeatedly. A pending order gives success "false", the error "Order status:
// pending" and an empty id.
HttpResponse OrderRoutes::status(const Json& body, const char* statusKey, const char* idKey) {
    const auto order = browserOrder(textAt(body, "order_id"));
    // An unknown order is reported as failed, so that the app stops asking about it.
    const QString state = order ? order->status : "failed";
    const bool completed = state == "completed";
    const QString error = !order ? "There is no such order." : completed ? "" : "Order status: " + state;
    // The id is filled in only for a completed order.
    return jsonReply({{"success", completed ? "true" : "false"},
                      {"error", error},
                      {statusKey, state},
                      {idKey, completed ? QString::number(order->id) : QString()}});
}

// Opens a withdrawal from a page address and shows its order at once. Text that is not a number
// becomes 0 through toInt() and is refused as too small. The payout is stored with the order, so
// the same amount by UPI and by bank transfer makes two orders.
HttpResponse OrderRoutes::requestWithdrawal(const Request& request, const QString& payout) {
    try {
        return orderPage(
            orders_.openWithdrawal(request.query("email"), request.query("amount").toInt(), payout));
    } catch (const OrderRefused& refused) {
        return testPage("Test withdrawal", "<p>" + QString(refused.what()).toHtmlEscaped() + "</p>", 400);
    }
}

HttpResponse OrderRoutes::showOrder(const Request& request) {
    const auto order = browserOrder(request.query("order_id"));
    return order ? orderPage(*order) : unknownOrderPage();
}

// Applies the button that was pressed and shows the order as it stands afterwards. That may differ
// from the button: a settled order keeps its status, and a completion whose coins cannot be moved
// ends as failed.
HttpResponse OrderRoutes::settleOrder(const Request& request) {
    const auto order = browserOrder(request.query("order_id"));
    const QString result = request.query("result");
    if (!order)
        return unknownOrderPage();
    // Settling stores the result as the order's status, so anything but these three words is
    // turned away first. This also keeps "pending" from being passed on as a result.
    if (result != "completed" && result != "failed" && result != "cancelled")
        return errorReply(400, "The result is completed, failed or cancelled");
    return orderPage(orders_.settle(*order, result));
}

// Finds an order for the routes here. One of kind qrDeposit is treated as if it did not exist, so
// that it can be neither shown nor settled through the browser page.
std::optional<Order> OrderRoutes::browserOrder(const QString& reference) {
    const auto order = orders_.byReference(reference);
    return order && order->kind != Order::qrDeposit ? order : std::nullopt;
}

} // namespace server
