#pragma once

#include <QByteArray>
#include <QString>

// The developer log. Nothing written here is shown to the player.
void logInfo(const QString& line);
void logWarning(const QString& line);
void logError(const QString& line);

/// A request or answer body made fit for the log: secrets left out, pictures and long lists cut short.
QString forLog(const QByteArray& body);
