/*
 * Deals N rounds of three seats from one random source and prints a line for each, with the hands
 * and the bots' groups as card names.
 */
#include "Commands.h"
#include "Measuring.h"
#include "platform/Program.h"
#include "platform/SecureRandom.h"
#include "rules/RummyBotDeal.h"

int bench::rummyDeals(const QStringList& arguments) {
    // `toInt` gives 0 for text that is no number, so that ends in the usage message too.
    const int count = arguments.size() == 1 ? arguments.front().toInt() : 0;
    if (count < 1)
        exitWithError("Usage: cardroom-bench deals rummy-bots N");

    SecureRandom random;
    for (int number = 0; number < count; ++number) {
        const rules::RummyBotDeal deal(random, 3);
        Json line;
        for (const int seat : deal.round.players())
            line["hands"].push_back(rules::cardNames(deal.round.hand(seat)));
        for (const rules::ShownHand& bot : deal.botHands) {
            // The new entry starts as null and becomes an array at its first group.
            Json& groups = line["groups"].emplace_back();
            for (const rules::RummyCards& group : bot.groups)
                groups.push_back(rules::cardNames(group));
        }
        printLine(line);
    }
    return 0;
}
