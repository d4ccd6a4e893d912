#pragma once

#include "tables/Table.h"
#include "tables/live/andarbahar/AndarBaharCards.h"

/// The Andar Bahar practice table. It runs on the device alone: its stakes are counters, every card is an
/// independent draw, and four bots throw chips that change nothing.
class ABController : public Table {
    Q_OBJECT
    Q_PROPERTY(AndarBaharCards* cards READ cards CONSTANT)
    Q_PROPERTY(QList<int> chips MEMBER chips_ CONSTANT)
    Q_PROPERTY(QVariantList bots MEMBER bots_ NOTIFY botsChanged)
    Q_PROPERTY(int selectedChip MEMBER selectedChip_ NOTIFY changed)
    Q_PROPERTY(QList<int> stakes READ stakes NOTIFY changed)
    Q_PROPERTY(QString userMoneyText READ userMoneyText NOTIFY changed)
    Q_PROPERTY(QString alertText READ alertText NOTIFY changed)
    Q_PROPERTY(int clock MEMBER clockValue_ NOTIFY changed)
    Q_PROPERTY(bool sidesOpen MEMBER sidesOpen_ NOTIFY changed)
    Q_PROPERTY(bool flashing MEMBER flashing_ NOTIFY changed)
    Q_PROPERTY(int winner MEMBER winner_ NOTIFY changed)

public:
    explicit ABController(Services& services);

    /// Chooses chip `t`, counted from 1; 0 chooses the blank chip, which flies and stakes nothing.
    Q_INVOKABLE void SetCoin(int t);
    Q_INVOKABLE void OnBetAndar() { bet(rules::andarbahar::Andar); }
    Q_INVOKABLE void OnBetBahar() { bet(rules::andarbahar::Bahar); }
    /// Shows a card on its way to Andar (0) or Bahar. Nothing is dealt.
    void ShowCardDrawAnim(int side) { cards_.slide(side == 0 ? 0 : 1, 0.75); }

    AndarBaharCards* cards() { return &cards_; }
    const QList<int>& stakes() const { return stakes_; }
    QString userMoneyText() const { return '$' + QString::number(stakes_[0] + stakes_[1]); }
    const QString& alertText() const { return alertText_; }

signals:
    void changed();
    void botsChanged();
    /// Seat 0 is the player's, and the bots' follow.
    void chipThrown(int seat, int side, int value);
    void cleared();

private:
    void onOpened() override;
    void onLeaving() override { bettors_.cancel(); }

    Task play();
    Task takeBets();
    Task DrawCards();
    Task PlaceAIBet(int bot);
    void ResetGame();
    /// Draws a card and flies it to a place.
    int GetCard(int place);
    void bet(rules::andarbahar::SideType side);
    void say(const QString& text);

    AndarBaharCards cards_;
    QList<int> chips_ = {10, 25, 50, 100, 500};
    QVariantList bots_;
    int joker = 0;
    int selectedChip_ = -1;
    /// The chosen chip's value.
    std::optional<int> useCoin;
    QList<int> stakes_ = {0, 0};
    QString alertText_;
    int clockValue_ = -1;
    /// Whether a chip may be chosen.
    bool isBetStart = false;
    bool sidesOpen_ = false;
    bool flashing_ = false;
    int winner_ = -1;
    Scope bettors_;
};
