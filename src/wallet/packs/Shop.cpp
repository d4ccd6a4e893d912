/*
 * Loads the coin packs, keeps one of them selected and passes its price and bonus to the add-cash
 * panel. Each reload drops the selection and, once a list has arrived, selects the first usable
 * pack.
 */
#include "wallet/packs/Shop.h"

#include "lobby/shell/AnimationScript.h"

#include <climits>

Task Shop::fetchPacks() {
    // The index belongs to the old list. Until a pack is selected again, AddButtonFunc() does
    // nothing.
    selected_ = -1;
    selectedprice = selectedbonus = 0;
    setStatus("loading");
    const HttpResponse answer = co_await services_.http.get(services_.api.socketURL + "shop-sys");
    const auto list = takeList(answer);
    if (!list)
        co_return;
    shopitems.clear();
    for (const Json& pack : *list) {
        const double price = asReal(at(pack, "price")).value_or(0);
        if (price >= 1 && price <= INT_MAX)
            shopitems.push_back({price, std::max(0, intAt(pack, "bonus").value_or(0))});
        else
            logWarning("A shop pack has no usable price.");
    }
    emit packsChanged();
    // Does nothing for an empty list, where 0 is already out of range, so the selection stays at
    // -1.
    SelectPrice(0);
}

QVariantList Shop::tiles() const {
    QVariantList tiles;
    for (const ShopItem& item : shopitems)
        tiles << QVariantMap{{"price", item.price}, {"bonus", item.bonus}};
    return tiles;
}

void Shop::SelectPrice(int pack) {
    if (pack < 0 || pack >= std::ssize(shopitems))
        return;
    const ShopItem& item = shopitems[pack];
    selected_ = pack;
    selectedprice = static_cast<int>(item.price);
    // Worked out from the price before its fraction is cut off: a price of 99.5 is shown as 99,
    // but the bonus is reckoned on 99.5.
    selectedbonus = rules::packBonus(item.price, item.bonus);
    emit changed();
}

void Shop::AddButtonFunc() {
    if (selected_ < 0)
        return;
    addcashscript.SetFixedPriceFromShop(selectedprice, selectedbonus);
    CloseWithAnimation();
    services_.popups.addCashPanelAppearAnimation(AnimationScript::addcashButton);
}
