#pragma once

#include <QUuid>

#include "platform/FrameClock.h"
#include "platform/Network.h"
#include "platform/Task.h"
#include "rules/Games.h"
#include "rules/Random.h"
#include "server/core/QuietOrder.h"
#include "server/core/SendingBudget.h"
#include "server/core/ThrottledWarning.h"
#include "server/rooms/RandomJoins.h"
#include "server/rooms/RoomRecord.h"

#include <deque>
#include <map>

namespace server {

/// The room service, which `RoomClient` talks to. It matches clients into rooms, names each room's master,
/// and relays the members' messages in the order they came, each stamped with its sender. A dropped
/// connection counts as a leave, and the others are told which of the two it was.
///
/// Leaves are taken one at a time, so of members who go at almost the same moment one is the last. Whoever
/// leaves is told who was still in the room after it, and one whose connection dropped may ask when it greets
/// the service again, which the room is told: that is how the last of a round knows that nobody else will
/// settle it, and how the master knows who gave up claiming its own stake back. The leaver is also told the
/// number of the last of its calls that went out to the room, since the calls still under way when a
/// connection drops die with it, and a stake whose word died is in nobody else's pot.
///
/// A connection counts as a client once it has said hello, and is closed if it does not within a few seconds.
/// A client that has been silent for a while is pinged, and closed when it does not answer either; one that
/// does not read what it is sent is cut off, and what clients send beyond their share of a second, each and
/// all together, is dropped. At the limit of clients, the one that has been quiet longest outside any room
/// makes room for a newcomer. The lobby's list goes out only when it has changed, at most a few times a
/// second.
///
/// What it witnessed of each place in a room outlives the service, in the server's database: who left or
/// dropped and who remained, the calls passed on to a member that dropped, the calls that end a round
/// passed on to the room after a member went, and whether the room ended with the service. So a service
/// started again answers a member that greets it after a drop, a kill or a restart as the old one would
/// have, and tells it whether the room ended with the old one.
class RoomService : public QObject {
    Q_OBJECT

public:
    /// `now` is the calendar time, by which the record of an earlier service is aged.
    RoomService(FrameClock& clock, rules::Random& random, Database& db, std::function<QDateTime()> now);
    ~RoomService() override;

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
        qint64 id = 0;
        ChannelPtr channel;
        /// Marked to be dropped, which happens once no loop over the clients is running.
        bool stalled = false;
        /// Anything came from it since the last look, a message or the answer to a ping.
        bool heard = true;
        bool pinged = false;
        /// The last list of rooms that it was sent.
        QByteArray listed;
        /// What it sent in the current second.
        SendingBudget::Window sent;
        QString version;
        QString nickName;
        int tableNumber = 1;
        bool inLobby = false;
        Room* room = nullptr;
        int actor = 0;
        /// Given with its place in the room, and shown by a client that asks about its departure from it.
        QString key;
        /// The number that the client gave the last of its calls relayed to its room.
        int lastCall = 0;
        /// The names of the calls that end a round in its room, which are kept for it should it go.
        std::vector<QString> results;
        /// The newest calls relayed to it in its room, the last of which may have died with its connection.
        /// Each with the number of the client's own last call that had reached the room by then, which tells
        /// a client launched again which of them came after a call of its own, and whether its sender was the
        /// room's master then.
        struct Relayed {
            QByteArray text;
            int mine = 0;
            bool byMaster = false;
        };
        std::deque<Relayed> relayedTo;
        /// The newest "returned" it was told in its room: the member that came back, and the number of this
        /// client's last call that had reached the room by then.
        std::deque<std::pair<int, int>> returnsTold;
    };

    using Departure = RoomPlace;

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
        /// Tells this room from one that has its name later.
        qint64 number = 0;
        /// The keys of the members that went and asked for calls that end a round, the newest last.
        std::deque<QString> away;

        bool hasPlace() const { return open && std::ssize(members) < maxPlayers; }
        /// Each member's actor with the number of its last call that has reached the room.
        Json lastCalls() const;
    };

    void greet(qint64 id, const QByteArray& text);
    void drop(qint64 id);
    void dropStalled();
    /// Sends unless the client's sends back up, which marks it to be dropped.
    void deliver(Client& client, const QByteArray& text);
    bool withinBudget(Client& client, qsizetype bytes);
    void receive(Client& client, const Json& message);
    void join(Client& client, const QString& operation, const Json& message);
    Room* findRandom(const Client& client, const Json& message);
    /// Tells the random joins whether the room has a free place.
    void offerPlaces(const Room& room);
    Room* create(const Client& client, const QString& name, const Json& message);
    void enter(Client& client, Room& room);
    /// `dropped` when its connection closed, rather than it asking to leave.
    void leave(Client& client, bool dropped = false);
    /// The "ready" that answers a hello or a leave, with who remained after the departure it asks about.
    Json ready(const std::optional<Departure>& departure) const;
    /// Ends the place in `room` that a member names with its key from a connection of its own, should the old
    /// connection still hold it.
    void closeOldPlace(const Client& client, const QString& room, int actor, const QString& key);
    std::optional<Departure> departureOf(const QString& room, int actor, const QString& key) const;
    /// Files a departure, which the record keeps, and lets the oldest go.
    Departure& depart(Departure departure);
    /// The place of a member in its room, as the record keeps it while it is there.
    Departure placeOf(const Client& client, const Room& room) const;
    qint64 nowMs() const { return now_().toMSecsSinceEpoch(); }
    void relay(Client& sender, const Json& message);
    /// Keeps a call that ends a round for the members that went from the room and asked for it.
    void keepForAway(Room& room, const QString& name, const QByteArray& text);
    void handOver(Client& client, int actor);
    /// A room that stands holds from one member up to its size, each in it once and under its own actor
    /// number, and one of them is its master.
    void checkMembers(const Room& room) const;
    void tell(const Room& room, const Json& message, const Client* except = nullptr);
    void tellText(const Room& room, const QByteArray& text, const Client* except = nullptr);
    void stall(Client& client, const QString& reason);
    QByteArray roomList(const QString& version) const;
    void listRooms() { listsDue_ = true; }
    Task publishLists();
    Task watchConnections();
    Task keepRecord();

    FrameClock& clock_;
    rules::Random& random_;
    std::function<QDateTime()> now_;
    RoomRecord record_;
    /// The connections that have not said hello yet, with the time they came; the oldest first.
    std::map<qint64, std::pair<ChannelPtr, double>> waiting_;
    std::map<qint64, Client> clients_;
    std::vector<qint64> stalled_;
    bool listsDue_ = false;
    /// The clients, the one heard from longest ago first.
    QuietOrder<qint64> quiet_;
    SendingBudget budget_;
    ThrottledWarning warnDropped_{clock_};
    ThrottledWarning warnClosed_{clock_};
    Scope scope_;
    std::map<QString, Room> rooms_;
    RandomJoins randomJoins_;
    /// The latest departures, by key, and these keys the oldest first; with those of earlier services.
    std::map<QString, Departure> departures_;
    std::deque<QString> departureOrder_;
    qint64 lastNumber_ = 0;
};

} // namespace server
