#pragma once

#include "rules/RummyRound.h"
#include "tables/SeatManager.h"
#include "tables/Table.h"
#include "tables/rummy/RummyHand.h"

/// What the online Rummy table and the bot table share: the entry, the deal, the local player's controls,
/// the turn clock, the result and the banner, all drawn by one view. A subclass says who the other players
/// are, carries moves to and from them, and decides when a round starts and who has won it.
class RummyTable : public Table {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(RummyHand* hand READ handObject CONSTANT)
    Q_PROPERTY(SeatManager* seats READ seatsObject CONSTANT)
    Q_PROPERTY(QVariantList seatStates READ seatStates NOTIFY changed)
    Q_PROPERTY(int entry READ entry NOTIFY changed)
    Q_PROPERTY(int pot READ pot NOTIFY changed)
    Q_PROPERTY(QString boardText READ BoardText NOTIFY changed)
    Q_PROPERTY(int closedCount READ closedCount NOTIFY changed)
    Q_PROPERTY(QStringList openFaces READ openFaces NOTIFY changed)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY changed)
    Q_PROPERTY(bool mayDraw READ mayDraw NOTIFY changed)
    Q_PROPERTY(bool mayDiscard READ mayDiscard NOTIFY changed)
    Q_PROPERTY(bool mayPack READ mayPack NOTIFY changed)
    Q_PROPERTY(bool mayDeclare READ mayDeclare NOTIFY changed)
    Q_PROPERTY(bool declareShown READ isDeclareShown NOTIFY changed)
    Q_PROPERTY(QVariantList results MEMBER results_ NOTIFY resultsChanged)
    Q_PROPERTY(QVariantMap banner MEMBER banner_ NOTIFY bannerChanged)
    Q_PROPERTY(bool bannerShown READ isBannerShown NOTIFY changed)
    Q_PROPERTY(bool popUpShown MEMBER popUpShown_ NOTIFY changed)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY clockChanged)
    Q_PROPERTY(double turnLeft READ turnLeft NOTIFY clockChanged)

public:
    /// In the order of a round. `Dealt` and `Judged` wait for the word to go on.
    enum class Phase { Waiting, Staking, Dealing, Dealt, Playing, Gathering, Result, Judged, Banner };
    /// Whether a round can go from one phase to the other. Any phase can give way to `Waiting`, which clears
    /// the round away, and a round that is not yet settled to its `Banner`, when word of the winner comes.
    static bool canFollow(Phase from, Phase to);

    static constexpr double maxclocktime = 30;

    Phase phase() const { return phase_; }
    /// From the deal until the next reset.
    const std::optional<rules::RummyRound>& round() const { return round_; }
    RummyHand& hand() { return hand_; }
    int entry() const { return services_.tiers.rummyMinEntry; }
    int pot() const;
    /// How a result pays the local player: the pot if it won, its entry back if nobody did.
    ResultShare resultShare() const { return {.call = "PlayerWon", .most = pot(), .ifNobody = entry()}; }
    /// An entrant's word of its entry.
    ResultShare stakeReading() const override { return {.call = "EntryPaid", .most = entry()}; }
    QString BoardText() const;
    bool mayDraw() const { return isLocalTurn() && !round_->IsCardrecived(); }
    bool mayDiscard() const { return isLocalTurn() && round_->IsCardrecived(); }
    bool mayPack() const { return isPlaying() && round_->turnIndex(localPlayer()) >= 0; }
    virtual bool mayDeclare() const { return isDeclareShown(); }

    // The controls. Each does nothing when the player may not use it.
    Q_INVOKABLE void GetCardFromTableBtn(bool IsVisible);
    /// Discards the one selected card, or else the hand's last loose card.
    Q_INVOKABLE void SendCardToTableBtn();
    /// The dragged card was dropped on the open pile. Before the draw it goes back to its place.
    Q_INVOKABLE void LocalPlayerSendCardToTableByMouseGrag();
    Q_INVOKABLE void Pack();
    Q_INVOKABLE void FinishBtn();
    Q_INVOKABLE void OpenOrCloseRummyPopUpPanel(bool isopen);

    // Debugging controls without a button, which write `playerHand` and its melds to the log.
    Q_INVOKABLE void DisplayPlayerHand() const;
    Q_INVOKABLE void CheckForMelds() const;

signals:
    void changed();
    void clockChanged();
    void resultsChanged();
    void bannerChanged();
    /// A card leaves a pile for a seat. `face` is empty for a card of the closed pile.
    void cardTaken(int seat, const QString& face);
    /// The local player's card is about to leave this place of the hand for the open pile.
    void cardLeavingHand(int place);
    /// The open pile has a new top card, from this seat, or from the closed pile when it is -1.
    void cardOpened(int seat);

protected:
    RummyTable(Services& services, const QString& name, int seatCount, SeatManager::FreeSeats freeSeats);

    virtual int localPlayer() const = 0;
    virtual std::optional<int> seatOf(int player) const = 0;
    virtual QString nameOf(int player) const = 0;
    /// How many seats, from seat 0 on, are in use.
    virtual int seatsInUse() const = 0;
    // The local player's moves, already found to be allowed. Each must end in the matching `apply`.
    virtual void sendDraw(bool fromOpenPile) { applyDraw(localPlayer(), fromOpenPile); }
    virtual void sendDiscard(rules::RummyCard card) { applyDiscard(localPlayer(), card); }
    virtual void sendPack() { applyPack(localPlayer()); }
    virtual void sendDeclaration() = 0;
    virtual void onTurnStarted() {}
    void onLeaving() override;

    void enter(Phase phase);
    /// Counts from the start of the phase, or of the turn.
    double secondsInPhase() const { return clock_.nowSeconds() - phaseStartSeconds_; }
    /// Clears the last round away and ends its sequence.
    void InitCards();
    void reseat();
    /// False when the entry was not taken, in which case the table has been left.
    Async<bool> payEntry();
    /// Whether the local player's entry for this round was taken and is yet to be collected.
    bool isEntryPaid() const { return entryPaid_; }
    /// False when the balance no longer covers the entry, in which case the table has been left.
    bool staysForNextRound();
    void leaveWith(const QString& message);

    /// Deals `round` card by card and turns the hand face up.
    Task DistributionAnimation(rules::RummyRound round);
    /// Shows at once whatever of the deal is still to come.
    void skipDealing();
    void startTurn();
    bool isLocalTurn() const { return isPlaying() && round_->turnHolder() == localPlayer(); }
    // Any player's moves. False for one that breaks the rules, which changes nothing.
    bool applyDraw(int player, bool fromOpenPile);
    bool applyDiscard(int player, rules::RummyCard card);
    bool applyPack(int player);

    /// Shows the hands for four seconds, marking the winner if it is known.
    Task showResult(std::vector<rules::ShownHand> hands, std::optional<int> winner);
    /// Credits the local player's share: the pot if it won, or its entry if nobody did.
    /// True when there was a share to credit.
    /// `announcedHere`: this client, as master, sent the result in the call just made, and `others` of the
    /// round are still seated.
    bool collect(std::optional<int> winner, bool announcedHere = false, const std::vector<int>& others = {});
    /// Announces the winner for two seconds.
    Task showBanner(std::optional<int> winner);

    SeatManager playermanager;
    RummyHand hand_;
    std::optional<rules::RummyRound> round_;
    /// For debugging only: ten of the deck's first card, on the client that shuffled it.
    rules::RummyCards playerHand;
    /// Holds the one timed sequence that the round is in.
    Scope sequence_;

private:
    RummyHand* handObject() { return &hand_; }
    SeatManager* seatsObject() { return &playermanager; }
    QVariantList seatStates() const;
    int closedCount() const;
    QStringList openFaces() const;
    bool isPlaying() const { return phase_ == Phase::Playing && round_->nonpackplayers().size() > 1; }
    bool isDeclareShown() const { return mayPack() && hand_.mayDeclare(); }
    bool isBannerShown() const { return phase_ == Phase::Banner; }
    bool isBot(int player) const;
    int secondsLeft() const { return static_cast<int>(turnLeft() * maxclocktime); }
    double turnLeft() const { return isPlaying() ? std::max(0.0, 1 - secondsInPhase() / maxclocktime) : 0; }
    QVariantMap resultRow(const rules::ShownHand& hand, bool won) const;
    Task runTurnClock();
    void timeOut();
    void discard(int place);

    Phase phase_ = Phase::Waiting;
    double phaseStartSeconds_ = 0;
    /// How many cards the deal has still to show, the open card included.
    int undealt_ = 0;
    bool entryPaid_ = false;
    QVariantList results_;
    QVariantMap banner_;
    bool popUpShown_ = false;
    Scope turnClock_;
};
