/*
 * Plays rummy against bots through the cards on screen and through the table's own functions. The
 * fixture seats one player, and its helpers turn card numbers into taps and drags. A round passes
 * from staking and dealing through play to the result and the banner, and the tests wait for these
 * phases before they look at cards or coins. What is checked throughout is that the entry is taken
 * once, the pot is paid once, and bots follow the same rules as the player.
 */
#include "RummyPlayer.h"
#include "tests/support/Stacking.h"

#include <QQuickItem>

namespace {

struct RummyBotTable : testing::Test {
    World world;
    RummyPlayer user{world, world.addPlayer()};
    Player& phone = user.phone;

    void sitDown() {
        user.joinBots();
        // A failure here ends only this helper, not the test that called it.
        ASSERT_TRUE(user.reaches(Phase::Playing));
    }

    void tapCards(std::initializer_list<int> places) {
        // The numbers name cards in the order they were dealt and stay with them. After card 4 has
        // moved to another group, gripOf(4) still finds it.
        for (const int place : places)
            phone.tapAt(user.gripOf(place));
        world.run(0.4);
    }

    void drag(int place, QPointF to) {
        phone.drag(user.gripOf(place), to);
        world.run(0.4);
    }

    rules::RummyGroups groups() { return user.table().hand().groups(); }
};

/// Plays one round for a user who groups and then passes every turn, and tells all that happened.
QStringList transcript(std::uint64_t seed, const QByteArray& reply) {
    World world(seed);
    world.frameSeconds = 0.1;
    const RummyPlayer user{world, world.addPlayer({.window = false})};
    // Puts `reply` in place of the server's answer of 0. With the same text as reply the message
    // stays as it is, which serves as the reference.
    user.phone.network.tamperMessage = [&reply](const QUrl&, QByteArray& text) {
        text.replace("\"rmbot\",0", reply);
    };
    user.joinBots();
    EXPECT_TRUE(user.reaches(Phase::Playing));
    auto& table = user.phone.panel<RummyBot>("rummybot");
    // A copy, made before anyone draws. The result rows are compared with these dealt hands
    // further down.
    const rules::RummyRound dealt = *table.round();
    user.arrange();

    QStringList seen;
    while (table.phase() == Phase::Playing) {
        user.drawAndDiscard();
        seen << table.property("openFaces").toStringList();
        world.step();
    }
    const rules::RummyRound last = *table.round();
    // The round may end early only because all but one have packed. Otherwise it must have lasted
    // until roundno() reached 3.
    EXPECT_TRUE(last.nonpackplayers().size() == 1 || table.roundno() >= 3) << "a bot declared too early";
    EXPECT_TRUE(user.reaches(Phase::Result));
    const QVariantList rows = table.property("results").toList();
    int mostGroups = 0, winnersGroups = 0;
    for (const int seat : dealt.players()) {
        const QVariantMap row = rows[seat].toMap();
        QStringList shown, held;
        for (const QVariant& group : row["groups"].toList())
            shown << group.toMap()["faces"].toStringList();
        std::ranges::transform(dealt.hand(seat), std::back_inserter(held), faceOf);
        EXPECT_TRUE(std::ranges::is_permutation(shown, held));
        EXPECT_EQ(row["bot"].toBool(), seat > 0);
        // Packed players have no turn index and do not count for the most groups. A winner who had
        // packed would get -1 and so fail the comparison below.
        if (last.turnIndex(seat) >= 0)
            mostGroups = std::max(mostGroups, row["count"].toInt());
        if (row["won"].toBool())
            winnersGroups = last.turnIndex(seat) >= 0 ? row["count"].toInt() : -1;
    }
    EXPECT_EQ(winnersGroups, mostGroups);

    // Leaving before the banner does not lose a pot that is won.
    const int prize = rows[0].toMap()["won"].toBool() ? table.pot() : 0;
    // The user leaves at the result, before the banner. A pot that was won must still arrive, so
    // the expected coins include it.
    table.LeaveGame();
    world.run(1);
    EXPECT_EQ(user.coins(), startingCoins - entry + prize);
    return seen << QString::number(prize);
}

} // namespace

TEST_F(RummyBotTable, IsReachedOfflineByTapsAndPlaysARoundForTheEntry) {
    for (const char* control : {"onlineToggle", "rummyTile", "play0"})
        phone.tap(control);
    world.run(5);
    EXPECT_EQ(user.coins(), startingCoins) << "nothing is taken before the player agrees";
    phone.tap("accept");
    ASSERT_TRUE(user.reaches(Phase::Playing));
    EXPECT_EQ(phone.text("board"), "Your \nTurn");
    EXPECT_EQ(phone.text("balance"), "9950");
    EXPECT_TRUE(phone.find("seat1/botBadge"));
    EXPECT_FALSE(phone.find("seat0/botBadge"));
    EXPECT_FALSE(phone.find("declare"));
    for (QQuickItem* item : phone.visibleItems()) {
        if (item->objectName() == "botBadge") {
            EXPECT_TRUE(stacking::showsOnTop(item)) << "a bot's cards cover its badge";
        }
    }

    phone.tap("rules");
    phone.screenshot("rummy-rules");
    phone.tap("close");
    user.arrange();
    phone.tap("closedPile", 1.2);
    phone.tap("openPile");
    // Thirteen dealt cards and the one from the closed pile. The tap on the open pile came after
    // the draw and added nothing.
    EXPECT_EQ(rules::allCards(groups()).size(), 14) << "a second draw does nothing";
    // Cards are numbered from 0, so this is the fourteenth, the one just drawn.
    tapCards({13});
    phone.screenshot("rummy-bots");
    const int pot = user.table().pot();
    phone.tap("declare");
    user.table().FinishBtn();
    ASSERT_TRUE(user.reaches(Phase::Result));
    EXPECT_TRUE(phone.find("result1/botBadge"));
    phone.screenshot("rummy-result");

    ASSERT_TRUE(user.reaches(Phase::Banner));
    world.run(1.2);
    phone.screenshot("rummy-winner");
    const bool won = phone.text("bannerText") == phone.scene().session.name() + " Win";
    // The banner carries a bot's badge exactly when the player has not won.
    EXPECT_EQ(phone.find("banner/botBadge") == nullptr, won);
    const int coins = startingCoins - entry + (won ? pot : 0);
    ASSERT_TRUE(user.reaches(Phase::Staking));
    // In the staking phase the balance shows the finished round alone. By the time play begins,
    // the next entry has been taken as well.
    EXPECT_EQ(phone.text("balance"), QString::number(coins));
    ASSERT_TRUE(user.reaches(Phase::Playing));
    EXPECT_EQ(user.coins(), coins - entry);
    EXPECT_EQ(phone.network.sentMessages("rmbot").size(), 2);
}

TEST_F(RummyBotTable, CardsAreSelectedGroupedAndDraggedByPointer) {
    sitDown();
    const rules::RummyCards held = groups().front();
    const double rowY = user.gripOf(0).y();
    // The second tap on 9 deselects it, so it lies level again while 4 stands 30 higher. The new
    // group keeps the order of the taps: 4, 2, 7.
    tapCards({4, 2, 7, 9, 9});
    EXPECT_EQ(user.gripOf(4).y(), rowY - 30);
    EXPECT_EQ(user.gripOf(9).y(), rowY);
    phone.tap("group");
    EXPECT_EQ(groups().back(), rules::RummyCards({held[4], held[2], held[7]}));

    // Dropping just left of card 2 puts card 0 between 4 and 2, in a group it did not belong to.
    drag(0, user.gripOf(2) - QPointF(100, 0));
    EXPECT_EQ(groups().back(), rules::RummyCards({held[4], held[0], held[2], held[7]})) << "between groups";
    drag(7, user.gripOf(4));
    EXPECT_EQ(groups().back(), rules::RummyCards({held[7], held[4], held[0], held[2]})) << "within a group";

    const rules::RummyGroups before = groups();
    const QPointF home = user.gripOf(1);
    // Neither drop is a legal move, so the card must return to its old place and the groups stay
    // equal.
    drag(1, {1700, 200});
    drag(1, phone.centreOf("openPile"));
    EXPECT_EQ(groups(), before) << "dropped outside the hand, and on the open pile before the draw";
    EXPECT_EQ(user.gripOf(1), home);

    phone.tap("openPile", 1.2);
    drag(4, phone.centreOf("openPile"));
    // Drawing from the open pile had emptied it, so the discard now lies there alone.
    EXPECT_EQ(user.table().round()->visiblecardpile(), rules::RummyCards({held[4]}));
    EXPECT_EQ(groups().back(), rules::RummyCards({held[7], held[0], held[2]}));
    EXPECT_EQ(phone.text("board"), "......");
    const rules::RummyGroups after = groups();
    drag(1, user.gripOf(0));
    EXPECT_EQ(groups(), after) << "no drag starts in a bot's turn";
}

TEST_F(RummyBotTable, ATimeOutReturnsADraggedCardDrawsOnlyIfNeededAndDiscards) {
    world.frameSeconds = 0.1;
    for (const bool hasDrawn : {false, true}) {
        sitDown();
        RummyTable& table = user.table();
        rules::RummyCards expected = groups().front();
        // The back of the closed pile is the next card to be drawn, whether the player draws it or
        // the time-out does.
        expected.push_back(table.round()->hiddencardpile().back());
        const std::size_t closed = table.round()->hiddencardpile().size();
        if (hasDrawn)
            table.GetCardFromTableBtn(false);
        // The card is left in mid-drag when time runs out. It must come back to its first place,
        // or the comparison of the groups fails.
        table.hand().beginDrag(0);
        table.hand().dragTo(0, 13);
        world.run(1.05);
        EXPECT_EQ(phone.text("timer"), "28");
        world.run(29.2);

        // If the player had drawn, the drawn card at the end is thrown. If the time-out had to
        // draw, it keeps that card and throws the last dealt one, just before it.
        const auto thrown = expected.end() - (hasDrawn ? 1 : 2);
        EXPECT_EQ(table.round()->visiblecardpile().back(), *thrown);
        expected.erase(thrown);
        EXPECT_EQ(groups().front(), expected);
        // One card fewer in both cases: the time-out does not draw again for a player who has
        // drawn.
        EXPECT_EQ(table.round()->hiddencardpile().size(), closed - 1);
        phone.tap("leave");
    }
}

TEST_F(RummyBotTable, APackedUserLosesAndLeavesWhenShortOfTheNextEntry) {
    world.frameSeconds = 0.1;
    // Enough for one entry, after which 10 coins are left. That is too little for the next round.
    world.setCoins(phone.code(), entry + 10);
    sitDown();
    user.arrange();
    phone.tap("pack");
    EXPECT_EQ(phone.text("seat0/seatCaption"), "Packed");
    ASSERT_TRUE(world.runUntil([&] { return !user.isSeated(); }, 120));
    world.run(1);
    EXPECT_EQ(user.coins(), 10);
    EXPECT_TRUE(phone.sees("You need 50 coins"));
}

TEST_F(RummyBotTable, ARefusedEntryIsNotDealtIn) {
    world.setCoins(phone.code(), entry - 1);
    user.joinBots();
    EXPECT_FALSE(user.reaches(Phase::Dealing, 4));
    EXPECT_TRUE(phone.sees("Your entry could not be taken"));
}

TEST_F(RummyBotTable, OutlastsALostRequestASecondReplyAndAFailedProfile) {
    phone.network.stub("getuserprofilewithcodeapi.php", "", 500);
    phone.network.cutChannels();
    world.step();
    sitDown();
    const rules::RummyRound round = *user.table().round();
    // A second reply while the round is running must neither deal again nor charge another entry.
    world.backend().sockets.broadcast("rmbot", 1);
    world.run(3);
    EXPECT_EQ(user.table().round(), round);
    EXPECT_EQ(user.coins(), startingCoins - entry);
    EXPECT_EQ(phone.text("seat0/seatName"), phone.scene().session.name());
    EXPECT_TRUE(phone.find("seat1"));
}

TEST(RummyBots, AreJudgedOnTheirDealWhateverTheServerReplies) {
    // The same seed must give the same open cards and the same prize, whichever reply the server
    // sends.
    for (int seed = 1; seed <= 8; ++seed)
        EXPECT_EQ(transcript(seed, "\"rmbot\",0"), transcript(seed, "\"rmbot\",100")) << "seed " << seed;
}

TEST(RummyBots, WinAboutHalfOfTheTiesAtATableOfTwo) {
    World world;
    const RummyPlayer user{world, world.addPlayer({.window = false})};
    world.frameSeconds = 1;
    user.joinBots();
    int ties = 0, won = 0;
    while (ties < 40) {
        ASSERT_TRUE(user.reaches(Phase::Playing, 120));
        user.arrange();
        user.table().FinishBtn();
        // For the rare hand that may not declare.
        user.table().Pack();
        ASSERT_TRUE(user.reaches(Phase::Result, 300));
        const QVariantList rows = user.table().property("results").toList();
        const QVariantMap own = rows[0].toMap();
        // Only a real tie counts: two seats, the user not packed, and equally many groups on both
        // sides.
        if (rows.size() == 2 && !own["packed"].toBool() && own["count"] == rows[1].toMap()["count"]) {
            ++ties;
            won += own["won"].toBool();
        }
    }
    // A fair choice over 40 ties has a standard deviation of about 3.2, so a margin of 10 is just
    // over three of them.
    EXPECT_NEAR(won, 20, 10);
}

TEST_F(RummyBotTable, EveryEntryAndWinLandsOnceThoughEveryCoinAnswerIsLost) {
    // Replaces the answer and not the request, so the client cannot tell from it whether the coins
    // were booked. A second attempt must not charge or pay twice.
    phone.network.tamperAnswer = [](const HttpRequest& request, HttpResponse& answer) {
        if (request.url.path().contains("updateuserscoinapi"))
            answer = {.status = 502, .body = "<html><h1>502 Bad Gateway</h1></html>"};
    };
    world.frameSeconds = 0.1;
    user.joinBots();
    int expected = startingCoins;
    int rounds = 0, wins = 0;
    // Runs until the user has won once, so that both an entry and a payout are covered.
    while (wins == 0 && rounds < 12) {
        ASSERT_TRUE(user.reaches(Phase::Playing, 120));
        ++rounds;
        expected -= entry;
        user.arrange();
        user.table().FinishBtn();
        user.table().Pack();
        ASSERT_TRUE(user.reaches(Phase::Result, 300));
        const bool won = user.table().property("results").toList()[0].toMap()["won"].toBool();
        wins += won;
        expected += won ? user.table().pot() : 0;
        ASSERT_TRUE(user.reaches(Phase::Banner));
    }
    EXPECT_EQ(wins, 1);
    const QString code = phone.code();
    user.table().LeaveGame();
    // Leaving may come while coin requests are still under way. The ledger is compared only once
    // none is left for this player.
    ASSERT_TRUE(world.runUntil([&] { return !phone.scene().coins.busy(code); }));
    EXPECT_EQ(world.coinsOf(code), expected) << rounds << " rounds";
}
