/*
 * Plays purchases from order to credited coins against the test world and checks what the player
 * is told, what the app and the server hold, and how many requests it took. A typical test places
 * an order through a panel, decides the payment on its page, brings the player back to the app and
 * then reads messages, balances and request counts. The last group covers payment by QR code,
 * where an uploaded picture stands in for the page. Stubs replace single server replies and stay
 * in force until replaced or cleared, so their order within a test matters.
 */
#include "rules/Proof.h"
#include "tests/wallet/WalletFixture.h"

#include <QFile>
#include <QQuickItem>
#include <climits>
#include <set>

namespace {

constexpr const char* statusPath = "check_payment_status";
// The amount is part of the text, so this fits only orders of ₹500.
constexpr const char* paid = "Amount of ₹ 500 added to your account.";
// Also serves as the test for an undecided payment: a case that expects this text expects the
// pending order to be kept.
constexpr const char* undecided =
    "Payment was not completed. If amount was deducted, coins will be added shortly.";

} // namespace

// Success takes the exact spelling "COMPLETED" or the string "True". A bare true or 1 is no proof
// of payment, and an explicit failed or cancelled outranks "success":true. Whatever cannot be
// decided, even a reply that is not JSON, is asked for again, up to three requests over the two
// returns.
TEST_F(Wallet, OnlyACompletedPaymentIsShownAsPaid) {
    const struct {
        QByteArray reply;
        QString message;
        std::size_t polls;
    } cases[] = {
        {R"({"payment_status":"COMPLETED"})", paid, 1},
        {R"({"success":"True"})", paid, 1},
        {R"({"success":true,"payment_status":"failed"})", "Payment Failed! Please try again.", 1},
        {R"({"success":true,"payment_status":"cancelled"})", "Payment was cancelled.", 1},
        {R"({"success":true,"payment_status":"pending"})", undecided, 3},
        {R"({"success":1})", undecided, 3},
        {"<html>", undecided, 3},
    };
    world.frameSeconds = 0.05;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.reply.toStdString());
        // An undecided case leaves its order id behind, which would otherwise carry over into the
        // next case.
        player.preferences.remove("PendingPaymentOrderId");
        player.network.stub(statusPath, each.reply);
        orderCash(500);
        // The request log grows across the cases, so each one is measured from here.
        const std::size_t before = requests(statusPath);
        comeBack(0);
        comeBack(4.5);
        EXPECT_EQ(player.text("message"), each.message);
        EXPECT_EQ(requests(statusPath) - before, each.polls);
        // A decided payment drops the stored order id. An undecided one keeps it, so that the
        // payment can still be found later.
        EXPECT_EQ(player.preferences.has("PendingPaymentOrderId"), each.message == undecided);
        // The status replies are stubbed and the payment page is never completed, so the server
        // has credited nothing, even where the app says that the payment was added.
        EXPECT_EQ(appCoins(), 10'000) << "the server's balance stands";
        player.panel("addCashPanel").hide();
    }
}

// The coins arrive by the refresh at launch, before the payment has been announced. The later
// announcement must not play the count from 10'000 to 10'500 over again.
TEST_F(Wallet, APaymentMadeWhileTheAppWasDeadIsFoundAndCountedOnce) {
    orderCash(500);
    player.kill();
    pressOnPage("Complete");
    player.launch();
    ASSERT_EQ(player.scene().util.shownBalance(), 10'500) << "the start-up refresh has brought the coins in";

    // Both start at values that no balance here takes. If the signal never fired, highest would
    // still be 0 and the checks below would fail, so they also prove that the balance was
    // announced.
    int highest = 0;
    int lowest = INT_MAX;
    QObject::connect(&player.scene().util, &GameUtil::shownBalanceChanged, &player.network, [&] {
        highest = std::max(highest, player.scene().util.shownBalance());
        lowest = std::min(lowest, player.scene().util.shownBalance());
    });
    player.tap("addCashButton");
    comeBack(3);
    EXPECT_EQ(player.text("message"), paid);
    EXPECT_EQ(player.text("amount"), "0");
    EXPECT_EQ(highest, 10'500);
    EXPECT_EQ(lowest, 10'500) << "coins already in are not taken away to be counted again";
    EXPECT_EQ(appCoins(), 10'500);
    EXPECT_EQ(requests(statusPath), 1U);
    // The lambda refers to locals of this test, while both connected objects belong to the fixture
    // and live on. Without this, a late signal would write through dangling references.
    QObject::disconnect(&player.scene().util, nullptr, &player.network, nullptr);
}

// With the panel closed the news comes as a toast instead of a message. The first return finds the
// payment still open and has to stay silent without giving the order up, or the second return
// would have nothing to find.
TEST_F(Wallet, APaymentIsFoundOnReturnAlthoughThePanelWasClosed) {
    orderCash(500);
    player.tap("close");
    comeBack(4);
    EXPECT_EQ(player.scene().ui.toast(), "");
    pressOnPage("Complete");
    std::vector<int> shown;
    QObject::connect(&player.scene().util, &GameUtil::shownBalanceChanged, &player.network,
                     [&] { shown.push_back(player.scene().util.shownBalance()); });
    comeBack(2);
    EXPECT_EQ(player.scene().ui.toast(), paid);
    EXPECT_EQ(player.text("balance"), "10500");
    // Sorted values show that the count never steps back, and more than ten different ones show
    // that it did not jump from 10'000 to 10'500 at once.
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_GT(std::set(shown.begin(), shown.end()).size(), 10U) << "coins not yet in are counted up";
    QObject::disconnect(&player.scene().util, nullptr, &player.network, nullptr);
}

TEST_F(Wallet, APaymentIsAnnouncedOnlyToTheAccountThatMadeIt) {
    orderCash(500);
    player.tap("close");
    pressOnPage("Complete");
    UserSession& session = player.scene().session;
    // Copied before the session is overwritten, because the same account has to be put back
    // further down.
    const User payer = session.UserData().value();
    // The second player is a real account of the same world, so the session is valid and differs
    // only in whose it is.
    session.store(world.addPlayer({.window = false}).scene().session.UserData().value());
    comeBack(2);
    EXPECT_EQ(player.scene().ui.toast(), "");

    // The order has to survive the other account's visit: the payer is still told on the next
    // return.
    session.store(payer);
    comeBack(2);
    EXPECT_EQ(player.scene().ui.toast(), paid);
}

TEST_F(Wallet, TheOrderFollowsTheServersRulesAndIsNeverEmpty) {
    // Numbers come both as strings and as plain numbers. The coin rate "2.5" counts as 2, so ₹250
    // gives 250 × 2 = 500 coins where 2.5 would give 625, while the tax keeps its fraction in the
    // label.
    player.network.stub("get_tax", R"({"data":{"tax1":"12.9","tax2":5.5,"inrtocoins_rate":"2.5"}})");
    player.network.stub("get_active_gateway", "{}");
    player.network.stub("generate_order_id", R"({"success":false,"error":"Closed today"})");
    player.tap("addCashButton");
    player.tap("minus");
    // Called directly, since the point is that the method itself refuses an empty order, whatever
    // the buttons allow.
    player.panel<AddCash>("addCashPanel").ProcessPayment();
    EXPECT_EQ(requests("generate_order_id"), 0U);

    player.type("amount", "250");
    EXPECT_TRUE(player.sees("GST @5.5%"));
    EXPECT_EQ(player.text("total"), "500");
    player.tap("pay");
    player.tap("accept");
    // The whole body is compared, so the order of the fields and the numbers being unquoted count
    // too.
    EXPECT_EQ(lastBody("generate_order_id"),
              R"({"email":")" + player.email.toUtf8() + R"(","amount":250,"coins":500,"bonus":0})");
    EXPECT_EQ(player.text("message"), "Closed today");
    EXPECT_TRUE(player.device.openedUrls.isEmpty());
}

// The address is recorded even when opening it fails, which lets the toast be compared with it.
// The player can then copy it from there.
TEST_F(Wallet, APaymentPageThatNoBrowserCanOpenIsToldWithItsAddress) {
    player.device.browserOpens = false;
    orderCash(500);
    ASSERT_FALSE(player.device.openedUrls.isEmpty());
    EXPECT_EQ(player.text("toast"), "No browser could open " + player.device.openedUrls.last());
}

// No two usable elements share a price or a coin count, so a label, price or amount taken from a
// neighbour would show. The label keeps 49.9 while the order is cut to whole rupees, 49. The last
// element has a coin count that is not a number and must not upset the others.
TEST_F(Wallet, ASafePackTakesLabelPriceAndCoinsFromOneElement) {
    player.network.stub("getsafeprices", R"([{"coins":"60","price":"10"},{"coins":"70","price":"20"},
                                             {"coins":"80","price":"49.9"},{"coins":"many","price":"5"}])");
    player.tap("safeButton");
    EXPECT_TRUE(player.sees("80 for ₹49.9"));
    player.tap("buySafe2");
    EXPECT_TRUE(lastBody("generate_order_id").endsWith(R"("amount":49,"coins":80,"bonus":0})"));
    pressOnPage("Cancel");
    comeBack();
    // The first return settles the cancelled order, so this one must not ask for its status again.
    comeBack();
    EXPECT_EQ(requests(statusPath), 1U);
    EXPECT_EQ(appCoins(), 10'000);
}

// The add-cash panel's messages are its own. A safe pack that was not paid is forgotten with its error in the
// log, and nothing stands between the player and the packs.
TEST_F(Wallet, ASafePackThatWasNotPaidIsForgottenWithoutAWordAndTheNextBuyPlacesAnOrder) {
    const struct {
        /// The page's button, or none for the status reply below.
        const char* button;
        // In the third case neither "true" nor "Completed" matches the accepted spelling, so the
        // reply counts as unpaid although both words suggest success.
        QByteArray reply;
        const char* error;
    } cases[] = {
        {"Cancel", {}, "Order status: cancelled"},
        {"Fail", {}, "Order status: failed"},
        {nullptr, R"({"success":"true","payment_status":"Completed","error":"Spelt otherwise"})",
         "Spelt otherwise"},
        {nullptr, R"({"payment_status":"pending","error":"Not yet"})", "Not yet"},
    };
    player.tap("safeButton");
    for (const auto& [button, reply, error] : cases) {
        SCOPED_TRACE(error);
        // Taken before the buy, so that the check after it proves a new order for this round: an
        // order still held from the round before would have blocked it.
        const std::size_t orders = requests("generate_order_id");
        player.tap("buySafe2");
        ASSERT_EQ(requests("generate_order_id"), orders + 1);
        EXPECT_EQ(player.text("buySafe2"), "Waiting for your payment");
        // Removes the status reply of an earlier case. Left in place, it would hide what the
        // page's button did on the server.
        player.network.clearStubs();
        if (button)
            pressOnPage(button);
        else
            player.network.stub(statusPath, reply);
        comeBack();
        EXPECT_FALSE(player.find("message"));
        EXPECT_EQ(player.text("buySafe2"), "Buy");
        EXPECT_TRUE(CapturedLog::lines().contains(error));
    }

    // With the panel closed, the lobby says nothing either.
    player.network.clearStubs();
    player.tap("buySafe1");
    player.tap("close");
    pressOnPage("Cancel");
    comeBack();
    EXPECT_EQ(player.scene().ui.toast(), "");
    player.tap("safeButton");
    player.tap("buySafe1");
    // One order for each of the four cases, one for the pack bought before the panel was closed
    // and one just now, which makes six.
    EXPECT_EQ(requests("generate_order_id"), std::size(cases) + 2);
    EXPECT_EQ(appCoins(), 10'000);
    EXPECT_EQ(serverCoins(), 10'000);
}

TEST_F(Wallet, ASafePackIsOrderedOnceUntilThePlayerComesBack) {
    player.tap("safeButton");
    // The taps are only 0.04 seconds apart, so the later ones land while the first order is still
    // being handled.
    for (int click = 0; click < 3; ++click)
        player.tap("buySafe1", 0.04);
    // Closing and reopening the panel must not lift the hold, and the hold covers the other packs
    // too: the tap on buySafe2 below places no order.
    player.tap("close");
    player.tap("safeButton");
    player.screenshot("safe-packs-awaiting");
    player.tap("buySafe2");
    EXPECT_EQ(requests("generate_order_id"), 1U);
    EXPECT_EQ(player.device.openedUrls.size(), 1);
    EXPECT_TRUE(lastBody("generate_order_id").endsWith(R"("amount":199,"coins":220,"bonus":0})"));

    pressOnPage("Complete");
    comeBack();
    EXPECT_EQ(player.text("message"), "Amount of ₹ 199 added to your account.");
    // Gives the shown balance time to count up to 10'000 + 220.
    world.run(2);
    EXPECT_EQ(appCoins(), 10'220);
    player.tap("ok");
    player.tap("buySafe2");
    EXPECT_EQ(requests("generate_order_id"), 2U) << "once back, the player may buy again";
}

// An order whose page never opened cannot be paid, so it must not hold the packs the way an open
// one does.
TEST_F(Wallet, ASafePackWhosePageNoBrowserOpenedLeavesThePacksBuyable) {
    player.device.browserOpens = false;
    player.tap("safeButton");
    player.tap("buySafe1");
    EXPECT_EQ(player.text("toast"), "No browser could open " + player.device.openedUrls.last());
    EXPECT_EQ(player.text("buySafe1"), "Buy");
    EXPECT_TRUE(player.find("buySafe2")->isEnabled());

    player.device.browserOpens = true;
    player.tap("buySafe2");
    EXPECT_EQ(requests("generate_order_id"), 2U);
    EXPECT_EQ(player.text("buySafe2"), "Waiting for your payment");
    pressOnPage("Complete");
    comeBack();
    EXPECT_EQ(player.text("message"), "Amount of ₹ 999 added to your account.")
        << "the later order is the one";
    // Only the second order is asked about. The first was given up when its page failed to open.
    EXPECT_EQ(requests(statusPath), 1U);
}

// No return to the app happens until the very end, so opening the panel has to trigger the check
// itself. The first reopening finds the order undecided and the second finds it paid, which makes
// the two status requests counted below. The final return adds none.
TEST_F(Wallet, ASafePackPaidWhileTheAppKeptItsFocusIsFoundWhenThePanelOpensAgain) {
    player.tap("safeButton");
    player.tap("buySafe1");
    player.tap("close");
    player.tap("safeButton");
    EXPECT_EQ(player.text("buySafe1"), "Waiting for your payment") << "an undecided order stays held";
    EXPECT_FALSE(player.find("message"));
    player.tap("close");

    pressOnPage("Complete");
    player.tap("safeButton");
    world.run(2);
    EXPECT_EQ(player.text("message"), "Amount of ₹ 199 added to your account.");
    player.screenshot("safe-pack-paid");
    EXPECT_EQ(appCoins(), 10'220);
    EXPECT_EQ(serverCoins(), 10'220);
    player.tap("ok");
    EXPECT_EQ(player.text("buySafe1"), "Buy");
    comeBack();
    EXPECT_EQ(requests(statusPath), 2U) << "a settled order is not checked again";
    EXPECT_EQ(appCoins(), 10'220);
}

// Runs the wallet with the "manual" gateway, where the player pays by QR code and uploads a
// picture as proof.
struct WalletByQr : Wallet {
    WalletByQr() : Wallet("manual") {}

    // Goes through a real file, because the picker hands over a path. Each call overwrites the
    // same file. A failed ASSERT leaves only this helper, and the calling test runs on.
    void pickFile(const QByteArray& bytes) {
        QFile file(player.device.dataFolder() + "/proof.png");
        ASSERT_TRUE(file.open(QFile::WriteOnly));
        file.write(bytes);
        // Closed before the tap so that the bytes have left the buffer when the app reads the
        // file.
        file.close();
        player.device.fileToPick = file.fileName();
        player.tap("pickProof");
    }
    /// Fills in the add-cash form for the QR code and submits it, up to where the proof is picked.
    void askToAddByQr(const QString& rupees) {
        player.tap("addCashButton");
        player.type("amount", rupees);
        player.type("qrname", "Asha");
        player.type("qrupi", "asha@test");
        player.type("qrphone", "555");
        player.tap("submit");
        player.tap("ok");
    }
    // Also dismisses the message, so the next step starts without it. A test that still has to
    // look at the message must do so before calling this.
    void expectMessage(const QString& message) {
        EXPECT_EQ(player.text("message"), message);
        player.tap("ok");
    }
};

// Walks through each refusal on the way, with the form missing its phone number, no proof, and a
// file that is no picture, before the one upload that counts. Repeating that upload must not pay
// again.
TEST_F(WalletByQr, APackIsPaidByCodeAndProofOnce) {
    player.tap("shopButton");
    player.tap("buy");
    player.tap("saveQr1");
    expectMessage("QR Code Saved to Download Folder");
    const QByteArray code = player.device.downloads["QR.png"];
    // The tile numbers start at 0 and the server's codes at 1, so saveQr1 belongs to code 2.
    // Decoded pixels are compared, since the saved file may be encoded differently.
    EXPECT_EQ(Sprite::fromBytes(code).image(), Sprite::fromBytes(world.get("qr-codes/2/image").body).image());

    player.type("qrname", "Asha");
    player.type("qrupi", "asha@test");
    player.tap("submit");
    expectMessage("Please Fill All Fields");
    player.type("qrphone", "555");
    player.screenshot("add-cash-qr");
    player.tap("submit");
    expectMessage("Please upload the payment proof and game id to complete the process");

    pickFile("not a picture");
    expectMessage("That file is not a PNG or JPEG picture.");
    // The refused file must not linger as the chosen proof, so uploading now has to find none.
    player.tap("upload");
    expectMessage("image is empty, please select payment proof");
    pickFile(Sprite::fromArt("wallet/chest", {400, 300}).encoded("PNG"));
    player.screenshot("add-cash-proof");
    player.tap("upload");
    expectMessage("Proof accepted. 105 test coins were added.");
    EXPECT_TRUE(lastBody("upload_upi").contains(R"(name="image"; filename="proof_1.png")"));

    player.tap("upload");
    EXPECT_TRUE(player.sees("This payment already has its proof."));
    expectMessage("Upload failed");
    EXPECT_EQ(appCoins(), 10'105);
}

namespace {

/// A 4000 × 3000 camera picture, which is some 2 MB as a JPEG and far more as a PNG.
QByteArray phonePhoto() {
    QImage photo(4000, 3000, QImage::Format_RGB32);
    // A fixed seed gives the same picture, and so the same file size, on each run.
    rules::SeededRandom random(7);
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int grain = static_cast<int>(random() % 24);
            // The gradient reaches at most 199 and the grain 23, so a channel stays at or below
            // 222 and cannot spill into its neighbour.
            line[x] = qRgb(x * 200 / photo.width() + grain, y * 200 / photo.height() + grain, 120 + grain);
        }
    }
    return Sprite(photo).encoded("JPEG", 85);
}

} // namespace

TEST_F(WalletByQr, APhonePhotoIsSentSmallEnoughForTheServerAndStillLegible) {
    const QByteArray photo = phonePhoto();
    // The JPEG is within the limit as picked. What has to be kept in check is its size after the
    // app has decoded and scaled it.
    ASSERT_LT(photo.size(), rules::largestProofBytes);
    askToAddByQr("300");
    pickFile(photo);
    player.screenshot("add-cash-photo-proof");
    player.tap("upload");
    expectMessage("Proof accepted. 300 test coins were added.");

    const auto stored = world.backend().db.row("SELECT picture FROM proofs");
    ASSERT_TRUE(stored);
    const QByteArray sent = stored->value("picture").toByteArray();
    EXPECT_LE(sent.size(), rules::largestProofBytes);
    // 4000 × 3000 is 4:3, so a height of 1200 goes with a longest side of 1600.
    EXPECT_EQ(Sprite::fromBytes(sent).image().size(), QSize(rules::proofLongestSide, 1200));
    EXPECT_EQ(appCoins(), 10'300);
}

TEST_F(WalletByQr, AProofTooDetailedForTheLimitIsMadeSmallerAndStillGoesAsAPng) {
    // Noise at 16 bits a channel is some 11 MB as a PNG at the largest size that a proof is sent at.
    QImage noise(rules::proofLongestSide, 1200, QImage::Format_RGBX64);
    rules::SeededRandom random(3);
    for (int y = 0; y < noise.height(); ++y) {
        auto* line = reinterpret_cast<QRgba64*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x) {
            const std::uint64_t bits = random();
            // One random number fills three channels with 16 bits each. Alpha is fixed at its
            // highest value, so the pixels are opaque.
            line[x] =
                QRgba64::fromRgba64(bits & 0xFFFF, (bits >> 16) & 0xFFFF, (bits >> 32) & 0xFFFF, 0xFFFF);
        }
    }
    const QByteArray picture = Sprite(noise).encoded("PNG");
    ASSERT_GT(picture.size(), rules::largestProofBytes);
    askToAddByQr("300");
    pickFile(picture);
    player.tap("upload");
    expectMessage("Proof accepted. 300 test coins were added.");

    const QByteArray form = lastBody("upload_upi");
    EXPECT_TRUE(form.contains("filename=\"proof_1.png\"\r\nContent-Type: image/png\r\n"));
    const auto stored = world.backend().db.row("SELECT picture FROM proofs");
    ASSERT_TRUE(stored);
    const QByteArray sent = stored->value("picture").toByteArray();
    EXPECT_TRUE(sent.startsWith("\x89PNG"));
    EXPECT_LE(sent.size(), rules::largestProofBytes);
    const QSize size = Sprite::fromBytes(sent).image().size();
    // The picture already has the largest side allowed, so only further shrinking can bring it
    // under the limit. The lower bound catches shrinking far beyond need.
    EXPECT_LT(size.width(), rules::proofLongestSide);
    EXPECT_GT(size.width(), rules::proofLongestSide / 2) << "no smaller than it needs to be";
    // The 4:3 shape has to survive, give or take one pixel of rounding.
    EXPECT_NEAR(size.width() * 3.0 / 4, size.height(), 1);
}

// A code whose picture fails to load loses its tile, but the other keeps its number: the second
// code is still saveQr1.
TEST_F(WalletByQr, ACodeWithoutItsPictureGetsNoTile) {
    player.network.stub("qr-codes/1/image", "", 500);
    player.tap("addCashButton");
    EXPECT_FALSE(player.find("saveQr0"));
    player.tap("saveQr1");
    EXPECT_EQ(player.device.downloads.size(), 1);
}
