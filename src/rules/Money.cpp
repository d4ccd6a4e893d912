/*
 * Converts rupees and coins under the exchange terms. The tax feeds the cost of a withdrawal. The
 * clamp searches over that cost, so the withdrawal totals move together.
 */
#include "rules/Money.h"

#include "rules/Invariant.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace rules {

int clampCoins(std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, 0, INT_MAX));
}

int MoneyRules::purchaseCoins(int rupees, int bonus) const {
    return clampCoins(bonus + std::int64_t{rupees} * std::max(1, INRToCoinsRate));
}

double MoneyRules::withdrawalGst(int rupees) const {
    // The product is in hundredths of a coin, so truncating before the division keeps two
    // decimals.
    return std::trunc(gst * rupees * INRToCoinsRate) / 100;
}

std::int64_t MoneyRules::withdrawalCost(int rupees) const {
    // The cap keeps the fee within the cast's range; its fraction is then dropped.
    const double fee = std::min<double>(withdrawalGst(rupees) + serviceCharge, INT_MAX);
    return std::int64_t{rupees} * INRToCoinsRate + static_cast<std::int64_t>(fee);
}

int MoneyRules::clampWithdrawal(int rupees, int winnings) const {
    if (INRToCoinsRate <= 0)
        return 0;
    // The cost rises with the amount, so the answer is found by halving.
    int covered = 0;
    int most = std::min(rupees, MaxWithdrawableAmount / INRToCoinsRate);
    while (covered < most) {
        // Rounds up so that the loop always advances: with `covered` 4 and `most` 5 it tries 5,
        // not 4 again.
        const int middle = most - (most - covered) / 2;
        if (withdrawalCost(middle) <= winnings)
            covered = middle;
        else
            most = middle - 1;
    }
    CARDROOM_ASSERT(covered >= 0 && covered <= std::max(rupees, 0),
                    "a withdrawal is clamped into its request");
    CARDROOM_ASSERT(covered == 0 || withdrawalCost(covered) <= winnings,
                    "the winnings cover a clamped withdrawal");
    return covered;
}

int packBonus(double price, int percent) {
    return static_cast<int>(std::clamp<double>(price * percent, 0, INT_MAX)) / 100;
}

} // namespace rules
