// What a Rummy table tells its view.

#include "tables/rummy/RummyTable.h"

int RummyTable::pot() const {
    // Counts the round's players and not the seats in use: three players at an entry of 50 give
    // 150.
    return round_ ? static_cast<int>(round_->players().size()) * entry() : 0;
}

QString RummyTable::BoardText() const {
    switch (phase_) {
    case Phase::Waiting:
    case Phase::Staking:
        return {};
    case Phase::Dealing:
    case Phase::Dealt:
        return "Card \nDistribution";
    case Phase::Playing:
        return isLocalTurn() ? "Your \nTurn" : "......";
    case Phase::Banner:
        // A banner without a "won" entry reads as false and so gives the text for no winner.
        return banner_["won"].toBool() ? banner_["name"].toString() + "\n Win" : "No \nWinner";
    default:
        return "Showing \nHands";
    }
}

QVariantList RummyTable::seatStates() const {
    // A seat that nobody in the round holds keeps this map, so each entry has the same three keys.
    QVariantList states(seatsInUse(), QVariantMap{{"dealtIn", false}, {"packed", false}, {"active", false}});
    if (!round_)
        return states;
    // A player without a seat, or with one past those in use, is passed over, since the list has
    // no entry to write to. A turnIndex below 0 is what marks a player as packed.
    for (const int player : round_->players())
        if (const auto seat = seatOf(player); seat && *seat < states.size())
            states[*seat] = QVariantMap{{"dealtIn", true},
                                        {"packed", round_->turnIndex(player) < 0},
                                        {"active", isPlaying() && round_->turnHolder() == player}};
    return states;
}

int RummyTable::closedCount() const {
    // Cards still to be dealt count as part of the closed pile: 20 in the pile and 5 undealt give
    // 25.
    return round_ ? static_cast<int>(round_->hiddencardpile().size()) + undealt_ : 0;
}

/// The top card first, then the one that shows while it is still in the air.
QStringList RummyTable::openFaces() const {
    QStringList faces;
    if (!round_ || undealt_ > 0)
        return faces;
    const rules::RummyCards& pile = round_->visiblecardpile();
    // The pile's last card is its top, so a pile of A, B, C gives C, B.
    for (auto card = pile.rbegin(); card != pile.rend() && faces.size() < 2; ++card)
        faces << faceOf(*card);
    return faces;
}

bool RummyTable::isBot(int player) const {
    const auto seat = seatOf(player);
    return seat && playermanager.player(*seat).bot;
}

QVariantMap RummyTable::resultRow(const rules::ShownHand& hand, bool won) const {
    QVariantList groups;
    for (const rules::RummyCards& group : hand.groups) {
        QStringList faces;
        std::ranges::transform(group, std::back_inserter(faces), faceOf);
        // The list is still empty when the first group is looked at, so that group is never marked
        // as counting, even when it is valid.
        groups << QVariantMap{{"faces", faces}, {"counts", !groups.isEmpty() && rules::isValidGroup(group)}};
    }
    // Needs a round, since the packed state is read from it.
    return {{"name", nameOf(hand.player)},
            {"bot", isBot(hand.player)},
            {"groups", groups},
            {"count", rules::countedGroups(hand.groups)},
            {"packed", round_->turnIndex(hand.player) < 0},
            {"won", won}};
}
