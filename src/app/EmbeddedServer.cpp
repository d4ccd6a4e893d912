#include "app/EmbeddedServer.h"

#include "server/LocalServer.h"

#include <QTcpSocket>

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
    server::LocalServer local(options_);
    listening_.release();
    exec();
}
