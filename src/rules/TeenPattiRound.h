#pragma once

#include "rules/Random.h"
#include "rules/TeenPattiHand.h"

#include <map>

namespace rules::teenpatti {

/// Who plays one round, what they hold and have staked, and whose turn it is. Players are named by any
/// distinct numbers. The turn belongs to a player and not to a position, so it stays put when others drop
/// out.
class Round {
public:
    Round() = default;
    /// In turn order.
    explicit Round(std::vector<int> players);

    bool isEmpty() const { return players_.empty(); }
    /// Whether the player started the round, packed since or not.
    bool includes(int player) const;
    bool isUnpacked(int player) const { return positionOf(player) >= 0; }
    const std::vector<int>& unpacked() const { return unpacked_; }
    /// In the order in which they dropped out.
    const std::vector<int>& packed() const { return packed_; }
    /// Among the unpacked players; -1 for anyone else.
    int positionOf(int player) const;
    /// Leaves the turn where it is, also when it is this player's.
    void pack(int player);

    /// Three cards each to the unpacked players, one at a time, from one uniform shuffle.
    void DealCards(Random& random);
    /// For a player of the round.
    void setHand(int player, const Hand& hand);
    std::optional<Hand> handOf(int player) const;
    /// The unpacked players who hold the best hand, in turn order.
    std::vector<int> winners() const;

    int stakeOf(int player) const;
    /// For a player of the round, and never below 0.
    void setStake(int player, int total);
    int pot() const;

    /// Nothing before the first turn.
    std::optional<int> turn() const { return turn_; }
    /// Gives the turn to the next unpacked player. True when that completes a cycle of turns.
    bool passTurn();

private:
    /// Every player is either unpacked or packed, and the turn is an unpacked player's while anyone is.
    void checkPlayers() const;

    std::vector<int> players_;
    std::vector<int> unpacked_;
    std::vector<int> packed_;
    std::map<int, Hand> hands_;
    std::map<int, int> stakes_;
    std::optional<int> turn_;
};

/// Equal shares of a pot. The coins that do not divide go one each to the first shares.
std::vector<int> splitPot(int pot, int winnerCount);

} // namespace rules::teenpatti
