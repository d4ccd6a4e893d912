#include "RummyPlayer.h"
#include "lobby/matchmaking/Matchmaker.h"
#include "tables/rummy/RummyWire.h"
#include "tests/support/InLine.h"
#include "tests/support/LastTwo.h"
#include "tests/support/MasterLost.h"

#include <deque>
#include <numeric>

namespace {

struct RummyOnline : testing::Test {
    RummyOnline() { world.frameSeconds = 0.05; }

    RummyPlayer& arrive() {
        players.push_back({world, world.addPlayer({.window = false})});
        players.back().join();
        world.run(0.3);
        return players.back();
    }

    void deal(int count) {
        while (std::ssize(players) < count)
            arrive();
        ASSERT_TRUE(players[0].reaches(Phase::Playing));
        world.run(0.3);
    }

    /// Each player's coins against the start, once the watcher has seen the banner.
    std::vector<int> gainsAtBannerOf(const RummyPlayer& watcher) {
        EXPECT_TRUE(watcher.reaches(Phase::Banner));
        world.run(1);
        return gains();
    }

    std::vector<int> gains() {
        std::vector<int> gains;
        for (const RummyPlayer& player : players)
            gains.push_back(player.coins() - startingCoins);
        return gains;
    }

    /// The players' account codes, which outlive their apps.
    std::vector<QString> playerCodes() const {
        std::vector<QString> codes;
        for (const RummyPlayer& player : players)
            codes.push_back(player.phone.code());
        return codes;
    }

    void expectTurnOf(int actor) {
        world.run(0.3);
        for (const RummyPlayer& player : players) {
            if (player.table().round()) {
                EXPECT_EQ(player.table().round()->turnHolder(), actor);
            }
        }
    }

    /// The player arranges, the others keep one group and so cannot win, and the player declares.
    void declare(const RummyPlayer& player) {
        player.arrange();
        ASSERT_TRUE(player.table().mayDeclare());
        player.table().FinishBtn();
    }

    World world;
    std::deque<RummyPlayer> players;
};

using Gains = std::vector<int>;

} // namespace

TEST_F(RummyOnline, FourMembersPlayARoundAndTheWinnerTakesEveryEntryOnce) {
    players.push_back({world, world.addPlayer()});
    Player& phone = players[0].phone;
    phone.tap("rummyTile");
    phone.tap("play0");
    deal(4);
    EXPECT_EQ(gains(), Gains(4, -entry));
    EXPECT_EQ(phone.text("pot"), "200");
    EXPECT_EQ(phone.text("seat2/seatName"), players[2].phone.scene().session.name());
    EXPECT_FALSE(phone.find("botBadge"));

    players[0].arrange();
    phone.tap("closedPile", 1.2);
    phone.screenshot("rummy");
    const rules::RummyCard thrown = players[0].table().round()->hand(1)[3];
    phone.tapAt(players[0].gripOf(3));
    phone.tap("discard");
    EXPECT_EQ(players[2].table().round()->visiblecardpile().back(), thrown);
    EXPECT_EQ(
        phone.network
            .sentMessages(R"("SendCardToTable","args":[0,")" + QByteArray::fromStdString(thrown.CardName()))
            .size(),
        1);
    for (int next = 1; next < 4; ++next) {
        expectTurnOf(next + 1);
        players[next].drawAndDiscard();
    }
    expectTurnOf(1);

    phone.tap("declare");
    players[1].forge("getallplayercardgroups", "[]");
    ASSERT_TRUE(players[0].reaches(Phase::Result));
    EXPECT_TRUE(phone.find("result3"));
    EXPECT_EQ(gainsAtBannerOf(players[0]), Gains({150, -50, -50, -50}));
    EXPECT_EQ(phone.text("board"), phone.scene().session.name() + "\n Win");
    players[0].forge("PlayerWon", "[2]");
    deal(4);
    EXPECT_EQ(gains(), Gains({100, -100, -100, -100}));
}

TEST_F(RummyOnline, TheTurnStaysWithItsHolderWhenOthersPackOrLeave) {
    deal(4);
    players[0].drawAndDiscard();
    world.run(0.3);
    players[1].drawAndDiscard();
    world.run(10);
    players[2].table().GetCardFromTableBtn(true);
    players[1].table().Pack();
    expectTurnOf(3);
    players[0].table().LeaveGame();
    expectTurnOf(3);
    EXPECT_TRUE(players[2].table().mayDiscard());
    world.run(20);
    expectTurnOf(4);

    players[3].table().LeaveGame();
    EXPECT_EQ(gainsAtBannerOf(players[1]), Gains({-50, -50, 150, -50})) << "the last player left wins";
}

TEST_F(RummyOnline, WithoutAGroupedHandEveryEntryGoesBackEvenToALeaver) {
    deal(3);
    players[2].table().LeaveGame();
    players[0].phone.scene().rooms.send("getallplayercardgroups", RpcTarget::All);
    EXPECT_EQ(gainsAtBannerOf(players[0]), Gains(3, 0));
}

TEST_F(RummyOnline, ATieGoesToTheHandThatReachedTheMasterLater) {
    deal(2);
    for (const RummyPlayer& player : players) {
        player.table().hand().SelectDeselectCardByClicking(0);
        player.table().hand().SelectDeselectCardByClicking(1);
        player.table().hand().GroupCards();
    }
    players[0].phone.scene().rooms.send("getallplayercardgroups", RpcTarget::All);
    EXPECT_EQ(gainsAtBannerOf(players[0]), Gains({-50, 50}));
}

TEST_F(RummyOnline, ANewcomerWaitsForTheNextDealEvenAsMaster) {
    deal(2);
    const RummyPlayer& newcomer = arrive();
    players[0].drawAndDiscard();
    world.run(10);
    EXPECT_FALSE(newcomer.table().round());

    players[1].table().LeaveGame();
    world.run(1);
    emit players[0].phone.device.pausedChanged(true);
    ASSERT_TRUE(newcomer.reaches(Phase::Playing));
    EXPECT_EQ(gains(), Gains({0, -50, -50})) << "one pot of 100 was paid, and two new entries taken";
}

TEST_F(RummyOnline, ARefusedEntryIsNotDealtInNorCountedInThePot) {
    arrive();
    world.setCoins(arrive().phone.code(), entry - 1);
    deal(3);
    EXPECT_FALSE(players[1].isSeated());
    EXPECT_EQ(players[2].table().round()->players(), std::vector({1, 3}));
    players[0].table().Pack();
    EXPECT_EQ(gainsAtBannerOf(players[0]), Gains({-50, entry - 1 - startingCoins, 50}));
}

TEST_F(RummyOnline, AnEntryStillOnItsWayComesBackAndTheOneLeftIsOfferedTheBots) {
    arrive();
    const RummyPlayer& slow = arrive();
    ASSERT_TRUE(slow.reaches(Phase::Staking));
    slow.phone.network.delaySeconds = [] { return 1.0; };
    world.run(6.5); // The slow debit has landed, and its answer is on its way back.
    EXPECT_EQ(gains(), Gains(2, -entry));
    slow.table().LeaveGame();
    world.run(8);
    EXPECT_EQ(gains(), Gains(2, 0));
    EXPECT_TRUE(players[0].phone.isShown("botOfferPanel"));
}

TEST_F(RummyOnline, ThePotSurvivesTheMasterChangingAndTheWinnerLeaving) {
    deal(3);
    players[2].phone.network.delaySeconds = [] { return 0.5; };
    declare(players[2]);
    ASSERT_TRUE(players[0].reaches(Phase::Result));
    emit players[0].phone.device.pausedChanged(true);
    ASSERT_TRUE(players[1].reaches(Phase::Banner));
    ASSERT_NE(players[2].table().phase(), Phase::Banner) << "the word is still on its way";
    players[2].table().LeaveGame();
    world.run(2);
    EXPECT_EQ(gains(), Gains({-50, -50, 100}));
}

TEST_F(RummyOnline, ASilentMemberIsPackedByTheMasterAndLeavesByItself) {
    deal(3);
    players[1].phone.network.tamperMessage = [](const QUrl&, QByteArray& text) {
        if (text.contains("\"call\""))
            text.clear();
    };
    players[0].drawAndDiscard();
    world.run(46);
    EXPECT_EQ(players[2].table().round()->nonpackplayers(), std::vector({1, 3}));
    EXPECT_TRUE(players[2].table().mayDraw());
    EXPECT_TRUE(world.runUntil([&] { return !players[1].isSeated(); }));
}

TEST_F(RummyOnline, ForgedAndMalformedMessagesAreLoggedAndDropped) {
    deal(3);
    const RummyTable& watcher = players[2].table();
    players[0].table().GetCardFromTableBtn(false);
    world.run(0.3);
    const rules::RummyRound before = *watcher.round();
    const struct {
        int sender;
        const char* name;
        const char* arguments;
    } messages[] = {
        {0, "GetNonPackPlayerList", R"(["[1,1,3]"])"},
        {0, "GetNonPackPlayerList", R"(["[1,2,3,4,5]"])"},
        {0, "GetNonPackPlayerList", R"(["{"])"},
        {0, "GetDeck", R"(["[[5,2],[14,9]]",13])"},
        {0, "GetDeck", R"(["[[5]]",13])"},
        {0, "DistributionAnimation", "[]"},
        {0, "GetCardFromTable", "[0,true]"},
        {0, "SendCardToTable", R"([0,"Joker"])"},
        {0, "PlayerWon", "[9]"},
        {1, "PlayerWon", "[2]"},
        {1, "GetNonPackPlayerList", R"(["[2,3]"])"},
        {1, "GetCardFromTable", "[0,false]"},
        {1, "RemovePackPlayerFrom", R"([1,""])"},
    };
    for (const auto& [sender, name, arguments] : messages) {
        const int dropped = CapturedLog::count("Dropped");
        players[sender].forge(name, arguments);
        EXPECT_EQ(CapturedLog::count("Dropped"), dropped + 2) << name << arguments;
        ASSERT_EQ(watcher.round(), before) << name << arguments;
        ASSERT_EQ(watcher.phase(), Phase::Playing);
    }

    declare(players[2]);
    world.run(0.3);
    players[1].forge("SendPlayerCardsToAll", R"([2,"[[],[\"Club_2\",\"Club_3\",\"Club_4\"]]"])");
    players[1].forge("SendPlayerCardsToAll", R"([2,"[[7]]"])");
    players[1].forge("SendPlayerCardsToAll", R"([3,"[]"])");
    EXPECT_EQ(CapturedLog::count("a malformed hand"), 6);
    EXPECT_EQ(gainsAtBannerOf(players[0]), Gains({-50, -50, 100}));
}

TEST(RummyWire, WritesCompactJson) {
    EXPECT_EQ(RummyWire::rotationText({2, 1, 3}), "[2,1,3]");
    EXPECT_EQ(RummyWire::deckText(cards("Heart_6 Ace")), "[[5,2],[13,1]]");
    EXPECT_EQ(RummyWire::handText({cards("Heart_10 Q"), {}}), R"([["Heart_10","Spade_Q"],[]])");
}

namespace {

/// Whether the request is a debit of this player's coins.
bool isDebit(const HttpRequest& request) {
    return request.url.path().contains("updateuserscoinapi") && request.body.contains("\"debit\"");
}

struct RummyCoins : RummyOnline {
    int sumOfGains() {
        const Gains all = gains();
        return std::accumulate(all.begin(), all.end(), 0);
    }

    /// Runs, for long enough that the apps can reconnect, and then until none has a coin move left to land
    /// or settle.
    bool settles(double limitSeconds = 120) {
        world.run(5);
        return world.runUntil(
            [&] {
                // Any app may owe a move to any of them, as the last to leave does.
                return std::ranges::none_of(players, [this](const RummyPlayer& app) {
                    return std::ranges::any_of(players, [&app](const RummyPlayer& player) {
                        return app.phone.scene().coins.busy(player.phone.code());
                    });
                });
            },
            limitSeconds);
    }
};

} // namespace

/// A lost answer to one entrant's debit, and whether the debit reached the ledger all the same.
struct LostEntryAnswer {
    const char* name;
    std::function<void(MemoryNetwork&)> spoil;
    bool taken;
};

void PrintTo(const LostEntryAnswer& answer, std::ostream* stream) {
    *stream << answer.name;
}

struct RummyLostEntryAnswer : RummyCoins, testing::WithParamInterface<LostEntryAnswer> {};

TEST_P(RummyLostEntryAnswer, IsSettledFromTheBalanceAndTheSumStays) {
    arrive();
    GetParam().spoil(arrive().phone.network);
    const bool taken = GetParam().taken;
    deal(3);
    MemoryNetwork& network = players[1].phone.network;
    network.clearStubs();
    EXPECT_EQ(std::ranges::count_if(network.requestsTo("updateuserscoinapi"), isDebit), 1);
    EXPECT_EQ(players[1].isSeated(), taken);
    EXPECT_EQ(players[0].table().pot(), (taken ? 3 : 2) * entry);
    declare(players[2]);
    ASSERT_TRUE(players[2].reaches(Phase::Banner));
    ASSERT_TRUE(settles());
    EXPECT_EQ(sumOfGains(), 0);
    EXPECT_EQ(gains()[2], (taken ? 2 : 1) * entry);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, RummyLostEntryAnswer,
    testing::Values(LostEntryAnswer{"TakenButAnsweredWithABadGateway",
                                    [](MemoryNetwork& network) {
                                        network.tamperAnswer = [spoilt =
                                                                    false](const HttpRequest& request,
                                                                           HttpResponse& answer) mutable {
                                            if (isDebit(request) && !std::exchange(spoilt, true))
                                                answer = {.status = 502,
                                                          .body = "<html><h1>502 Bad Gateway</h1></html>"};
                                        };
                                    },
                                    true},
                    LostEntryAnswer{"NeverReachingTheLedger",
                                    [](MemoryNetwork& network) {
                                        network.stub("updateuserscoinapi", "<html>Bad Gateway</html>", 502);
                                    },
                                    false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RummyCoins, ARestartedServerEndsTheRoundAndEveryEntryComesBackOnce) {
    deal(3);
    players[0].drawAndDiscard();
    world.stopServer();
    world.run(20);
    world.startServer();
    ASSERT_TRUE(settles());
    EXPECT_EQ(gains(), Gains(3, 0));
    for (RummyPlayer& player : players) {
        EXPECT_FALSE(player.isSeated());
        EXPECT_EQ(player.phone.preferences.text("CoinMoves"), "") << "nothing is left owed";
    }
}

TEST_F(RummyCoins, TheEntryOfAMemberWhoLeftComesBackTooWhenTheServerRestarts) {
    deal(3);
    players[1].table().LeaveGame();
    world.run(1);
    world.stopServer();
    world.run(20);
    world.startServer();
    ASSERT_TRUE(settles());
    world.run(10);
    EXPECT_EQ(gains(), Gains(3, 0));
}

TEST_F(RummyCoins, TheEntryOfALeaverWhoseLeaveDiesComesBackOnceWhenItsRoomEndsWithTheService) {
    for (const bool leaveDies : {true, false}) {
        // Its leave dies on the way, and the service takes it for a drop; or only the answer to it dies.
        SCOPED_TRACE(leaveDies ? "the leave dies with the connection" : "the answer to it dies");
        players.clear();
        deal(3);
        const std::vector<QString> codes = playerCodes();
        MemoryNetwork& link = players[2].phone.network;
        link.delaySeconds = [] { return 0.3; };
        players[2].table().LeaveGame();
        world.run(leaveDies ? 0.1 : 0.45);
        link.offline = true;
        link.cutChannels();
        world.run(1);
        world.restartServer();
        link.delaySeconds = [] { return 0.0; };
        link.offline = false;
        ASSERT_TRUE(settles());
        for (const QString& code : codes)
            EXPECT_EQ(world.coinsOf(code), startingCoins) << "every entry back, once";
        for (RummyPlayer& player : players)
            player.phone.kill();
    }
}

TEST_F(RummyCoins, TheEntryOfOneWhoLeftForGoodComesBackWhenWordOfTheLeaveDiesWithTheOneNextInLine) {
    deal(3);
    const std::vector<QString> codes = playerCodes();
    // The first leaves for good; the second, next in line, is on a slow link and drops with word of it on
    // the way; the third heard both, and counts on the second.
    MemoryNetwork& link = players[1].phone.network;
    link.delaySeconds = [] { return 1.0; };
    players[0].table().LeaveGame();
    world.run(0.5);
    link.offline = true;
    link.cutChannels();
    world.run(1);
    world.restartServer(1, 2);
    link.delaySeconds = [] { return 0.0; };
    link.offline = false;
    ASSERT_TRUE(settles());
    for (const QString& code : codes)
        EXPECT_EQ(world.coinsOf(code), startingCoins) << "every entry back, once";
}

TEST_F(RummyCoins, AMemberWhoseOwnConnectionDropsLeavesItsEntryInThePot) {
    deal(3);
    players[1].phone.network.cutChannels();
    world.run(5);
    EXPECT_FALSE(players[1].isSeated());
    declare(players[2]);
    ASSERT_TRUE(players[0].reaches(Phase::Banner));
    ASSERT_TRUE(settles());
    EXPECT_EQ(gains(), Gains({-entry, -entry, 2 * entry}));
}

TEST_F(RummyCoins, AnOwedRefundOutlivesTheAppWhileTheServerIsAway) {
    deal(3);
    world.stopServer();
    world.run(5);
    players[1].phone.kill();
    EXPECT_NE(players[1].phone.preferences.text("CoinMoves"), "");
    world.run(5);
    world.startServer();
    world.run(5);
    players[1].phone.launch();
    ASSERT_TRUE(settles());
    EXPECT_EQ(gains(), Gains(3, 0));
}

TEST_F(RummyCoins, AWinnerWhoseConnectionDropsAsItsWinIsAnnouncedIsPaidOnce) {
    for (const bool heard : {false, true}) {
        SCOPED_TRACE(heard ? "the winner heard of its win and said so" : "the word was lost");
        players.clear();
        deal(3);
        RummyPlayer& winner = players[2];
        bool announced = false;
        winner.phone.network.tamperMessage = [&announced, heard](const QUrl&, QByteArray& text) {
            announced = announced || text.contains("PlayerWon");
            if (announced && !heard)
                text.clear();
        };
        declare(winner);
        ASSERT_TRUE(world.runUntil([&] { return announced; }));
        // The word arrives, and the winner's answer reaches the room before the connection drops.
        for (int frame = 0; frame < 3; ++frame)
            world.step();
        winner.phone.network.cutChannels();
        winner.phone.network.tamperMessage = {};
        ASSERT_TRUE(settles());
        EXPECT_EQ(gains(), Gains({-entry, -entry, 2 * entry}));
        const auto paidByMaster = [&winner](const HttpRequest& request) {
            return request.body.contains(winner.phone.code().toUtf8()) && request.body.contains("\"credit\"");
        };
        EXPECT_EQ(
            std::ranges::count_if(players[0].phone.network.requestsTo("updateuserscoinapi"), paidByMaster), 0)
            << "the master pays nothing: the winner collects its share itself, from what the room service "
               "tells it when it greets it again";
        for (RummyPlayer& player : players)
            player.phone.kill();
    }
}

TEST_F(RummyCoins, AWinnersShareOwedAcrossARestartOfItsAppIsStillPaidOnce) {
    deal(3);
    RummyPlayer& winner = players[2];
    MemoryNetwork& network = winner.phone.network;
    bool announced = false;
    network.tamperMessage = [&announced](const QUrl&, QByteArray& text) {
        announced = announced || text.contains("PlayerWon");
    };
    declare(winner);
    const QString code = winner.phone.code();
    ASSERT_TRUE(world.runUntil([&] { return announced; }));
    network.offline = true;
    for (int frame = 0; frame < 3; ++frame)
        world.step();
    network.cutChannels();
    network.tamperMessage = {};
    world.run(3);
    EXPECT_EQ(world.coinsOf(code), startingCoins - entry) << "the winner said that it collects its share";

    winner.phone.kill();
    EXPECT_TRUE(winner.phone.preferences.text("CoinMoves").contains("credit"))
        << "its own credit of the share";
    network.offline = false;
    winner.phone.launch();
    ASSERT_TRUE(settles());
    EXPECT_EQ(winner.phone.preferences.text("CoinMoves"), "");
    EXPECT_EQ(world.coinsOf(code), startingCoins + 2 * entry);
}

namespace {

struct RummyLastTwo : RummyCoins, testing::WithParamInterface<LastTwo> {};

} // namespace

TEST_P(RummyLastTwo, LeaveTheEntriesToTheOneThatTheRoomServiceSawGoLast) {
    deal(2);
    if (GetParam().newcomer)
        arrive(); // It waits for the next deal.
    ASSERT_EQ(sumOfGains(), -2 * entry);
    MemoryNetwork& second = players[1].phone.network;
    switch (GetParam().going) {
    case Going::OneFrame:
        players[0].table().LeaveGame();
        players[1].table().LeaveGame();
        break;
    case Going::ApartOnASlowLink:
        for (RummyPlayer& player : players)
            player.phone.network.delaySeconds = [] { return 0.3; };
        players[0].table().LeaveGame();
        world.run(0.2);
        players[1].table().LeaveGame();
        break;
    case Going::LeaveAsTheOtherDrops:
        players[0].table().LeaveGame();
        second.cutChannels();
        break;
    case Going::DropAsTheOtherLeaves:
        players[0].table().LeaveGame();
        world.step();
        second.cutChannels();
        break;
    case Going::DropUnseenAsTheOtherLeaves:
        // As above, but the room service still holds the old connection when the other greets it again.
        players[0].table().LeaveGame();
        world.step();
        second.loseChannels();
        break;
    case Going::KilledBeforeTheAnswerToItsLeave:
        for (RummyPlayer& player : players)
            player.phone.network.delaySeconds = [] { return 0.3; };
        players[0].table().LeaveGame();
        world.run(0.2);
        players[1].table().LeaveGame();
        world.run(0.1);
        players[1].phone.kill();
        break;
    case Going::KilledAsTheOtherLeaves:
        players[0].table().LeaveGame();
        players[1].phone.kill();
        break;
    }
    if (killsTheLast(GetParam().going)) {
        world.run(3);
        players[1].phone.launch();
    }
    ASSERT_TRUE(settles());
    for (RummyPlayer& player : players)
        player.phone.network.delaySeconds = [] { return 0.0; };
    EXPECT_FALSE(players[0].isSeated());
    EXPECT_FALSE(players[1].isSeated());
    EXPECT_EQ(sumOfGains(), 0) << "the entries went somewhere, once";
}

INSTANTIATE_TEST_SUITE_P(Ways, RummyLastTwo, testing::ValuesIn(allWaysOfTheLastTwo()),
                         [](const auto& info) { return nameOf(info.param); });

namespace {

/// Whether the owner who is away was killed and launched again before the restart, or its connection dropped.
struct RummyAwayAtARestart : RummyCoins, testing::WithParamInterface<bool> {};

} // namespace

TEST_P(RummyAwayAtARestart, AnEntryComesBackOnceWhenTheServiceRestartsWhileItsOwnerIsAway) {
    deal(3);
    Player& owner = players[2].phone;
    if (GetParam()) {
        owner.kill();
        world.run(2);
        owner.launch(); // It greets the same service, which still holds the room.
    } else {
        owner.network.offline = true;
        owner.network.cutChannels();
        world.run(2); // The round goes on without it.
    }
    ASSERT_EQ(players[0].table().phase(), Phase::Playing);
    world.restartServer();
    owner.network.offline = false;
    ASSERT_TRUE(settles());
    EXPECT_EQ(gains(), Gains(3, 0));
}

INSTANTIATE_TEST_SUITE_P(Ways, RummyAwayAtARestart, testing::Bool(), [](const auto& info) {
    return info.param ? "KilledAndLaunchedAgainBeforeTheRestart" : "Dropped";
});

TEST_F(RummyCoins, TheEntryOfALeaverComesBackOnceWhenTheServiceRestartsWhileThePlayerOfTheRoundIsAway) {
    enum class Away { LastEntrantWhileANewcomerIsMaster, MasterWhileAnotherEntrantTakesOver };
    for (const Away away :
         {Away::LastEntrantWhileANewcomerIsMaster, Away::MasterWhileAnotherEntrantTakesOver}) {
        SCOPED_TRACE(away == Away::LastEntrantWhileANewcomerIsMaster
                         ? "the last entrant drops while a newcomer is master"
                         : "the master drops and another entrant takes its role on");
        players.clear();
        deal(away == Away::LastEntrantWhileANewcomerIsMaster ? 2 : 3);
        if (away == Away::LastEntrantWhileANewcomerIsMaster)
            arrive(); // It waits for the next deal.
        // By the codes they had, since a scene that is being reloaded has none.
        const std::vector<QString> codes = playerCodes();
        Player* dropping = nullptr;
        if (away == Away::LastEntrantWhileANewcomerIsMaster) {
            players[0].table().LeaveGame(); // Its entry stays in the pot.
            world.run(0.2);
            // The last entrant goes to the background, which hands the role to the newcomer, and its
            // connection drops.
            dropping = &players[1].phone;
            emit dropping->device.pausedChanged(true);
            world.step();
            world.step();
            ASSERT_FALSE(dropping->scene().rooms.isMaster());
        } else {
            players[1].table().LeaveGame(); // Its entry stays in the pot.
            world.run(0.5);
            dropping = &players[0].phone;
        }
        dropping->network.offline = true;
        dropping->network.cutChannels();
        world.run(1);
        world.restartServer();
        dropping->network.offline = false;
        ASSERT_TRUE(settles());
        for (const QString& code : codes)
            EXPECT_EQ(world.coinsOf(code), startingCoins) << "every entry back, once";
        for (RummyPlayer& player : players)
            player.phone.kill();
    }
}

TEST_F(RummyCoins, TheEntryOfALeaverComesBackOnceWhenTheEntrantInLineMissedTheLeaveAndTheServiceRestarts) {
    for (const bool wordOnItsWay : {true, false}) {
        // The one in line loses its link while the word of the leave is still on its way to it, or before
        // the other leaves at all; either way the service saw the leave come as one.
        SCOPED_TRACE(wordOnItsWay ? "the word of the leave dies with the link of the one in line"
                                  : "the one in line is away when the other leaves");
        players.clear();
        deal(3);
        const std::vector<QString> codes = playerCodes();
        MemoryNetwork& inLine = players[0].phone.network;
        const auto cut = [&] {
            inLine.offline = true;
            inLine.cutChannels();
        };
        if (wordOnItsWay) {
            inLine.delaySeconds = [] { return 0.5; };
            players[1].table().LeaveGame(); // Its entry stays in the pot.
            world.run(0.2);
            cut();
        } else {
            cut();
            world.run(0.5);
            players[1].table().LeaveGame();
        }
        world.run(1);
        world.restartServer();
        inLine.delaySeconds = [] { return 0.0; };
        inLine.offline = false;
        ASSERT_TRUE(settles());
        for (const QString& code : codes)
            EXPECT_EQ(world.coinsOf(code), startingCoins) << "every entry back, once";
        for (RummyPlayer& player : players)
            player.phone.kill();
    }
}

TEST_F(RummyCoins, TheEntryOfALeaverComesBackOnceWhenTheEntrantInLineIsKilledAndTheServiceRestarts) {
    for (const InLine way : everyWayInLine) {
        SCOPED_TRACE(describe(way));
        players.clear();
        deal(4);
        killInLine(
            way, world, players[0].phone, players[2].phone,
            [&](int index) { players[index].table().LeaveGame(); },
            [&] { return players[3].table().phase() == Phase::Playing; });
        ASSERT_TRUE(settles());
        EXPECT_EQ(gains(), Gains(4, 0)) << "every entry back, once";
        for (RummyPlayer& player : players)
            player.phone.kill();
    }
}

TEST_F(RummyCoins, ALeaversEntryComesBackOnceWhenTheRoomEndsWithTheServiceAsTheOtherEntrantStillPaysItsOwn) {
    for (const int slowIndex : {1, 0}) {
        SCOPED_TRACE(slowIndex == 0 ? "the master's entry is on its way, and the other leaves"
                                    : "the other's entry is on its way, and the master leaves");
        players.clear();
        arrive();
        arrive();
        const std::vector<QString> codes = playerCodes();
        RummyPlayer& slow = players[slowIndex];
        RummyPlayer& leaver = players[1 - slowIndex];
        // Its link turns slow as the entries are called for: the debit of its own entry is still on its way
        // when the word of the other's has reached its table, and the other leaves for good.
        ASSERT_TRUE(slow.reaches(Phase::Staking));
        slow.phone.network.delaySeconds = [] { return 2.5; };
        ASSERT_TRUE(
            world.runUntil([&] { return !leaver.phone.network.sentMessages("EntryPaid").isEmpty(); }));
        world.run(3);
        ASSERT_EQ(slow.table().phase(), Phase::Staking);
        ASSERT_TRUE(slow.phone.network.sentMessages("EntryPaid").isEmpty());
        leaver.table().LeaveGame();
        world.run(0.5);

        // The room ends with the service before a round is dealt.
        world.restartServer();
        slow.phone.network.delaySeconds = [] { return 0.0; };
        ASSERT_TRUE(settles());
        for (const QString& code : codes)
            EXPECT_EQ(world.coinsOf(code), startingCoins) << "every entry back, once";
        for (RummyPlayer& player : players)
            player.phone.kill();
    }
}

TEST_F(RummyCoins, ALeaversEntryComesBackOnceWhenTheRoomEndsWithTheServiceAsTheWordOfAnotherEntryIsOnItsWay) {
    for (const bool otherDrops : {false, true}) {
        // One entrant is on a slow link as the entries are called for: its own entry lands, and the word of
        // it dies with the service, or reaches the room only after the other's connection dropped. Either
        // way the other never hears of it, while the first who paid leaves for good; both may take
        // themselves for the one in line.
        SCOPED_TRACE(otherDrops ? "the word reaches the room after the other dropped"
                                : "the word dies with the service");
        players.clear();
        RummyPlayer& leaver = arrive();
        RummyPlayer& slow = arrive();
        RummyPlayer& other = arrive();
        const std::vector<QString> codes = playerCodes();
        ASSERT_TRUE(slow.reaches(Phase::Staking));
        slow.phone.network.delaySeconds = [] { return 2.5; };
        ASSERT_TRUE(world.runUntil([&] {
            return !leaver.phone.network.sentMessages("EntryPaid").isEmpty() &&
                   !other.phone.network.sentMessages("EntryPaid").isEmpty();
        }));
        world.run(1);
        leaver.table().LeaveGame();
        world.run(0.5);
        if (otherDrops) {
            other.phone.network.offline = true;
            other.phone.network.cutChannels();
        }
        ASSERT_TRUE(world.runUntil([&] { return !slow.phone.network.sentMessages("EntryPaid").isEmpty(); }));
        world.run(otherDrops ? 3 : 0.5);
        world.restartServer();
        slow.phone.network.delaySeconds = [] { return 0.0; };
        other.phone.network.offline = false;
        ASSERT_TRUE(settles());
        for (const QString& code : codes)
            EXPECT_EQ(world.coinsOf(code), startingCoins) << "every entry back, once";
        for (RummyPlayer& player : players)
            player.phone.kill();
    }
}

TEST_F(RummyCoins,
       AnEntryWhoseWordDiesWithTheOneInLineComesBackOnceWhenItsOwnerLeftAndTheRoomEndsWithTheService) {
    // The other entrant is on a slow link as the first pays its entry and leaves for good; its connection
    // drops with the word of that entry, so it never hears of it, and the room ends with its service while
    // a member that was not dealt in keeps it standing.
    RummyPlayer& leaver = arrive();
    RummyPlayer& inLine = arrive();
    ASSERT_TRUE(inLine.reaches(Phase::Staking));
    inLine.phone.network.delaySeconds = [] { return 1.5; };
    ASSERT_TRUE(world.runUntil([&] { return !leaver.phone.network.sentMessages("EntryPaid").isEmpty(); }));
    world.run(0.2);
    leaver.table().LeaveGame();
    arrive(); // It knows nothing of the round.
    const std::vector<QString> codes = playerCodes();
    inLine.phone.network.offline = true;
    inLine.phone.network.cutChannels();
    world.run(1);
    world.restartServer(1, 2);
    inLine.phone.network.delaySeconds = [] { return 0.0; };
    inLine.phone.network.offline = false;
    ASSERT_TRUE(settles());
    for (const QString& code : codes)
        EXPECT_EQ(world.coinsOf(code), startingCoins) << "every entry back, once";
}

TEST_F(RummyCoins, AnEntryRelayedToTheLastToLeaveAfterItsLeaveWasSentComesBackWithTheOthers) {
    RummyPlayer& first = arrive();
    RummyPlayer& second = arrive();
    ASSERT_TRUE(first.reaches(Phase::Staking));
    // The second's entry goes in first. As the first's word of its own is on its way, the second leaves on a
    // slow link, and then the first leaves too: the service saw the second go last, whose table had stopped
    // listening before the first's entry was passed on to it.
    first.phone.network.delaySeconds = [] { return 0.5; };
    ASSERT_TRUE(world.runUntil([&] { return !second.phone.network.sentMessages("EntryPaid").empty(); }));
    ASSERT_TRUE(world.runUntil([&] { return !first.phone.network.sentMessages("EntryPaid").empty(); }));
    second.phone.network.delaySeconds = [] { return 1.0; };
    second.table().LeaveGame();
    world.run(0.2);
    first.table().LeaveGame();
    ASSERT_TRUE(settles());
    first.phone.network.delaySeconds = second.phone.network.delaySeconds = [] { return 0.0; };
    EXPECT_EQ(gains(), Gains({0, 0})) << "both entries back, once";
}

TEST_F(RummyCoins, AnEntryOnItsWayToTheLastWhenItsConnectionDropsComesBackWithTheOthers) {
    RummyPlayer& first = arrive();
    RummyPlayer& second = arrive();
    ASSERT_TRUE(first.reaches(Phase::Staking));
    // The second's entry goes in first, and its link turns slow. The first pays its entry and leaves, and the
    // second's connection drops with both words still on their way to it: the service saw the first go
    // first, so the second is the last.
    first.phone.network.delaySeconds = [] { return 0.5; };
    ASSERT_TRUE(world.runUntil([&] { return !second.phone.network.sentMessages("EntryPaid").empty(); }));
    second.phone.network.delaySeconds = [] { return 1.0; };
    ASSERT_TRUE(world.runUntil([&] { return !first.phone.network.sentMessages("EntryPaid").empty(); }));
    first.table().LeaveGame();
    world.run(0.7);
    ASSERT_EQ(second.table().phase(), Phase::Staking) << "the first's entry has not reached it";
    second.phone.network.cutChannels();
    first.phone.network.delaySeconds = second.phone.network.delaySeconds = [] { return 0.0; };
    ASSERT_TRUE(settles());
    EXPECT_EQ(gains(), Gains({0, 0})) << "both entries back, once";
}

TEST_F(RummyCoins, AResultThatReachesALeaverBeforeItsLeaveReachesTheRoomIsNotSettledAgainByIt) {
    deal(3);
    RummyPlayer& slow = players[2];
    // Its hand goes to the master, and then it leaves, with its last words held up on its link: the result
    // reaches it after its table stopped listening, and the other two have gone before its leave reaches the
    // room, so the service saw it go last.
    declare(players[0]);
    ASSERT_TRUE(
        world.runUntil([&] { return !slow.phone.network.sentMessages("SendPlayerCardsToAll").empty(); }));
    slow.phone.network.delaySeconds = [asked = 0]() mutable { return asked++ == 0 ? 12.0 : 0.0; };
    slow.table().LeaveGame();
    ASSERT_TRUE(world.runUntil([&] { return !players[0].phone.network.sentMessages("PlayerWon").empty(); }));
    world.run(0.3);
    players[0].table().LeaveGame();
    players[1].table().LeaveGame();
    ASSERT_TRUE(settles());
    EXPECT_EQ(gains(), Gains({2 * entry, -entry, -entry})) << "the winner's share, once";
}

TEST_F(RummyCoins, AWinnerWhoseWordNeverReachesTheMasterIsNotPaidAgainWhenItLeavesARoundLater) {
    deal(3);
    players[0].phone.network.tamperMessage = [](const QUrl&, QByteArray& message) {
        if (message.contains("ShareCollected"))
            message.clear();
    };
    declare(players[2]);
    EXPECT_EQ(gainsAtBannerOf(players[0]), Gains({-entry, -entry, 2 * entry}));
    ASSERT_TRUE(world.runUntil([&] { return players[2].table().phase() == Phase::Staking; }));
    ASSERT_TRUE(players[0].reaches(Phase::Playing));
    players[2].table().LeaveGame(); // Its entry stays in the pot.
    world.run(1);
    declare(players[1]);
    EXPECT_EQ(gainsAtBannerOf(players[0]), Gains({-2 * entry, entry, entry})) << "nobody was paid twice";
}

TEST_F(RummyCoins, AnEntryWhoseWordDiesWithItsConnectionGoesBackToItsOwnerOnce) {
    arrive();
    arrive();
    RummyPlayer& slow = arrive();
    ASSERT_TRUE(slow.reaches(Phase::Staking));
    // Its entry lands, and the word of it is still on its way to the room service when the connection drops.
    slow.phone.network.delaySeconds = [] { return 2.5; };
    ASSERT_TRUE(world.runUntil([&] { return !slow.phone.network.sentMessages("EntryPaid").empty(); }));
    slow.phone.network.cutChannels();
    slow.phone.network.delaySeconds = [] { return 0.0; };

    // The other two are dealt in without it, and play the round out.
    ASSERT_TRUE(players[0].reaches(Phase::Playing));
    EXPECT_EQ(players[0].table().round()->players(), std::vector({1, 2}));
    players[0].table().Pack();
    ASSERT_TRUE(players[0].reaches(Phase::Banner));
    ASSERT_TRUE(settles());
    EXPECT_EQ(gains(), Gains({-entry, entry, 0})) << "its entry back, once";
}

TEST_F(RummyCoins, AnEntryWhoseWordDiesInARoundThatNobodyWinsGoesBackToItsOwnerOnce) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "its app is killed" : "its connection drops");
        players.clear();
        arrive();
        RummyPlayer& slow = arrive();
        ASSERT_TRUE(slow.reaches(Phase::Staking));
        // Its entry lands, and the word of it is still on its way when the connection drops: the master
        // holds the only entry that it heard of, deals nobody in, and says that nobody won.
        slow.phone.network.delaySeconds = [] { return 2.5; };
        ASSERT_TRUE(world.runUntil([&] { return !slow.phone.network.sentMessages("EntryPaid").empty(); }));
        slow.phone.network.offline = true;
        slow.phone.network.cutChannels();
        if (killed)
            slow.phone.kill();
        slow.phone.network.delaySeconds = [] { return 0.0; };
        ASSERT_TRUE(players[0].reaches(Phase::Banner));
        world.run(3);
        slow.phone.network.offline = false;
        if (killed)
            slow.phone.launch();
        ASSERT_TRUE(settles());
        EXPECT_EQ(gains(), Gains({0, 0})) << "each entry back, once";
        for (RummyPlayer& player : players)
            player.phone.kill();
    }
}

TEST_F(RummyCoins, AWinnerThatIsAwayWhenItIsPaidGetsTheEntriesOnceWhetherOrNotTheRoomServiceRestarts) {
    for (const bool restarts : {true, false}) {
        SCOPED_TRACE(restarts ? "the room service restarts before the winner comes back"
                              : "the winner comes back to the same service");
        players.clear();
        deal(3);
        RummyPlayer& winner = players[2];
        const QString code = winner.phone.code();
        // The winner never hears of its win, and its connection drops before it could have collected it.
        winner.phone.network.tamperMessage = [](const QUrl&, QByteArray& text) {
            if (text.contains("PlayerWon"))
                text.clear();
        };
        declare(winner);
        ASSERT_TRUE(players[0].reaches(Phase::Banner));
        winner.phone.network.offline = true;
        winner.phone.network.cutChannels();
        world.run(2);
        EXPECT_EQ(world.coinsOf(code), startingCoins - entry) << "nobody pays for it while it is away";
        if (restarts) {
            world.restartServer();
        }
        winner.phone.network.tamperMessage = {};
        winner.phone.network.offline = false;
        ASSERT_TRUE(settles());
        world.run(10);
        ASSERT_TRUE(settles());
        EXPECT_EQ(world.coinsOf(code), startingCoins + 2 * entry) << "every entry, once";
        // The others may have gone on to another deal.
        EXPECT_EQ(sumOfGains() + players[0].table().pot(), 0);
        for (RummyPlayer& player : players)
            player.phone.kill();
    }
}

TEST_F(RummyCoins, AnEntryOfAPlayerAwayWhileItsPotIsPaidStaysPaidWhenTheServiceRestarts) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "its app is killed" : "its connection drops");
        players.clear();
        deal(3);
        const std::vector<QString> codes = playerCodes();
        Player& away = players[2].phone;
        away.network.offline = true;
        if (killed)
            away.kill();
        else
            away.network.cutChannels();
        world.run(2);
        // The other two play the round out without it, and its entry is in the pot that they settle.
        players[0].table().Pack();
        ASSERT_TRUE(players[0].reaches(Phase::Banner));
        world.run(2);
        world.restartServer();
        away.network.offline = false;
        if (killed)
            away.launch();
        ASSERT_TRUE(settles());
        int sum = players[0].table().pot();
        for (const QString& code : codes)
            sum += world.coinsOf(code) - startingCoins;
        EXPECT_EQ(sum, 0) << "its entry stays in the pot that was settled";
        for (RummyPlayer& player : players)
            player.phone.kill();
    }
}

TEST_F(RummyCoins, AWinnerWhoseAppIsKilledBeforeItHearsOfItsWinCollectsItWhenLaunchedAgain) {
    deal(3);
    const std::vector<QString> codes = playerCodes();
    RummyPlayer& winner = players[2];
    // The word of its win dies on its way to it, with its app.
    bool announced = false;
    winner.phone.network.tamperMessage = [&announced](const QUrl&, QByteArray& text) {
        if (text.contains("PlayerWon")) {
            announced = true;
            text.clear();
        }
    };
    declare(winner);
    ASSERT_TRUE(world.runUntil([&] { return announced; }));
    winner.phone.kill();
    winner.phone.network.tamperMessage = {};
    world.run(3);
    winner.phone.launch();
    ASSERT_TRUE(settles());
    EXPECT_EQ(world.coinsOf(codes[2]), startingCoins + 2 * entry) << "every entry, once";
    int sum = players[0].table().pot();
    for (const QString& code : codes)
        sum += world.coinsOf(code) - startingCoins;
    EXPECT_EQ(sum, 0);
}

TEST_F(RummyCoins, AWinnerThatComesBackAsItsMasterIsLostIsPaidOnce) {
    // As at Teen Patti, with the master's link at four seconds; the seconds count from the master's banner.
    for (const MasterLost& lost : {
             MasterLost{"before the word; the master's connection dies", false, 0.2, 1, 3.2},
             MasterLost{"before the word; the master's app is killed before it hears of the drop", true, 1, 0,
                        3.5},
             MasterLost{"after the word; the master's app is killed", true, 0.2, 5, 3.5},
         }) {
        SCOPED_TRACE(lost.what);
        players.clear();
        deal(2);
        const std::vector<QString> codes = playerCodes();
        Player& master = players[0].phone;
        master.network.delaySeconds = [] { return 4.0; };
        declare(players[1]);
        ASSERT_TRUE(players[0].reaches(Phase::Banner));
        ASSERT_TRUE(loseTheMasterAsTheWinnerComesBack(world, master, players[1].phone, lost));
        if (lost.killed)
            master.launch();
        ASSERT_TRUE(settles());
        world.run(10);
        ASSERT_TRUE(settles());
        EXPECT_EQ(world.coinsOf(codes[1]), startingCoins + entry) << "both entries, once";
        EXPECT_EQ(world.coinsOf(codes[0]), startingCoins - entry);
        for (RummyPlayer& player : players)
            player.phone.kill();
    }
}

TEST_F(RummyCoins, APotPaidOutAsItsMasterLeavesIsPaidOnceWhenTheAppOfTheOtherDiesBeforeItHearsOfIt) {
    for (const int winner : {0, 1}) {
        SCOPED_TRACE(winner == 0 ? "the master wins" : "the other wins");
        players.clear();
        deal(2);
        RummyPlayer& master = players[0];
        RummyPlayer& other = players[1];
        other.phone.network.delaySeconds = [] { return 0.5; };
        declare(players[winner]);
        // The master leaves in the frame that it pays the pot out. The word of the result is on its way to
        // the other when its app dies, and the room service sees the master go first: the other went last of
        // a round that was settled already.
        ASSERT_TRUE(world.runUntil([&] { return master.table().phase() == Phase::Banner; }));
        master.table().LeaveGame();
        world.run(0.2);
        other.phone.kill();
        other.phone.network.delaySeconds = [] { return 0.0; };
        world.run(3);
        other.phone.launch();
        ASSERT_TRUE(settles());
        EXPECT_EQ(gains(), winner == 0 ? Gains({entry, -entry}) : Gains({-entry, entry})) << "the pot, once";
        for (RummyPlayer& player : players)
            player.phone.kill();
    }
}

TEST_F(RummyCoins, AWinnerThatLeavesAfterTheMasterAsTheWordOfItsWinIsOnItsWayCollectsThePotOnce) {
    deal(3);
    RummyPlayer& master = players[0];
    RummyPlayer& winner = players[2];
    winner.phone.network.delaySeconds = [] { return 0.5; };
    declare(winner);
    // The master leaves in the frame that it pays the pot out, and the winner just after: the service passed
    // the result on to the winner before either leave, but it reaches the winner only once its table stopped
    // listening, and the master's leave reaches the room first. So the master is gone when the winner's leave
    // arrives, and the one that stays never owed it anything.
    ASSERT_TRUE(world.runUntil([&] { return master.table().phase() == Phase::Banner; }));
    ASSERT_NE(winner.table().phase(), Phase::Banner) << "the word is still on its way";
    master.table().LeaveGame();
    winner.table().LeaveGame();
    ASSERT_TRUE(settles());
    EXPECT_EQ(gains(), Gains({-entry, -entry, 2 * entry})) << "the pot to its winner, once";
}

TEST_F(RummyCoins, AMasterLeftAloneWhoseWordOfItsOwnWinDiesWithItsConnectionIsPaidItOnce) {
    deal(2);
    RummyPlayer& master = players[0];
    master.arrange();
    players[1].table().LeaveGame();
    // Alone in the room, the master judges the round; in the frame that its table pays it, its connection
    // dies with the word, and nobody of the round is left to announce it again.
    ASSERT_TRUE(world.runUntil([&] { return master.table().phase() == Phase::Banner; }));
    master.phone.network.cutChannels();
    ASSERT_TRUE(settles());
    EXPECT_EQ(gains(), Gains({entry, -entry})) << "the pot to the last of the round, once";
}

TEST_F(RummyCoins, AWinnerAwayWhenTheLastOfItsRoundSettlesItOnLeavingIsPaidThePotOnce) {
    for (const bool backFirst : {true, false}) {
        SCOPED_TRACE(backFirst ? "the winner greets the service again while the leave is on its way"
                               : "the winner greets the service again after the leave has arrived");
        players.clear();
        deal(2);
        RummyPlayer& winner = players[0];
        RummyPlayer& last = players[1];
        const int away = winner.actor();
        winner.arrange();
        last.table().Pack();
        ASSERT_TRUE(last.reaches(Phase::Gathering));
        world.run(1);
        // Before the master can announce its win, its connection drops, and the other leaves as soon as it
        // hears of that: it settles the round alone, and no call tells the room of the result.
        last.phone.network.delaySeconds = [] { return 1.0; };
        winner.phone.network.offline = !backFirst;
        winner.phone.network.cutChannels();
        ASSERT_TRUE(world.runUntil([&] { return !last.phone.scene().rooms.member(away); }));
        last.table().LeaveGame();
        world.run(5);
        winner.phone.network.offline = false;
        ASSERT_TRUE(settles());
        EXPECT_EQ(gains(), Gains({entry, -entry})) << "the pot to the winner, once";
        for (RummyPlayer& player : players)
            player.phone.kill();
    }
}

TEST_F(RummyCoins,
       AnEntryOfAPotWhoseMasterAnnouncedTheResultAsTheServiceStoppedComesBackOnlyIfTheRoomNeverHeardIt) {
    for (const auto& [heard, winner] : {std::pair{false, 2}, {true, 2}, {false, 0}, {true, 0}}) {
        // The master's word of the result is on its slow link as the service stops, or it reached the
        // service, and the answer that says so never reaches the master. The winner is another, or the
        // master.
        SCOPED_TRACE(heard ? "the service passed it on" : "it dies with the service");
        SCOPED_TRACE(winner == 0 ? "the master wins" : "another wins");
        players.clear();
        deal(3);
        const std::vector<QString> codes = playerCodes();
        RummyPlayer& master = players[0];
        players[1].table().LeaveGame(); // For good, its entry in the pot.
        world.run(0.5);
        MemoryNetwork& link = master.phone.network;
        link.delaySeconds = [] { return 1.0; };
        if (heard)
            link.tamperMessage = [](const QUrl&, QByteArray& text) {
                if (text.contains("\"passed\""))
                    text.clear();
            };
        declare(players[winner]);
        ASSERT_TRUE(master.reaches(Phase::Banner));
        if (heard)
            world.run(1.5);
        world.restartServer();
        link.delaySeconds = [] { return 0.0; };
        link.tamperMessage = {};
        ASSERT_TRUE(settles());
        Gains paid(3, -entry);
        paid[winner] = 2 * entry;
        EXPECT_EQ(gains(), heard ? paid : Gains(3, 0))
            << (heard ? "the pot to the winner, once" : "every entry back, once");
        for (RummyPlayer& player : players)
            player.phone.kill();
    }
}

TEST_F(RummyCoins, APotWhoseResultReachedTheRoomIsPaidOnceThoughTheMastersNextCallDiesWithTheService) {
    for (const bool nobodyWins : {false, true}) {
        // The master's word of the result reaches the service at once, and so does the answer that it was
        // passed on; the word that the master collected its own share, sent just after it, is held up on its
        // link until the service has stopped.
        SCOPED_TRACE(nobodyWins ? "nobody wins" : "the master wins");
        players.clear();
        deal(3);
        // The apps in the lobby log in again once the service is back, and know no code meanwhile.
        const std::vector<QString> codes = playerCodes();
        RummyPlayer& master = players[0];
        players[1].table().LeaveGame(); // For good, its entry in the pot.
        world.run(0.5);
        MemoryNetwork& link = master.phone.network;
        link.delaySeconds = [&link, held = false]() mutable {
            if (held || link.sentMessages("ShareCollected").empty())
                return 0.0;
            held = true;
            return 3.0;
        };
        if (nobodyWins)
            master.phone.scene().rooms.send("getallplayercardgroups", RpcTarget::All);
        else
            declare(master);
        ASSERT_TRUE(master.reaches(Phase::Banner));
        world.run(1);
        world.stopServer();
        world.run(1);
        world.startServer();
        link.delaySeconds = [] { return 0.0; };
        ASSERT_TRUE(settles());
        Gains gained;
        for (const QString& code : codes)
            gained.push_back(world.coinsOf(code) - startingCoins);
        EXPECT_EQ(gained, nobodyWins ? Gains(3, 0) : Gains({2 * entry, -entry, -entry}))
            << (nobodyWins ? "every entry back, once" : "the pot to the master, once");
        for (RummyPlayer& player : players)
            player.phone.kill();
    }
}
