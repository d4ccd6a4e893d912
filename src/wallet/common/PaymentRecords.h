#pragma once

#include "platform/Json.h"

// The bodies of the payment requests. Their JSON keys are the field names, in this order.

struct GenerateOrderBodyRequest {
    QString email;
    /// In rupees.
    int amount = 0;
    int coins = 0;
    /// The part of `coins` that is a bonus.
    int bonus = 0;
    Json toJson() const { return {{"email", email}, {"amount", amount}, {"coins", coins}, {"bonus", bonus}}; }
};

struct OrderStausCheckBody {
    QString order_id;
    Json toJson() const { return {{"order_id", order_id}}; }
};

struct GenerateUPIOrderBodyRequest {
    QString code, email, name, upi, phone;
    double amount = 0;
    double bonus = 0;
    Json toJson() const {
        return {{"code", code},   {"email", email},   {"name", name},  {"upi", upi},
                {"phone", phone}, {"amount", amount}, {"bonus", bonus}};
    }
};

/// How a reply's `success` is read. A JSON true passes both ways; the text "true" passes the lenient reading
/// in any case, and the strict one in lower case only.
enum class Reading { Lenient, Strict };

inline bool succeeded(const Json& reply, Reading reading) {
    const QString flag = textAt(reply, "success");
    return (reading == Reading::Lenient ? flag.toLower() : flag) == "true";
}
