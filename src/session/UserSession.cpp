/*
 * Restores the session from the preferences, then routes changes through one private step, set().
 * That step checks the record, replaces the one in memory, saves it, hands its code to the room
 * client as nickname and announces the change. forgetStoredGuest() goes around it and touches the
 * preferences alone.
 */
#include "session/UserSession.h"

#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/RoomClient.h"

UserSession::UserSession(Preferences& preferences, RoomClient& rooms)
    : preferences_(preferences), rooms_(rooms) {
    auto stored = User::fromJson(parseJson(preferences_.text("UserData").toUtf8()));
    if (stored)
        stored->mirrorCodes();
    if (preferences_.integer("IsLoggedIn") == 1) {
        kind_ = Kind::LoggedIn;
        // A record that names no account is no session: the watch of `ApiCalls` then brings in the guest.
        if (stored && namesAccount(*stored)) {
            userData_ = stored;
            rooms_.setNickName(userData_->code);
        }
    } else if (preferences_.integer("IsGuest") == 1) {
        kind_ = Kind::Guest;
        // Kept apart from userData_, so hasSession() stays false while the name, balance and
        // avatar can already be drawn.
        storedGuest_ = stored.value_or(User());
    }
}

void UserSession::SetUserData(User userData) {
    set(Kind::LoggedIn, std::move(userData));
}

void UserSession::SetGuestData(User userData) {
    logInfo("Guest Name" + userData.name);
    set(Kind::Guest, std::move(userData));
}

void UserSession::store(User userData) {
    if (IsGuest())
        SetGuestData(std::move(userData));
    else if (IsLoggedIn())
        SetUserData(std::move(userData));
}

void UserSession::ClearUserData() {
    set(Kind::None, std::nullopt);
}

void UserSession::forgetStoredGuest() {
    // The next UserSession then finds no guest to restore.
    preferences_.remove("UserData");
    preferences_.remove("IsGuest");
    preferences_.save();
}

void UserSession::set(Kind kind, std::optional<User> userData) {
    if (userData) {
        // Must precede the check below: a record with only an `invite_code` gets its `code` here
        // and passes.
        userData->mirrorCodes();
        if (!namesAccount(*userData)) {
            logWarning("Kept the session: the new record names no account.");
            return;
        }
    }
    // Assigned before the flags are written, because IsLoggedIn() and IsGuest() read it.
    kind_ = kind;
    userData_ = std::move(userData);
    storedGuest_ = {};
    preferences_.set("IsLoggedIn", IsLoggedIn() ? 1 : 0);
    preferences_.set("IsGuest", IsGuest() ? 1 : 0);
    if (userData_) {
        preferences_.set("UserData", QString::fromUtf8(toText(userData_->toJson())));
    } else {
        preferences_.remove("UserData");
    }
    preferences_.save();
    rooms_.setNickName(userData_ ? userData_->code : QString());
    logInfo("Nickname: " + rooms_.nickName());
    emit changed();
}
