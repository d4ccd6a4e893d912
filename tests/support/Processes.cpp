/*
 * Runs the server and peer scripts as real child processes and talks to them over loopback
 * sockets. Waits for text, for an exit or for an HTTP answer go through waitUntil, because Qt
 * delivers process output and replies only while the event loop runs. ServerProgram keeps one
 * argument list with fixed ports and a data folder, and hands it to each new Child.
 */
#include "tests/support/Processes.h"

#include "platform/QtNetwork.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

bool waitUntil(const std::function<bool()>& condition, int limitMs) {
    return QTest::qWaitFor(condition, limitMs);
}

HttpResponse postTo(const QString& url, const Json& body) {
    QtNetwork network;
    std::optional<HttpResponse> answer;
    network.request({"POST", QUrl(url), toText(body)},
                    [&answer](HttpResponse response) { answer = response; });
    EXPECT_TRUE(waitUntil([&answer] { return answer.has_value(); }));
    return answer.value_or(HttpResponse());
}

int freePort() {
    // Below the range that the system hands to outgoing connections, which could take it in the meantime.
    QTcpServer probe;
    // The upper bound is exclusive, so ports run from 12000 to 31999. A taken port makes listen
    // fail and another is drawn; the probe gives its port up when it goes out of scope.
    while (!probe.listen(QHostAddress::LocalHost, QRandomGenerator::system()->bounded(12'000, 32'000))) {
    }
    return probe.serverPort();
}

Child::Child(const QString& program, const QStringList& arguments) {
    process_.setProcessChannelMode(QProcess::MergedChannels);
    QObject::connect(&process_, &QProcess::readyRead,
                     [this] { output += QString::fromUtf8(process_.readAll()); });
    process_.start(program, arguments);
}

bool Child::prints(const QString& text, int times) {
    // Counts over everything printed since the start, so text that came before the call satisfies
    // it at once. Waiting for a second "ready" needs times = 2.
    return waitUntil([&] { return output.count(text) >= times; });
}

int Child::exitCode(int limitMs) {
    return waitUntil([this] { return process_.state() == QProcess::NotRunning; }, limitMs)
               ? process_.exitCode()
               : -1;
}

void Child::kill() {
    process_.kill();
    // Blocks until the process has ended, so a successor can bind the same ports.
    process_.waitForFinished();
}

std::unique_ptr<Child> startPeer(const QString& script, const QStringList& arguments) {
    return std::make_unique<Child>("node", QStringList{PEERS_DIR "/" + script} + arguments);
}

ServerProgram::ServerProgram(QStringList extraArguments) : arguments_(std::move(extraArguments)) {
    arguments_ << "--api-port" << QString::number(apiPort) << "--socket-port" << QString::number(socketPort)
               << "--rooms-port" << QString::number(roomsPort) << "--data-dir" << folder_.path();
    restart();
}

QString ServerProgram::path() {
    return QCoreApplication::applicationDirPath() + "/cardroom-server";
}

void ServerProgram::restart() {
    // The old process must be gone first: assigning the new Child directly would start it while
    // the old one still held the ports and the data.
    child_.reset();
    child_ = std::make_unique<Child>(path(), arguments_);
    EXPECT_TRUE(child_->prints("ready\n")) << child_->output.toStdString();
}
