/*
 * Registers an account in two stages. sendSMS and VerifyOtp go through ask to the one-time
 * password routes, and a confirmed number lands in verifiedPhone_. Register refuses to go on
 * without that number, then starts signUp. A countdown in its own scope runs beside these and
 * tells the view when another code may be requested.
 */
#include "lobby/account/Registration.h"

#include "lobby/shell/UIManager.h"
#include "session/AvatarSets.h"
#include "session/ImageCompression.h"

namespace {

constexpr const char* countryCode = "+91";
constexpr int shortestPhone = 10;
constexpr int resendWaitSeconds = 60;

} // namespace

// Forgets the whole attempt, the confirmed number included. The cancelled countdown can no longer
// bring resendSeconds_ below 0, so that is done here.
void Registration::onHidden() {
    countdown_.cancel();
    codeSent_ = registering_ = false;
    resendSeconds_ = -1;
    verifiedPhone_.clear();
    emit changed();
}

void Registration::sendSMS(const QString& phone) {
    logInfo("send sms pressed");
    if (phone.size() < shortestPhone)
        return services_.ui.DisplayMessage("Enter Valid Number");
    scope_.start(sendCode(phone));
}

// The wait starts at once, so that it already runs while the request is out. sendCode starts it
// afresh when the code has gone; if sending fails, this first countdown runs on. A short number
// starts none and gets its message from sendSMS.
void Registration::ResendBtnFunc(const QString& phone) {
    if (phone.size() >= shortestPhone)
        countdown_.restart(countDown());
    sendSMS(phone);
}

void Registration::VerifyOtp(const QString& phone, const QString& otp) {
    scope_.start(verifyCode(phone, otp));
}

Async<bool> Registration::ask(QString route, Json body) {
    const HttpResponse answer = co_await services_.http.post(services_.api.socketURL + route, body);
    logInfo("Response Code: " + forLog(answer.body));
    if (answer.failed()) {
        logError("Error While Sending: " + answer.error);
        services_.ui.DisplayMessage("Check your connection!");
        co_return false;
    }
    // Only status 200 counts as agreement. For any other, the player sees the error text from the
    // answer.
    if (answer.status == 200)
        co_return true;
    services_.ui.DisplayMessage(textAt(answer.json(), "error"));
    logInfo("Response Code: " + QString::number(answer.status));
    co_return false;
}

Task Registration::sendCode(QString phone) {
    const Json SendOtp = {{"phoneNumber", countryCode + phone}};
    const bool sent = co_await ask("send-otp", SendOtp);
    if (!sent)
        co_return;
    logInfo("Code sent");
    codeSent_ = true;
    services_.ui.DisplayMessage("OTP has been sent to " + (countryCode + phone));
    countdown_.restart(countDown());
}

Task Registration::verifyCode(QString phone, QString otp) {
    const Json verifyOtp = {{"phoneNumber", countryCode + phone}, {"otp", otp}};
    const bool verified = co_await ask("verify-otp", verifyOtp);
    if (!verified)
        co_return;
    // Register uses this copy, so editing the number in the form afterwards does not change which
    // one is registered.
    verifiedPhone_ = phone;
    emit changed();
}

// Each wait is measured against a due time that advances by whole seconds, so delays do not add
// up: after waking 0.2 seconds late, the next wait is 0.8. The values 60 down to 0 each last a
// second, and the loop leaves -1 after about 61 seconds.
Task Registration::countDown() {
    double dueSeconds = clock_.nowSeconds();
    for (resendSeconds_ = resendWaitSeconds; resendSeconds_ >= 0; --resendSeconds_) {
        emit changed();
        dueSeconds += 1;
        co_await clock_.seconds(dueSeconds - clock_.nowSeconds());
    }
    emit changed();
}

void Registration::Register(const QString& name, const QString& email, const QString& password,
                            bool privacyAccepted) {
    if (registering_)
        return;
    if (name.isEmpty() || email.isEmpty() || password.isEmpty() || verifiedPhone_.isEmpty()) {
        emit incomplete();
        return services_.ui.DisplayMessage("All Fields are required!");
    }
    if (!privacyAccepted)
        return services_.ui.DisplayMessage("Please Check Privacy Policy!");

    // A new account starts with a random default picture, sent encoded along with the form.
    const Sprite avatar = AvatarSets::sprite(services_.random.pick(AvatarSets::names(AvatarSets::Avatars)));
    scope_.start(
        signUp({name, verifiedPhone_, email, password, ImageCompression::CompressAndEncodeImage(avatar)}));
}

// On success registering_ stays true through the pause and the closing, so a second press cannot
// register again; onHidden resets it. On failure it is cleared here, so that the player can retry.
Task Registration::signUp(RegisterData account) {
    registering_ = true;
    emit changed();
    const std::optional<User> user = co_await services_.api.signUp(account, "Error While Sending: ");
    if (user && user->status == "success") {
        co_await clock_.seconds(1);
        services_.ui.DisplayMessage("User Successfully Registered!");
        CloseWithAnimation();
        co_return;
    }
    services_.ui.DisplayMessage(user ? user->message : "Check your connection!");
    registering_ = false;
    emit changed();
}
