#pragma once

#include <QUuid>

#include "platform/Network.h"
#include "rules/Games.h"
#include "rules/Random.h"

#include <map>

namespace server {

/// The room service, which `RoomClient` talks to. It matches clients into rooms, names each room's master,
/// and relays the members' messages in the order they came, each stamped with its sender. A dropped
/// connection counts as a leave.
class RoomService : public QObject {
    Q_OBJECT

public:
    explicit RoomService(rules::Random& random) : random_(random) {}

    /// Differs for every start of the service, so that a client can tell that the rooms it knew are gone.
    const QString& identity() const { return identity_; }

    void accept(ChannelPtr channel);

    /// The members of a live game's rooms; with a `tableNumber`, those who chose that table.
    int playersAt(Games game, std::optional<int> tableNumber = {}) const;

signals:
    void membershipChanged();

private:
    struct Room;

    const QString identity_ = QUuid::createUuid().toString(QUuid::WithoutBraces);

    struct Client {
        ChannelPtr channel;
        QString version;
        QString nickName;
        int tableNumber = 1;
        bool inLobby = false;
        Room* room = nullptr;
        int actor = 0;
    };

    struct Room {
        QString name;
        QString version;
        int maxPlayers = 0;
        /// The properties that a random join can ask for.
        Json listed = Json::object();
        bool open = true;
        std::vector<Client*> members;
        int master = 1;
        int lastActor = 0;
        /// Messages for late joiners, with their senders.
        std::vector<std::pair<int, QByteArray>> buffered;

        bool hasPlace() const { return open && std::ssize(members) < maxPlayers; }
    };

    void receive(Client& client, const Json& message);
    void join(Client& client, const QString& operation, const Json& message);
    Room* findRandom(const Client& client, const Json& message);
    Room* create(const Client& client, const QString& name, const Json& message);
    void enter(Client& client, Room& room);
    void leave(Client& client);
    void relay(Client& sender, const Json& message);
    void handOver(Client& client, int actor);
    void tell(const Room& room, const Json& message, const Client* except = nullptr);
    void listRooms();

    rules::Random& random_;
    std::map<qint64, Client> clients_;
    std::map<QString, Room> rooms_;
    qint64 lastNumber_ = 0;
};

} // namespace server
