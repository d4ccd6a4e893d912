/*
 * Checks how a rummy hand groups, gives up and drags its cards. Each test starts from the same
 * eight cards, picks them by place and compares the resulting groups in order. A place is the
 * card's index in that deal, and regrouping or taking other cards doesn't change it.
 */
#include "Cards.h"
#include "tables/rummy/RummyHand.h"

#include <gtest/gtest.h>

namespace {

struct RummyHandTest : testing::Test {
    RummyHandTest() {
        for (const rules::RummyCard card : cards("7 7 Heart_7 2 9 K 4 5"))
            hand.add(card, true);
        hand.setBlocked(false);
    }

    void group(std::initializer_list<int> places) {
        for (const int place : places)
            hand.SelectDeselectCardByClicking(place);
        hand.GroupCards();
    }

    void expectGroups(std::initializer_list<const char*> groups) {
        rules::RummyGroups expected;
        for (const char* names : groups)
            expected.push_back(cards(names));
        EXPECT_EQ(hand.groups(), expected);
    }

    RummyHand hand;
};

} // namespace

TEST_F(RummyHandTest, OneOrFiveCardsMakeNoGroupAndStaySelected) {
    group({0});
    // Place 0 is still selected, so these four make five.
    group({1, 2, 3, 4});
    expectGroups({"7 7 Heart_7 2 9 K 4 5"});
    EXPECT_EQ(hand.CurrentSelectedCards().size(), 5);
}

TEST_F(RummyHandTest, DeclaringNeedsThreeGroupsOfWhichALaterOneIsValid) {
    group({2, 0, 1});
    EXPECT_FALSE(hand.mayDeclare());
    group({3, 4});
    EXPECT_TRUE(hand.mayDeclare());
    group({0, 5});
    EXPECT_TRUE(hand.mayDeclare()) << "it stays for the round";
    hand.clear();
    EXPECT_FALSE(hand.mayDeclare());
}

TEST_F(RummyHandTest, AFifthGroupReplacesTheFourthAndEmptiedGroupsGo) {
    group({0, 1});
    group({2, 3});
    group({4, 5});
    // This takes 5 from the first group and 9 from the fourth; the K left in the fourth joins the
    // first.
    group({7, 4});
    expectGroups({"4 K", "7 7", "Heart_7 2", "5 9"});
    // "5 9" still merges into the first group, although this move empties two others.
    group({0, 1, 2, 3});
    expectGroups({"4 K 5 9", "7 7 Heart_7 2"});
    group({4, 5, 6, 7});
    expectGroups({"7 7 Heart_7 2", "9 K 4 5"});
}

TEST_F(RummyHandTest, TheCopyThatWasChosenLeavesAndTheFallbackSkipsAnEmptyGroup) {
    group({1, 3});
    hand.take(1);
    expectGroups({"7 Heart_7 9 K 4 5", "2"});
    // The first group drains from its end before place 3, in the other group, comes up.
    for (const int place : {7, 6, 5, 4, 2, 0, 3}) {
        EXPECT_EQ(hand.GetLastGroupCard(), place);
        hand.take(place);
    }
}

TEST_F(RummyHandTest, ADragThatIsCutOffPutsTheCardBack) {
    group({3, 4});
    hand.beginDrag(2);
    hand.dragTo(1, 1);
    expectGroups({"7 7 K 4 5", "2 Heart_7 9"});
    hand.setBlocked(true);
    // The hand is blocked, so this drag moves nothing.
    hand.beginDrag(0);
    hand.dragTo(1, 0);
    expectGroups({"7 7 Heart_7 K 4 5", "2 9"});
    EXPECT_EQ(hand.draggedPlace(), -1);
}
