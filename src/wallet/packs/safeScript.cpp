#include "wallet/packs/safeScript.h"

#include <climits>

void safeScript::onShown() {
    if (safes.empty())
        reload();
}

void safeScript::onFocusReturned() {
    if (orderID.isEmpty())
        return;
    checking_.start(GetPaymentStatus(std::exchange(orderID, {}), ordered_));
    emit changed();
}

QStringList safeScript::labels() const {
    QStringList labels;
    for (const Safe& safe : safes)
        labels << safe.label;
    return labels;
}

Task safeScript::fetchSafePrices() {
    setStatus("loading");
    const RequestClass request{services_.session.code()};
    const HttpResponse answer =
        co_await services_.http.post(services_.api.baseURL + "getsafepricesapi.php/", request.toJson());
    const auto list = takeList(answer);
    if (!list)
        co_return;
    safes.clear();
    for (const Json& element : *list) {
        const int coins = intAt(element, "coins").value_or(0);
        const double price = asReal(at(element, "price")).value_or(0);
        if (coins < 1 || price < 1 || price > INT_MAX)
            break;
        // The first element is pack 1, and the last of the others is pack 2.
        if (safes.size() == 2)
            safes.pop_back();
        safes.push_back(
            {coins, static_cast<int>(price), textAt(element, "coins") + " for ₹" + textAt(element, "price")});
        logInfo(safes.back().label);
    }
    emit changed();
}

void safeScript::buy(int pack) {
    if (pack < std::ssize(safes) && !ordering_ && awaitedPack() < 0)
        scope_.start(order(pack, safes[pack]));
}

Task safeScript::order(int index, Safe pack) {
    const GenerateOrderBodyRequest bodyRequest{record().email, pack.rupees, pack.coins, 0};
    orderID = co_await placeOrder(paymentRoad, bodyRequest.toJson(), Reading::Strict);
    orderedIndex_ = index;
    ordered_ = pack;
    if (orderID.isEmpty())
        co_return;
    openOrderPage(paymentRoad, orderID);
    emit changed();
}

Task safeScript::GetPaymentStatus(QString id, Safe pack) {
    const HttpResponse answer = co_await askStatus(paymentRoad, id);
    logInfo(forLog(answer.body));
    const Json reply = answer.json();
    const QString status = textAt(reply, "payment_status");
    if (status != "completed") {
        logInfo(textAt(reply, "error"));
        showUnpaid(status);
        co_return;
    }
    const std::optional<int> balance = co_await services_.coins.balance(services_.session.code());
    showPurchase(pack.coins, pack.rupees, balance);
}
