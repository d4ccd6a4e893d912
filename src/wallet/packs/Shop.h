#pragma once

#include "wallet/cash/AddCash.h"

/// Lists the server's coin packs, each a price with a bonus, and hands the chosen one to the add-cash panel.
class Shop : public WalletPanel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(QVariantList packs READ tiles NOTIFY packsChanged)
    Q_PROPERTY(int selected MEMBER selected_ NOTIFY changed)
    Q_PROPERTY(int price MEMBER selectedprice NOTIFY changed)
    Q_PROPERTY(int bonus MEMBER selectedbonus NOTIFY changed)
    Q_PROPERTY(int total READ total NOTIFY changed)

public:
    Shop(Services& services, AddCash& addCash)
        : WalletPanel(services, "shopPanel", "ShopView"), addcashscript(addCash) {}

    Q_INVOKABLE void reload() { scope_.restart(fetchPacks()); }
    Q_INVOKABLE void SelectPrice(int pack);
    Q_INVOKABLE void AddButtonFunc();

    QVariantList tiles() const;
    int total() const { return rules::clampCoins(qint64{selectedprice} + selectedbonus); }

signals:
    void packsChanged();

private:
    struct ShopItem {
        double price;
        /// In percent of the price.
        int bonus;
    };

    void onShown() override { reload(); }
    Task fetchPacks();

    AddCash& addcashscript;
    std::vector<ShopItem> shopitems;
    int selected_ = -1;
    int selectedprice = 0;
    int selectedbonus = 0;
};
