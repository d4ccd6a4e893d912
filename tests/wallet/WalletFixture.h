#pragma once

#include "tests/support/World.h"
#include "wallet/WalletScreens.h"

#include <QRegularExpression>

/// A logged-in player at the lobby, with what the wallet's tests do again and again.
class Wallet : public testing::Test {
protected:
    explicit Wallet(const QString& gateway = "razorpay") : world(1, {.gateway = gateway}) {}

    void TearDown() override { world.expectLedgerBalanced(); }

    /// Presses a button of the page that the app last opened, as a browser would.
    void pressOnPage(const QString& button) {
        ASSERT_FALSE(player.device.openedUrls.isEmpty());
        const QUrl url(player.device.openedUrls.last());
        const QString page = QString::fromUtf8(world.open(url.toString()).body);
        EXPECT_TRUE(page.contains("Test money"));
        const auto form = QRegularExpression("action=\"([^\"]+)\"><button>" + button + '<').match(page);
        ASSERT_TRUE(form.hasMatch()) << page.toStdString();
        EXPECT_EQ(world.open(url.resolved(form.captured(1).replace("&amp;", "&")).toString(), "POST").status,
                  200);
    }

    void comeBack(double seconds = 0.5) {
        emit player.device.focusChanged(true);
        world.run(seconds);
    }

    /// From the lobby to the open payment page.
    void orderCash(int rupees) {
        player.tap("addCashButton");
        player.type("amount", QString::number(rupees));
        player.tap("pay");
        player.tap("accept");
    }

    void win(int coins) {
        ASSERT_TRUE(world.backend().ledger.apply(player.code(), {"table credit", coins, coins}));
    }
    int serverCoins() { return world.coinsOf(player.code()); }
    int appCoins() { return player.scene().session.balance(); }
    std::size_t requests(const QString& path) { return player.network.requestsTo(path).size(); }
    QByteArray lastBody(const QString& path) {
        const auto sent = player.network.requestsTo(path);
        return sent.empty() ? QByteArray() : sent.back().body;
    }

    World world;
    Player& player = world.addPlayer({.loggedIn = true});
};
