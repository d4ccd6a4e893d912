/*
 * Runs one paid spin as a chain of coroutines: the request brings back the prize number, the wheel
 * turns for a fixed time, and after a pause the prize is counted in. idle_ is cleared from the
 * request until the prize is announced and keeps a second spin out. The new balance waits in
 * balanceWithPrize_ until the pause ends or the next spin starts, whichever comes first. Hiding
 * the panel puts this state back to rest.
 */
#include "wallet/bonuses/SpinWheelReward.h"

#include "lobby/sound/SoundManager.h"
#include "rules/LuckySpin.h"

void SpinWheelReward::onShown() {
    AudioSource& opening = services_.sounds.SpinWheelOpeningSound;
    opening.setVolume(1);
    opening.play();
}

void SpinWheelReward::onHidden() {
    services_.sounds.SpinWheelOpeningSound.fadeTo(0, 1);
    services_.sounds.SpinWheelSpinSound.stop();
    idle_ = true;
    winindicator = false;
    claimpopup.clear();
    balanceWithPrize_.reset();
    ChangeWheelColor(0);
    // Reading and clearing the flag in one step means a showing without a spin closes without
    // reconciling.
    if (std::exchange(spun_, false))
        reconcile();
}

int SpinWheelReward::priceOf(const QString& type) const {
    return rules::spinPrice(type.toStdString());
}

QVariantList SpinWheelReward::numbers() const {
    return QVariantList(rules::wheelnumbers.begin(), rules::wheelnumbers.end());
}

void SpinWheelReward::SpinTheWheel(const QString& type) {
    if (!idle_)
        return;
    // idle_ is true again while the last prize still waits to be counted. It goes in first, or the
    // price would be checked against, and taken from, a balance without it.
    countPrize();
    if (services_.session.balance() >= priceOf(type))
        scope_.start(CallSpinWheelApi(type));
}

Task SpinWheelReward::CallSpinWheelApi(QString type) {
    // Fixed before the request, as both later figures build on it: with a balance of 500 and a
    // price of 100, 400 is stored on the answer, and a prize of 250 then makes 650.
    const int balanceAfterPaying = services_.session.balance() - priceOf(type);
    idle_ = winindicator = false;
    claimpopup.clear();
    spun_ = true;
    emit changed();

    const Json payload = {{"code", services_.session.code()}, {"bettype", type}};
    const HttpResponse answer =
        co_await services_.http.post(services_.api.baseURL + "doluckyspin.php", payload);
    // -1 covers a failed request and an answer without a number, which leaves 0 free as a valid
    // result.
    const int number = answer.failed() ? -1 : intAt(answer.json(), "number").value_or(-1);
    if (number < 0) {
        logError(answer.failed() ? answer.error : "The spin's answer holds no prize.");
        idle_ = true;
        tell("The spin was not confirmed.", textAt(answer.json(), "message"));
        refreshProfile();
        co_return;
    }

    storeBalance(balanceAfterPaying);
    co_await SpinWheel(number);
    idle_ = true;
    claimpopup = QString("You get %1").arg(number);
    emit changed();
    if (number == 0)
        co_return;
    services_.sounds.SpinWheelWinSound.play();
    emit coinBurst(20);
    balanceWithPrize_ = qint64{balanceAfterPaying} + number;
    co_await AddCoinsDelayed(1);
}

Task SpinWheelReward::SpinWheel(int result) {
    const auto segment = std::ranges::find(rules::wheelnumbers, result);
    // Returning early leaves the win indicator off, but the caller still announces and counts the
    // prize.
    if (segment == rules::wheelnumbers.end()) {
        logWarning("The prize is not on the wheel, so it is announced without a spin.");
        co_return;
    }
    services_.sounds.SpinWheelSpinSound.play();
    ChangeWheelColor(1);
    emit spinStarted(static_cast<int>(segment - rules::wheelnumbers.begin()), spinSeconds);
    co_await clock_.seconds(spinSeconds);
    ShowWinIndicator();
}

void SpinWheelReward::ChangeWheelColor(int colorindex) {
    // The index must be 0 for rest or 1 for the glow; at() throws on others.
    tint_ = wheelcolors.at(colorindex);
    emit changed();
}

void SpinWheelReward::ShowWinIndicator() {
    services_.sounds.SpinWheelSpinSound.stop();
    winindicator = true;
    ChangeWheelColor(0);
}

Task SpinWheelReward::AddCoinsDelayed(int delaySeconds) {
    co_await clock_.seconds(delaySeconds);
    countPrize();
}

void SpinWheelReward::countPrize() {
    // Emptying the optional as it is read keeps the two callers from counting one prize twice.
    if (const auto balance = std::exchange(balanceWithPrize_, std::nullopt))
        raiseBalanceTo(*balance);
}
