#pragma once

#include "platform/SecureRandom.h"
#include "server/Server.h"
#include "server/core/HttpListener.h"
#include "server/core/UnfinishedMessages.h"

#include <stdexcept>

namespace server {

/// Something else already listens on one of the server's ports.
class PortBusy : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The server on real time and real ports. It listens on loopback only, because the protocol trusts its
/// clients. A busy port throws `PortBusy`, and leaves no port taken; an unusable data folder ends the
/// program.
class LocalServer {
public:
    explicit LocalServer(const ServerOptions& options);
    ~LocalServer();

private:
    FrameClock clock_;
    SecureRandom random_;
    HttpConnections connections_;
    UnfinishedMessages unfinished_;
    // Declared before the server, whose channels still use the listeners' sockets as they close.
    std::vector<std::unique_ptr<HttpListener>> listeners_;
    std::unique_ptr<Server> server_;
    RealTime frames_{clock_, 200};
};

} // namespace server
