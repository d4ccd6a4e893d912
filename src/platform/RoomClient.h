#pragma once

#include "platform/FrameClock.h"
#include "platform/Network.h"

#include <QStringList>

#include <deque>

class RoomMessages;

struct RoomMember {
    /// Given by the room in order of arrival, from 1, and never given again.
    int actorNumber = 0;
    /// The member's user code.
    QString nickName;
    /// Of a member who has just left: its connection dropped, so it may yet come back to the service.
    bool dropped = false;
    /// Of a member who has just left, where the service says: the number of the last of this client's calls
    /// that had reached the room before it went, and so could reach that member.
    std::optional<int> callsPassedOn;
};

/// A call of another member of a room.
struct RoomCall {
    int sender = 0;
    QString name;
    Json arguments;
    /// The sender's number for it, where the service says.
    std::optional<int> number;
    /// Of a call that the service relayed to this client: the number of this client's own last call that
    /// had reached the room by then, and whether its sender was the room's master, where the service says.
    std::optional<int> mine;
    bool byMaster = false;
};

/// Who was still in a room just after this client left it, as the room service saw it.
struct RoomDeparture {
    QString serviceId;
    QString room;
    int actor = 0;
    /// Nothing when the service cannot say: it has started again, or the answer was unreadable.
    std::optional<std::vector<int>> remaining;
    /// The number of the last of this client's calls that the service passed on to the room, known along
    /// with `remaining`, and without it from a service that stopped with this client still in the room.
    /// Those sent after it died with the connection, and nobody in the room heard them.
    std::optional<int> lastCall;
    /// Given by the service with the place in the room, and shown when asking about the departure from it:
    /// nobody else can ask, nor take a later member of the same name and number for this one.
    QString key;
    /// The calls of others that the service passed on to this client before its leave reached it, and that
    /// arrived after this client had left: its table never took them in.
    std::vector<RoomCall> late;
    /// From a service that keeps a record: the calls that end a round which the room passed on after this
    /// client went, the oldest first. Nothing from one that keeps none.
    std::optional<std::vector<RoomCall>> after;
    /// The room ended with the service that held it, which stopped while the room stood: the round in it is
    /// gone for everyone, unless its last player left it by choice before.
    bool ended = false;
    /// Of a departure from a room that ended so: those of `remaining` that went before the service stopped,
    /// in the order they went, each with whether its connection dropped. Nothing where the service does not
    /// say.
    std::optional<std::vector<std::pair<int, bool>>> wentAfter;
    /// The calls that end a round, of those that this client's table never took in: among `late`, then
    /// `after`. The first is the end of the round that this client was in.
    std::vector<RoomCall> results;
    /// Of a member whose connection dropped: the newest calls that the service relayed to it, whether or not
    /// they reached it. A client launched again cannot tell which of them it had.
    std::vector<RoomCall> relayed;
    /// The members that greeted the service again after a drop while this client's leave was on its way, or,
    /// as the service tells of a member whose connection dropped, while it was in the room, each with the
    /// number of the last of this client's calls that the service had passed on by then.
    std::vector<std::pair<int, int>> returns;
    /// The members whose leave by choice reached this client after its own leave went out, each with the
    /// number of the last of this client's calls that the service had said it passed on before then: a call
    /// of a greater number reached the room after the member went.
    std::vector<std::pair<int, int>> lateLeaves;
    /// Known along with `remaining`: the service took the departure as a leave by choice, after which the
    /// others count the member gone for good, rather than as a drop.
    bool leftByChoice = false;
    /// Of a room that `ended` with its service: the members that left it for good over its whole life, by
    /// choice or by greeting the same service again after a drop, as the others were told.
    std::optional<std::vector<int>> leftForGood;
    /// Along with `leftForGood`: the others of the room, from the one that stayed in it the longest.
    std::optional<std::vector<int>> stayed;
};

struct RoomOptions {
    int maxPlayers = 0;
    Json properties = Json::object();
    /// The properties that a random join may ask for.
    std::vector<QString> lobbyProperties;
    /// The names of the room calls with which a round ends: a service that keeps a record keeps those
    /// passed on after this client went, to tell it when it greets the service again.
    std::vector<QString> resultCalls;
};

enum class RpcTarget { All, Others, AllBuffered };

/// The app's side of the room service: finds or creates a room, follows its members and its master, and
/// carries the tables' messages. It outlives scenes, and reconnects by itself when the connection drops.
class RoomClient : public QObject {
    Q_OBJECT

public:
    enum class State { Disconnected, Connecting, Ready, Joining, InRoom, Leaving };

    RoomClient(FrameClock& clock, Network& network, QUrl url)
        : clock_(clock), network_(network), url_(std::move(url)) {}

    /// Does nothing unless disconnected. Only clients of one game version meet.
    void connectToService(const QString& gameVersion);
    State state() const { return state_; }
    bool inRoom() const { return state_ == State::InRoom; }

    const QString& nickName() const { return nickName_; }
    void setNickName(const QString& nickName) { nickName_ = nickName; }
    /// The table number sent with the next join, under which the service counts this player as online.
    void setTableNumber(int number) { tableNumber_ = number; }

    void joinRandomRoom(const Json& expectedProperties, int expectedMaxPlayers,
                        std::vector<QString> resultCalls = {});
    void createRoom(const RoomOptions& options);
    void joinOrCreateRoom(const QString& name, const RoomOptions& options);
    void joinLobby();
    /// Makes the room invisible and closed.
    void closeRoom();
    void leaveRoom();

    /// Who answered the last "hello": a room service that has started again since has a new one.
    const QString& serviceId() const { return serviceId_; }
    /// The service keeps a record of its rooms across a restart, and tells a member that went what became
    /// of its room: each member then settles its own coins.
    bool keepsRecord() const { return keepsRecord_; }
    const QString& roomName() const { return roomName_; }
    /// By actor number, so the same on every client. Empty outside a room.
    const std::vector<RoomMember>& members() const { return members_; }
    const RoomMember* member(int actorNumber) const;
    int localActor() const { return localActor_; }
    /// This client's place in its room, as a departure from it that the service has yet to answer.
    RoomDeparture place() const { return {serviceId_, roomName_, localActor_, {}, {}, key_, {}}; }
    int masterActor() const { return masterActor_; }
    bool isMaster() const { return inRoom() && localActor_ == masterActor_; }
    /// A departure from `place` that the service has yet to answer, left by an app that died before it heard:
    /// the next greeting asks about it, as after a drop.
    void awaitDeparture(const RoomDeparture& place) {
        if (!departure_)
            departure_ = place;
    }
    /// Hands the master role on. Only the master can, and it stops being the master at once.
    void setMaster(int actorNumber);

    /// The table whose handlers get the room's messages, or none.
    void setReceiver(RoomMessages* receiver) { receiver_ = receiver; }
    /// A message that includes the sender runs its handler here before this returns.
    /// Outside a room it is dropped.
    void send(const QString& name, RpcTarget target, const Json& arguments = Json::array());
    /// The calls sent to the current room so far, which is the number of the last one: `lastCall` of the
    /// departure tells which of them reached the room.
    int callsSent() const { return callsSent_; }

signals:
    void stateChanged();
    /// The service has answered a "hello".
    void serviceReady(const QString& serviceId);
    void roomCreated();
    void joinedRoom();
    void joinFailed(const QString& reason);
    void memberEntered(const RoomMember& member);
    /// `masterActor()` is already the new master; `masterChanged` follows if the leaver was the old one.
    void memberLeft(const RoomMember& member);
    void masterChanged(int actorNumber);
    /// A member whose connection dropped has greeted the service again, so it is not coming back to the
    /// room as that member. `callsPassedOn`, where the service says, is the number of the last of this
    /// client's calls that it had passed on by then, and so told the member of.
    void memberReturned(int actorNumber, std::optional<int> callsPassedOn);
    /// The connection dropped while in a room, which counts as having left it.
    void roomLost();
    /// The service has passed on this client's call of that number that ends a round.
    void callPassedOn(int number);
    /// The service answered a leave, or a greeting after a drop, with who remained in the room, or it
    /// could not say. It comes before `serviceReady`.
    void departed(const RoomDeparture& departure);
    void joinedLobby();
    void roomListUpdated(const QStringList& names);

private:
    void setState(State state);
    void write(const Json& message);
    void requestJoin(Json message);
    void receive(const QByteArray& text);
    void receiveInRoom(const QString& operation, const Json& message);
    void enterRoom(const Json& message);
    void removeMember(int actorNumber, int newMaster, bool dropped, std::optional<int> callsPassedOn);
    void deliver(int sender, const QString& name, const Json& arguments);
    void forgetRoom();
    void drop();
    /// Reads who remained after the departure that is still to be answered, if the answer says.
    void readDeparture(const Json& message);

    FrameClock& clock_;
    Network& network_;
    QUrl url_;
    ChannelPtr channel_;
    State state_ = State::Disconnected;
    QString nickName_;
    QString gameVersion_;
    int tableNumber_ = 1;
    bool inLobby_ = false;
    QString roomName_;
    QString serviceId_;
    bool keepsRecord_ = false;
    /// Those of the room joined last.
    std::vector<QString> resultCalls_;
    std::vector<RoomMember> members_;
    int localActor_ = 0;
    QString key_;
    int masterActor_ = 0;
    int callsSent_ = 0;
    /// The number of the last of this client's calls in its room that the service said it passed on.
    int callsPassedOn_ = 0;
    /// The room left last and this client's actor in it, until the service says who remained.
    std::optional<RoomDeparture> departure_;
    /// The sender and number of the newest calls that this client had in its room, and, from a drop or a
    /// leave until the service answers, those it had when it stopped listening and those that reached it
    /// since: should the connection drop, the service tells which calls it relayed.
    std::deque<std::pair<int, int>> callsHad_;
    std::optional<std::deque<std::pair<int, int>>> callsHadAtDrop_;
    RoomMessages* receiver_ = nullptr;
    /// Holds the limit on an awaited answer, or the delay before reconnecting.
    Scope timer_;
};
