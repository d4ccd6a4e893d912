/*
 * Drives the withdrawal, vault, history, VIP, calendar and lucky wheel panels through refusals,
 * lost answers and odd replies. Stubs and altered answers set what the app gets to see, while the
 * world's server keeps the true balance. A test therefore compares the two sides, or counts
 * requests, to show that nothing was paid, moved or celebrated twice.
 */
#include "rules/LuckySpin.h"
#include "tests/wallet/WalletFixture.h"

#include <QQuickItem>

TEST_F(Wallet, AWithdrawalIsClampedToTheWinningsAndAFailedOneIsNotCelebrated) {
    win(100);
    player.tap("withdrawButton");
    auto& panel = player.panel<WithdrawCash>("withdrawPanel");
    EXPECT_EQ(player.text("winnings"), "100");
    player.tap("minus");
    // Both steps are called past the buttons, and neither may open a page while there is no
    // amount.
    panel.ProcessWithdraw();
    panel.WithdrawBtn();
    world.run(0.2);
    EXPECT_TRUE(player.device.openedUrls.isEmpty());

    player.type("amount", "3000");
    // Of 100 coins won, ₹77 is the most that fits: 77 + 13.86 GST + 10 = 100.86, which rounds down
    // to 100.
    EXPECT_EQ(player.text("amount"), "77");
    player.tap("withdraw");
    player.tap("accept");
    EXPECT_TRUE(lastBody("Withdraw/generate").endsWith(R"("amount":77,"coins":100})"));
    pressOnPage("Fail");
    comeBack();
    comeBack();
    EXPECT_EQ(player.text("message"), "The withdrawal has not been confirmed.");
    EXPECT_EQ(requests("check_Withdraw_status"), 1U);
    EXPECT_EQ(serverCoins(), 10'100);
}

TEST_F(Wallet, AVaultMoveIsMadeOnceWhenItIsSlowOrItsAnswerIsLost) {
    auto& vault = player.panel<VaultScript>("VaultPanel");
    player.network.delaySeconds = [] { return 2.0; };
    // The server has carried out the move by the time its answer is replaced, so the app has to
    // learn of it from other replies.
    player.network.tamperAnswer = [](const HttpRequest& request, HttpResponse& answer) {
        if (request.url.path().contains("setusersafe"))
            answer = {0, {}, {}, "Connection closed"};
    };
    for (int attempt = 0; attempt < 6; ++attempt) {
        vault.show();
        vault.UpdateVaultAmountOnValueChange("300");
        vault.SaveButtonClick();
        vault.SaveButtonClick();
        // Shorter than the delay of 2 seconds, so the panel is hidden again before a request made
        // in this round has been answered.
        world.run(1.7);
        vault.hide();
    }
    EXPECT_EQ(requests("setusersafe"), 1U);
    EXPECT_EQ(lastBody("setusersafe"),
              R"({"code":")" + player.code().toUtf8() + R"(","coin":300,"mode":"in"})");
    EXPECT_EQ(appCoins(), 9700);
}

TEST_F(Wallet, AVaultMoveIsNotRepeatedWhileEveryAnswerIsLost) {
    player.tap("vaultButton");
    player.type("amount", "300");
    player.network.tamperAnswer = [](const HttpRequest&, HttpResponse& answer) {
        answer = {0, {}, {}, "Connection closed"};
    };
    for (int attempt = 0; attempt < 2; ++attempt) {
        player.tap("save");
        player.tap("ok");
    }
    // Lets answers through unchanged from here on.
    player.network.tamperAnswer = [](const HttpRequest&, HttpResponse&) {};
    player.tap("save");
    EXPECT_EQ(player.text("stored"), "300");
    // Three saves have moved 300 once. Repeated each time, they would have left 9'100.
    EXPECT_EQ(serverCoins(), 9700);
}

TEST_F(Wallet, ARefusedVaultMoveSaysWhyAndChangesNothing) {
    player.tap("vaultButton");
    // One more than the wallet holds.
    player.type("amount", "10001");
    player.tap("save");
    EXPECT_TRUE(player.sees("Your wallet does not hold that many coins."));
    EXPECT_EQ(player.text("amount"), "10001");
    EXPECT_EQ(appCoins(), 10'000);
}

TEST_F(Wallet, TheHistoryKeepsItsLastGoodList) {
    auto& history = player.panel<TransactionsScript>("historyPanel");
    const auto fetch = [&](const QByteArray& reply, int status) {
        player.network.stub("transaction_history", reply, status);
        history.Transactions();
        world.run(0.4);
    };
    fetch("", 500);
    EXPECT_TRUE(player.find("retry"));
    fetch(R"({"status":"success"})", 200);
    EXPECT_TRUE(player.find("NoTransactionsText"));
    // The list counts although the status says "error", and the entry 7, which is no object, does
    // not spoil it. The two bad replies after it must leave these rows on show.
    fetch(R"({"status":"error","transactions":[{"Type":"refund","coins_to_add":-1500000},7]})", 200);
    fetch("", 500);
    fetch("[1]", 200);
    EXPECT_TRUE(player.sees("refund"));
    EXPECT_TRUE(player.sees("-1500000"));
}

TEST_F(Wallet, TheVipPanelOpensOnlyTheCalendarsThatTheServerAllows) {
    // The second entry opens the daily calendar. Signup is closed by its false, and monthly
    // because the list is too short to mention it.
    player.network.stub("vip_details", R"({"viplevel":3,"current_next_vipnames":{"current":"A","next":"B"},
        "vip_score":120,"range":{"max":500},"privilegetext":"","bonustype_availablity":[false,true]})");
    player.tap("vipButton");
    EXPECT_EQ(player.text("vipScore"), "120/500");
    EXPECT_TRUE(player.sees("380 points to B"));
    for (const char* locked : {"signupBonus", "monthlyBonus"}) {
        player.tap(locked);
        EXPECT_TRUE(player.sees("Not available"));
        world.run(3);
        EXPECT_FALSE(player.sees("Not available"));
    }
    player.tap("dailyBonus");
    EXPECT_TRUE(player.network.requestsTo("daily-bonus").back().url.query().endsWith("&vip_level=3"));
    player.tap("bonus0");
    EXPECT_TRUE(lastBody("claim-daily").endsWith(R"("vip_level":3})"));
    EXPECT_EQ(serverCoins(), 10'050) << "the server goes by its own level";
}

TEST_F(Wallet, ACalendarMarksTheStepsBeforeTheCurrentOne) {
    // claimable is the index of the step that can be collected, or -1, and collected counts the
    // steps marked as done. A claim already made turns the current step into a collected one, as
    // in the second case. If two steps are marked current, the last one wins.
    const struct {
        QByteArray rows;
        int claimable, collected;
    } cases[] = {
        {R"([{},{"is_current_day":true},{}])", 1, 1},
        {R"([{"user_claimed_bonus":true},{"is_current_day":true},{}])", -1, 2},
        {R"([{"is_current_day":true},{},{"is_current_day":true}])", 2, 2},
        {R"([{"bonus_amount":5},null])", -1, 0},
        {"[]", -1, 0},
        {"{}", -1, 0},
    };
    Panel& daily = player.panel("dailyPanel");
    for (const auto& each : cases) {
        player.network.stub("daily-bonus", each.rows);
        player.tap("dailyButton");
        EXPECT_EQ(daily.property("claimable").toInt(), each.claimable) << each.rows.toStdString();
        EXPECT_EQ(daily.property("collected").toInt(), each.collected) << each.rows.toStdString();
        player.tap("close");
    }
}

TEST_F(Wallet, ARefusedClaimIsNotCelebrated) {
    player.tap("dailyButton");
    // Claims behind the app's back after the calendar has opened, so its tile still looks
    // collectable.
    world.post("claim-daily-bonus", {{"code", player.code()}});
    player.tap("collect", 1.5);
    EXPECT_TRUE(player.sees("This bonus has already been claimed."));
    EXPECT_FALSE(player.sees("You Claimed"));
    EXPECT_EQ(appCoins(), 10'000);
}

TEST_F(Wallet, AClaimCelebratesWhatWasPaidAlthoughItsTileIsOutOfDate) {
    world.post("claim-daily-bonus", {{"code", player.code()}});
    // The calendar is opened one day after the first claim and tapped another day later. The
    // missed day resets the streak, so the message must name the 50 paid, not what the second tile
    // offered.
    world.epoch = world.epoch.addDays(1);
    player.tap("dailyButton");
    world.epoch = world.epoch.addDays(1);
    player.tap("bonus1");
    EXPECT_TRUE(player.sees("You Claimed 50 Bonus")) << "the streak broke at midnight";
}

TEST_F(Wallet, TheWheelStopsOnItsPrizeAndTheBalanceFollows) {
    world.frameSeconds = 0.05;
    player.tap("spinButton");
    for (const int prize : {888, 0, 5, 7288}) {
        const int before = appCoins();
        player.network.stub("doluckyspin", R"({"number":")" + QByteArray::number(prize) + "\"}");
        player.tap("silverSpin");
        // Must be ignored while the wheel turns. A second stake would make the balance below
        // differ by more than 10.
        player.tap("diamondSpin");
        EXPECT_EQ(appCoins(), before - 10);
        world.run(5.5);
        // The wheel has 16 segments of 22.5 degrees, and turning it by k segments brings number 16
        // - k to the pointer. At 45 degrees k is 2, giving 14. The outer remainder turns 16 into 0
        // for a full turn.
        const int segment = (16 - qRound(player.find("disc")->rotation() / 22.5) % 16) % 16;
        EXPECT_EQ(rules::wheelnumbers.at(segment), prize);
        EXPECT_TRUE(player.sees(QString("You get %1").arg(prize)));
        EXPECT_EQ(appCoins(), before - 10 + prize);
    }

    // This prize is announced straight after the tap, without the wait that the others needed.
    player.network.stub("doluckyspin", R"({"number":7})");
    player.tap("silverSpin");
    EXPECT_TRUE(player.sees("You get 7"));
    EXPECT_FALSE(player.find("winIndicator"));

    player.network.stub("doluckyspin", "", 500);
    player.tap("silverSpin");
    player.tap("ok");
    EXPECT_TRUE(player.find("silverSpin")->isEnabled());
}

TEST_F(Wallet, ClosingTheWheelInMidSpinKeepsThePrize) {
    world.setCoins(player.code(), 49);
    player.launch();
    player.tap("spinButton");
    // 49 coins do not cover a gold spin, so this sends nothing and the silver spin makes the only
    // request.
    player.panel<SpinWheelReward>("spinwheelpanel").SpinTheWheel("gold");
    player.network.stub("doluckyspin", R"({"number":88})");
    player.tap("silverSpin");
    // The stubbed spin changes nothing on the server, so the stake and prize are booked by hand.
    // Closing the panel then has to bring in the 127.
    world.setCoins(player.code(), 49 - 10 + 88);
    player.tap("close");
    EXPECT_EQ(requests("doluckyspin"), 1U);
    EXPECT_EQ(appCoins(), 127);
}
