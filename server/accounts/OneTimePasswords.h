#pragma once

#include "server/Backend.h"

namespace server {

/// Confirms a phone number before a sign-up. The code goes to the server's console in place of a text
/// message; it expires, allows few tries and works once.
class OneTimePasswords {
public:
    static constexpr int lifeSeconds = 300;
    static constexpr int mostTries = 5;

    explicit OneTimePasswords(Backend& backend);

private:
    struct Code {
        QString digits;
        QDateTime expires;
        int triesLeft = mostTries;
    };

    HttpResponse send(const QString& phoneNumber);
    HttpResponse verify(const QString& phoneNumber, const QString& otp);
    void forgetExpired();

    Backend& backend_;
    std::map<QString, Code> codes_;
};

} // namespace server
