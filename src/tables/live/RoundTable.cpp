/*
 * Keeps the state of one betting round and signals its changes, while subclasses decide when they
 * happen. They move the round on through enterPhase, which reaches their onPhase only when the
 * phase really changes. Chips go through addBet into setBets, which checks the whole list, stores
 * it, runs onBetsChanged and then signals the view. Stakes and winner are worked out on demand
 * from the stored bets and returns, so there is no second copy to keep in step.
 */
#include "tables/live/RoundTable.h"

#include "rules/Invariant.h"

RoundTable::RoundTable(Services& services, const QString& name, const QString& view, Timetypes usageTag,
                       Counter counter, QList<int> chips, int positions)
    : Table(services, name, view, usageTag), counter_(counter), chips_(std::move(chips)),
      positions_(positions) {}

void RoundTable::SetCoin(int t) {
    if (t >= 0 && t <= chips_.size())
        chooseChip(t - 1);
}

void RoundTable::chooseChip(int index) {
    selectedChip_ = index;
    blankChipChosen_ = false;
    emit betsChanged();
}

void RoundTable::enterPhase(Phase phase) {
    const Phase before = std::exchange(phase_, phase);
    if (phase == before)
        return;
    CARDROOM_ASSERT(counter_ == Counter::Server || follows(before, phase),
                    "a local count steps from lead-in to betting to closed and back to lead-in");
    onPhase(before);
}

void RoundTable::addBet(Bet bet) {
    std::vector<Bet> bets = bets_;
    bets.push_back(bet);
    setBets(std::move(bets));
}

void RoundTable::setBets(std::vector<Bet> bets) {
    // The sum is taken before `bets` is moved away, and the assert below holds it against the
    // total by position.
    int sum = 0;
    for (const Bet& bet : bets) {
        CARDROOM_ASSERT(bet.position >= 0 && bet.position < positions_ && bet.value >= 0,
                        "a bet stands on one of the table's positions, with a chip of some value");
        sum += bet.value;
    }
    bets_ = std::move(bets);
    // The stakes on show are those of the chips on the table.
    CARDROOM_ASSERT(totalStake() == sum, "the stakes on show are the sum of the bets");
    onBetsChanged();
    emit betsChanged();
}

rules::Stakes RoundTable::stakes() const {
    // At a table of two positions, bets of 10 on 0, 25 on 1 and 10 on 0 again give {20, 25}.
    rules::Stakes stakes(positions_);
    for (const Bet& bet : bets_)
        stakes[bet.position] += bet.value;
    return stakes;
}

QList<int> RoundTable::stakeList() const {
    const rules::Stakes list = stakes();
    return {list.begin(), list.end()};
}

int RoundTable::winner() const {
    const auto paid = [](int coinReturn) { return coinReturn > 0; };
    // Returns of {0, 2} give position 1, while {2, 2}, {0, 0} and an empty list give -1.
    if (std::ranges::count_if(returns_, paid) != 1)
        return -1;
    return static_cast<int>(std::ranges::find_if(returns_, paid) - returns_.begin());
}

void RoundTable::showReturns(rules::Returns returns) {
    returns_ = std::move(returns);
    emit roundChanged();
}

void RoundTable::setBoardText(const QString& text) {
    boardText_ = text;
    emit roundChanged();
}

void RoundTable::setClock(int value, double fill) {
    clockValue_ = value;
    clockFill_ = fill;
    emit clockChanged();
}

void RoundTable::setFlashing(bool flashing) {
    flashing_ = flashing;
    emit roundChanged();
}
