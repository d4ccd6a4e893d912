// The turns of an online round, and the local player's stakes.
#include "tables/teenpatti/TPManager.h"

namespace {

/// How long after its clock the master waits for a turn holder whose app has gone silent.
constexpr double graceSeconds = 10;

} // namespace

void TPManager::NextPlayerTurn(int sender, int position) {
    if (position < 0 || position > seatCount)
        return drop("NextPlayerTurn");
    if (gameState == GameState::GameStart && sender == rooms_.masterActor() && !round_.isEmpty()) {
        enter(GameState::GamePlaying);
        BoardText.clear();
        passTurn();
    } else if (gameState == GameState::GamePlaying && round_.turn() == sender && holderHasStaked_) {
        passTurn();
    }
    // After a pack or a leave the turn has moved already, with the removal.
}

void TPManager::passTurn() {
    holderHasStaked_ = false;
    declineShowRequest();
    const bool cycleComplete = round_.passTurn();
    if (round_.unpacked().size() < 2 || (cycleComplete && round_.pot() > potLimit()))
        endRound();
    else
        turnClock_.restart(watchTurn(*round_.turn()));
}

Task TPManager::watchTurn(int actor) {
    co_await runClock(seatOf(actor).value_or(-1), maxclocktime);
    if (actor == me())
        Chaal(1);
    co_await clock_.seconds(graceSeconds);
    if (rooms_.isMaster())
        dropOut(actor);
}

/// Once the last turn is over, the hands that are still in stand, whoever leaves.
void TPManager::removeFromRound(int actor) {
    if (round_.isUnpacked(actor) && !awaitsPayOut() && gameState != GameState::GameRestart) {
        round_.pack(actor);
        if (const auto seat = seatOf(actor))
            places_[*seat].packed = true;
        if (actor == me())
            staking_.cancel();
        if (actor == requestoractornumber)
            declineShowRequest();
        if (gameState == GameState::GamePlaying && (round_.turn() == actor || round_.unpacked().size() < 2))
            passTurn();
    }
    emit changed();
}

void TPManager::endRound() {
    enter(GameState::GameComplete);
    turnClock_.cancel();
    staking_.cancel();
    declineShowRequest();
    hideClock();
    if (round_.includes(me()))
        rpc("UpdateMassage", RpcTarget::All, limitMessage);
}

bool TPManager::canAct() const {
    return isPlaying() && round_.turn() == me() && !paying_ && !isDuelling();
}

void TPManager::Blind(int mul) {
    if (canAct() && !IsISeen && (mul == 1 || mul == 2))
        staking_.restart(stake(true, mul * CurrentBlindAmount));
}

void TPManager::Chaal(int mul) {
    if (canAct() && (mul == 1 || mul == 2))
        staking_.restart(stake(false, mul * CurrentChaalAmount));
}

Task TPManager::payBoot() {
    co_await clock_.seconds(2);
    const bool paid = co_await pay(boot());
    // Whoever is dealt in has paid the boot.
    if (!paid) {
        leaveForLackOf(boot());
        co_return;
    }
    rpc("UpdateBlindAndChaalAmount", RpcTarget::All, CurrentBlindAmount, CurrentChaalAmount,
        round_.pot() + boot());
    sendState("Blind");
    stakeAnnounced(boot());
}

Task TPManager::stake(bool blind, int amount) {
    declineShowRequest();
    const bool paid = co_await pay(amount);
    if (!paid && amount > seats_.balance()) {
        leaveForLackOf(amount);
        co_return;
    }
    if (!paid) {
        // No coin was taken, so the turn is still to be played.
        BoardText = "The stake did not go through. Try again.";
        emit changed();
        co_return;
    }
    rpc("UpdateBlindAndChaalAmount", RpcTarget::All, blind ? amount : CurrentBlindAmount,
        blind ? CurrentChaalAmount : amount, round_.pot() + amount);
    sendState(blind ? "Blind" : "Chaal");
    stakeAnnounced(amount);
    rpc("AnimateCoins", RpcTarget::All, me());
    rpc("NextPlayerTurn", RpcTarget::All, round_.positionOf(me()) + 1);
}

Async<bool> TPManager::pay(int amount) {
    paying_ = true;
    emit changed();
    const bool paid = co_await debit(amount);
    paying_ = false;
    if (paid) {
        CurrentMyTotalBet += amount;
        giveBackIfRoomEnds(rooms_.nickName(), amount);
    }
    emit changed();
    co_return paid;
}

void TPManager::See() {
    if (!canAct() || IsISeen)
        return;
    IsISeen = true;
    reveal(me());
    sendState("Seen");
}

void TPManager::Pack() {
    if (!canAct())
        return;
    const int position = round_.positionOf(me());
    rpc("RemovePackPlayerFrom", RpcTarget::All, me(), rooms_.nickName());
    sendState("Pack");
    rpc("NextPlayerTurn", RpcTarget::All, position);
}

void TPManager::dropOut(int actor) {
    const RoomMember* member = rooms_.member(actor);
    const int position = round_.positionOf(actor);
    const bool heldTurn = round_.turn() == actor;
    rpc("RemovePackPlayerFrom", RpcTarget::All, actor, member ? member->nickName : QString());
    if (heldTurn)
        rpc("NextPlayerTurn", RpcTarget::All, position);
}

/// The total that it carries is what the other tables count of the local player's stake.
void TPManager::sendState(const QString& state) {
    rpc("UpdatePlayerStateText", RpcTarget::All, state, me(), CurrentMyTotalBet);
}
