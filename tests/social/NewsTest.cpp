/*
 * Covers what the server tells the lobby: pushed notifications, notices, banners, links and game
 * settings. Most tests stub a route or stop the network, launch the player, and then read counts,
 * texts and pictures from the scene. Plain one-colour pictures serve as marks, so a single pixel
 * tells which picture is on show. The failure tests bring the server back without a new launch, to
 * see that the lobby recovers by itself.
 */
#include "server/lobby/News.h"
#include "lobby/social/Billboard.h"
#include "lobby/social/FetchNotifications.h"
#include "tests/social/Taps.h"

#include <random>

namespace {

QByteArray png(QSize size, QColor colour = Qt::red) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return Sprite(image).encoded("png");
}

// Reads only the top left pixel, which is enough for a picture of one colour. A missing image
// gives an invalid colour, which equals none of the expected ones.
QColor colourOf(Player& player, const QString& item) {
    const QImage image = player.find(item)->property("source").value<Sprite>().image();
    return image.isNull() ? QColor() : image.pixelColor(0, 0);
}

// Announces on the server, then lets 0.2 seconds pass for the message to reach the players. A
// failed ASSERT leaves only this helper, and the calling test goes on.
void push(World& world, const QString& title) {
    ASSERT_TRUE(world.server->news().announce(title, "Hello"));
    world.run(0.2);
}

qsizetype notificationCount(Player& player) {
    return player.panel<ListPanel>("NotificationPanel").rows().size();
}

} // namespace

TEST(Notifications, TheBadgeCountsAndTheBellSwingsUntilThePanelIsOpened) {
    World world;
    Player& player = world.addPlayer();
    int swings = 0;
    QObject::connect(&player.panel<FetchNotifications>("NotificationPanel"), &FetchNotifications::swung,
                     [&swings] { ++swings; });
    EXPECT_EQ(player.text("unseenCount"), "3");
    push(world, "Tournament");
    world.backend().sockets.broadcast("notificationimage",
                                      {{"success", "false"}, {"data", {{"title", "Hidden"}}}});
    world.run(4.5);
    // The badge counts both messages, 3 + 2 = 5, while the list takes only the one that was not
    // marked as unsuccessful, 3 + 1 = 4.
    EXPECT_EQ(player.text("unseenCount"), "5");
    EXPECT_EQ(notificationCount(player), 4);
    EXPECT_EQ(swings, 2);

    player.tap("notificationButton");
    player.screenshot("notifications");
    const QQuickItem* picture = player.find("picture");
    // The picture must keep its own proportions, about 3.89 to 1, whatever width the list gives
    // it.
    EXPECT_NEAR(picture->width() / picture->height(), 1012.0 / 260, 0.02);
    // With the panel open a new message gets its row but counts as seen, so no badge is left after
    // closing.
    push(world, "Seen at once");
    EXPECT_EQ(notificationCount(player), 5);
    expectClosingFreesTheLobby(player);
    world.run(3);
    EXPECT_FALSE(player.find("unseenCount"));
    // Three more seconds have passed without a swing, so opening the panel stopped the bell.
    EXPECT_EQ(swings, 2);
}

TEST(Notifications, TheFeedWaitsQuietlyForTheSocketAndStopsAtATable) {
    World world;
    Player& player = world.addPhone({.window = false});
    player.network.offline = true;
    player.launch();
    // Waiting for the socket is reported once and not in every frame.
    EXPECT_EQ(CapturedLog::count("Socket Not Connected or NULL"), 1);
    player.network.offline = false;
    ASSERT_TRUE(world.runUntil([&] { return player.scene().sockets.socket.isConnected(); }));
    // One more frame after the connection, before the message is pushed.
    world.step();
    push(world, "Heard");
    // The stored notifications could not be fetched while offline, so the pushed one is the only
    // row.
    EXPECT_EQ(notificationCount(player), 1);

    // Leaving for a table ends the feed, so the next message adds no row although the socket may
    // still be connected.
    player.scene().ui.makeWayFor(player.panel("exitPanel"));
    push(world, "Missed");
    EXPECT_EQ(notificationCount(player), 1);
    EXPECT_FALSE(player.isShown("billboardPanel"));

    player.scene().ui.ReloadCurrentScene();
    world.run(1);
    push(world, "Heard once by the new scene");
    // The new scene lists the 3 notifications of the start, the two pushed before, and this one: 3
    // + 2 + 1 = 6. A listener left over from the old scene would make it more.
    EXPECT_EQ(notificationCount(player), 6);
}

TEST(NoticeBoard, EachTabListsItsNoticesAndShowsTheSelectedPicture) {
    World world;
    Player& player = world.addPlayer();
    const auto open = [&] {
        player.tap("menuButton");
        player.tap("menuNotices");
    };
    open();
    player.screenshot("notice-board");

    player.launch();
    player.network.stub("notices", R"([{"id":1,"title":"A","type":"welcome"},{"id":2,"title":"B","type":"x"},
                                       {"id":3,"title":"C","type":"welcome"}])");
    // Gives notices 1 and 2 a picture of their own colour by path. Notice 3 is not in the map, so
    // its answer stays as it was.
    player.network.tamperAnswer = [](const HttpRequest& request, HttpResponse& answer) {
        const std::map<QString, QColor> colours = {{"/notices/1/image", Qt::red},
                                                   {"/notices/2/image", Qt::blue}};
        if (const auto found = colours.find(request.url.path()); found != colours.end())
            answer.body = png({4, 2}, found->second);
    };
    open();
    // The item names follow the place in the whole answer, not in the tab: B, of another type,
    // sits at place 1 and is absent here.
    EXPECT_TRUE(player.find("notice0") && player.find("notice2") && !player.find("notice1"));
    EXPECT_EQ(colourOf(player, "poster"), Qt::red);
    player.tap("notice2");
    EXPECT_FALSE(player.find("poster")) << "a broken picture must not leave another notice's on show";
    player.tap("noticeTab");
    EXPECT_EQ(colourOf(player, "poster"), Qt::blue);
    expectClosingFreesTheLobby(player);

    // Counted before the panel opens again: the second opening must use the notices already held
    // and start on the first tab.
    const std::size_t requests = player.network.requestsTo("notices").size();
    open();
    EXPECT_EQ(colourOf(player, "poster"), Qt::red);
    EXPECT_EQ(player.network.requestsTo("notices").size(), requests);
}

TEST(Banners, ALongDragThrowsTheCardAShortOneSpringsBackAndATapOpensTheLink) {
    World world;
    Player& player = world.addPhone();
    const QByteArray green = png({4, 4}, Qt::green);
    // One picture that cannot be read, one sent as a list of byte values, and one as Base64 text.
    // The unreadable one keeps its card and its link.
    const Json banners = Json::array(
        {{{"image", {{"data", "not a picture"}}}, {"url", "https://a.test"}},
         {{"image", {{"data", std::vector<uchar>(green.begin(), green.end())}}}, {"url", "https://b.test"}},
         {{"image", {{"data", png({4, 4}, Qt::blue).toBase64().toStdString()}}}, {"url", "https://c.test"}}});
    player.network.stub("banner_ads", toText(banners));
    player.launch();
    const QPointF centre = player.centreOf("frontCard");
    const auto dragBy = [&](double distance) { player.drag(centre, centre + QPointF(distance, 0)); };

    // One unit short of the 120 that throws the card, so it springs back. Meanwhile the card
    // behind has grown a little.
    dragBy(119);
    EXPECT_GT(player.find("behindCard")->scale(), 0.95);
    world.run(0.3);
    EXPECT_EQ(player.centreOf("frontCard"), centre);
    EXPECT_EQ(colourOf(player, "frontCard"), Qt::green);
    EXPECT_EQ(colourOf(player, "behindCard"), Qt::blue);

    // The front starts at the second banner, b. The throws bring up c, then a, then b again,
    // whichever way they go, and the tap after each throw opens that card's link.
    for (const double distance : {120, -120, 300}) {
        dragBy(distance);
        world.run(0.9);
        // After 0.9 seconds the card is about 700 to the side it was dragged to, and 0.3 seconds
        // later it is gone.
        EXPECT_NEAR(player.centreOf("thrownCard").x() - centre.x(), distance > 0 ? 700 : -700, 15);
        world.run(0.3);
        EXPECT_FALSE(player.find("thrownCard"));
        player.tap("frontCard");
    }
    EXPECT_EQ(player.device.openedUrls, QStringList({"https://c.test", "https://a.test", "https://b.test"}));
}

// A backend may send a picture as the list of its byte values, and real banners are hundreds of kilobytes:
// far more elements than anyone else's message may hold.
TEST(Banners, APictureOfSomeHundredKilobytesSentAsItsByteValuesShowsOnTheFrontCard) {
    World world;
    Player& player = world.addPhone();
    // Noise hardly compresses: 420 x 280 pixels of 3 bytes are 352,800 bytes, so the PNG stays
    // above the 300,000 asked for below.
    QImage noise(420, 280, QImage::Format_RGB32);
    // A fixed seed gives the same picture in every run.
    std::mt19937 random(36);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, static_cast<QRgb>(random()) | 0xff000000);
    const QByteArray file = Sprite(noise).encoded("png");
    ASSERT_GT(file.size(), 300'000);
    const Json banners = Json::array(
        {{{"image", {{"data", png({4, 4}, Qt::blue).toBase64().toStdString()}}}, {"url", "https://a.test"}},
         {{"image", {{"data", std::vector<uchar>(file.begin(), file.end())}}}, {"url", "https://b.test"}}});
    player.network.stub("banner_ads", toText(banners));
    player.launch();
    const auto* carousel = player.panel("billboardPanel").property("banners").value<QObject*>();
    ASSERT_EQ(carousel->property("cardCount").toInt(), 2);
    const QImage shown = player.find("frontCard")->property("source").value<Sprite>().image();
    // PNG loses nothing, so after conversion to the same format the pixels must match exactly.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), noise);
    EXPECT_EQ(colourOf(player, "behindCard"), Qt::blue);
    player.tap("frontCard");
    EXPECT_EQ(player.device.openedUrls, QStringList({"https://b.test"}));
}

TEST(Site, EveryLinkOfTheServerLeadsToAPage) {
    World world;
    const Json urls = at(world.post("app_urls.php", {{"action", "fetch_urls"}}).json(), "urls");
    EXPECT_EQ(urls.size(), 8U);
    QStringList links;
    for (const Json& url : urls)
        links << asText(url);
    // Banner links are tested together with the server's own list, as a player can open both.
    for (const Json& banner : world.get("banner_ads").json())
        links << textAt(banner, "url");
    for (const QString& link : links)
        EXPECT_EQ(world.open(link).status, 200) << link.toStdString();
    EXPECT_EQ(world.get("notices/0/image").status, 404);
}

TEST(GameLogic, TheSettingsAreStoredFromAnyReadableAnswer) {
    World world;
    Player& player = world.addPhone();
    player.network.offline = true;
    player.launch();
    EXPECT_TRUE(player.text("alertText").startsWith("Sorry!!Network Failure...!!!:"));
    player.network.offline = false;
    // No new launch here: the lobby must become usable by itself once the network is back.
    ASSERT_TRUE(world.runUntil([&] { return player.scene().ui.isLobbyInteractable(); }));

    player.network.stub("insert.php", "no record here");
    // A tap on the alert asks again. An answer without a record clears the alert but leaves the
    // stored setting as it is.
    player.tap("alertText");
    EXPECT_FALSE(player.sees("Sorry!!"));
    EXPECT_EQ(player.preferences.text("SetTd"), "tiger");

    player.network.stub("insert.php",
                        R"(Warning: {"andar_bahar":"a","seven_updown":"u","tiger_vs_dragon":"t"})", 500);
    player.launch();
    // The record is found behind the leading text and despite status 500. Read in the order Td,
    // Ab, Ud, its values t, a and u make "tau".
    EXPECT_EQ(player.preferences.text("SetTd") + player.preferences.text("SetAb") +
                  player.preferences.text("SetUd"),
              "tau");
}

TEST(Banners, AFailureThatHasPassedLeavesTheLobbyOnceTheServerAnswers) {
    World world;
    Player& player = world.addPlayer();
    world.stopServer();
    player.launch();
    Panel& leaderboard = player.panel("rank_Panel");
    // Asks for the list while the server is down, so that the leaderboard too has a failure to
    // recover from.
    player.panel<ListPanel>("rank_Panel").Fetch();
    world.run(1);
    const auto* banners = player.panel("billboardPanel").property("banners").value<QObject*>();
    EXPECT_TRUE(player.text("alertText").startsWith("Sorry!!Network Failure...!!!:"));
    EXPECT_EQ(banners->property("cardCount").toInt(), 0);
    EXPECT_EQ(leaderboard.property("status"), "failed");
    player.screenshot("server-away");

    world.startServer();
    // Nothing is tapped or launched in these 7 seconds, so the alert, the banners and the
    // leaderboard must recover through their own retries.
    world.run(7);
    EXPECT_EQ(player.text("alertText"), "Fair deals  ·  Labelled bots  ·  Test coins");
    EXPECT_EQ(banners->property("cardCount").toInt(), 3);
    EXPECT_EQ(leaderboard.property("status"), "ready");
}
