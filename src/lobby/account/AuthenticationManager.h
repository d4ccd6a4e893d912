#pragma once

#include "lobby/shell/Panel.h"

/// The login panel, and signing out. A login replaces the device's guest with the player's account; after a
/// sign-out the guest comes back by itself. It also chooses the picture of the lobby's header.
class AuthenticationManager : public Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(Sprite userAvatar READ userAvatar NOTIFY userAvatarChanged)

public:
    explicit AuthenticationManager(Services& services);

    Q_INVOKABLE void Login(const QString& email, const QString& password);
    Q_INVOKABLE void SignOut();

    /// The player's own picture, or a default one when there is none or it does not decode.
    Sprite userAvatar() const;

signals:
    void userAvatarChanged();
    /// The form was sent with an empty field.
    void incomplete();

private:
    Task logIn(LoginData credentials);
    void OnLoggedIn();
    void ShowUserDetails();

    /// Drawn when first needed, and kept so that the header does not change with every refresh.
    mutable Sprite fallbackAvatar_;
    const QString fallbackName_;
};
