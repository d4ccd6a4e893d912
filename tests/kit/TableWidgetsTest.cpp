/*
 * Builds one table widget at a time over the lobby, changes its properties or taps it, and reads
 * back what the player would see. Many checks depend on timing: they look during an animation, or
 * restart it midway, to show that the earlier run does not disturb the later one.
 */
#include "lobby/kit/BotResources.h"
#include "rules/Card.h"
#include "tests/kit/Showcase.h"

#include <QJSValue>

using TableWidgets = Showcase;

TEST_F(TableWidgets, EveryCardHasAPictureThatShowsOnlyOnceItHasTurned) {
    show("PlayingCard { id: card; faceUp: false; face: 'spade_1' }");
    // Gives the name of the first visible card picture, a marker if its progress is not 1, or an
    // empty string if there is none, so a picture that is not ready cannot pass for the right one.
    const auto picture = [this] {
        for (const QQuickItem* item : player.visibleItems())
            if (const QString name = item->property("name").toString(); name.startsWith("cards/"))
                return item->property("progress") == 1 ? name : "not drawn";
        return QString();
    };
    eval("card.faceUp = true");
    // The back still shows 0.1 s into the turn. Once turned, a card changes its face at once: the
    // loop below runs no time between setting and checking.
    world.run(0.1);
    EXPECT_EQ(picture(), "cards/back");
    world.run(0.3);
    for (const rules::Card card : rules::standardDeck()) {
        const QString face = QString::fromStdString(rules::faceName(card));
        eval("card.face = '" + face + "'");
        EXPECT_EQ(picture(), "cards/" + face);
    }
}

TEST_F(TableWidgets, ASeatBadgesBotsAndShowsEveryNameOnOneReadableLine) {
    show("Seat { id: seat; objectName: 'seat'; x: 860; y: 440 }");
    EXPECT_FALSE(player.find("seat"));
    eval("seat.occupant = { present: true, bot: false, name: 'Asha' }");
    EXPECT_FALSE(player.find("seat/botBadge"));

    const QStringList& avatars = BotResources::Avatars();
    ASSERT_FALSE(avatars.isEmpty());
    ASSERT_EQ(BotResources::names().size(), 206);
    // Seats someone and checks that the name keeps to one line of at least 18 pixels; the result
    // tells whether it fits without being cut.
    const auto sitting = [&](const QString& name, bool bot, const QString& avatar) {
        eval(QString("seat.occupant = { present: true, bot: %1, name: '%2', avatar: '%3' }")
                 .arg(bot ? "true" : "false", name, avatar));
        const QQuickItem* label = player.find("seatName");
        const int pixels = label->property("fontInfo").value<QJSValue>().property("pixelSize").toInt();
        EXPECT_EQ(label->property("lineCount").toInt(), 1) << name.toStdString();
        EXPECT_GE(pixels, 18) << name.toStdString();
        return !label->property("truncated").toBool();
    };
    int turn = 0;
    // Only a name of more than 20 characters may be cut. The call stands first in the condition so
    // that its own checks run for the long names too.
    for (const QString& name : BotResources::names())
        EXPECT_TRUE(sitting(name, true, avatars[turn++ % avatars.size()]) || name.size() > 20)
            << name.toStdString();
    EXPECT_TRUE(player.find("seat/botBadge"));
    // The result is ignored here: a person's name may be cut, but it must still keep to one line
    // and a readable size.
    for (const char* name : {"WWWWWWWWWWWWWWWWWWWWWWWW", "Asha", "abhimanyu venkataramanan"})
        sitting(name, false, "");
}

TEST_F(TableWidgets, AResultPopsWithItsSignAndALaterOneGetsItsFullTime) {
    show("WinEffect { id: effect }");
    eval("effect.startEffect(0)");
    EXPECT_EQ(player.text("winAmount"), "+0");
    EXPECT_TRUE(player.find("sparkles"));
    world.run(2);
    eval("effect.startEffect(-1500)");
    EXPECT_EQ(player.text("winAmount"), "-1500");
    EXPECT_FALSE(player.find("sparkles"));
    // This is 4.4 s after the first result began, so an end still timed from that one would
    // already have hidden the second.
    world.run(2.4);
    EXPECT_TRUE(holds("effect.visible"));
    world.run(0.2);
    EXPECT_FALSE(holds("effect.visible"));
}

TEST_F(TableWidgets, TheCountdownShowsADigitASecond) {
    show("CountDownUiAnim { id: countdown }");
    eval("countdown.startCountdown(9)");
    world.run(0.7);
    eval("countdown.startCountdown(3)");
    // Looking 0.1 s after the restart, and then a second apart, keeps each check clear of the
    // moment when the digit changes.
    world.run(0.1);
    for (const char* digit : {"3", "2", "1"}) {
        EXPECT_EQ(player.text("countdownDigit"), digit);
        world.run(1);
    }
    EXPECT_FALSE(holds("countdown.visible"));
    eval("countdown.startCountdown(-1)");
    EXPECT_FALSE(holds("countdown.visible"));
}

TEST_F(TableWidgets, AChipChosenAgainWhileItFallsEndsAtTheUsualHeight) {
    show("CoinSelectAnimation { id: bar; y: 400; onPicked: index => selectedcoin = index }");
    // Height is measured against the coin of 10, which is never chosen here. As y grows downwards,
    // a raised coin gives a positive number.
    const auto rise = [this](const QString& chip) {
        return player.find("chip10/coin")->y() - player.find(chip + "/coin")->y();
    };
    player.tap("chip100", 0.5);
    EXPECT_EQ(rise("chip100"), 30);
    player.tap("chip500", 0.1);
    // The coin of 100 has been falling for only 0.1 s, so it rises again from partway and must
    // still end at 30.
    player.tap("chip100", 0.5);
    EXPECT_EQ(rise("chip100"), 30);
    EXPECT_EQ(rise("chip500"), 0);
    eval("bar.selectedcoin = -1");
    world.run(0.5);
    EXPECT_EQ(rise("chip100"), 0);
}

TEST_F(TableWidgets, ThePlayerListHoldsOnlyRealMembersAndFollowsTheCount) {
    show("Item { x: 1700; y: 900; UsersGroup { id: users; members: ['Asha', '<b>Ravi</b>'] } }");
    EXPECT_EQ(player.text("onlineCount"), "-");
    eval("users.count = 150");
    player.tap("usersButton");
    EXPECT_TRUE(player.sees("<b>Ravi</b>"));
    // 150 online less the two members listed leaves 148. With a count of 2 nothing is left over,
    // and the line goes away.
    EXPECT_TRUE(player.sees("and 148 more"));
    eval("users.count = 2");
    EXPECT_FALSE(player.sees("and 0 more"));
    // The members are still set, yet a count of 0 must leave no name in the list.
    eval("users.count = 0");
    EXPECT_FALSE(player.find("memberName"));
    player.tap("usersList/close");
    EXPECT_FALSE(player.find("usersList"));
}
