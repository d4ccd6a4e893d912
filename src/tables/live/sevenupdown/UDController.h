#pragma once

#include "tables/live/sevenupdown/Dice.h"
#include "tables/live/sides/SidesPractice.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The Seven Up Down practice table. The player bets play money beside five bots, and a dealer gathers the
/// chips and pays the winning section.
class UDController : public SidesPractice {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(Dice* dice READ dice CONSTANT)

public:
    static constexpr int startingMoney = 10'000;

    explicit UDController(Services& services);

    /// Here 0 puts the chosen chip back.
    void SetCoin(int t) override;

    Dice* dice() { return &dice_; }

private:
    struct Bettor {
        PlayMoney money;
        int side = noSide;
        int stake = 0;
    };

    bool payFor(int value) override;
    void onReset() override;
    void onBettingOpened() override;
    void onClosed() override;
    Task showResult() override;

    Task RunAI();
    void backSection(int seat);
    Task JokerTakeAllBetCoin();
    void DistributePrizeToWinners(int side);
    void pay(int seat, int side, int prize, int chipValue);
    void showMoney();

    Dice dice_{services_};
    static constexpr int botCount = 5;

    /// By seat, the player's first. The player's sides are in `stakes()`.
    std::array<Bettor, 1 + botCount> bettors_;
    std::array<bool, 3> crowdBacked_ = {};
};
