#pragma once

#include "wallet/cash/UpiPayment.h"
#include "wallet/common/PaymentPanel.h"

/// Buys coins, by the payment page or by QR code as the server chooses. An order for the payment page is kept
/// in the preferences until its fate is known, so one that is paid while the app is away is still found.
class AddCash : public PaymentPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(int amount MEMBER amountToAdd NOTIFY changed)
    Q_PROPERTY(int bonus MEMBER bonus_ NOTIFY changed)
    Q_PROPERTY(int total READ total NOTIFY changed)
    Q_PROPERTY(double gstCharge READ GstCharge NOTIFY changed)
    Q_PROPERTY(bool amountLocked MEMBER amountLocked_ NOTIFY changed)
    Q_PROPERTY(bool paymentPage READ usesPaymentPage NOTIFY changed)
    Q_PROPERTY(bool confirming MEMBER confirming_ NOTIFY changed)
    Q_PROPERTY(bool checking MEMBER checking_ NOTIFY changed)
    Q_PROPERTY(UpiPayment* upi READ upi CONSTANT)

public:
    explicit AddCash(Services& services) : PaymentPanel(services, "addCashPanel", "AddCashView") {}

    Q_INVOKABLE void AmountToAddOnValueChange(const QString& value);
    Q_INVOKABLE void Increment(int value) { setAmount(qint64{amountToAdd} + value); }
    Q_INVOKABLE void Decrement(int value) { setAmount(qint64{amountToAdd} - value); }
    /// The next showing keeps this price and bonus, and locks the amount.
    void SetFixedPriceFromShop(int price, int bonus);

    Q_INVOKABLE void ToggleConfirmPopup();
    Q_INVOKABLE void CloseConfirmPopup();
    Q_INVOKABLE void ProcessPayment();
    Q_INVOKABLE void SubmitQRForm(const QString& name, const QString& upiId, const QString& phone);

    int total() const { return money_.purchaseCoins(amountToAdd, bonus_); }
    double GstCharge() const { return money_.gst * amountToAdd / 100; }
    bool usesPaymentPage() const { return activePaymentGateway == "razorpay"; }
    UpiPayment* upi() { return &upi_; }

private:
    struct PendingOrder {
        QString id;
        int rupees;
        int bonus;
    };

    void onShown() override;
    void onHidden() override;
    void onFocusReturned() override;

    void setAmount(qint64 rupees);
    Task chooseGateway();
    Async<bool> askGateway(QString url, QString parseWarning);
    void ApplyGatewayUI();
    Task CreateOrder();
    void pollPendingOrder();
    void stopPolling();
    Task GetPaymentStatus(PendingOrder order);
    void forgetPendingOrder();

    int amountToAdd = 0;
    int bonus_ = 0;
    bool datafromshop = false;
    bool amountLocked_ = false;
    bool confirming_ = false;
    bool checking_ = false;
    QString activePaymentGateway = "manual";
    UpiPayment upi_{services_, *this};
    Scope polling_;
};
