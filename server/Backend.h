#pragma once

#include "platform/FrameClock.h"
#include "platform/Log.h"
#include "rules/Random.h"
#include "server/ServerOptions.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Ledger.h"
#include "server/core/Router.h"
#include "server/core/SocketIoServer.h"
#include "server/rooms/RoomService.h"

#include <QDateTime>

namespace server {

/// What the server runs on: the real thing in the programs, stand-ins in tests.
struct Environment {
    FrameClock& clock;
    rules::Random& random;
    ServerOptions options;
    /// The calendar time, in UTC.
    std::function<QDateTime()> now;
    /// Writes a line for whoever runs the server.
    std::function<void(const QString&)> console;
};

/// What every feature of the server is constructed with. A feature creates its own tables, adds its routes
/// and events, and moves coins only through the ledger.
struct Backend : Environment {
    explicit Backend(const Environment& environment) : Environment(environment) {}

    Database db{options.dataFolder};
    Accounts accounts{db, random, options.hashMemoryBytes, options.hashThreads};
    Ledger ledger{db, now};
    /// The PHP root.
    Router api;
    /// The REST routes beside the Socket.IO endpoint.
    Router rest;
    SocketIoServer sockets{clock, options.token};
    RoomService rooms{clock, random, db, now};

    QString apiRoot() const { return localRoot(options.apiPort); }
    QString restRoot() const { return localRoot(options.socketPort); }
};

} // namespace server
