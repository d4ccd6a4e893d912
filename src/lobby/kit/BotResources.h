#pragma once

#include "rules/Random.h"

#include <QStringList>

/// The names and faces of invented players. Wherever one is shown it carries the "Bot" badge.
namespace BotResources {

const QStringList& names();
/// Art names.
const QStringList& Avatars();

struct Bot {
    QString name;
    QString avatar;
};
/// A bot that looks like none of those already shown beside it, so that a chip or a pop can be told to the
/// one it belongs to. The commoner names are still drawn more often.
Bot drawUnlike(rules::Random& random, const QStringList& namesShown, const QStringList& avatarsShown);

} // namespace BotResources
