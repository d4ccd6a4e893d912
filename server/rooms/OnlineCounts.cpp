#include "server/rooms/OnlineCounts.h"

namespace server {

OnlineCounts::OnlineCounts(Backend& backend) : backend_(backend), counts_(count()) {
    connect(&backend.sockets, &SocketIoServer::peerConnected, this,
            [this](qint64 peer) { backend_.sockets.send(peer, "onlineplayerslist", counts_); });
    connect(&backend.rooms, &RoomService::membershipChanged, this, [this] {
        if (std::exchange(counts_, count()) != counts_)
            backend_.sockets.broadcast("onlineplayerslist", counts_);
    });
}

Json OnlineCounts::count() const {
    const auto byTable = [this](Games game, int tableCount) {
        std::vector<int> players;
        for (int number = 1; number <= tableCount; ++number)
            players.push_back(backend_.rooms.playersAt(game, number));
        return players;
    };
    return {{"tdplayers", byTable(Games::Dragon_Vs_Tiger, rules::dragonTigerTableCount)},
            {"udplayers", byTable(Games::Seven_Up_Down, rules::sevenUpDownTableCount)},
            {"rltplayers", backend_.rooms.playersAt(Games::Roullete)},
            {"abplayers", backend_.rooms.playersAt(Games::Andar_Bahar)}};
}

} // namespace server
