/*
 * Plays one long visit in a single session, buying coins, using the vault, collecting bonuses,
 * spinning and withdrawing, with the balances compared along the way. Each step starts from the
 * coins that the one before it left, so the order is fixed and an early error shows up in later
 * sums. At the end the rows of the history must add up to the server's balance.
 */
#include "tests/wallet/WalletFixture.h"

TEST_F(Wallet, AWholeVisitByTapsAgreesWithTheLedger) {
    const auto closeWithNotice = [this](const QString& notice) {
        EXPECT_EQ(player.text("message"), notice);
        player.tap("ok");
        player.tap("close");
    };

    player.tap("addCashButton");
    player.type("amount", "1000");
    player.tap("add500");
    // The steps add up to 1000 + 500 + 50 = 1550, the sum that the confirmation names.
    player.tap("plus");
    player.screenshot("add-cash");
    player.tap("pay");
    EXPECT_EQ(player.text("message"), "Are you sure you want to pay ₹1550?");
    player.tap("accept");
    pressOnPage("Complete");
    comeBack(2);
    player.screenshot("add-cash-paid");
    closeWithNotice("Amount of ₹ 1550 added to your account.");

    player.tap("shopButton");
    player.tap("pack2");
    player.screenshot("shop");
    player.tap("buy");
    player.tap("plus");
    // The plus button has no effect here: the total stays at the 575 coins that the ₹500 pack
    // gives.
    EXPECT_EQ(player.text("total"), "575") << "a pack's price is locked";
    player.tap("pay");
    player.tap("accept");
    pressOnPage("Complete");
    comeBack();
    closeWithNotice("Amount of ₹ 500 added to your account.");

    player.tap("safeButton");
    player.screenshot("safe-packs");
    player.tap("buySafe1");
    pressOnPage("Complete");
    comeBack();
    closeWithNotice("Amount of ₹ 199 added to your account.");
    // Comes to 12'345, which the vault steps below count from.
    EXPECT_EQ(serverCoins(), 10'000 + 1550 + 575 + 220);

    // The typed amount is what the vault should hold, not what is moved. 800 leaves 11'545 in the
    // wallet, and 300 then brings 500 back, leaving 12'045.
    for (const int target : {800, 300}) {
        player.tap("vaultButton");
        player.type("amount", QString::number(target));
        player.screenshot("vault");
        player.tap("save", 0.6);
        EXPECT_FALSE(player.isShown("VaultPanel"));
        EXPECT_EQ(appCoins(), 12'345 - target);
    }

    player.tap("vipButton", 0.8);
    EXPECT_EQ(player.text("vipName"), "Gold");
    player.screenshot("vip");
    for (const auto& [type, amount] :
         {std::pair{"signup", 1500}, {"daily", 150}, {"weekly", 750}, {"monthly", 3000}}) {
        // Read afresh for each bonus, since the earlier ones have already raised the balance.
        const int before = serverCoins();
        player.tap(type + QString("Bonus"));
        player.screenshot(QString("bonus-") + type);
        player.tap("collect");
        EXPECT_TRUE(player.sees(QString("You Claimed %1 Bonus").arg(amount)));
        world.run(3.5);
        EXPECT_FALSE(player.find("collect")) << "the calendar closes itself";
        EXPECT_EQ(serverCoins(), before + amount);
        EXPECT_EQ(appCoins(), before + amount);
    }
    player.tap("close");

    player.tap("spinButton");
    player.tap("goldSpin", 6);
    player.screenshot("lucky-spin");
    // The prize is not fixed in this test, so the app is compared with the server instead of a
    // number.
    EXPECT_EQ(appCoins(), serverCoins());
    player.tap("close");

    win(2000);
    const int beforeWithdrawing = serverCoins();
    player.tap("withdrawButton");
    player.type("amount", "550");
    // Lowers 550 to 500, which costs 600 coins: 500, 18% GST of 90 and a fee of 10.
    player.tap("minus");
    player.screenshot("withdraw");
    player.tap("withdraw");
    player.tap("accept");
    pressOnPage("Complete");
    comeBack();
    player.tap("ok");
    for (const auto& [method, page] :
         {std::pair{"payMethod0", "request_upi_withdrawal"}, {"payMethod1", "request_withdrawal"}}) {
        player.type("amount", "100");
        player.tap(method);
        player.tap("request");
        // Here ₹100 costs 100 + 18 + 10 = 128 coins, and the address has to carry both figures.
        EXPECT_TRUE(player.device.openedUrls.last().endsWith(QString("withdrawal/") + page +
                                                             ".php?email=" + urlEscaped(player.email) +
                                                             "&coins=128&amount=100"));
        pressOnPage("Complete");
        comeBack();
    }
    player.tap("close");
    EXPECT_EQ(serverCoins(), beforeWithdrawing - 600 - 2 * 128);
    EXPECT_EQ(player.text("balance"), QString::number(serverCoins()));

    player.tap("menuButton");
    player.tap("menuHistory");
    player.screenshot("history");
    int listed = 0;
    // The sum only matches if the opening balance is among the rows and coins that left the wallet
    // are listed as negative.
    for (const QVariant& row : player.panel<TransactionsScript>("historyPanel").rows())
        listed += row.toMap()["coins_to_add"].toInt();
    EXPECT_EQ(listed, serverCoins());
}
