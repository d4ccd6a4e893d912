/*
 * Checks the rules of the game on their own, with no room, network or coins. Fixed hands written
 * as text cover comparison, winners and pot splitting, while a walk through the whole deck and a
 * long seeded run of deals cover ranking and fairness by counting.
 */
#include "tables/teenpatti/TeenPattiBot.h"

#include <gtest/gtest.h>

#include <set>

using namespace rules::teenpatti;

namespace {

/// From a text such as "Ah Ks Tc".
Hand hand(std::string_view text) {
    Hand cards;
    // Each card takes three characters, so card 2 of "Ah Ks Tc" is read at 6 and 7. The leading
    // space makes a rank's position its value: A is 1, T is 10, K is 13. The suit letters must
    // follow the order of rules::Suit.
    for (std::size_t index = 0; index < cards.size(); ++index)
        cards[index] = {static_cast<rules::Suit>(std::string_view("schd").find(text[3 * index + 1])),
                        static_cast<int>(std::string_view(" A23456789TJQK").find(text[3 * index]))};
    return cards;
}

} // namespace

TEST(TeenPattiRules, AllHandsFallIntoRankingsOfTheRightSize) {
    // With c < b < a each set of three cards comes up once, 22100 in all, and is passed unsorted.
    const std::vector<rules::Card> deck = rules::standardDeck();
    std::map<std::string, int> counts;
    for (std::size_t a = 0; a < deck.size(); ++a)
        for (std::size_t b = 0; b < a; ++b)
            for (std::size_t c = 0; c < b; ++c)
                ++counts[nameOf(GetHandRanking({deck[b], deck[a], deck[c]}))];
    // Eleven runs, since A-2-3 is none.
    const std::map<std::string, int> expected = {{"Trail", 52},   {"PureSequence", 44}, {"Sequence", 660},
                                                 {"Color", 1100}, {"Pair", 3744},       {"HighCard", 16500}};
    EXPECT_EQ(counts, expected);
}

TEST(TeenPattiRules, HandsCompareByRankingAndThenCardByCard) {
    const std::vector<std::string_view> bestFirst = {
        "As Ah Ac", "2s 2h 2c", "Qh Kh Ah", "2h 3h 4h", "Ah Qs Kh", "4c 2h 3h", "Ah Kh Jh",
        "Ah 2h 3h", "Kd Qd 9d", "As 2h Ac", "Ks Kh Ac", "Ks Kh Qc", "Qs Qh Kc", "2s Ah 2c",
        "As Kh 3c", "As Kh 2c", "As Qh Jc", "As 2h 3c", "Ks Qh Tc", "5s 3h 2c"};
    // A smaller index is a better hand, hence the swapped b <=> a; a hand against itself must be
    // equal.
    for (std::size_t a = 0; a < bestFirst.size(); ++a)
        for (std::size_t b = 0; b < bestFirst.size(); ++b)
            EXPECT_EQ(compareHands(hand(bestFirst[a]), hand(bestFirst[b])), b <=> a)
                << bestFirst[a] << " against " << bestFirst[b];
}

TEST(TeenPattiRules, EqualHandsShareThePotAndAPackedHandNeverWins) {
    // Seat 7 packs the best hand, leaving 3 and 5 tied on kings with a four.
    Round round({7, 3, 9, 5});
    round.setHand(7, hand("As Ah Ac"));
    round.setHand(3, hand("Ks Kh 4c"));
    round.setHand(9, hand("Qs Qh 5c"));
    round.setHand(5, hand("4d Kc Kd"));
    round.pack(7);
    EXPECT_EQ(round.winners(), (std::vector{3, 5}));
    EXPECT_EQ(splitPot(101, 3), (std::vector{34, 34, 33}));
}

TEST(TeenPattiRules, EveryCardAndEveryWinIsEquallyLikelyAtEverySeat) {
    constexpr int deals = 100'000;
    rules::SeededRandom random(1);
    std::array<std::map<rules::Card, int>, 4> dealt;
    std::array<int, 4> wins{};
    for (int deal = 0; deal < deals; ++deal) {
        const Round round = TeenPattiBot::GenerateCards(random);
        std::set<rules::Card> cards;
        for (const int seat : round.unpacked()) {
            const Hand held = *round.handOf(seat);
            cards.insert(held.begin(), held.end());
            for (const rules::Card card : held)
                ++dealt[seat][card];
        }
        // Four seats hold three cards each, so a card dealt twice would shrink the set below 12.
        ASSERT_EQ(cards.size(), 12u);
        for (const int seat : round.winners())
            ++wins[seat];
    }
    // Each bound is about four and a half standard deviations.
    for (int seat = 0; seat < 4; ++seat) {
        // A tie counts for each winner, so the wins can add up to more than the deals.
        EXPECT_NEAR(wins[seat], deals / 4, 650);
        for (const rules::Card card : rules::standardDeck())
            EXPECT_NEAR(dealt[seat][card], deals * 3.0 / 52, 330) << cardCode(card) << " at seat " << seat;
    }
}
