/*
 * Moves a Rummy round through its phases and turns the player's controls into moves. A control
 * checks whether the move is allowed and calls a send method; the matching apply method then puts
 * the move to round_ and, if it is accepted, updates the view and the turn. enter() checks the
 * order of phases, restarts the time count, ends the turn clock and blocks dragging unless it is
 * the local player's turn. The timed parts are coroutines held by sequence_ and turnClock_.
 */
#include "tables/rummy/RummyTable.h"

#include "lobby/sound/SoundManager.h"
#include "platform/Log.h"
#include "rules/Invariant.h"

using rules::RummyRound;

RummyTable::RummyTable(Services& services, const QString& name, int seatCount,
                       SeatManager::FreeSeats freeSeats)
    : Table(services, name, "Rummy/RummyView", rules::rowOf(Games::Rummy).usageTag),
      playermanager(services, seatCount, freeSeats) {
    connect(&hand_, &RummyHand::changed, this, &RummyTable::changed);
    connect(&hand_, &RummyHand::cardTouched, &services.sounds.cardShuffle, &AudioSource::play);
}

void RummyTable::onLeaving() {
    InitCards();
}

bool RummyTable::canFollow(Phase from, Phase to) {
    switch (to) {
    case Phase::Waiting:
        return true;
    case Phase::Staking:
        return from == Phase::Waiting;
    case Phase::Dealing:
        return from == Phase::Staking;
    case Phase::Dealt:
        return from == Phase::Dealing;
    case Phase::Playing:
        // Playing follows itself, because each turn enters it anew to restart the clock.
        return from == Phase::Dealt || from == Phase::Playing;
    case Phase::Gathering:
        return from == Phase::Dealt || from == Phase::Playing;
    case Phase::Result:
        return from == Phase::Gathering;
    case Phase::Judged:
        return from == Phase::Result;
    case Phase::Banner:
        return from > Phase::Waiting && from < Phase::Banner;
    }
    return false;
}

void RummyTable::enter(Phase phase) {
    CARDROOM_ASSERT(canFollow(phase_, phase), "a Rummy round goes from phase to phase in their order");
    // Whoever is dealt in has paid the entry, which stays in the pot until it is collected after the result.
    const bool dealtIn = round_ && std::ranges::count(round_->players(), localPlayer()) > 0;
    // collect clears entryPaid_, so after it only Banner or Waiting may be entered in this round.
    CARDROOM_ASSERT(phase < Phase::Dealing || phase > Phase::Judged || !dealtIn || entryPaid_,
                    "a player who is dealt in has paid its entry, and has not collected yet");
    phase_ = phase;
    phaseStartSeconds_ = clock_.nowSeconds();
    turnClock_.cancel();
    hand_.setBlocked(!isLocalTurn());
    if (phase != Phase::Result && !std::exchange(results_, {}).isEmpty())
        emit resultsChanged();
    emit changed();
    emit clockChanged();
}

void RummyTable::InitCards() {
    sequence_.cancel();
    entryPaid_ = false;
    // The phase changes while round_ still exists, since isPlaying reads round_ during Playing and
    // a slot on changed may ask for it. hand_.clear() then sends the signal that reports the
    // emptied table.
    enter(Phase::Waiting);
    round_.reset();
    playerHand.clear();
    undealt_ = 0;
    hand_.clear();
}

void RummyTable::reseat() {
    playermanager.SetPlayersPosition();
    emit changed();
}

Async<bool> RummyTable::payEntry() {
    // Should the sequence end before the entry is known to have landed, the stake gives it back.
    Stake stake = playermanager.CraditOrDebitMoney(entry(), false);
    const Pending<bool> answer = stake.landed();
    entryPaid_ = co_await answer;
    if (entryPaid_)
        stake.keep();
    else
        leaveWith("Your entry could not be taken, so you were not dealt in.");
    co_return entryPaid_;
}

bool RummyTable::staysForNextRound() {
    if (playermanager.balance() < entry())
        leaveWith(QString("You need %1 coins for another round.").arg(entry()));
    return isShown();
}

void RummyTable::leaveWith(const QString& message) {
    services_.carryover.message = message;
    LeaveGame();
}

Task RummyTable::DistributionAnimation(RummyRound round) {
    // The hand must be empty and the local player must be one of the round's players: its cards
    // then land in places 0 upwards, the numbers that are turned up below.
    round_ = round;
    undealt_ = static_cast<int>(round.players().size()) * RummyRound::cardperplayer + 1;
    enter(Phase::Dealing);
    logInfo("CARD IS DISRIBUTING");
    for (int pass = 0; pass < RummyRound::cardperplayer; ++pass) {
        for (const int player : round.players()) {
            --undealt_;
            services_.sounds.cardShuffle.play();
            if (const auto seat = seatOf(player))
                emit cardTaken(*seat, {});
            if (player == localPlayer())
                hand_.add(round.hand(player)[pass], false);
            co_await clock_.seconds(0.05);
        }
    }
    undealt_ = 0;
    emit changed();
    emit cardOpened(-1);
    co_await clock_.seconds(0.05);

    for (int place = 0; place < RummyRound::cardperplayer; ++place) {
        hand_.turnUp(place);
        co_await clock_.seconds(0.1);
    }
    co_await clock_.seconds(1);
    enter(Phase::Dealt);
}

void RummyTable::skipDealing() {
    if (phase_ != Phase::Dealing)
        return;
    // This also drops whatever the sequence had planned after the deal, so the caller has to go on
    // from Dealt itself.
    sequence_.cancel();
    undealt_ = 0;
    // With 5 cards already given, places 0 to 4 are turned up and the rest are added face up from
    // index 5 of the dealt hand.
    const int shown = static_cast<int>(rules::allCards(hand_.groups()).size());
    for (int place = 0; place < RummyRound::cardperplayer; ++place) {
        if (place < shown)
            hand_.turnUp(place);
        else
            hand_.add(round_->hand(localPlayer())[place], true);
    }
    enter(Phase::Dealt);
}

void RummyTable::startTurn() {
    enter(Phase::Playing);
    turnClock_.start(runTurnClock());
    // Comes last because it may enter another phase, as the bot table does when one player is
    // left, and that has to cancel the clock just started.
    onTurnStarted();
}

Task RummyTable::runTurnClock() {
    while (turnLeft() > 0) {
        co_await clock_.nextFrame();
        emit clockChanged();
    }
    // turnLeft is also 0 once packing leaves a single player, but isLocalTurn is false then, so
    // nobody is timed out.
    if (isLocalTurn())
        timeOut();
}

void RummyTable::timeOut() {
    hand_.Revert_to_parents();
    // Chosen before the draw, so that a card the player has not seen is not thrown away.
    const int place = hand_.GetLastGroupCard();
    // Does nothing if the player has drawn already. The chosen place stays right after a draw, as
    // no card changes its number, but the discard goes ahead only if the draw has been applied by
    // then.
    GetCardFromTableBtn(false);
    discard(place);
}

void RummyTable::GetCardFromTableBtn(bool IsVisible) {
    if (mayDraw() && !(IsVisible && round_->visiblecardpile().empty()))
        sendDraw(IsVisible);
}

void RummyTable::SendCardToTableBtn() {
    const std::vector<int>& selected = hand_.CurrentSelectedCards();
    if (mayDiscard())
        discard(selected.size() == 1 ? selected.front() : hand_.GetLastGroupCard());
}

void RummyTable::LocalPlayerSendCardToTableByMouseGrag() {
    if (hand_.draggedPlace() >= 0)
        discard(hand_.draggedPlace());
    // After a discard the drag is already over and this does nothing; a refused card goes back to
    // its group.
    hand_.Revert_to_parents();
}

void RummyTable::discard(int place) {
    if (!mayDiscard())
        return;
    // Sent while the card still has its place, so that the view can find it. The card leaves hand_
    // here and not in applyDiscard, whereas applyDraw adds a drawn card itself.
    emit cardLeavingHand(place);
    sendDiscard(hand_.take(place));
}

void RummyTable::Pack() {
    if (mayPack())
        sendPack();
}

void RummyTable::FinishBtn() {
    if (mayDeclare())
        sendDeclaration();
}

void RummyTable::OpenOrCloseRummyPopUpPanel(bool isopen) {
    popUpShown_ = isopen;
    emit changed();
}

bool RummyTable::applyDraw(int player, bool fromOpenPile) {
    const auto card = round_->draw(player, fromOpenPile);
    if (!card)
        return false;
    services_.sounds.cardShuffle.play();
    if (const auto seat = seatOf(player))
        emit cardTaken(*seat, fromOpenPile ? faceOf(*card) : QString());
    if (player == localPlayer())
        hand_.add(*card, true);
    // Any player's draw clears the selection, and the changed signal this sends also reports the
    // new state of the piles.
    hand_.DeselectAllSelectedCards();
    return true;
}

bool RummyTable::applyDiscard(int player, rules::RummyCard card) {
    if (!round_->discard(player, card))
        return false;
    services_.sounds.cardShuffle.play();
    emit changed();
    emit cardOpened(seatOf(player).value_or(-1));
    // A discard applied once Gathering has begun starts no turn, as Playing cannot follow that
    // phase.
    if (phase_ == Phase::Playing)
        startTurn();
    return true;
}

bool RummyTable::applyPack(int player) {
    // Read before the pack, which may pass the turn on. When one of three players packs out of
    // turn, the holder's clock runs on; when one of two does, startTurn is called so that
    // onTurnStarted sees the single player left.
    const bool heldTurn = round_->turnHolder() == player;
    if (!round_->pack(player))
        return false;
    emit changed();
    if (phase_ == Phase::Playing && (heldTurn || !isPlaying()))
        startTurn();
    return true;
}

Task RummyTable::showResult(std::vector<rules::ShownHand> hands, std::optional<int> winner) {
    hand_.DeselectAllSelectedCards();
    for (const rules::ShownHand& hand : hands)
        results_.insert(hand.player == localPlayer() ? 0 : results_.size(),
                        resultRow(hand, hand.player == winner));
    emit resultsChanged();
    enter(Phase::Result);
    co_await clock_.seconds(4);
    enter(Phase::Judged);
}

bool RummyTable::collect(std::optional<int> winner, bool announcedHere, const std::vector<int>& others) {
    // The flag falls whatever the outcome, so a round pays at most once. No winner counts as the
    // local player, who gets the entry back; if player 2 won, player 1 gets nothing.
    if (!std::exchange(entryPaid_, false) || winner.value_or(localPlayer()) != localPlayer())
        return false;
    if (announcedHere)
        collectOwnAnnouncedWin(winner ? pot() : entry(), resultShare(), others);
    else
        playermanager.CraditOrDebitMoney(winner ? pot() : entry(), true);
    return true;
}

Task RummyTable::showBanner(std::optional<int> winner) {
    // Filled before Banner is entered. The seat is -1 when nobody won or the winner no longer has
    // one.
    banner_ = {{"name", winner ? nameOf(*winner) : QString()},
               {"won", winner.has_value()},
               {"bot", winner && isBot(*winner)},
               {"seat", winner ? seatOf(*winner).value_or(-1) : -1},
               {"pot", pot()}};
    emit bannerChanged();
    if (winner == localPlayer())
        services_.sounds.winSound.play();
    enter(Phase::Banner);
    co_await clock_.seconds(2);
}
