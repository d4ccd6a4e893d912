/*
 * Polls the support conversation and sends the player's messages. Fetching runs in the panel's
 * scope; sending has its own, which also shows whether a message is still under way. A fetch
 * replaces all the rows, while a successful send appends its own bubble without waiting for the
 * next poll.
 */
#include "lobby/social/ChatManager.h"

namespace {

QVariantMap bubble(const QString& message, bool own) {
    return {{"message", message}, {"own", own}};
}

} // namespace

ChatManager::ChatManager(Services& services) : ListPanel(services, "mailPanel", "Lobby/ChatView") {
    // The next player on this device must not see the last one's conversation.
    connect(&services.events, &UserEvents::OnUserLoggedOut, this, [this] {
        rows_.assign({});
        setStatus(Status::Loading);
        messageInput_.clear();
    });
}

void ChatManager::onShown() {
    Fetch();
    scope_.start(DelayedFetchLoop());
}

Task ChatManager::DelayedFetchLoop() {
    constexpr double pollSeconds = 10;
    for (;;) {
        // The wait comes first because onShown() has already fetched once.
        co_await clock_.seconds(pollSeconds);
        Fetch();
    }
}

Task ChatManager::FetchPrivateMessages() {
    if (!services_.session.UserData())
        co_return;
    const Json Mailfetch = {{"user_email", services_.session.UserData()->email}};
    const auto request =
        services_.http.get(services_.api.baseURL + "chat/get_all_messages_api.php", Mailfetch);
    const auto messages = co_await listFrom(request, "messages");
    // Without a list the rows on show stay as they are.
    if (!messages)
        co_return;
    QList<QVariantMap> bubbles;
    for (const Json& each : *messages)
        bubbles << bubble(shownText(each, "message"), textAt(each, "sender") == "player");
    rows_.assign(bubbles);
}

void ChatManager::SendMail() {
    // One message goes out at a time, so a second tap cannot send the same text twice. The session
    // check also covers SendPrivateMessages(), which reads the user's record unchecked.
    if (services_.session.UserData() && !messageInput_.isEmpty() && !sending_.busy())
        sending_.start(SendPrivateMessages(messageInput_));
}

Task ChatManager::SendPrivateMessages(QString message) {
    const Json MailSend = {
        {"user_email", services_.session.UserData()->email}, {"message", message}, {"sender", "player"}};
    const HttpResponse answer =
        co_await services_.http.post(services_.api.baseURL + "chat/message_from_player_api.php", MailSend);
    if (answer.failed()) {
        logError("Error: " + answer.error);
        // The typed text stays in the input, ready for another try.
        co_return;
    }
    logInfo(forLog(answer.body));
    rows_.append(bubble(message, true));
    // What was typed while the message was under way has not been sent.
    if (messageInput_.startsWith(message))
        messageInput_.remove(0, message.size());
    // If "Hi" was sent and the input now reads "Hi again", " again" is left. Text that no longer
    // begins with the sent message is kept whole.
    emit messageInputChanged();
}
