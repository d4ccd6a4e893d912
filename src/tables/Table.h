#pragma once

#include "lobby/shell/Panel.h"
#include "platform/RoomMessages.h"
#include "session/CoinClient.h"

#include <set>

/// What every table does around its game. Opening one clears the lobby away, switches the usage tag and
/// subscribes to the room; leaving undoes all that and reloads the main scene. So a table is opened at most
/// once in its life.
class Table : public Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")

public:
    Table(Services& services, const QString& name, const QString& view, Timetypes usageTag);
    ~Table() override;

    /// Leaves the table. Its sequences end now, and the lobby is back at the end of the frame.
    Q_INVOKABLE void LeaveGame();

protected:
    virtual void onOpened() = 0;
    /// The last moment in the room: the player leaves, the connection has dropped, or the app quits.
    virtual void onLeaving() {}
    // The room's callbacks, from after `onOpened` until the table is left.
    virtual void onMemberEntered(const RoomMember&) {}
    virtual void onMemberLeft(const RoomMember&) {}
    virtual void onMasterChanged() {}
    /// The connection to the room dropped, and `settleAsIfLost` has filed its moves; `onLeaving` follows at
    /// once. `rooms_.serviceId()` still names the service that held the room.
    virtual void onRoomLost() {}
    /// Files what the room's loss now makes due: through `settleAsLast`, what the last of the round would
    /// owe, and through `giveBackLeaversIfRoomEnds`, the stakes of those who left for good. It runs as the
    /// room is lost, and also every frame while the table is open, to keep a standing copy in the journal:
    /// should the app die, the relaunched app asks the room service about its place, as after a drop.
    virtual void settleAsIfLost() {}

    /// Gives a stake of the round back to its owner, but only should the room service turn out to have
    /// started again since, which ends the room for everyone. The local player's own stakes are filed so as
    /// they go into the pot, so that they come back even when the app dies; `giveBackLeaversIfRoomEnds` files
    /// those of members who left for good.
    void giveBackIfRoomEnds(const QString& code, int amount);
    /// The local player's stakes in the room are paid out or stay in a pot that goes on without it.
    void stakesSettled();
    /// The local player leaves by choice, and its stakes stay in a pot that goes on without it, unless the
    /// leave dies with the connection and the room then ends with its service, which the service's record
    /// tells.
    void stakesLeftInPot();
    /// Notes a stake of the local player's that went into the pot, whose word went to the room in the call
    /// just sent. Should the connection drop before the room service passes that call on, no other table
    /// counts the stake, and it goes back to the player once the service says so.
    void stakeAnnounced(int amount);
    /// The pot that held the local player's stakes is paid out or given back by this client itself, which
    /// counted every one of them.
    void potClosed();
    /// The word of the member `payer` says that the pot is paid. It counted those of the local player's
    /// stakes that it had heard of, which may not be all: the word of a stake on a slow link can be
    /// overtaken, and then die with the connection. So each stays noted until the table is left, and goes
    /// back to the player should the room service say that its call never went out. The payer gives back a
    /// stake whose word reaches it later; one whose word reached the room only after the payer went reaches
    /// nobody who counts it, and goes back to the player as the room tells of that departure.
    void potPaidElsewhere(int payer);
    /// The move settles the round for the last of its players to leave. It is made now when nobody else of
    /// the round is left, and otherwise only should the room service say that none of `others` was still in
    /// the room when this client left it: of several who leave at once, the service saw one go last. Once
    /// the room is lost it waits for that word in any case, since a service that has started again holds no
    /// round to settle, and every stake goes back instead. A move that `holdsOwnStakes` leaves out those of
    /// the local player's that the room never heard of, since they go back to it.
    void settleAsLast(const CraditMapper& move, const std::vector<int>& others, bool holdsOwnStakes);
    /// What one player of the round has in its pot.
    struct RoundStake {
        int actor = 0;
        QString code;
        int amount = 0;
    };
    /// Called from `settleAsIfLost` with every player of the open round, the local one included. Those who
    /// left for good have nobody else to give their stakes back should the room service have restarted, which
    /// ends the room for everyone; one whose connection dropped and that is still away claims for itself.
    /// Only a player of the round knows the stakes, and the master may be a newcomer, so one player of it
    /// gives them back: the one in the room longest that has not left for good. Every client comes to the
    /// same one, since one that dropped counts until it greets the same service again, which makes it
    /// withdraw what it filed and the others are told.
    /// `paidBy` is the number of this client's call that paid the round's pot out, if it did.
    void giveBackLeaversIfRoomEnds(const std::vector<RoundStake>& round, int paidBy = 0);
    /// The pot of the local player's `round`, every player's stake in it included, is paid out by this
    /// client's own call just sent. Until the room service says that it passed the call on, the room may yet
    /// end with its service before the call arrived, which is the end of the round for everyone: so the local
    /// player's stakes stay filed to come back, and the stakes of those who left for good for the one in
    /// line, as the others of the round have them.
    void payOutAnnounced(std::vector<RoundStake> round);
    /// How a call of a player's tells of its stake in the round, should the call never have reached this
    /// client.
    virtual ResultShare stakeReading() const { return {}; }
    /// Pays a winner that is no longer in the room, of whose `win` `ownStakes` were its own, announced by
    /// the call numbered `call`. A room service that keeps a record tells a winner whose connection dropped
    /// what the round paid when it greets the service again, and the winner collects its win itself: it is
    /// paid here only should it come back before the announcement reached the service. With a service that
    /// keeps none, it is paid here, but one whose connection dropped still holds its stakes as its own refund
    /// should the room service restart before it greets it again, and cannot know that it was paid: so they
    /// are owed only if the room goes on. A `call` of 0 says that no call announced the win, which this
    /// client settled by itself: the service has nothing to tell the winner, which is paid here as without a
    /// record.
    void payAbsentWinner(const CraditMapper& win, int actor, int ownStakes, int call);
    /// The local player's own win, which it announced as master in the call just sent, read as `share` reads
    /// a result. Should that word die with the connection, the member that takes the round over announces the
    /// round's end again: so with a service that says when it passed a call on, the win is owed only then,
    /// or as that new announcement names the player, unless none of `others`, the rest of the round still
    /// seated, is left in the room to make it.
    void collectOwnAnnouncedWin(int amount, const ResultShare& share, const std::vector<int>& others);
    /// On leaving: a win that this client announced, and whose winner has not shown that it heard of it.
    /// A room service that keeps a record tells the winner, should it go, what the round paid, and it
    /// collects its win itself; but should it greet the service again before the announcement reached the
    /// service, the room tells this client so as its leave is on its way, and this client pays it. Called
    /// from `settleAsIfLost` as well, for the standing copy: the service tells an app that was killed of such
    /// a return, which the table would have heard of.
    void leaveWinUnacknowledged(const CraditMapper& win, int actor, int call);
    /// Called from `settleAsIfLost` with the local player's share of the round's result: should the room be
    /// lost, a service that keeps a record says what result came after, and the player collects its share.
    void claimResult(const ResultShare& share);
    /// Along with a deferred `settleAsLast`: the moves that calls passed on to this client after it left the
    /// room make due, should it turn out to have been the last of the round.
    void settleLateCallsAsLast(const std::vector<int>& others, CoinClient::LateMoves moves);
    /// The moves that calls passed on to this client after it left the room make due, whoever remained,
    /// once the service answers the leave.
    void settleLateCalls(CoinClient::LateMoves moves);
    /// Whether the member left for good: it left by choice, or its connection dropped and it has greeted the
    /// same service since, which made it drop its own claims.
    bool leftForGood(int actor) const { return leftForGood_.contains(actor); }
    /// Whether `settleAsLast` only notes what it would file, for the standing copy.
    bool standing() const { return standing_; }

    /// Handles a Socket.IO event until the table is left.
    void listen(const QString& event, SocketIoClient::Handler handler);

    template <class... Args>
    void rpc(const QString& name, RpcTarget target, const Args&... arguments) {
        Json list = Json::array();
        (list.push_back(Json(arguments)), ...);
        rooms_.send(name, target, list);
    }

    RoomClient& rooms_;
    /// The table's room message handlers; fill it in the constructor.
    RoomMessages messages_;

private:
    void onShown() final;
    void onHidden() final;
    void handMasterOn();
    /// The member left, having had those of this client's calls that the room passed on before it went.
    void giveBackUnheardByPayer(const RoomMember& member);
    void unsubscribe();
    /// Brings the standing copy of what leaving would file up to date.
    void standAsLeaver();

    const Timetypes usageTag_;
    /// Where this client sits, which is still known once the room is lost.
    RoomDeparture place_;
    /// The local player's stakes in the open pot.
    std::vector<StakeWord> stakeWords_;
    /// The local player's stakes in pots that other clients paid, which counted them only if they heard them,
    /// each with the member whose word paid it.
    struct PaidWord {
        StakeWord word;
        int payer = 0;
    };
    std::vector<PaidWord> paidWords_;
    std::set<int> leftForGood_;
    bool standing_ = false;
    std::vector<LastMove> standingMoves_;
    std::vector<CraditMapper> standingRefunds_;
    std::vector<InLineRefund> standingInLine_;
    std::optional<ResultClaim> standingResult_;
    std::vector<UnacknowledgedWin> standingWins_;
    /// The round whose pay-out this client announced, with the number of that call, until the service says
    /// that it passed it on.
    struct PayOut {
        int call = 0;
        std::vector<RoundStake> round;
    };
    std::optional<PayOut> payOutUnheard_;
    QStringList events_;
    std::vector<QMetaObject::Connection> subscriptions_;
};
