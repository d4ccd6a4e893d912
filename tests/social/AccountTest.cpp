/*
 * Plays the account and profile screens as a user would: taps and typed text go through the
 * lobby's forms to a server inside the test's World, and the checks read the toast, the lobby's
 * texts and the stored account. Some tests swap an answer with a stub or cut the network to see
 * what the client keeps when the server does not help. The one-time password tests also post to
 * the routes directly, without a player. No test shares a World with another, so accounts, clock
 * and console begin anew in each.
 */
#include "lobby/account/Profile.h"
#include "server/accounts/OneTimePasswords.h"
#include "session/ImageCompression.h"
#include "tests/social/Taps.h"

namespace {

constexpr const char* phone = "9876543210";

// Takes the last six characters of the newest console line as the one-time password, so it must be
// read before anything else is printed. An empty console gives an empty string, because last() may
// not be called on an empty list.
QString printedCode(const World& world) {
    return world.console.isEmpty() ? QString() : world.console.last().right(6);
}

// The sign-up button is reached through the login panel, so the order of the two taps matters.
void openSignUp(Player& player) {
    player.tap("loginButton");
    player.tap("signUp");
}

void openProfileForm(Player& player) {
    player.tap("profileButton");
    player.tap("editProfile");
}

// Reads the picture from the item's source property. The result of find is used unchecked, so the
// header has to be on show.
Sprite headerPicture(Player& player) {
    return player.find("userAvatar")->property("source").value<Sprite>();
}

} // namespace

TEST(Account, ANewPlayerRegistersLogsInAndSignsOut) {
    World world;
    Player& player = world.addPlayer();
    // Kept for two later checks: registering must not change the session, and signing out must
    // bring back this very guest.
    const QString guestCode = player.code();

    openSignUp(player);
    // Nine digits, one fewer than the number typed next, are refused before any password is
    // announced.
    player.type("phone", "987654321");
    EXPECT_EQ(toastAfter(world, player, "sendCode"), "Enter Valid Number");
    player.type("phone", phone);
    EXPECT_EQ(toastAfter(world, player, "sendCode"), "OTP has been sent to +919876543210");
    // A wrong code costs one try but does not spend the password: the printed one is still
    // accepted below.
    player.type("otp", "0");
    EXPECT_EQ(toastAfter(world, player, "verify"), "That is not the right code");
    player.type("otp", printedCode(world));
    player.screenshot("sign-up-phone");
    player.tap("verify");

    // The phone number is carried over from the verified step into the registration form.
    EXPECT_EQ(player.text("regPhone"), phone);
    player.type("regName", "Asha Rao");
    EXPECT_EQ(toastAfter(world, player, "register"), "All Fields are required!");
    // This address has no @, yet the next toast is about the privacy policy. The form's checks
    // thus run in a fixed order: empty fields, then the policy, then the form of the address.
    player.type("regEmail", "asha.example.test");
    player.type("regPassword", "three of a kind");
    EXPECT_EQ(toastAfter(world, player, "register"), "Please Check Privacy Policy!");
    player.tap("regPrivacyPolicy");
    EXPECT_EQ(toastAfter(world, player, "register"), "That is not an e-mail address");
    player.type("regEmail", "asha@example.test");
    player.screenshot("sign-up");
    // Taps twice in a row. The toast checked must be the one that belongs to the first tap's
    // registration.
    player.tap("register");
    EXPECT_EQ(toastAfter(world, player, "register", 1.2), "User Successfully Registered!")
        << "a second tap must not be answered with \"already registered\"";
    EXPECT_FALSE(player.isShown("signupPanel"));
    // Registering alone does not log in: the code is still the guest's until the login form is
    // sent.
    EXPECT_EQ(player.code(), guestCode);

    EXPECT_EQ(toastAfter(world, player, "logIn"), "All Fields are required!");
    player.type("loginEmail", "asha@example.test");
    player.type("loginPassword", "a pair");
    EXPECT_EQ(toastAfter(world, player, "logIn"), "Invalid Login Credentials!");
    player.type("loginPassword", "three of a kind");
    player.screenshot("login");
    // displayText is what the field paints, which differs from the typed text while the password
    // is masked. After the tap on the eye the two are equal.
    EXPECT_NE(player.find("loginPassword/input")->property("displayText"), "three of a kind");
    player.tap("eye");
    EXPECT_EQ(player.find("loginPassword/input")->property("displayText"), "three of a kind");
    EXPECT_EQ(toastAfter(world, player, "logIn"), "Logged in Successfully!");
    EXPECT_EQ(player.text("userName"), "Asha Rao");
    // The two flags are kept as opposites, so a login has to write both.
    EXPECT_EQ(player.preferences.integer("IsLoggedIn"), 1);
    EXPECT_EQ(player.preferences.integer("IsGuest", 1), 0);
    // The password went through the sign-up and login forms by now, and must not have reached the
    // log on the way.
    EXPECT_EQ(CapturedLog::count("three of a kind"), 0);

    // The same button that opened the login form leads to a confirmation for signing out once an
    // account is logged in.
    player.tap("loginButton");
    player.screenshot("logout");
    // The 0 lets no time pass after the tap, so name, balance and picture must already be the
    // guest's before the server has answered.
    player.tap("accept", 0);
    EXPECT_EQ(player.text("userName"), "Guest");
    EXPECT_EQ(player.text("balance"), "0");
    EXPECT_FALSE(headerPicture(player).isNull());
    EXPECT_TRUE(player.scene().ui.isLobbyInteractable());
    // The old guest code returns a little later, within 7 seconds, and no new guest is made.
    EXPECT_TRUE(world.runUntil([&] { return player.code() == guestCode; }, 7));
}

TEST(Account, OneCountdownGuardsTheResendButton) {
    World world;
    world.frameSeconds = 0.1;
    Player& player = world.addPlayer();
    openSignUp(player);
    player.type("phone", phone);
    player.tap("sendCode", 1.5);
    // The count starts at 60, and 1.5 seconds after the tap one whole second is gone: 60 - 1 = 59.
    EXPECT_EQ(player.text("resendSeconds"), "59");
    world.run(59);
    EXPECT_EQ(player.text("resendSeconds"), "0");
    world.run(1);
    // The resend starts a new count: 10.5 seconds later 60 - 10 = 50 is left. If a second
    // countdown ran beside the first, the number would fall twice as fast, to about 40.
    player.tap("resend", 10.5);
    EXPECT_EQ(player.text("resendSeconds"), "50");
    // One request comes from sendCode and one from resend.
    EXPECT_EQ(player.network.requestsTo("send-otp").size(), 2U);
}

TEST(Account, AOneTimePasswordExpiresAllowsFewTriesAndWorksOnce) {
    World world;
    const QString number = "+919876543210";
    // Asks for a password and reads it from the console at once, before a later request prints
    // another.
    const auto send = [&] {
        EXPECT_EQ(world.post("send-otp", {{"phoneNumber", number}}).status, 200);
        return printedCode(world);
    };
    const auto accepts = [&](const QString& otp) {
        return world.post("verify-otp", {{"phoneNumber", number}, {"otp", otp}}).status == 200;
    };

    QString code = send();
    EXPECT_TRUE(accepts(code));
    // The first success spends the password, so the same code fails the second time.
    EXPECT_FALSE(accepts(code));

    code = send();
    // Uses up the allowed tries with wrong answers, after which even the right code is refused.
    for (int attempt = 0; attempt < server::OneTimePasswords::mostTries; ++attempt)
        EXPECT_FALSE(accepts(""));
    EXPECT_FALSE(accepts(code));

    // The former code was used up by the tries, so a new one is needed for age to be the only
    // reason for the refusal.
    code = send();
    world.epoch = world.epoch.addSecs(server::OneTimePasswords::lifeSeconds);
    EXPECT_FALSE(accepts(code));
    // A number that starts correctly but goes on with a line break and more text must not be
    // accepted.
    EXPECT_NE(world.post("send-otp", {{"phoneNumber", number + "\nforged line"}}).status, 200);
}

TEST(Account, ABlockedLoginStoresNothingAndABrokenAvatarFallsBack) {
    World world;
    Player& player = world.addPlayer();
    player.tap("loginButton");
    player.type("loginEmail", "a@example.test");
    player.type("loginPassword", "secret");
    player.network.stub("loginapi.php", R"({"status":"block","code":"7"})");
    player.tap("logIn");
    // The blocked answer carries a code, but none of it may enter the session, which stays a
    // guest's.
    EXPECT_TRUE(player.isShown("BlockUserPanel"));
    EXPECT_TRUE(player.scene().session.IsGuest());

    player.tap("BlockUserPanel/cancel");
    // An exclamation mark is not in the Base64 alphabet, so this avatar cannot be decoded. The
    // login must still succeed, with some picture in the header. The form kept its typed fields,
    // so nothing is typed again.
    player.network.stub("loginapi.php", R"({"status":"success","code":"7","name":"A","avatar":"!!"})");
    player.tap("logIn");
    EXPECT_EQ(player.code(), "7");
    EXPECT_FALSE(headerPicture(player).isNull());
}

TEST(Account, ALoginRequestThatFailsShowsNothingAndLeavesTheGuest) {
    World world;
    Player& player = world.addPlayer();
    const QString guestCode = player.code();
    player.tap("loginButton");
    player.type("loginEmail", player.email);
    player.type("loginPassword", Player::password);
    // Three ways to fail: an error status with no body, a successful answer that lacks the code,
    // and no connection at all, which the null body stands for.
    const std::pair<const char*, int> answers[] = {
        {"", 502}, {R"({"status":"success","name":"Half","coins":"500"})", 200}, {nullptr, 0}};
    for (const auto& [body, status] : answers) {
        SCOPED_TRACE(body ? body : "no connection");
        if (body)
            player.network.stub("loginapi.php", body, status);
        // Set in each round, so the connection is cut for the null body only.
        player.network.offline = !body;
        player.tap("logIn", 1);
        EXPECT_EQ(player.scene().ui.toast(), "");
        EXPECT_EQ(player.code(), guestCode);
        // The panel stays open, and the next round taps the same form again.
        EXPECT_TRUE(player.isShown("loginPanel"));
    }
}

TEST(Profile, ANewNameAndAvatarAreSavedForOneFee) {
    World world;
    Player& player = world.addPlayer({.loggedIn = true});
    openProfileForm(player);
    player.type("newName", "  Meera Nair ");
    player.tap("genderOther");
    player.tap("defaults");
    // Item names count from 0 and labels from 1, so avatar3 is shown as "Avatar 4".
    player.tap("avatar3");
    player.screenshot("avatars");
    player.tap("select");
    EXPECT_EQ(player.text("fileName"), "Avatar 4");
    player.screenshot("profile-edit");
    // No time passes between the two taps, so the second arrives while the first save is still
    // under way. Only one fee may be taken: 10,000 - 100 = 9,900.
    player.tap("save", 0);
    player.tap("save");

    const server::Account account = *world.backend().accounts.byCode(player.code());
    // The spaces typed around the name are cut off before it is stored.
    EXPECT_EQ(account.name, "Meera Nair");
    EXPECT_EQ(account.gender, "male");
    EXPECT_FALSE(ImageCompression::DecodeAndCreateSprite(account.avatar).isNull());
    EXPECT_EQ(account.coins, 10'000 - Profile::nameChangeAmount);
    EXPECT_EQ(player.text("playerName"), "Meera Nair");
    EXPECT_EQ(player.text("balance"), QString::number(account.coins));
    player.screenshot("profile");
    expectClosingFreesTheLobby(player);
}

TEST(Profile, NoFeeIsTakenUnlessTheNameReallyChanged) {
    struct Case {
        const char* typed;
        /// In the server's place, when there is one.
        const char* answer;
        int status;
        bool formStaysOpen;
    };
    World world;
    Player& player = world.addPlayer({.loggedIn = true});
    // Blank text and "Player 1 " count as no change once trimmed. The two cases without a stubbed
    // answer come first, before any stub is set on the route. Only the error status 500 leaves the
    // form open for another try.
    for (const Case& each : {Case{"   ", nullptr, 0, false}, Case{"Player 1 ", nullptr, 0, false},
                             Case{"Meera", R"({"status":"error"})", 200, false},
                             Case{"Meera", "<html>", 200, false}, Case{"Meera", "", 500, true}}) {
        SCOPED_TRACE(each.answer ? each.answer : each.typed);
        if (each.answer)
            player.network.stub("updateuserprofileapi.php", each.answer, each.status);
        openProfileForm(player);
        player.type("newName", each.typed);
        player.tap("save");
        EXPECT_EQ(player.find("save") != nullptr, each.formStaysOpen);
        EXPECT_EQ(player.text("userName"), "Player 1");
        EXPECT_EQ(world.coinsOf(player.code()), 10'000);
        // Brings the player back to the lobby, from where the next round opens the form again.
        player.tap("close");
    }
}

TEST(Profile, ANameIsNotChangedForLessThanItsFeeNorWithoutTheServer) {
    const struct {
        int coins;
        bool serverAway;
        QString toast;
    } cases[] = {
        {Profile::nameChangeAmount - 1, false,
         "A new name costs 100 coins, which your balance does not cover."},
        {10'000, true, "Check your connection!"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.toast.toStdString());
        World world;
        Player& player = world.addPlayer({.loggedIn = true});
        world.setCoins(player.code(), each.coins);
        // The balance was changed on the server, so the client has to start again to learn of it.
        player.launch();
        openProfileForm(player);
        player.type("newName", "Meera");
        player.network.offline = each.serverAway;
        player.tap("save", 1);
        EXPECT_EQ(player.scene().ui.toast(), each.toast);
        player.network.offline = false;
        EXPECT_EQ(world.backend().accounts.byCode(player.code())->name, "Player 1");
        EXPECT_EQ(world.coinsOf(player.code()), each.coins);
    }
}

TEST(Profile, APickedFileBecomesASquareAvatarAndAnyOtherFileChangesNothing) {
    World world;
    Player& player = world.addPlayer();
    // Three times as wide as high, so an avatar of equal sides cannot come out unless the picture
    // is reshaped.
    QImage photo(900, 300, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    player.device.fileToPick = player.device.dataFolder() + "/holiday.png";
    photo.save(player.device.fileToPick);
    openProfileForm(player);
    player.tap("gallery");
    // The second pick names a file that was not written. It must leave the first choice in place,
    // as the file name below shows.
    player.device.fileToPick = player.device.dataFolder() + "/missing.png";
    EXPECT_EQ(toastAfter(world, player, "gallery"), "That file is not a PNG or JPEG picture.");
    EXPECT_EQ(player.text("fileName"), "holiday.png");
    player.tap("save");

    // After a new launch the header shows what was saved and not what the form still held.
    player.launch();
    const QImage avatar = headerPicture(player).image();
    // Stops here on a wrong size, since the pixel read below needs a picture that reaches (200,
    // 200).
    ASSERT_EQ(avatar.size(), QSize(400, 400));
    // Leaves room below the full 255 for small shifts of colour on the way.
    EXPECT_GT(avatar.pixelColor(200, 200).blue(), 240);
}
