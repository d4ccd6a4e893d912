#include "server/LocalServer.h"

#include "platform/QtNetwork.h"

#include <QWebSocket>

#include <cstdio>

namespace server {
namespace {

/// What the Socket.IO handshake advertises as the largest message; room messages are smaller still.
constexpr quint64 largestMessageBytes = 1'000'000;
/// What all WebSockets together may hold of messages that have not all come. One message of the largest size
/// can take twice its size, as decoded text.
constexpr qint64 mostUnfinishedBytes = 64 << 20;

void printLine(const QString& line) {
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

} // namespace

LocalServer::LocalServer(const ServerOptions& options) : unfinished_(mostUnfinishedBytes) {
    for (int port : {options.apiPort, options.socketPort, options.roomsPort}) {
        auto listener = std::make_unique<HttpListener>(
            connections_,
            HttpListener::Handlers{
                [this, port](const HttpRequest& request, std::function<void(HttpResponse)> reply) {
                    server_->handle(port, request, reply);
                },
                [this, port](const QUrl& url) { return server_->upgrades(port, url); },
                [this, port](std::unique_ptr<QWebSocket> webSocket, QTcpSocket* carrier) {
                    unfinished_.watch(*webSocket, carrier);
                    const QUrl url = webSocket->requestUrl();
                    server_->accept(port, url, QtNetwork::adopt(std::move(webSocket), largestMessageBytes));
                }});
        if (!listener->listen(port))
            throw PortBusy(qUtf8Printable(
                QString("Cannot listen on port %1: %2.").arg(port).arg(listener->errorString())));
        listeners_.push_back(std::move(listener));
    }
    try {
        server_ = std::make_unique<Server>(
            Environment{clock_, random_, options, QDateTime::currentDateTimeUtc, printLine});
    } catch (const DatabaseError& error) {
        exitWithError("Cannot use the database in " + options.dataFolder + ": " + error.what());
    }
}

LocalServer::~LocalServer() = default;

} // namespace server
