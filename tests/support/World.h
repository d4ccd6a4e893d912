#pragma once

#include "tests/support/CapturedLog.h"
#include "tests/support/Player.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* stream) {
    *stream << '"' << bytes.toStdString() << '"';
}

/// The server and any number of players in one process, on one virtual clock that also drives the QML
/// animations. Everything is seeded, so a run replays exactly.
class World {
public:
    explicit World(std::uint64_t seed = 1, server::ServerOptions options = {});
    ~World();

    /// A new phone whose app has reached the lobby.
    Player& addPlayer(PlayerOptions options = {});
    /// A new phone whose app has not been launched yet.
    Player& addPhone(PlayerOptions options = {});

    void step();
    void run(double seconds);
    /// False when the condition did not come true in time.
    bool runUntil(const std::function<bool()>& condition, double limitSeconds = 60);

    /// The database survives a stop.
    void stopServer();
    void startServer();
    /// Stops the server, runs `downSeconds` with none, starts it again and runs `afterSeconds`, as the host
    /// of a room closing its window and opening it again would.
    void restartServer(double downSeconds = 1, double afterSeconds = 5);
    server::Backend& backend() { return server->backend; }

    // Straight to the server. A path is under the PHP root if it contains ".php", else under the REST root.
    HttpResponse get(const QString& path, const Json& body = {});
    HttpResponse post(const QString& path, const Json& body);
    /// A whole address, as a browser would open it.
    HttpResponse open(const QString& url, const QByteArray& method = "GET");

    int coinsOf(const QString& code);
    /// Through the ledger, and unknown to the player's app until it next asks.
    void setCoins(const QString& code, int coins);
    /// Fails the test unless every account's coins and vault equal the sums of its ledger rows.
    void expectLedgerBalanced();

    FrameClock clock;
    /// Long simulations may take coarser steps.
    double frameSeconds = 1.0 / 60;
    rules::SeededRandom random;
    /// The server's calendar time when the clock stood at 0; move it to skip days.
    QDateTime epoch{{2027, 1, 4}, {9, 0}, Qt::UTC};
    /// What the server printed.
    QStringList console;
    std::unique_ptr<server::Server> server;

private:
    class Animations;
    HttpResponse send(const QByteArray& method, const QString& path, const Json& body);

    QTemporaryDir serverFolder_;
    server::ServerOptions serverOptions_;
    rules::SeededRandom serverRandom_;
    std::unique_ptr<Animations> animations_;
    std::vector<std::unique_ptr<Player>> players_;
};
