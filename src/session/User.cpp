#include "session/User.h"

#include "session/ImageCompression.h"

std::optional<User> User::fromJson(const Json& json) {
    if (!json.is_object())
        return std::nullopt;
    User user;
    user.status = textAt(json, "status");
    user.invite_code = textAt(json, "invite_code");
    user.email = textAt(json, "email");
    user.code = textAt(json, "code");
    user.name = textAt(json, "name");
    user.coins = textAt(json, "coins");
    user.avatar = textAt(json, "avatar");
    user.avatarSprite = ImageCompression::DecodeAndCreateSprite(user.avatar);
    user.gender = textAt(json, "gender");
    user.userGender = UserHelper::StringToGender(user.gender);
    user.safecoins = textAt(json, "safecoins");
    user.winnings = textAt(json, "winnings");
    user.viplevel = intAt(json, "viplevel").value_or(0);
    user.phone = textAt(json, "phone");
    user.phone_no = textAt(json, "phone_no");
    user.message = textAt(json, "message");
    return user;
}

Json User::toJson() const {
    return {{"status", status},     {"invite_code", invite_code},
            {"email", email},       {"code", code},
            {"name", name},         {"coins", coins},
            {"avatar", avatar},     {"userGender", static_cast<int>(userGender)},
            {"gender", gender},     {"safecoins", safecoins},
            {"winnings", winnings}, {"viplevel", viplevel},
            {"phone", phone},       {"phone_no", phone_no},
            {"message", message}};
}

void User::mirrorCodes() {
    if (code.isEmpty())
        code = invite_code;
    if (invite_code.isEmpty())
        invite_code = code;
}

UserGender UserHelper::StringToGender(const QString& str) {
    if (str == "Male" || str == "male")
        return UserGender::male;
    if (str == "Female" || str == "female")
        return UserGender::female;
    if (str == "Other" || str == "other")
        return UserGender::other;
    return UserGender::Null;
}
