#pragma once

#include "lobby/shell/Panel.h"

/// The sign-up panel. The phone number is confirmed with a one-time password first; then a form registers the
/// account. Registering does not sign the player in: the panel closes onto the login panel.
class Registration : public Panel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made in C++")
    Q_PROPERTY(bool codeSent MEMBER codeSent_ NOTIFY changed)
    Q_PROPERTY(int resendSeconds MEMBER resendSeconds_ NOTIFY changed)
    Q_PROPERTY(QString verifiedPhone MEMBER verifiedPhone_ NOTIFY changed)
    Q_PROPERTY(bool registering MEMBER registering_ NOTIFY changed)

public:
    explicit Registration(Services& services) : Panel(services, "signupPanel", "Lobby/SignUpView") {}

    // Phone numbers are given as typed, without the country code.
    Q_INVOKABLE void sendSMS(const QString& phone);
    Q_INVOKABLE void ResendBtnFunc(const QString& phone);
    Q_INVOKABLE void VerifyOtp(const QString& phone, const QString& otp);
    Q_INVOKABLE void Register(const QString& name, const QString& email, const QString& password,
                              bool privacyAccepted);

signals:
    void changed();
    /// The form was sent with an empty field.
    void incomplete();

private:
    void onHidden() override;
    /// Whether the one-time password route agreed. When it did not, the player has been told why.
    Async<bool> ask(QString route, Json body);
    Task sendCode(QString phone);
    Task verifyCode(QString phone, QString otp);
    Task countDown();
    Task signUp(RegisterData account);

    bool codeSent_ = false;
    /// Below 0 when another code may be asked for.
    int resendSeconds_ = -1;
    QString verifiedPhone_;
    bool registering_ = false;
    Scope countdown_;
};
