#pragma once

#include "wallet/common/WalletPanel.h"

/// Lets the player set how many coins the vault should hold, and sends the difference as a move in or out.
/// The server judges the amount and answers with both balances.
class VaultScript : public WalletPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(int stored READ stored NOTIFY changed)
    Q_PROPERTY(int target MEMBER currentSafeAmount NOTIFY changed)
    Q_PROPERTY(bool saving MEMBER saving_ NOTIFY changed)

public:
    static constexpr int incrementAmount = 100;
    static constexpr int decrementAmount = 100;

    explicit VaultScript(Services& services);

    Q_INVOKABLE void UpdateVaultAmountOnValueChange(const QString& value);
    Q_INVOKABLE void IncrementVaultAmount() { setTarget(qint64{currentSafeAmount} + incrementAmount); }
    Q_INVOKABLE void DecrementVaultAmount() { setTarget(qint64{currentSafeAmount} - decrementAmount); }
    Q_INVOKABLE void SaveButtonClick();

    int stored() const { return std::max(0, record().safecoins.toInt()); }

private:
    void onShown() override { setTarget(stored()); }
    void setTarget(qint64 coins);
    Task save(int target);
    Task UpdateVaultAmount(QString updateMode, int coins);
    bool takeMove(const HttpResponse& answer);

    int currentSafeAmount = 0;
    bool saving_ = false;
    /// A move may have been made although its answer was lost, and the record has not been refreshed since.
    bool recordInDoubt_ = false;
    /// Not ended by hiding the panel, so reopening it cannot send a pending move again.
    Scope moving_;
};
