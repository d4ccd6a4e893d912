/*
 * Runs the local server on its own thread, with a semaphore that holds the constructor until `run`
 * has built the server or noted why it could not.
 */
#include "app/EmbeddedServer.h"

#include "server/LocalServer.h"

#include <QTcpSocket>

#include <optional>

bool EmbeddedServer::isOneRunning(const server::ServerOptions& options) {
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, options.apiPort);
    return probe.waitForConnected(500);
}

EmbeddedServer::EmbeddedServer(server::ServerOptions options) : options_(std::move(options)) {
    start();
    listening_.acquire();
}

EmbeddedServer::~EmbeddedServer() {
    quit();
    wait();
}

void EmbeddedServer::run() {
    // Lives on this thread's stack, so the server is built and destroyed on the thread that serves
    // it.
    std::optional<server::LocalServer> local;
    try {
        local.emplace(options_);
    } catch (const server::PortBusy& busy) {
        failure_ = busy.what();
    }
    // Released on both outcomes and after `failure_` is written, so the constructor's caller can
    // read it.
    listening_.release();
    if (local)
        exec();
}
