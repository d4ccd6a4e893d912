/*
 * Holds the steps that the payment panels share. A derived panel drives them in order:
 * placeOrder() gives an id, openOrderPage() and askStatus() take that id with the same Road, and
 * showPurchase() comes last, once the server has credited the payment. The money rules are fetched
 * separately into money_, and ordering_ is up while an order is being created.
 */
#include "wallet/common/PaymentPanel.h"

#include "lobby/shell/GameUtil.h"
#include "lobby/sound/SoundManager.h"

#include <algorithm>
#include <climits>

namespace {

/// Applies the values in order, and stops at the first that is missing or makes no sense.
bool applyMoneyRules(const Json& data, rules::MoneyRules& money) {
    const auto take = [&data]<class Number>(const char* key, Number& field) {
        const auto value = asReal(at(data, key));
        // The range is checked before the cast, since the field may be an int.
        if (!value || *value < 0 || *value > INT_MAX)
            return false;
        field = static_cast<Number>(*value);
        return true;
    };
    // Looking for "tax2" first means that a reply without it changes nothing. Later gaps are not
    // undone: if "inrtocoins_rate" is missing, the two taxes have already been taken over.
    return data.contains("tax2") && take("tax1", money.serviceCharge) && take("tax2", money.gst) &&
           take("inrtocoins_rate", money.INRToCoinsRate) &&
           take("max_withdrawal", money.MaxWithdrawableAmount);
}

} // namespace

PaymentPanel::PaymentPanel(Services& services, const QString& name, const QString& view)
    : WalletPanel(services, name, view) {
    // A task dropped while it waits in placeOrder() does not reach the line that lowers the flag.
    // Without this, the flag would stay up and go on blocking orders.
    connect(this, &Panel::shownChanged, this, [this] {
        if (!isShown())
            ordering_ = false;
    });
}

Task PaymentPanel::GetTexAndWithdraData() {
    const HttpResponse answer =
        co_await services_.http.get(services_.api.baseURL + "get_tax_and_withdrawal_api.php");
    if (answer.failed())
        logError("Error: " + answer.error);
    else if (!applyMoneyRules(at(answer.json(), "data"), money_))
        logWarning("The money rules are incomplete: " + forLog(answer.body));
    emit changed();
}

Async<QString> PaymentPanel::placeOrder(Road road, Json body, Reading reading) {
    ordering_ = true;
    emit changed();
    const HttpResponse answer = co_await services_.http.post(services_.api.baseURL + road.order, body);
    ordering_ = false;
    emit changed();

    logInfo("Raw Json Response : " + forLog(answer.body));
    const Json reply = answer.json();
    // Success without an id counts as a failure, because the page and the status request both need
    // the id.
    if (const QString id = textAt(reply, "order_id"); succeeded(reply, reading) && !id.isEmpty())
        co_return id;
    const QString error = textAt(reply, "error");
    const QString message = error.isEmpty() ? "Failed to create order" : error;
    logError(reply.is_object() ? "CreateOrder Error: " + message
                               : "Error parsing order response: not an object");
    tell(message);
    co_return QString();
}

Pending<bool> PaymentPanel::openOrderPage(Road road, const QString& orderID) {
    return openPage(road.page + ("?order_id=" + urlEscaped(orderID)));
}

Pending<HttpResponse> PaymentPanel::askStatus(Road road, const QString& orderID) {
    const Json body = OrderStausCheckBody{orderID}.toJson();
    logInfo("body Sent : " + forLog(toText(body)));
    return services_.http.post(services_.api.baseURL + road.status, body);
}

void PaymentPanel::showPurchase(int coins, int rupees, std::optional<int> serverBalance) {
    // A refresh may have brought some or all of the coins in already. Only the rest is counted, and the count
    // ends on the server's figure.
    const qint64 shown = services_.session.balance();
    const qint64 balance = serverBalance ? *serverBalance : shown + coins;
    // With 500 coins bought and a server balance of 1500, the start lies between 1000 and 1500. A
    // shown balance of 1200 starts there and counts 300; 900 starts at 1000 and counts 500; 1800
    // starts at 1500 and counts nothing. `coins` must not be negative, or the bounds would be
    // reversed.
    const qint64 start = std::clamp(shown, balance - coins, balance);
    storeBalance(start);
    if (start < balance)
        services_.util.countUp(rules::clampCoins(balance) - services_.session.balance());
    // Has to follow the count, whose length is taken from the session's balance; stored earlier,
    // the difference would be 0.
    storeBalance(balance);
    services_.events.TriggerUserUpdatedEvent();
    services_.events.TriggerUserHomeEvent();
    reconcile();

    services_.sounds.cashPurchase.play();
    logInfo("Showing payment Successful!");
    celebrate(QString("Amount of ₹ %1 added to your account.").arg(rupees));
    emit coinBurst(20);
}
