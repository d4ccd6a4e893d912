#include "rules/TeenPattiRound.h"

namespace rules::teenpatti {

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
}

void Round::DealCards(Random& random) {
    std::vector<Card> deck = standardDeck();
    random.shuffle(deck);
    const std::size_t count = unpacked_.size();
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
    return next == players_.end();
}

std::vector<int> splitPot(int pot, int winnerCount) {
    std::vector<int> shares;
    for (int index = 0; index < winnerCount; ++index)
        shares.push_back(pot / winnerCount + (index < pot % winnerCount ? 1 : 0));
    return shares;
}

} // namespace rules::teenpatti
