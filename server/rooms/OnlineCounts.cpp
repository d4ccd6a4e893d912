/*
 * Keeps the latest player counts, sends them to each client that connects, and recounts on every
 * membership change. The stored copy serves new clients without a recount and shows whether a
 * change needs a broadcast.
 */
#include "server/rooms/OnlineCounts.h"

#include "rules/Games.h"

namespace server {

OnlineCounts::OnlineCounts(Backend& backend) : backend_(backend), counts_(count()) {
    connect(&backend.sockets, &SocketIoServer::peerConnected, this,
            [this](qint64 peer) { backend_.sockets.send(peer, "onlineplayerslist", counts_); });
    connect(&backend.rooms, &RoomService::membershipChanged, this, [this] {
        // `exchange` stores the new counts and returns the old ones, so this compares old with
        // new, and the broadcast sends the new.
        if (std::exchange(counts_, count()) != counts_)
            backend_.sockets.broadcast("onlineplayerslist", counts_);
    });
}

Json OnlineCounts::count() const {
    std::vector<const rules::GameRow*> rows;
    // Games without a count key are not reported.
    for (const rules::GameRow& row : rules::catalogue)
        if (!row.countKey.empty())
            rows.push_back(&row);
    std::ranges::sort(rows, {}, &rules::GameRow::countPosition);

    Json counts = Json::object();
    for (const rules::GameRow* found : rows) {
        const rules::GameRow& row = *found;
        const std::string key(row.countKey);
        if (row.tableCount == 1) {
            counts[key] = backend_.rooms.playersAt(row.game);
            continue;
        }
        // A game with several tables gets a list in table order: 4, 0 and 2 players at tables 1 to
        // 3 give [4, 0, 2]. A game with one table gets a plain number.
        std::vector<int> players;
        for (int number = 1; number <= row.tableCount; ++number)
            players.push_back(backend_.rooms.playersAt(row.game, number));
        counts[key] = players;
    }
    return counts;
}

} // namespace server
