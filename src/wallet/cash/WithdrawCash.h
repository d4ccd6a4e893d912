#pragma once

#include "wallet/common/PaymentPanel.h"

/// Turns winnings into rupees, by the server's request page or by an order whose status is checked once, when
/// the player comes back from the browser. The server moves the coins; the panel only refreshes the record.
class WithdrawCash : public PaymentPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(int winnings READ currentBalance NOTIFY changed)
    Q_PROPERTY(int amount READ amountToAdd NOTIFY changed)
    Q_PROPERTY(int coins READ CoinstoDeduct NOTIFY changed)
    Q_PROPERTY(double gstCharge READ GstCharge NOTIFY changed)
    Q_PROPERTY(int most READ mostRupees NOTIFY changed)
    Q_PROPERTY(int payMethod MEMBER payMethod_ NOTIFY changed)
    Q_PROPERTY(bool confirming MEMBER confirming_ NOTIFY changed)

public:
    explicit WithdrawCash(Services& services);

    Q_INVOKABLE void AmountToAddOnValueChange(const QString& value);
    Q_INVOKABLE void Increment(int value) { setAmount(qint64{amountToAdd()} + value); }
    Q_INVOKABLE void Decrement(int value) { setAmount(qint64{amountToAdd()} - value); }
    Q_INVOKABLE void ToggleConfirmPopup();
    /// Opens the request page of the chosen way to be paid.
    Q_INVOKABLE void WithdrawBtn();
    /// Creates a withdrawal order.
    Q_INVOKABLE void ProcessWithdraw();

    int currentBalance() const { return record().winnings.toInt(); }
    /// In rupees. It is clamped as it is read, since the winnings and the rules can change under it.
    int amountToAdd() const { return money_.clampWithdrawal(requested_, currentBalance()); }
    int CoinstoDeduct() const { return rules::clampCoins(money_.withdrawalCost(amountToAdd())); }
    double GstCharge() const { return money_.withdrawalGst(amountToAdd()); }
    int mostRupees() const { return money_.clampWithdrawal(money_.MaxWithdrawableAmount, currentBalance()); }

private:
    static constexpr Road withdrawalRoad{"Withdraw/generate_order_id.php", "Withdraw/Withdraw.php",
                                         "Withdrawment/check_Withdraw_status.php"};

    void onShown() override;
    void onHidden() override;
    void onFocusReturned() override;

    void setAmount(qint64 rupees);
    Task CreateOrder();
    Task GetWithdrawStatus(QString id);

    int requested_ = 0;
    /// 0 is UPI; any other is a bank transfer.
    int payMethod_ = 0;
    bool confirming_ = false;
    QString orderID;
    /// A page has been opened on which the player may have moved coins.
    bool pageOpened_ = false;
};
