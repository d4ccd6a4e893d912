// The debugging controls of a Rummy table.

#include "platform/Log.h"
#include "tables/rummy/RummyTable.h"

namespace {

// An empty list still logs its heading.
void logCards(const QString& heading, const rules::RummyCards& cards) {
    logInfo(heading);
    for (const std::string& name : rules::cardNames(cards))
        logInfo(QString::fromStdString(name));
}

} // namespace

void RummyTable::DisplayPlayerHand() const {
    logCards("Player's Hand:", playerHand);
}

void RummyTable::CheckForMelds() const {
    const rules::RummyGroups melds = rules::FindMelds(playerHand);
    // The count goes out before the groups, so a hand without melds still logs a line reading 0
    // and nothing after it.
    logInfo(QString::number(melds.size()));
    for (const rules::RummyCards& meld : melds)
        logCards("Meld:", meld);
}
