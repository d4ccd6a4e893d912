#include "rules/TeenPattiRound.h"

#include "rules/Invariant.h"

#include <climits>
#include <numeric>
#include <set>

namespace rules::teenpatti {

Round::Round(std::vector<int> players) : players_(players), unpacked_(std::move(players)) {
    CARDROOM_ASSERT(std::set(players_.begin(), players_.end()).size() == players_.size(),
                    "a round is dealt to distinct players");
}

bool Round::includes(int player) const {
    return std::ranges::count(players_, player) > 0;
}

int Round::positionOf(int player) const {
    const auto found = std::ranges::find(unpacked_, player);
    return found == unpacked_.end() ? -1 : static_cast<int>(found - unpacked_.begin());
}

void Round::pack(int player) {
    if (std::erase(unpacked_, player) > 0)
        packed_.push_back(player);
    checkPlayers();
}

void Round::checkPlayers() const {
    CARDROOM_ASSERT(unpacked_.size() + packed_.size() == players_.size(),
                    "each player of a round is either unpacked or packed");
    CARDROOM_ASSERT(!turn_ || unpacked_.empty() || includes(*turn_),
                    "the turn belongs to a player of the round");
}

void Round::DealCards(Random& random) {
    std::vector<Card> deck = standardDeck();
    random.shuffle(deck);
    const std::size_t count = unpacked_.size();
    CARDROOM_ASSERT(3 * count <= deck.size(), "one deck holds three cards for each player");
    for (std::size_t index = 0; index < count; ++index)
        hands_[unpacked_[index]] = {deck.at(index), deck.at(count + index), deck.at(2 * count + index)};
}

std::optional<Hand> Round::handOf(int player) const {
    const auto found = hands_.find(player);
    return found == hands_.end() ? std::nullopt : std::optional(found->second);
}

std::vector<int> Round::winners() const {
    std::vector<int> best;
    for (const int player : unpacked_) {
        if (!hands_.contains(player))
            continue;
        const auto order = best.empty() ? std::strong_ordering::equal
                                        : compareHands(hands_.at(player), hands_.at(best.front()));
        if (order > 0)
            best.clear();
        if (order >= 0)
            best.push_back(player);
    }
    return best;
}

void Round::setHand(int player, const Hand& hand) {
    CARDROOM_ASSERT(includes(player), "only a player of the round is dealt a hand");
    hands_[player] = hand;
}

void Round::setStake(int player, int total) {
    CARDROOM_ASSERT(includes(player), "only a player of the round has a stake in its pot");
    CARDROOM_ASSERT(total >= 0, "a stake is never below 0");
    stakes_[player] = total;
    CARDROOM_ASSERT(std::accumulate(stakes_.begin(), stakes_.end(), std::int64_t{0},
                                    [](std::int64_t sum, const auto& stake) { return sum + stake.second; }) <=
                        INT_MAX,
                    "a pot fits in an int");
}

int Round::stakeOf(int player) const {
    const auto found = stakes_.find(player);
    return found == stakes_.end() ? 0 : found->second;
}

int Round::pot() const {
    int sum = 0;
    for (const auto& [player, stake] : stakes_)
        sum += stake;
    return sum;
}

bool Round::passTurn() {
    const auto after = turn_ ? std::ranges::find(players_, *turn_) + 1 : players_.begin();
    const auto next = std::find_first_of(after, players_.end(), unpacked_.begin(), unpacked_.end());
    if (next != players_.end())
        turn_ = *next;
    else if (!unpacked_.empty())
        turn_ = unpacked_.front();
    CARDROOM_ASSERT(unpacked_.empty() || isUnpacked(*turn_), "a passed turn goes to an unpacked player");
    return next == players_.end();
}

std::vector<int> splitPot(int pot, int winnerCount) {
    CARDROOM_ASSERT(pot >= 0 && winnerCount >= 0, "a pot and its winners are never fewer than none");
    std::vector<int> shares;
    for (int index = 0; index < winnerCount; ++index)
        shares.push_back(pot / winnerCount + (index < pot % winnerCount ? 1 : 0));
    CARDROOM_ASSERT(shares.empty() || std::accumulate(shares.begin(), shares.end(), 0) == pot,
                    "the shares of a pot add up to it");
    return shares;
}

} // namespace rules::teenpatti
