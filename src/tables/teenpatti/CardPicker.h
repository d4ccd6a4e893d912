#pragma once

#include "platform/RoomClient.h"
#include "rules/TeenPattiRound.h"

/// Hands as the online table's messages carry them: JSON, as text.
namespace CardPicker {

/// An array of three card codes.
QString writeHand(const rules::teenpatti::Hand& hand);
std::optional<rules::teenpatti::Hand> readHand(const QString& text);

/// An array with one record for each unpacked player who holds cards.
QString writePlayers(const rules::teenpatti::Round& round, const RoomClient& rooms);
/// The hands by actor number. Nothing unless all are whole and no card is dealt twice.
std::optional<std::map<int, rules::teenpatti::Hand>> readPlayers(const QString& text);

} // namespace CardPicker
