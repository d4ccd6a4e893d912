/*
 * Turns a card number into its rank's text, checking the range before it indexes the names.
 */
#include "rules/CardNumbers.h"

namespace rules {

std::string GetCardName(int number) {
    constexpr const char* names[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return isCardNumber(number) ? names[Getsuitandrank(number).rank - Card::ace] : "Invalid Card";
}

} // namespace rules
