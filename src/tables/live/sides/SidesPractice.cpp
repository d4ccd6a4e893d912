#include "tables/live/sides/SidesPractice.h"

#include "lobby/kit/BotResources.h"
#include "lobby/sound/SoundManager.h"

SidesPractice::SidesPractice(Services& services, const QString& name, const QString& view, QList<int> chips)
    : Table(services, name, view, Timetypes::None), captions_(seatCount), chips_(std::move(chips)) {}

void SidesPractice::SetCoin(int t) {
    if (!isBetStarted || t < 1 || t > chips_.size())
        return;
    selectedChip_ = t - 1;
    emit changed();
}

void SidesPractice::placeBet(int side) {
    const int value = selectedCoinAmt();
    if (!isBetStarted || value == 0 || side < 0 || side >= stakes_.size() || !payFor(value))
        return;
    stakes_[side] += value;
    services_.sounds.coinAudio.play();
    emit chipsThrown(seatPlace(0), sidePlace(side), value, 1, 1000, 0, true);
    emit changed();
}

void SidesPractice::takeSeats(int botCount) {
    const int firstBot = chips_.isEmpty() ? 0 : 1;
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

void SidesPractice::setAlertText(const QString& text) {
    alertText_ = text;
    emit changed();
}

void SidesPractice::setClock(int value, double fill) {
    clockValue_ = value;
    clockFill_ = fill;
    emit clockChanged();
}

Task SidesPractice::runClock(double seconds) {
    AudioSource& timerSFX = services_.sounds.clockTimer;
    const double endSeconds = clock_.nowSeconds() + seconds;
    for (double left = seconds; left > 0; left = endSeconds - clock_.nowSeconds()) {
        if (!timerSFX.isPlaying())
            timerSFX.play();
        setClock(qRound(left), left / seconds);
        co_await clock_.nextFrame();
    }
    timerSFX.stop();
    setClock(0, 0);
}

void SidesPractice::clearTable() {
    stakes_.fill(0);
    winnerSeats_.clear();
    winSide_ = noSide;
    emit cleared();
    emit changed();
}

QList<QObject*> SidesPractice::playerObjects() {
    QList<QObject*> objects;
    for (Occupant& player : players_)
        objects << &player;
    return objects;
}
