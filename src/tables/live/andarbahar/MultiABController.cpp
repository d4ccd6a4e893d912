/*
 * Runs a live Andar Bahar round from the server's messages. The joker arrives by the
 * "abmiddlecard" event or by an HTTP request, and both ways end in takeJoker. As the count falls,
 * onCount updates the board and asks for a missing joker. A result starts deal, which flies the
 * cards, settles the bets at the first card that matches the joker and then resets the round. The
 * reset leads to StartBet three seconds later. Messages between members carry chips, alerts and
 * show cards, and the history getters read the winner list with the newest round first.
 */
#include "tables/live/andarbahar/MultiABController.h"

#include "lobby/sound/SoundManager.h"
#include "platform/Log.h"

using namespace rules::andarbahar;

namespace {

constexpr int recentSlots = 8;
constexpr int roadCells = 100;
constexpr int ranksPerSuit = 13;
// Indexed by bet position: sendChip turns a position into a name and the receiving handler turns
// the name back, so the order must follow the values of Andar and Bahar.
const QStringList wireSides = {"andar", "bahar"};

LiveTable::Design design() {
    return {.game = Games::Andar_Bahar,
            .panelName = "AndarBaharPanel",
            .view = "Live/AndarBaharView",
            .pots = 2,
            .stakeMessage = "SyncPlayerMoney",
            .everyCountUnlocks = false,
            .bettors = {.positions = {Andar, Andar, Andar, Andar, Andar, Bahar, Bahar, Bahar, Bahar}}};
}

// Only 0 means Andar; any other winner number counts as Bahar.
SideType sideOfWinner(int winner) {
    return winner == 0 ? Andar : Bahar;
}

// Whole-number division drops the fraction, so the two shares may not add up to 100: 3 wins of 8
// read 37% and the other 5 read 62%. An empty history gives 0% instead of dividing by zero.
QString shareOf(SideType side, const QList<int>& winners) {
    const auto won = std::ranges::count(winners, side, sideOfWinner);
    return QString::number(winners.isEmpty() ? 0 : 100 * won / winners.size()) + '%';
}

/// A card as the room's messages write it.
Json NetworkCard(int number) {
    // Card 27 becomes type 2 and number 1, since 27 = 2 * 13 + 1. SetAllCards puts the number
    // together again the same way.
    return {{"cardType", number / ranksPerSuit}, {"cardNo", number % ranksPerSuit}};
}

} // namespace

MultiABController::MultiABController(Services& services) : LiveTable(services, design()), cards_(clock_) {
    // The side is taken from its name; the position sent as the last argument is not used.
    messages_.on<int, QString, QString, int>(
        "PlayerBetMovingCoinAnim",
        [this](int sender, int actor, const QString& chip, const QString& side, int) {
            showChip(sender, actor, {static_cast<int>(wireSides.indexOf(side)), chip.toInt()});
        });
    messages_.onFromMaster<>("FlashAlertTextRPC", [this](int) { startFlashing(); });
    messages_.onFromMaster<>("StartBetRPC", [this](int) {
        logInfo("Start bet rpc called....");
        setBoardText("Please Start Bet.");
        rpc("IsBetStartRPC", RpcTarget::All, true);
    });
    // Receiving this only writes to the log; betting itself does not depend on it here.
    messages_.on<bool>("IsBetStartRPC", [](int, bool started) {
        logInfo(QString("is bet rpc called...") + (started ? "True" : "False"));
    });
    messages_.onFromMaster<>("ResetGameRPC", [this](int) { resetRound(); });
    messages_.onFromMaster<QString, QString>(
        "SetAllCards", [this](int, const QString&, const QString& jokerText) { SetAllCards(jokerText); });
    messages_.onFromMaster<>("StartGameRPC", [this](int) {
        rpc("IsBetStartRPC", RpcTarget::All, false);
        resetRound();
        StartBet();
    });
}

void MultiABController::onOpened() {
    LiveTable::onOpened();
    // The event's payload holds the card under the event's own name.
    listen("abmiddlecard", [this](const Json& arguments) {
        logInfo("Middle Card Recived: " + forLog(toText(arguments)));
        takeJoker(at(recordOf(arguments), "abmiddlecard"));
    });
    setBoardText("Match Start Soon");
}

void MultiABController::SetCoin(int t) {
    // The base call comes first, so that the flag set for 0 is the last word on the choice.
    LiveTable::SetCoin(t);
    if (t == 0)
        blankChipChosen_ = true;
}

void MultiABController::onCount(int count) {
    const bool betting = count <= rules::bettingCount;
    // The exchange stands first in the condition, so the very first count uses up the flag
    // whatever its value. A first count of 27 asks for the joker; a first count of 20 does not,
    // and neither does a 27 that follows it.
    const bool joinedBetweenRounds = std::exchange(IsFirstTimeJoker, false) && count >= 25 && count <= 28;
    // Also after a gap in the connection: the last round's joker would stop the deal at the wrong card.
    if (joinedBetweenRounds || (betting && !std::exchange(jokerExpected_, true)))
        scope_.start(fetchJoker());
    // Before betting starts, the board keeps its last text and the clock is not set.
    if (betting) {
        setBoardText(QString("Complete betting within\n%1 Seconds").arg(count));
        setClock(count);
    }
}

Task MultiABController::fetchJoker() {
    // The request suspends this task, so the joker may change through the event in the meantime. A
    // failed answer leaves the joker as it was.
    const HttpResponse answer = co_await services_.http.get(services_.api.socketURL + "AB_Joker");
    if (answer.failed()) {
        logError("Error: " + answer.error);
        co_return;
    }
    logInfo("Api Middlecard JSON: " + forLog(answer.body));
    takeJoker(at(answer.json(), "value"));
}

void MultiABController::takeJoker(const Json& value) {
    const auto number = asInt(value);
    // A missing or invalid number leaves both the previous joker and jokerExpected_ untouched.
    if (!number || !rules::isCardNumber(*number))
        return logError("Invalid card number");
    joker = number;
    // A joker that comes while the count is still above the lead-in is shown but not taken as
    // settled for the round, so onCount asks once more when betting starts.
    jokerExpected_ = count() <= rules::leadInCount;
    RevealJoker();
}

void MultiABController::RevealJoker() {
    // Needs a joker to be set. The signal goes out at once, so jokerRank changes 0.6 seconds
    // before the card's face lands.
    turnUp(*joker);
    emit jokerChanged();
}

void MultiABController::turnUp(int card) {
    services_.sounds.cardShuffle.play();
    cards_.fly(AndarBaharCards::jokerPlace, card, 0.6);
}

void MultiABController::generateallcards() {
    if (!rooms_.isMaster())
        return;
    // The full deal is sent along, but the receiving handler ignores it and uses only the joker.
    const int drawnJoker = services_.random.range(0, rules::cardNumberCount);
    Json cards = Json::array();
    for (int card : rules::andarbahar::deal(drawnJoker, services_.random))
        cards.push_back(NetworkCard(card));
    rpc("SetAllCards", RpcTarget::All, cards.dump(), NetworkCard(drawnJoker).dump());
}

void MultiABController::SetAllCards(const QString& jokerText) {
    // Nobody may be led to bet on a joker that is not the server's.
    if (jokerExpected_ || showScope_.busy())
        return logWarning("Dropped the master's cards: a round is under way.");
    const Json card = parseJson(jokerText.toUtf8());
    // A missing field becomes -1 and fails the range check below.
    const int suit = intAt(card, "cardType").value_or(-1);
    const int rank = intAt(card, "cardNo").value_or(-1);
    if (suit < 0 || suit >= rules::cardNumberCount / ranksPerSuit || rank < 0 || rank >= ranksPerSuit)
        return logError("Invalid card number");
    // Only the picture changes: `joker` is not assigned, so this card can't influence where deal
    // stops.
    turnUp(suit * ranksPerSuit + rank);
}

bool MultiABController::onResult(const Json& result) {
    const auto cards = decode<std::vector<int>>(at(result, "cards"));
    // One bad card refuses the whole result. An empty list must be refused too, because deal may
    // read its last card.
    if (!cards || cards->empty() || !std::ranges::all_of(*cards, rules::isCardNumber))
        return false;
    showScope_.start(deal(*cards));
    return true;
}

// Takes the cards by value, because the task goes on after onResult has returned and its local
// list is gone.
Task MultiABController::deal(std::vector<int> AllGeneratedCards) {
    // A player who joined after the joker was turned up has none yet: the deciding card is not the joker,
    // only of its rank, so it is asked for. Without an answer, the deciding card stands in for its rank.
    if (!joker)
        co_await fetchJoker();
    if (!joker) {
        // With the last card as the joker, the loop below finds a match at that card at the
        // latest.
        joker = AllGeneratedCards.back();
        emit jokerChanged();
    }
    bool decided = false;
    for (int index = 0; !decided && index < std::ssize(AllGeneratedCards); ++index) {
        const SideType side = sideOfCard(index);
        services_.sounds.cardShuffle.play();
        // The flight takes 0.15 seconds and the wait 0.2, so the card lies face up before it is
        // compared. With the pause at the end of the loop, each card takes 0.45 seconds.
        cards_.fly(side, AllGeneratedCards[index], 0.15);
        co_await clock_.seconds(0.2);
        decided = matches(AllGeneratedCards[index], *joker);
        // settle is called while the text is being built. The loop ends after this pass, so the
        // bets are settled once, and cards after the match are never dealt.
        if (decided)
            setBoardText(QString("Winning Side : %1\n You Won: %2")
                             .arg(side == Andar ? "Andar" : "Bahar")
                             .arg(settle(returns(side))));
        co_await clock_.seconds(0.25);
    }
    if (decided)
        co_await DestributionToWinners(2);
    else
        logError("The deal ended without a card of the joker's rank.");
    co_await clock_.seconds(1);
    resetRound();
}

void MultiABController::onReset() {
    cards_.clear();
    // `joker` keeps its old value through a reset. Clearing this flag is what makes onCount fetch
    // a new one for the next round, unless the event brings it first.
    jokerExpected_ = false;
    sendAsMaster("FlashAlertTextRPC");
    setBoardText("Match Start Soon");
    // The timer runs for every member, but StartBet sends only from the master.
    scope_.start(clock_.after(3, [this] { StartBet(); }));
}

void MultiABController::StartBet() {
    logInfo("Start bet called....");
    sendAsMaster("StartBetRPC");
}

void MultiABController::sendAsMaster(const QString& name) {
    if (rooms_.isMaster())
        rpc(name, RpcTarget::All);
}

void MultiABController::sendChip(Bet bet) {
    rpc("PlayerBetMovingCoinAnim", RpcTarget::All, rooms_.localActor(), QString::number(bet.value),
        wireSides.value(bet.position), bet.position);
}

QString MultiABController::jokerRank() const {
    return joker ? QString::fromStdString(rules::GetCardName(*joker)) : QString();
}

QVariantList MultiABController::last20() const {
    QVariantList rounds;
    // Counts from the oldest slot down to the newest. With three rounds played, ages 7 to 3 give
    // five empty slots, and ages 2, 1 and 0 follow. Cards are read at the winner's index, so the
    // two lists must run in step.
    for (int age = recentSlots - 1; age >= 0; --age) {
        if (age < winners().size())
            rounds << QVariantMap{{"rank", QString::fromStdString(rules::GetCardName(cardNumbers()[age]))},
                                  {"side", int(sideOfWinner(winners()[age]))}};
        else
            rounds << QVariantMap{{"rank", ""}, {"side", -1}};
    }
    return rounds;
}

QList<int> MultiABController::detailedbord() const {
    QList<int> sides;
    // The list starts with the newest winner; prepending turns it round while keeping the latest
    // 100 rounds.
    for (int winner : winners().mid(0, roadCells))
        sides.prepend(sideOfWinner(winner));
    return sides;
}

QVariantMap MultiABController::details() const {
    const QList<int> road = winners().mid(0, roadCells);
    const QList<int> recent = winners().mid(0, recentSlots);
    return {{"lh", shareOf(Andar, road)},
            {"rh", shareOf(Bahar, road)},
            {"la", shareOf(Andar, recent)},
            {"rb", shareOf(Bahar, recent)}};
}
