#pragma once

#include "platform/FrameClock.h"
#include "platform/HttpClient.h"
#include "rules/Random.h"
#include "session/BackendSettings.h"
#include "session/Records.h"
#include "session/UserEvents.h"
#include "session/UserSession.h"

/// The backend client for the player's own account. It brings a restored session up to date, falls back to
/// the device's guest account for as long as there is no session, and refreshes the record on request.
class ApiCalls : public QObject {
    Q_OBJECT

public:
    /// The live tables accept a chip only while the player's stake of the round is below this.
    static constexpr int MaxBetAmount = 25000;

    ApiCalls(FrameClock& clock, HttpClient& http, rules::Random& random, const BackendSettings& settings,
             const QString& deviceIdentifier, UserSession& session, UserEvents& events);

    const QString baseURL;
    const QString socketURL;

    /// Continues the stored session or starts the guest's, and keeps watch from then on.
    void resumeSession();

    /// Refreshes the session record; an empty code stands for the record's own.
    Task FetchUserProfile(QString code = {});
    Task DailyBonusDay();

    Task CreateGuest();
    Task GuestLoginProcess();
    static QString ComputeHash(const QString& input, int length);

    // The two account requests that guests and registered players share. Nothing when the request failed, or
    // when its answer is a success that names no account.
    Async<std::optional<User>> signUp(RegisterData account, QString failurePrefix);
    Async<std::optional<User>> logIn(LoginData credentials);

signals:
    void userBlocked();
    /// The answer of `DailyBonusDay`: whether any day of the calendar is claimed.
    void dailyBonusChecked(bool claimed);

private:
    Task bootstrapGuest();
    Task watchSession();
    void takeProfile(User user);
    static std::optional<User> accountOf(std::optional<User> answer);

    FrameClock& clock_;
    HttpClient& http_;
    rules::Random& random_;
    UserSession& session_;
    UserEvents& events_;
    const QString guestNumber_;
    const QString guestEmail_;
    Scope scope_;
};
