/*
 * Runs a roulette round on top of LiveTable. Calls from the view change the list of bets and tell
 * the room by message, and the handlers registered in the constructor turn such messages into
 * chips shown or taken back at a seat. onCount turns the count into clock, board text and pop-up
 * line, while onResult starts the sequence that spins, settles, pays and resets. betRemembered_
 * links these steps: it decides whether a change of the bets is also written to the remembered
 * bet.
 */
#include "tables/live/roulette/SpawnCoins.h"

#include "lobby/sound/SoundManager.h"
#include "platform/Log.h"
#include "rules/Roulette.h"
#include "rules/RouletteCoverage.h"

namespace {

// 0 cannot stand for no number, because it is a pocket of the wheel.
constexpr int noNumber = -1;

LiveTable::Design rouletteDesign() {
    std::vector<int> everyArea(rules::roulette::areaCount);
    std::iota(everyArea.begin(), everyArea.end(), 0);
    return {.game = Games::Roullete,
            .panelName = "RoulettePanel",
            .view = "Live/RouletteView",
            .positions = rules::roulette::areaCount,
            .pots = 1,
            .chips = {10, 50, 100, 500, 1000, 5000},
            .starterChip = -1,
            .stakeMessageActorFirst = false,
            .stopSoundCount = 2,
            .bettors = {.positions = everyArea}};
}

} // namespace

SpawnCoins::SpawnCoins(Services& services) : LiveTable(services, rouletteDesign()) {
    selectedChip_ = 1;
    handleMessages();
}

void SpawnCoins::handleMessages() {
    messages_.on<int, int, int>("SyncSpawnCoins", [this](int sender, int area, int chip, int actor) {
        // The area comes out of a message, so it is checked before it serves as a position.
        if (rules::roulette::isPlayable(area))
            showChip(sender, actor, {area, chips().value(chip)});
    });
    messages_.on<int>("UndoRpc", [this](int sender, int actor) {
        if (const auto seat = seatOfSender(sender, actor))
            emit chipsTakenBack(*seat, 1);
    });
    messages_.on<>("rebet", [this](int sender) {
        logInfo("rebet");
        // undoBet sends this message without an actor, so the seat is found from the sender alone.
        // Where UndoRpc takes back 1 chip, -1 stands for the whole bet.
        if (const auto seat = seats_.GetPlayerByActorNumber(sender))
            emit chipsTakenBack(*seat, -1);
    });
    messages_.on<>("stopParticle", [this](int) { emit celebrationStopped(); });
}

void SpawnCoins::onOpened() {
    LiveTable::onOpened();
    setBoardText("Waiting for the next round");
    // turn() loops without end, so the wheel keeps idling between rounds until scope_ ends it.
    scope_.start(wheel_.turn(clock_));
    if (rooms_.inRoom())
        rpc("stopParticle", RpcTarget::AllBuffered);
}

void SpawnCoins::NextOrPreviousCoin(int step) {
    // selectedChip_ counts from 0 and SetCoin from 1, hence the + 1 after the clamp. At index 0 a
    // step of -1 stays there and calls SetCoin(1); the choice does not wrap round.
    SetCoin(std::clamp<int>(selectedChip_ + step, 0, chips().size() - 1) + 1);
}

bool SpawnCoins::CanBet(int area) {
    using rules::roulette::Verdict;
    // Holds one entry per bet, so an area that was bet on twice appears twice.
    std::vector<int> taken;
    for (const Bet& bet : bets())
        taken.push_back(bet.position);
    const Verdict verdict = rules::roulette::CanBet(taken, area);
    if (verdict == Verdict::LimitReached)
        emit limitReached();
    else if (verdict == Verdict::TooWide)
        emit message("Player cannot bet more than the maximum betting area");
    return verdict == Verdict::Accepted;
}

int SpawnCoins::chipIndexOf(int stake) const {
    // Finds the first chip above the stake and steps back one. A stake of 200 stops at 500, index
    // 3, and gives 2, the 100 chip; a stake of exactly 500 gives 3. The chips must be in ascending
    // order, and a stake below the smallest gives -1.
    return static_cast<int>(std::ranges::upper_bound(chips(), stake) - chips().begin()) - 1;
}

void SpawnCoins::sendChip(Bet bet) {
    // From here on changeBets updates the remembered bet too. sendRepeatedChip leaves the flag as
    // it is, and onCancelled and onReset clear it.
    betRemembered_ = true;
    rpc("SyncSpawnCoins", RpcTarget::All, bet.position, chipIndexOf(bet.value), rooms_.localActor());
}

void SpawnCoins::sendRepeatedChip(Bet bet) {
    // The other members see only the seat's new total.
    showChip(rooms_.localActor(), rooms_.localActor(), {bet.position, chips()[chipIndexOf(bet.value)]});
}

void SpawnCoins::DoubleTheBet() {
    if (!isBettingOpen())
        return;
    // The balance on show has the stake taken off already, so it has to cover only what the double adds.
    const int doubledTotal = 2 * totalStake();
    // With 300 left and 200 staked the double passes this test, since it costs another 200. The
    // cap is then compared with the new total of 400, and a total equal to the cap is still
    // accepted.
    if (seats_.balance() < totalStake()) {
        emit message(insufficientBalance);
    } else if (doubledTotal > ApiCalls::MaxBetAmount) {
        emit message(capReached);
    } else {
        std::vector<Bet> doubled = bets();
        for (Bet& bet : doubled)
            bet.value *= 2;
        changeBets(std::move(doubled));
    }
}

void SpawnCoins::Undo() {
    // The check for an empty list also protects end() - 1 below, which needs at least one bet.
    if (!isBettingOpen() || bets().empty())
        return;
    changeBets({bets().begin(), bets().end() - 1});
    rpc("UndoRpc", RpcTarget::All, rooms_.localActor());
}

void SpawnCoins::undoBet() {
    if (!isBettingOpen())
        return;
    // changeBets could overwrite the remembered bet with an empty one, so the list is set
    // directly.
    setBets({});
    rpc("rebet", RpcTarget::AllBuffered);
}

void SpawnCoins::changeBets(std::vector<Bet> bets) {
    setBets(std::move(bets));
    if (betRemembered_)
        rememberBets();
}

void SpawnCoins::onCancelled() {
    betRemembered_ = false;
    DestroyPreviousBets();
}

void SpawnCoins::onCount(int count) {
    constexpr int lastLeadInCount = rules::bettingCount + 1;
    if (count > rules::leadInCount)
        return setClock(-1);
    // The lead-in runs down to 0 before betting starts its own countdown: bettingCount + 3 shows
    // 2, bettingCount + 1 shows 0, and bettingCount shows itself.
    setClock(count >= lastLeadInCount ? count - lastLeadInCount : count);

    QString alert;
    if (count >= lastLeadInCount) {
        setBoardText("Next round");
        if (count > lastLeadInCount)
            alert = "Wait Betting Will start soon...";
    } else if (count == 0) {
        setBoardText("STOP BETTING");
    } else if (count <= 2) {
        // Count 2 reads as 3 and count 1 as 2, so the line never announces 0.
        alert = QString("Betting stops in %1").arg(count + 1);
        setBoardText(alert);
    } else if (phase() == Phase::Betting) {
        // The round's own line, also for a player who joined late or only watches.
        setBoardText("Start Your Bet");
    }
    // Counts that set no line pass an empty one, which takes the previous pop-up away.
    setAlert(alert);
}

bool SpawnCoins::onResult(const Json& result) {
    const auto number = intAt(result, "result");
    if (!number || !rules::roulette::isNumber(*number))
        return false;
    showScope_.start(showResult(*number));
    return true;
}

Task SpawnCoins::showResult(int number) {
    constexpr double ballSoundSeconds = 3.23, spinSeconds = 4.25;
    wheel_.spinTo(number);
    setSpin(true, noNumber);
    services_.sounds.rouletteSpin.play();
    co_await clock_.seconds(ballSoundSeconds);
    services_.sounds.rouletteSpin.stop();
    // Waits out the remaining 1.02 seconds, so that the spin lasts 4.25 seconds in all.
    co_await clock_.seconds(spinSeconds - ballSoundSeconds);

    setSpin(false, number);
    const int winnings = rules::roulette::winnings(stakes(), number);
    settle(rules::roulette::returnsOf(number));
    if (totalStake() > 0 && winnings == 0)
        setBoardText("Zero Profit");
    co_await DestributionToWinners(2);
    co_await clock_.seconds(1);
    setSpin(false, noNumber);
    co_await clock_.seconds(0.5);

    // The reset ends this sequence, and the pop-up outlasts it.
    scope_.start(showProfit(winnings));
    resetRound();
}

Task SpawnCoins::showProfit(int winnings) {
    const QString line = QString("Profit: %1").arg(winnings);
    setAlert(line);
    co_await clock_.seconds(1);
    if (winnings > 0)
        emit celebrationStarted();
    // onCount may have put up another line during the wait, and that one must stay.
    if (alert_ == line)
        setAlert({});
}

void SpawnCoins::onReset() {
    betRemembered_ = false;
    services_.sounds.rouletteSpin.stop();
    setSpin(false, noNumber);
}

void SpawnCoins::setSpin(bool spinning, int winningNumber) {
    // Both properties share one signal, so both are written before it is emitted.
    spinning_ = spinning;
    winningNumber_ = winningNumber;
    emit spinChanged();
}

void SpawnCoins::setAlert(const QString& text) {
    if (std::exchange(alert_, text) != text)
        emit alertChanged();
}
