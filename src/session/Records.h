#pragma once

// The bodies of the account requests. Their JSON keys are the field names, in this order.

#include "platform/Json.h"

enum class TransactionActions { Null, credit, debit };

struct RequestFetchUserProfile {
    QString code, email, phone;
    Json toJson() const { return {{"code", code}, {"email", email}, {"phone", phone}}; }
};

struct RegisterData {
    QString fullname, phone, email, password, avatar;
    Json toJson() const {
        return {{"fullname", fullname},
                {"phone", phone},
                {"email", email},
                {"password", password},
                {"avatar", avatar}};
    }
};

struct LoginData {
    QString email, password;
    Json toJson() const { return {{"email", email}, {"password", password}}; }
};

struct UserDetailsUpdateBody {
    QString name, code, email, phone, gender, avatar;
    Json toJson() const {
        return {{"name", name},   {"code", code},     {"email", email},
                {"phone", phone}, {"gender", gender}, {"avatar", avatar}};
    }
};

struct RequestClass {
    QString code;
    int vipLevel = 0;
    Json toJson() const { return {{"code", code}, {"vipLevel", vipLevel}}; }
};

struct Invitecode {
    QString code;
    Json toJson() const { return {{"code", code}}; }
};

struct UserTransaction {
    QString code;
    int amount = 0;
    TransactionActions action = TransactionActions::Null;
    Json toJson() const {
        constexpr const char* names[] = {"Null", "credit", "debit"};
        return {{"code", code}, {"amount", amount}, {"action", names[static_cast<int>(action)]}};
    }
    bool operator==(const UserTransaction&) const = default;
};

/// The tables' name for the same body.
using CraditMapper = UserTransaction;
