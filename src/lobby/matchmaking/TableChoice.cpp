/*
 * Holds one game's entries and turns a chosen one into a match or a bot offer. An empty tiers_
 * marks a game of numbered tables, and the rest of the class branches on that. The server's
 * activation list decides which entries show, and the socket's counts fill in the players; both
 * reach QML through entriesChanged.
 */
#include "lobby/matchmaking/TableChoice.h"

#include "lobby/matchmaking/Matchmaker.h"
#include "lobby/shell/UIManager.h"

namespace {

/// As `GameVariables` takes them; none for a game of numbered tables.
QStringList tiersOf(const rules::GameRow& row) {
    // Empty slots in the row are skipped, so a row without tiers yields an empty list.
    QStringList tiers;
    for (std::string_view tier : row.tiers)
        if (!tier.empty())
            tiers << QString::fromUtf8(tier);
    return tiers;
}

} // namespace

// players_ is built from tiers_, so tiers_ must stay declared before it in the class. Every entry
// starts enabled, and each numbered table shows a dash until a count arrives.
TableChoice::TableChoice(Services& services, const rules::GameRow& row)
    : Panel(services, QString::fromUtf8(row.choicePanel), "Lobby/TableChoiceView"), game_(row.game),
      title_(QString::fromUtf8(row.title)), art_("tiles/" + QString::fromUtf8(row.key)), tiers_(tiersOf(row)),
      enabled_(row.choiceCount(), true), players_(tiers_.isEmpty() ? row.tableCount : 0, "-") {
    const auto showCounts = [this] {
        if (const auto& counts = services_.sockets.gameWisePlayersList(); counts && tiers_.isEmpty())
            showPlayerCounts(counts->players.value(game_));
    };
    connect(&services.sockets, &SocketIoManager::countsChanged, this, showCounts);
    // Picks up counts that arrived before this pop-up was made.
    showCounts();
}

// With [1, 2] the first entry shows and the second is hidden. An unreadable value ends the loop:
// entries before it keep their new state, later ones their old. Anything but an array changes
// nothing.
void TableChoice::applyStatus(const Json& status) {
    for (int index = 0; index < std::ssize(enabled_); ++index) {
        const auto value = index < std::ssize(status) ? asInt(at(status, index)) : 0;
        if (!status.is_array() || !value) {
            logError("The enabled entries of " + title_ + " cannot be read.");
            break;
        }
        enabled_[index] = value == 1;
    }
    emit entriesChanged();
}

void TableChoice::showPlayerCounts(const QList<int>& players) {
    const QStringList before = players_;
    // Surplus counts are ignored, and tables without one keep their text.
    for (int index = 0; index < std::min(players.size(), players_.size()); ++index)
        players_[index] = QString::number(players[index]);
    if (players_ != before)
        emit entriesChanged();
}

QVariantList TableChoice::entries() const {
    QVariantList entries;
    for (int index = 0; index < std::ssize(enabled_); ++index) {
        // Fields 1 and 2 of the comma-separated tier are the entry and the maximum pot. For a
        // numbered table there is no tier, and both come out empty.
        const QStringList tier = tiers_.value(index).split(',');
        // The index is the position among all entries, hidden ones included, so choose() finds the
        // right one: with entry 0 hidden, the first one listed still carries 1.
        if (enabled_[index])
            entries << QVariantMap{{"index", index},
                                   {"entry", tier.value(1)},
                                   {"maxPot", tier.value(2)},
                                   {"players", players_.value(index)}};
    }
    return entries;
}

void TableChoice::showTab(bool bots) {
    botTab_ = bots;
    emit tabChanged();
}

void TableChoice::choose(int index) {
    Matchmaker& matchmaker = services_.matchmaker;
    if (services_.rooms.state() == RoomClient::State::Joining)
        return;
    // Must come before SetGameNumber, because selecting a game puts the table number back to 1.
    matchmaker.setSelectedGame(game_);
    if (tiers_.isEmpty()) {
        matchmaker.SetGameNumber(index + 1);
        // The player may have given up on the room service with this pop-up open.
        return matchmaker.isOnline() ? matchmaker.QuickMatch() : matchmaker.StartMultiplayerGame(game_);
    }

    if (game_ == Games::Rummy)
        services_.tiers.SetRummy(tiers_.value(index));
    else
        services_.tiers.SetTP(tiers_.value(index));
    // Reads the tier stored just above. A balance equal to the entry is enough: with an entry of
    // 100, 100 may sit down and 99 may not.
    if (services_.session.balance() < matchmaker.entry())
        services_.ui.DisplayMessage(
            QString("You need %1 coins to sit at this table.").arg(matchmaker.entry()));
    else if (matchmaker.isOnline() && !botTab_)
        matchmaker.QuickMatch();
    else
        matchmaker.offerBotTable();
}
