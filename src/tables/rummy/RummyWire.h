#pragma once

#include "rules/RummyCard.h"

#include <QString>

/// The JSON texts inside the online Rummy table's room messages. Each reader gives nothing for a text that
/// is not what it should be.
namespace RummyWire {

QString rotationText(const std::vector<int>& actors);
/// Two to four different actor numbers.
std::optional<std::vector<int>> readRotation(const QString& text);

QString deckText(const rules::RummyCards& deck);
/// Every card exactly twice.
std::optional<rules::RummyCards> readDeck(const QString& text);

QString handText(const rules::RummyGroups& hand);
/// At most four groups, which together are exactly the cards `held`.
std::optional<rules::RummyGroups> readHand(const QString& text, const rules::RummyCards& held);

} // namespace RummyWire
