#include "session/CoinClient.h"

#include "platform/Log.h"

namespace {

/// The answer's record, unless the request failed or the record's status reports a failure.
std::optional<Json> accepted(const HttpResponse& answer) {
    Json record = answer.json();
    const QString status = textAt(record, "status");
    if (!answer.failed() && record.is_object() && (status.isEmpty() || status == "success"))
        return std::make_optional<Json>(std::move(record));
    logError(answer.failed() ? answer.error : "Not accepted: " + forLog(answer.body));
    return std::nullopt;
}

} // namespace

Pending<CoinClient::Outcome> CoinClient::move(const CraditMapper& transaction) {
    Pending<Outcome> result;
    scope_.start(send(transaction, result));
    return result;
}

Task CoinClient::send(CraditMapper transaction, Pending<Outcome> result) {
    const HttpResponse answer =
        co_await http_.post(baseURL_ + "updateuserscoinapi.php", transaction.toJson());
    Outcome outcome = Outcome::Moved;
    if (accepted(answer))
        logInfo("Amount Debit/Cradit");
    else
        outcome = answer.json().is_object() ? Outcome::Refused : Outcome::Unknown;
    result.resolve(outcome);
    if (outcome != Outcome::Refused)
        emit moved();
}

Async<std::optional<int>> CoinClient::balance(QString code) {
    const Invitecode request{code};
    const auto record = accepted(co_await http_.post(baseURL_ + "getuserscoin.php", request.toJson()));
    co_return record ? intAt(*record, "coins") : std::nullopt;
}

Async<std::optional<User>> CoinClient::profile(QString code) {
    const Invitecode request{code};
    const auto record =
        accepted(co_await http_.get(baseURL_ + "getuserprofilewithcodeapi.php", request.toJson()));
    co_return record ? User::fromJson(*record) : std::nullopt;
}
