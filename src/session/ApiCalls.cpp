#include "session/ApiCalls.h"

#include "platform/Log.h"
#include "session/AvatarSets.h"
#include "session/ImageCompression.h"

#include <QCryptographicHash>

ApiCalls::ApiCalls(FrameClock& clock, HttpClient& http, rules::Random& random,
                   const BackendSettings& settings, const QString& deviceIdentifier, UserSession& session,
                   UserEvents& events)
    : baseURL(settings.baseURL), socketURL(settings.socketURL), clock_(clock), http_(http), random_(random),
      session_(session), events_(events), guestNumber_(ComputeHash(deviceIdentifier, 7)),
      guestEmail_(guestNumber_ + '@' + settings.guestMailDomain) {}

void ApiCalls::resumeSession() {
    if (session_.IsLoggedIn()) {
        if (!session_.code().isEmpty())
            scope_.start(FetchUserProfile());
    } else if (session_.IsGuest()) {
        scope_.start(GuestLoginProcess());
    } else {
        logInfo("Setting up the guest.");
        scope_.start(bootstrapGuest());
    }
    scope_.start(watchSession());
}

Task ApiCalls::watchSession() {
    constexpr double retrySeconds = 5.95;
    for (;;) {
        co_await clock_.seconds(retrySeconds);
        if (!session_.hasSession()) {
            logInfo("No session yet: setting up the guest.");
            scope_.start(bootstrapGuest());
        }
    }
}

Task ApiCalls::bootstrapGuest() {
    co_await CreateGuest();
    co_await GuestLoginProcess();
    if (session_.code().isEmpty())
        logError("Invite Code is Null");
    else
        co_await FetchUserProfile();
}

Task ApiCalls::FetchUserProfile(QString code) {
    const User record = session_.UserData().value_or(User());
    if (code.isEmpty() || (session_.UserData() && (code == "null" || code == "undefined")))
        code = record.invite_code;
    if (code.isEmpty() && record.email.isEmpty() && record.phone.isEmpty()) {
        logWarning("FetchUserProfile: No code, email, or phone available to fetch profile.");
        co_return;
    }

    const RequestFetchUserProfile request{code, record.email, record.phone};
    const HttpResponse answer = co_await http_.post(baseURL + "getuserprofileapi.php", request.toJson());
    if (answer.failed()) {
        logError("Error While Sending: " + answer.error);
        co_return;
    }
    logInfo(forLog(answer.body));
    // A late answer about the account that was signed in before must not replace the new one's record.
    if (session_.UserData() && session_.code() != record.invite_code)
        co_return;
    if (auto user = User::fromJson(answer.json()))
        takeProfile(std::move(*user));
}

void ApiCalls::takeProfile(User user) {
    user.mirrorCodes();
    if (user.status == "success" && user.code.isEmpty()) {
        logWarning("Dropped a profile that names no account.");
    } else if (user.status == "success") {
        session_.store(std::move(user));
        events_.TriggerUserUpdatedEvent();
    } else if (user.status == "block") {
        emit userBlocked();
    } else if (user.status == "error" && user.message == "Invalid User Code") {
        logWarning("FetchUserProfile: Invalid User Code returned by server.");
        if (!session_.IsGuest())
            return;
        logWarning("Guest user not found in database. Resetting guest session and re-initializing...");
        session_.forgetStoredGuest();
        scope_.start(bootstrapGuest());
    }
}

Task ApiCalls::DailyBonusDay() {
    if (session_.code().isEmpty())
        co_return;
    const QString url = socketURL + "daily-bonus?code=" + urlEscaped(session_.code()) +
                        "&vip_level=" + QString::number(session_.UserData()->viplevel);
    const HttpResponse answer = co_await http_.get(url);
    if (answer.failed()) {
        if (answer.status != 404)
            logWarning("Daily bonus error: " + answer.error);
        co_return;
    }

    const Json days = answer.json();
    if (!days.is_array()) {
        logWarning("Daily bonus parse error: the answer is not a list");
    } else if (!days.empty()) {
        const bool claimed = std::any_of(
            days.begin(), days.end(), [](const Json& day) { return at(day, "user_claimed_bonus") == true; });
        logInfo(claimed ? "Daily Bonus APi call status : True" : "Showing Daily BonusPanel");
        emit dailyBonusChecked(claimed);
    }
}

Async<std::optional<User>> ApiCalls::signUp(RegisterData account, QString failurePrefix) {
    const HttpResponse answer = co_await http_.post(baseURL + "signupapi.php/", account.toJson());
    if (answer.failed()) {
        logError(failurePrefix + answer.error);
        co_return std::nullopt;
    }
    logInfo("Result status : " + forLog(answer.body));
    co_return accountOf(User::fromJson(answer.json()));
}

Async<std::optional<User>> ApiCalls::logIn(LoginData credentials) {
    logInfo(forLog(toText(credentials.toJson())));
    const HttpResponse answer = co_await http_.get(baseURL + "loginapi.php/", credentials.toJson());
    if (answer.failed())
        co_return std::nullopt;
    logInfo("Raw Json : " + forLog(answer.body));
    const std::optional<User> user = accountOf(User::fromJson(answer.json()).value_or(User()));
    if (user)
        logInfo("Result status : " + user->status);
    co_return user;
}

std::optional<User> ApiCalls::accountOf(std::optional<User> answer) {
    if (!answer)
        return std::nullopt;
    answer->mirrorCodes();
    if (answer->status == "success" && !UserSession::namesAccount(*answer)) {
        logWarning("Dropped a success answer that names no account.");
        return std::nullopt;
    }
    return answer;
}

Task ApiCalls::CreateGuest() {
    const Sprite avatar = AvatarSets::sprite(random_.pick(AvatarSets::names(AvatarSets::PremiumAvatars)));
    const RegisterData account{"Guest" + guestNumber_, guestNumber_, guestEmail_, guestNumber_,
                               ImageCompression::CompressAndEncodeImage(avatar)};
    logInfo("Guest Data to Send : " + forLog(toText(account.toJson())));

    const std::optional<User> user = co_await signUp(account, "Error While Creating Guest user: ");
    if (!user)
        co_return;
    logInfo("Guest User Request : " + user->status);
    // The player may have logged in while the request was under way.
    if (user->status == "success" && !(session_.IsLoggedIn() && session_.UserData())) {
        session_.SetGuestData(*user);
        logInfo("Guest User Registered Successfully with code : " + session_.code());
    }
}

Task ApiCalls::GuestLoginProcess() {
    logInfo("Entered Guest Login Process");
    const LoginData credentials{guestEmail_, guestNumber_};
    const std::optional<User> user = co_await logIn(credentials);
    if (session_.IsLoggedIn() && session_.UserData())
        co_return;
    if (!user)
        logError("Guest Log In error ");
    else if (user->status == "success")
        session_.SetGuestData(*user);
    else if (user->status == "block")
        emit userBlocked();
    else
        logInfo("Login Failed!");
}

QString ApiCalls::ComputeHash(const QString& input, int length) {
    QString digits;
    for (const char byte : QCryptographicHash::hash(input.toUtf8(), QCryptographicHash::Sha256).left(length))
        digits += QString::number(static_cast<unsigned char>(byte) % 10);
    return digits;
}
