#pragma once

#include "tables/live/LiveTable.h"
#include "tables/live/roulette/RouletteAreas.h"
#include "tables/live/roulette/wheelRotation.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The live Roulette table. To the shared round it adds the limit on what a player may cover, double and
/// undo, and the spin that shows the server's number. A bet position here is an area of the board.
class SpawnCoins : public LiveTable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QVariantList areas READ areas CONSTANT)
    Q_PROPERTY(wheelRotation* wheel READ wheel CONSTANT)
    Q_PROPERTY(bool spinning MEMBER spinning_ NOTIFY spinChanged)
    Q_PROPERTY(int winningNumber MEMBER winningNumber_ NOTIFY spinChanged)
    Q_PROPERTY(QString alert MEMBER alert_ NOTIFY alertChanged)

public:
    explicit SpawnCoins(Services& services);

    /// Places the chosen chip on the area.
    Q_INVOKABLE void spwanthecoin(int area) { placeBet(area); }
    Q_INVOKABLE void nextCoin() { NextOrPreviousCoin(1); }
    Q_INVOKABLE void prevCoin() { NextOrPreviousCoin(-1); }
    /// Doubles what every chip on the board stands for; no chips are added.
    Q_INVOKABLE void DoubleTheBet();
    /// Takes back the newest chip, with all that it stands for.
    Q_INVOKABLE void Undo();
    /// Takes back the whole bet as cancel does, but leaves it remembered.
    Q_INVOKABLE void undoBet();
    void NextOrPreviousCoin(int step) override;

    QVariantList areas() const { return describeRouletteAreas(); }
    wheelRotation* wheel() { return &wheel_; }

signals:
    void spinChanged();
    void alertChanged();
    void limitReached();
    void celebrationStarted();
    void celebrationStopped();

private:
    void onOpened() override;
    void onCount(int count) override;
    bool onResult(const Json& result) override;
    void onReset() override;
    void onCancelled() override;
    bool CanBet(int area) override;
    bool isCapReached() const override { return totalStake() > ApiCalls::MaxBetAmount; }
    void sendChip(Bet bet) override;
    void sendRepeatedChip(Bet bet) override;

    void handleMessages();
    /// The largest chip that a stake reaches; a doubled stake need not be a chip's own value.
    int chipIndexOf(int stake) const;
    void changeBets(std::vector<Bet> bets);
    Task showResult(int number);
    Task showProfit(int winnings);
    void setSpin(bool spinning, int winningNumber);
    void setAlert(const QString& text);

    wheelRotation wheel_;
    bool spinning_ = false;
    /// The number that blinks on the board; -1 for none.
    int winningNumber_ = -1;
    /// The line of the sliding pop-up; empty while it is away.
    QString alert_;
    /// False for a bet that was only repeated, which is not offered a second time.
    bool betRemembered_ = false;
};
