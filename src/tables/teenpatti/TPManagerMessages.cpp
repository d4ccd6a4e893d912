// What every member of an online table does with the room's messages.
#include "lobby/sound/SoundManager.h"
#include "platform/Log.h"
#include "rules/Invariant.h"
#include "tables/teenpatti/CardPicker.h"
#include "tables/teenpatti/TPManager.h"

#include <set>

namespace {

bool isStake(int amount) {
    return amount >= 0 && amount <= TPManager::largestStake;
}

} // namespace

void TPManager::handleDealerMessages() {
    messages_.onFromMaster<>("Init", [this](int) {
        // It comes after the list of the next round's players, and would empty a pot that is still open.
        if (isPotOpen() && !round_.isEmpty())
            return drop("Init");
        Init();
    });
    messages_.onFromMaster<>("UnPackAllPlayers", [this](int) { UpdateNonPackPlayers(); });
    messages_.onFromMaster<QString>("GetNonPackPlayerList",
                                    [this](int, QString text) { GetNonPackPlayerList(text); });
    messages_.onFromMaster<>("CoinsWithAnim", [this](int) { CoinsWithAnim(); });
    messages_.onFromMaster<>("RESETCOINS", [this](int) {
        // The boots stay on the felt as the pot; only a paid pot's coins are put away.
        if (!isPotOpen())
            scope_.start(clock_.after(3, [this] { emit coinsCleared(); }));
    });
    messages_.onFromMaster<int>("Deals", [this](int, int count) {
        if (count < 1 || count > seatCount)
            return drop("Deals");
        displays_.start(Deals());
    });
    messages_.onFromMaster<QString>("SendShuffelCards",
                                    [this](int, QString text) { SendShuffelCards(text); });
    messages_.onFromMaster<int>("ShowCards", [this](int, int) { ShowCards(); });
    messages_.onFromMaster<int, int>("AddWiningMoneytoServer", [this](int sender, int actor, int amount) {
        AddWiningMoneytoServer(sender, actor, amount);
    });
    messages_.onFromMaster<int>("ShowWinnerCoinsAnim",
                                [this](int, int actor) { displays_.start(ShowWinnerCoinsAnim(actor)); });
    messages_.onFromMaster<int, QString>("ResetCradsSprites", [this](int, int, QString) {
        for (TeenPattiPlace& place : places_)
            place.hand = {};
        emit changed();
    });
    messages_.onFromMaster<>("disablePlayerscardsImages", [this](int) {
        for (TeenPattiPlace& place : places_)
            place.cardsDealt = 0;
        emit changed();
    });
}

void TPManager::handlePlayerMessages() {
    messages_.on<>("ChangeMaterCall", std::bind_front(&TPManager::ChangeMaterCall, this));
    messages_.on<QString>("UpdateMassage", std::bind_front(&TPManager::UpdateMassage, this));
    messages_.on<>("WinReceived", std::bind_front(&TPManager::WinReceived, this));
    messages_.on<QString, int, int>("UpdatePlayerStateText",
                                    std::bind_front(&TPManager::UpdatePlayerStateText, this));
    messages_.on<int, int, int>(
        "UpdateBlindAndChaalAmount", [this](int sender, int blind, int chaal, int pot) {
            // Only a stake sets the amounts: the turn holder's, or a boot, which
            // raises nothing.
            const bool isBoot = gameState == GameState::GameStart && round_.isUnpacked(sender) &&
                                blind <= boot() && chaal <= boot();
            const bool fromPayer = round_.isEmpty() || isBoot || round_.turn() == sender;
            if (!isStake(blind) || !isStake(chaal) || !isPot(pot) || !fromPayer)
                return drop("UpdateBlindAndChaalAmount");
            UpdateBlindAndChaalAmount(blind, chaal, pot);
        });
    messages_.on<int>("AnimateCoins", [this](int sender, int actor) {
        if (actor != sender || !seatOf(actor))
            return drop("AnimateCoins");
        flyCoinsToPot(*seatOf(actor));
    });
    messages_.on<int>("NextPlayerTurn", std::bind_front(&TPManager::NextPlayerTurn, this));
    messages_.on<int, QString>("RemovePackPlayerFrom", [this](int sender, int actor, QString) {
        if (actor != sender && sender != rooms_.masterActor())
            return drop("RemovePackPlayerFrom");
        if (gameState == GameState::GamePlaying)
            removeFromRound(actor);
    });
    messages_.on<int, int, QString>("ReceiveShowRequest",
                                    std::bind_front(&TPManager::ReceiveShowRequest, this));
    messages_.on<int, int, QString>("RemotPlayerAcceptsRequest",
                                    std::bind_front(&TPManager::RemotPlayerAcceptsRequest, this));
    messages_.on<bool>("Test", [this](int, bool on) {
        anim = on;
        emit changed();
    });
}

void TPManager::drop(const char* message) {
    logWarning(QString("Dropped room message %1: its arguments do not fit the round.").arg(message));
}

void TPManager::GetNonPackPlayerList(const QString& text) {
    auto actors = decode<std::vector<int>>(parseJson(text.toUtf8()));
    if (!actors || std::ssize(*actors) > seatCount ||
        std::set(actors->begin(), actors->end()).size() != actors->size())
        return drop("GetNonPackPlayerList");
    // The master may not have heard yet that one of them has left.
    std::erase_if(*actors, [this](int actor) { return !rooms_.member(actor); });
    stopRound();
    round_ = rules::teenpatti::Round(*actors);
    codes_.clear();
    for (const int actor : *actors)
        codes_[actor] = rooms_.member(actor)->nickName;
    enter(GameState::CoinCollecting);
    emit changed();
}

bool TPManager::canFollow(GameState from, GameState to) {
    switch (to) {
    case GameState::WaitForPlayer:
        return from == GameState::WaitForPlayer || from == GameState::CoinCollecting;
    case GameState::CoinCollecting:
        return true;
    case GameState::GameStart:
        return from == GameState::WaitForPlayer || from == GameState::CoinCollecting ||
               from == GameState::GameRestart;
    case GameState::GamePlaying:
        return from == GameState::GameStart;
    case GameState::GameComplete:
        return from == GameState::GameStart || from == GameState::GamePlaying;
    case GameState::showWinner:
        return from == GameState::GameComplete || from == GameState::showWinner;
    case GameState::GameRestart:
        return from == GameState::GameComplete || from == GameState::showWinner;
    }
    return false;
}

void TPManager::enter(GameState state) {
    CARDROOM_ASSERT(round_.isEmpty() || canFollow(gameState, state),
                    "a Teen Patti round goes from state to state in their order");
    if (state == GameState::CoinCollecting)
        collectDelaySeconds_ = gameState == GameState::GameRestart ? 3 : 0;
    gameState = state;
    phaseSeconds_ = clock_.nowSeconds();
}

void TPManager::checkPot() const {
    CARDROOM_ASSERT(round_.isEmpty() || !isPotOpen() || TotalTableMoney == round_.pot(),
                    "the pot on show holds the stakes of the round's players");
}

void TPManager::CoinsWithAnim() {
    if (isPotOpen())
        return drop("CoinsWithAnim");
    enter(GameState::GameStart);
    ++deals_;
    // From here on, a late stake of the last round cannot be told from a boot of this one.
    paidStakes_.clear();
    // Nothing is staked before the boots, and a pot of an earlier round may still be on show.
    TotalTableMoney = round_.pot();
    emit changed();
    for (const int actor : round_.unpacked())
        if (const auto seat = seatOf(actor))
            flyCoinsToPot(*seat);
    if (round_.isUnpacked(me()))
        staking_.restart(payBoot());
}

Task TPManager::Deals() {
    BoardText = "Card Distribution";
    for (int seat = 0; seat < seatCount; ++seat) {
        while (places_[seat].cardsDealt < 3 &&
               round_.isUnpacked(seats_.player(seat).actorNumber.value_or(-1))) {
            ++places_[seat].cardsDealt;
            services_.sounds.cardShuffle.play();
            emit changed();
            co_await clock_.seconds(0.2);
        }
    }
}

void TPManager::SendShuffelCards(const QString& text) {
    const auto hands = CardPicker::readPlayers(text);
    if (!hands || gameState != GameState::GameStart)
        return drop("SendShuffelCards");
    for (const auto& [actor, hand] : *hands)
        if (round_.includes(actor))
            round_.setHand(actor, hand);
    dealtSeconds_ = clock_.nowSeconds();
}

void TPManager::ShowCards() {
    if (!isPotOpen())
        return;
    if (!awaitsPayOut())
        endRound();
    enter(GameState::showWinner);
    for (const int actor : round_.unpacked())
        reveal(actor);
}

void TPManager::reveal(int actor) {
    const auto hand = round_.handOf(actor);
    if (const auto seat = seatOf(actor); seat && hand)
        places_[*seat].hand = ShownHand(*hand);
    emit changed();
}

void TPManager::AddWiningMoneytoServer(int sender, int actor, int amount) {
    if (!isPot(amount) || (!round_.isEmpty() && !(awaitsPayOut() && round_.includes(actor))))
        return drop("AddWiningMoneytoServer");
    enter(GameState::GameRestart);
    // The win takes the place of what stood for the round, in one write of the journal: an app killed in
    // between would lose it or collect it again when launched.
    const CoinClient::OneWrite write(services_.coins);
    // The master that pays counted its own stakes, whether or not their word has gone out yet.
    if (sender == me()) {
        CurrentMyTotalBet = 0;
        payOutAnnounced(roundStakes());
    } else {
        potSettled(false, sender);
    }
    TotalTableMoney = amount;
    if (actor == me() && round_.includes(actor)) {
        if (sender == me())
            collectOwnAnnouncedWin(amount, resultShare(), othersOfRoundSeated());
        else
            seats_.CraditOrDebitMoney(amount, true);
        // Tells the master that this win needs no paying on its side.
        rpc("WinReceived", RpcTarget::All);
    }
}

Task TPManager::ShowWinnerCoinsAnim(int actor) {
    const auto seat = seatOf(actor);
    if (!seat) {
        // A winner who has gone is paid all the same, and has no seat to celebrate at.
        if (!round_.includes(actor))
            drop("ShowWinnerCoinsAnim");
        co_return;
    }
    BoardText = "Winner is\n" + nameAt(*seat);
    if (const auto hand = round_.handOf(actor))
        winnercards = ShownHand(*hand, nameAt(*seat));
    celebrate(*seat, TotalTableMoney);
    co_await clock_.seconds(2);
    winnercards = {};
    emit changed();
}

void TPManager::UpdateMassage(int sender, QString text) {
    if (text == duelMessage)
        text.replace(0, 1, nameOfActor(sender));
    else if (text == limitMessage && TotalTableMoney <= potLimit())
        text.clear(); // It also ends a round that all but one have packed.
    else if (text != limitMessage && sender != rooms_.masterActor())
        return drop("UpdateMassage");
    msgtxt = text.left(120);
    emit changed();
}

void TPManager::UpdatePlayerStateText(int sender, const QString& state, int actor, int bet) {
    static const QStringList states = {"", "Blind", "Chaal", "Seen", "Pack"};
    const auto seat = seatOf(actor);
    if (actor != sender || !seat || !isStake(bet) || !states.contains(state))
        return drop("UpdatePlayerStateText");

    strikeOffHeard(sender);
    TeenPattiPlace& place = places_[*seat];
    if (round_.isEmpty()) {
        // Whoever enters during a round learns who is in it only from their moves.
        place.cardsDealt = bet > 0 ? 3 : 0;
        place.packed = state == "Pack";
    } else if (round_.includes(actor) && isPotOpen()) {
        if (round_.turn() == actor && bet > std::max(boot(), round_.stakeOf(actor)))
            holderHasStaked_ = true;
        round_.setStake(actor, bet);
        TotalTableMoney = round_.pot();
    } else if (bet > 0) {
        // A stake of an earlier round.
        return giveBackLateStake(actor, bet);
    }
    place.status = state;
    place.stake = bet;
    // The boots arrive while the cards go out, and a newcomer's empty state says nothing about the round.
    if (!state.isEmpty() && gameState != GameState::GameStart)
        BoardText = state;
    emit changed();
}

void TPManager::UpdateBlindAndChaalAmount(int blind, int chaal, int pot) {
    if (round_.isEmpty()) {
        TotalTableMoney = pot;
    } else if (isPotOpen()) {
        // They only ever rise, so a boot that comes late does not undo a double.
        CurrentBlindAmount = std::max(CurrentBlindAmount, blind);
        CurrentChaalAmount = std::max(CurrentChaalAmount, chaal);
    }
    emit changed();
}
