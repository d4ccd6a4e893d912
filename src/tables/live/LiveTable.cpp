// The round of a live table: the server's events, the result and the reset.
#include "tables/live/LiveTable.h"

#include "lobby/matchmaking/Matchmaker.h"
#include "lobby/sound/SoundManager.h"
#include "platform/Log.h"

namespace {

/// Far shorter than a round, so that a stake cannot outlast a gap in the counts and join a later one.
constexpr double silenceLimitSeconds = 10;
constexpr int longestHistory = 1000;

} // namespace

LiveTable::LiveTable(Services& services, Design design)
    : RoundTable(services, design.panelName, design.view, rules::rowOf(design.game).usageTag, Counter::Server,
                 design.chips, design.positions),
      design_(std::move(design)),
      seats_(services, rules::maxPlayers(design_.game), SeatManager::FreeSeats::Bots),
      bettors_(services, seats_, design_.bettors, design_.chips), seatStakes_(seats_.seatCount(), 0),
      winnerBadges_(seats_.seatCount(), false), pots_(design_.pots, 0) {
    handleRoomMessages();
    connect(&seats_, &SeatManager::seatsChanged, this, &LiveTable::peopleChanged);
    connect(&seats_, &SeatManager::balanceRead, this, [this] {
        // The backend's figure knows nothing of a stake until it has settled it, which it has by the result.
        if (resultArrived_)
            seats_.setHeld(0);
    });
    connect(&bettors_, &InventedBettors::threw, this, [this](int seat, int position, int value) {
        services_.sounds.coinAudio.play();
        decorated_ = true;
        emit chipThrown(seat, position, value, true);
        if (seat != InventedBettors::crowd)
            setSeatStake(seat, rules::totalOf(bettors_.stakes().at(seat)));
    });
}

QString LiveTable::eventPrefix() const {
    return QString::fromUtf8(rules::rowOf(design_.game).eventPrefix);
}

void LiveTable::onOpened() {
    gamenumber = services_.matchmaker.gamenumber();
    watching_ = !rooms_.inRoom();
    // Outside a room nobody is seated, and no chip could be mirrored, but the balance is still the player's.
    if (watching_)
        seats_.followBalance();
    else
        seats_.SetPlayersPosition();

    listen(QString::fromUtf8(rules::rowOf(design_.game).timerEvent), [this](const Json& arguments) {
        if (const auto count = asInt(at(arguments, 0)); count && *count >= 0)
            takeCount(*count);
        else
            logError("Dropped a count that cannot be read.");
    });
    listen(eventName("result"), [this](const Json& arguments) { takeResult(recordOf(arguments)); });
    listen(eventName("results"), [this](const Json& arguments) { takeHistory(recordOf(arguments)); });
    listen(eventPrefix() + "pot", [this](const Json& arguments) { takePots(recordOf(arguments)); });
    // Every list of counts raises all four of the games' events, so one of them will do.
    connect(&services_.sockets, &SocketIoManager::countsChanged, this, &LiveTable::peopleChanged);

    scope_.start(clock_.after(0.5, [this] { Starter(); }));
    emit peopleChanged();
    emit roundChanged();
}

void LiveTable::onLeaving() {
    bettors_.stop();
    showScope_.cancel();
    silenceWatch_.cancel();
    // The record is out, so the balance will change after the lobby has read it.
    if (!bets().empty() && phase() == Phase::Closed && !resultArrived_)
        services_.coins.readOnceRecordSettled();
}

Json LiveTable::recordOf(const Json& arguments) {
    const Json& first = at(arguments, 0);
    return first.is_string() ? parseJson(asText(first).toUtf8()) : first;
}

QString LiveTable::eventName(const QString& suffix) const {
    const bool numbered = rules::rowOf(design_.game).tableCount > 1;
    return eventPrefix() + (numbered ? QString::number(gamenumber) : QString()) + suffix;
}

void LiveTable::Starter() {
    if (design_.starterChip >= 0)
        SetCoin(design_.starterChip + 1);
    services_.sockets.socket.send(eventName("results"));
}

void LiveTable::takeCount(int count) {
    count_ = count;
    silenceWatch_.restart(clock_.after(silenceLimitSeconds, [this] {
        count_ = -1;
        setClock(-1);
        enterPhase(Phase::Waiting);
        emit roundChanged();
    }));

    if (count > rules::leadInCount)
        enterPhase(phase() == Phase::Closed ? Phase::Closed : Phase::Waiting);
    else if (count > rules::bettingCount)
        enterPhase(Phase::LeadIn);
    else if (count == 0)
        enterPhase(Phase::Closed);
    else if (phase() != Phase::Closed || count == rules::bettingCount)
        enterPhase(Phase::Betting);

    if (design_.everyCountUnlocks)
        setLocked(false);
    if (count == design_.startSoundCount)
        services_.sounds.startBetSound.play();
    if (count == design_.stopSoundCount)
        services_.sounds.stopBetSound.play();
    onCount(count);
    updateRing();
    emit roundChanged();
    emit counted(count);
}

void LiveTable::updateRing() {
    if (!design_.clockRing)
        return;
    // Five seconds of lead-in and fifteen of betting; after the close the ring stays empty.
    const double fill = count_ < 0                     ? -1
                        : count_ > rules::leadInCount  ? 0
                        : count_ > rules::bettingCount ? clock() / 5.0
                                                       : clock() / 15.0;
    RoundTable::setClock(clock(), fill);
}

void LiveTable::onPhase(Phase before) {
    const Phase phase = this->phase();
    bettors_.stop();

    if (phase == Phase::Closed) {
        if (before == Phase::Betting)
            sendBetRecord();
    } else if (phase != Phase::Waiting || before == Phase::Betting) {
        // Either a new round starts, or this one has lost its count 0 and its stake goes back.
        clearTable();
        resultArrived_ = false;
    }
    if (phase == Phase::LeadIn)
        IsfirstroundCompleted = true;
    if (phase == Phase::Betting) {
        inUse_ = true;
        setFlashing(false);
        locked_ = false;
        winactors.clear();
        previousBetOffered_ = !previousBet_.empty();
        bettors_.restart();
    }
    emit betsChanged();
}

void LiveTable::sendBetRecord() {
    if (totalStake() < 1)
        return;
    const User user = services_.session.UserData().value_or(User());
    const auto textOrNull = [](const QString& text) { return text.isEmpty() ? Json() : Json(text); };
    const QByteArray record = toText({{"id", textOrNull(rooms_.nickName())},
                                      {"name", textOrNull(user.name)},
                                      {"email", textOrNull(user.email)},
                                      {"betindex", totalStake()},
                                      {"bets", stakes()}});
    logInfo(forLog(record));
    services_.coins.recordOut();
    services_.sockets.socket.send(eventName("userbet"), record.toStdString());
}

void LiveTable::takeResult(const Json& result) {
    if (phase() == Phase::LeadIn || phase() == Phase::Betting || resultArrived_)
        return logWarning("Dropped a result that no round is waiting for.");
    inUse_ = resultArrived_ = true;
    // The backend settled the bets before it sent the result, and the table reads the balance with it.
    services_.coins.recordSettled();
    if (!onResult(result)) {
        logError("Dropped a result that cannot be read: " + forLog(toText(result)));
        resetRound();
    }
}

int LiveTable::settle(const rules::Returns& returns) {
    showReturns(returns);
    const int gross = rules::grossReturn(stakes(), returns);
    if (!bets().empty()) {
        rpc("WinActorrpc", RpcTarget::All, rooms_.localActor(), gross - totalStake());
        seats_.ReciveUpdatedMoneyInfo();
    }
    return gross;
}

Task LiveTable::DestributionToWinners(double waitSeconds) {
    co_await clock_.seconds(waitSeconds);
    services_.sounds.coindistributionAudio.play();
    for (const auto& [seat, stakes] : bettors_.stakes())
        emit seatServed(seat, rules::grossReturn(stakes, shownReturns()) - rules::totalOf(stakes));
    for (const auto& [actor, net] : winactors) {
        const auto seat = seats_.GetPlayerByActorNumber(actor);
        if (seat == 0)
            services_.sounds.winSound.play();
        if (seat)
            emit seatServed(*seat, net);
    }
    emit leftoversReturned();
}

void LiveTable::resetRound() {
    if (phase() == Phase::Betting)
        return;
    // The stake is out and its result is on the way: the reset waits for the result, whose sequence clears
    // the table once it has paid out. Should the result never come, the lead-in clears it.
    if (phase() == Phase::Closed && !resultArrived_)
        return logInfo("The reset waits for the result.");
    clearTable();
}

void LiveTable::clearTable() {
    if (!std::exchange(inUse_, false))
        return;
    showScope_.cancel();
    if (!bets().empty()) {
        // A stake that saw no result may never have been taken, and only the backend knows.
        seats_.setHeld(0);
        clearBets();
        seats_.ReciveUpdatedMoneyInfo();
    }
    bettors_.forgetAll();
    decorated_ = false;
    showReturns({});
    seatStakes_.fill(0);
    winnerBadges_.fill(false);
    emit cleared();
    emit winnerBadgesChanged();
    emit seatStakesChanged();
    emit betsChanged();
    emit roundChanged();
    onReset();
}

void LiveTable::takePots(const Json& record) {
    const auto pots = decode<std::vector<int>>(at(record, (eventPrefix() + "pot").toStdString()));
    if (!pots || std::ssize(*pots) < design_.pots)
        return logError("Dropped pots that cannot be read.");
    pots_ = QList<int>(pots->begin(), pots->begin() + design_.pots);
    emit potsChanged();
}

void LiveTable::takeHistory(const Json& record) {
    const auto winners = decode<std::vector<int>>(at(record, "winners"));
    if (!winners || winners->size() > longestHistory)
        return logError("Dropped a history that cannot be read.");
    auto cards = decode<std::vector<int>>(at(record, "cardNumbers")).value_or(std::vector<int>());
    cards.resize(winners->size(), -1);
    winners_ = QList<int>(winners->begin(), winners->end());
    cardNumbers_ = QList<int>(cards.begin(), cards.end());
    emit historyChanged();
}

void LiveTable::ShakeBetCoins() {
    scope_.start(clock_.after(2, [this] { emit chipsShaken(); }));
}

void LiveTable::setClock(int value) {
    RoundTable::setClock(value);
    updateRing();
}

void LiveTable::startFlashing() {
    setFlashing(phase() != Phase::Betting);
}
