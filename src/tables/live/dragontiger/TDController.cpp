#include "tables/live/dragontiger/TDController.h"

#include "lobby/sound/SoundManager.h"
#include "rules/CardNumbers.h"
#include "rules/DragonTiger.h"
#include "rules/LiveBets.h"

using namespace rules::dragontiger;

TDController::TDController(Services& services)
    : SidesPractice(services, "dragonTigerPractice", "Live/DragonTigerPracticeView", {10, 25, 50, 100, 500}) {
}

void TDController::onOpened() {
    takeSeats(0);
    ResetGame();
    setAlertText("Please Wait betting will start soon.");
    scope_.start(play());
}

Task TDController::play() {
    co_await clock_.seconds(5);
    for (;;) {
        co_await Countdown();
        co_await clock_.seconds(2);
        co_await StartGame();
        co_await clock_.seconds(15);
        ResetGame();
        co_await clock_.seconds(8);
    }
}

Task TDController::Countdown() {
    isBetStarted = true;
    flashing_ = false;
    services_.sounds.startBetSound.play();
    setAlertText("Please Start Bet.");

    const double endSeconds = clock_.nowSeconds() + rules::bettingCount + 1;
    for (int count = rules::bettingCount; count >= 0; --count) {
        setClock(count, static_cast<double>(count) / rules::bettingCount);
        co_await clock_.seconds(endSeconds - count - clock_.nowSeconds());
    }

    isBetStarted = false;
    services_.sounds.stopBetSound.play();
    setAlertText("Please Stop Bet.");
}

Task TDController::StartGame() {
    rules::Random& random = services_.random;
    captions_[0] = "$" + QString::number(stakes_[Tiger] + stakes_[Tie] + stakes_[Dragon]);
    // Each card comes from a deck of its own, so that a tie is one round in thirteen.
    const int tigerCard = random.range(0, rules::cardNumberCount);
    const int dragonCard = random.range(0, rules::cardNumberCount);
    for (int card : {tigerCard, dragonCard})
        faces_ << QString::fromStdString(rules::faceName(rules::Getsuitandrank(card)));
    emit changed();
    co_await clock_.seconds(3);

    static constexpr const char* verdicts[] = {"TIGER WIN", "ITS A TIE", "DRAGON WIN"};
    winSide_ = winner(tigerCard, dragonCard);
    const double won = static_cast<double>(practiceOdds[winSide_]) * stakes_[winSide_];
    if (won > 0) {
        winnerSeats_ << 0;
        services_.sounds.winSound.play();
    }
    stakes_.fill(0);
    setAlertText(QString("!*%1*!\n Tolvin Won: %2").arg(verdicts[winSide_]).arg(won, 0, 'g', 10));
    if (selectedCoinAmt() > 0)
        emit chipsThrown(sidePlace(Dragon), seatPlace(0), selectedCoinAmt(), random.range(1, 5), 1000, 60,
                         false);
}

void TDController::ResetGame() {
    faces_.clear();
    flashing_ = true;
    captions_[0] = "$0";
    clearTable();
}
