/*
 * Seats the occupants, takes the player's bets and clears the winners' marks for the tables with
 * three sides. A derived table decides through `payFor` whether a chip is affordable, and fills
 * the captions and badges by seat.
 */
#include "tables/live/sides/SidesPractice.h"

#include "lobby/kit/BotResources.h"
#include "lobby/sound/SoundManager.h"

SidesPractice::SidesPractice(Services& services, Design design)
    : PracticeTable(services, std::move(design)), captions_(seatCount), winnerBadges_(seatCount, false) {
    // The pointers stay valid because the occupants sit in a fixed array that lives as long as the
    // table.
    for (Occupant& player : players_)
        playerPointers_ << &player;
}

void SidesPractice::placeBet(int side) {
    const int value = selectedCoinAmt();
    // `payFor` comes last because it may take money, which a bet refused by the other checks must
    // not cost.
    if (!isBettingOpen() || value == 0 || side < 0 || side >= positions() || !payFor(value))
        return;
    addBet({side, value});
    services_.sounds.coinAudio.play();
    emit chipsThrown(seatPlace(0), sidePlace(side), value, 1, 1000, 0, true);
    emit changed();
}

void SidesPractice::onOpened() {
    takeSeats(design_.bots);
    PracticeTable::onOpened();
}

void SidesPractice::takeSeats(int botCount) {
    // Without chips the bots start at seat 0; otherwise five bots fill seats 1 to 5.
    const int firstBot = chips().isEmpty() ? 0 : 1;
    if (firstBot > 0) {
        players_[0].actorNumber = 0;
        players_[0].name = services_.session.name();
        players_[0].avatar = QVariant::fromValue(services_.session.avatar());
    }
    QStringList names = BotResources::names();
    QStringList avatars = BotResources::Avatars();
    services_.random.shuffle(names);
    services_.random.shuffle(avatars);
    for (int bot = 0; bot < botCount; ++bot) {
        Occupant& occupant = players_.at(firstBot + bot);
        occupant.bot = true;
        occupant.name = names.value(bot);
        occupant.avatar = avatars.value(bot);
    }
    for (Occupant& occupant : players_)
        emit occupant.changed();
}

void SidesPractice::onReset() {
    winnerBadges_.fill(false);
    winSide_ = noSide;
    emit changed();
}
