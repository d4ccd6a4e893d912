/*
 * Writes the turn rotation, the deck and a hand as JSON text, and reads them back. Reading goes in
 * two steps: the text is decoded into plain lists, then the result is checked as a whole against
 * the rules or the cards expected. Text that cannot be decoded becomes an empty list, so it is the
 * second step that turns it down.
 */
#include "tables/rummy/RummyWire.h"

#include "platform/Json.h"
#include "rules/Games.h"
#include "rules/RummyMelds.h"

#include <set>

namespace RummyWire {
namespace {

/// Empty when the text is not a list of `Item`.
template <class Item>
std::vector<Item> readList(const QString& text) {
    return decode<std::vector<Item>>(parseJson(text.toUtf8())).value_or(std::vector<Item>());
}

} // namespace

QString rotationText(const std::vector<int>& actors) {
    return toText(Json(actors));
}

std::optional<std::vector<int>> readRotation(const QString& text) {
    const auto actors = readList<int>(text);
    const std::set<int> different(actors.begin(), actors.end());
    // The size test comes first, so the set is not empty when its smallest number is read. [3, 1,
    // 3] fails with two different numbers out of three, and [0, 2] because 0 is below 1.
    if (actors.size() < 2 || std::ssize(actors) > rules::maxPlayers(Games::Rummy) ||
        different.size() != actors.size() || *different.begin() < 1)
        return std::nullopt;
    return actors;
}

QString deckText(const rules::RummyCards& deck) {
    // Made an array at once, so that an empty deck is written as [] and not as null.
    Json pairs = Json::array();
    for (const rules::RummyCard& card : deck)
        pairs.push_back({card.rank, card.suit});
    return toText(pairs);
}

std::optional<rules::RummyCards> readDeck(const QString& text) {
    rules::RummyCards deck;
    for (const std::vector<int>& pair : readList<std::vector<int>>(text)) {
        if (pair.size() != 2)
            return std::nullopt;
        deck.push_back({pair[0], pair[1]});
    }
    // Ranks and suits are not checked one by one above; a pair that is no card of the deck makes
    // this comparison fail.
    return rules::sameCards(deck, rules::rummyDeck()) ? std::optional(deck) : std::nullopt;
}

QString handText(const rules::RummyGroups& hand) {
    Json groups = Json::array();
    for (const rules::RummyCards& group : hand)
        groups.push_back(rules::cardNames(group));
    return toText(groups);
}

std::optional<rules::RummyGroups> readHand(const QString& text, const rules::RummyCards& held) {
    rules::RummyGroups hand;
    for (const std::vector<std::string>& names : readList<std::vector<std::string>>(text)) {
        // Added before its names are read, so an empty group is kept and counts towards the limit.
        hand.emplace_back();
        for (const std::string& name : names) {
            const auto card = rules::RummyCard::named(name);
            if (!card)
                return std::nullopt;
            hand.back().push_back(*card);
        }
    }
    if (std::ssize(hand) > rules::mostRummyGroups || !rules::sameCards(rules::allCards(hand), held))
        return std::nullopt;
    return hand;
}

} // namespace RummyWire
