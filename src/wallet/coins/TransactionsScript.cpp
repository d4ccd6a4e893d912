/*
 * Fetches the player's transaction list and turns it into the rows that the view shows.
 * FetchTransactions() runs when the panel is shown, or at once when it is asked for while already
 * open, and passes a readable answer to ShowTransactions(). The status ends as "ready" or
 * "failed", and a failure leaves the rows of the same account alone.
 */
#include "wallet/coins/TransactionsScript.h"

void TransactionsScript::Transactions() {
    if (isShown())
        scope_.start(FetchTransactions());
    else
        popIn();
}

Task TransactionsScript::FetchTransactions() {
    const User user = record();
    // std::exchange stores the new code and gives back the old one, so another account's rows are
    // gone before the request is even sent.
    if (std::exchange(account_, user.invite_code) != user.invite_code)
        ShowTransactions(Json::array());
    // Either of the two is enough to ask with; the fetch is given up when both are empty.
    if (user.email.isEmpty() && user.invite_code.isEmpty()) {
        logError("Email/code is missing or empty. Cannot fetch transactions.");
        setStatus("failed");
        co_return;
    }

    setStatus("loading");
    const QUrl url(services_.api.socketURL + "get_user_transaction_history?email=" + urlEscaped(user.email) +
                   "&code=" + urlEscaped(user.invite_code));
    const HttpRequest request{"GET", url, {}, "application/json"};
    const HttpResponse answer = co_await services_.http.send(request);
    if (answer.failed()) {
        logError("Error getting Transactions data from API: " + answer.error);
        setStatus("failed");
        co_return;
    }
    logInfo("Raw Transaction Data : " + forLog(answer.body));
    const Json reply = answer.json();
    const Json& transactions = at(reply, "transactions");
    // A null list counts as an empty one: it clears the rows and ends as "ready". A list of
    // another type keeps the old rows and ends as "failed".
    const bool readable = reply.is_object() && (transactions.is_array() || transactions.is_null());
    if (readable) {
        logInfo("Status: " + textAt(reply, "status"));
        ShowTransactions(transactions);
    }
    setStatus(readable ? "ready" : "failed");
}

void TransactionsScript::ShowTransactions(const Json& transactions) {
    transactionData.clear();
    for (const Json& transaction : transactions) {
        logInfo("Transaction Id: " + textAt(transaction, "Id"));
        logInfo("Email: " + textAt(transaction, "Email"));
        QVariantMap row;
        for (const char* key : {"upi", "Type", "date_time", "payment_status"})
            row[key] = textAt(transaction, key);
        for (const char* key : {"coins_to_add", "Amount", "bonus"})
            row[key] = intAt(transaction, key).value_or(0);
        transactionData << row;
    }
    emit rowsChanged();
}
