#include "rules/RummyRound.h"

#include "rules/Invariant.h"

#include <algorithm>
#include <set>

namespace rules {
namespace {

RummyCard takeTop(RummyCards& pile) {
    const RummyCard card = pile.back();
    pile.pop_back();
    return card;
}

} // namespace

RummyRound::RummyRound(const RummyCards& deck, std::vector<int> players)
    : players_(std::move(players)), rotation_(players_), closed_(deck.rbegin(), deck.rend()),
      deckSize_(deck.size()) {
    CARDROOM_ASSERT(deck.size() > players_.size() * cardperplayer,
                    "the deck holds every hand and an open card");
    CARDROOM_ASSERT(std::set(players_.begin(), players_.end()).size() == players_.size(),
                    "a round is dealt to distinct players");
    for (int pass = 0; pass < cardperplayer; ++pass)
        for (const int player : players_)
            hands_[player].push_back(takeTop(closed_));
    open_.push_back(takeTop(closed_));
    checkCards();
}

void RummyRound::checkCards() const {
    std::size_t cards = closed_.size() + open_.size();
    for (const auto& [player, hand] : hands_)
        cards += hand.size();
    CARDROOM_ASSERT(cards == deckSize_, "a round neither gains nor loses a card");
    for (const int player : rotation_)
        CARDROOM_ASSERT(hands_.at(player).size() ==
                            cardperplayer + (IsCardrecived() && player == drawer_ ? 1 : 0),
                        "a player in the round holds 13 cards, and 14 between its draw and its discard");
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
    checkCards();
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
    checkCards();
    return true;
}

bool RummyRound::pack(int player) {
    if (std::erase(rotation_, player) == 0)
        return false;
    checkCards();
    return true;
}

} // namespace rules
