/*
 * Plays online Teen Patti between several apps that share one room, and checks what each of them
 * shows, sends and is debited. Tests address players by index, while the game's rounds name them
 * by actor number, and room.actor translates between the two. Most tests wait for a given player's
 * turn, act on that player's own table and read the result from another's, so that the message in
 * between is covered too. Some drop or forge messages to see how the others carry on.
 */
#include "Room.h"
#include "tests/support/CapturedLog.h"

#include <QQuickItem>

using namespace rules::teenpatti;
using GameState = TPManager::GameState;

namespace {

/// The room messages that the player has sent, each as its name and its arguments.
QStringList callsOf(const Player& player) {
    // Each entry is the name followed directly by its JSON arguments, such as NextPlayerTurn[0].
    QStringList calls;
    for (const QByteArray& text : player.network.sentMessages("\"call\""))
        calls << textAt(parseJson(text), "name") + toText(at(parseJson(text), "args"));
    return calls;
}

// True only for a strictly better hand. With equal hands it is false in both directions, so each
// caller's fallback decides whom a tie goes to.
bool beats(Room& room, int first, int second) {
    const Round& round = room.table(first).round();
    return compareHands(*round.handOf(room.actor(first)), *round.handOf(room.actor(second))) > 0;
}

} // namespace

TEST(OnlineTeenPatti, PlayersMeetByTapsAndSettleARoundWithAShow) {
    Room room;
    World& world = room.world;
    for (int index = 0; index < 4; ++index) {
        // Only the first two players have windows and are played by taps; the others join and move
        // through calls.
        Player& player = world.addPlayer({.window = index < 2});
        room.players.push_back(&player);
        if (index < 2) {
            player.tap("teenpattiTile");
            player.tap("play2");
        } else {
            Room::join(player);
            player.scene().tiers.SetTP("10,100,12800");
        }
    }
    Player& first = *room.players[0];
    Player& second = *room.players[1];
    room.awaitTurn(0);
    // Two boots of 100 make the pot. When the first player packs, the second ends with 10000 - 100
    // + 200 = 10100.
    EXPECT_EQ(second.text("pot"), "200");
    EXPECT_FALSE(second.find("pack")) << "only the turn holder has buttons";
    first.tap("pack");
    room.awaitPayOut();
    EXPECT_TRUE(first.text("message").startsWith(second.scene().session.name() + " Win with "));
    EXPECT_EQ(second.text("balance"), "10100");

    room.awaitTurn(0);
    first.tap("nextCoin");
    first.tap("blind2x");
    room.awaitTurn(1);
    EXPECT_EQ(second.text("blind2x"), "Blindx2 - 400");
    // On every screen place0 is the player's own seat, so See must turn these cards and leave the
    // neighbour's face down.
    EXPECT_FALSE(second.find("place0/card0")->property("faceUp").toBool());
    second.tap("see_btn");
    EXPECT_TRUE(second.find("place0/card0")->property("faceUp").toBool());
    EXPECT_FALSE(second.find("place1/card0")->property("faceUp").toBool());
    EXPECT_EQ(second.text("chaal"), "Chaal - 100");
    second.tap("chaal2x");
    room.awaitTurn(2).Blind(1);
    room.awaitTurn(3).Pack();
    room.awaitTurn(0);
    first.tap("see_btn", 1);
    // Four boots of 100 and three stakes of 200: the first player's doubled blind, the second's
    // doubled chaal and the third's blind.
    EXPECT_EQ(first.text("pot"), "1000");
    first.screenshot("teenpatti");

    // The request comes from the player before the turn holder, and the holder answers it.
    second.tap("show", 1);
    EXPECT_TRUE(first.sees("Player 1 Request"));
    first.screenshot("teenpatti-show-request");
    // Worked out before the answer, because the duel packs the loser and the rest of the test
    // depends on who that is.
    const int winner = beats(room, 0, 1) ? 0 : 1;
    first.tap("acceptShow", 1);
    EXPECT_TRUE(first.find("duel") && second.find("duel"));
    first.screenshot("teenpatti-duel");
    // If the acceptor wins, his chaal is played for him and the turn moves on to player 2. If he
    // loses, it goes to player 1, who must still stake.
    room.awaitTurn(winner == 0 ? 2 : 1);
    world.run(0.5);
    EXPECT_EQ(room.table(3).round().unpacked(), (std::vector{room.actor(winner), room.actor(2)}));
    EXPECT_EQ(room.table(3).pot(), winner == 0 ? 1200 : 1000) << "an acceptor who wins plays a chaal";

    // This chaal of 200 brings the pot to 1200, the same as on the other path, so the final sum
    // holds for both winners.
    if (winner == 1)
        second.tap("chaal");
    room.awaitTurn(2).Pack();
    // Read after the winner's last stake, so that the whole pot shows up as the gain.
    const int before = room.coins(winner);
    room.awaitPayOut();
    first.screenshot("teenpatti-winner");
    EXPECT_EQ(room.coins(winner), before + 1200);
}

TEST(OnlineTeenPatti, MessagesKeepTheirWireFormat) {
    Room room;
    room.start(2);
    room.table(0).Chaal(2);
    room.awaitTurn(1).Pack();
    // Actor numbers start at 1, so player 1 appears here as 2, while NextPlayerTurn below counts
    // from 0.
    EXPECT_EQ(callsOf(*room.players[1]).mid(0, 4),
              (QStringList{R"(UpdatePlayerStateText["",2,0])", "UpdateBlindAndChaalAmount[100,100,200]",
                           R"(UpdatePlayerStateText["Blind",2,100])",
                           QString(R"(RemovePackPlayerFrom[2,"%1"])").arg(room.players[1]->code())}));
    const QStringList calls = callsOf(*room.players[0]);
    // The last argument of UpdatePlayerStateText is what the player has staked so far: the boot of
    // 100 and then a chaal of 200 make 300.
    EXPECT_EQ(calls.last(5), (QStringList{"NextPlayerTurn[0]", "UpdateBlindAndChaalAmount[100,200,400]",
                                          R"(UpdatePlayerStateText["Chaal",1,300])", "AnimateCoins[1]",
                                          "NextPlayerTurn[1]"}));
    // Read from the other player's table, so the check also proves that both hold the same cards.
    const Hand hand = *room.table(1).round().handOf(1);
    const Json record = {{"Name", room.players[0]->code()},
                         {"Cards", {cardCode(hand[0]), cardCode(hand[1]), cardCode(hand[2])}},
                         {"HandRanking", 0},
                         {"ActorNumber", 1},
                         {"WinBadgeIndex", 0}};
    const QString deal = calls.filter("SendShuffelCards").value(0).remove("SendShuffelCards");
    // The deal is JSON text inside a JSON argument: the outer parse gives a string, and only
    // parsing that string gives the list of hands.
    EXPECT_EQ(at(parseJson(asText(at(parseJson(deal.toUtf8()), 0)).toUtf8()), 0), record);
}

TEST(OnlineTeenPatti, ClocksPlayChaalsUntilACycleEndsAboveTheLimitAndTheBestHandWins) {
    Room room;
    room.start(2);
    // Fixed before the clocks run; an equal hand goes to player 0.
    const int winner = beats(room, 1, 0) ? 1 : 0;
    const double startSeconds = room.world.clock.nowSeconds();
    ASSERT_TRUE(room.world.runUntil([&] { return room.table(0).state() == GameState::GameComplete; }, 120));
    // The boots make 200 and each cycle of two chaals adds 200. After four cycles the pot is
    // exactly 1000 and the fifth takes it to 1200, which makes ten turns that run to the end of
    // their clock.
    EXPECT_NEAR(room.world.clock.nowSeconds() - startSeconds, 103, 3) << "a pot of exactly 1000 plays on";
    room.awaitPayOut();
    // Each player has staked 600 of the 1200, so the winner gains 600 and the other loses as much.
    EXPECT_EQ(room.coins(winner), 10600);
    EXPECT_EQ(room.coins(1 - winner), 9400);
}

TEST(OnlineTeenPatti, TheTurnStaysWithItsHolderAndANewcomerWaitsForTheNextDeal) {
    Room room;
    room.start(3);
    room.table(0).Blind(1);
    room.awaitTurn(1).Blind(1);
    room.awaitTurn(2);
    room.add();
    // Player 1 leaves while it is player 2's turn. The list of players gets shorter, and the turn
    // must still belong to the same actor afterwards.
    room.table(1).LeaveGame();
    room.world.run(1);
    EXPECT_EQ(room.table(0).round().turn(), room.actor(2));
    room.awaitTurn(2).Blind(1);
    room.awaitTurn(0).Blind(1);
    room.awaitTurn(2).Pack();
    room.awaitPayOut();
    // Three boots and four blinds make 700. Player 0 put in 300 of it and ends with 10400, while
    // the newcomer has paid nothing yet.
    EXPECT_EQ(room.coins(0), 10400);
    EXPECT_EQ(room.coins(3), 10000);
    room.awaitTurn(0).Blind(1);
    room.awaitTurn(2).LeaveGame();
    room.awaitTurn(3);
    // The second deal takes the newcomer's first boot of 100.
    EXPECT_EQ(room.coins(3), 9900);
}

TEST(OnlineTeenPatti, AWinnerWhoLeavesDuringTheShowDownIsPaidFirstAndTheLastPlayerIsOfferedBots) {
    Room room;
    room.start(2);
    room.table(0).Pack();
    // Long enough for the pack to arrive, but the winner leaves before the showdown is over.
    room.world.run(1);
    room.table(1).LeaveGame();
    ASSERT_TRUE(room.world.runUntil([&] { return room.players[0]->isShown("botOfferPanel"); }, 8));
    room.world.run(1);
    // The pot of two boots still reaches the one who left: 10000 - 100 + 200.
    EXPECT_EQ(room.coins(1), 10100);
    EXPECT_EQ(room.coins(0), 9900);
}

TEST(OnlineTeenPatti, ARefusedDebitIsNoStakeAndASilentPlayerIsPacked) {
    Room room;
    room.start(4);
    room.table(0).Blind(1);
    // The app of player 1 is not told, so it tries a blind of 100 that the server must refuse.
    room.world.setCoins(room.players[1]->code(), 50);
    // Emptying every message cuts player 2 off without closing the connection, so his turn can end
    // only by its clock.
    room.players[2]->network.tamperMessage = [](const QUrl&, QByteArray& message) { message.clear(); };
    room.awaitTurn(1).Blind(1);
    room.awaitTurn(3);
    EXPECT_FALSE(room.players[1]->isShown("TeenPattiPanel"));
    EXPECT_EQ(room.coins(1), 50);
    // Four boots and player 0's blind. The refused blind must not be counted, on another player's
    // table either.
    EXPECT_EQ(room.table(3).pot(), 500);
    EXPECT_EQ(room.table(3).round().unpacked(), (std::vector{room.actor(0), room.actor(3)}));
}

TEST(OnlineTeenPatti, NobodyWaitsForEverForASilentMaster) {
    Room room;
    room.start(2);
    room.players[1]->network.tamperMessage = [](const QUrl&, QByteArray& message) {
        // Only room calls are emptied. The connection itself stays up, so the player has to notice
        // the silence by the missing calls.
        if (message.contains("\"call\""))
            message.clear();
    };
    // Still at the table after 50 seconds and gone after 65, so the patience of the app ends
    // somewhere between the two.
    room.world.run(50);
    EXPECT_TRUE(room.players[1]->isShown("TeenPattiPanel"));
    room.world.run(15);
    EXPECT_FALSE(room.players[1]->isShown("TeenPattiPanel"));
    EXPECT_EQ(room.coins(1), 9900) << "the pot may have been paid meanwhile, so no stake comes back";
}

TEST(OnlineTeenPatti, AShowNeedsASeenTurnHolderAndLapsesUnanswered) {
    Room room;
    room.start(2);
    room.table(0).See();
    room.table(0).Chaal(1);
    TPManager& holder = room.awaitTurn(1);
    // The holder has not looked at his cards yet, so this request must not reach him.
    room.table(0).SendShowRequest();
    room.world.run(1);
    EXPECT_EQ(holder.request(), "");
    holder.See();
    room.table(0).SendShowRequest();
    room.world.run(3);
    EXPECT_EQ(holder.request(), "Player 1 Request");
    room.world.run(1);
    // The request was still open after three seconds and has lapsed after four. This late answer
    // must change nothing: both hands stay in and the holder keeps his turn.
    holder.AcceptShowReqBtn();
    room.world.run(3);
    EXPECT_TRUE(holder.canAct());
    EXPECT_EQ(holder.round().unpacked().size(), 2u);
}

TEST(OnlineTeenPatti, BadMessagesAreLoggedAndDropped) {
    Room room;
    room.start(2);
    // The first number is the index of the sending player. Some calls are malformed or out of
    // range, such as a turn of 99 among two players; others are well formed but not this sender's
    // to make, such as a payout announced by player 1.
    const std::tuple<int, const char*, const char*> messages[] = {
        {1, "NoSuchCall", "[]"},
        {1, "AddWiningMoneytoServer", "[1,5000]"},
        {1, "Init", "[]"},
        {1, "GetNonPackPlayerList", R"(["[2]"])"},
        {1, "RemovePackPlayerFrom", R"([1,"x"])"},
        {1, "NextPlayerTurn", R"(["1"])"},
        {1, "UpdatePlayerStateText", R"(["Pack",1,0])"},
        {1, "UpdatePlayerStateText", R"(["Chaal",2,2147483647])"},
        {1, "UpdateBlindAndChaalAmount", "[-1,100,0]"},
        {1, "UpdateBlindAndChaalAmount", "[100,900,0]"},
        {1, "AnimateCoins", "[9]"},
        {1, "ReceiveShowRequest", R"([7,2,"[]"])"},
        {1, "RemotPlayerAcceptsRequest", R"([1,2,"[]"])"},
        {0, "NextPlayerTurn", "[-1]"},
        {0, "NextPlayerTurn", "[99]"},
        {0, "Deals", "[5]"},
        {0, "CoinsWithAnim", "[]"},
        {0, "GetNonPackPlayerList", R"(["[1,1]"])"},
        {0, "SendShuffelCards", R"(["[{\"ActorNumber\":2,\"Cards\":[\"Heart_1\"]}]"])"},
        {0, "AddWiningMoneytoServer", "[2,-5]"},
        {0, "ShowWinnerCoinsAnim", "[9]"},
    };
    for (const auto& [sender, name, arguments] : messages) {
        const QString line = QString("Dropped room message ") + name;
        const int before = CapturedLog::count(line);
        room.players[sender]->scene().rooms.send(name, RpcTarget::Others, parseJson(arguments));
        room.world.run(0.25);
        // Exactly one more line is expected, as the room has a single receiver for each message.
        EXPECT_EQ(CapturedLog::count(line), before + 1) << name << arguments;
    }
    EXPECT_EQ(room.table(0).property("chaal").toInt(), 100) << "only the turn holder raises the stakes";
    room.table(0).Pack();
    room.awaitPayOut();
    // Repeats the payout with the right winner and the right sum. Only the fact that the pot has
    // already been paid can stop it.
    room.players[0]->scene().rooms.send("AddWiningMoneytoServer", RpcTarget::Others, Json::array({2, 200}));
    room.world.run(1);
    EXPECT_EQ(room.coins(0), 9900);
    EXPECT_EQ(room.coins(1), 10100) << "a pot is paid once";
}

TEST(OnlineTeenPatti, TheSecondTapOfADoubleTapOnSeeStakesNothing) {
    Room room;
    Player& first = room.world.addPlayer();
    room.players.push_back(&first);
    first.tap("teenpattiTile");
    first.tap("play2");
    room.add();
    room.awaitTurn(0);
    room.world.run(1);
    const auto bounds = [&first](const char* name) {
        const QQuickItem* item = first.find(name);
        return item->mapRectToScene(item->boundingRect());
    };
    const QRectF see = bounds("see_btn");
    // Only 0.15 seconds pass before the next tap, as in a quick double tap, while Chaal is already
    // taking the place of See.
    first.tap("see_btn", 0.15);
    // Where the finger lands again: on See as it was, and on Chaal as it is now.
    const QRectF both = see & bounds("chaal");
    // If the two buttons shared no area, the second tap would miss Chaal and the test would prove
    // nothing.
    ASSERT_FALSE(both.isEmpty());
    first.tapAt(both.center());
    room.world.run(1);
    EXPECT_TRUE(room.table(0).hasSeen());
    EXPECT_TRUE(room.table(0).canAct()) << "the turn is still the player's";
    // Still the two boots of 100. The later, deliberate tap on Chaal adds 100 and makes 300.
    EXPECT_EQ(room.table(1).pot(), 200);
    first.tap("chaal");
    room.world.run(1);
    EXPECT_EQ(room.table(1).pot(), 300) << "a button that has settled takes its tap";
}
