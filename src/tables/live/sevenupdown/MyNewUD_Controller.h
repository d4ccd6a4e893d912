#pragma once

#include "tables/live/sevenupdown/Dice.h"
#include "tables/live/sides/SidesPractice.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The Seven Up Down table at which only bots bet and the player looks on. It counts in chips: the house
/// collects the losing ones, lays the payout on the winning area, and pays the winners one after another.
class MyNewUD_Controller : public SidesPractice {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(Dice* dice READ dice CONSTANT)

public:
    enum class GameState { StartBet, EndBet, Betting, RollDice, DistributeToWinner, ResetGame };

    explicit MyNewUD_Controller(Services& services);

    Dice* dice() { return &dice_; }
    GameState gameState() const { return gameState_; }

private:
    struct UpDownPlayer {
        /// The chips bet this round, by side.
        std::array<int, 3> betList = {};
    };

    void onReset() override;
    void onBettingOpened() override;
    void onClosed() override;
    Task showResult() override;
    void enter(GameState state, const QString& text);

    Task RunAI();
    void Bet(int seat, int side);
    Task HandleEndBet();
    Task DistributeCoinsToWinners();
    /// The chips that the seat is owed on the winning side.
    int payout(int seat) const;

    Dice dice_{services_};
    GameState gameState_ = GameState::StartBet;
    static constexpr int botCount = 6;

    std::array<UpDownPlayer, botCount> PlayerList;
};
