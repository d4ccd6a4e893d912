/*
 * Answers two REST routes, one that makes a code for a phone number and one that checks it. The
 * waiting codes live in memory, keyed by the number as it was sent, so both requests must spell it
 * alike and a restart forgets them. Both routes drop expired codes before they look at the map.
 */
#include "server/accounts/OneTimePasswords.h"

#include <QRegularExpression>

namespace server {
namespace {

constexpr std::size_t mostWaitingCodes = 10'000;

/// The app takes a status of 400 or more for a lost connection, and shows the reason of any other but 200.
HttpResponse declined(const QString& reason) {
    return jsonReply({{"error", reason}}, 202);
}

} // namespace

OneTimePasswords::OneTimePasswords(Backend& backend) : backend_(backend) {
    backend.rest.post("send-otp",
                      [this](const Request& request) { return send(textAt(request.json, "phoneNumber")); });
    backend.rest.post("verify-otp", [this](const Request& request) {
        return verify(textAt(request.json, "phoneNumber"), textAt(request.json, "otp").trimmed());
    });
}

HttpResponse OneTimePasswords::send(const QString& phoneNumber) {
    // The group captures the number without its +91, the form in which it is looked up among the
    // accounts.
    static const QRegularExpression shape(R"(\A\+91([0-9]{10,13})\z)");
    const QRegularExpressionMatch number = shape.match(phoneNumber);
    if (!number.hasMatch())
        return declined("That is not a phone number");
    if (backend_.accounts.byPhone(number.captured(1)))
        return declined("This phone number is already registered");
    // Comes before the count, so that expired codes do not use up the limit.
    forgetExpired();
    if (codes_.size() >= mostWaitingCodes)
        return declined("Too many codes are waiting. Try again later");

    // Starting at 100'000 keeps a leading zero out of the code.
    const QString digits = QString::number(backend_.random.range(100'000, 1'000'000));
    // A second request for the same number replaces its first code.
    codes_[phoneNumber] = {digits, backend_.now().addSecs(lifeSeconds)};
    backend_.console("One-time password for " + phoneNumber + ": " + digits);
    return jsonReply({{"message", "OTP sent"}});
}

HttpResponse OneTimePasswords::verify(const QString& phoneNumber, const QString& otp) {
    forgetExpired();
    const auto found = codes_.find(phoneNumber);
    if (found == codes_.end())
        return declined("This code has expired. Ask for a new one");
    if (found->second.digits == otp) {
        codes_.erase(found);
        return jsonReply({{"message", "OTP verified"}});
    }
    // With 5 tries, the first four wrong answers leave 4, 3, 2 and 1; the fifth leaves 0 and
    // removes the code, so even the right digits then fail.
    if (--found->second.triesLeft > 0)
        return declined("That is not the right code");
    codes_.erase(found);
    return declined("Too many wrong codes. Ask for a new one");
}

// A code is already expired at the exact second its life ends.
void OneTimePasswords::forgetExpired() {
    std::erase_if(codes_, [now = backend_.now()](const auto& entry) { return entry.second.expires <= now; });
}

} // namespace server
