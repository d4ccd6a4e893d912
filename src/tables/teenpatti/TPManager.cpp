#include "tables/teenpatti/TPManager.h"

#include "lobby/shell/UIManager.h"
#include "platform/Log.h"

namespace {

/// Of a call that reached a leaver after its table stopped listening: what a player's word of its stake adds
/// to the stake `counted` so far, once the master has called for the round's boots. The word gives the
/// player's whole stake in the round.
int lateStake(const RoomCall& call, std::map<int, int>& counted, bool bootsCalled) {
    const auto actor = asInt(at(call.arguments, 1));
    const auto bet = asInt(at(call.arguments, 2));
    if (!bootsCalled || call.name != "UpdatePlayerStateText" || actor != call.sender ||
        !counted.contains(call.sender) || !bet || *bet <= counted[call.sender] ||
        *bet > TPManager::largestStake)
        return 0;
    return *bet - std::exchange(counted[call.sender], *bet);
}

} // namespace

TPManager::TPManager(Services& services)
    : TeenPattiTable(services, "TeenPattiPanel", "TeenPatti/OnlineTableView", SeatManager::FreeSeats::Empty) {
    handleDealerMessages();
    handlePlayerMessages();
}

void TPManager::onOpened() {
    localActor_ = rooms_.localActor();
    seats_.SetPlayersPosition();
    Init();
    enter(GameState::WaitForPlayer);
    scope_.start(leaveWhenSilent());
    scope_.start(keepWatch());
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

/// Whoever leaves, the master included, leaves the stake in the pot: the round goes on without them.
void TPManager::onLeaving() {
    if (rooms_.inRoom()) {
        if ((isPotOpen() || gameState == GameState::CoinCollecting) && round_.includes(me())) {
            settleIfLast();
            // Should the leave die with the connection, the others count this player in the room, and it
            // may be the one in line to give back the stakes of those who left.
            if (rooms_.keepsRecord())
                giveBackLeaversIfRoomEnds(roundStakes());
        } else {
            settleLateDealAsLast();
            // Only a pot that this client paid out, and no round still going on without it.
            giveBackLateStakesAfterLeave();
        }
        stakesLeftInPot();
    }
    for (const Unacknowledged& entry : std::exchange(unacknowledged_, {}))
        if (!wentLastOfRound(entry.winner, entry.players))
            leaveWinUnacknowledged(entry.win, entry.winner, entry.call);
    leaving_.cancel();
    stopRound();
    logInfo("Room Lefted");
}

std::vector<Table::RoundStake> TPManager::roundStakes() const {
    std::vector<RoundStake> stakes;
    for (const auto& [actor, code] : codes_)
        stakes.push_back({actor, code, round_.stakeOf(actor)});
    return stakes;
}

/// By the seats, which still show who was in the room when the connection to it dropped.
std::vector<int> TPManager::othersOfRoundSeated() const {
    std::vector<int> others;
    for (const auto& [actor, code] : codes_)
        if (actor != me() && seatOf(actor))
            others.push_back(actor);
    return others;
}

/// Nobody else of the round may be left to settle it, so the player who goes pays the winner on the way
/// out, should it be the last. Those whom it still sees seated may have left in the same moment; if the
/// room service saw them go first, they left the pot to this player, as the last one standing. Once the
/// last turn is over, the hands stand, and the pot goes to the best of them whoever leaves.
void TPManager::settleIfLast() {
    const std::vector<int> others = othersOfRoundSeated();
    const int winner = others.empty() || awaitsPayOut() ? DetermineWinner() : me();
    const int pot = round_.pot();
    const auto code = codes_.find(winner);
    if (standing()) {
        if (code != codes_.end())
            settleAsLast({code->second, pot, TransactionActions::credit}, others, true);
        return;
    }
    logInfo(QString("The last player of the round leaves and pays %1 to %2%3.")
                .arg(pot)
                .arg(winner)
                .arg(others.empty() ? "" : ", should the others have left first"));
    if (code == codes_.end())
        return;
    settleAsLast({code->second, pot, TransactionActions::credit}, others, true);
    if (others.empty() && rooms_.inRoom())
        return potSettled(true);
    // A stake of one who left first may have been passed on to this client after it had left; the winner
    // stands, and the pot holds the stake all the same. But a pay-out passed on to it means that the round
    // was settled before its leave arrived, and then it takes only a win of its own, which nobody was left to
    // pay.
    std::map<int, int> counted;
    for (const auto& [actor, ignored] : codes_)
        counted[actor] = round_.stakeOf(actor);
    const auto mine = codes_.find(me());
    settleLateCallsAsLast(
        others,
        [counted, me = me(), own = mine == codes_.end() ? QString() : mine->second, winner = code->second,
         bootsCalled = gameState != GameState::CoinCollecting](const std::vector<RoomCall>& late) mutable {
            int more = 0;
            for (const RoomCall& call : late) {
                // Before the master calls for the boots, no stake is of this round.
                bootsCalled = bootsCalled || call.name == "CoinsWithAnim";
                if (call.name == "AddWiningMoneytoServer") {
                    const auto paid = asInt(at(call.arguments, 0));
                    const auto amount = asInt(at(call.arguments, 1));
                    CoinClient::LateSettlement settlement{.settledBefore = true};
                    if (paid == me && !own.isEmpty() && amount && isPot(*amount))
                        settlement.moves = {{own, *amount, TransactionActions::credit}};
                    return settlement;
                }
                more += lateStake(call, counted, bootsCalled);
            }
            CoinClient::LateSettlement settlement;
            if (more > 0)
                settlement.moves = {{winner, more, TransactionActions::credit}};
            return settlement;
        });
}

/// A stake that reaches the room after the pot this client paid, while its leave is on its way, reaches
/// this client only once its table stopped listening, and its holder takes it for counted, since it was
/// passed on before this client went. As `giveBackLateStake` does, this client gives it back.
void TPManager::giveBackLateStakesAfterLeave() {
    if (paidStakes_.empty())
        return;
    settleLateCalls([counted = paidStakes_, codes = codes_](const std::vector<RoomCall>& late) mutable {
        std::map<int, int> more;
        for (const RoomCall& call : late) {
            // The boots of a round dealt since, by a master that took over, are in that round's pot.
            if (call.name == "CoinsWithAnim")
                break;
            more[call.sender] += lateStake(call, counted, true);
        }
        CoinClient::LateSettlement settlement;
        for (const auto& [actor, amount] : more)
            if (const auto code = codes.find(actor); amount > 0 && code != codes.end()) {
                logInfo(QString("A stake of %1 from %2 came in after its round was paid, and goes back.")
                            .arg(amount)
                            .arg(actor));
                settlement.moves.push_back({code->second, amount, TransactionActions::credit});
            }
        return settlement;
    });
}

/// A player that holds no round of its own may have been dealt into the next one while its leave was on its
/// way: the master's list of that round's players, its call for the boots and the others' boots reach this
/// client only after its table stopped listening. Should it have gone last of that round, it stands alone in
/// it, and those boots are its pot; unless the round's pay-out came before its leave arrived.
void TPManager::settleLateDealAsLast() {
    std::vector<int> others;
    for (int seat = 0; seat < seatCount; ++seat)
        if (const auto actor = seats_.player(seat).actorNumber; actor && *actor != me())
            others.push_back(*actor);
    settleLateCallsAsLast(others, [me = me(), master = rooms_.masterActor(),
                                   own = rooms_.nickName()](const std::vector<RoomCall>& late) {
        std::map<int, int> counted;
        bool bootsCalled = false;
        int more = 0;
        for (const RoomCall& call : late) {
            const bool fromMaster = call.sender == master || call.byMaster;
            if (call.name == "GetNonPackPlayerList" && fromMaster) {
                const auto players =
                    decode<std::vector<int>>(parseJson(asText(at(call.arguments, 0)).toUtf8()));
                counted.clear();
                bootsCalled = false;
                more = 0;
                if (players && std::ranges::count(*players, me) > 0 && std::ssize(*players) <= seatCount)
                    for (const int actor : *players)
                        counted[actor] = 0;
                continue;
            }
            if (!counted.contains(me))
                continue;
            if (call.name == "AddWiningMoneytoServer")
                return CoinClient::LateSettlement{.settledBefore = true};
            bootsCalled = bootsCalled || (call.name == "CoinsWithAnim" && fromMaster);
            more += lateStake(call, counted, bootsCalled);
        }
        CoinClient::LateSettlement settlement;
        if (more > 0 && !own.isEmpty())
            settlement.moves = {{own, more, TransactionActions::credit}};
        return settlement;
    });
}

void TPManager::potSettled(bool paidHere, int payer) {
    CurrentMyTotalBet = 0;
    if (paidHere)
        potClosed();
    else
        potPaidElsewhere(payer);
}

/// A member who came in during a round knows nothing of it, so it hands the role on to the member who has
/// been in the room longest, who played in the round if anyone still here did.
void TPManager::onMasterChanged() {
    if (!rooms_.isMaster() || !round_.isEmpty())
        return;
    const auto oldest = std::ranges::min(rooms_.members(), {}, &RoomMember::actorNumber);
    if (oldest.actorNumber < me())
        rooms_.setMaster(oldest.actorNumber);
}

/// Nobody can tell from here whether the round goes on. It does unless the room service itself restarted, and
/// only then do the stakes go back: the local player's own were filed as they went in. But when nobody else
/// of the round was left, nobody else can settle it.
void TPManager::settleAsIfLost() {
    // Leaving files the wins that this client announced and nobody acknowledged, and an app killed in the
    // room leaves them behind all the same: the service tells of a winner that came back before the word of
    // its win reached it, which this table would have heard of.
    if (standing())
        for (const Unacknowledged& entry : unacknowledged_)
            if (othersOfRoundRemain(entry.winner, entry.players))
                leaveWinUnacknowledged(entry.win, entry.winner, entry.call);
    // While the boots are collected the master's pot may be open already, its call still on its way here.
    if ((!isPotOpen() && gameState != GameState::CoinCollecting) || !round_.includes(me())) {
        if (!standing())
            settleLateDealAsLast();
        return;
    }
    settleIfLast();
    giveBackLeaversIfRoomEnds(roundStakes());
    // The pay-out names its winner and the pot, as the master counted it.
    claimResult(resultShare());
}

void TPManager::onMemberEntered(const RoomMember& member) {
    logInfo(member.nickName + "ENTERED IN ROOM");
    seats_.SetNewPlayer(member);
}

void TPManager::onMemberLeft(const RoomMember& member) {
    if (const auto seat = seats_.removePlayer(member.actorNumber))
        places_[*seat] = {};
    const bool heldTurn = gameState == GameState::GamePlaying && round_.turn() == member.actorNumber;
    const int position = round_.positionOf(member.actorNumber);
    removeFromRound(member.actorNumber);
    if (heldTurn)
        announce("NextPlayerTurn", position);
    payIfUnacknowledged(member.actorNumber);
}

/// The new master carries the round on by itself, so the call is only logged.
void TPManager::ChangeMaterCall(int sender) {
    logInfo(QString("ChangeMaterCall from %1, new master %2 = %3")
                .arg(sender)
                .arg(me())
                .arg(rooms_.isMaster() ? "True" : "False"));
}

void TPManager::stopRound() {
    for (Scope* scope : {&dealer_, &turnClock_, &staking_, &requestTimer_, &displays_})
        scope->cancel();
    paying_ = askedForShow_ = false;
    dealtSeconds_.reset();
    leftsidevscards = rightsidevscards = winnercards = {};
    request_.clear();
    hideClock();
}

void TPManager::Init() {
    places_.fill({});
    BoardText.clear();
    TotalTableMoney = 0;
    // A pot still open here was paid or given up by the master, which may not have heard every stake.
    potSettled(false);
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
