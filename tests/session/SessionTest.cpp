/*
 * Checks how the app comes by its session, keeps it and loses it, and how pictures are scaled for
 * upload and for display. A session rests on two sides, the player's stored preferences and the
 * accounts of the server. The session tests change one side or the network between them, then
 * launch the app or let time run, and look at the code, the balance and what the player sees.
 * Waiting matters, as the app retries by itself after some seconds. The picture tests need no
 * world.
 */
#include "lobby/account/AuthenticationManager.h"
#include "session/ImageCompression.h"
#include "tests/support/World.h"

namespace {

// Without a login the start takes the guest's road, on which the app makes an account for the
// device.
constexpr PlayerOptions guest{.window = false};
constexpr PlayerOptions account{.window = false, .loggedIn = true};

} // namespace

TEST(Session, TheFirstStartMakesTheDeviceGuestAndARestartOnlyLogsItIn) {
    World world;
    Player& player = world.addPlayer(guest);
    // The number is worked out from the device's id alone, so each start arrives at the same one
    // and can log in to the same account.
    const QString number = ApiCalls::ComputeHash("device-1", 7);
    const QString code = player.code();
    EXPECT_TRUE(player.scene().session.IsGuest());
    EXPECT_EQ(player.scene().session.name(), "Guest" + number);
    EXPECT_EQ(player.scene().session.avatar().image().size(), QSize(400, 400));
    EXPECT_EQ(player.scene().rooms.nickName(), code);
    const HttpRequest login = player.network.requestsTo("loginapi.php/").at(0);
    EXPECT_EQ(login.method, "GET");
    // A single `arg` fills both places: the guest number is the name in the address and also the
    // password.
    EXPECT_EQ(login.body,
              QString(R"({"email":"%1@guest.cardroom.invalid","password":"%1"})").arg(number).toUtf8());

    // Changed on the server only, so the 77 after the launch must have come with the new login,
    // not from what the app had stored.
    world.setCoins(code, 77);
    player.launch();
    EXPECT_EQ(player.code(), code);
    EXPECT_EQ(player.scene().session.balance(), 77);
    // The one sign-up is that of the first start; a second would mean that the restart had made
    // another account.
    EXPECT_EQ(player.network.requestsTo("signupapi.php").size(), 1U);
    EXPECT_EQ(CapturedLog::count("password"), 0);

    world.stopServer();
    player.launch();
    EXPECT_FALSE(player.scene().session.UserData());
    EXPECT_EQ(player.scene().session.balance(), 77) << "the header keeps the last known balance";
}

// Each digit is one byte of the digest modulo ten: 0xba is 186 and gives 6, 0x78 is 120 and gives
// 0, 0x16 is 22 and gives 2. A digest has 32 bytes, so asking for 40 digits gives 32.
TEST(Session, TheGuestNumberIsTheDigestsBytesModuloTen) {
    // SHA-256 of "abc" begins ba 78 16 bf 8f 01 cf.
    EXPECT_EQ(ApiCalls::ComputeHash("abc", 7), "6021317");
    EXPECT_EQ(ApiCalls::ComputeHash("abc", 40).size(), 32);
}

TEST(Session, AStoredAccountIsRefreshedAndAnUnreadableOneFallsBackToTheGuest) {
    World world;
    Player& player = world.addPlayer(account);
    world.setCoins(player.code(), 123);
    player.launch();
    EXPECT_TRUE(player.scene().session.IsLoggedIn());
    EXPECT_EQ(player.scene().session.balance(), 123);

    player.preferences.set("UserData", "{broken");
    player.launch();
    // After 5 seconds there is no session yet; the guest appears within the next 1.5. The two
    // checks pin the fallback between 5 and 6.5 seconds.
    world.run(5);
    EXPECT_FALSE(player.scene().session.UserData());
    world.run(1.5);
    EXPECT_TRUE(player.scene().session.IsGuest());
    // The flag has to go as well, or the next start would look for the stored account again.
    EXPECT_EQ(player.preferences.integer("IsLoggedIn"), 0);
}

TEST(Session, ABlockedPlayerSeesTheBlockPanel) {
    World world;
    for (const bool loggedIn : {false, true}) {
        Player& player = world.addPlayer({.loggedIn = loggedIn});
        // Blocks every account there is; the app learns of it at the launch that follows.
        world.backend().db.run("UPDATE accounts SET blocked = 1");
        player.launch();
        EXPECT_TRUE(player.sees("Account blocked"));
        player.screenshot("blocked");
    }
}

TEST(Session, AServerThatComesBackBringsTheGuestTheCountsAndTheRooms) {
    World world;
    // Stopped before the player is added, so that the very first start finds no server.
    world.stopServer();
    Player& player = world.addPlayer();
    world.run(20);
    EXPECT_FALSE(player.scene().sockets.gameWisePlayersList());
    EXPECT_TRUE(player.isShown("WaitingPanel"));
    player.screenshot("connecting");

    world.startServer();
    // No launch in between: the running app must find the server again by itself.
    world.run(7);
    EXPECT_EQ(player.text("balance"), "10000");
    EXPECT_TRUE(player.scene().sockets.gameWisePlayersList());
    EXPECT_TRUE(player.scene().ui.isLobbyInteractable());
}

TEST(Session, AGuestWhomTheServerHasForgottenIsMadeAnew) {
    World world;
    Player& player = world.addPlayer(guest);
    const QString forgotten = player.code();
    // The app still holds its session; it learns of the loss only from the profile it asks for
    // next.
    world.backend().db.run("DELETE FROM accounts");
    player.scene().appScope.start(player.scene().api.FetchUserProfile("undefined"));
    world.run(1);
    EXPECT_NE(player.code(), forgotten);
    EXPECT_EQ(world.coinsOf(player.code()), 10000);
}

TEST(Session, ABadProfileAnswerChangesNothing) {
    World world;
    Player& player = world.addPlayer(account);
    // The whole record is compared, so that a half-applied answer shows in whichever field it
    // touched.
    const Json before = player.scene().session.UserData()->toJson();
    // From nothing at all, through text cut short and JSON of the wrong shape, to a success
    // without data and a plain error. A logged-in account must sit out even the last, while a
    // forgotten guest is made anew.
    for (const char* body :
         {"", R"({"status":"success","coins":"1)", "[1]", "null", R"({"status":{"a":1}})",
          R"({"status":"success"})", R"({"status":"error","message":"Invalid User Code"})"}) {
        player.network.stub("getuserprofileapi.php", body);
        player.scene().appScope.start(player.scene().api.FetchUserProfile());
        world.run(0.2);
        ASSERT_EQ(player.scene().session.UserData()->toJson(), before) << body;
    }
}

TEST(Session, UsageIsPostedAtQuitWhichWaitsASecondAtMost) {
    World world;
    for (const double delaySeconds : {0.0, 30.0}) {
        Player& player = world.addPlayer(account);
        world.run(10);
        player.scene().analytics.switchTo(Timetypes::TPTime);
        world.run(3.9);
        player.network.delaySeconds = [delaySeconds] { return delaySeconds; };
        bool finished = false;
        QObject::connect(&player.app(), &App::finished, [&finished] { finished = true; });
        player.app().quit();
        // With a delay of 30 seconds no answer can arrive in time, so only the app's own limit of
        // a second can end the wait; the 0.05 is leeway.
        EXPECT_TRUE(world.runUntil([&finished] { return finished; }, 1.05));
        // The 3.9 seconds after the switch count as 3, as only whole seconds are reported for a
        // game.
        EXPECT_THAT(
            player.network.requestsTo("users-analytics").at(0).body.toStdString(),
            testing::EndsWith(
                R"("AppTime":14,"LobbyTime":10,"TDTime":0,"UDTime":0,"ABTime":0,"RlltTime":0,"TPTime":3,"RUMTime":0})"));
    }
    // Only the report of the first round has been stored; the second was still on its way when the
    // app finished.
    EXPECT_EQ(world.backend().db.rows("SELECT id FROM usage_reports").size(), 1U);
}

TEST(ImageCompression, UploadsKeepTheProportionsAndShowTheCentredSquare) {
    using namespace ImageCompression;
    // The longer side becomes 400, for small pictures too. 300 by 301 gives 300 * 400 / 301 =
    // 398.7, rounded to 399; 5000 by 1 would give a height of 0.08, which is held at 1.
    const std::pair<QSize, QSize> cases[] = {
        {{1000, 500}, {400, 200}}, {{300, 301}, {399, 400}}, {{64, 64}, {400, 400}}, {{5000, 1}, {400, 1}}};
    for (const auto& [source, uploaded] : cases) {
        QImage image(source, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // Paints red what lies left of the centred square: columns 0 to 249 of 1000 by 500. A
        // corner without red then shows that the strip was cut away. Pictures that are square or
        // taller get no red.
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < (source.width() - source.height()) / 2; ++x)
                image.setPixelColor(x, y, Qt::red);
        const QImage result = DecodeAndCreateSprite(CompressAndEncodeImage(Sprite(image))).image();
        EXPECT_EQ(result.size(), uploaded);
        EXPECT_LT(result.pixelColor(0, 0).red(), 20);
    }
    for (const char* text : {"", "%%% not base64", "aGVsbG8=", "iVBORw0KGgoAAAAN"})
        EXPECT_TRUE(DecodeAndCreateSprite(text).isNull()) << text;
}

TEST(Session, ARecordWithoutACodeIsNoSessionAndTheGuestRoadResumes) {
    constexpr const char* codeless = R"({"status":"success","name":"Half","coins":"500"})";
    for (const char* flag : {"IsLoggedIn", "IsGuest"}) {
        World world;
        Player& player = world.addPhone();
        player.preferences.set(flag, 1);
        player.preferences.set("UserData", codeless);
        player.launch();
        // Time for the fallback to the guest, which comes some seconds after the launch.
        world.run(7);
        EXPECT_FALSE(player.code().isEmpty()) << flag;
        EXPECT_FALSE(player.sees("Signing in…")) << flag;
    }

    // The guest's and the e-mail login answer "success" without naming an account.
    World world;
    Player& player = world.addPlayer();
    const QString guestCode = player.code();
    player.network.stub("loginapi.php", codeless);
    player.panel<AuthenticationManager>("loginPanel").Login(player.email, Player::password);
    world.run(1);
    // The answer says success but names no account, so the guest's session must stay as it was.
    EXPECT_EQ(player.code(), guestCode);
    EXPECT_FALSE(player.sees("Logged in Successfully"));
    // With the record gone and the stub still in place, each login is answered without a code, so
    // no session can come about.
    player.preferences.remove("UserData");
    player.launch();
    world.run(7);
    EXPECT_FALSE(player.scene().session.UserData());
    // The server answers again, and the app, without another launch, logs in to the same guest.
    player.network.clearStubs();
    world.run(6);
    EXPECT_EQ(player.code(), guestCode);
}

TEST(ImageCompression, APictureIsDecodedAtTheSizeItIsShownAndAnAbsurdOneNotAtAll) {
    using namespace ImageCompression;
    // `QImage` gives 0 by 0 as the size of a null image; a default `QSize` is -1 by -1 and would
    // not match.
    constexpr QSize none(0, 0);
    // The limit lies at 4096 by 4096, and one column more is refused. What passes is scaled down
    // to fit 400, so 4096 by 1024 becomes 400 by 100, but it is never enlarged: 120 by 90 stays.
    const std::pair<QSize, QSize> cases[] = {{{4096, 4096}, {400, 400}},
                                             {{4096, 1024}, {400, 100}},
                                             {{120, 90}, {120, 90}},
                                             {{4097, 4096}, none},
                                             {{5600, 5600}, none}};
    for (const auto& [declared, decoded] : cases) {
        // A palette picture is cheap to make at any size, and compresses to almost nothing.
        QImage image(declared, QImage::Format_Indexed8);
        image.setColorTable({qRgb(10, 20, 200)});
        // In an indexed picture this is a place in the colour table, here its one entry, not a
        // colour.
        image.fill(0);
        const QString base64 = QString::fromLatin1(Sprite(image).encoded("png").toBase64());
        EXPECT_EQ(DecodeAndCreateSprite(base64).image().size(), decoded) << declared.width();
    }
    QImage big(1500, 1000, QImage::Format_RGB32);
    big.fill(Qt::darkGreen);
    const QString base64 = QString::fromLatin1(Sprite(big).encoded("jpeg").toBase64());
    // The caller's bound replaces 400: 1200 / 1500 is 0.8, which takes the height of 1000 to 800.
    EXPECT_EQ(DecodeAndCreateSprite(base64, {1200, 1200}).image().size(), QSize(1200, 800));
}
