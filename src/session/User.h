#pragma once

#include "platform/Json.h"
#include "platform/Sprite.h"

enum class UserGender { Null, male, female, other };

/// A player's account as the backend describes it. It is read from every account answer and kept whole in
/// the preferences; the field names are its JSON keys.
struct User {
    QString status;
    QString invite_code;
    QString email;
    QString code;
    QString name;
    QString coins;
    /// The decoded `avatar`, held in memory only.
    Sprite avatarSprite;
    QString avatar;
    UserGender userGender = UserGender::Null;
    QString gender;
    QString safecoins;
    QString winnings;
    int viplevel = 0;
    QString phone;
    QString phone_no;
    QString message;

    /// Nothing unless `json` is an object. The picture is decoded on the way.
    static std::optional<User> fromJson(const Json& json);
    Json toJson() const;

    /// Fills whichever of `code` and `invite_code` is empty from the other.
    void mirrorCodes();
    /// `coins` as a number; 0 when it holds none.
    int balance() const { return coins.toInt(); }
};

namespace UserHelper {
UserGender StringToGender(const QString& str);
}
