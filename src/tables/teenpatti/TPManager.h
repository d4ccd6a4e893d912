#pragma once

#include "tables/teenpatti/TeenPattiTable.h"

/// The online Teen Patti table. The room's master drives each round by messages; every member runs this same
/// controller and moves only its own coins, except that the master pays a winner who has gone.
///
/// Every member holds the whole round, every hand included. The master's steps follow from the round's state
/// alone and are looked at every frame, so whoever becomes master carries the round on from where it stood.
/// A member who leaves is out, as after a pack, and its stake stays in the pot.
///
/// Messages of different members cross, so two things are never taken from a message as they stand. The pot
/// is the sum of the totals that the players announce for themselves, and the turn goes to whoever follows
/// its holder in the round's order. Both come out the same on every table in any order of arrival.
class TPManager : public TeenPattiTable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QString message MEMBER msgtxt NOTIFY changed)
    Q_PROPERTY(int blind MEMBER CurrentBlindAmount NOTIFY changed)
    Q_PROPERTY(int chaal MEMBER CurrentChaalAmount NOTIFY changed)
    Q_PROPERTY(bool canShow READ canShow NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(QString requester READ requesterName NOTIFY changed)
    Q_PROPERTY(ShownHand duelLeft MEMBER leftsidevscards NOTIFY changed)
    Q_PROPERTY(ShownHand duelRight MEMBER rightsidevscards NOTIFY changed)
    Q_PROPERTY(ShownHand winnerCards MEMBER winnercards NOTIFY changed)
    Q_PROPERTY(int coin MEMBER coin NOTIFY changed)
    Q_PROPERTY(bool anim MEMBER anim NOTIFY changed)

public:
    enum class GameState {
        WaitForPlayer,
        /// The round's players are known; their boots are collected next.
        CoinCollecting,
        GameStart,
        GamePlaying,
        GameComplete,
        showWinner,
        GameRestart
    };
    static constexpr double maxclocktime = 10;
    /// Far above what any tier allows, and low enough for four of them to add up within 32 bits.
    static constexpr int largestStake = 100'000'000;
    static constexpr bool isPot(int amount) { return amount >= 0 && amount <= seatCount * largestStake; }
    /// How a pay-out pays the local player: the pot that it names, as the master counted it.
    static ResultShare resultShare() {
        return {.call = "AddWiningMoneytoServer", .most = seatCount * largestStake, .amountArgument = 1};
    }
    /// A player's word of its stake gives its whole stake in the round.
    ResultShare stakeReading() const override {
        return {.call = "UpdatePlayerStateText", .most = largestStake, .amountArgument = 2};
    }

    /// Whether a round that the table holds can go from one state to the other. Whatever state it is in, a
    /// new list of players starts the next round. A table that came in during a round knows nothing of it,
    /// and follows the master's word without this.
    static bool canFollow(GameState from, GameState to);

    explicit TPManager(Services& services);

    /// Between the last turn and the pay-out it waits a little for the latter, so that the player sees the
    /// result. A winner who goes before it is paid by the master.
    Q_INVOKABLE void LeaveGame();

    // The local player's moves. Each does nothing when it is not allowed.
    Q_INVOKABLE void Blind(int mul);
    Q_INVOKABLE void Chaal(int mul);
    Q_INVOKABLE void See();
    Q_INVOKABLE void Pack();
    Q_INVOKABLE void SendShowRequest();
    Q_INVOKABLE void AcceptShowReqBtn();
    Q_INVOKABLE void declineShowRequest();

    // The chip carousel picks the look of the player's chips, and no amount.
    Q_INVOKABLE void nextCoin() { turnCarousel(+1); }
    Q_INVOKABLE void prevCoin() { turnCarousel(-1); }

    // Debugging controls without a button, in TPManagerDebug.cpp. The first two switch the pot's pulse on
    // every table of the room.
    Q_INVOKABLE void StartAnim() { sendTest(true); }
    Q_INVOKABLE void StopAnim() { sendTest(false); }
    /// Hides the local player's cards for 0, and shows them otherwise.
    Q_INVOKABLE void SHOWHIDE(int val);
    /// Lists the round's players and drops one, on this table only.
    Q_INVOKABLE void RemovePlayerByActorNumber(int actorNumber);
    Q_INVOKABLE void PlayWithBots();
    Q_INVOKABLE void Num(int a);
    Q_INVOKABLE int GenerateNum();

    GameState state() const { return gameState; }
    bool canAct() const override;
    bool hasSeen() const override { return IsISeen; }
    bool canShow() const;

private:
    // The room and its members, in TPManager.cpp.
    void onOpened() override;
    void onLeaving() override;
    void onMemberEntered(const RoomMember& member) override;
    void onMemberLeft(const RoomMember& member) override;
    void settleAsIfLost() override;
    void onMasterChanged() override;
    std::vector<RoundStake> roundStakes() const;
    std::vector<int> othersOfRoundSeated() const;
    void settleIfLast();
    void settleLateDealAsLast();
    /// The local player's stakes have gone to the winner or back to it, paid by this client when `paidHere`,
    /// else by the member `payer` whose word paid them, where one did.
    void potSettled(bool paidHere, int payer = 0);
    void ChangeMaterCall(int sender);
    void Init();
    void stopRound();
    Task leaveAfterPayOut();
    Task leaveWhenSilent();
    void turnCarousel(int steps);
    void sendTest(bool on);
    QString hint() const;

    // What the master does, in TPManagerDealer.cpp.
    Task keepWatch();
    void takeMastersStep();
    void collectCoins();
    void deal();
    void announceWinner();
    Task offerBotsUnlessJoined();
    void restart(const QString& playersText);
    void UpdateNonPackPlayers();
    int DetermineWinner() const;
    void WinReceived(int sender);
    void payIfUnacknowledged(int actor);
    /// Whether the winner, who has gone, went as the last of its round's `players`. With nobody else of the
    /// round left to settle the pot, it did so itself on its way out, unless its own table had been paid, and
    /// so the master pays it nothing.
    bool wentLastOfRound(int winner, const std::vector<int>& players) const;
    /// Whether another of the round's `players` than the winner is in the room: by the seats, which still
    /// show who was in it when the connection to it dropped.
    bool othersOfRoundRemain(int winner, const std::vector<int>& players) const;
    /// A message of the winner's from a later deal shows that it heard of its win.
    void strikeOffHeard(int sender);
    /// A stake that comes in after its round was paid goes back to its holder.
    void giveBackLateStake(int actor, int bet);
    void giveBackLateStakesAfterLeave();
    /// Sends to all, unless the master role has just been handed on.
    template <class... Args>
    void announce(const QString& name, const Args&... arguments) {
        if (rooms_.isMaster())
            rpc(name, RpcTarget::All, arguments...);
    }

    // What every member does on a message, in TPManagerMessages.cpp.
    void handleDealerMessages();
    void handlePlayerMessages();
    void GetNonPackPlayerList(const QString& text);
    void CoinsWithAnim();
    Task Deals();
    void SendShuffelCards(const QString& text);
    void ShowCards();
    void AddWiningMoneytoServer(int sender, int actor, int amount);
    Task ShowWinnerCoinsAnim(int actor);
    void UpdateMassage(int sender, QString text);
    void UpdatePlayerStateText(int sender, const QString& state, int actor, int bet);
    void UpdateBlindAndChaalAmount(int blind, int chaal, int pot);
    void reveal(int actor);
    void enter(GameState state);
    /// While the pot of a round that the table holds is open, the pot on show is the sum of its stakes.
    void checkPot() const;
    double secondsInPhase() const { return clock_.nowSeconds() - phaseSeconds_; }
    static void drop(const char* message);

    // Turns and stakes, in TPManagerTurns.cpp.
    void NextPlayerTurn(int sender, int position);
    void passTurn();
    Task watchTurn(int actor);
    void removeFromRound(int actor);
    void endRound();
    Task payBoot();
    Task stake(bool blind, int amount);
    /// False when the coins were not taken.
    Async<bool> pay(int amount);
    void dropOut(int actor);
    void sendState(const QString& state);

    // The show between two players, in TPManagerShow.cpp.
    void ReceiveShowRequest(int sender, int position, int requester, const QString& cards);
    void RemotPlayerAcceptsRequest(int sender, int requester, int acceptor, const QString& cards);
    bool holds(int actor, const QString& cards) const;
    Task duel(int opponent, bool accepted);
    QString requesterName() const { return nameOfActor(requestoractornumber); }

    /// Also known once the connection to the room has dropped.
    int me() const { return localActor_; }
    std::optional<int> seatOf(int actor) const { return seats_.GetPlayerByActorNumber(actor); }
    QString nameOfActor(int actor) const;
    bool isPlaying() const { return gameState == GameState::GamePlaying && round_.isUnpacked(me()); }
    bool isDuelling() const { return !leftsidevscards.faces.isEmpty(); }
    bool awaitsPayOut() const {
        return gameState == GameState::GameComplete || gameState == GameState::showWinner;
    }
    bool isPotOpen() const {
        return gameState == GameState::GameStart || gameState == GameState::GamePlaying || awaitsPayOut();
    }

    static constexpr const char* limitMessage = "Pot Reached Limit";
    /// The 0 is the sender's own seat.
    static constexpr const char* duelMessage = "0 Win Dual";

    int localActor_ = 0;
    GameState gameState = GameState::WaitForPlayer;
    /// When the state was last entered.
    double phaseSeconds_ = 0;
    /// How long the boots wait once the players are known: the pause between rounds.
    double collectDelaySeconds_ = 0;
    /// When the hands of the round arrived; nothing before the deal.
    std::optional<double> dealtSeconds_;
    /// The codes of the round's players as they were dealt in, for a pay-out after they have gone.
    std::map<int, QString> codes_;
    /// On the client that announced it: a win whose winner has not shown yet that it heard of it.
    struct Unacknowledged {
        int winner = 0;
        CraditMapper win;
        /// The deal of the round that it was won in.
        int deal = 0;
        /// The winner's own stakes in the pot.
        int ownStakes = 0;
        /// Everyone dealt in to that round.
        std::vector<int> players;
        /// The number of the call that announced it.
        int call = 0;
    };
    std::vector<Unacknowledged> unacknowledged_;
    /// On the client that announced the last pay-out: what it counted of each player's stake, so that a
    /// stake that comes in after it goes back.
    std::map<int, int> paidStakes_;
    /// Counts the deals that this table has seen.
    int deals_ = 0;
    int CurrentBlindAmount = 0;
    int CurrentChaalAmount = 0;
    /// What the local player has put into a pot that has been neither paid out nor given back.
    int CurrentMyTotalBet = 0;
    bool IsISeen = false;
    bool paying_ = false;
    bool holderHasStaked_ = false;
    bool askedForShow_ = false;
    int requestoractornumber = 0;
    double lastChangeSeconds_ = 0;

    QString msgtxt;
    ShownHand leftsidevscards;
    ShownHand rightsidevscards;
    ShownHand winnercards;
    int coin = 1;
    bool anim = false;

    Scope dealer_;
    Scope turnClock_;
    Scope staking_;
    Scope requestTimer_;
    /// The deal, the duel and the winner's panel.
    Scope displays_;
    Scope leaving_;
};
