// The show: a duel of hands between a seen player who is waiting and the seen player whose turn it is.
#include "lobby/sound/SoundManager.h"
#include "tables/teenpatti/CardPicker.h"
#include "tables/teenpatti/TPManager.h"

bool TPManager::canShow() const {
    return isPlaying() && IsISeen && round_.turn() != me() && round_.handOf(me()) && !isDuelling();
}

void TPManager::SendShowRequest() {
    if (!canShow())
        return;
    // RemotPlayerAcceptsRequest takes an answer only while this is set and clears it, so one
    // request leads to one duel at most.
    askedForShow_ = true;
    rpc("ReceiveShowRequest", RpcTarget::Others, round_.positionOf(*round_.turn()), me(),
        CardPicker::writeHand(*round_.handOf(me())));
    // A holder who has not seen its cards ignores the request, so the board says why no answer
    // comes.
    const auto seat = seatOf(*round_.turn());
    const bool holderIsBlind = seat && places_[*seat].status == "Blind";
    BoardText = holderIsBlind ? "A show needs both players to have seen" : "Show requested";
    emit changed();
}

// The cards sent must match the hand already recorded here for that actor. The first test keeps an
// actor without a hand from matching an empty result.
bool TPManager::holds(int actor, const QString& cards) const {
    return round_.handOf(actor) && round_.handOf(actor) == CardPicker::readHand(cards);
}

void TPManager::ReceiveShowRequest(int sender, int position, int requester, const QString& cards) {
    if (position < 0 || position >= seatCount || requester != sender)
        return drop("ReceiveShowRequest");
    // The request reaches all the others, so whoever is not the seen turn holder at that position
    // passes over it without a warning.
    if (!canAct() || !IsISeen || position != round_.positionOf(me()) || !round_.handOf(me()))
        return;
    if (!round_.isUnpacked(requester) || !seatOf(requester) || !holds(requester, cards))
        return drop("ReceiveShowRequest");
    requestoractornumber = requester;
    request_ = QString("Player %1 Request").arg(*seatOf(requester));
    requestTimer_.restart(clock_.after(3.3, [this] { declineShowRequest(); }));
    emit changed();
}

// Nothing is sent to the asker. The empty request_ is what makes a later press of the accept
// button do nothing.
void TPManager::declineShowRequest() {
    requestTimer_.cancel();
    request_.clear();
    emit changed();
}

void TPManager::AcceptShowReqBtn() {
    if (request_.isEmpty() || !canAct())
        return;
    declineShowRequest();
    rpc("RemotPlayerAcceptsRequest", RpcTarget::Others, requestoractornumber, me(),
        CardPicker::writeHand(*round_.handOf(me())));
    displays_.start(duel(requestoractornumber, true));
}

void TPManager::RemotPlayerAcceptsRequest(int sender, int requester, int acceptor, const QString& cards) {
    if (requester != me())
        return;
    if (acceptor != sender || !askedForShow_ || !isPlaying() || !holds(acceptor, cards))
        return drop("RemotPlayerAcceptsRequest");
    askedForShow_ = false;
    displays_.start(duel(acceptor, false));
}

// Runs on both duellists' tables with the hands swapped, and each table acts only for its own
// player. If the asker's hand is better, the acceptor drops out and the turn goes on with it; if
// the acceptor's is better, the asker drops out and the acceptor, who holds the turn, plays
// Chaal(1). On equal hands nobody drops out and the acceptor still stakes.
Task TPManager::duel(int opponent, bool accepted) {
    // Copied before the wait, since round_ can be replaced meanwhile.
    const rules::teenpatti::Hand mine = *round_.handOf(me());
    const rules::teenpatti::Hand theirs = *round_.handOf(opponent);
    leftsidevscards = ShownHand(mine, nameOfActor(me()));
    rightsidevscards = ShownHand(theirs, nameOfActor(opponent));
    services_.sounds.VS_audio.play();
    emit changed();

    // Nobody can move during a duel, so a turn clock that runs out meanwhile stakes nothing.
    co_await clock_.seconds(2);
    leftsidevscards = rightsidevscards = {};
    emit changed();
    if (rules::teenpatti::compareHands(mine, theirs) >= 0) {
        rpc("UpdateMassage", RpcTarget::All, duelMessage);
        if (accepted)
            Chaal(1);
    } else if (isPlaying()) {
        dropOut(me());
    }
}
