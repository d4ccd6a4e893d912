/*
 * Offers the lobby links, sharing, vibration and the coin count-up. Links are fetched into the
 * carryover and opened from there by key. During a count-up, count_ overrides the session's
 * balance on screen: countUp sets it, each landing coin advances it, and the last coin stores the
 * total in the session and clears it.
 */
#include "lobby/shell/GameUtil.h"

#include "lobby/shell/UIManager.h"
#include "lobby/sound/SoundManager.h"

GameUtil::GameUtil(Services& services) : services_(services) {
    connect(&services.session, &UserSession::changed, this, [this] {
        // A count belongs to the account it began with, so another account never sees its numbers.
        if (count_ && count_->account != services_.session.code())
            count_.reset();
        emit shownBalanceChanged();
    });
}

void GameUtil::FetchAdminContact() {
    scope_.start(fetchLinks());
}

Task GameUtil::fetchLinks() {
    const HttpRequest request{"POST", QUrl(services_.api.baseURL + "app_urls.php"),
                              R"({"action":"fetch_urls"})", "application/json", "application/json"};
    const HttpResponse answer = co_await services_.http.send(request);
    if (answer.failed()) {
        logError("Error fetching admin contact: " + answer.error);
        co_return;
    }
    logInfo("Response: " + forLog(answer.body));
    const Json record = answer.json();
    if (textAt(record, "status") != "success" || !at(record, "urls").is_object()) {
        logWarning("Failed to parse admin contact data.");
        co_return;
    }
    // Cleared after the answer has been checked, so a failed fetch keeps the earlier links.
    services_.carryover.AdminInfo.clear();
    for (const auto& link : at(record, "urls").items())
        services_.carryover.AdminInfo[QString::fromStdString(link.key())] = asText(link.value());
}

void GameUtil::openLink(const QString& key) {
    // An unknown key gives an empty address, which OpenUrl answers with a message and false.
    OpenUrl(services_.carryover.AdminInfo.value(key));
}

Pending<bool> GameUtil::OpenUrl(const QString& url) {
    Pending<bool> answer;
    if (url.isEmpty()) {
        services_.ui.DisplayMessage("This link cannot be opened right now.");
        answer.resolve(false);
    } else {
        scope_.start(openInBrowser(url, answer));
    }
    return answer;
}

// The address is taken by value because the coroutine can outlive the caller's string.
Task GameUtil::openInBrowser(QString url, Pending<bool> answer) {
    const bool opened = co_await services_.device.openUrl(url);
    if (!opened)
        services_.ui.DisplayMessage("No browser could open " + url);
    answer.resolve(opened);
}

void GameUtil::share(const QString& text) {
    scope_.start(shareText(text));
}

Task GameUtil::shareText(QString text) {
    const bool shared = co_await services_.device.share("Cardroom", text, {});
    if (!shared)
        services_.ui.DisplayMessage("Nothing could share " + text);
}

void GameUtil::VibrateDevice() {
    if (vibrationAllowed_)
        services_.device.vibrate();
}

void GameUtil::SetAddVariables(int totalCashToAdd, int coincount) {
    // A count that is still running has coins on their way that belong to the new start.
    const int start = count_ ? count_->total : services_.session.balance();
    // Adding in 64 bits avoids overflow before the clamp to 0..INT_MAX. For a balance of 100, 50
    // more and 20 coins, the total is 150 and each coin adds 50 / 20 = 2. A coin count of zero
    // skips the division.
    const auto total = static_cast<int>(std::clamp<qint64>(qint64{start} + totalCashToAdd, 0, INT_MAX));
    count_ = {services_.session.code(), start, total, coincount,
              coincount > 0 ? (total - start) / coincount : 0};
    emit shownBalanceChanged();
}

void GameUtil::AddCoinsCallback() {
    // A coin may land after its count was dropped by a change of account.
    if (!count_)
        return;
    if (!services_.sounds.cashPurchase.isPlaying())
        services_.sounds.cashPurchase.play();
    count_->shown += count_->perCoinIncrement;
    if (--count_->coinCount <= 0) {
        // Emptying count_ hands the display back to the session, so the rounding remainder appears
        // with the last coin: in the example above, 138 becomes 150.
        const int total = std::exchange(count_, std::nullopt)->total;
        if (auto record = services_.session.UserData()) {
            record->coins = QString::number(total);
            services_.session.store(*record);
        }
    }
    emit shownBalanceChanged();
    emit coinArrived();
}

void GameUtil::countUp(int totalCashToAdd) {
    constexpr int coins = 20;
    // Called before the flight restarts, so the total of a count still running is carried into the
    // new one and its undelivered coins are not lost.
    SetAddVariables(totalCashToAdd, coins);
    flight_.restart(flyCoins(coins));
}

Task GameUtil::flyCoins(int count) {
    constexpr double flightSeconds = 0.7;
    constexpr double gapSeconds = 0.05;
    // Launches are 0.05 seconds apart and do not wait for landings, so coins overlap in the air.
    // The last of 20 leaves after about 0.95 seconds and lands at about 1.65.
    for (int coin = 0; coin < count; ++coin) {
        emit coinLaunched(flightSeconds);
        flight_.start(services_.clock.after(flightSeconds, [this] { AddCoinsCallback(); }));
        co_await services_.clock.seconds(gapSeconds);
    }
}

int GameUtil::shownBalance() const {
    return count_ ? count_->shown : services_.session.balance();
}
