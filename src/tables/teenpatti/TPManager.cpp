#include "tables/teenpatti/TPManager.h"

#include "lobby/shell/UIManager.h"
#include "platform/Log.h"

TPManager::TPManager(Services& services)
    : TeenPattiTable(services, "TeenPattiPanel", "TeenPatti/OnlineTableView", SeatManager::FreeSeats::Empty) {
    handleDealerMessages();
    handlePlayerMessages();
}

void TPManager::onOpened() {
    drivesRound_ = rooms_.isMaster();
    seats_.SetPlayersPosition();
    Init();
    UpdatePlayersInRoom();
    scope_.start(leaveWhenSilent());
}

/// The master packs a member who goes silent, but nobody can stand in for a master who does.
Task TPManager::leaveWhenSilent() {
    constexpr double patienceSeconds = 6 * maxclocktime;
    lastChangeSeconds_ = clock_.nowSeconds();
    connect(this, &TPManager::changed, this, [this] { lastChangeSeconds_ = clock_.nowSeconds(); });
    while (clock_.nowSeconds() - lastChangeSeconds_ < patienceSeconds)
        co_await clock_.seconds(1);
    services_.carryover.message = "The table stopped answering.";
    Table::LeaveGame();
}

void TPManager::LeaveGame() {
    if (!awaitsPayOut() || !round_.includes(me()))
        return Table::LeaveGame();
    if (!leaving_.busy())
        leaving_.start(leaveAfterPayOut());
    emit changed();
}

Task TPManager::leaveAfterPayOut() {
    const double latestSeconds = clock_.nowSeconds() + 8;
    while (awaitsPayOut() && clock_.nowSeconds() < latestSeconds)
        co_await clock_.nextFrame();
    Table::LeaveGame();
}

void TPManager::onLeaving() {
    leaving_.cancel();
    stopRound();
    // The master's leaving calls the round off for everyone. Anyone else leaves their stake in the pot.
    if (drivesRound_)
        refundStake();
    logInfo("Room Lefted");
}

void TPManager::onMemberEntered(const RoomMember& member) {
    logInfo(member.nickName + "ENTERED IN ROOM");
    seats_.SetNewPlayer(member);
    UpdatePlayersInRoom();
}

void TPManager::UpdatePlayersInRoom() {
    logInfo("Call AT UPDATEPlayers IN Room");
    if (!rooms_.isMaster() || gameState != GameState::WaitForPlayer || rooms_.members().size() < 2)
        return;
    logInfo("2 player s get");
    logInfo("Game Start Call");
    announce("UnPackAllPlayers");
    dealer_.restart(openRound(0));
}

void TPManager::onMemberLeft(const RoomMember& member) {
    if (const auto seat = seats_.removePlayer(member.actorNumber))
        places_[*seat] = {};
    const bool heldTurn = gameState == GameState::GamePlaying && round_.turn() == member.actorNumber;
    const int position = round_.positionOf(member.actorNumber);
    removeFromRound(member.actorNumber);
    if (heldTurn)
        announce("NextPlayerTurn", position);
}

void TPManager::ChangeMaterCall(int sender) {
    logInfo(
        QString("ChangeMaterCall new master %1 = %2").arg(me()).arg(rooms_.isMaster() ? "True" : "False"));
    // Another member's call tells this table nothing new, and if it came late it would call off the next
    // round.
    if (sender != me() && sender != rooms_.masterActor())
        return;
    stopRound();
    refundStake();
    gameState = GameState::WaitForPlayer;
    emit coinsCleared();
    if (rooms_.isMaster())
        restart("klkl;");
    emit changed();
}

void TPManager::stopRound() {
    for (Scope* scope : {&dealer_, &turnClock_, &staking_, &requestTimer_, &displays_})
        scope->cancel();
    paying_ = askedForShow_ = false;
    leftsidevscards = rightsidevscards = winnercards = {};
    request_.clear();
    hideClock();
}

void TPManager::refundStake() {
    const int stake = std::exchange(CurrentMyTotalBet, 0);
    if (stake == 0)
        return;
    seats_.CraditOrDebitMoney(stake, true);
    const QString notice = QString("The round was called off. Your stake of %1 is returned.").arg(stake);
    if (isShown())
        services_.ui.DisplayMessage(notice);
    else if (services_.carryover.message.isEmpty())
        services_.carryover.message = notice;
}

void TPManager::Init() {
    places_.fill({});
    BoardText.clear();
    TotalTableMoney = CurrentMyTotalBet = 0;
    CurrentBlindAmount = CurrentChaalAmount = boot();
    IsISeen = false;
    sendState("");
    UpdateNonPackPlayers();
}

void TPManager::turnCarousel(int steps) {
    coin = std::clamp(coin + steps, 0, 4);
    emit changed();
}

QString TPManager::hint() const {
    if (leaving_.busy())
        return "Leaving as soon as the pot is paid…";
    if (rooms_.members().size() < 2)
        return "The other players have left";
    if (!round_.includes(me()))
        return "You join with the next deal";
    if (gameState != GameState::GamePlaying)
        return {};
    if (!round_.isUnpacked(me()))
        return "You are out of this round";
    return round_.turn() == me() ? QString() : "Waiting for " + nameOfActor(round_.turn().value_or(0));
}

QString TPManager::nameOfActor(int actor) const {
    const auto seat = seatOf(actor);
    return seat ? nameAt(*seat) : QString();
}
