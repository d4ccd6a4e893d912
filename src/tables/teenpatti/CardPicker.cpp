/*
 * Converts Teen Patti hands to JSON text and back, either a single hand or those of all unpacked
 * players together. Both forms share one pair of helpers, so a hand's three codes look the same in
 * each. Reading is all or nothing: one bad card code rejects the whole text.
 */
#include "tables/teenpatti/CardPicker.h"

#include <set>

using namespace rules::teenpatti;

namespace {

Json codesOf(const Hand& hand) {
    return Json::array({cardCode(hand[0]), cardCode(hand[1]), cardCode(hand[2])});
}

std::optional<Hand> handFrom(const Json& json) {
    Hand hand;
    const auto codes = decode<std::vector<std::string>>(json);
    // The size must match before the loop, which indexes the codes by the hand's positions.
    if (!codes || codes->size() != hand.size())
        return std::nullopt;
    for (std::size_t index = 0; index < hand.size(); ++index) {
        const auto card = cardFromCode((*codes)[index]);
        if (!card)
            return std::nullopt;
        hand[index] = *card;
    }
    return hand;
}

} // namespace

QString CardPicker::writeHand(const Hand& hand) {
    return QString::fromUtf8(toText(codesOf(hand)));
}

std::optional<Hand> CardPicker::readHand(const QString& text) {
    return handFrom(parseJson(text.toUtf8()));
}

QString CardPicker::writePlayers(const Round& round, const RoomClient& rooms) {
    Json records = Json::array();
    for (const int actor : round.unpacked()) {
        const RoomMember* member = rooms.member(actor);
        const auto hand = round.handOf(actor);
        // A player who is no longer in the room, or has no hand, gets no record.
        if (!member || !hand)
            continue;
        // The badge index is the number of records before this one, so it runs 0, 1, 2 without
        // gaps even when a player was skipped. Of these fields, readPlayers uses just the cards
        // and the actor number.
        records.push_back(
            {{"Name", member->nickName.isEmpty() ? "Player " + QString::number(actor) : member->nickName},
             {"Cards", codesOf(*hand)},
             {"HandRanking", static_cast<int>(HandRanking::HighCard)},
             {"ActorNumber", actor},
             {"WinBadgeIndex", records.size()}});
    }
    return QString::fromUtf8(toText(records));
}

std::optional<std::map<int, Hand>> CardPicker::readPlayers(const QString& text) {
    const Json records = parseJson(text.toUtf8());
    if (!records.is_array())
        return std::nullopt;
    std::map<int, Hand> hands;
    std::set<rules::Card> cards;
    for (const Json& record : records) {
        const auto actor = decode<int>(at(record, "ActorNumber"));
        const auto hand = handFrom(at(record, "Cards"));
        // The insertion fails when an actor number comes up a second time, which rejects the text.
        if (!actor || !hand || !hands.emplace(*actor, *hand).second)
            return std::nullopt;
        cards.insert(hand->begin(), hand->end());
    }
    // The set keeps a repeated card once, so two hands sharing a card give 5 against 6 and fail.
    // An empty array passes with 0 against 0 and gives an empty map.
    return cards.size() == 3 * hands.size() ? std::optional(hands) : std::nullopt;
}
