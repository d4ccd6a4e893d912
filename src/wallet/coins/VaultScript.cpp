#include "wallet/coins/VaultScript.h"

#include "wallet/common/PaymentRecords.h"

VaultScript::VaultScript(Services& services) : WalletPanel(services, "VaultPanel", "VaultView") {
    connect(&services.session, &UserSession::changed, this, &WalletPanel::changed);
}

void VaultScript::UpdateVaultAmountOnValueChange(const QString& value) {
    bool whole = false;
    if (const int coins = value.toInt(&whole); whole)
        setTarget(coins);
}

void VaultScript::setTarget(qint64 coins) {
    currentSafeAmount = rules::clampCoins(coins);
    emit changed();
}

void VaultScript::SaveButtonClick() {
    if (!saving_ && services_.session.UserData() && currentSafeAmount != stored())
        moving_.start(UpdateVaultAmount(currentSafeAmount > stored() ? "in" : "out"));
}

Task VaultScript::UpdateVaultAmount(QString updateMode) {
    const QString code = record().code;
    const Json body = {
        {"code", code}, {"coin", std::abs(currentSafeAmount - stored())}, {"mode", updateMode}};
    logInfo(forLog(toText(body)));
    saving_ = true;
    emit changed();
    const HttpResponse answer =
        co_await services_.http.get(services_.api.baseURL + "setusersafeapi.php", body);
    if (code == record().code && takeMove(answer)) {
        refreshProfile();
        CloseWithAnimation();
    } else {
        // The move may have been made although its answer was lost; another try must start from the truth.
        co_await services_.api.FetchUserProfile();
    }
    saving_ = false;
    emit changed();
}

bool VaultScript::takeMove(const HttpResponse& answer) {
    const Json reply = answer.json();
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
