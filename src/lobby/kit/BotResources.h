#pragma once

#include <QStringList>

/// The names and faces of invented players. Wherever one is shown it carries the "Bot" badge.
namespace BotResources {

const QStringList& names();
/// Art names.
const QStringList& Avatars();

} // namespace BotResources
