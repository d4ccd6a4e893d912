#pragma once

#include "platform/Program.h"

namespace server {

struct ServerOptions {
    int apiPort = defaults::apiPort;
    int socketPort = defaults::socketPort;
    int roomsPort = defaults::roomsPort;
    QString token = defaults::token;
    /// Without one, everything is kept in memory.
    QString dataFolder;
    /// The length of one count at the live tables.
    int tickMs = 1000;
    /// The payment gateway that the wallet is told to use.
    QString gateway = "razorpay";
    /// The cost of one password hash.
    std::size_t hashMemoryBytes = 19 << 20;
    /// The threads that hash passwords, each holding `hashMemoryBytes` while it works. With none, hashing
    /// is done in place, which tests on a virtual clock need.
    int hashThreads = 2;
};

} // namespace server
