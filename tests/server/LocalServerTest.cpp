#include "server/LocalServer.h"
#include "app/EmbeddedServer.h"
#include "tests/support/Processes.h"

#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Two windows started at the same moment both find no server and both start one; the later one must be
// told, keep running and leave no port taken, so that it can join the other's server.
TEST(LocalServers, AServerWhosePortIsTakenSaysSoAndLeavesEveryPortFree) {
    QTemporaryDir folder;
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
    server::ServerOptions options{freePort(), freePort(), other.serverPort()};
    options.dataFolder = folder.path();

    EXPECT_THROW(server::LocalServer{options}, server::PortBusy);
    {
        const EmbeddedServer embedded(options);
        EXPECT_TRUE(embedded.failure().contains(QString::number(options.roomsPort)));
    }
    for (const int port : {options.apiPort, options.socketPort}) {
        QTcpServer again;
        EXPECT_TRUE(again.listen(QHostAddress::LocalHost, port)) << port;
    }

    other.close();
    const EmbeddedServer embedded(options);
    EXPECT_TRUE(embedded.failure().isEmpty());
    EXPECT_TRUE(EmbeddedServer::isOneRunning(options));
}
