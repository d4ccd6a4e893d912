#include "server/lobby/SocialRoutes.h"

namespace server {
namespace {

constexpr int longestList = 100;
constexpr int longestMessage = 1000;

} // namespace

SocialRoutes::SocialRoutes(Backend& backend) : backend_(backend) {
    backend.db.run(R"(CREATE TABLE IF NOT EXISTS gifts (
        id INTEGER PRIMARY KEY, receiver TEXT NOT NULL, sender_name TEXT NOT NULL, amount INTEGER NOT NULL,
        at TEXT NOT NULL))");
    backend.db.run(R"(CREATE TABLE IF NOT EXISTS chat_messages (
        id INTEGER PRIMARY KEY, email TEXT NOT NULL COLLATE NOCASE, sender TEXT NOT NULL,
        message TEXT NOT NULL))");
    backend.db.run("CREATE INDEX IF NOT EXISTS chat_messages_by_email ON chat_messages (email, id)");

    const auto route = [this](HttpResponse (SocialRoutes::*answer)(const Json&)) {
        return [this, answer](const Request& request) { return (this->*answer)(request.json); };
    };
    backend.api.get("fetchusersbycoinsapi.php", route(&SocialRoutes::leaderboard));
    backend.api.post("sendgiftapi.php", route(&SocialRoutes::sendGift));
    backend.api.get("getgiftsapi.php", route(&SocialRoutes::receivedGifts));
    backend.api.get("chat/get_all_messages_api.php", route(&SocialRoutes::conversation));
    backend.api.post("chat/message_from_player_api.php", route(&SocialRoutes::takeMessage));
}

HttpResponse SocialRoutes::leaderboard(const Json&) {
    Json players = Json::array();
    for (const Row& row : backend_.db.rows(
             "SELECT name, coins FROM accounts WHERE NOT blocked ORDER BY coins DESC, rowid LIMIT ?",
             {longestList}))
        players.push_back({{"name", row["name"].toString()}, {"coins", row["coins"].toString()}});
    return jsonReply(players);
}

HttpResponse SocialRoutes::sendGift(const Json& body) {
    const auto amount = intAt(body, "amount");
    if (!amount || *amount <= 0)
        return refusal("A gift is a whole amount above 0");
    // An order names its sender by name alone, so a shared name could spend someone else's coins.
    const QString senderName = textAt(body, "sender_name").simplified();
    const auto senders = backend_.db.rows("SELECT code FROM accounts WHERE name = ? LIMIT 2", {senderName});
    if (senders.empty())
        return refusal("The sender is unknown");
    if (senders.size() > 1)
        return refusal("Another player has your name. Change it in your profile to send gifts");
    const QString sender = senders[0]["code"].toString();
    const auto receiver = backend_.accounts.byEmail(textAt(body, "receiver_email").trimmed());
    if (!receiver)
        return refusal("No player has this e-mail address");
    if (receiver->code == sender)
        return refusal("You cannot send a gift to yourself");

    Transaction transaction(backend_.db);
    if (!backend_.ledger.apply(sender, {"gift sent", -*amount}))
        return refusal("Your balance does not allow this gift");
    if (!backend_.ledger.apply(receiver->code, {"gift received", *amount}))
        return refusal("This player cannot receive the gift");
    backend_.db.run("INSERT INTO gifts (receiver, sender_name, amount, at) VALUES (?, ?, ?, ?)",
                    {receiver->code, senderName, *amount, backend_.now().toString(Qt::ISODate)});
    transaction.commit();
    return jsonReply({{"status", "success"}, {"message", "Gift sent"}});
}

HttpResponse SocialRoutes::receivedGifts(const Json& body) {
    Json gifts = Json::array();
    for (const Row& row : backend_.db.rows("SELECT * FROM gifts WHERE receiver = ? ORDER BY id DESC LIMIT ?",
                                           {textAt(body, "code"), longestList}))
        gifts.push_back({{"sendername", row["sender_name"].toString()},
                         {"amount", row["amount"].toInt()},
                         {"date", row["at"].toDateTime().toLocalTime().toString("dd/MM/yyyy HH:mm")}});
    return jsonReply({{"status", "success"}, {"gifts", gifts}});
}

HttpResponse SocialRoutes::conversation(const Json& body) {
    Json messages = Json::array();
    for (const Row& row : backend_.db.rows("SELECT * FROM (SELECT * FROM chat_messages WHERE email = ? ORDER "
                                           "BY id DESC LIMIT ?) ORDER BY id",
                                           {textAt(body, "user_email"), longestList}))
        messages.push_back({{"sender", row["sender"].toString()}, {"message", row["message"].toString()}});
    return jsonReply({{"status", "success"}, {"messages", messages}});
}

HttpResponse SocialRoutes::takeMessage(const Json& body) {
    const auto account = backend_.accounts.byEmail(textAt(body, "user_email"));
    const QString message = textAt(body, "message");
    // The app takes any answer but an error status for a delivered message.
    if (!account || message.isEmpty() || message.size() > longestMessage)
        return errorReply(400, "That is not a message from a player");
    // Every message is written to the disk and to the console, so one account may send a few a minute; and as
    // a flood could come from many accounts, all of them together may send a few a second. A refusal counts
    // against neither share, so an account past its own takes nothing from the others.
    const double nowSeconds = backend_.clock.nowSeconds();
    if (!accountMessages_.allows(account->code, nowSeconds))
        return errorReply(429, tooManyAttempts);
    if (!allMessages_.take({}, nowSeconds))
        return errorReply(429, serverBusy);
    accountMessages_.take(account->code, nowSeconds);

    const auto add = [this, &account](const QString& sender, const QString& text) {
        backend_.db.run("INSERT INTO chat_messages (email, sender, message) VALUES (?, ?, ?)",
                        {account->email, sender, text});
    };
    Transaction transaction(backend_.db);
    const bool first =
        !backend_.db.row("SELECT id FROM chat_messages WHERE email = ? LIMIT 1", {account->email});
    add("player", message);
    if (first)
        add("support", "Automatic reply: thank you! Whoever runs this local server can read your message on "
                       "its console. The help pages are in the menu.");
    // As the usage reports are: a flood replaces old messages rather than filling the disk that the ledger
    // needs.
    backend_.db.run("DELETE FROM chat_messages WHERE id <= (SELECT max(id) FROM chat_messages) - ?",
                    {mostChatMessages});
    transaction.commit();
    // As JSON text, so that a message can neither forge a line nor steer the terminal.
    backend_.console("Support message: " + toText({{"from", account->email}, {"message", message}}));
    return jsonReply({{"status", "success"}, {"message", "Message sent"}});
}

} // namespace server
