#pragma once

#include "platform/SocketIoClient.h"
#include "session/BackendSettings.h"

/// Holds the app's one Socket.IO connection, on which tables and feeds register their own events. It also
/// keeps the server's counts of players online.
class SocketIoManager : public QObject {
    Q_OBJECT

public:
    struct GameWisePlayersList {
        /// One entry for each table number.
        QList<int> tdplayers, udplayers;
        int rltplayers = 0;
        int abplayers = 0;
    };

    SocketIoManager(FrameClock& clock, Network& network);
    ~SocketIoManager() override { socket.close(); }

    void start(const BackendSettings& settings);

    /// Unknown until the server's first list.
    const std::optional<GameWisePlayersList>& gameWisePlayersList() const { return counts_; }

    SocketIoClient socket;

signals:
    void tdplayersUpdateevent(const QList<int>& players);
    void udplayersUpdateevent(const QList<int>& players);
    void rltplayersUpdateevent(int players);
    void abplayersUpdateevent(int players);

private:
    void takeCounts(const Json& record);

    std::optional<GameWisePlayersList> counts_;
};
