/*
 * Keeps a target for the vault and sends the gap between it and the stored amount to the server as
 * a move. SaveButtonClick() starts save(), which checks the record and calls UpdateVaultAmount();
 * takeMove() then writes both balances from the answer into the session record. recordInDoubt_ is
 * raised after an unconfirmed move and holds back further moves until onUserUpdate lowers it.
 */
#include "wallet/coins/VaultScript.h"

#include "wallet/common/PaymentRecords.h"

VaultScript::VaultScript(Services& services) : WalletPanel(services, "VaultPanel", "VaultView") {
    connect(&services.session, &UserSession::changed, this, &WalletPanel::changed);
    connect(&services.events, &UserEvents::onUserUpdate, this, [this] { recordInDoubt_ = false; });
}

void VaultScript::UpdateVaultAmountOnValueChange(const QString& value) {
    bool whole = false;
    // Text that is not a whole number, such as "12a" or an empty field, leaves the target as it
    // was.
    if (const int coins = value.toInt(&whole); whole)
        setTarget(coins);
}

void VaultScript::setTarget(qint64 coins) {
    // The sum arrives as 64 bits, so a step of 100 beyond the int range is clamped here instead of
    // overflowing.
    currentSafeAmount = rules::clampCoins(coins);
    emit changed();
}

void VaultScript::SaveButtonClick() {
    if (!saving_ && services_.session.UserData() && currentSafeAmount != stored())
        moving_.start(save(currentSafeAmount));
}

Task VaultScript::save(int target) {
    // Compared again after the wait, so that a target set for one account is not sent for another.
    const QString code = record().code;
    saving_ = true;
    emit changed();
    // The move is a difference, so one worked out from a stale record would move the coins again.
    if (recordInDoubt_)
        co_await services_.api.FetchUserProfile();
    // Still in doubt after the fetch means that nothing is sent. Otherwise the gap is worked out
    // afresh: stored 300 and target 500 send "in" with 200, but if the refreshed record already
    // says 500, no move is sent.
    if (recordInDoubt_)
        tell("The vault cannot be reached right now.");
    else if (code == record().code && target != stored())
        co_await UpdateVaultAmount(target > stored() ? "in" : "out", std::abs(target - stored()));
    saving_ = false;
    emit changed();
}

Task VaultScript::UpdateVaultAmount(QString updateMode, int coins) {
    const QString code = record().code;
    const Json body = {{"code", code}, {"coin", coins}, {"mode", updateMode}};
    logInfo(forLog(toText(body)));
    const HttpResponse answer =
        co_await services_.http.get(services_.api.baseURL + "setusersafeapi.php", body);
    if (code == record().code && takeMove(answer)) {
        refreshProfile();
        CloseWithAnimation();
    } else {
        // Raised before the fetch, because the update event is what lowers it; raised afterwards,
        // it would outlast a successful refresh.
        recordInDoubt_ = true;
        co_await services_.api.FetchUserProfile();
    }
}

bool VaultScript::takeMove(const HttpResponse& answer) {
    const Json reply = answer.json();
    // A missing balance becomes -1 and fails the check below, so the record takes both figures or
    // neither.
    const int usercoin = intAt(reply, "usercoin").value_or(-1);
    const int safecoin = intAt(reply, "safecoin").value_or(-1);
    if (answer.failed() || !succeeded(reply, Reading::Strict) || usercoin < 0 || safecoin < 0) {
        if (answer.failed())
            logError("Update Safe Amount Request Error!");
        else if (reply.is_object())
            logWarning("Vault Updation Failed!\n" + textAt(reply, "message"));
        tell("The move was not confirmed.", textAt(reply, "message"));
        return false;
    }
    User user = record();
    user.safecoins = QString::number(safecoin);
    user.coins = QString::number(usercoin);
    services_.session.store(user);
    setTarget(safecoin);
    return true;
}
