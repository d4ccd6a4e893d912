#include "tables/Table.h"

#include "lobby/matchmaking/Matchmaker.h"
#include "lobby/shell/UIManager.h"
#include "lobby/sound/SoundManager.h"
#include "platform/Log.h"

Table::Table(Services& services, const QString& name, const QString& view, Timetypes usageTag)
    : Panel(services, name, view, Layer::Screen), rooms_(services.rooms), usageTag_(usageTag) {}

Table::~Table() {
    if (isShown())
        unsubscribe();
}

void Table::onShown() {
    services_.ui.makeWayFor(*this);
    services_.analytics.switchTo(usageTag_);
    rooms_.setReceiver(&messages_);
    subscriptions_ = {
        connect(&rooms_, &RoomClient::memberEntered, this, &Table::onMemberEntered),
        connect(&rooms_, &RoomClient::memberLeft, this,
                [this](const RoomMember& member) {
                    if (!member.dropped)
                        leftForGood_.insert(member.actorNumber);
                    giveBackUnheardByPayer(member);
                    onMemberLeft(member);
                }),
        connect(&rooms_, &RoomClient::memberReturned, this,
                [this](int actorNumber, std::optional<int> passedOn) {
                    leftForGood_.insert(actorNumber);
                    services_.coins.memberReturned(place_, actorNumber, passedOn);
                }),
        connect(&rooms_, &RoomClient::masterChanged, this, &Table::onMasterChanged),
        connect(&rooms_, &RoomClient::callPassedOn, this,
                [this](int number) {
                    services_.coins.callPassedOn(place_, number);
                    if (payOutUnheard_ && number >= payOutUnheard_->call)
                        payOutUnheard_.reset();
                }),
        connect(&rooms_, &RoomClient::roomLost, this,
                [this] {
                    services_.carryover.message = Matchmaker::connectionLostMessage;
                    // The moves filed now take the place of the standing copy in the same write, for an app
                    // killed between the two would lose them or keep both.
                    const CoinClient::OneWrite write(services_.coins);
                    services_.coins.withdrawStanding();
                    settleAsIfLost();
                    if (payOutUnheard_)
                        giveBackLeaversIfRoomEnds(payOutUnheard_->round, payOutUnheard_->call);
                    onRoomLost();
                    LeaveGame();
                }),
        connect(&services_.ui, &UIManager::quitRequested, this, &Table::LeaveGame),
        connect(&services_.device, &Device::pausedChanged, this,
                [this](bool paused) {
                    if (paused)
                        handMasterOn();
                }),
        connect(&clock_, &FrameClock::ticked, this, &Table::standAsLeaver),
    };
    place_ = rooms_.place();
    onOpened();
}

void Table::LeaveGame() {
    hide();
}

void Table::onHidden() {
    {
        // What leaving files takes the place of the standing copy, in one write of the journal.
        const CoinClient::OneWrite write(services_.coins);
        services_.coins.withdrawStanding();
        // Should the leave die with the connection, this client may be the one in line.
        if (payOutUnheard_ && rooms_.inRoom())
            giveBackLeaversIfRoomEnds(payOutUnheard_->round, payOutUnheard_->call);
        onLeaving();
        // Whatever is still in the pot stays there, and whatever was paid out elsewhere was paid, unless its
        // word died with the connection.
        std::vector<StakeWord> words;
        for (const PaidWord& paid : std::exchange(paidWords_, {}))
            words.push_back(paid.word);
        std::ranges::move(std::exchange(stakeWords_, {}), std::back_inserter(words));
        if (!words.empty())
            services_.coins.oweUnheard(rooms_.nickName(), place_, std::move(words));
    }
    scope_.cancel();
    unsubscribe();
    services_.analytics.switchTo(Timetypes::None);
    services_.sounds.stopEffects();
    rooms_.leaveRoom();
    services_.ui.ReloadCurrentScene();
}

void Table::giveBackIfRoomEnds(const QString& code, int amount) {
    services_.coins.oweIfRoomEnds({code, amount, TransactionActions::credit}, place_);
}

void Table::giveBackLeaversIfRoomEnds(const std::vector<RoundStake>& round, int paidBy) {
    if (rooms_.keepsRecord()) {
        // What this client saw of who left, or of who staked, may lag what the service saw: a word can die
        // with this client's connection, or reach the room after it went. So the service's record decides,
        // once the room ended with it, among those dealt in, whose own stakes may still be on their way. A
        // stake of which this client heard nothing, its word having died with the connection, is filed too:
        // the words that never reached this client tell how much it was.
        if (std::ranges::count(round, place_.actor, &RoundStake::actor) == 0)
            return;
        for (const RoundStake& player : round) {
            if (player.actor == place_.actor)
                continue;
            std::vector<int> others{player.actor};
            for (const RoundStake& dealt : round)
                if (dealt.actor != player.actor)
                    others.push_back(dealt.actor);
            const InLineRefund refund{{player.code, player.amount, TransactionActions::credit},
                                      std::move(others),
                                      stakeReading(),
                                      paidBy};
            if (standing_)
                standingInLine_.push_back(refund);
            else
                services_.coins.oweIfInLine(refund, place_);
        }
        return;
    }
    std::optional<int> longestIn;
    for (const RoundStake& player : round)
        if (player.actor == place_.actor || !leftForGood(player.actor))
            longestIn = std::min(longestIn.value_or(player.actor), player.actor);
    if (longestIn != place_.actor)
        return;
    for (const RoundStake& player : round)
        if (player.actor != place_.actor && leftForGood(player.actor) && player.amount > 0) {
            if (standing_) {
                standingRefunds_.push_back({player.code, player.amount, TransactionActions::credit});
                continue;
            }
            logInfo(QString("Should the room service have restarted, %1 goes back to %2, who left the round "
                            "for good.")
                        .arg(player.amount)
                        .arg(player.actor));
            giveBackIfRoomEnds(player.code, player.amount);
        }
}

void Table::payAbsentWinner(const CraditMapper& win, int actor, int ownStakes, int call) {
    const bool away = !rooms_.member(actor) && !leftForGood(actor);
    if (away && rooms_.keepsRecord() && call > 0) {
        logInfo(
            QString("The winner %1 is away, and collects %2 itself when it greets the room service again.")
                .arg(actor)
                .arg(win.amount));
        services_.coins.oweUnlessHeard(win, place_, actor, call);
        return;
    }
    if (!away || ownStakes <= 0) {
        services_.coins.owe(win);
        return;
    }
    const int own = std::min(ownStakes, win.amount);
    if (own < win.amount)
        services_.coins.owe({win.code, win.amount - own, win.action});
    services_.coins.oweUnlessRoomEnds({win.code, own, win.action}, place_, actor);
}

void Table::collectOwnAnnouncedWin(int amount, const ResultShare& share, const std::vector<int>& others) {
    if (!rooms_.keepsRecord() || !rooms_.inRoom())
        return services_.coins.owe({rooms_.nickName(), amount, TransactionActions::credit});
    services_.coins.oweOncePassedOn({rooms_.nickName(), share, 1}, amount, place_, rooms_.callsSent(),
                                    others);
}

void Table::leaveWinUnacknowledged(const CraditMapper& win, int actor, int call) {
    if (!rooms_.keepsRecord())
        return;
    if (standing_)
        standingWins_.push_back({win, actor, call});
    else
        services_.coins.oweUnlessHeard(win, place_, actor, call);
}

void Table::claimResult(const ResultShare& share) {
    if (!rooms_.keepsRecord())
        return;
    // The call of the first stake tells this round's result from an earlier one's among those relayed to the
    // player. One dealt in whose stake has not gone out yet, as a boot on a slow link, can win the pot all
    // the same: it claims only a result that cannot be an earlier round's, one that came after it went or
    // that this app never took in, and with nothing of its own in the pot, nothing from a result that names
    // nobody.
    ResultClaim claim{rooms_.nickName(), share, stakeWords_.empty() ? INT_MAX : stakeWords_.front().call};
    if (stakeWords_.empty())
        claim.share.ifNobody = 0;
    if (standing_)
        standingResult_ = claim;
    else
        services_.coins.oweIfResultNames(claim, place_);
}

void Table::stakesSettled() {
    services_.coins.withdrawIfRoomEnds(rooms_.nickName());
}

void Table::stakesLeftInPot() {
    if (rooms_.keepsRecord())
        services_.coins.oweIfLeaveUnheard(rooms_.nickName());
    else
        stakesSettled();
}

void Table::stakeAnnounced(int amount) {
    stakeWords_.push_back({amount, rooms_.callsSent()});
}

void Table::potClosed() {
    stakeWords_.clear();
    stakesSettled();
    // At once, for the journal must never hold a settlement of a pot that is paid.
    services_.coins.withdrawStanding();
}

void Table::standAsLeaver() {
    if (standing_ || !rooms_.inRoom())
        return;
    standing_ = true;
    settleAsIfLost();
    if (payOutUnheard_)
        giveBackLeaversIfRoomEnds(payOutUnheard_->round, payOutUnheard_->call);
    standing_ = false;
    services_.coins.standAsLeaver(place_, rooms_.nickName(), std::exchange(standingMoves_, {}), stakeWords_,
                                  std::exchange(standingRefunds_, {}), std::exchange(standingResult_, {}),
                                  std::exchange(standingInLine_, {}), std::exchange(standingWins_, {}));
}

void Table::payOutAnnounced(std::vector<RoundStake> round) {
    if (!rooms_.keepsRecord() || !rooms_.inRoom())
        return potClosed();
    stakeWords_.clear();
    services_.coins.withdrawIfRoomEndsOncePassedOn(rooms_.nickName(), place_, rooms_.callsSent());
    services_.coins.withdrawStanding();
    payOutUnheard_ = PayOut{rooms_.callsSent(), std::move(round)};
}

void Table::potPaidElsewhere(int payer) {
    for (const StakeWord& word : std::exchange(stakeWords_, {}))
        paidWords_.push_back({word, payer});
    stakesSettled();
    // The pot is paid, and so nothing of it would be given back to those who left it.
    services_.coins.withdrawStanding();
}

void Table::settleAsLast(const CraditMapper& move, const std::vector<int>& others, bool holdsOwnStakes) {
    if (standing_) {
        standingMoves_.push_back({move, others, holdsOwnStakes ? stakeWords_ : std::vector<StakeWord>()});
        return;
    }
    // Once the room is lost, even the certain last of a round cannot tell whether the room service went down
    // with it, which ends the round for everyone; the service's answer to its greeting tells.
    if (others.empty() && rooms_.inRoom()) {
        services_.coins.owe(move);
        // Nobody else counts the pot, and this one has paid it whole.
        if (holdsOwnStakes)
            stakeWords_.clear();
    } else {
        services_.coins.oweIfLastToLeave(move, place_, others,
                                         holdsOwnStakes ? stakeWords_ : std::vector<StakeWord>());
    }
}

void Table::settleLateCallsAsLast(const std::vector<int>& others, CoinClient::LateMoves moves) {
    // A standing copy is filed for a kill, after which no late call can reach this app.
    if (!others.empty() && !standing_)
        services_.coins.oweForLateCalls(place_, others, std::move(moves));
}

void Table::settleLateCalls(CoinClient::LateMoves moves) {
    if (!standing_)
        services_.coins.oweForLateCalls(place_, {}, std::move(moves));
}

void Table::listen(const QString& event, SocketIoClient::Handler handler) {
    events_ << event;
    services_.sockets.socket.on(event, std::move(handler));
}

void Table::handMasterOn() {
    for (const RoomMember& member : rooms_.members())
        if (member.actorNumber != rooms_.localActor())
            return rooms_.setMaster(member.actorNumber);
}

void Table::giveBackUnheardByPayer(const RoomMember& member) {
    if (!member.callsPassedOn)
        return;
    int unheard = 0;
    std::erase_if(paidWords_, [&](const PaidWord& paid) {
        if (paid.payer != member.actorNumber || paid.word.call <= *member.callsPassedOn)
            return false;
        unheard += paid.word.amount;
        return true;
    });
    if (unheard <= 0)
        return;
    logInfo(
        QString("Stakes of %1 reached the room only after the member who paid their pot without them went, "
                "so they go back.")
            .arg(unheard));
    services_.coins.owe({rooms_.nickName(), unheard, TransactionActions::credit});
}

void Table::unsubscribe() {
    rooms_.setReceiver(nullptr);
    for (const QString& event : std::exchange(events_, {}))
        services_.sockets.socket.off(event);
    for (const auto& subscription : std::exchange(subscriptions_, {}))
        disconnect(subscription);
}
