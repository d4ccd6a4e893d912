#pragma once

#include "tables/teenpatti/TeenPattiTable.h"

/// Teen Patti against three bots, round after round until the player leaves. The bots choose at random and
/// never look at their cards. There is no room: only the player's own stakes and wins reach the backend.
class TeenPattiBot : public TeenPattiTable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(bool boardNamesBot MEMBER boardNamesBot_ NOTIFY changed)
    Q_PROPERTY(int chip READ playerChip NOTIFY changed)
    Q_PROPERTY(QString betLabel READ betLabel NOTIFY changed)
    Q_PROPERTY(QString doubleLabel READ doubleLabel NOTIFY changed)
    Q_PROPERTY(QString showLabel READ showLabel NOTIFY changed)

public:
    enum class PlayerAction { None = -1, Pack, See, Bet, Betx2, Show };
    Q_ENUM(PlayerAction)
    enum class SideShowActions { None, Reject, Accept };
    static constexpr int turnTimerValue = 8;

    explicit TeenPattiBot(Services& services);

    /// A new round between the four seats, with its cards dealt.
    static rules::teenpatti::Round GenerateCards(rules::Random& random);

    /// Takes a `PlayerAction`. One that is out of turn or costs more than the balance is ignored.
    Q_INVOKABLE void ChangePlayerAction(int newAction);
    Q_INVOKABLE void answerSideShow(bool accepted);

    bool canAct() const override { return choosing_; }
    bool hasSeen() const override { return seen_[0]; }

private:
    void onOpened() override;
    void onLeaving() override { turnClock_.cancel(); }

    Task playRounds();
    void InitializeGame();
    Task showDeal();
    Task RunGame();
    Async<PlayerAction> playTurn(int seat);
    Async<PlayerAction> botChoice();
    Async<PlayerAction> playerChoice();
    /// Gives the action that took place, which is a pack when the stake was refused.
    Async<PlayerAction> PerformAction(int seat, PlayerAction action);
    /// One chip of the current chaal; false when the player could not pay it.
    Async<bool> ChaalAction(int seat);
    Task landChip(int seat, int amount);
    Task SideShow(int requester, int seat);
    Async<SideShowActions> askPlayer(int requester);
    Task ShowWinner();

    void SeeCard(int seat);
    void reveal(int seat);
    void PackPlayer(int seat);
    /// `about` is the seat that the text names, if any.
    void say(const QString& text, int about = 0);

    int chipOf(int seat) const { return seen_[seat] ? CurrentChaalAmount : CurrentChaalAmount / 2; }
    int playerChip() const { return chipOf(0); }
    QString betLabel() const;
    QString doubleLabel() const;
    QString showLabel() const { return round_.unpacked().size() == 2 ? "SHOW" : "Side Show"; }

    std::array<bool, seatCount> seen_{};
    int CurrentChaalAmount = 0;
    bool boardNamesBot_ = false;
    bool choosing_ = false;
    PlayerAction playerAction_ = PlayerAction::None;
    SideShowActions sideShowAnswer_ = SideShowActions::None;
    Scope turnClock_;
};
