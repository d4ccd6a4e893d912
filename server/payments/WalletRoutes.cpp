/*
 * Moves coins between wallet and vault, plays the lucky spin and lists past transactions. Both
 * kinds of movement go through the ledger, whose refusal ends the request, while the history joins
 * ledger rows with orders. The class keeps no balances of its own, so each request works from what
 * the backend holds.
 */
#include "server/payments/WalletRoutes.h"

#include "rules/LuckySpin.h"

namespace server {

WalletRoutes::WalletRoutes(Backend& backend) : backend_(backend) {
    backend.api.get("setusersafeapi.php", [this](const Request& request) { return moveVault(request.json); });
    backend.api.post("doluckyspin.php", [this](const Request& request) { return spin(request.json); });
    backend.rest.get("get_user_transaction_history",
                     [this](const Request& request) { return history(request); });
}

// Refusals here are ordinary replies with `success` set to the text "false", not error statuses as
// in the other two handlers.
HttpResponse WalletRoutes::moveVault(const Json& body) {
    const auto refuse = [](const char* message) {
        return jsonReply({{"success", "false"}, {"message", message}});
    };
    const QString code = textAt(body, "code");
    const QString mode = textAt(body, "mode");
    // A missing amount becomes 0 and is refused below. Negative amounts must be refused too, since
    // they would turn the direction round.
    const int coins = intAt(body, "coin").value_or(0);
    if (coins <= 0 || (mode != "in" && mode != "out"))
        return refuse("A vault move is a whole, positive amount, in or out.");
    if (!backend_.accounts.byCode(code))
        return refuse("Invalid User Code");

    // One ledger entry changes both balances by opposite amounts, so their sum stays the same:
    // "in" with 50 takes 50 from the wallet and adds 50 to the vault, and "out" does the reverse.
    const int inward = mode == "in" ? coins : -coins;
    if (!backend_.ledger.apply(code, {.reason = "vault " + mode, .coins = -inward, .safecoins = inward}))
        return refuse(inward > 0 ? "Your wallet does not hold that many coins."
                                 : "Your vault does not hold that many coins.");
    // Read again after the move, so that the reply carries the new balances.
    const Account account = backend_.accounts.byCode(code).value();
    return jsonReply(
        {{"success", "true"}, {"usercoin", account.coins}, {"safecoin", account.safecoins}, {"message", ""}});
}

HttpResponse WalletRoutes::spin(const Json& body) {
    const QString code = textAt(body, "code");
    const int price = rules::spinPrice(textAt(body, "bettype").toStdString());
    // The price and the prize belong to one transaction. When the prize is refused, the handler
    // returns before the commit, so the price is not committed alone.
    Transaction transaction(backend_.db);
    if (!backend_.ledger.apply(code, {"lucky spin", -price}))
        return errorReply(400, "This account cannot pay for the spin.");
    const int prize = rules::drawSpinPrize(backend_.random);
    // A prize of 0 adds no ledger entry, but the price is still charged.
    if (prize > 0 && !backend_.ledger.apply(code, {"spin prize", prize, prize}))
        return errorReply(400, "This account cannot hold any more coins.");
    transaction.commit();
    return jsonReply({{"number", prize}});
}

HttpResponse WalletRoutes::history(const Request& request) {
    const QString code = request.query("code");
    // The code takes precedence; the e-mail address is used only when the code is empty. The query
    // then uses the code of the account found, whichever way it was named.
    const auto account =
        code.isEmpty() ? backend_.accounts.byEmail(request.query("email")) : backend_.accounts.byCode(code);
    if (!account)
        return errorReply(404, "Invalid User Code");

    // Every ledger row, and beside them the orders that have moved no coins.
    const auto rows = backend_.db.rows(R"(
        SELECT l.id AS id, reason AS type, l.coins AS coins, rupees, bonus, upi, reference,
               'completed' AS status, l.at AS at
            FROM ledger l LEFT JOIN orders ON ledger_id = l.id WHERE l.code = ?
        UNION ALL
        SELECT id, kind, 0, rupees, bonus, upi, reference, status, at
            FROM orders WHERE code = ? AND ledger_id IS NULL
        ORDER BY at DESC, id DESC LIMIT 200)",
                                       {account->code, account->code});
    Json transactions = Json::array();
    for (const Row& row : rows) {
        // Entries without an order have null payment columns, which read as 0 or empty text. The
        // time is printed as stored, with no conversion between zones.
        const QDateTime time = QDateTime::fromString(row["at"].toString(), Qt::ISODate);
        transactions.push_back({{"Id", row["id"].toInt()},
                                {"Email", account->email},
                                {"Amount", row["rupees"].toInt()},
                                {"bonus", row["bonus"].toInt()},
                                {"coins_to_add", row["coins"].toInt()},
                                {"upi", row["upi"].toString()},
                                {"payment_status", row["status"].toString()},
                                {"payment_id", row["reference"].toString()},
                                {"Type", row["type"].toString()},
                                {"date_time", time.toString("yyyy-MM-dd HH:mm 'UTC'")},
                                {"Remark", "Test money"}});
    }
    return jsonReply({{"status", "success"}, {"transactions", transactions}});
}

} // namespace server
