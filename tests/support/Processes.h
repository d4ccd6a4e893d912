#pragma once

// For tests that need real sockets and real time: the server program, and peers written with the npm
// Socket.IO packages.

#include "platform/Network.h"
#include "platform/Program.h"

#include <QProcess>
#include <QTemporaryDir>

#include <functional>

/// Runs the event loop until the condition holds; false when it did not in time.
bool waitUntil(const std::function<bool()>& condition, int limitMs = 30'000);

/// Posts JSON over a real connection and waits for the answer.
HttpResponse postTo(const QString& url, const Json& body);

/// A loopback port that nothing listens on.
int freePort();

/// A child process whose output is collected. It is killed when this is destroyed.
class Child {
public:
    Child(const QString& program, const QStringList& arguments);
    ~Child() { kill(); }

    /// Waits until the output contains the text `times` times.
    bool prints(const QString& text, int times = 1);
    /// Waits for the end; -1 when it did not come.
    int exitCode(int limitMs = 60'000);
    void kill();
    qint64 pid() const { return process_.processId(); }

    QString output;

private:
    QProcess process_;
};

/// Starts a script of tests/peers.
std::unique_ptr<Child> startPeer(const QString& script, const QStringList& arguments);

/// `cardroom-server` on free ports and a temporary data folder.
class ServerProgram {
public:
    explicit ServerProgram(QStringList extraArguments = {});

    static QString path();
    /// Kills the server outright, if it runs, and starts it again on the same ports and data.
    void restart();
    QString apiRoot() const { return localRoot(apiPort); }
    QString socketRoot() const { return localRoot(socketPort); }
    qint64 pid() const { return child_->pid(); }

    const int apiPort = freePort();
    const int socketPort = freePort();
    const int roomsPort = freePort();

private:
    QTemporaryDir folder_;
    QStringList arguments_;
    std::unique_ptr<Child> child_;
};
