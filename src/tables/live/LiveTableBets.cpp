// The player's chips at a live table.
#include "tables/live/LiveTable.h"

// CurrentCoinValue is a chip's index plus one, except that its floor of 2 stands for no chip. With
// five chips, a step of 1 up from 2 gives 3 and chooses index 2, and further steps stop at 5,
// index 4. std::clamp needs at least two chips in the design, as its lower bound must not exceed
// the upper.
void LiveTable::NextOrPreviousCoin(int t) {
    constexpr int none = 2;
    CurrentCoinValue = std::clamp<int>(CurrentCoinValue + t, none, design_.chips.size());
    chooseChip(CurrentCoinValue == none ? -1 : CurrentCoinValue - 1);
}

void LiveTable::placeBet(int position) {
    const bool chipChosen = selectedChip_ >= 0 || blankChipChosen_;
    if (!isBettingOpen() || !chipChosen || position < 0 || position >= design_.positions)
        return;
    // The blank chip leaves selectedChip_ at -1, for which value() gives 0, so it ends in the
    // message and not in a bet.
    const int value = design_.chips.value(selectedChip_);
    if (value == 0 || seats_.balance() < value) {
        emit message(insufficientBalance);
    } else if (isCapReached()) {
        emit message(capReached);
    } else if (CanBet(position)) {
        addBet({position, value});
        sendChip({position, value});
        rememberBets();
    }
}

void LiveTable::CancleBetBtnFunc() {
    if (!isBettingOpen())
        return;
    // setBets runs onBetsChanged, so a stake of 0 is sent to the room before the cancel message.
    setBets({});
    rpc(design_.cancelMessage, RpcTarget::All, rooms_.localActor());
    onCancelled();
}

void LiveTable::SetPreviousBet() {
    if (!canRepeat())
        return;
    // The balance must cover the whole list; otherwise nothing is placed and previousBet_ stays
    // for a later try.
    int total = 0;
    for (const Bet& bet : previousBet_)
        total += bet.value;
    if (seats_.balance() < total) {
        emit message(insufficientBalance);
        return;
    }
    // Cap and position are asked again for each chip, so a repeat can end up placed in part.
    for (const Bet& bet : std::exchange(previousBet_, {})) {
        if (isCapReached()) {
            emit message(capReached);
        } else if (CanBet(bet.position)) {
            addBet(bet);
            sendRepeatedChip(bet);
        }
    }
    DestroyPreviousBets();
}

void LiveTable::setLocked(bool locked) {
    if (std::exchange(locked_, locked) != locked)
        emit betsChanged();
}

bool LiveTable::hasChips() const {
    return decorated_ || std::ranges::any_of(seatStakes_, [](int stake) { return stake > 0; });
}

void LiveTable::onBetsChanged() {
    const int total = totalStake();
    seats_.setHeld(total);
    if (design_.stakeMessageActorFirst)
        rpc(design_.stakeMessage, RpcTarget::All, rooms_.localActor(), total);
    else
        rpc(design_.stakeMessage, RpcTarget::All, total, rooms_.localActor());
}

void LiveTable::rememberBets() {
    previousBet_ = bets();
    // Chips on positions 1, 3, 1 become 3, 1, 1, and those on one position keep their order.
    if (design_.repeatsBackwards)
        std::ranges::stable_sort(previousBet_, std::greater(), &Bet::position);
    previousBetOffered_ = false;
    emit betsChanged();
}

void LiveTable::DestroyPreviousBets() {
    previousBet_.clear();
    previousBetOffered_ = false;
    emit betsChanged();
}
