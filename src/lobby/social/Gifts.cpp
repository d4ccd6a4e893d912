/*
 * Posts gift orders and lists the gifts received, in two objects tied by one signal. SendGit
 * checks the amount and starts order, which turns the answer into either the sent screen or a
 * refusal and then emits ordered. The panel reacts to ordered by requesting the user's profile
 * again. Hiding the panel resets the form and empties the rows.
 */
#include "lobby/social/Gifts.h"

void Gift_Script::SendGit(const QString& amountText, const QString& receiverEmail) {
    if (sending_ || !services_.session.IsLoggedIn())
        return;
    // toInt gives 0 for text that is no whole number or overflows an int, so "abc", "2.5" and
    // "99999999999" get the same refusal as "0".
    const int amount = amountText.toInt();
    refusal_ = amount > 0 ? "" : "Enter a whole amount above 0.";
    if (amount > 0)
        scope_.start(order(amount, receiverEmail));
    emit changed();
}

// The address is taken by value because the coroutine goes on after SendGit has returned, when a
// reference to its argument could dangle.
Task Gift_Script::order(int amount, QString receiverEmail) {
    const Json GiftSendBody = {
        {"sender_name", services_.session.name()}, {"receiver_email", receiverEmail}, {"amount", amount}};
    sending_ = true;
    const HttpResponse answer =
        co_await services_.http.post(services_.api.baseURL + "sendgiftapi.php/", GiftSendBody);
    sending_ = false;

    const Json record = answer.json();
    const QString message = textAt(record, "message").left(200);
    if (answer.failed())
        logError("Error While Sending: " + answer.error);
    if (!answer.failed() && textAt(record, "status") == "success") {
        logInfo(message);
        sentScreenVisible_ = true;
        sentDetailsText_ = "Sent " + QString::number(amount) + " to " + receiverEmail;
        dateAndTimeText_ = QDateTime::currentDateTime().toString("dd/MM/yyyy HH:mm:ss");
    } else {
        refusal_ = !message.isEmpty() ? message : "No answer came. Check your balance before you try again.";
    }
    emit changed();
    emit ordered();
}

void Gift_Script::closeSentScreen() {
    sentScreenVisible_ = false;
    emit changed();
}

void Gift_Script::reset() {
    // Cancelling keeps order from reaching its own clean-up, so sending_ is cleared here. The
    // request may already have reached the backend, hence ordered is emitted for an order that was
    // still waiting.
    scope_.cancel();
    if (std::exchange(sending_, false))
        emit ordered();
    refusal_.clear();
    closeSentScreen();
}

GiftRecieve::GiftRecieve(Services& services) : ListPanel(services, "giftPanel", "Lobby/GiftsView") {
    connect(&form_, &Gift_Script::ordered, this, &GiftRecieve::refreshBalance);
}

void GiftRecieve::onHidden() {
    form_.reset();
    rows_.assign({});
    setStatus(Status::Loading);
}

Task GiftRecieve::fetchGifts() {
    if (!services_.session.IsLoggedIn()) {
        setStatus(Status::Ready);
        co_return;
    }
    const RequestClass body{services_.session.code()};
    const auto request = services_.http.get(services_.api.baseURL + "getgiftsapi.php/", body.toJson());
    const auto gifts = co_await listFrom(request, "gifts", "Error While Sending: ");
    // listFrom has already logged the failure and set the status.
    if (!gifts)
        co_return;
    logInfo("Successfully Fetched the gifts");
    QList<QVariantMap> rows;
    for (const Json& gift : *gifts)
        if (const auto amount = intAt(gift, "amount"))
            rows << QVariantMap{
                {"details", shownText(gift, "sendername") + " sent you ₹" + QString::number(*amount)},
                {"date", shownText(gift, "date")}};
    rows_.assign(rows);
    if (!rows.isEmpty())
        refreshBalance();
}

void GiftRecieve::refreshBalance() {
    refreshing_.restart(services_.api.FetchUserProfile());
}
