#pragma once

#include "platform/SocketIoClient.h"
#include "rules/Games.h"
#include "session/BackendSettings.h"

/// Holds the app's one Socket.IO connection, on which tables and feeds register their own events. It also
/// keeps the server's counts of players online.
class SocketIoManager : public QObject {
    Q_OBJECT

public:
    /// The server's counts of players online at each live game, by the game's `countKey`.
    struct GameWisePlayersList {
        /// By table number from 1; a game of one table has one entry.
        QHash<Games, QList<int>> players;

        /// -1 for a table or a game that the list does not hold.
        int at(Games game, int tableNumber = 1) const {
            return players.value(game).value(tableNumber - 1, -1);
        }
    };

    SocketIoManager(FrameClock& clock, Network& network);
    ~SocketIoManager() override { socket.close(); }

    void start(const BackendSettings& settings);

    /// Unknown until the server's first list.
    const std::optional<GameWisePlayersList>& gameWisePlayersList() const { return counts_; }

    SocketIoClient socket;

signals:
    /// Raised with every list that the server sends, whether or not a count changed.
    void countsChanged();

private:
    void takeCounts(const Json& record);

    std::optional<GameWisePlayersList> counts_;
};
