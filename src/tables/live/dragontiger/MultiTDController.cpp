/*
 * Runs a live Dragon vs Tiger round. onCount shows the lead-in and betting seconds and starts the
 * clash at zero. A valid server result then starts showResult, which turns the cards, lights the
 * winner, settles and waits for the chips to be handed out before the reset. Thrown chips travel
 * between members as points on the board, and coinbetforUser turns each point back into a side and
 * a landing spot. The cards, the lit side and the clash share the duelChanged signal.
 */
#include "tables/live/dragontiger/MultiTDController.h"

#include "lobby/sound/SoundManager.h"
#include "platform/Log.h"
#include "rules/CardNumbers.h"
#include "rules/DragonTiger.h"

using namespace rules::dragontiger;

MultiTDController::MultiTDController(Services& services)
    : LiveTable(services, {.game = Games::Dragon_Vs_Tiger,
                           .panelName = "TigerVsDragonPanel",
                           .view = "Live/DragonTigerView",
                           .stakeMessageActorFirst = false,
                           .cancelMessage = "RemoveCoinsofPlayer",
                           .repeatsBackwards = true,
                           .bettors = {.positions = {Tie, Tiger, Tiger, Tiger, Tiger, Tiger, Dragon, Dragon,
                                                     Dragon, Dragon},
                                       .minBotInterval = 0.1,
                                       .maxBotInterval = 1}}) {
    messages_.on<QString, std::vector<double>, int>(
        "coinbetforUser", std::bind_front(&MultiTDController::coinbetforUser, this));
    messages_.onFromMaster<>("ResetGameRPC", [this](int) { resetRound(); });
    connect(this, &LiveTable::historyChanged, this,
            [this] { history_.SetDetailedBoard(winners(), cardNumbers()); });
}

void MultiTDController::onOpened() {
    LiveTable::onOpened();
    setBoardText("Please Wait betting will start soon.");
}

void MultiTDController::BetBtnFunc() {
    if (hasChips())
        LiveTable::BetBtnFunc();
}

// In a chip's position the three areas are unit squares side by side, so the whole part of x is the side.
void MultiTDController::sendChip(Bet bet) {
    // A chip on position 2 with a draw of 250 gets x = 2.25, which the receiver reads as side 2
    // and a spot 0.25 across. The draw has to stay below 1000, or x would fall in the next side.
    rules::Random& random = services_.random;
    const std::vector<double> point = {bet.position + random.range(0, 1000) / 1000.0,
                                       random.range(0, 1000) / 1000.0, 0};
    rpc("coinbetforUser", RpcTarget::All, QString::number(bet.value), point, rooms_.localActor());
}

void MultiTDController::coinbetforUser(int sender, const QString& coinName, const std::vector<double>& point,
                                       int actorno) {
    // The point comes from another member, so it is checked before its whole part is used as a
    // side. x must stay below the number of positions, while y may be exactly 1.
    if (point.size() != 3 || point[0] < 0 || point[0] >= design_.positions || point[1] < 0 || point[1] > 1)
        return logWarning("Dropped a chip that would land off the board.");
    const int side = static_cast<int>(point[0]);
    // Set only for the duration of showChip, so that whoever handles the throw can read it through
    // aim(). Clearing it afterwards keeps a later invented chip from landing on the same spot.
    aim_ = QPointF(point[0] - side, point[1]);
    showChip(sender, actorno, {side, coinName.toInt()});
    aim_.clear();
}

void MultiTDController::onCount(int count) {
    if (count > rules::leadInCount)
        return;
    const bool leadIn = count > rules::bettingCount;
    // During the lead-in the clock shows the seconds left until betting. If bettingCount were 10,
    // a count of 13 would show 3, and a count of 10 would show 10 as the first betting second.
    const int seconds = leadIn ? count - rules::bettingCount : count;
    setClock(seconds);
    setBoardText(QString(leadIn ? "Game Starts in %1" : "Bet ends in %1").arg(seconds));
    // A repeated zero must not start a second clash while the first one is running.
    if (count == 0 && !clashing_)
        scope_.start(playVsAnimation());
}

Task MultiTDController::playVsAnimation() {
    services_.sounds.VS_audio.play();
    clashing_ = true;
    emit duelChanged();
    co_await clock_.seconds(2.55);
    clashing_ = false;
    emit duelChanged();
}

bool MultiTDController::onResult(const Json& result) {
    const auto index = intAt(result, "index");
    const auto cards = decode<std::vector<int>>(at(result, "cardNumber"));
    // Exactly two cards are needed, Tiger's first. The index only has to be present; showResult
    // deals with its range.
    if (!index || !cards || cards->size() != 2 || !std::ranges::all_of(*cards, rules::isCardNumber))
        return false;
    showScope_.start(showResult(*index, cards->front(), cards->back()));
    return true;
}

Task MultiTDController::showResult(int WinNumFromServer, int tigerValue, int dragonValue) {
    // The faces are appended, so the list must have been emptied by onReset, or the old cards
    // would stay in front.
    for (int card : {tigerValue, dragonValue})
        faces_ << QString::fromStdString(rules::faceName(rules::Getsuitandrank(card)));
    emit duelChanged();
    co_await clock_.seconds(1);

    // An index that is no side becomes -1, which lights nothing.
    winSide_ = WinNumFromServer >= Tiger && WinNumFromServer <= Dragon ? WinNumFromServer : -1;
    emit duelChanged();
    settle(rules::onlyWinner(odds, winSide_));
    // This table reads the balance after every result, and `settle` only after a stake.
    if (bets().empty() && rooms_.inRoom())
        seats_.ReciveUpdatedMoneyInfo();

    co_await DestributionToWinners(3);
    co_await clock_.seconds(3);
    // In a room the master resets everybody with one message, and the other members wait for it. A
    // player who is no longer in a room would get no such message and resets alone.
    if (rooms_.isMaster())
        rpc("ResetGameRPC", RpcTarget::All);
    else if (!rooms_.inRoom())
        resetRound();
}

void MultiTDController::onReset() {
    faces_.clear();
    winSide_ = -1;
    emit duelChanged();
    startFlashing();
}
