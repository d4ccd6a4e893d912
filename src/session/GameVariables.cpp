#include "session/GameVariables.h"

#include "platform/Log.h"

#include <QStringList>

void GameVariables::SetTP(const QString& str) {
    const QStringList parts = str.split(',');
    if (parts.size() < 3)
        return logError("Invalid input string for SetTP");
    tpPointValue = parts[0].toInt();
    tpMinEntry = parts[1].toInt();
    tpMaxPotValue = parts[2].toInt();
}

void GameVariables::SetRummy(const QString& str) {
    const QStringList parts = str.split(',');
    if (parts.size() < 2)
        return logError("Invalid input string for SetRummy");
    rummyPointValue = parts[0].toInt();
    rummyMinEntry = parts[1].toInt();
}
