#pragma once

#include "server/ServerOptions.h"

#include <QSemaphore>
#include <QThread>

/// Runs the local server inside the app, on a thread of its own so that disk writes and password hashes do
/// not cost frames. The app reaches it over loopback, as it would any backend.
class EmbeddedServer : private QThread {
public:
    /// True when something already listens on the local API port.
    static bool isOneRunning(const server::ServerOptions& options);

    /// Returns once it listens, or once it has found a port busy.
    explicit EmbeddedServer(server::ServerOptions options);
    ~EmbeddedServer() override;

    /// Why it does not listen, such as a port that another window's server took first; empty while it
    /// listens.
    const QString& failure() const { return failure_; }

private:
    void run() override;

    const server::ServerOptions options_;
    QString failure_;
    QSemaphore listening_;
};
