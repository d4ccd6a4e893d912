/*
 * Offers two ways to withdraw winnings: a request page opened in the browser, or an order placed
 * first and then paid out on its page. Both set pageOpened_, which makes a return of focus or the
 * closing of the panel refresh the profile. Only an order leaves an orderID, whose status is then
 * checked on return.
 */
#include "wallet/cash/WithdrawCash.h"

WithdrawCash::WithdrawCash(Services& services) : PaymentPanel(services, "withdrawPanel", "WithdrawView") {
    // The winnings, and the amounts worked out from them, are read from the session's record, so
    // its changes are passed on for the view to read them again.
    connect(&services.session, &UserSession::changed, this, &WalletPanel::changed);
}

void WithdrawCash::onShown() {
    refreshProfile();
    scope_.start(GetTexAndWithdraData());
}

void WithdrawCash::onHidden() {
    // An order dropped here is not checked on a later return of focus.
    orderID.clear();
    confirming_ = false;
    requested_ = 0;
    if (std::exchange(pageOpened_, false))
        refreshProfile();
}

void WithdrawCash::onFocusReturned() {
    if (!pageOpened_)
        return;
    logInfo("Focus returned to the withdrawal panel.");
    // Taking the id out lets each order be checked once. Later returns only refresh, as
    // pageOpened_ holds until the panel closes.
    if (!orderID.isEmpty())
        scope_.start(GetWithdrawStatus(std::exchange(orderID, {})));
    refreshProfile();
}

void WithdrawCash::AmountToAddOnValueChange(const QString& value) {
    bool whole = false;
    if (const int rupees = value.toInt(&whole); whole)
        setAmount(rupees);
}

void WithdrawCash::setAmount(qint64 rupees) {
    // The 64-bit sum is first brought into the range of coins, then within what the rules and
    // winnings allow. amountToAdd clamps again on reading.
    requested_ = money_.clampWithdrawal(rules::clampCoins(rupees), currentBalance());
    emit changed();
}

void WithdrawCash::ToggleConfirmPopup() {
    confirming_ = !confirming_;
    emit changed();
}

void WithdrawCash::WithdrawBtn() {
    if (amountToAdd() == 0)
        return;
    const QString page = payMethod_ == 0 ? "request_upi_withdrawal.php" : "request_withdrawal.php";
    pageOpened_ = true;
    openPage("withdrawal/" + page + "?email=" + urlEscaped(record().email) +
             QString("&coins=%1&amount=%2").arg(CoinstoDeduct()).arg(amountToAdd()));
}

void WithdrawCash::ProcessWithdraw() {
    confirming_ = false;
    emit changed();
    if (amountToAdd() > 0 && !ordering_)
        scope_.start(CreateOrder());
}

Task WithdrawCash::CreateOrder() {
    // Cleared before the wait, so a return of focus during the request cannot check the order
    // before.
    orderID.clear();
    const Json order = {{"email", record().email}, {"amount", amountToAdd()}, {"coins", CoinstoDeduct()}};
    orderID = co_await placeOrder(withdrawalRoad, order, Reading::Strict);
    if (orderID.isEmpty())
        co_return;
    pageOpened_ = true;
    openOrderPage(withdrawalRoad, orderID);
}

Task WithdrawCash::GetWithdrawStatus(QString id) {
    const HttpResponse answer = co_await askStatus(withdrawalRoad, id);
    const Json reply = answer.json();
    if (!succeeded(reply, Reading::Strict)) {
        logInfo(textAt(reply, "error"));
        // The requested amount is kept, so the player need not enter it again.
        tell("The withdrawal has not been confirmed.", textAt(reply, "error"));
        co_return;
    }
    logInfo("Showing Withdraw Successful!");
    requested_ = 0;
    celebrate("Your test withdrawal is complete.");
}
