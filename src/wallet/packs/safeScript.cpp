/*
 * Sells two packs and follows the one order that may be under way. buy() starts order(), which
 * stores the new id and opens the payment page; showing the panel or coming back to the app then
 * starts GetPaymentStatus(), which settles the order. orderID ties these together: an empty one
 * means that there is nothing to check, and tasks that waited compare it with their own id before
 * they act.
 */
#include "wallet/packs/safeScript.h"

#include <climits>

void safeScript::onShown() {
    // A list once loaded is kept for later showings; an empty one is asked for again.
    if (safes.empty())
        reload();
    // The page may have been paid without the app ever losing its focus.
    if (!orderID.isEmpty())
        checking_.start(GetPaymentStatus(orderID, ordered_, Check::OnShowing));
}

void safeScript::onFocusReturned() {
    if (!orderID.isEmpty())
        checking_.start(GetPaymentStatus(orderID, ordered_, Check::OnReturn));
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
        // Ends the list instead of skipping the element. If the third of four is bad, the packs
        // are the first two, and the fourth is not looked at.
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
    // Also refuses a pack that has not been loaded, and a second order while one is being created
    // or its page is open.
    if (pack < std::ssize(safes) && !ordering_ && awaitedPack() < 0)
        scope_.start(order(pack, safes[pack]));
}

// The pack is taken by value, because a reload during the wait may replace the list.
Task safeScript::order(int index, Safe pack) {
    const GenerateOrderBodyRequest bodyRequest{record().email, pack.rupees, pack.coins, 0};
    orderID = co_await placeOrder(paymentRoad, bodyRequest.toJson(), Reading::Strict);
    orderedIndex_ = index;
    ordered_ = pack;
    // Assumes that the page opens, which blocks another purchase at once; unlockUnlessOpened()
    // takes this back if no browser took it.
    pageOpened_ = !orderID.isEmpty();
    emit changed();
    if (orderID.isEmpty())
        co_return;
    checking_.start(unlockUnlessOpened(openOrderPage(paymentRoad, orderID), orderID));
}

Task safeScript::unlockUnlessOpened(Pending<bool> opened, QString id) {
    const bool shown = co_await opened;
    // By the time the browser's answer is known, a later order may hold the flag, and that one
    // must stay locked.
    if (!shown && orderID == id) {
        pageOpened_ = false;
        emit changed();
    }
}

Task safeScript::GetPaymentStatus(QString id, Safe pack, Check check) {
    const HttpResponse answer = co_await askStatus(paymentRoad, id);
    // Another check has settled the order meanwhile, or a later one has replaced it.
    if (orderID != id)
        co_return;
    logInfo(forLog(answer.body));
    const Json reply = answer.json();
    const QString status = textAt(reply, "payment_status");
    const bool decided = status == "completed" || status == "failed" || status == "cancelled";
    // A status other than the three above counts as undecided. On the player's return the order is
    // forgotten even so, which frees the packs.
    if (!decided && check == Check::OnShowing)
        co_return;
    // Comes before the next wait, so that a second check of the same order finds another id and
    // cannot count the coins twice.
    forgetOrder();
    // Only the add-cash panel tells of a payment that did not go through; the packs are simply free again.
    if (status != "completed") {
        logInfo(textAt(reply, "error"));
        co_return;
    }
    // The balance may be unknown; showPurchase() then adds the pack's coins to the balance on
    // show.
    const std::optional<int> balance = co_await services_.coins.balance(services_.session.code());
    showPurchase(pack.coins, pack.rupees, balance);
}

void safeScript::forgetOrder() {
    orderID.clear();
    pageOpened_ = false;
    emit changed();
}
