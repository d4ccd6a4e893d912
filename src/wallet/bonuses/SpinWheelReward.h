#pragma once

#include "wallet/common/WalletPanel.h"

#include <QColor>

/// The paid wheel of fortune. The server takes the price and draws the prize; the panel turns the wheel to
/// that prize and then counts it into the balance.
class SpinWheelReward : public WalletPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QVariantList numbers READ numbers CONSTANT)
    Q_PROPERTY(bool idle MEMBER idle_ NOTIFY changed)
    Q_PROPERTY(bool won MEMBER winindicator NOTIFY changed)
    Q_PROPERTY(QString prize MEMBER claimpopup NOTIFY changed)
    Q_PROPERTY(QColor tint MEMBER tint_ NOTIFY changed)

public:
    static constexpr double spinSeconds = 4.5;

    explicit SpinWheelReward(Services& services) : WalletPanel(services, "spinwheelpanel", "SpinWheelView") {}

    /// Takes "silver", "gold" or "diamond".
    Q_INVOKABLE void SpinTheWheel(const QString& type);
    Q_INVOKABLE int priceOf(const QString& type) const;
    QVariantList numbers() const;

signals:
    /// The wheel must bring this segment under the pointer in the time given.
    void spinStarted(int segment, double seconds);

private:
    /// The disc's tints: none at rest, and a glow while it turns.
    static constexpr std::array wheelcolors{QColor(251, 231, 166, 0), QColor(251, 231, 166, 56)};

    void onShown() override;
    void onHidden() override;

    Task CallSpinWheelApi(QString type);
    Task SpinWheel(int result);
    void ChangeWheelColor(int colorindex);
    void ShowWinIndicator();
    Task AddCoinsDelayed(int delaySeconds);
    void countPrize();

    bool idle_ = true;
    bool winindicator = false;
    QString claimpopup;
    QColor tint_ = wheelcolors[0];
    /// The balance once the prize on show has been counted in.
    std::optional<qint64> balanceWithPrize_;
    bool spun_ = false;
};
