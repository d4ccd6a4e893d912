/*
 * Sends requests to the payment, bonus, spin and vault routes of a server in a test world and
 * judges most of them by the change in one player's coins. An order is opened first and its id
 * settled afterwards, so the balance around the second request shows what was paid or taken. Every
 * test starts with a fresh world and player, and the ledger is checked once more when it ends.
 */
#include "rules/LuckySpin.h"
#include "rules/Proof.h"
#include "server/payments/UpiRoutes.h"
#include "tests/support/World.h"

#include <climits>

namespace {

class PaymentRoutes : public testing::Test {
protected:
    void TearDown() override { world.expectLedgerBalanced(); }

    /// Empty when the order is refused.
    QString order(const QString& road, const Json& amount, int coins = 0, int bonus = 0) {
        const Json body = {{"email", code}, {"amount", amount}, {"coins", coins}, {"bonus", bonus}};
        return textAt(world.post(road + "/generate_order_id.php", body).json(), "order_id");
    }

    // Each gives the change of the balance.
    int settle(const QString& id, const QString& result = "completed") {
        return gainOf("payment/settle.php?order_id=" + id + "&result=" + result, {});
    }
    int claim(const QString& calendar) {
        // The level sent here does not decide the bonus: with the same 4 in the body, the weekly
        // claim gives 0 before a payment and 500 after one.
        return gainOf("claim-" + calendar + "-bonus", {{"code", code}, {"vip_level", 4}});
    }
    // Ignores the reply, so 0 stands for a refusal as well as for a request that changed nothing.
    int gainOf(const QString& path, const Json& body) {
        const int before = world.coinsOf(code);
        world.post(path, body);
        return world.coinsOf(code) - before;
    }

    // Members are initialised in the order of declaration: the player is made by the world, and
    // the code is read from the player.
    World world;
    Player& player = world.addPlayer({.window = false});
    const QString code = player.code();
};

} // namespace

TEST_F(PaymentRoutes, AnOrderIsPricedByTheServerAndPaysOnce) {
    const struct {
        // The claimed coins count only within what the server offers. For 199 rupees a claim of
        // 220 is paid in full, but 1200 falls back to 199; for 250 rupees an excessive claim
        // yields 275.
        int rupees, claimedCoins, claimedBonus, coins;
    } cases[] = {{70, INT_MAX, INT_MAX, 70}, {250, 9999, 9999, 275}, {250, 250, 0, 250},
                 {199, 220, 0, 220},         {199, 199, 0, 199},     {199, 1200, 0, 199}};
    for (const auto& each : cases) {
        const QString id = order("payment", each.rupees, each.claimedCoins, each.claimedBonus);
        EXPECT_EQ(settle(id), each.coins);
        EXPECT_EQ(settle(id), 0);
    }
    // The upper bound is exact: 100,001 is refused here, while the calendar test pays 100,000.
    for (const Json& amount : {Json(0), Json(-5), Json(1.5), Json(100'001), Json(1e30), Json("much"), Json()})
        EXPECT_EQ(order("payment", amount), "") << amount;

    const QString cancelled = order("payment", 100);
    EXPECT_EQ(settle(cancelled, "cancelled"), 0);
    // A cancelled order is final, so a later report of success pays nothing.
    EXPECT_EQ(settle(cancelled), 0);

    const QString survivor = order("payment", 100);
    // The order has to outlive the server's memory, as it is settled only after a restart.
    world.stopServer();
    world.startServer();
    EXPECT_EQ(settle(survivor), 100);
}

TEST_F(PaymentRoutes, OnlyWinningsAreWithdrawnAndOnlyOnce) {
    EXPECT_EQ(order("Withdraw", 100), "") << "welcome coins are no winnings";
    ASSERT_TRUE(world.backend().ledger.apply(code, {"table credit", 100'000, 100'000}));
    EXPECT_EQ(order("Withdraw", 50'001), "");

    const QString first = order("Withdraw", 45'000, 1);
    const QString second = order("Withdraw", 45'000, 1);
    // The claim of 1 coin does not lower the charge. From 110,000 coins 56,890 remain, enough for
    // a second 53,110, but the winnings have dropped from 100,000 to 46,890.
    EXPECT_EQ(settle(first), -53'110);
    EXPECT_EQ(settle(first), 0);
    EXPECT_EQ(settle(second), 0) << "the balance covers it, but the winnings no longer do";
    const Json status = world.post("Withdrawment/check_Withdraw_status.php", {{"order_id", second}}).json();
    EXPECT_EQ(textAt(status, "success"), "false");
    EXPECT_EQ(textAt(status, "Withdraw_status"), "failed");
}

TEST_F(PaymentRoutes, ReloadingARequestPageOpensNoSecondWithdrawal) {
    ASSERT_TRUE(world.backend().ledger.apply(code, {"table credit", 1000, 1000}));
    const QString page = "withdrawal/request_upi_withdrawal.php?amount=100&email=" + code;
    const HttpResponse first = world.get(page);
    EXPECT_EQ(first.status, 200);
    // Comparing whole bodies reveals anything new on the reloaded page, such as another order id.
    EXPECT_EQ(world.get(page).body, first.body);
}

TEST_F(PaymentRoutes, AProofMustBeAPictureOfModestSize) {
    const Json payment = {{"code", code}, {"name", "A"}, {"upi", "a@test"}, {"phone", "1"}, {"amount", 40.0}};
    const QByteArray id = toText(at(world.post("upi-payment/submit_upi_payment.php", payment).json(), "id"));
    const QByteArray picture = world.get("qr-codes/1/image").body;
    const auto upload = [this](const QByteArray& paymentId, const QByteArray& bytes) {
        // The multipart body is built by hand: a blank line ends each part's headers, and the
        // final boundary carries two more dashes.
        const QByteArray form =
            "--b\r\nContent-Disposition: form-data; name=\"image\"; filename=\"../../x.png\"\r\n\r\n" +
            bytes + "\r\n--b\r\nContent-Disposition: form-data; name=\"id\"\r\n\r\n" + paymentId +
            "\r\n--b--\r\n";
        const QUrl url(world.backend().restRoot() + "upload_upi_payment_proof");
        return world.backend().rest.handle({"POST", url, form, "multipart/form-data; boundary=b"}).status;
    };
    EXPECT_EQ(upload(id, "#!/bin/sh"), 415);
    // Starts with a real picture, so that the size alone is at fault.
    EXPECT_EQ(upload(id, picture + QByteArray(rules::largestProofBytes, 0)), 413);
    EXPECT_EQ(upload("99", picture), 404);
    const QString reference =
        world.backend().db.row("SELECT reference FROM orders").value()["reference"].toString();
    EXPECT_EQ(settle(reference), 0) << "the payment page cannot stand in for the proof";
    // The refusals above must leave the payment open, or this upload could not succeed.
    EXPECT_EQ(upload(id, picture), 200);
    EXPECT_EQ(upload(id, picture), 409);
    EXPECT_EQ(world.coinsOf(code), 10'040);
}

TEST_F(PaymentRoutes, TwentyClaimsAtOncePayOnce) {
    // No reply is awaited inside the loop. If every claim paid its 50, the balance would end at
    // 11,000.
    for (int claim = 0; claim < 20; ++claim)
        player.scene().http.post(world.backend().restRoot() + "claim-daily-bonus", {{"code", code}});
    world.run(1);
    EXPECT_EQ(world.coinsOf(code), 10'050);
}

TEST_F(PaymentRoutes, CalendarsFollowTheStreakAndTheVipLevel) {
    const auto skipDays = [this](int days) { world.epoch = world.epoch.addDays(days); };
    for (const int amount : {50, 75, 100, 150, 200, 300, 500, 50, 75}) {
        EXPECT_EQ(claim("daily"), amount);
        skipDays(1);
    }
    // Together with the last skip in the loop, this leaves one day without a claim.
    skipDays(1);
    EXPECT_EQ(claim("daily"), 50) << "a missed day starts the calendar again";
    EXPECT_EQ(claim("sign-up"), 500);
    EXPECT_EQ(claim("weekly"), 0);

    settle(order("payment", 500));
    EXPECT_EQ(claim("weekly"), 2 * 250);
    EXPECT_EQ(claim("monthly"), 0);
    // The weekly steps depend on the weekday the world starts on: three days lead to Sunday, the
    // fourth to a new week.
    skipDays(3);
    EXPECT_EQ(claim("weekly"), 0) << "Sunday is the same week";
    skipDays(1);
    EXPECT_EQ(claim("weekly"), 2 * 400);

    settle(order("payment", 100'000));
    EXPECT_EQ(claim("monthly"), 5 * 1000);
    // Fourteen days reach the next monthly step, so the month is not counted as thirty days from
    // the last claim.
    skipDays(14);
    EXPECT_EQ(claim("monthly"), 5 * 1250);
    EXPECT_EQ(claim("sign-up"), 0);
    EXPECT_EQ(world.get("get_user_vip_details?code=" + code).status, 200);
}

TEST_F(PaymentRoutes, EverySegmentIsEquallyLikelyWhateverTheSpinCosts) {
    constexpr int spins = 800;
    // One transaction, so that the disk is not waited for at every spin.
    server::Transaction batch(world.backend().db);
    for (const auto& [type, price] : {std::pair{"silver", 10}, {"diamond", 100}}) {
        int balance = world.coinsOf(code);
        std::map<int, int> seen;
        for (int spin = 0; spin < spins; ++spin) {
            const Json reply = world.post("doluckyspin.php", {{"code", code}, {"bettype", type}}).json();
            const int prize = intAt(reply, "number").value();
            ++seen[prize];
            balance += prize - price;
        }
        EXPECT_EQ(world.coinsOf(code), balance);
        // A prize that never came up would be missing from the sum below, so the ten kinds are
        // checked first.
        EXPECT_EQ(seen.size(), 10U);
        double chiSquare = 0;
        for (const auto& [prize, times] : seen) {
            // A prize on one of the 16 segments is expected 50 times in 800 spins, one on two
            // segments 100 times.
            const double expected =
                spins / 16.0 * static_cast<double>(std::ranges::count(rules::wheelnumbers, prize));
            chiSquare += (times - expected) * (times - expected) / expected;
        }
        EXPECT_LT(chiSquare, 27.9) << "the one-in-a-thousand bound for nine degrees of freedom";
    }
    world.setCoins(code, 9);
    EXPECT_EQ(gainOf("doluckyspin.php", {{"code", code}, {"bettype", "silver"}}), 0);
}

TEST_F(PaymentRoutes, TheVaultMakesNoCoins) {
    const auto move = [this](const Json& coins, const char* mode) {
        return textAt(
            world.get("setusersafeapi.php", {{"code", code}, {"coin", coins}, {"mode", mode}}).json(),
            "success");
    };
    EXPECT_EQ(move(500, "in"), "true");
    // One coin more than the vault holds.
    EXPECT_EQ(move(501, "out"), "false");
    EXPECT_EQ(move(-100, "in"), "false");
    EXPECT_EQ(move(INT_MAX, "in"), "false");
    EXPECT_EQ(move(100, "sideways"), "false");
    // Only the first move counts: 10,000 less 500.
    EXPECT_EQ(world.coinsOf(code), 9500);
}
