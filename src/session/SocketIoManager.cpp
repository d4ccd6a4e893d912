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
    const auto td = countAt<QList<int>>(record, "tdplayers");
    const auto ud = countAt<QList<int>>(record, "udplayers");
    const auto roulette = countAt<int>(record, "rltplayers");
    const auto andarBahar = countAt<int>(record, "abplayers");
    if (!record.is_object() || !td || !ud || !roulette || !andarBahar)
        return logWarning("Dropped an unreadable list of online players.");

    counts_ = {*td, *ud, *roulette, *andarBahar};
    emit tdplayersUpdateevent(*td);
    emit udplayersUpdateevent(*ud);
    emit rltplayersUpdateevent(*roulette);
    emit abplayersUpdateevent(*andarBahar);
}
