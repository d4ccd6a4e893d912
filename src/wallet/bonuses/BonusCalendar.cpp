/*
 * Loads a list of bonus tiles, marks the current one and claims it on request. Each showing
 * fetches the rows again, and takeRows turns them into either an open or a collected state. An
 * accepted claim shows a banner, raises the balance and closes the panel, while a refused one
 * reloads the tiles.
 */
#include "wallet/bonuses/BonusCalendar.h"

#include "lobby/sound/SoundManager.h"
#include "wallet/common/PaymentRecords.h"

namespace {

constexpr int mostTiles = 31;

// A "success" key outranks "status", and with neither the claim counts as accepted unless there is
// an "error" key. So {"bonus_amount": 50} passes.
bool isAccepted(const HttpResponse& answer) {
    const Json reply = answer.json();
    if (answer.failed() || !reply.is_object())
        return false;
    if (reply.contains("success"))
        return succeeded(reply, Reading::Lenient);
    return reply.contains("status") ? textAt(reply, "status") == "success" : !reply.contains("error");
}

} // namespace

void BonusCalendar::onHidden() {
    amounts_.clear();
    bonusindex = -1;
    collected_ = 0;
    isbonuscollected = false;
    claimpopup.clear();
    // Set by any claim sent during this showing, even one whose answer has not arrived.
    if (std::exchange(claimSent_, false))
        reconcile();
}

Task BonusCalendar::FetchBonus() {
    if (!services_.session.UserData()) {
        setStatus("failed");
        co_return;
    }
    setStatus("loading");
    const QUrl url(services_.api.socketURL + kind_.route + "?code=" + urlEscaped(record().invite_code) +
                   "&vip_level=" + QString::number(record().viplevel));
    const HttpRequest request{"GET", url, {}, "application/json"};
    const HttpResponse answer = co_await services_.http.send(request);
    if (const auto rows = takeList(answer))
        takeRows(*rows);
}

void BonusCalendar::takeRows(const Json& rows) {
    const std::string currentKey = std::string("is_current_") + kind_.unit;
    // Stays -1 when no row is current, which leaves nothing to claim.
    int current = -1;
    bool claimed = false;
    amounts_.clear();
    for (int tile = 0; tile < std::min<qsizetype>(std::ssize(rows), mostTiles); ++tile) {
        const Json& row = at(rows, tile);
        amounts_ << std::max(0, intAt(row, "bonus_amount").value_or(0));
        // Later matches overwrite earlier ones, which is how a calendar without a unit ends up on
        // its last row.
        if (unit().isEmpty() || at(row, currentKey) == true)
            current = tile;
        if (at(row, "user_claimed_bonus") == true)
            claimed = true;
    }
    logInfo(QString("Bouns Values List count : %1bonus daily_bonus count : %2")
                .arg(amounts_.size())
                .arg(rows.size()));
    emit amountsChanged();
    if (claimed)
        SetBonusindexCollected(current);
    else
        SetBonusindex(current);
}

void BonusCalendar::SetBonusindex(int tile) {
    logInfo(QString::number(tile));
    bonusindex = tile;
    // Tiles before the current one carry the mark: for tile 3 that is 3, and once it is claimed
    // SetBonusindexCollected makes it 4.
    collected_ = std::max(0, tile);
    isbonuscollected = false;
    emit changed();
}

void BonusCalendar::SetBonusindexCollected(int tile) {
    bonusindex = -1;
    collected_ = tile + 1;
    isbonuscollected = true;
    emit changed();
}

void BonusCalendar::CollectBonus() {
    // Cleared before the request starts, so a second press finds nothing to claim.
    if (bonusindex >= 0)
        scope_.start(claim(std::exchange(bonusindex, -1)));
}

Task BonusCalendar::claim(int tile) {
    // User and amount are copied before the wait, since hiding the panel or a reload replaces
    // amounts_ and a refresh can change the balance.
    const User user = record();
    const int listedAmount = amounts_[tile].toInt();
    const Json body = kind_.claimCarriesVipLevel
                          ? Json{{"code", user.invite_code}, {"vip_level", user.viplevel}}
                          : RequestClass{user.invite_code}.toJson();
    claimSent_ = true;
    emit changed();
    const HttpResponse answer =
        co_await services_.http.post(services_.api.socketURL + "claim-" + kind_.route, body);
    logInfo(forLog(answer.body));
    if (!isAccepted(answer)) {
        tell("The bonus could not be claimed.", textAt(answer.json(), "message"));
        // The claimable tile was given up when the claim began; only a fresh list can bring it
        // back.
        co_await FetchBonus();
        co_return;
    }

    // The tile can be out of date: the period may have turned while the panel was open.
    const int amount = std::max(0, intAt(answer.json(), "bonus_amount").value_or(listedAmount));
    logInfo("Collecting Bonus " + QString::number(amount));
    services_.sounds.RewardCollectSound.play();
    claimpopup = QString("You Claimed %1 Bonus").arg(amount);
    SetBonusindexCollected(tile);
    // Grows by 5 per tile up to 100: tile 0 gives 5, tile 6 gives 35, and tile 19 reaches the cap.
    emit coinBurst(std::min(5 * tile + 5, 100));
    // From the balance before the claim: a refresh may have brought the bonus in since.
    const qint64 balance = qint64{user.balance()} + amount;
    co_await AddCoinsDelayed(1, balance);
}

Task BonusCalendar::AddCoinsDelayed(int delaySeconds, qint64 balance) {
    co_await clock_.seconds(delaySeconds);
    raiseBalanceTo(balance);
    co_await clock_.seconds(0.2);
    InvokeCloseButton();
}

Task BonusCalendar::closeAfterBanner() {
    if (!claimpopup.isEmpty()) {
        co_await clock_.seconds(2);
        claimpopup.clear();
        emit changed();
        co_await clock_.seconds(0.25);
    }
    CloseWithAnimation();
}
