#pragma once

#include "wallet/common/PaymentRecords.h"
#include "wallet/common/WalletPanel.h"

/// The base of the panels that trade rupees for coins through the browser. It fetches the money rules,
/// creates an order and opens its page, asks how the order went, and counts bought coins into the balance.
class PaymentPanel : public WalletPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(int serviceCharge READ serviceCharge NOTIFY changed)
    Q_PROPERTY(double gst READ gst NOTIFY changed)
    Q_PROPERTY(bool ordering MEMBER ordering_ NOTIFY changed)

public:
    PaymentPanel(Services& services, const QString& name, const QString& view);

    int serviceCharge() const { return money_.serviceCharge; }
    double gst() const { return money_.gst; }

protected:
    /// The paths of one kind of order, under the PHP root.
    struct Road {
        const char* order;
        const char* page;
        const char* status;
    };
    static constexpr Road paymentRoad{"payment/generate_order_id.php", "payment/payment.php",
                                      "payment/check_payment_status.php"};

    Task GetTexAndWithdraData();
    /// Gives the new order's id. It is empty, and the player has been told why, when there is none.
    Async<QString> placeOrder(Road road, Json body, Reading reading);
    Pending<bool> openOrderPage(Road road, const QString& orderID);
    Pending<HttpResponse> askStatus(Road road, const QString& orderID);

    /// Counts in coins that the server has credited for a payment of `rupees`, and says so. `serverBalance`
    /// is its own figure, if known.
    void showPurchase(int coins, int rupees, std::optional<int> serverBalance);

    rules::MoneyRules money_;
    /// An order is being created, so a second tap must not create another.
    bool ordering_ = false;
};
