/*
 * Signs players in and out, and picks the picture for the lobby's header. Login checks the fields
 * and starts logIn, and the status in the answer decides between storing the account, the blocked
 * pop-up and an error message. Any change of the session, made here or elsewhere, arrives through
 * its changed signal and makes the views read the picture again.
 */
#include "lobby/account/AuthenticationManager.h"

#include "lobby/Decoration.h"
#include "lobby/shell/UIManager.h"
#include "session/AvatarSets.h"

// The name of the fallback picture is picked once here, so it stays the same for the life of this
// panel.
AuthenticationManager::AuthenticationManager(Services& services)
    : Panel(services, "loginPanel", "Lobby/LoginView"),
      fallbackName_(decorationRandom(services).pick(AvatarSets::names(AvatarSets::Avatars))) {
    connect(&services.session, &UserSession::changed, this, &AuthenticationManager::ShowUserDetails);
}

void AuthenticationManager::Login(const QString& email, const QString& password) {
    if (email.isEmpty() || password.isEmpty()) {
        services_.ui.DisplayMessage("All Fields are required!");
        emit incomplete();
        return;
    }
    scope_.start(logIn({email, password}));
}

Task AuthenticationManager::logIn(LoginData credentials) {
    logInfo("Entered Login Process");
    const std::optional<User> user = co_await services_.api.logIn(credentials);
    // A request that failed, or a success that names no account, ends without a word.
    if (!user)
        co_return;
    if (user->status == "success") {
        // The account is stored before OnLoggedIn raises the event, so that listeners already find
        // it in the session.
        services_.session.SetUserData(*user);
        OnLoggedIn();
    } else if (user->status == "block") {
        services_.ui.screen(Destination::Blocked)->popIn();
    } else {
        services_.ui.DisplayMessage("Invalid Login Credentials!");
    }
}

void AuthenticationManager::OnLoggedIn() {
    services_.events.TriggerUserLoggedInEvent();
    services_.ui.DisplayMessage("Logged in Successfully!");
    services_.ui.screen(Destination::SignUp)->hide();
    hide();
}

void AuthenticationManager::SignOut() {
    // Cleared before the event, so that listeners no longer see the old account.
    services_.session.ClearUserData();
    services_.events.TriggerUserLoggedOutEvent();
    services_.ui.DisplayMessage("User Logged Out!");
    for (const Destination::Place place : {Destination::SignOut, Destination::SignUp, Destination::SignIn})
        services_.ui.screen(place)->hide();
}

void AuthenticationManager::ShowUserDetails() {
    if (services_.session.UserData())
        logInfo("Updating Player Details in Lobby with username " + services_.session.name());
    emit userAvatarChanged();
}

Sprite AuthenticationManager::userAvatar() const {
    if (const Sprite own = services_.session.avatar(); !own.isNull())
        return own;
    // Reached when the session has no usable picture. The sprite is loaded on the first such call
    // and reused after that, which is why the member is mutable.
    if (fallbackAvatar_.isNull()) {
        logInfo("Setting fallback Profile Image");
        fallbackAvatar_ = AvatarSets::sprite(fallbackName_);
    }
    return fallbackAvatar_;
}
