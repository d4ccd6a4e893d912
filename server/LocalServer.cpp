#include "server/LocalServer.h"

#include "platform/QtNetwork.h"

#include <QAbstractHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QTcpServer>
#include <QWebSocket>

#include <cstdio>

namespace server {
namespace {

void printLine(const QString& line) {
    std::printf("%s\n", qUtf8Printable(line));
    std::fflush(stdout);
}

} // namespace

class LocalServer::Listener : public QAbstractHttpServer {
public:
    Listener(const std::unique_ptr<Server>& server, int port) : server_(server), port_(port) {
        auto* socket = new QTcpServer(this);
        if (!socket->listen(QHostAddress::LocalHost, port))
            throw PortBusy(
                qUtf8Printable(QString("Cannot listen on port %1: %2.").arg(port).arg(socket->errorString())));
        bind(socket);
        connect(this, &QAbstractHttpServer::newWebSocketConnection, this, [this] {
            while (auto webSocket = nextPendingWebSocketConnection()) {
                const QUrl url = webSocket->requestUrl();
                server_->accept(port_, url, QtNetwork::adopt(std::move(webSocket)));
            }
        });
    }

private:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override {
        if (request.value("Upgrade").toLower() == "websocket")
            return server_->upgrades(port_, request.url());

        const QByteArray method =
            QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
        const HttpResponse response = server_->handle(
            port_, {method.toUpper(), request.url(), request.body(), request.value("Content-Type")});
        makeResponder(request, socket)
            .write(response.body, response.contentType,
                   static_cast<QHttpServerResponder::StatusCode>(response.status));
        return true;
    }

    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override {
        makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
    }

    const std::unique_ptr<Server>& server_;
    const int port_;
};

LocalServer::LocalServer(const ServerOptions& options) {
    for (int port : {options.apiPort, options.socketPort, options.roomsPort})
        listeners_.push_back(std::make_unique<Listener>(server_, port));
    try {
        server_ = std::make_unique<Server>(
            Environment{clock_, random_, options, QDateTime::currentDateTimeUtc, printLine});
    } catch (const DatabaseError& error) {
        exitWithError("Cannot use the database in " + options.dataFolder + ": " + error.what());
    }
}

LocalServer::~LocalServer() = default;

} // namespace server
