/*
 * Gives the wallet's panels their notice, their loading status and their ways of updating the
 * session record. Balance changes go through storeBalance(), while refreshProfile() and
 * reconcile() fetch the server's record through the shared refreshing_ scope. Hiding the panel
 * clears the notice, and a return of focus to the app is passed on to onFocusReturned().
 */
#include "wallet/common/WalletPanel.h"

#include "lobby/shell/GameUtil.h"
#include "lobby/shell/UIManager.h"
#include "lobby/sound/SoundManager.h"

WalletPanel::WalletPanel(Services& services, const QString& name, const QString& view)
    : Panel(services, name, "Wallet/" + view) {
    connect(this, &Panel::shownChanged, this, [this] {
        if (!isShown())
            dismissNotice();
    });
    connect(&services.device, &Device::focusChanged, this, [this](bool focused) {
        if (focused)
            onFocusReturned();
    });
}

void WalletPanel::tell(const QString& message, const QString& detail) {
    // The toast takes the message alone: the detail is dropped, and the panel's own notice stays
    // untouched.
    if (!isShown())
        return services_.ui.DisplayMessage(message);
    notice_ = message;
    noticeDetail_ = detail;
    celebrating_ = false;
    emit changed();
}

void WalletPanel::celebrate(const QString& message) {
    tell(message);
    // Has to come after tell(), which lowers the flag when the panel is shown.
    celebrating_ = true;
    emit changed();
}

void WalletPanel::dismissNotice() {
    notice_.clear();
    emit changed();
}

void WalletPanel::reconcile() {
    if (services_.session.UserData())
        refreshing_.start(refreshTwice());
}

Task WalletPanel::refreshTwice() {
    // Longer than the lobby's coin counter runs, whose last coin writes the record.
    constexpr double settleSeconds = 2;
    co_await services_.api.FetchUserProfile();
    co_await clock_.seconds(settleSeconds);
    // Brings in the server's figures again, over what the counter may have written since the first
    // fetch.
    co_await services_.api.FetchUserProfile();
}

void WalletPanel::refreshProfile() {
    if (services_.session.UserData())
        refreshing_.start(services_.api.FetchUserProfile());
}

void WalletPanel::storeBalance(qint64 coins) {
    // Works on a copy, so the change counts once it is stored. Without a session there is no
    // record to change and nothing happens.
    if (auto user = services_.session.UserData()) {
        user->coins = QString::number(rules::clampCoins(coins));
        services_.session.store(*user);
    }
}

void WalletPanel::raiseBalanceTo(qint64 coins) {
    // Prizes that follow closely share one run of the sound.
    if (!services_.sounds.coinAudio.isPlaying())
        services_.sounds.coinAudio.play();
    storeBalance(coins);
    emit balanceRaised();
}

void WalletPanel::setStatus(const QString& status) {
    status_ = status;
    emit changed();
}

std::optional<Json> WalletPanel::takeList(const HttpResponse& answer) {
    const Json list = answer.json();
    // An empty list is usable too and gives "ready"; the caller has to cope with no elements.
    const bool usable = !answer.failed() && list.is_array();
    setStatus(usable ? "ready" : "failed");
    if (usable)
        return std::make_optional<Json>(list);
    logError("Error: " + (answer.failed() ? answer.error : "the answer is not a list"));
    return std::nullopt;
}

Pending<bool> WalletPanel::openPage(const QString& path) {
    // The two are joined as they stand, so the root has to end in a slash when the path does not
    // begin with one.
    const QString url = services_.api.baseURL + path;
    return services_.util.OpenUrl(url);
}
