#include "lobby/kit/BotResources.h"

#include "session/AvatarSets.h"

const QStringList& BotResources::names() {
    static const QStringList names = {"aarav", "meera nair", "kabir singh", "tara",
                                      "venkataraman subramanian"};
    return names;
}

const QStringList& BotResources::Avatars() {
    static const QStringList avatars = AvatarSets::names(AvatarSets::Avatars);
    return avatars;
}
