/*
 * Plays Dragon vs Tiger for practice on top of the SidesPractice round, to which the constructor
 * hands the chips, timing and board lines. Each round showResult draws both cards, waits three
 * seconds, then names the winner and what the stakes would have won. onReset turns the cards face
 * down again.
 */
#include "tables/live/dragontiger/TDController.h"

#include "lobby/sound/SoundManager.h"
#include "rules/CardNumbers.h"
#include "rules/DragonTiger.h"
#include "rules/LiveBets.h"

using namespace rules::dragontiger;

TDController::TDController(Services& services)
    : SidesPractice(
          services,
          {.panelName = "dragonTigerPractice",
           .view = "Live/DragonTigerPracticeView",
           .chips = {10, 25, 50, 100, 500},
           .timing = {.firstLeadIn = 5, .leadIn = 8, .ticks = Ticks::Seconds, .beforeDraw = 2, .hold = 15},
           .lines = {.opening = "Please Wait betting will start soon.",
                     .betting = "Please Start Bet.",
                     .stop = "Please Stop Bet."},
           .flashes = true}) {}

void TDController::onReset() {
    faces_.clear();
    captions_[0] = "$0";
    SidesPractice::onReset();
}

Task TDController::showResult() {
    rules::Random& random = services_.random;
    // Read now, because the stakes are emptied further down.
    captions_[0] = "$" + QString::number(totalStake());
    // Each card comes from a deck of its own, so that a tie is one round in thirteen.
    const int tigerCard = random.range(0, rules::cardNumberCount);
    const int dragonCard = random.range(0, rules::cardNumberCount);
    for (int card : {tigerCard, dragonCard})
        faces_ << QString::fromStdString(rules::faceName(rules::Getsuitandrank(card)));
    emit changed();
    co_await clock_.seconds(3);

    // Indexed by the side that winner() returns, so the order must match the values of Tiger, Tie
    // and Dragon.
    static constexpr const char* verdicts[] = {"TIGER WIN", "ITS A TIE", "DRAGON WIN"};
    winSide_ = rules::dragontiger::winner(tigerCard, dragonCard);
    // Must be worked out before setBets clears the stakes. With odds of 2, a stake of 50 on the
    // winning side would give 100; stakes on other sides add nothing.
    const double won = static_cast<double>(practiceOdds[winSide_]) * stakes()[winSide_];
    if (won > 0) {
        winnerBadges_[0] = true;
        services_.sounds.winSound.play();
    }
    setBets({});
    // Ten digits keep large wins out of exponent form: 1000000 is written in full, where the
    // default of six would give 1e+06.
    setBoardText(QString("!*%1*!\n Tolvin Won: %2").arg(verdicts[winSide_]).arg(won, 0, 'g', 10));
    emit changed();
    if (selectedCoinAmt() > 0)
        emit chipsThrown(sidePlace(Dragon), seatPlace(0), selectedCoinAmt(), random.range(1, 5), 1000, 60,
                         false);
}
