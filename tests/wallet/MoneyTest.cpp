/*
 * Checks the money rules as plain arithmetic, without a wallet or server, with tables of ordinary
 * and extreme values.
 */
#include "rules/Money.h"

#include <gtest/gtest.h>

#include <climits>

// A withdrawal costs its coins plus 18% GST plus 10, rounded down. With 100 winnings, ₹77 costs 77
// + 13.86 + 10 = 100.86, so 100, while ₹78 would cost 102. The cap is in coins: at rate 3, 1000
// allows 333.
TEST(Money, AWithdrawalIsTheLargestThatWinningsAndCapAllow) {
    const struct {
        int rate, cap, winnings, typed, rupees, cost;
    } cases[] = {
        {1, 5000, 1000, 500, 500, 600},
        {1, 5000, 100, 100, 77, 100},
        {1, 5000, 100, 300, 77, 100},
        {1, 1000, 100'000, 2000, 1000, 1190}, // The fee comes on top of the cap.
        {3, 1000, 100'000, 2000, 333, 1188},
        {1, 5000, 5, 100, 0, 10},
        {1, 5000, 1000, -4, 0, 10},
        {0, 0, 1000, 500, 0, 10},
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX, 0, 10},
        {1, INT_MAX, INT_MAX, INT_MAX, 1'819'901'388, INT_MAX},
    };
    for (const auto& each : cases) {
        const rules::MoneyRules money{.INRToCoinsRate = each.rate, .MaxWithdrawableAmount = each.cap};
        const int rupees = money.clampWithdrawal(each.typed, each.winnings);
        EXPECT_EQ(rupees, each.rupees) << each.typed << " of " << each.winnings;
        EXPECT_EQ(money.withdrawalCost(rupees), each.cost);
    }
    EXPECT_EQ(rules::MoneyRules{.INRToCoinsRate = 1}.withdrawalGst(125), 22.5);
}

TEST(Money, PurchasesAndBonusesRoundDownAndCannotOverflow) {
    EXPECT_EQ(rules::MoneyRules().purchaseCoins(100, 10), 110);
    EXPECT_EQ(rules::MoneyRules{.INRToCoinsRate = INT_MAX}.purchaseCoins(INT_MAX, INT_MAX), INT_MAX);
    // 15% of 99.5 is 14.925.
    EXPECT_EQ(rules::packBonus(99.5, 15), 14);
    EXPECT_GT(rules::packBonus(INT_MAX, INT_MAX), 0);
}
