#include "rules/RummyRound.h"

#include <algorithm>

namespace rules {
namespace {

RummyCard takeTop(RummyCards& pile) {
    const RummyCard card = pile.back();
    pile.pop_back();
    return card;
}

} // namespace

RummyRound::RummyRound(const RummyCards& deck, std::vector<int> players)
    : players_(std::move(players)), rotation_(players_), closed_(deck.rbegin(), deck.rend()) {
    assert(deck.size() > players_.size() * cardperplayer);
    for (int pass = 0; pass < cardperplayer; ++pass)
        for (const int player : players_)
            hands_[player].push_back(takeTop(closed_));
    open_.push_back(takeTop(closed_));
}

int RummyRound::turnIndex(int player) const {
    const auto found = std::ranges::find(rotation_, player);
    return found == rotation_.end() ? -1 : static_cast<int>(found - rotation_.begin());
}

std::optional<int> RummyRound::turnHolder() const {
    for (std::size_t step = 0; step < players_.size(); ++step)
        if (const int player = players_[(turnFrom_ + step) % players_.size()]; turnIndex(player) >= 0)
            return player;
    return std::nullopt;
}

std::optional<RummyCard> RummyRound::draw(int player, bool fromOpenPile) {
    RummyCards& pile = fromOpenPile ? open_ : closed_;
    if (player != turnHolder() || IsCardrecived() || pile.empty())
        return std::nullopt;
    const RummyCard card = takeTop(pile);
    hands_[player].push_back(card);
    drawer_ = player;
    if (closed_.empty() && !open_.empty()) {
        closed_.assign(open_.rbegin() + 1, open_.rend());
        open_.erase(open_.begin(), open_.end() - 1);
    }
    return card;
}

bool RummyRound::discard(int player, RummyCard card) {
    if (player != turnHolder() || !IsCardrecived())
        return false;
    RummyCards& hand = hands_[player];
    const auto found = std::ranges::find(hand, card);
    if (found == hand.end())
        return false;
    hand.erase(found);
    open_.push_back(card);
    drawer_.reset();
    turnFrom_ = std::ranges::find(players_, player) - players_.begin() + 1;
    return true;
}

bool RummyRound::pack(int player) {
    return std::erase(rotation_, player) > 0;
}

} // namespace rules
