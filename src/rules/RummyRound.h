#pragma once

#include "rules/RummyCard.h"

#include <map>

namespace rules {

/// Where the 104 cards of one round are, and whose turn it is. A move that breaks the rules changes nothing.
///
/// Players are named by number and never by their place in the rotation, so a move and another player's
/// leaving give the same round in either order. That keeps the copies of an online table's members alike.
class RummyRound {
public:
    static constexpr int cardperplayer = 13;

    /// Deals the deck from its front, one card at a time to each player in turn, and opens the next card.
    RummyRound(const RummyCards& deck, std::vector<int> players);

    /// Everyone who was dealt in, in turn order.
    const std::vector<int>& players() const { return players_; }
    /// The rotation: those still in the round.
    const std::vector<int>& nonpackplayers() const { return rotation_; }
    /// The player's place in the rotation, or -1.
    int turnIndex(int player) const;
    /// Nothing once everyone is out.
    std::optional<int> turnHolder() const;
    /// Whether the turn holder has drawn.
    bool IsCardrecived() const { return drawer_ && drawer_ == turnHolder(); }

    const RummyCards& hand(int player) const { return hands_.at(player); }
    // The last card of a pile is its top.
    const RummyCards& hiddencardpile() const { return closed_; }
    const RummyCards& visiblecardpile() const { return open_; }

    /// When the closed pile runs out, the open pile less its top card is turned over in its place.
    std::optional<RummyCard> draw(int player, bool fromOpenPile);
    /// Passes the turn.
    bool discard(int player, RummyCard card);
    /// Takes the player out of the rotation, with its cards. The turn passes only if it was the player's.
    bool pack(int player);

    bool operator==(const RummyRound&) const = default;

private:
    /// No card comes or goes, each player still in the round holds 13 cards, and the turn holder 14 between
    /// its draw and its discard.
    void checkCards() const;

    std::vector<int> players_;
    std::vector<int> rotation_;
    std::map<int, RummyCards> hands_;
    RummyCards closed_;
    RummyCards open_;
    /// The turn belongs to the first player still in the round, from this place of `players_` on.
    std::size_t turnFrom_ = 0;
    std::optional<int> drawer_;
    std::size_t deckSize_ = 0;
};

} // namespace rules
