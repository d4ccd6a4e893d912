/*
 * Has `TeenPattiBot` deal N rounds from one random source and prints a line for each, with the
 * hands of the seats that have not packed and the winners.
 */
#include "Commands.h"
#include "platform/Json.h"
#include "platform/Program.h"
#include "platform/SecureRandom.h"
#include "tables/teenpatti/TeenPattiBot.h"

#include <iostream>

int bench::teenPattiDeals(const QStringList& arguments) {
    const int count = arguments.size() == 1 ? arguments.front().toInt() : 0;
    if (count < 1)
        exitWithError("Usage: cardroom-bench deals teenpatti-bots N");

    SecureRandom random;
    for (int deal = 0; deal < count; ++deal) {
        const rules::teenpatti::Round round = TeenPattiBot::GenerateCards(random);
        // Made an array from the start, so that it prints as one even when empty. The hands follow
        // the order of `unpacked()` and carry no seat numbers.
        Json hands = Json::array();
        for (const int seat : round.unpacked()) {
            const rules::teenpatti::Hand hand = *round.handOf(seat);
            Json& codes = hands.emplace_back(Json::array());
            for (const rules::Card card : hand)
                codes.push_back(rules::teenpatti::cardCode(card));
        }
        std::cout << Json{{"hands", hands}, {"winners", round.winners()}} << '\n';
    }
    return 0;
}
