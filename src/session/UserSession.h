#pragma once

#include "session/User.h"

#include <QObject>

class Preferences;
class RoomClient;

/// Holds the one session record and the kind of session, and keeps both in the preferences. Each main scene
/// makes a new one, which reads back what the last one stored; `ApiCalls` then brings it up to date.
class UserSession : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool loggedIn READ IsLoggedIn NOTIFY changed)
    Q_PROPERTY(bool guest READ IsGuest NOTIFY changed)
    Q_PROPERTY(QString code READ code NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(int balance READ balance NOTIFY changed)
    Q_PROPERTY(Sprite avatar READ avatar NOTIFY changed)

public:
    UserSession(Preferences& preferences, RoomClient& rooms);

    /// True for an e-mail account only.
    bool IsLoggedIn() const { return kind_ == Kind::LoggedIn; }
    bool IsGuest() const { return kind_ == Kind::Guest; }
    /// May be absent although a flag is set: a stored guest's record comes with its login answer. When
    /// present, it names an account: only a record with a code makes a session.
    const std::optional<User>& UserData() const { return userData_; }
    /// Whether the session record is there, which only an answer of the backend brings.
    bool hasSession() const { return userData_.has_value(); }
    static bool namesAccount(const User& user) { return !user.code.isEmpty(); }

    // These refuse a record that names no account, and keep the session as it was.
    void SetUserData(User userData);
    void SetGuestData(User userData);
    /// Stores the record and keeps the kind of session. Without a session it does nothing.
    void store(User userData);
    void ClearUserData();
    /// Removes the stored guest, whom the backend no longer knows. The session in memory stays.
    void forgetStoredGuest();

    /// Empty without a record.
    QString code() const { return userData_ ? userData_->invite_code : QString(); }
    // For display. Until a stored guest's login is answered, these are what was last known of it.
    QString name() const { return shown().name; }
    int balance() const { return shown().balance(); }
    Sprite avatar() const { return shown().avatarSprite; }

signals:
    void changed();

private:
    enum class Kind { None, Guest, LoggedIn };
    void set(Kind kind, std::optional<User> userData);
    const User& shown() const { return userData_ ? *userData_ : storedGuest_; }

    Preferences& preferences_;
    RoomClient& rooms_;
    Kind kind_ = Kind::None;
    std::optional<User> userData_;
    User storedGuest_;
};
