/*
 * Runs a live round in which the server names both the winning side and the dice faces. Bets go
 * out as a chip message and come back through the handler that shows them. onCount drives clock,
 * sound and board text, and onResult checks the data and starts showResult, which rolls, settles,
 * pays and resets. winSide_ and winAmt carry the outcome between these steps; winAmt is cleared by
 * the reset, whereas winSide_ stays lit until the next betting count.
 */
#include "tables/live/sevenupdown/MultUDController.h"

#include "lobby/matchmaking/Matchmaker.h"
#include "lobby/sound/SoundManager.h"
#include "platform/Log.h"

using namespace rules::sevenupdown;

namespace {

/// What the chip message calls each side.
const QStringList& betPositions() {
    // The index in this list is the side's number: sendChip looks the name up by position, and the
    // chip handler turns it back with indexOf. A new order would move chips to another side.
    static const QStringList names = {"m_upBetPos", "m_7betPos", "m_downBetPos"};
    return names;
}

} // namespace

MultUDController::MultUDController(Services& services)
    : LiveTable(services, {.game = Games::Seven_Up_Down,
                           .panelName = "SevenUpDownpanel",
                           .view = "Live/SevenUpDownView",
                           .clockRing = true,
                           .startSoundCount = rules::bettingCount + 1,
                           .bettors = {.positions = {Seven, Up, Up, Up, Up, Up, Down, Down, Down, Down}}}) {
    messages_.on<int, QString, QString, int>(
        "PlayerBetMovingCoinAnim",
        [this](int sender, int actor, const QString& coinname, const QString& betPos, int) {
            showChip(sender, actor, {static_cast<int>(betPositions().indexOf(betPos)), coinname.toInt()});
        });
    messages_.on<int, bool>("SetWinnersBadgeRpc", [this](int sender, int actor, bool willShow) {
        if (const auto seat = seatOfSender(sender, actor))
            setWinnerBadge(*seat, willShow && winSide_ >= 0);
    });
}

void MultUDController::ChangeWinnersBadgeRpc() {
    // winAmt is set when showResult settles and zeroed by onReset, so the answer is meaningful
    // only between the two.
    const bool willShowWinBadge = winAmt > 0;
    logInfo(QString("Will Show win Badge : ") + (willShowWinBadge ? "True" : "False"));
    rpc("SetWinnersBadgeRpc", RpcTarget::All, rooms_.localActor(), willShowWinBadge);
}

void MultUDController::JokertoWiners(int actorNo) {
    if (const auto seat = seats_.GetPlayerByActorNumber(actorNo))
        emit prizeSent(*seat);
}

void MultUDController::StopTimerSoundRpc() {
    services_.sounds.clockTimer.stop();
}

void MultUDController::SelectChip(int t) {
    if (services_.matchmaker.isOnline())
        SetCoin(t);
}

void MultUDController::onOpened() {
    LiveTable::onOpened();
    setBoardText("Wait For Next\nRound");
}

void MultUDController::sendChip(Bet bet) {
    // The message's own index counts the sides from Down.
    rpc("PlayerBetMovingCoinAnim", RpcTarget::All, rooms_.localActor(), QString::number(bet.value),
        betPositions()[bet.position], Down - bet.position);
}

void MultUDController::onCount(int count) {
    AudioSource& timerSFX = services_.sounds.clockTimer;
    // The ticking runs through the lead-in, pauses at bettingCount + 1, starts again at
    // bettingCount and ends at 0. Lower counts never start it, so a player who arrives in the
    // middle of betting does not hear it in that round.
    if (count > rules::leadInCount || count == rules::bettingCount + 1 || count == 0)
        timerSFX.stop();
    else if (count >= rules::bettingCount && !timerSFX.isPlaying())
        timerSFX.play();

    // Comes after the sound block, so that a count above the lead-in still silences the clock.
    if (count > rules::leadInCount)
        return;
    const bool leadIn = count > rules::bettingCount;
    // bettingCount + 3 shows 3 seconds to the start, and bettingCount shows the full betting time.
    const int seconds = leadIn ? count - rules::bettingCount : count;
    setClock(seconds);
    if (count == 0 && totalStake() > 0)
        setBoardText("Match Start Soon");
    else
        setBoardText(QString(leadIn ? "Bet Starts In\n%1" : "Bet Ends In\n%1").arg(seconds));
    // Repeated on every betting count, so the old side goes out even if the first of them was
    // missed.
    if (!leadIn && count > 0)
        ResetWinSideRpc();
}

bool MultUDController::onResult(const Json& result) {
    const auto index = intAt(result, "index");
    const auto faces = decode<std::vector<int>>(at(result, "diceNumbers"));
    const auto isFace = [](int face) { return face >= 1 && face <= 6; };
    // The index only has to be present here; showResult checks its range.
    if (!index || !faces || faces->size() != 2 || !std::ranges::all_of(*faces, isFace))
        return false;
    showScope_.start(showResult(*index, {faces->front(), faces->back()}));
    return true;
}

Task MultUDController::showResult(int WinNumFromServer, Roll faces) {
    co_await dice_.DiceAnim(faces);
    // The side comes from the server's index and is not worked out from the faces. An index
    // outside Up to Down lights no side.
    setWinSide(WinNumFromServer >= Up && WinNumFromServer <= Down ? WinNumFromServer : -1);
    winAmt = settle(rules::onlyWinner(odds, winSide_));
    services_.sounds.coinAudio.play();
    emit chipsGathered();

    co_await DestributionToWinners(2);
    if (winAmt > 0)
        rpc(design_.stakeMessage, RpcTarget::All, rooms_.localActor(), totalStake());
    co_await clock_.seconds(5.5);
    resetRound();
}

void MultUDController::onReset() {
    StopTimerSoundRpc();
    ResetWinAmtRpc();
    dice_.ResetDice();
}

QList<int> MultUDController::historySides() const {
    QList<int> sides;
    // Every total yields one entry, -1 included, which keeps the list in step with winners().
    for (int total : winners())
        sides << (total >= 2 && total <= 12 ? rules::sevenupdown::winner(total) : -1);
    return sides;
}

void MultUDController::setWinSide(int side) {
    winSide_ = side;
    emit winSideChanged();
}
