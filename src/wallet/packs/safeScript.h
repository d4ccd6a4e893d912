#pragma once

#include "wallet/common/PaymentPanel.h"

/// Sells the two fixed coin packs through the payment page. An order is held in memory only. It is checked
/// when the player comes back from the browser, and forgotten then, or when the panel is shown again, which
/// keeps it until it is decided; one that was not paid is forgotten without a word. While its page is open
/// no other order is placed; one whose page no browser opened is simply replaced by the next.
class safeScript : public PaymentPanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(SafeScript)
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QStringList labels READ labels NOTIFY changed)
    Q_PROPERTY(int awaitedPack READ awaitedPack NOTIFY changed)

public:
    explicit safeScript(Services& services) : PaymentPanel(services, "safePanel", "SafePacksView") {}

    Q_INVOKABLE void reload() { scope_.start(fetchSafePrices()); }
    Q_INVOKABLE void ProcessSafe1Payment() { buy(0); }
    Q_INVOKABLE void ProcessSafe2Payment() { buy(1); }

    QStringList labels() const;
    /// The pack whose page has been opened, while the player has not come back from it; else -1.
    int awaitedPack() const { return orderID.isEmpty() || !pageOpened_ ? -1 : orderedIndex_; }

private:
    struct Safe {
        int coins;
        int rupees;
        QString label;
    };

    void onShown() override;
    void onFocusReturned() override;

    Task fetchSafePrices();
    void buy(int pack);
    Task order(int index, Safe pack);
    Task unlockUnlessOpened(Pending<bool> opened, QString id);
    /// A check on showing leaves an undecided order held; one on the player's return forgets it.
    enum class Check { OnShowing, OnReturn };
    Task GetPaymentStatus(QString id, Safe pack, Check check);
    void forgetOrder();

    std::vector<Safe> safes;
    QString orderID;
    int orderedIndex_ = -1;
    Safe ordered_{};
    /// Until a browser is known not to have taken the order's page.
    bool pageOpened_ = false;
    /// Not ended by hiding the panel: the player may close it before coming back to pay.
    Scope checking_;
};
