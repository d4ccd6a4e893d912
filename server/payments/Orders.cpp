/*
 * Keeps deposits and withdrawals as rows of one table and moves their coins when they are settled.
 * Opening an order only checks the request, fixes the price and stores it; settle() is the step
 * that touches the balance, the winnings and the VIP level. The sign of an order's coins tells the
 * direction: positive comes in, negative goes out. Requests that break a limit end in an
 * OrderRefused whose text is meant for the player.
 */
#include "server/payments/Orders.h"

#include "server/payments/Tariff.h"

namespace server {
namespace {

// Turns a row into an Order and passes an absent row on as an empty result.
std::optional<Order> toOrder(const std::optional<Row>& found) {
    if (!found)
        return std::nullopt;
    const Row& row = *found;
    // Initialised by position, so these values must stay in the order of Order's fields.
    return Order{row["id"].toLongLong(), row["reference"].toString(), row["code"].toString(),
                 row["kind"].toString(), row["rupees"].toInt(),       row["bonus"].toInt(),
                 row["coins"].toInt(),   row["upi"].toString(),       row["status"].toString()};
}

// Decides the bonus from the price tables; the claimed values merely select a pack. A shop pack
// needs its exact price and any claimed bonus above 0, and then gives its own percentage. A safe
// pack needs both its price and its coins to match. Anything else is bought without a bonus.
int bonusOf(const Orders::Purchase& purchase) {
    for (const tariff::ShopPack& pack : tariff::shopPacks)
        if (purchase.rupees == pack.rupees && purchase.claimedBonus > 0)
            return rules::packBonus(pack.rupees, pack.bonusPercent);
    // The bonus is what the pack holds beyond its price's worth: if it held 5000 coins and the
    // price alone bought 4200, it would be 800.
    for (const tariff::SafePack& pack : tariff::safePacks)
        if (purchase.rupees == pack.rupees && purchase.claimedCoins == pack.coins)
            return pack.coins - tariff::money.purchaseCoins(pack.rupees, 0);
    return 0;
}

} // namespace

// The ledger_id stays NULL until coins move. SQLite allows any number of NULLs in a UNIQUE column,
// but no ledger entry can belong to two orders.
Orders::Orders(Backend& backend) : backend_(backend) {
    backend.db.run(R"(CREATE TABLE IF NOT EXISTS orders (
        id INTEGER PRIMARY KEY,
        reference TEXT NOT NULL UNIQUE,
        code TEXT NOT NULL,
        kind TEXT NOT NULL,
        rupees INTEGER NOT NULL,
        bonus INTEGER NOT NULL,
        coins INTEGER NOT NULL,
        upi TEXT,
        status TEXT NOT NULL,
        ledger_id INTEGER UNIQUE,
        at TEXT NOT NULL))");
    backend.db.run("CREATE INDEX IF NOT EXISTS orders_by_account ON orders (code)");
}

Order Orders::openDeposit(const QString& who, const Purchase& purchase, const QString& kind,
                          const QString& upi) {
    const Account account = accountOf(who);
    // A missing amount becomes 0 and so fails the lower limit.
    const int rupees = purchase.rupees.value_or(0);
    if (rupees < 1 || rupees > tariff::largestPaymentRupees)
        throw OrderRefused(QString("A payment is from ₹1 to ₹%1.").arg(tariff::largestPaymentRupees));
    const int bonus = bonusOf(purchase);
    return store({.code = account.code,
                  .kind = kind,
                  .rupees = rupees,
                  .bonus = bonus,
                  .coins = tariff::money.purchaseCoins(rupees, bonus),
                  .upi = upi});
}

// Checks a withdrawal against the account as it is now and stores it. Nothing is set aside, so
// several pending orders may together exceed the winnings; moveCoins() checks again.
Order Orders::openWithdrawal(const QString& who, std::optional<int> rupees, const QString& payout) {
    const Account account = accountOf(who);
    // Converts the limit from coins to whole rupees, rounding down: 1005 coins at a rate of 10
    // would allow ₹100.
    const int largest = tariff::money.MaxWithdrawableAmount / tariff::money.INRToCoinsRate;
    if (!rupees || *rupees < 1 || *rupees > largest)
        throw OrderRefused(QString("A withdrawal is from ₹1 to ₹%1.").arg(largest));
    const int cost = rules::clampCoins(tariff::money.withdrawalCost(*rupees));
    if (cost > account.winnings)
        throw OrderRefused("Your winnings do not cover this amount and its fee.");
    if (cost > account.coins)
        throw OrderRefused("Take these coins out of the vault first.");
    // A request page opens its order by being loaded, and a browser may load it any number of times.
    if (!payout.isEmpty()) {
        // A pending order of the same account, amount and payout is handed back instead of a
        // second one. Once it is settled, loading the page opens a new order.
        const auto waiting = toOrder(backend_.db.row("SELECT * FROM orders WHERE code = ? AND kind = ? AND "
                                                     "rupees = ? AND upi = ? AND status = 'pending'",
                                                     {account.code, Order::withdrawal, *rupees, payout}));
        if (waiting)
            return *waiting;
    }
    return store(
        {.code = account.code, .kind = Order::withdrawal, .rupees = *rupees, .coins = -cost, .upi = payout});
}

std::optional<Order> Orders::byId(qint64 id) {
    return toOrder(backend_.db.row("SELECT * FROM orders WHERE id = ?", {id}));
}

std::optional<Order> Orders::byReference(const QString& reference) {
    return toOrder(backend_.db.row("SELECT * FROM orders WHERE reference = ?", {reference}));
}

// Gives a pending order its final status and returns the result. An order already settled comes
// back unchanged, so a second press of a button moves no coins. The test looks at the copy passed
// in, so the caller must have just read it.
Order Orders::settle(Order order, const QString& status) {
    if (!order.isPending())
        return order;
    Transaction transaction(backend_.db);
    // Coins move only for "completed", and if they cannot, the order is stored as failed. "failed"
    // and "cancelled" never reach moveCoins().
    order.status = status == "completed" && !moveCoins(order) ? "failed" : status;
    backend_.db.run("UPDATE orders SET status = ? WHERE id = ?", {order.status, order.id});
    // Has to follow the status update, because vipScore() adds up completed orders and must
    // include this one: ₹700 from before and ₹500 now give a score of 1200.
    backend_.db.run("UPDATE accounts SET viplevel = ? WHERE code = ?",
                    {tariff::vipLevelOf(vipScore(order.code)), order.code});
    transaction.commit();
    return order;
}

// Adds up the rupees of completed deposits; coins > 0 leaves withdrawals out. The sum always
// yields one row, and its NULL for an account without deposits reads as 0.
int Orders::vipScore(const QString& code) {
    const auto row = backend_.db.row(
        "SELECT sum(rupees) AS score FROM orders WHERE code = ? AND status = 'completed' AND coins > 0",
        {code});
    return rules::clampCoins(row.value()["score"].toLongLong());
}

// Accepts an e-mail address or an account code, told apart by the @ sign.
Account Orders::accountOf(const QString& who) {
    const auto account = who.contains('@') ? backend_.accounts.byEmail(who) : backend_.accounts.byCode(who);
    if (!account || account->blocked)
        throw OrderRefused("This account is unknown or blocked.");
    return *account;
}

Order Orders::store(Order order) {
    // The random number is written in hexadecimal, so 255 would give "test_ff". The column is
    // UNIQUE, so a repeated reference cannot be stored.
    order.reference = "test_" + QString::number(backend_.random(), 16);
    order.id = backend_.db.insert(
        R"(INSERT INTO orders (reference, code, kind, rupees, bonus, coins, upi, status, at)
                                     VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?))",
        {order.reference, order.code, order.kind, order.rupees, order.bonus, order.coins, order.upi,
         order.status, backend_.now().toString(Qt::ISODate)});
    return order;
}

bool Orders::moveCoins(const Order& order) {
    // Other withdrawals may have been completed since this one was opened.
    const int winningsChange = std::min(order.coins, 0);
    const auto account = backend_.accounts.byCode(order.code);
    // The order of the tests matters: apply() changes the balance and so comes last. With winnings
    // of 500 an order of -590 stops at -90 before the ledger is touched; a deposit has a winnings
    // change of 0.
    if (!account || account->winnings + winningsChange < 0 ||
        !backend_.ledger.apply(order.code, {order.kind, order.coins, winningsChange}))
        return false;
    // Takes the newest ledger entry for the one that apply() has just written, so nothing may
    // write to the ledger between the two calls.
    backend_.db.run("UPDATE orders SET ledger_id = (SELECT max(id) FROM ledger) WHERE id = ?", {order.id});
    return true;
}

} // namespace server
