/*
 * Plays gifts, support chat, leaderboard and sharing with one or more accounts on the same server.
 * Actions go through the player's panels or, where a form would stop them, straight to the
 * server's routes, and the results are compared with the stored coins, the requests sent and the
 * device's record of links and shared texts. The last test feeds malformed and marked-up answers
 * to every list panel it opens. Coins are followed to the exact unit, so a repeated tap or a
 * refused order shows up as a wrong balance.
 */
#include "app/AppWindow.h"
#include "lobby/social/ListPanel.h"
#include "session/Records.h"
#include "tests/social/Taps.h"

namespace {

/// Registers an account with that name, and gives its code.
QString addAccount(World& world, const QString& name, const QString& email) {
    // Posts straight to the sign-up route, without a player or a form. The code comes from the
    // answer, so a refused registration would show there.
    const RegisterData account{name, email, email, "password"};
    return textAt(world.post("signupapi.php", account.toJson()).json(), "code");
}

// Names the sender by display name but the receiver by e-mail address. The amount is any JSON
// value, so tests can send numbers the form would refuse.
Json gift(const QString& sender, const QString& receiverEmail, const Json& amount) {
    return {{"sender_name", sender}, {"receiver_email", receiverEmail}, {"amount", amount}};
}

qsizetype rowCount(Player& player, const QString& panel) {
    return player.panel<ListPanel>(panel).rows().size();
}

} // namespace

TEST(Gifts, AGiftReachesASecondAccountOnce) {
    World world;
    Player& sender = world.addPlayer({.loggedIn = true});
    Player& receiver = world.addPlayer({.loggedIn = true});
    sender.tap("giftButton");
    sender.type("receiver", receiver.email);
    // None of these is a positive whole number, so the form must stop them all without a request.
    for (const char* amount : {"", "12a", "0", "-5"}) {
        sender.type("amount", amount);
        sender.tap("sendGift", 0.1);
    }
    EXPECT_TRUE(sender.network.requestsTo("sendgiftapi").empty());
    // One coin more than the opening balance of 10,000.
    sender.type("amount", "10001");
    sender.tap("sendGift");
    EXPECT_EQ(sender.text("refusal"), "Your balance does not allow this gift");

    sender.type("amount", "250");
    // The second tap follows before any time has passed. The balance shows a single gift: 10,000 -
    // 250 = 9,750.
    sender.tap("sendGift", 0);
    sender.tap("sendGift");
    EXPECT_EQ(sender.text("sentDetails"), "Sent 250 to " + receiver.email);
    EXPECT_EQ(sender.text("balance"), "9750");
    sender.screenshot("gift-sent");
    // A tap on the message itself leaves it open; only one beside it, near the window's corner,
    // closes it.
    sender.tap("sentScreen");
    EXPECT_TRUE(sender.find("sentScreen"));
    sender.tapAt({20, 20});
    EXPECT_FALSE(sender.find("sentScreen"));
    expectClosingFreesTheLobby(sender);

    // Opens and closes the panel before the second gift exists, so the two rows below prove that
    // reopening asks the server again.
    receiver.tap("giftButton");
    receiver.tap("close");
    addAccount(world, "Meera Nair", "meera@example.test");
    world.post("sendgiftapi.php", gift("Meera Nair", receiver.email, 1000));
    receiver.tap("giftButton");
    receiver.screenshot("gifts");
    EXPECT_EQ(rowCount(receiver, "giftPanel"), 2);
    receiver.tap("gift0/collect");
    EXPECT_EQ(receiver.text("details"), "Player 1 sent you ₹250");
    // Both gifts are in the balance, 10,000 + 250 + 1,000 = 11,250, though only one was collected.
    // The coins do not wait for the tap on collect.
    EXPECT_EQ(receiver.text("balance"), "11250");
    EXPECT_EQ(world.coinsOf(receiver.code()), 11'250);
    world.expectLedgerBalanced();
}

TEST(Gifts, ARefusedOrderMovesNoCoin) {
    World world;
    const QString sender = addAccount(world, "Asha", "asha@example.test");
    const QString receiver = addAccount(world, "Twin", "one@example.test");
    // A second account named Twin, which also holds as many coins as an int can count. It serves
    // two of the orders below.
    world.setCoins(addAccount(world, "Twin", "full@example.test"), INT_MAX);

    // In turn: a sender name that two accounts share, an unknown sender, an unknown receiver, a
    // gift to oneself, a receiver whose balance would overflow, a negative amount, zero, far more
    // than the sender owns, and a body that is not an object.
    for (const Json& order :
         {gift("Twin", "asha@example.test", 5), gift("Nobody", "one@example.test", 5),
          gift("Asha", "nobody@example.test", 5), gift("Asha", "asha@example.test", 5),
          gift("Asha", "full@example.test", 5), gift("Asha", "one@example.test", -5),
          gift("Asha", "one@example.test", 0), gift("Asha", "one@example.test", 1e12), Json::array()})
        EXPECT_EQ(textAt(world.post("sendgiftapi.php", order).json(), "status"), "error") << order;
    EXPECT_EQ(world.coinsOf(sender), 10'000);
    EXPECT_EQ(world.coinsOf(receiver), 10'000);
    world.expectLedgerBalanced();
}

TEST(Chat, MessagesAreSentOnceAndPolledOnlyWhileThePanelIsOpen) {
    World world;
    world.frameSeconds = 0.05;
    Player& player = world.addPlayer({.loggedIn = true});
    // Counts how often the conversation was asked for, which shows whether polling is running.
    const auto fetches = [&] { return player.network.requestsTo("get_all_messages").size(); };
    player.tap("mailButton");
    player.tap("send");
    EXPECT_TRUE(player.network.requestsTo("message_from_player").empty());

    player.type("message", "Hello! How do I invite a friend to my table?");
    player.network.offline = true;
    // A message that could not be sent leaves no bubble, and its text stays in the field: the next
    // tap sends it without typing it again.
    player.tap("send");
    EXPECT_FALSE(player.find("playerBubble"));
    player.network.offline = false;
    // Two taps with no time between them must send the message once. The row count further down
    // would show a second copy.
    player.tap("send", 0);
    player.tap("send");
    EXPECT_TRUE(player.find("playerBubble"));
    EXPECT_EQ(player.text("message"), "");
    EXPECT_TRUE(world.console.last().contains("How do I invite"));

    world.run(33);
    EXPECT_EQ(fetches(), 4U);
    EXPECT_TRUE(player.find("supportBubble"));
    player.type("message", "Found it, thank you.");
    player.tap("send");
    // Three rows: the first message, the reply from support, and the message just sent.
    EXPECT_EQ(rowCount(player, "mailPanel"), 3);
    player.screenshot("chat");
    expectClosingFreesTheLobby(player);
    // The count of fetches is the same after 20 more seconds, so closing the panel ended the
    // polling.
    world.run(20);
    EXPECT_EQ(fetches(), 4U);

    // Longer than one account may write in a few minutes.
    for (int line = 0; line < 30; ++line)
        world.backend().db.run("INSERT INTO chat_messages (email, sender, message) VALUES (?, 'player', ?)",
                               {player.email, QString("Line %1").arg(line)});
    player.tap("mailButton");
    EXPECT_TRUE(player.sees("Line 29")) << "a long conversation opens at its newest message";
    player.tap("close");

    player.tap("loginButton");
    player.tap("accept");
    EXPECT_EQ(rowCount(player, "mailPanel"), 0) << "the next player must not see this conversation";
}

TEST(Leaderboard, ThePanelAndTheTickerShowTheRealAccountsFromOneRequest) {
    World world;
    // Each account gets 5,130 coins fewer than the one before, from 48,250 down to 17,470. The
    // order is therefore known and all seven stand above a new player's 10,000. The amount also
    // makes each e-mail address unique.
    int coins = 48'250;
    for (const QString name : {"Meera Nair", "Arjun", "Kabir Shah", "Zoya", "Dev Patel", "Ishita", "Rohan"}) {
        world.setCoins(addAccount(world, name, QString("%1@example.test").arg(coins)), coins);
        coins -= 5'130;
    }
    Player& player = world.addPlayer();
    ASSERT_TRUE(world.runUntil([&] { return player.find("winnerCard") != nullptr; }, 6));
    world.run(1);
    player.screenshot("lobby-ticker");
    // The card may show any of the accounts, so the expected amount is looked up by the name on
    // it.
    const auto shown =
        world.backend().db.row("SELECT coins FROM accounts WHERE name = ?", {player.text("winnerName")});
    ASSERT_TRUE(shown);
    EXPECT_EQ(player.text("winAmount"), (*shown)["coins"].toString());
    world.run(4.7);
    EXPECT_FALSE(player.find("winnerCard"));

    player.tap("rankButton");
    player.screenshot("leaderboard");
    EXPECT_EQ(player.text("place1/name"), "Meera Nair");
    EXPECT_EQ(player.text("place2/points"), "43120");
    // The seven accounts and the player's own.
    EXPECT_EQ(rowCount(player, "rank_Panel"), 8);
    // The ticker had already fetched the list, and the panel must use that answer instead of
    // asking again.
    EXPECT_EQ(player.network.requestsTo("fetchusersbycoins").size(), 1U);
    expectClosingFreesTheLobby(player);
}

TEST(Leaderboard, AFailedListCanBeRetriedAndALongOneBuildsOnlyTheRowsInSight) {
    World world;
    Player& player = world.addPlayer();
    player.network.stub("fetchusersbycoins", "", 500);
    // Waits as long as the ticker is given to appear in the test above, so its absence here is due
    // to the failed list.
    player.tap("rankButton", 6);
    EXPECT_FALSE(player.find("winnerCard"));

    Json players = Json::array();
    // Longer than a list in anyone else's message may be: the backend decides how many it ranks.
    for (int place = 0; place < 20'000; ++place)
        players.push_back({{"name", "P" + std::to_string(place)}, {"coins", std::to_string(20'000 - place)}});
    player.network.stub("fetchusersbycoins", toText(players));
    player.tap("retry");
    EXPECT_EQ(rowCount(player, "rank_Panel"), 20'000);
    // The children of a list view's contentItem include the rows it has built. Fewer than 30 for
    // 20,000 entries means that only those near the visible part exist.
    EXPECT_LT(player.find("list")->property("contentItem").value<QQuickItem*>()->childItems().size(), 30);
    QMetaObject::invokeMethod(player.find("list"), "positionViewAtEnd");
    // Places count from 1 and the names from 0, so place 20000 is P19999.
    EXPECT_EQ(player.text("place20000/name"), "P19999");
}

TEST(Sharing, TheWebsiteIsPassedOnAndTheInviteCodeOnlyShown) {
    World world;
    Player& player = world.addPhone({.loggedIn = true});
    player.launch();
    const QString website = world.backend().apiRoot() + "site/home";
    // The address as it must stand inside another link: each colon becomes %3A and each slash %2F.
    const QString escaped = "http%3A%2F%2F127.0.0.1%3A8088%2Fsite%2Fhome";
    world.frameSeconds = 0.05;
    EXPECT_TRUE(world.runUntil([&] { return player.find("referCoin") != nullptr; }, 15));

    player.tap("referButton");
    player.screenshot("refer");
    EXPECT_EQ(player.text("codeText"), "Code :- " + player.code());
    // Goes through the buttons of the refer panel, closes it, and opens the share panel from the
    // menu, so this order must stay.
    for (const char* button : {"copyLink", "whatsappLink", "shareLink", "close", "menuButton", "menuShare"})
        player.tap(button, 1);
    player.screenshot("share");
    for (const char* button : {"whatsapp", "instagram", "moreWays", "website", "capture"})
        player.tap(button);

    EXPECT_EQ(player.device.clipboard, website);
    // One text from shareLink and one from moreWays. Comparing the whole text shows that the
    // invite code is not passed on with it.
    EXPECT_EQ(player.device.sharedTexts, QStringList({website, website}));
    // In the order of the taps: whatsappLink, whatsapp, instagram, website. Only the share panel's
    // links carry the words before the address.
    EXPECT_EQ(player.device.openedUrls,
              QStringList({"whatsapp://send?text=" + escaped,
                           "whatsapp://send?text=Check%20this%20out%3A%20" + escaped,
                           "instagram://share?text=Check%20this%20out%3A%20" + escaped, website}));
    // The picture saved by capture covers the whole window.
    EXPECT_EQ(QImage(player.device.dataFolder() + "/cache/shared img.png").size(), player.window().size());
    expectClosingFreesTheLobby(player);
}

TEST(Garbage, NoAnswerStopsTheLobbyAndMarkupStaysPlainText) {
    const QByteArray markup = "<b>x</b><img src='http://a.test/x.png'>";
    // Each @ is a placeholder for the markup, which thereby lands in every text field a list panel
    // might show.
    QByteArray row = R"({"id":1,"type":"welcome","title":"@","message":"@","name":"@","coins":"@","amount":1,
                        "sendername":"@","date":"@","url":"@","image":"iVBORw0KGgoAAAA"})";
    row.replace("@", markup);
    // Valid JSON with the wrong contents: bare values in place of records, objects where text
    // belongs, an amount no integer can hold, and 300 where a byte value ends at 255.
    const QByteArray wrongTypes =
        R"([7,null,[],{"id":"x","title":{},"name":[],"amount":1e99,"image":{"data":[300]}}])";
    // Wraps a list as the messages and gifts of one object, the form used for the chat and gift
    // routes.
    const auto record = [](const QByteArray& list) {
        return "{\"messages\":" + list + ",\"gifts\":" + list + "}";
    };
    const QByteArray marked = '[' + row + ']';
    // The first of each pair goes to the routes that answer with a bare list, the second to those
    // that answer with an object.
    const std::pair<QByteArray, QByteArray> answers[] = {{"<html>", "\xff\xfe"},
                                                         {"{}", "[]"},
                                                         {"7", record("7")},
                                                         {wrongTypes, record(wrongTypes)},
                                                         {marked, record(marked)}};

    World world;
    world.frameSeconds = 0.1;
    Player& player = world.addPhone({.loggedIn = true});
    for (const auto& [list, wrapped] : answers) {
        for (const char* route :
             {"fetchmessageapi", "notices", "banner_ads", "fetchusersbycoins", "insert.php"})
            player.network.stub(route, list);
        for (const char* route : {"get_all_messages", "getgiftsapi"})
            player.network.stub(route, wrapped);
        // A new launch in each round makes the lobby read the answers stubbed just now.
        player.launch();
        // The same content also arrives over the socket, a path that the stubs do not cover.
        world.backend().sockets.broadcast("notificationimage", parseJson(list));
        for (const char* panel :
             {"NotificationPanel", "NoticePanel", "mailPanel", "rank_Panel", "giftPanel"}) {
            SCOPED_TRACE(panel + (' ' + list.toStdString()));
            player.panel(panel).show();
            world.run(1);
            // Only this round has readable records, and there the tags must appear letter by
            // letter.
            if (list == marked) {
                EXPECT_TRUE(player.sees(markup));
            }
            for (const QQuickItem* item : player.visibleItems())
                if (item->inherits("QQuickText")) {
                    // A Qt Quick Text guesses its format by default and would render tags, even
                    // load the image they name. Every visible text therefore has to ask for plain
                    // text.
                    EXPECT_EQ(item->property("textFormat").toInt(), Qt::PlainText);
                }
            expectClosingFreesTheLobby(player);
        }
    }
}
