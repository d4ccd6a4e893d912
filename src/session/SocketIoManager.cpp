#include "session/SocketIoManager.h"

#include "platform/Log.h"

#include <QDateTime>

namespace {

/// A missing key reads as the empty value; a key of the wrong type gives nothing.
template <class T>
std::optional<T> countAt(const Json& record, const char* key) {
    return at(record, key).is_null() ? T() : decode<T>(at(record, key));
}

} // namespace

SocketIoManager::SocketIoManager(FrameClock& clock, Network& network) : socket(clock, network) {
    connect(&socket, &SocketIoClient::connected, this, [] { logInfo("socketio Connected"); });
    connect(&socket, &SocketIoClient::disconnected, this, [] { logInfo("socketio disconnect"); });
    connect(&socket, &SocketIoClient::reconnecting, this, [](int attempt) {
        logInfo(QString("%1 Reconnecting: attempt = %2")
                    .arg(QDateTime::currentDateTime().toString())
                    .arg(attempt));
    });
    socket.on("new message", [](const Json&) { logInfo("new message"); });
    socket.on("onlineplayerslist", [this](const Json& arguments) { takeCounts(at(arguments, 0)); });
}

void SocketIoManager::start(const BackendSettings& settings) {
    logInfo("SocketIO Connecting...");
    socket.open(QUrl(settings.socketURL), settings.token);
}

void SocketIoManager::takeCounts(const Json& record) {
    if (!record.is_object())
        return logWarning("Dropped an unreadable list of online players.");
    GameWisePlayersList counts;
    for (const rules::GameRow& row : rules::catalogue) {
        if (row.countKey.empty())
            continue;
        // The keys are literals, so their views end with a null.
        const char* key = row.countKey.data();
        std::optional<QList<int>> players;
        if (row.tableCount > 1)
            players = countAt<QList<int>>(record, key);
        else if (const auto count = countAt<int>(record, key))
            players = QList<int>{*count};
        if (!players)
            return logWarning("Dropped an unreadable list of online players.");
        counts.players.insert(row.game, *players);
    }
    counts_ = std::move(counts);
    emit countsChanged();
}
