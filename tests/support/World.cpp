/*
 * Hosts the server, the players' apps and Qt's animations in one thread and moves them all by hand
 * on a virtual clock. Each step advances that clock by one frame, delivers posted events and then
 * lets the animations catch up; run and runUntil are loops over step, so limits are in virtual
 * seconds. The server can be dropped and rebuilt on the same folder, options and random source
 * while the players live on.
 */
#include "tests/support/World.h"

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QDir>
#include <QVariantAnimation>

namespace {

void processEvents() {
    QCoreApplication::sendPostedEvents();
    // Without a running event loop, the plain call leaves deferred deletions queued. Asking for
    // them by type lets objects passed to deleteLater go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/// Memory-backed where the system offers it, since every coin move waits for the disk.
QString scratchFolder() {
    return (QFileInfo("/dev/shm").isWritable() ? "/dev/shm" : QDir::tempPath()) + "/cardroom-XXXXXX";
}

} // namespace

// Replaces Qt's own animation timing, so that animations progress only when step calls advance.
class World::Animations : public QAnimationDriver {
public:
    explicit Animations(const FrameClock& clock) : clock_(clock) {
        install();
        // With only pauses and timers running, Qt would leave the driver and use real time.
        heartbeat_.setStartValue(0);
        heartbeat_.setEndValue(1);
        heartbeat_.setLoopCount(-1);
        heartbeat_.start();
        processEvents();
    }

    ~Animations() override {
        heartbeat_.stop();
        processEvents();
    }

    // Milliseconds of virtual time: a clock at 1.5 seconds gives 1500.
    qint64 elapsed() const override { return qRound64(clock_.nowSeconds() * 1000); }

private:
    const FrameClock& clock_;
    QVariantAnimation heartbeat_;
};

// The members are built in the order of their declaration: random before serverRandom_, which
// takes its first number as seed, and clock before animations_, which keeps a reference to it.
World::World(std::uint64_t seed, server::ServerOptions options)
    : random(seed), serverFolder_(scratchFolder()), serverOptions_(std::move(options)),
      serverRandom_(random()), animations_(std::make_unique<Animations>(clock)) {
    // These settings replace whatever the caller passed in the options.
    serverOptions_.dataFolder = serverFolder_.path();
    serverOptions_.hashMemoryBytes = 8192;
    serverOptions_.hashThreads = 0;
    startServer();
}

World::~World() {
    for (const auto& player : players_) {
        // What a test hooked into the network may be gone by now.
        player->network.delaySeconds = [] { return 0.0; };
        player->network.tamperMessage = {};
    }
    // All apps are killed while the server still exists and before any Player is destroyed.
    for (const auto& player : players_)
        player->kill();
    stopServer();
    players_.clear();
    processEvents();
}

Player& World::addPhone(PlayerOptions options) {
    // The size is read before the insertion, so the first phone gets number 1. The vector holds
    // pointers, so references to earlier players stay valid as it grows.
    return *players_.emplace_back(std::make_unique<Player>(*this, players_.size() + 1, options));
}

Player& World::addPlayer(PlayerOptions options) {
    Player& player = addPhone(options);
    player.launch();
    return player;
}

void World::step() {
    // The clock goes first, so that event handlers and animations both see the new time.
    clock.advance(frameSeconds);
    processEvents();
    animations_->advance();
}

void World::run(double seconds) {
    // Rounds to whole frames: one second at 1/60 is 60 steps, while 0.1 seconds at frames of 0.25
    // is none.
    for (auto frames = qRound64(seconds / frameSeconds); frames > 0; --frames)
        step();
}

bool World::runUntil(const std::function<bool()>& condition, double limitSeconds) {
    const double deadlineSeconds = clock.nowSeconds() + limitSeconds;
    while (!condition()) {
        // Checked after the condition, which therefore gets a last look once the final step is
        // done. The condition may itself step the world, and that time counts towards the limit.
        if (clock.nowSeconds() >= deadlineSeconds)
            return false;
        step();
    }
    return true;
}

void World::stopServer() {
    server.reset();
}

void World::startServer() {
    // The old server has to let go of the data folder before its successor is built.
    server.reset();
    server = std::make_unique<server::Server>(
        server::Environment{clock, serverRandom_, serverOptions_,
                            [this] { return epoch.addMSecs(qRound64(clock.nowSeconds() * 1000)); },
                            [this](const QString& line) { console << line; }});
}

void World::restartServer(double downSeconds, double afterSeconds) {
    stopServer();
    run(downSeconds);
    startServer();
    run(afterSeconds);
}

HttpResponse World::send(const QByteArray& method, const QString& path, const Json& body) {
    // The root chosen here also decides the port, which is handed to the server beside the
    // request. A null body is sent as no bytes, not as the text "null".
    const QUrl url((path.contains(".php") ? backend().apiRoot() : backend().restRoot()) + path);
    return server->handle(url.port(),
                          {method, url, body.is_null() ? QByteArray() : toText(body), "application/json"});
}

HttpResponse World::get(const QString& path, const Json& body) {
    return send("GET", path, body);
}

HttpResponse World::post(const QString& path, const Json& body) {
    return send("POST", path, body);
}

HttpResponse World::open(const QString& url, const QByteArray& method) {
    return server->handle(QUrl(url).port(), {method, QUrl(url)});
}

int World::coinsOf(const QString& code) {
    return backend().db.row("SELECT coins FROM accounts WHERE code = ?", {code}).value()["coins"].toInt();
}

void World::setCoins(const QString& code, int coins) {
    // Books the difference, so that the ledger still sums to the balance: going from 10000 to 120
    // is an entry of -9880.
    EXPECT_EQ(backend().ledger.apply(code, {"adjustment", qint64{coins} - coinsOf(code)}), coins);
}

void World::expectLedgerBalanced() {
    // In SQLite, total() gives 0 for an account without ledger rows. With sum() the comparison
    // would be with NULL, and such an account would not be reported.
    const auto unbalanced = backend().db.rows(R"(SELECT code FROM accounts a
        WHERE coins != (SELECT total(coins) FROM ledger WHERE code = a.code)
           OR safecoins != (SELECT total(safecoins) FROM ledger WHERE code = a.code))");
    EXPECT_EQ(unbalanced.size(), 0U);
}
