#pragma once

#include "tables/live/PracticeTable.h"
#include "tables/live/andarbahar/AndarBaharCards.h"

#include <QtQmlIntegration/qqmlintegration.h>

/// The Andar Bahar practice table. Its stakes are counters, every card is an independent draw, and four
/// bots throw chips that change nothing.
class ABController : public PracticeTable {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(AndarBaharCards* cards READ cards CONSTANT)
    Q_PROPERTY(QVariantList bots MEMBER bots_ NOTIFY botsChanged)
    Q_PROPERTY(QString userMoneyText READ userMoneyText NOTIFY betsChanged)
    Q_PROPERTY(bool sidesOpen READ isBettingOpen NOTIFY betsChanged)

public:
    explicit ABController(Services& services);

    /// Chooses chip `t`, counted from 1; 0 chooses the blank chip, which flies and stakes nothing.
    void SetCoin(int t) override;
    void placeBet(int side) override;
    Q_INVOKABLE void OnBetAndar() { placeBet(rules::andarbahar::Andar); }
    Q_INVOKABLE void OnBetBahar() { placeBet(rules::andarbahar::Bahar); }
    /// Shows a card on its way to Andar (0) or Bahar. Nothing is dealt.
    void ShowCardDrawAnim(int side) { cards_.slide(side == 0 ? 0 : 1, 0.75); }

    AndarBaharCards* cards() { return &cards_; }
    /// What the player has staked in all.
    QString userMoneyText() const { return '$' + QString::number(totalStake()); }

signals:
    void botsChanged();
    /// Seat 0 is the player's, and the bots' follow.
    void chipThrown(int seat, int side, int value);

private:
    void onOpened() override;
    void onLeaving() override { bettors_.cancel(); }
    void onReset() override;
    void onBettingOpened() override;
    void onClosed() override { bettors_.cancel(); }
    Task showResult() override;
    /// Chips can be chosen from the first betting on, but not after the stop line.
    bool canChooseChip() const override { return opened_ && !isLastCall(); }

    Task PlaceAIBet(int bot);
    /// Draws a card and flies it to a place.
    int GetCard(int place);

    AndarBaharCards cards_;
    QVariantList bots_;
    int joker = 0;
    /// Whether betting has opened once.
    bool opened_ = false;
    Scope bettors_;
};
