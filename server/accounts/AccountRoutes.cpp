/*
 * Answers requests about accounts: sign-up, login, profiles, coin moves, balances and usage
 * reports. The constructor registers the routes through wrappers that turn away a body that is not
 * a JSON object, so the methods can read fields at once. Sign-up and login reply through a
 * callback once the password work is done, while the other methods return their answer directly.
 * Those two share a limit on attempts per connection, and login has another per account. Coins
 * change only through the ledger, and `describe` shapes the accounts that are sent out.
 */
#include "server/accounts/AccountRoutes.h"

#include <QRegularExpression>

namespace server {
namespace {

// Counted in UTF-16 units, as `QString::size` does, so a character such as an emoji can use up two
// of the 24.
constexpr int longestName = 24;
// Applies to the e-mail address, the phone number and the password alike, and so also bounds the
// text that is hashed at sign-up.
constexpr int longestField = 254;
// The length of the picture's text as it is sent and stored: 1,048,576 characters.
constexpr int longestAvatar = 1 << 20;
/// Enough for a player who mistypes, and few enough that guessing gets nowhere.
constexpr int mostLoginsPerAccount = 10;
/// A connection may also sign up, and try the accounts of a family.
constexpr int mostPasswordsPerConnection = 20;
// Both limiters use this window: 10 logins for an account and 20 password attempts for a
// connection.
constexpr double attemptWindowSeconds = 60;

HttpResponse notAnObject() {
    return errorReply(400, "The body must be a JSON object");
}

// Also the answer to a blocked account that tries to change its profile.
HttpResponse unknownCode() {
    return refusal("Invalid User Code");
}

// A blocked account gets its status and a message, and none of its details. Amounts are written as
// text here, whereas `balance` gives a number, so a client has to read the two differently.
HttpResponse describe(const Account& account) {
    if (account.blocked)
        return jsonReply({{"status", "block"}, {"message", "This account is blocked"}});
    return jsonReply({{"status", "success"},
                      {"invite_code", account.code},
                      {"email", account.email},
                      {"code", account.code},
                      {"name", account.name},
                      {"coins", QString::number(account.coins)},
                      {"avatar", account.avatar},
                      {"gender", account.gender},
                      {"safecoins", QString::number(account.safecoins)},
                      {"winnings", QString::number(account.winnings)},
                      {"viplevel", account.viplevel},
                      {"phone", account.phone},
                      {"phone_no", account.phone},
                      {"message", ""}});
}

/// What is wrong with a name and a picture; empty when nothing is.
QString faultOfLooks(const QString& name, const QString& avatar) {
    // Callers pass a simplified name, so one made of blanks arrives empty and is refused. An empty
    // picture passes.
    if (name.isEmpty() || name.size() > longestName)
        return QString("A name has 1 to %1 characters").arg(longestName);
    return avatar.size() > longestAvatar ? "The picture is too large" : "";
}

} // namespace

AccountRoutes::AccountRoutes(Backend& backend)
    : backend_(backend), accountAttempts_(mostLoginsPerAccount, attemptWindowSeconds),
      connectionAttempts_(mostPasswordsPerConnection, attemptWindowSeconds) {
    // Runs at every start; a table that is already in the data folder keeps its rows.
    backend.db.run(
        "CREATE TABLE IF NOT EXISTS usage_reports (id INTEGER PRIMARY KEY, code TEXT, report TEXT, at TEXT)");

    // Wraps a method that needs only the body and answers at once. The handler holds `this`, so
    // this object must outlive the use of its routes.
    const auto route = [this](HttpResponse (AccountRoutes::*answer)(const Json&)) {
        return [this, answer](const Request& request) {
            return request.json.is_object() ? (this->*answer)(request.json) : notAnObject();
        };
    };
    // The same check for methods that reply later. They get the whole request, because the limit
    // per connection needs the peer as well as the body.
    const auto laterRoute = [this](void (AccountRoutes::*answer)(const Request&, const Router::Reply&)) {
        return [this, answer](const Request& request, const Router::Reply& reply) {
            if (!request.json.is_object())
                return reply(notAnObject());
            (this->*answer)(request, reply);
        };
    };
    backend.api.postLater("signupapi.php", laterRoute(&AccountRoutes::signUp));
    backend.api.getLater("loginapi.php", laterRoute(&AccountRoutes::logIn));
    backend.api.post("getuserprofileapi.php", route(&AccountRoutes::profile));
    backend.api.get("getuserprofilewithcodeapi.php", route(&AccountRoutes::publicProfile));
    backend.api.post("updateuserprofileapi.php", route(&AccountRoutes::updateProfile));
    backend.api.post("updateuserscoinapi.php", [this](const Request& request) {
        if (!request.json.is_object())
            return notAnObject();
        // The profile pays its fees at the same address with a closing slash, and the tables without one; the
        // ledger keeps the two apart.
        return moveCoins(request.json,
                         request.url.path(QUrl::FullyEncoded).endsWith('/') ? "profile" : "table");
    });
    backend.api.post("getuserscoin.php", route(&AccountRoutes::balance));
    backend.rest.post("users-analytics", route(&AccountRoutes::storeUsage));
}

// Asking uses up one of the connection's attempts, so callers do it last before the hashing, when
// the cheaper refusals are behind them. A request without a peer is not counted.
bool AccountRoutes::connectionMayTry(const Request& request) {
    return request.peer.isEmpty() || connectionAttempts_.take(request.peer, backend_.clock.nowSeconds());
}

// The checks go from cheap to costly: the fields, then the lookups, then the limits, and the hash
// last. Nothing is written here; `finishSignUp` does that when the hash is ready.
void AccountRoutes::signUp(const Request& request, const Router::Reply& reply) {
    // Asks only for one @ with text free of blanks on both sides: `a@b` passes, `a@b@c` does not.
    static const QRegularExpression emailShape(R"(^[^@\s]+@[^@\s]+$)");
    const Json& body = request.json;
    Account details;
    // Trims the name and joins runs of blanks, so "  Big   Ace " becomes "Big Ace" before its
    // length is checked. The password below is kept exactly as typed.
    details.name = textAt(body, "fullname").simplified();
    details.email = textAt(body, "email").trimmed();
    details.phone = textAt(body, "phone").trimmed();
    details.avatar = textAt(body, "avatar");
    const QString password = textAt(body, "password");

    for (const QString& field : {details.email, details.phone, password})
        if (field.isEmpty() || field.size() > longestField)
            return reply(refusal("An e-mail address, a phone number and a password are required"));
    if (!emailShape.match(details.email).hasMatch())
        return reply(refusal("That is not an e-mail address"));
    if (const QString fault = faultOfLooks(details.name, details.avatar); !fault.isEmpty())
        return reply(refusal(fault));
    if (backend_.accounts.byEmail(details.email))
        return reply(refusal("This e-mail address is already registered"));
    if (backend_.accounts.byPhone(details.phone))
        return reply(refusal("This phone number is already registered"));
    // A refusal for want of room counts against no one's share.
    if (!backend_.accounts.mayHash())
        return reply(refusal(serverBusy));
    if (!connectionMayTry(request))
        return reply(refusal(tooManyAttempts));

    // The callback may run after this method has returned, so it holds copies of the details and
    // the reply rather than references.
    const bool started =
        backend_.accounts.hashPassword(password, [this, details, reply](std::optional<QByteArray> hash) {
            // `finishSignUp` throws when there is no hash, and what it calls may throw too.
            // Without the catch the client would get no answer.
            try {
                reply(finishSignUp(details, hash));
            } catch (const std::exception& error) {
                logError(QString("A sign-up failed: ") + error.what());
                reply(errorReply(500, "The server could not do that"));
            }
        });
    // Room can run out between `mayHash` and this point. Replying here relies on the callback not
    // running after a false result, since a request gets one reply.
    if (!started)
        reply(refusal(serverBusy));
}

HttpResponse AccountRoutes::finishSignUp(const Account& details,
                                         const std::optional<QByteArray>& passwordHash) {
    if (!passwordHash)
        throw std::runtime_error("no memory for a password hash");
    // Another sign-up may have taken the address or the number while the hash was made.
    if (backend_.accounts.byEmail(details.email))
        return refusal("This e-mail address is already registered");
    if (backend_.accounts.byPhone(details.phone))
        return refusal("This phone number is already registered");

    // The account and its welcome coins belong together: the commit is reached only when the
    // ledger has accepted the coins.
    Transaction transaction(backend_.db);
    const QString code = backend_.accounts.create(details, *passwordHash);
    if (!backend_.ledger.apply(code, {"welcome coins", welcomeCoins}))
        return refusal("The account could not be opened");
    transaction.commit();
    // Read back from the database, because `details` has neither the new code nor the coins.
    return describe(*backend_.accounts.byCode(code));
}

// An unknown address and a wrong password give the same message, so keep the two texts equal when
// changing either.
void AccountRoutes::logIn(const Request& request, const Router::Reply& reply) {
    const QString email = textAt(request.json, "email").trimmed();
    const auto account = backend_.accounts.byEmail(email);
    if (!account)
        return reply(refusal("Invalid Login Credentials"));
    if (!backend_.accounts.mayHash())
        return reply(refusal(serverBusy));
    // The account's limit is asked first, and `||` stops there when it refuses, so such a login
    // does not use up the connection's share.
    if (!accountAttempts_.take(account->code, backend_.clock.nowSeconds()) || !connectionMayTry(request))
        return reply(refusal(tooManyAttempts));
    // The account found above served only for the limit; the reply describes the one that the
    // password check hands back, or refuses when there is none.
    const bool started = backend_.accounts.authenticate(
        email, textAt(request.json, "password"), [reply](std::optional<Account> checked) {
            reply(checked ? describe(*checked) : refusal("Invalid Login Credentials"));
        });
    if (!started)
        reply(refusal(serverBusy));
}

// The first identifier that is not empty decides: a code goes before an e-mail address, and that
// before a phone number. A code that matches no one is not followed by a search for the address.
HttpResponse AccountRoutes::profile(const Json& body) {
    const QString code = textAt(body, "code");
    const QString email = textAt(body, "email");
    const auto account = !code.isEmpty()    ? backend_.accounts.byCode(code)
                         : !email.isEmpty() ? backend_.accounts.byEmail(email)
                                            : backend_.accounts.byPhone(textAt(body, "phone"));
    return account ? describe(*account) : unknownCode();
}

HttpResponse AccountRoutes::publicProfile(const Json& body) {
    auto account = backend_.accounts.byCode(textAt(body, "code"));
    if (!account)
        return unknownCode();
    // Everyone at a table asks for this.
    account->email.clear();
    // Only this copy is changed. The fields stay in the reply as empty text, so its shape is the
    // same as that of `profile`.
    account->phone.clear();
    return describe(*account);
}

HttpResponse AccountRoutes::updateProfile(const Json& body) {
    const auto account = backend_.accounts.byCode(textAt(body, "code"));
    if (!account || account->blocked)
        return unknownCode();
    const QString name = textAt(body, "name").simplified();
    const QString avatar = textAt(body, "avatar");
    if (const QString fault = faultOfLooks(name, avatar); !fault.isEmpty())
        return refusal(fault);
    // An empty picture keeps the old one, but the name and the gender are overwritten each time. A
    // caller must therefore send the name even when only the picture changes, as an empty name has
    // been refused above.
    backend_.db.run(
        "UPDATE accounts SET name = ?, gender = ?, avatar = ? WHERE code = ?",
        {name, textAt(body, "gender").left(16), avatar.isEmpty() ? account->avatar : avatar, account->code});
    return jsonReply({{"status", "success"}, {"message", "Profile updated"}});
}

// `payer` becomes the start of the ledger's reason, so a debit at a table is entered as "table
// debit".
HttpResponse AccountRoutes::moveCoins(const Json& body, const QString& payer) {
    // A JSON integer, as the app writes it: the lenient reader took text, exponents and fractions too close
    // to a whole number to tell from it.
    const auto amount = decode<int>(at(body, "amount"));
    const QString action = textAt(body, "action");
    // The sign comes from the action alone. As zero and negative amounts stop here, a debit cannot
    // turn into a credit, and negating the amount below cannot overflow.
    if (!amount || *amount <= 0 || (action != "credit" && action != "debit"))
        return refusal("A coin move is a credit or a debit of a whole, positive amount");

    const QString code = textAt(body, "code");
    // A credit of 50 becomes a change of 50 with 50 again as its third value; a debit of 50
    // becomes -50 with the third value left at its default.
    const auto coins =
        backend_.ledger.apply(code, action == "credit" ? Ledger::Change{payer + " credit", *amount, *amount}
                                                       : Ledger::Change{payer + " debit", -*amount});
    // The ledger gives nothing both for an unknown code and for a balance that is too low, so the
    // account is looked up afterwards to choose the message.
    if (!coins)
        return backend_.accounts.byCode(code) ? refusal("The balance does not allow this") : unknownCode();
    return jsonReply({{"status", "success"}, {"coins", *coins}});
}

// Reads the one column instead of loading the whole account, picture included.
HttpResponse AccountRoutes::balance(const Json& body) {
    const auto row = backend_.db.row("SELECT coins FROM accounts WHERE code = ?", {textAt(body, "code")});
    return row ? jsonReply({{"status", "success"}, {"coins", (*row)["coins"].toInt()}}) : unknownCode();
}

HttpResponse AccountRoutes::storeUsage(const Json& body) {
    // A report has eleven short fields and comes once a run; anyone may send one, so what is kept is bounded
    // in all, and a flood of them replaces old reports rather than filling the disk that the ledger needs.
    constexpr int longestReport = 768;
    // The length is measured on the JSON as written out again, so blanks between the fields of the
    // request do not count.
    const QString report = QString::fromUtf8(toText(body));
    if (!intAt(body, "AppTime") || report.size() > longestReport)
        return errorReply(400, "That is not a usage report");
    Transaction transaction(backend_.db);
    backend_.db.run("INSERT INTO usage_reports (code, report, at) VALUES (?, ?, ?)",
                    {textAt(body, "userId"), report, backend_.now().toString(Qt::ISODate)});
    // Keeps the newest ids: with a limit of 1000 and a highest id of 5000, those up to 4000 go. It
    // shares a transaction with the insert, so a new report is not committed without the trimming.
    backend_.db.run("DELETE FROM usage_reports WHERE id <= (SELECT max(id) FROM usage_reports) - ?",
                    {mostUsageReports});
    transaction.commit();
    return jsonReply({{"status", "success"}});
}

} // namespace server
