#pragma once

#include "tables/live/InventedBettors.h"
#include "tables/live/RoundTable.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The round of the four live tables, with the server as the source of the count, the result and the coin
/// moves. The server counts, decides and settles; this follows its count, takes the player's chips against
/// the balance on show, mirrors them to the room, sends the bet record at count 0, and pays out on screen.
/// `LiveFrame.qml` draws all of it around a game's own board.
///
/// A game gives its `Design`, its chip message and its texts, and shows a result like this:
///
///     bool onResult(const Json& result) override {   // check it, then
///         showScope_.start(show(winner));
///         return true;
///     }
///     Task show(int winner) {
///         co_await clock_.seconds(1);                // cards, dice or wheel
///         settle(returnsOf(winner));
///         co_await DestributionToWinners(2);
///         resetRound();
///     }
///
/// Whatever goes wrong, the lead-in finds the table reset and its balance read again.
class LiveTable : public RoundTable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(SeatManager* seats READ seats CONSTANT)
    Q_PROPERTY(bool canRepeat READ canRepeat NOTIFY betsChanged)
    Q_PROPERTY(QList<int> seatStakes READ seatStakes NOTIFY seatStakesChanged)
    Q_PROPERTY(QList<bool> winnerBadges READ winnerBadges NOTIFY winnerBadgesChanged)
    Q_PROPERTY(int count READ count NOTIFY roundChanged)
    /// What the board says: the game's line, or that the table's count is awaited.
    Q_PROPERTY(QString boardLine READ boardLine NOTIFY roundChanged)
    Q_PROPERTY(bool waitingForRound READ isWaitingForRound NOTIFY roundChanged)
    Q_PROPERTY(bool watching MEMBER watching_ NOTIFY roundChanged)
    Q_PROPERTY(QList<int> pots READ pots NOTIFY potsChanged)
    Q_PROPERTY(QList<int> winners READ winners NOTIFY historyChanged)
    Q_PROPERTY(QList<int> cardNumbers READ cardNumbers NOTIFY historyChanged)
    Q_PROPERTY(int onlineCount READ onlineCount NOTIFY peopleChanged)
    Q_PROPERTY(QStringList members READ members NOTIFY peopleChanged)

public:
    /// What differs between the games and can be said as data.
    struct Design {
        /// Its row in the catalogue gives its usage tag, its event names and whether its events carry the
        /// table's number.
        Games game;
        QString panelName;
        QString view;
        /// The length of the bet record's `bets`, and of the pot event's list.
        int positions = 3;
        int pots = 3;
        QList<int> chips = {10, 25, 50, 100, 500, 1000, 5000};
        /// The index in `chips` that is selected half a second after opening; -1 leaves the choice alone.
        int starterChip = 2;
        /// The room message with a member's total stake, and whether its actor number comes first.
        QString stakeMessage = "SyncMoneyRpc";
        bool stakeMessageActorFirst = true;
        QString cancelMessage = "RemovePlayerCoins";
        /// Whether a repeated bet is placed from the last position back, and not in its own order.
        bool repeatsBackwards = false;
        /// Whether the next count undoes `BetBtnFunc`, and not only the next round.
        bool everyCountUnlocks = true;
        /// Whether a ring around the clock shows what is left of the lead-in and of the betting.
        bool clockRing = false;
        // The counts at which the sounds play.
        int startSoundCount = rules::bettingCount;
        int stopSoundCount = 0;
        InventedBettors::Habits bettors;
    };

    LiveTable(Services& services, Design design);

    /// Steps through the chips from the third up. Below that, none is chosen.
    Q_INVOKABLE virtual void NextOrPreviousCoin(int t);
    Q_INVOKABLE void CurrentCoinValueUpdater(int val) { CurrentCoinValue = val; }
    void placeBet(int position) override;
    Q_INVOKABLE void CancleBetBtnFunc();
    Q_INVOKABLE void SetPreviousBet();
    /// Locks the bet controls. The stake stands, and goes out at count 0 as ever.
    Q_INVOKABLE virtual void BetBtnFunc() { setLocked(true); }
    Q_INVOKABLE void ShowPopUpMessage(const QString& msg) { emit message(msg); }
    /// Shows every member of the room in a seat.
    void adduser();
    /// Streams `count` decoration chips from one point of the stage to another.
    void ShowMovingCoins(QPointF startingPos, QPointF endingPos, int count) {
        emit chipsStreamed(startingPos, endingPos, count);
    }
    /// Shakes the chips on the table, two seconds from now.
    void ShakeBetCoins();

    SeatManager* seats() { return &seats_; }
    bool canRepeat() const { return isBettingOpen() && previousBetOffered_; }
    /// Never while watching, which is what a table opened outside a room does.
    bool isBettingOpen() const override {
        return RoundTable::isBettingOpen() && IsfirstroundCompleted && !locked_ && !watching_;
    }
    const QList<int>& seatStakes() const { return seatStakes_; }
    /// By seat.
    const QList<bool>& winnerBadges() const { return winnerBadges_; }
    /// The server's last count; -1 while it is silent.
    int count() const { return count_; }
    QString boardLine() const { return count_ < 0 ? QString("Waiting for the table…") : boardText(); }
    /// True from entry until the first lead-in.
    bool isWaitingForRound() const { return !IsfirstroundCompleted; }
    const QList<int>& pots() const { return pots_; }
    // The history, newest first. The numbers are the server's, and not checked for range.
    const QList<int>& winners() const { return winners_; }
    const QList<int>& cardNumbers() const { return cardNumbers_; }
    /// The players at this table number; -1 while unknown.
    int onlineCount() const;
    QStringList members() const;

signals:
    void seatStakesChanged();
    void winnerBadgesChanged();
    void potsChanged();
    void historyChanged();
    void peopleChanged();

    // Moments for the view to animate.
    void counted(int count);
    void message(const QString& text);
    /// `seat` is -1 for the crowd.
    void chipThrown(int seat, int position, int value, bool decoration);
    /// The newest `count` chips of the seat's member leave the board; -1 for all of them.
    void chipsTakenBack(int seat, int count);
    void chipsStreamed(QPointF from, QPointF to, int count);
    void chipsShaken();
    void seatServed(int seat, int net);
    void leftoversReturned();
    void cleared();

protected:
    static constexpr const char* insufficientBalance = "insufficient balance\r\nplease recharge";
    static constexpr const char* capReached = "You can not bet more";

    /// Tells the room of one of the player's chips. The message's handler calls `showChip`.
    virtual void sendChip(Bet bet) = 0;
    virtual void sendRepeatedChip(Bet bet) { sendChip(bet); }
    /// The game's own step of each count, after the shared one: its texts and its clock.
    virtual void onCount(int count) = 0;
    /// Starts showing a result in `showScope_`; false when it cannot be read. At most one comes in a round.
    virtual bool onResult(const Json& result) = 0;
    /// Clears the game's own board. Stakes and chips are gone already.
    virtual void onReset() {}
    /// The game's own rule on where the next chip may go. It shows its own warning.
    virtual bool CanBet(int) { return true; }
    virtual bool isCapReached() const { return totalStake() >= ApiCalls::MaxBetAmount; }
    virtual void onCancelled() {}

    // An override of these calls the base first.
    void onOpened() override;
    void onLeaving() override;
    void onMemberEntered(const RoomMember& member) override;
    void onMemberLeft(const RoomMember& member) override;

    /// An event's record, which may come as an object or as the JSON text of one.
    static Json recordOf(const Json& arguments);
    /// The start of the game's event names, such as "ab".
    QString eventPrefix() const;
    /// The seat of a room message's sender; nothing when the message names another actor.
    std::optional<int> seatOfSender(int sender, int actor) const;
    /// Flies a member's chip. One that is no chip, or aims at no position, is dropped.
    void showChip(int sender, int actor, Bet bet);
    /// Makes them the bet that the next round offers again.
    void rememberBets();
    void DestroyPreviousBets();

    /// The result is now on show: reports the player's net to the room and reads the balance if anything
    /// was staked. Gives the player's gross return.
    int settle(const rules::Returns& returns);
    /// After the wait, pops each bot's and each member's net on its seat and flies the chips out.
    Task DestributionToWinners(double waitSeconds);
    /// Clears the table for the next round and ends `showScope_`, whose running sequence goes on to its
    /// next wait. Does nothing to a table that is clear already, is taking bets, or awaits its result.
    void resetRound();

    /// Whether anyone's chip lies on the table, real or decoration.
    bool hasChips() const;
    /// The badge stays until the reset at the latest.
    void setWinnerBadge(int seat, bool shown);
    void setClock(int value);
    /// Shows the flashing "Please Wait betting will start soon" until betting opens.
    void startFlashing();

    const Design design_;
    SeatManager seats_;
    /// The sequences that show a result.
    Scope showScope_;

private:
    /// Moves the difference out of or into the balance on show, and tells the room the new total.
    void onBetsChanged() override;
    void onPhase(Phase before) override;
    QString eventName(const QString& suffix) const;
    void Starter();
    void takeCount(int count);
    void updateRing();
    void sendBetRecord();
    void takeResult(const Json& result);
    void takePots(const Json& record);
    void takeHistory(const Json& record);
    void clearTable();
    void handleRoomMessages();
    void setLocked(bool locked);
    void setSeatStake(int seat, int stake);
    void vacate(int seat);

    InventedBettors bettors_;
    int gamenumber = 1;
    bool watching_ = false;

    int count_ = -1;
    bool IsfirstroundCompleted = false;
    /// Whether anything of a round lies on the table.
    bool inUse_ = false;
    bool decorated_ = false;
    bool locked_ = false;
    bool resultArrived_ = false;
    /// The members' reported nets by actor number, in order of arrival.
    std::vector<std::pair<int, int>> winactors;

    int CurrentCoinValue = 3;
    std::vector<Bet> previousBet_;
    bool previousBetOffered_ = false;

    QList<int> seatStakes_;
    QList<bool> winnerBadges_;
    QList<int> pots_;
    QList<int> winners_;
    QList<int> cardNumbers_;
    Scope silenceWatch_;
};
