/*
 * Exercises the rummy rules with GoogleTest, first as functions over groups of cards, then as a
 * round that changes state call by call. Hands are written as text that cards() turns into cards,
 * and expected lists are compared element by element, so their order matters too. In the round
 * tests each step builds on the last: a turn is a draw, then a discard, unless the holder packs.
 */
#include "Cards.h"
#include "rules/RummyBotDeal.h"
#include "rules/RummyValidator.h"

#include <gtest/gtest.h>

using namespace rules;

TEST(RummyRules, CardsAreNamedAndPicturedByTheirNumbers) {
    // Rank 1 is the Two and rank 13 the Ace, while picture numbers run one higher and wrap: rank
    // 12 gives club_13, rank 13 gives heart_1.
    EXPECT_EQ(RummyCard({13, 2}).CardName(), "Heart_Ace");
    EXPECT_EQ(RummyCard({1, 3}).CardName(), "Club_2");
    EXPECT_EQ(faceName(RummyCard({13, 2}).face()), "heart_1");
    EXPECT_EQ(faceName(RummyCard({12, 3}).face()), "club_13");
    EXPECT_FALSE(RummyCard::named("Spade_1"));
    EXPECT_EQ(RummyValidator::GetCardRankValue("Joker"), -1);
}

TEST(RummyRules, AGroupIsASetOrAnUnbrokenSequenceInAnySuits) {
    for (const char* group : {"5 6 7", "Club_7 5 Heart_6", "Ace 2 3", "Q K Ace", "Ace J K Q", "8 9 10 J Q",
                              "7 7 Heart_7", "7 7 Heart_7 Club_K", "Ace 2 3 4 5 6 7 8 9 10 J Q K"})
        EXPECT_TRUE(isValidGroup(cards(group))) << group;
    // The Ace may sit below the Two or above the King but cannot join both ends, so K Ace 2 fails.
    // A repeated rank also spoils a sequence.
    for (const char* group : {"", "5", "5 6", "2 Heart_5", "5 9 K", "K Ace 2", "Q K Ace 2", "Ace 3 4",
                              "3 3 4", "5 6 6 7", "9 10 J 2", "Ace Ace K", "Ace Q K Ace", "7 7 8 8"})
        EXPECT_FALSE(isValidGroup(cards(group))) << group;
}

TEST(RummyRules, TheMeldFinderListsEveryRunOfASuitAndThenTheSets) {
    // Runs come by starting card, shorter before longer. The set holds all four sevens in hand
    // order, duplicate included.
    EXPECT_EQ(
        FindMelds(cards("8 5 Heart_7 7 6 Club_7 Heart_7")),
        RummyGroups({cards("5 6 7"), cards("5 6 7 8"), cards("6 7 8"), cards("Heart_7 7 Club_7 Heart_7")}));
    // The finder lists the Ace only as a high card here, although isValidGroup accepts Ace 2 3.
    EXPECT_EQ(FindRuns(cards("Q K Ace 2 3")), RummyGroups({cards("Q K Ace")}));
    EXPECT_TRUE(FindRuns(cards("2 3 3 4 Heart_5")).empty());
}

TEST(RummyRules, TheMostValidGroupsAfterTheFirstLead) {
    const RummyCards valid = cards("5 6 7"), invalid = cards("2 9");
    const struct {
        // A tie names both players in the order of the hands. A lone invalid group can still lead
        // with nothing counted, but a lone valid one does not.
        std::vector<ShownHand> hands;
        std::vector<int> leaders;
    } cases[] = {
        {{{1, {invalid, valid, valid}}, {2, {valid, valid, invalid}}}, {1}},
        {{{2, {invalid, valid, valid}}, {1, {invalid, valid, valid, invalid}}}, {2, 1}},
        {{{1, {valid}}, {2, {invalid, invalid}}}, {2}},
        {{{1, {valid}}, {2, {valid}}}, {}},
        {{{3, {invalid}}}, {3}},
        {{}, {}},
    };
    for (const auto& [hands, leaders] : cases)
        EXPECT_EQ(leadingPlayers(hands), leaders);
}

TEST(RummyRules, ABotFindsAsManyGroupsAsItsHandAllows) {
    // Taking the three fives first would leave no second group.
    EXPECT_EQ(countedGroups(arrangeHand(cards("5 5 Heart_5 3 4 6 7 9 9 J J K K"))), 2);
    // Both groups need an Ace, one low and one high, so the bot finds Ace 2 3 even though FindRuns
    // does not list it.
    EXPECT_EQ(countedGroups(arrangeHand(cards("Ace 2 3 Q K Ace 5 5 7 7 9 9 10"))), 2);
    EXPECT_EQ(countedGroups(arrangeHand(cards("Ace 2 3 4 5 6 7 8 9 10 J Q K"))), 3);
    // With nothing to group, the whole hand stays together as one uncounted group.
    EXPECT_EQ(arrangeHand(cards("2 2 3 3 5 5 6 6 8 8 9 9 J")).size(), 1);
}

TEST(RummyRules, EveryCardIsEquallyLikelyAtEverySeatAndBotsGroupOnlyWhatTheyWereDealt) {
    constexpr int deals = 20000, seats = 3;
    SeededRandom random(7);
    std::map<RummyCard, int> dealt[seats];
    for (int number = 0; number < deals; ++number) {
        const RummyBotDeal deal(random, seats);
        for (int seat = 0; seat < seats; ++seat)
            for (const RummyCard card : deal.round.hand(seat))
                ++dealt[seat][card];
        for (const ShownHand& bot : deal.botHands) {
            ASSERT_TRUE(sameCards(allCards(bot.groups), deal.round.hand(bot.player)));
            // Exactly one group per bot hand is uncounted, which is why the count is one less than
            // the size.
            ASSERT_EQ(countedGroups(bot.groups), std::ssize(bot.groups) - 1);
            ASSERT_LE(std::ssize(bot.groups), mostRummyGroups);
        }
    }
    for (const auto& counts : dealt) {
        // 20000 * 13 / 52 gives 5000 per card and seat; a card dealt 5100 times adds 100 * 100 /
        // 5000 = 2 to the sum.
        constexpr double expected = deals * 13.0 / 52;
        double chiSquare = 0;
        for (const auto& [card, count] : counts)
            chiSquare += (count - expected) * (count - expected) / expected;
        // A card never dealt has no map entry and would be missed by the sum, so the size is
        // checked too.
        EXPECT_EQ(counts.size(), 52);
        EXPECT_LT(chiSquare, 88) << "the 99.9th percentile at 51 degrees of freedom";
    }
}

TEST(RummyRound, DealsInRotationAndAllowsOneDrawThenOneDiscardToTheHolder) {
    const RummyCards deck = rummyDeck();
    RummyRound round(deck, {4, 2});
    // Cards go out one at a time: player 4 gets deck[0], deck[2] and so on, player 2 the odd
    // indexes. After 26 cards, deck[26] opens the visible pile and deck[27] is the next hidden
    // card.
    EXPECT_EQ(round.hand(2)[1], deck[3]);
    EXPECT_EQ(round.visiblecardpile(), RummyCards({deck[26]}));

    EXPECT_FALSE(round.discard(4, deck[0])) << "before the draw";
    EXPECT_FALSE(round.draw(2, false)) << "out of turn";
    EXPECT_EQ(round.draw(4, false), deck[27]);
    // The copy shows that refused calls leave the round unchanged.
    const RummyRound drawn = round;
    EXPECT_FALSE(round.draw(4, true));
    EXPECT_FALSE(round.discard(4, deck[1])) << "another player's card";
    EXPECT_EQ(round, drawn);
    EXPECT_TRUE(round.discard(4, deck[0]));
    EXPECT_EQ(round.turnHolder(), 2);
    EXPECT_EQ(round.draw(2, true), deck[0]);
    EXPECT_TRUE(round.discard(2, deck[1]));
    EXPECT_EQ(round.turnHolder(), 4);
}

TEST(RummyRound, APackTakesOnlyItsOwnTurnAndMayCrossADiscard) {
    RummyRound round(rummyDeck(), {1, 2, 3, 4});
    round.discard(1, *round.draw(1, true));
    const RummyCard card = *round.draw(2, true);
    round.pack(1);
    EXPECT_EQ(round.turnHolder(), 2);
    EXPECT_TRUE(round.IsCardrecived());

    // Player 3 packs after player 2's discard in one round and before it in the other; both must
    // end equal, with the turn at 4.
    RummyRound crossed = round;
    round.discard(2, card);
    round.pack(3);
    crossed.pack(3);
    crossed.discard(2, card);
    EXPECT_EQ(round, crossed);
    EXPECT_EQ(round.turnHolder(), 4);

    round.draw(4, true);
    // The card player 4 drew does not return to the open pile, which stays empty for player 2.
    round.pack(4);
    EXPECT_EQ(round.turnHolder(), 2);
    EXPECT_FALSE(round.draw(2, true)) << "the open pile is empty";
    EXPECT_TRUE(round.draw(2, false));
}

TEST(RummyRound, AnEmptyClosedPileIsRefilledFromTheOpenPileLessItsTop) {
    RummyRound round(rummyDeck(), {1, 2});
    const auto drawAndDiscard = [&round] {
        const int player = *round.turnHolder();
        // The draw runs first as an argument, and value() throws if it is refused. Each call moves
        // one card from the hidden to the visible pile.
        round.discard(player, round.draw(player, false).value());
    };
    while (round.hiddencardpile().size() > 1)
        drawAndDiscard();
    // Copied while one hidden card is left, because the next draw triggers the refill.
    const RummyCards open = round.visiblecardpile();
    drawAndDiscard();
    EXPECT_EQ(round.visiblecardpile().front(), open.back());
    // If the open pile was a b c d, with d on top, the hidden pile becomes c b a and d stays
    // beneath the new discard.
    EXPECT_EQ(round.hiddencardpile(), RummyCards(open.rbegin() + 1, open.rend()));
}
