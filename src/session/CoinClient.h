#pragma once

#include "platform/FrameClock.h"
#include "platform/HttpClient.h"
#include "platform/Preferences.h"
#include "platform/RoomClient.h"
#include "session/Records.h"
#include "session/User.h"

#include <deque>
#include <functional>

class CoinClient;

/// A stake of the local player's, with the number of the room call that told the others of it: until the
/// call has gone out to the room, no other table counts the stake in the pot.
struct StakeWord {
    int amount = 0;
    int call = 0;

    bool operator==(const StakeWord&) const = default;
};

/// A move that settles a round should this client have been the last of it to leave, with whom it must have
/// outlasted and the local player's stakes that it holds.
struct LastMove {
    CraditMapper move;
    std::vector<int> others;
    std::vector<StakeWord> ownStakes;

    bool operator==(const LastMove&) const = default;
};

/// What the result of a round pays the local player, read from the call that ends it, whose first argument
/// names the winner; a winner of 0 is nobody, and then every entry goes back.
struct ResultShare {
    /// The name of the call.
    QString call;
    /// Paid to the named winner: the amount that the call gives as its argument `amountArgument`, up to
    /// `most`; with no such argument, `most`.
    int most = 0;
    int amountArgument = -1;
    /// Paid when nobody won.
    int ifNobody = 0;

    bool operator==(const ResultShare&) const = default;
};

/// What the local player's own share of its round would be, should the room be lost now: its account, and
/// how the result tells it.
struct ResultClaim {
    QString code;
    ResultShare share;
    /// The number of the local player's first call of the round, which carried its first stake: a result
    /// that the service relayed to it after that call had reached the room is of this round.
    int since = 0;

    bool operator==(const ResultClaim&) const = default;
};

/// The stake of another player of the local player's round, `round.front()`, of those dealt into it, `round`:
/// owed to it only should the room service say that the room ended with it before the round did, that the
/// player left the room for good, and that the local player is the one in line to give such stakes back, the
/// first of `round` among those that the service says stayed in the room the longest. `move` holds the stake
/// as this client knows it; of the player's calls that never reached this client, those that `reading` reads
/// tell more of it.
struct InLineRefund {
    CraditMapper move;
    std::vector<int> round;
    ResultShare reading;
    /// The number of this client's call that paid the round's pot out, if it did: the round was paid if the
    /// service passed that call on.
    int paidBy = 0;

    bool operator==(const InLineRefund&) const = default;
};

/// A win that the local player's table announced as master, and whose winner has not shown that it heard of
/// it: owed unless the winner hears of it, as `CoinClient::oweUnlessHeard` files it.
struct UnacknowledgedWin {
    CraditMapper win;
    int winner = 0;
    /// The number of this client's call that announced it.
    int call = 0;

    bool operator==(const UnacknowledgedWin&) const = default;
};

/// Coins taken from the local player for a pot, an entry or a fee. The debit leaves when the stake is made.
/// Once it has landed the caller either keeps it, because it is in a pot now, or lets it go, and then it is
/// credited back, once, even across a restart of the app.
class Stake {
public:
    /// No stake: nothing was taken.
    Stake() { landed_.resolve(false); }
    Stake(Stake&& other) noexcept { *this = std::move(other); }
    Stake& operator=(Stake&& other) noexcept;
    /// Gives a stake that was not kept back, whenever it lands.
    ~Stake();

    /// Whether the coins were taken. Never left unknown: a lost answer is settled from the balance.
    Pending<bool> landed() const { return landed_; }
    /// The coins stay with the backend, whatever becomes of the stake from now on.
    void keep();
    int amount() const { return amount_; }
    explicit operator bool() const { return owner_ != nullptr; }

private:
    friend class CoinClient;
    Stake(CoinClient* owner, qint64 id, int amount, Pending<bool> landed)
        : owner_(owner), id_(id), amount_(amount), landed_(std::move(landed)) {}

    CoinClient* owner_ = nullptr;
    qint64 id_ = 0;
    int amount_ = 0;
    Pending<bool> landed_;
};

/// The backend as the tables use it: members' public profiles, the balance, and coin moves. It belongs to
/// the app, so a move is seen through even when its table has been left.
///
/// Moves of one account go one at a time, each after two readings of its balance that agree. So a move whose
/// answer is lost is settled by reading the balance again: it landed exactly when the balance moved by its
/// amount. Moves that the app owes, such as a win or a refund, are kept in the preferences and tried again,
/// with growing pauses, until they land; a refused connection is certain to have moved nothing.
class CoinClient : public QObject {
    Q_OBJECT

public:
    CoinClient(FrameClock& clock, HttpClient& http, Preferences& preferences, QString baseURL);
    ~CoinClient() override;

    /// Debits `amount` from the account at once. `path` is the coin endpoint under the PHP root.
    Stake stake(const QString& code, int amount, const QString& path = "updateuserscoinapi.php");
    /// A move that the app owes, carried through until it lands, once.
    void owe(const CraditMapper& transaction, const QString& path = "updateuserscoinapi.php");
    /// Owed only if the room service turns out to have restarted since the player took its `place`, which
    /// means that the room, and the round in it, are gone for everyone. Kept until the app next reaches the
    /// service; a relaunched app greets it as having dropped from that place.
    void oweIfRoomEnds(const CraditMapper& transaction, const RoomDeparture& place);
    /// Withdraws what `oweIfRoomEnds` holds for the account: its stakes in the room are settled.
    void withdrawIfRoomEnds(const QString& code);
    /// The pot that held those stakes was paid out by this client's call `call` at `place`: they are
    /// withdrawn once the service has passed the call on, and until then they still go back should the room
    /// end with its service before the call reached it.
    void withdrawIfRoomEndsOncePassedOn(const QString& code, const RoomDeparture& place, int call);
    /// As the player leaves by choice, its stakes stay in the pot, and the player in line gives them back
    /// should the room end. But the leave may die with the connection, and then the service takes it for a
    /// drop, which nobody else gives back: what `oweIfRoomEnds` holds for the account is then owed only if
    /// the answer about the leave says that it came as a drop, or never came, and that the room ended with
    /// its service.
    void oweIfLeaveUnheard(const QString& code);
    /// Owed to `member` of the room at this client's `place`, whose connection dropped, unless the room
    /// service turns out to have restarted before the member greeted it again: then the member's own
    /// `oweIfRoomEnds` gives the same stakes back. Made once the member is back at the same service, or this
    /// client leaves the room or greets the service again without a restart; dropped when it greets a new
    /// one.
    void oweUnlessRoomEnds(const CraditMapper& transaction, const RoomDeparture& place, int member);
    /// The member, which had dropped from the room, has greeted the same service again, by when the service
    /// had passed on this client's calls up to the number `passedOn`, if it says.
    void memberReturned(const RoomDeparture& place, int member, std::optional<int> passedOn = {});
    /// Owed to `member` of the room at this client's `place`, which was away when this client's call
    /// `call` announced its win, only should the member greet the service again before that call reached
    /// it. A service that keeps a record tells a member that greets it after that what the round paid, and
    /// the member collects it itself; so the move is dropped once this client's own departure is answered.
    void oweUnlessHeard(const CraditMapper& win, const RoomDeparture& place, int member, int call);
    /// Owed to the local player should the room service, keeping a record, say that the result of its round
    /// came after it went from `place`, and named it: it collects its own share. Kept until the service
    /// answers.
    void oweIfResultNames(const ResultClaim& claim, const RoomDeparture& place);
    /// The local player's own win, which it announced as the room's master in its call `call`: owed once the
    /// service has passed that call on, since should the word die with the connection, the member that takes
    /// the round over announces it again. Then the player collects it as `share` reads the result that came
    /// after it went, if any; and as before, at once, where the service never says. But when none of
    /// `others`, the rest of its round, remained in the room as it went, nobody can announce it again, and it
    /// is owed.
    void oweOncePassedOn(const ResultClaim& claim, int amount, const RoomDeparture& place, int call,
                         std::vector<int> others);
    /// The service has passed on this client's call of that number at `place`.
    void callPassedOn(const RoomDeparture& place, int call);
    /// Owed only if the room service says that, when this client left `room`, none of `others` was still in
    /// it: this client was the last of the round. Kept while the app runs, until the service answers. Of
    /// `ownStakes`, which the move includes, those whose word never went out to the room are left out, since
    /// `oweUnheard` gives them back.
    void oweIfLastToLeave(const CraditMapper& transaction, const RoomDeparture& departure,
                          std::vector<int> others, std::vector<StakeWord> ownStakes = {});
    /// Gives back to `code` those of its stakes whose word died with the connection to the room, once the
    /// room service says which of this client's calls it passed on: no other table counted them in the pot.
    /// Kept until the service answers.
    void oweUnheard(const QString& code, const RoomDeparture& departure, std::vector<StakeWord> stakes);
    /// What `oweIfLastToLeave`, `oweUnheard` and `oweIfRoomEnds`, for the `refunds` of others, would be given
    /// were the local player to leave its `place` now. It stands in place of the one before, waiting on a
    /// departure that has not happened, so that an app that dies in the room leaves the same moves behind as
    /// one that left it.
    void standAsLeaver(const RoomDeparture& place, const QString& code, std::vector<LastMove> moves,
                       std::vector<StakeWord> unheard, std::vector<CraditMapper> refunds = {},
                       std::optional<ResultClaim> result = {}, std::vector<InLineRefund> inLine = {},
                       std::vector<UnacknowledgedWin> wins = {});
    /// Files an `InLineRefund` of the local player's round at `place`, decided by the answer about its
    /// departure from there.
    void oweIfInLine(const InLineRefund& refund, const RoomDeparture& place);
    /// Holds the journal's writes while it lives and makes them one: what a leave files takes the place of
    /// what stood for it, and an app killed in between would lose the one or keep both.
    class OneWrite {
    public:
        explicit OneWrite(CoinClient& coins) : coins_(coins) { ++coins_.heldWrites_; }
        ~OneWrite() {
            if (--coins_.heldWrites_ == 0 && std::exchange(coins_.unsaved_, false))
                coins_.save();
        }
        OneWrite(const OneWrite&) = delete;
        OneWrite& operator=(const OneWrite&) = delete;

    private:
        CoinClient& coins_;
    };
    /// The player has left, or settles in full: what stood for its leaving goes.
    void withdrawStanding();
    /// The place in a room that the journal's latest move waiting on the room service was filed for, if any.
    /// A relaunched app asks the service about it, as about a drop.
    std::optional<RoomDeparture> awaitedPlace() const;
    /// What calls of others make due, given those that reached this client after it left.
    struct LateSettlement {
        std::vector<CraditMapper> moves;
        /// Among them was the result of the round: it was settled before this client's leave reached the
        /// room, so what this client filed as the last of the round is not made, and `moves` are its own
        /// share.
        bool settledBefore = false;
    };
    using LateMoves = std::function<LateSettlement(const std::vector<RoomCall>& late)>;
    /// Owed, as `oweIfLastToLeave` is, only if the room service says that none of `others` was still in the
    /// room when this client left it: it settled the round, from a table that never took in the calls that
    /// the service passed on to it before its leave. Kept while the app runs, until the service answers.
    void oweForLateCalls(const RoomDeparture& departure, std::vector<int> others, LateMoves moves);
    /// The room service has said who remained in a room after this client left it.
    void roomDeparted(const RoomDeparture& departure);
    /// The room service has answered under this identity.
    void roomServiceSeen(const QString& serviceId);

    /// A record that the backend settles by itself within seconds, as a live table's bets, is out: until
    /// `recordSettled`, an app launched on this data folder, which may have read the balance before the
    /// backend settled it, reads it again once it must have been.
    void recordOut();
    /// The balance has been read since the backend settled the record that is out.
    void recordSettled();
    /// The balance is read again once the record that is out must have been settled.
    void readOnceRecordSettled();

    /// Reads the balance, in turn with the account's moves. Nothing when the request fails.
    Async<std::optional<int>> balance(QString code);
    /// The balance to show: the backend's last figure, with the moves under way already applied. The
    /// fallback stands in for that figure until the first one is read.
    int shownBalance(const QString& code, int fallback) const;
    /// Whether anything of the account is still to land or to be settled.
    bool busy(const QString& code) const;

    Async<std::optional<User>> profile(QString code);

signals:
    /// A move has landed.
    void moved();
    /// The balance to show may have changed.
    void balanceChanged(const QString& code);

private:
    friend class Stake;
    enum class Kind {
        Stake,
        Owed,
        RefundIfRoomEnds,
        IfLastToLeave,
        IfUnheard,
        UnlessRoomEnds,
        IfResultNames,
        UnlessHeard,
        OncePassedOn,
        IfLeaveUnheard,
        IfInLine
    };
    /// `Refused` when the backend said no, `Missed` when the move did not land for want of a connection.
    enum class Verdict { Landed, Refused, Missed, Unknown };

    struct Entry {
        qint64 id = 0;
        Kind kind = Kind::Owed;
        CraditMapper move;
        QString path;
        /// The balance read just before the move was sent; set from then until it is settled.
        std::optional<int> baseline;
        /// Sent by the app that ran before, which died before the answer came.
        bool sentBeforeLaunch = false;
        QString serviceId;
        /// Of a move that waits on a departure: the room and this client's actor in it.
        QString room;
        int actor = 0;
        QString key;
        /// Of a move owed if this client was the last to leave: whom it must have outlasted. Of one owed
        /// unless the room ends: the member that was away when it was paid.
        std::vector<int> others;
        /// The local player's stakes that the move leaves out, or is made of, unless the room heard of them.
        /// Of a move owed unless heard: the win and the number of the call that announced it.
        std::vector<StakeWord> words;
        /// Of a move owed if the result names the local player: how it is read, and from which of this
        /// client's calls on. The move's amount is `most`.
        ResultShare share;
        int since = 0;
        /// Stands for a leave that has not happened; not decided by any departure until the app restarts.
        bool standing = false;
        /// Of a stake: what becomes of it once it has landed.
        bool kept = false;
        bool released = false;
        /// Of a stake: the outcome is known.
        bool settled = false;
        bool landed = false;
        /// The backend's answer was a refusal, still to be borne out by the balance.
        bool refusedOutright = false;
        double retrySeconds = 0;
        int failures = 0;
    };
    struct Account {
        std::optional<int> confirmed;
        std::deque<qint64> queue;
        std::vector<Pending<std::optional<int>>> readers;
        bool working = false;
        /// The move that is being worked on, if any.
        qint64 current = 0;
    };

    qint64 add(Entry entry);
    /// Adds a move that belongs to the player's `place` in a room.
    qint64 addAt(const RoomDeparture& place, Kind kind, const CraditMapper& move,
                 std::vector<int> others = {}, std::vector<StakeWord> words = {});
    void release(qint64 id, bool keep);
    Entry* find(qint64 id);
    void erase(qint64 id);
    void enqueue(qint64 id);
    /// An entry of the journal, or nothing, with a line in the log, unless it is one that `save` wrote.
    static std::optional<Entry> readEntry(const Json& item);
    /// Reads the fields of a move's place in a room, its others and its stake words; a fault, or nothing.
    static QString readPlace(const Json& item, Entry& entry);
    void load();
    void save();

    Task work(QString code);
    Async<std::optional<int>> readOnce(const QString& code);
    Async<Verdict> send(qint64 id);
    Async<Verdict> settle(qint64 id);
    /// Of a move that the app before this one sent as it died: `Landed` once a reading shows it, and else
    /// `Unknown` when its request can no longer be on its way.
    Async<Verdict> awaitSentBeforeLaunch(qint64 id);
    void conclude(qint64 id, Verdict verdict);
    /// Still to land or to be settled, so part of the balance on show.
    static bool isUnderWay(const Entry& entry);
    /// Waits on the room service's word of a departure, which comes within moments while the app runs.
    static bool waitsOnDeparture(const Entry& entry) {
        return entry.kind == Kind::IfLastToLeave || entry.kind == Kind::IfUnheard ||
               entry.kind == Kind::IfResultNames || entry.kind == Kind::IfLeaveUnheard ||
               entry.kind == Kind::IfInLine;
    }
    /// What the service's record says of the moves filed at the place that `departure` answers for: the
    /// round's result and whether the room ended with its service decide them.
    /// `givenBack` are the local player's stakes that go back as unheard, and `roundGone` says that the room
    /// ended with its service before the round did.
    void decideFromRecord(const RoomDeparture& departure, bool settledLate, bool settledAsLast,
                          const std::vector<StakeWord>& givenBack, bool roundGone);
    /// Of a room that ended with its service: whether the round of the moves filed at the place that
    /// `departure` answers for was still open then. It was not once its last player had left it by choice,
    /// since that one settled the pot.
    bool roundOpenAtEnd(const RoomDeparture& departure) const;
    /// The result of the local player's round in the room that `departure` answers for, if the service
    /// tells of it: a call relayed to the player after its first stake of the round had reached the room,
    /// which its table never took in, since it would have settled the claim; or else one that came after
    /// it went.
    std::optional<RoomCall> resultOf(const RoomDeparture& departure) const;
    /// Of those: the one relayed to the player, which shows that the round was settled before it went.
    std::optional<RoomCall> resultRelayed(const RoomDeparture& departure) const;
    /// The amount that `share` reads of `call`: the argument that it names, or with none, `most`; nothing
    /// unless it is a coin or more and no more than `most`.
    static std::optional<int> amountRead(const ResultShare& share, const RoomCall& call, int most);
    /// Of the moves filed at the place that `departure` answers for, of the kind: the ids.
    std::vector<qint64> filedAt(const RoomDeparture& departure, Kind kind) const;
    /// Turns a move that waited into one that is owed, and says why.
    void makeOwed(qint64 id, int amount, const QString& why);
    /// Of a win owed unless heard, whose winner greeted the service again once it had passed on this client's
    /// calls up to `passedOn`: owed if that was before the announcement, else the winner was told.
    void decideOnReturn(qint64 id, int passedOn);
    /// Whether the service passed on this client's call that paid out the pot that the entry's stake was in,
    /// by the entry's word; where it does not say, it did, as for a master's own win.
    static bool paidOutHeard(const Entry& entry, const RoomDeparture& departure);
    /// Says that a move that waited on a departure is dropped, since the service cannot decide it.
    static void logUndecided(const Entry& entry);
    /// Makes or drops what is owed unless the room ends, for those entries that `decides` picks.
    void decideUnlessRoomEnds(const std::function<std::optional<bool>(const Entry&)>& decides);
    /// A move is consistent with its kind, and every move of the account that is under way waits in its
    /// queue or is being worked on, so that it lands in the end.
    void checkMoves(const QString& code) const;
    static int deltaOf(const CraditMapper& move);

    FrameClock& clock_;
    HttpClient& http_;
    Preferences& preferences_;
    const QString baseURL_;
    std::map<qint64, Entry> entries_;
    std::map<qint64, Pending<bool>> stakeAnswers_;
    std::map<QString, Account> accounts_;
    /// What `oweForLateCalls` holds, which is never in the journal: late calls reach only a running app.
    struct LateWatch {
        RoomDeparture departure;
        std::vector<int> others;
        LateMoves moves;
    };
    std::vector<LateWatch> lateWatches_;
    qint64 lastId_ = 0;
    /// While a standing settlement is filed, what is added stands for a leave.
    bool filingStanding_ = false;
    int heldWrites_ = 0;
    bool unsaved_ = false;
    Scope scope_;
};
