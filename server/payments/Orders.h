#pragma once

#include "server/Backend.h"

namespace server {

struct Order {
    static constexpr const char* deposit = "deposit";
    static constexpr const char* qrDeposit = "QR deposit";
    static constexpr const char* withdrawal = "withdrawal";

    qint64 id = 0;
    /// The name that pages and status checks know the order by.
    QString reference;
    QString code;
    QString kind;
    int rupees = 0;
    int bonus = 0;
    /// What completing the order does to the balance; negative for a withdrawal.
    int coins = 0;
    /// The payer's UPI id, or the way that a withdrawal is paid out.
    QString upi;
    /// "pending", and then for good "completed", "failed" or "cancelled".
    QString status = "pending";

    bool isPending() const { return status == "pending"; }
};

/// An order that the server's rules do not allow. Its text is for the player.
struct OrderRefused : std::runtime_error {
    explicit OrderRefused(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

/// The table `orders`: every payment and withdrawal of test money. Orders are priced from the tariff alone,
/// and an order moves its coins once, when it is completed.
class Orders {
public:
    explicit Orders(Backend& backend);

    /// The client's figures only say which offer was chosen.
    struct Purchase {
        std::optional<int> rupees;
        int claimedCoins = 0;
        int claimedBonus = 0;
    };
    // `who` is an e-mail address or a user code. Both throw `OrderRefused`.
    Order openDeposit(const QString& who, const Purchase& purchase, const QString& kind,
                      const QString& upi = {});
    Order openWithdrawal(const QString& who, std::optional<int> rupees, const QString& payout = {});

    std::optional<Order> byId(qint64 id);
    std::optional<Order> byReference(const QString& reference);

    /// Gives a pending order its final status, and returns the order as it then stands. Completing it fails
    /// it when the account can no longer bear it.
    Order settle(Order order, const QString& status);

    int vipScore(const QString& code);

private:
    Account accountOf(const QString& who);
    Order store(Order order);
    bool moveCoins(const Order& order);

    Backend& backend_;
};

} // namespace server
