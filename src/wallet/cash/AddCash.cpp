/*
 * Takes an amount, asks the servers which gateway is active, and then either places an order for
 * the payment page or hands the form to the QR code road. A placed order is written to the
 * preferences before its page opens. Showing the panel or returning to the app picks it up from
 * there and polls its status. The keys go once the status is final, so an undecided order is
 * polled again on a later occasion.
 */
#include "wallet/cash/AddCash.h"

#include "lobby/shell/UIManager.h"

namespace {

constexpr const char* orderIdKey = "PendingPaymentOrderId";
constexpr const char* amountKey = "PendingPaymentAmount";
constexpr const char* bonusKey = "PendingPaymentBonus";
constexpr const char* accountKey = "PendingPaymentAccount";

/// In lower case. `success` decides only in a reply that names no status.
QString paymentStatusOf(const Json& reply) {
    // A status that is present wins even when the reply also reports success, so a successful
    // lookup of a pending order is not taken for a payment.
    if (reply.contains("payment_status"))
        return textAt(reply, "payment_status").toLower();
    return succeeded(reply, Reading::Lenient) ? "completed" : "";
}

bool isFinal(const QString& status) {
    // Any other status, the empty one included, keeps the poll going and the order stored.
    return status == "completed" || status == "failed" || status == "cancelled";
}

QString unpaidMessage(const QString& status) {
    if (status == "failed")
        return "Payment Failed! Please try again.";
    if (status == "cancelled")
        return "Payment was cancelled.";
    return "Payment was not completed. If amount was deducted, coins will be added shortly.";
}

} // namespace

void AddCash::onShown() {
    // The shop's flag lasts for one showing: it locks the amount now, and the next ordinary
    // showing starts again from zero.
    amountLocked_ = std::exchange(datafromshop, false);
    if (!amountLocked_)
        amountToAdd = bonus_ = 0;
    setStatus("loading");
    pollPendingOrder();
    refreshProfile();
    scope_.start(GetTexAndWithdraData());
    scope_.start(chooseGateway());
}

void AddCash::onHidden() {
    confirming_ = false;
    // Only the polling ends here. The stored order stays and is found again at the next showing.
    stopPolling();
    upi_.reset();
}

void AddCash::onFocusReturned() {
    if (!services_.ui.isAtTable())
        pollPendingOrder();
}

void AddCash::AmountToAddOnValueChange(const QString& value) {
    bool whole = false;
    // Text that is not a whole number, such as "12a" or an empty field, leaves the amount as it
    // was.
    if (const int rupees = value.toInt(&whole); whole)
        setAmount(rupees);
}

// The parameter is 64 bits wide so that Increment and Decrement cannot overflow before the clamp.
void AddCash::setAmount(qint64 rupees) {
    if (!amountLocked_)
        amountToAdd = rules::clampCoins(rupees);
    // Emitted for a locked amount too, so that the view reads the kept value back.
    emit changed();
}

void AddCash::SetFixedPriceFromShop(int price, int bonus) {
    amountToAdd = price;
    bonus_ = bonus;
    datafromshop = true;
    emit changed();
}

Task AddCash::chooseGateway() {
    const bool fetched = co_await askGateway(services_.api.baseURL + "payment/get_active_gateway.php",
                                             "Error parsing active gateway response: ");
    // The second server is asked only when the first gave no gateway. If neither does,
    // activePaymentGateway keeps its earlier value.
    if (!fetched)
        co_await askGateway(services_.api.socketURL + "active-payment-gateway",
                            "Error parsing socket active gateway: ");
    ApplyGatewayUI();
}

Async<bool> AddCash::askGateway(QString url, QString parseWarning) {
    const HttpResponse answer = co_await services_.http.get(url);
    if (answer.failed())
        co_return false;
    const Json reply = answer.json();
    if (!reply.is_object())
        logWarning(parseWarning + "not an object");
    if (!reply.contains("active_gateway"))
        co_return false;
    // Trimmed and lowered because usesPaymentPage compares the exact text: " Razorpay " must match
    // as well.
    activePaymentGateway = textAt(reply, "active_gateway").trimmed().toLower();
    co_return true;
}

void AddCash::ApplyGatewayUI() {
    // Every gateway other than the payment page's falls back to the QR codes, which load on their
    // own and report their own status.
    if (!usesPaymentPage()) {
        activePaymentGateway = "manual";
        upi_.fetchCodes();
    }
    setStatus("ready");
}

void AddCash::ToggleConfirmPopup() {
    confirming_ = !confirming_;
    emit changed();
}

void AddCash::CloseConfirmPopup() {
    confirming_ = false;
    emit changed();
}

void AddCash::ProcessPayment() {
    CloseConfirmPopup();
    if (amountToAdd > 0 && !ordering_)
        scope_.start(CreateOrder());
}

void AddCash::SubmitQRForm(const QString& name, const QString& upiId, const QString& phone) {
    upi_.submit({record().invite_code, record().email, name, upiId, phone, static_cast<double>(amountToAdd),
                 static_cast<double>(bonus_)});
}

Task AddCash::CreateOrder() {
    const QString payer = record().email.isEmpty() ? record().invite_code : record().email;
    // The figures are fixed before the wait, so the preferences later hold what was ordered even
    // if the amount is edited meanwhile.
    const GenerateOrderBodyRequest order{payer, amountToAdd, total(), bonus_};
    const QString id = co_await placeOrder(paymentRoad, order.toJson(), Reading::Lenient);
    if (id.isEmpty())
        co_return;
    // A poll of the order before would end by deleting this one's keys.
    stopPolling();
    Preferences& preferences = services_.preferences;
    preferences.set(orderIdKey, id);
    preferences.set(amountKey, order.amount);
    preferences.set(bonusKey, order.bonus);
    preferences.set(accountKey, services_.session.code());
    // Saved before the page opens, so the order can still be found if the app is closed while the
    // player pays.
    preferences.save();
    openOrderPage(paymentRoad, id);
}

void AddCash::pollPendingOrder() {
    const Preferences& preferences = services_.preferences;
    const PendingOrder order{preferences.text(orderIdKey), preferences.integer(amountKey),
                             preferences.integer(bonusKey)};
    // Another account's order waits until that account is back.
    const QString account = services_.session.code();
    // An order stored without an account counts as the current one's. checking_ keeps a second
    // poll from starting beside the first.
    if (order.id.isEmpty() || checking_ || preferences.text(accountKey, account) != account)
        return;
    checking_ = true;
    emit changed();
    polling_.start(GetPaymentStatus(order));
}

void AddCash::stopPolling() {
    polling_.cancel();
    // A cancelled poll never reaches its own last lines, so the flag has to be cleared here.
    checking_ = false;
    emit changed();
}

Task AddCash::GetPaymentStatus(PendingOrder order) {
    constexpr int attempts = 3;
    constexpr double pauseSeconds = 1.2;
    QString status;
    QString error;
    // Stops at the first final status. Three undecided answers cost 3.6 seconds of pauses besides
    // the requests.
    for (int attempt = 1; attempt <= attempts && !isFinal(status); ++attempt) {
        logInfo(QString("Checking payment status for order: %1 (attempt %2)")
                    .arg(order.id, QString::number(attempt)));
        const HttpResponse answer = co_await askStatus(paymentRoad, order.id);
        logInfo("Payment Status Response : " + forLog(answer.body));
        // An unreadable reply keeps the status and error of the attempt before.
        if (const Json reply = answer.json(); reply.is_object()) {
            status = paymentStatusOf(reply);
            error = textAt(reply, "error");
        } else {
            logError("Error parsing payment status: not an object");
        }
        if (!isFinal(status))
            co_await clock_.seconds(pauseSeconds);
    }

    if (status == "completed") {
        logInfo("Payment verified successfully!");
        const std::optional<int> balance = co_await services_.coins.balance(services_.session.code());
        // The coins come from the stored order, not from the amount on the panel, which may have
        // changed since.
        showPurchase(money_.purchaseCoins(order.rupees, order.bonus), order.rupees, balance);
    } else {
        logInfo("Payment not successful. Status: " + status + " | Error: " + error);
        // An abandoned order stays undecided, and is no news to a player who has closed the panel.
        if (isShown() || isFinal(status))
            tell(unpaidMessage(status));
    }
    if (isFinal(status))
        forgetPendingOrder();
    // Held through the balance request and until the keys are gone, so a return of focus cannot
    // poll the same order again.
    checking_ = false;
    CloseConfirmPopup();
}

void AddCash::forgetPendingOrder() {
    // The keys go together: an order id left without its account key would pass as any account's
    // order.
    for (const char* key : {orderIdKey, amountKey, bonusKey, accountKey})
        services_.preferences.remove(key);
    services_.preferences.save();
}
