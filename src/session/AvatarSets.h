#pragma once

#include "platform/Sprite.h"

#include <QDir>

/// The pictures that the app ships for players. Each set is a folder of the assets.
namespace AvatarSets {

/// The defaults that a player chooses from.
constexpr const char* Avatars = "avatars/standard";
/// What a new guest is given.
constexpr const char* PremiumAvatars = "avatars/premium";

/// The art names of a set's pictures, in order.
inline QStringList names(const QString& set) {
    QStringList names;
    for (const QFileInfo& file : QDir(":/assets/" + set).entryInfoList(QDir::Files, QDir::Name))
        names << set + '/' + file.baseName();
    return names;
}

inline Sprite sprite(const QString& artName) {
    return Sprite::fromArt(artName, {400, 400});
}

} // namespace AvatarSets
