// The master's part of an online round.
#include "lobby/matchmaking/Matchmaker.h"
#include "platform/Log.h"
#include "tables/teenpatti/CardPicker.h"
#include "tables/teenpatti/TPManager.h"

using namespace rules::teenpatti;

namespace {

/// From the boots to the deal, and from the deal to the first turn.
constexpr double bootSeconds = 2;
constexpr double dealSeconds = 5;
/// From the last turn to the cards shown, to the winner, and to the next round.
constexpr double showSeconds = 2;
constexpr double judgeSeconds = 1.5;
constexpr double bannerSeconds = 3;

} // namespace

void TPManager::UpdateNonPackPlayers() {
    Json actors = Json::array();
    for (const RoomMember& member : rooms_.members())
        actors.push_back(member.actorNumber);
    announce("GetNonPackPlayerList", QString::fromUtf8(toText(actors)));
}

Task TPManager::keepWatch() {
    for (;;) {
        checkPot();
        if (rooms_.isMaster())
            takeMastersStep();
        co_await clock_.nextFrame();
    }
}

/// Each step moves the round into its next state at once, on this table too, so it is taken once.
void TPManager::takeMastersStep() {
    const double inPhase = secondsInPhase();
    const bool enough = rooms_.members().size() >= 2;
    switch (gameState) {
    case GameState::WaitForPlayer:
        if (enough) {
            logInfo("Game Start Call");
            announce("UnPackAllPlayers");
        }
        break;
    case GameState::CoinCollecting:
        if (inPhase < collectDelaySeconds_)
            break;
        if (enough)
            collectCoins();
        else if (!dealer_.busy())
            dealer_.start(offerBotsUnlessJoined());
        break;
    case GameState::GameStart:
        if (!dealtSeconds_ && inPhase >= bootSeconds) {
            deal();
        } else if (dealtSeconds_ && clock_.nowSeconds() - *dealtSeconds_ >= dealSeconds) {
            announce("UpdateMassage", "Dealing Cards Done");
            announce("NextPlayerTurn", 0);
        }
        break;
    case GameState::GamePlaying:
        // The players pass the turn themselves, and the turn clock packs a silent holder.
        break;
    case GameState::GameComplete:
        if (inPhase >= showSeconds) {
            announce("UpdateMassage", "Cards ShowUp");
            announce("ShowCards", 3);
        }
        break;
    case GameState::showWinner:
        if (inPhase >= judgeSeconds)
            announceWinner();
        break;
    case GameState::GameRestart:
        if (inPhase < bannerSeconds)
            break;
        if (rooms_.members().size() == 1) {
            services_.matchmaker.offerBotTableAfterLeaving();
            Table::LeaveGame();
        } else {
            restart(CardPicker::writePlayers(round_, rooms_));
        }
        break;
    }
}

void TPManager::collectCoins() {
    announce("UpdateMassage", "coins collecting");
    announce("CoinsWithAnim");
    announce("RESETCOINS");
}

void TPManager::deal() {
    announce("UpdateMassage", "Game Started");
    announce("Deals", round_.unpacked().size());
    round_.DealCards(services_.random);
    announce("SendShuffelCards", CardPicker::writePlayers(round_, rooms_));
    // Nobody may be left to deal to.
    if (!dealtSeconds_)
        dealtSeconds_ = clock_.nowSeconds();
}

/// The winner's own table credits the pot. The master pays instead a winner who has gone already, or who goes
/// before showing that it heard of its win: by saying so, or by any word from a later deal; but not one that
/// went as the last of its round, which settled the pot itself. Wins of earlier deals are struck off, since
/// their winners have played a round on since.
void TPManager::announceWinner() {
    const int winner = DetermineWinner();
    const int pot = round_.pot();
    const auto code = codes_.find(winner);
    announce("AddWiningMoneytoServer", winner, pot);
    const int call = rooms_.callsSent();
    announce("ShowWinnerCoinsAnim", winner);
    if (const auto hand = round_.handOf(winner))
        announce("UpdateMassage", nameOfActor(winner) + " Win with " + nameOf(GetHandRanking(*hand)));
    announce("RESETCOINS");
    paidStakes_.clear();
    for (const auto& [actor, ignored] : codes_)
        paidStakes_[actor] = round_.stakeOf(actor);
    std::erase_if(unacknowledged_, [this](const Unacknowledged& entry) { return entry.deal < deals_; });
    if (winner == me() || code == codes_.end())
        return;
    const CraditMapper win{code->second, pot, TransactionActions::credit};
    std::vector<int> players;
    for (const auto& [actor, ignored] : codes_)
        players.push_back(actor);
    if (rooms_.member(winner))
        unacknowledged_.push_back({winner, win, deals_, round_.stakeOf(winner), std::move(players), call});
    else if (!wentLastOfRound(winner, players))
        payAbsentWinner(win, winner, round_.stakeOf(winner), call);
}

/// The room passes on who goes in the order that the room service saw them go, so this client comes to the
/// same answer as the service gives the last of them.
bool TPManager::wentLastOfRound(int winner, const std::vector<int>& players) const {
    if (othersOfRoundRemain(winner, players))
        return false;
    logInfo(
        QString("The winner %1 went as the last of its round, and so settled the pot itself.").arg(winner));
    return true;
}

bool TPManager::othersOfRoundRemain(int winner, const std::vector<int>& players) const {
    return std::ranges::any_of(players, [&](int actor) {
        return actor != winner && (actor == me() || rooms_.member(actor) || seatOf(actor));
    });
}

void TPManager::WinReceived(int sender) {
    const auto found = std::ranges::find(unacknowledged_, sender, &Unacknowledged::winner);
    if (found != unacknowledged_.end())
        unacknowledged_.erase(found);
}

void TPManager::strikeOffHeard(int sender) {
    std::erase_if(unacknowledged_,
                  [&](const Unacknowledged& entry) { return entry.winner == sender && entry.deal < deals_; });
}

void TPManager::payIfUnacknowledged(int actor) {
    for (const Unacknowledged& entry : unacknowledged_) {
        if (entry.winner != actor || wentLastOfRound(actor, entry.players))
            continue;
        logInfo(
            QString("The winner %1 left before showing that it heard of its win, so it is paid %2 for it.")
                .arg(actor)
                .arg(entry.win.amount));
        payAbsentWinner(entry.win, actor, entry.ownStakes, entry.call);
    }
    std::erase_if(unacknowledged_, [actor](const Unacknowledged& entry) { return entry.winner == actor; });
}

/// Only the client that paid the pot knows what it counted, so only it gives back what came in after.
void TPManager::giveBackLateStake(int actor, int bet) {
    const auto paid = paidStakes_.find(actor);
    const auto code = codes_.find(actor);
    if (paid == paidStakes_.end() || bet <= paid->second || code == codes_.end())
        return;
    logInfo(QString("A stake of %1 from %2 came in after its round was paid, and goes back.")
                .arg(bet - paid->second)
                .arg(actor));
    services_.coins.owe({code->second, bet - paid->second, TransactionActions::credit});
    paid->second = bet;
}

int TPManager::DetermineWinner() const {
    if (const std::vector<int> winners = round_.winners(); !winners.empty())
        return winners.front();
    // Everyone who was still in has left the room, so the pot goes to the member who held out longest.
    const std::vector<int>& packed = round_.packed();
    const auto last =
        std::find_if(packed.rbegin(), packed.rend(), [this](int actor) { return rooms_.member(actor); });
    return last == packed.rend() ? me() : *last;
}

void TPManager::restart(const QString& playersText) {
    announce("ResetCradsSprites", 3, playersText);
    announce("disablePlayerscardsImages");
    announce("UnPackAllPlayers");
    announce("Init");
    announce("UpdateMassage", "Lets Play Again");
}

Task TPManager::offerBotsUnlessJoined() {
    enter(GameState::WaitForPlayer);
    msgtxt.clear();
    emit changed();
    co_await clock_.seconds(3);
    services_.matchmaker.offerBotTableAfterLeaving();
    Table::LeaveGame();
}
