#include "session/CoinClient.h"

#include "platform/Log.h"
#include "rules/Invariant.h"

#include <ranges>

namespace {

constexpr const char* journalKey = "CoinMoves";
constexpr const char* recordOutKey = "RecordOut";
/// A live round settles its bets a few counts after it closes them.
constexpr double recordSettledWithinSeconds = 3;
constexpr double longestPauseSeconds = 60;
/// Readings that fit neither outcome, as when another move of the account lands meanwhile.
constexpr int mostUnclearReadings = 4;
/// Readings before a move, of which two in a row must agree; else it waits, unsent, to be tried again.
constexpr int mostBaselineReadings = 4;
/// How often the balance is read for a move that the app before this one sent, while its request may still be
/// on its way.
constexpr double landingCheckSeconds = 5;
/// Owed moves are never dropped; this only bounds the stakes that may be waiting at once.
constexpr std::size_t mostEntries = 500;

/// The answer's record, unless the request failed or the record's status reports a failure.
std::optional<Json> accepted(const HttpResponse& answer) {
    Json record = answer.json();
    const QString status = textAt(record, "status");
    if (!answer.failed() && record.is_object() && (status.isEmpty() || status == "success"))
        return std::make_optional<Json>(std::move(record));
    logError(answer.failed() ? answer.error : "Not accepted: " + forLog(answer.body));
    return std::nullopt;
}

double pauseSeconds(int failures) {
    return std::min(longestPauseSeconds, std::pow(2.0, std::min(failures, 8)));
}

const char* actionName(TransactionActions action) {
    return action == TransactionActions::credit ? "credit" : "debit";
}

} // namespace

// The stake handle

Stake& Stake::operator=(Stake&& other) noexcept {
    if (this != &other) {
        if (owner_)
            owner_->release(id_, false);
        owner_ = std::exchange(other.owner_, nullptr);
        id_ = other.id_;
        amount_ = other.amount_;
        landed_ = other.landed_;
    }
    return *this;
}

Stake::~Stake() {
    if (owner_)
        owner_->release(id_, false);
}

void Stake::keep() {
    if (owner_)
        std::exchange(owner_, nullptr)->release(id_, true);
}

// The journal

CoinClient::CoinClient(FrameClock& clock, HttpClient& http, Preferences& preferences, QString baseURL)
    : clock_(clock), http_(http), preferences_(preferences), baseURL_(std::move(baseURL)) {
    load();
    if (preferences_.has(recordOutKey))
        readOnceRecordSettled();
}

CoinClient::~CoinClient() = default;

Stake CoinClient::stake(const QString& code, int amount, const QString& path) {
    Pending<bool> landed;
    if (amount <= 0 || entries_.size() >= mostEntries) {
        landed.resolve(amount == 0);
        return {nullptr, 0, amount, landed};
    }
    const qint64 id =
        add({.kind = Kind::Stake, .move = {code, amount, TransactionActions::debit}, .path = path});
    stakeAnswers_[id] = landed;
    enqueue(id);
    checkMoves(code);
    return {this, id, amount, landed};
}

void CoinClient::owe(const CraditMapper& transaction, const QString& path) {
    if (transaction.amount <= 0)
        return;
    enqueue(add({.kind = Kind::Owed, .move = transaction, .path = path}));
    checkMoves(transaction.code);
}

void CoinClient::oweIfRoomEnds(const CraditMapper& transaction, const RoomDeparture& place) {
    if (transaction.amount > 0)
        addAt(place, Kind::RefundIfRoomEnds, transaction);
}

void CoinClient::oweIfInLine(const InLineRefund& refund, const RoomDeparture& place) {
    const int most = std::max(refund.move.amount, refund.reading.most);
    if (most <= 0 || refund.round.empty())
        return;
    // The move's amount is the most that the stake can be found to be; its word, the stake as known here.
    add({.kind = Kind::IfInLine,
         .move = {refund.move.code, most, TransactionActions::credit},
         .serviceId = place.serviceId,
         .room = place.room,
         .actor = place.actor,
         .key = place.key,
         .others = refund.round,
         // The call that paid the pot out is kept with a stake that this client never heard of, too.
         .words = refund.move.amount > 0 || refund.paidBy > 0
                      ? std::vector<StakeWord>{{refund.move.amount, refund.paidBy}}
                      : std::vector<StakeWord>(),
         .share = refund.reading,
         .since = 1});
}

void CoinClient::logUndecided(const Entry& entry) {
    logWarning(QString("Nobody can tell any more whether %1 is owed to %2; it is dropped.")
                   .arg(entry.move.amount)
                   .arg(entry.move.code));
}

void CoinClient::oweUnlessRoomEnds(const CraditMapper& transaction, const RoomDeparture& place, int member) {
    if (transaction.amount > 0)
        addAt(place, Kind::UnlessRoomEnds, transaction, {member});
}

void CoinClient::memberReturned(const RoomDeparture& place, int member, std::optional<int> passedOn) {
    decideUnlessRoomEnds([&](const Entry& entry) {
        return entry.serviceId == place.serviceId && entry.room == place.room &&
                       entry.others == std::vector{member}
                   ? std::optional(true)
                   : std::nullopt;
    });
    std::vector<qint64> decided;
    for (const qint64 id : filedAt(place, Kind::UnlessHeard))
        if (entries_.at(id).others == std::vector{member})
            decided.push_back(id);
    for (const qint64 id : decided)
        decideOnReturn(id, passedOn.value_or(0));
    if (!decided.empty())
        save();
}

void CoinClient::decideOnReturn(qint64 id, int passedOn) {
    const Entry& entry = entries_.at(id);
    if (passedOn >= entry.words.front().call)
        return erase(id);
    makeOwed(
        id, entry.move.amount,
        "The winner came back before the word of its win reached the room service, so %1 is owed to %2.");
}

void CoinClient::oweUnlessHeard(const CraditMapper& win, const RoomDeparture& place, int member, int call) {
    if (win.amount > 0)
        addAt(place, Kind::UnlessHeard, win, {member}, {{win.amount, call}});
}

void CoinClient::oweIfResultNames(const ResultClaim& claim, const RoomDeparture& place) {
    if (claim.share.most <= 0 || claim.code.isEmpty())
        return;
    add({.kind = Kind::IfResultNames,
         .move = {claim.code, claim.share.most, TransactionActions::credit},
         .serviceId = place.serviceId,
         .room = place.room,
         .actor = place.actor,
         .key = place.key,
         .share = claim.share,
         .since = claim.since});
}

void CoinClient::oweOncePassedOn(const ResultClaim& claim, int amount, const RoomDeparture& place, int call,
                                 std::vector<int> others) {
    if (amount <= 0)
        return;
    // The move's amount is what the share reads at most, as for a claim; the win is its word's.
    add({.kind = Kind::OncePassedOn,
         .move = {claim.code, std::max(claim.share.most, amount), TransactionActions::credit},
         .serviceId = place.serviceId,
         .room = place.room,
         .actor = place.actor,
         .key = place.key,
         .others = std::move(others),
         .words = {{amount, call}},
         .share = claim.share,
         .since = claim.since});
}

void CoinClient::callPassedOn(const RoomDeparture& place, int call) {
    std::vector<qint64> paid;
    for (const qint64 id : filedAt(place, Kind::RefundIfRoomEnds))
        if (const Entry& entry = entries_.at(id); !entry.words.empty() && entry.words.front().call <= call)
            paid.push_back(id);
    for (const qint64 id : paid)
        erase(id);
    std::vector<qint64> passed;
    for (const qint64 id : filedAt(place, Kind::OncePassedOn))
        if (entries_.at(id).words.front().call <= call)
            passed.push_back(id);
    for (const qint64 id : passed)
        makeOwed(id, entries_.at(id).words.front().amount,
                 "The room heard of this player's win, so %1 is owed to %2.");
    if (!passed.empty() || !paid.empty())
        save();
}

void CoinClient::decideUnlessRoomEnds(const std::function<std::optional<bool>(const Entry&)>& decides) {
    std::vector<std::pair<qint64, bool>> decided;
    for (const auto& [id, entry] : entries_)
        if (entry.kind == Kind::UnlessRoomEnds)
            if (const std::optional<bool> made = decides(entry))
                decided.emplace_back(id, *made);
    for (const auto& [id, made] : decided) {
        Entry& entry = entries_.at(id);
        if (!made) {
            logInfo(
                QString("The room service restarted before the member came back, so it gives its own stakes "
                        "of %1 back to %2.")
                    .arg(entry.move.amount)
                    .arg(entry.move.code));
            erase(id);
            continue;
        }
        logInfo(QString("The room went on, so the stakes of %1 in the pot it won are owed to %2.")
                    .arg(entry.move.amount)
                    .arg(entry.move.code));
        entry.kind = Kind::Owed;
        entry.serviceId.clear();
        entry.others.clear();
        enqueue(id);
        checkMoves(entry.move.code);
    }
    if (!decided.empty())
        save();
}

void CoinClient::withdrawIfRoomEnds(const QString& code) {
    const auto withdrawn = std::erase_if(entries_, [&code](const auto& item) {
        return item.second.kind == Kind::RefundIfRoomEnds && item.second.move.code == code;
    });
    if (withdrawn > 0)
        save();
}

void CoinClient::withdrawIfRoomEndsOncePassedOn(const QString& code, const RoomDeparture& place, int call) {
    bool kept = false;
    for (const qint64 id : filedAt(place, Kind::RefundIfRoomEnds))
        if (Entry& entry = entries_.at(id); entry.move.code == code && entry.words.empty()) {
            entry.words = {{entry.move.amount, call}};
            kept = true;
        }
    if (kept)
        save();
}

bool CoinClient::paidOutHeard(const Entry& entry, const RoomDeparture& departure) {
    return !entry.words.empty() && entry.words.front().call > 0 &&
           (!departure.lastCall || *departure.lastCall >= entry.words.front().call);
}

void CoinClient::oweIfLeaveUnheard(const QString& code) {
    bool kept = false;
    for (auto& [id, entry] : entries_)
        if (entry.kind == Kind::RefundIfRoomEnds && entry.move.code == code && !entry.standing) {
            entry.kind = Kind::IfLeaveUnheard;
            kept = true;
        }
    if (kept)
        save();
}

void CoinClient::oweIfLastToLeave(const CraditMapper& transaction, const RoomDeparture& departure,
                                  std::vector<int> others, std::vector<StakeWord> ownStakes) {
    if (transaction.amount > 0)
        addAt(departure, Kind::IfLastToLeave, transaction, std::move(others), std::move(ownStakes));
}

void CoinClient::oweUnheard(const QString& code, const RoomDeparture& departure,
                            std::vector<StakeWord> stakes) {
    int amount = 0;
    for (const StakeWord& stake : stakes)
        amount += stake.amount;
    if (amount > 0)
        addAt(departure, Kind::IfUnheard, {code, amount, TransactionActions::credit}, {}, std::move(stakes));
}

void CoinClient::standAsLeaver(const RoomDeparture& place, const QString& code, std::vector<LastMove> moves,
                               std::vector<StakeWord> unheard, std::vector<CraditMapper> refunds,
                               std::optional<ResultClaim> result, std::vector<InLineRefund> inLine,
                               std::vector<UnacknowledgedWin> wins) {
    std::erase_if(inLine, [](const InLineRefund& refund) {
        return std::max(refund.move.amount, refund.reading.most) <= 0 || refund.round.empty();
    });
    std::vector<InLineRefund> standingInLine;
    std::erase_if(moves, [](const LastMove& last) { return last.move.amount <= 0; });
    std::erase_if(refunds, [](const CraditMapper& refund) { return refund.amount <= 0; });
    std::vector<LastMove> standing;
    std::vector<StakeWord> standingUnheard;
    std::vector<CraditMapper> standingRefunds;
    std::optional<ResultClaim> standingResult;
    std::vector<UnacknowledgedWin> standingWins;
    std::erase_if(wins, [](const UnacknowledgedWin& win) { return win.win.amount <= 0; });
    bool samePlace = true;
    for (const auto& [id, entry] : entries_) {
        if (!entry.standing)
            continue;
        samePlace = samePlace && entry.serviceId == place.serviceId && entry.room == place.room &&
                    entry.actor == place.actor && entry.key == place.key;
        if (entry.kind == Kind::RefundIfRoomEnds)
            standingRefunds.push_back(entry.move);
        else if (entry.kind == Kind::IfInLine)
            standingInLine.push_back(
                {{entry.move.code, entry.words.empty() ? 0 : entry.words.front().amount, entry.move.action},
                 entry.others,
                 entry.share,
                 entry.words.empty() ? 0 : entry.words.front().call});
        else if (entry.kind == Kind::IfResultNames)
            standingResult = ResultClaim{entry.move.code, entry.share, entry.since};
        else if (entry.kind == Kind::IfUnheard)
            standingUnheard = entry.words;
        else if (entry.kind == Kind::UnlessHeard)
            standingWins.push_back({entry.move, entry.others.front(), entry.words.front().call});
        else
            standing.push_back({entry.move, entry.others, entry.words});
        // The settlements as the last, the refunds and those in line are compared whole, their accounts
        // included; the others are the local player's own.
        samePlace = samePlace && (entry.kind == Kind::RefundIfRoomEnds || entry.kind == Kind::IfInLine ||
                                  entry.kind == Kind::IfLastToLeave || entry.kind == Kind::UnlessHeard ||
                                  entry.move.code == code);
    }
    // Most frames change nothing of it, and the journal is written only when something did.
    if (result && result->share.most <= 0)
        result.reset();
    if (samePlace && standing == moves && standingUnheard == unheard && standingRefunds == refunds &&
        standingResult == result && standingInLine == inLine && standingWins == wins)
        return;
    const OneWrite write(*this);
    std::erase_if(entries_, [](const auto& item) { return item.second.standing; });
    filingStanding_ = true;
    for (LastMove& last : moves)
        oweIfLastToLeave(last.move, place, std::move(last.others), std::move(last.ownStakes));
    oweUnheard(code, place, std::move(unheard));
    for (const CraditMapper& refund : refunds)
        oweIfRoomEnds(refund, place);
    if (result)
        oweIfResultNames(*result, place);
    for (const InLineRefund& refund : inLine)
        oweIfInLine(refund, place);
    for (const UnacknowledgedWin& win : wins)
        oweUnlessHeard(win.win, place, win.winner, win.call);
    filingStanding_ = false;
    save();
}

void CoinClient::withdrawStanding() {
    if (std::erase_if(entries_, [](const auto& item) { return item.second.standing; }) > 0)
        save();
}

std::optional<RoomDeparture> CoinClient::awaitedPlace() const {
    for (const auto& [id, entry] : std::views::reverse(entries_))
        if ((waitsOnDeparture(entry) || entry.kind == Kind::RefundIfRoomEnds ||
             entry.kind == Kind::UnlessHeard || entry.kind == Kind::OncePassedOn) &&
            !entry.room.isEmpty())
            return RoomDeparture{entry.serviceId, entry.room, entry.actor, {}, {}, entry.key};
    return std::nullopt;
}

void CoinClient::oweForLateCalls(const RoomDeparture& departure, std::vector<int> others, LateMoves moves) {
    lateWatches_.push_back({departure, std::move(others), std::move(moves)});
}

void CoinClient::roomDeparted(const RoomDeparture& departure) {
    const auto outlasts = [&departure](const std::vector<int>& others) {
        return std::ranges::none_of(
            others, [&departure](int other) { return std::ranges::count(*departure.remaining, other) > 0; });
    };
    // A room that ended with its service before its round did holds no round to settle, and every stake in
    // it goes back instead.
    const bool roundGone = departure.after && departure.ended && departure.results.empty() &&
                           !resultOf(departure) && roundOpenAtEnd(departure);
    // The result of the round among the calls that reached this client only after its leave went out. Its
    // sender pays a winner that leaves before showing that it heard only while it is in the room itself: one
    // that had gone before this client's leave arrived pays nobody, and then this client, though not the last
    // of its round, collects its own share of that result.
    const auto lateResult = std::ranges::find_if(departure.late, [&departure](const RoomCall& call) {
        return std::ranges::count(departure.results, call.name, &RoomCall::name) > 0;
    });
    const bool resultSenderGone = departure.remaining && lateResult != departure.late.end() &&
                                  std::ranges::count(*departure.remaining, lateResult->sender) == 0;
    bool settledBefore = false;
    std::erase_if(lateWatches_, [&](const LateWatch& watch) {
        if (watch.departure.serviceId != departure.serviceId || watch.departure.room != departure.room ||
            watch.departure.actor != departure.actor)
            return false;
        if (!departure.remaining || roundGone)
            return true;
        const bool last = outlasts(watch.others);
        if (!last && !resultSenderGone)
            return true;
        const LateSettlement late = watch.moves(departure.late);
        if (!last && !late.settledBefore)
            return true;
        settledBefore = settledBefore || late.settledBefore;
        for (const CraditMapper& move : late.moves) {
            logInfo((last
                         ? QString("A call reached this player after it left the room that it settled, so %1 "
                                   "is owed to %2.")
                         : QString("The result of this player's round reached it after it left, and its "
                                   "sender had gone before, so %1 is owed to %2."))
                        .arg(move.amount)
                        .arg(move.code));
            owe(move);
        }
        return true;
    });
    // The service still held the room when this client left it; once out of it, this client would never hear
    // of a member coming back, and the member's stakes are decided now.
    if (departure.remaining)
        decideUnlessRoomEnds([&departure](const Entry& entry) {
            return entry.serviceId == departure.serviceId && entry.room == departure.room
                       ? std::optional(true)
                       : std::nullopt;
        });
    // A relaunched app keeps no watch on the calls that it never had; but the result of its round among
    // those relayed to it shows all the same that the round was settled before it went.
    const bool resultBeforeWent = resultRelayed(departure).has_value();
    bool settledAsLast = false;
    std::vector<StakeWord> givenBack;
    std::vector<qint64> decided = filedAt(departure, Kind::IfLastToLeave);
    std::ranges::copy(filedAt(departure, Kind::IfUnheard), std::back_inserter(decided));
    const auto notOwed = [this](qint64 id, const QString& why) {
        logInfo(why.arg(entries_.at(id).move.amount).arg(entries_.at(id).move.code));
        erase(id);
    };
    for (const qint64 id : decided) {
        Entry& entry = entries_.at(id);
        if (roundGone) {
            notOwed(id,
                    "The room ended with its service before its round did, so %1 is not owed to %2: every "
                    "stake goes back.");
            continue;
        }
        if (!departure.remaining || !departure.lastCall) {
            logUndecided(entry);
            erase(id);
            continue;
        }
        if (settledBefore && entry.kind == Kind::IfLastToLeave) {
            notOwed(id,
                    "The round was settled before this player's leave reached the room, so %1 is not owed "
                    "to %2.");
            continue;
        }
        if (resultBeforeWent && entry.kind == Kind::IfLastToLeave) {
            notOwed(id,
                    "The room passed on the result of this player's round before it went, so %1 is not owed "
                    "to %2.");
            continue;
        }
        int unheard = 0;
        for (const StakeWord& stake : entry.words)
            if (stake.call > *departure.lastCall)
                unheard += stake.amount;
        const bool outlasted = outlasts(entry.others);
        const int owed = entry.kind == Kind::IfUnheard ? unheard
                         : outlasted                   ? entry.move.amount - unheard
                                                       : 0;
        if (owed <= 0) {
            erase(id);
            continue;
        }
        settledAsLast = settledAsLast || entry.kind == Kind::IfLastToLeave;
        if (entry.kind == Kind::IfUnheard)
            std::ranges::copy_if(entry.words, std::back_inserter(givenBack),
                                 [&](const StakeWord& stake) { return stake.call > *departure.lastCall; });
        makeOwed(id, owed,
                 entry.kind == Kind::IfUnheard
                     ? QString("The word of stakes of %1 never reached the room, so they go back to %2.")
                     : QString("This player was the last of the round to leave, so %1 is owed to %2."));
    }
    // The local player's own win, announced as master: made if its word reached the room; else the member
    // that took the round over announced it again, and the player collects what that says.
    for (const qint64 id : filedAt(departure, Kind::OncePassedOn)) {
        Entry& entry = entries_.at(id);
        if (!departure.lastCall || *departure.lastCall >= entry.words.front().call) {
            makeOwed(id, entry.words.front().amount,
                     "The room heard of this player's win, so %1 is owed to %2.");
        } else if (departure.remaining && outlasts(entry.others)) {
            // Nobody of the round was left to announce it again, and the last one standing takes the pot.
            makeOwed(id, entry.words.front().amount,
                     "Nobody of this player's round was left to announce its own win again, so %1 is owed to "
                     "%2.");
        } else {
            logInfo(
                QString("The word of this player's own win of %1 never reached the room, so it is owed only "
                        "as the room's next master names it.")
                    .arg(entry.words.front().amount));
            entry.kind = Kind::IfResultNames;
            entry.words.clear();
            entry.since = INT_MAX;
        }
    }
    decideFromRecord(departure, settledBefore, settledAsLast, givenBack, roundGone);
    save();
}

bool CoinClient::roundOpenAtEnd(const RoomDeparture& departure) const {
    // Of a member still in the room as the service stopped, nobody can say who went last.
    if (!departure.remaining || !departure.wentAfter)
        return true;
    // Those of the round who remained after this client went, as it filed its settlement as the last.
    std::vector<int> others;
    bool filed = false;
    for (const qint64 id : filedAt(departure, Kind::IfLastToLeave)) {
        filed = true;
        for (const int other : entries_.at(id).others)
            if (std::ranges::count(*departure.remaining, other) > 0 && std::ranges::count(others, other) == 0)
                others.push_back(other);
    }
    if (!filed)
        return true;
    // This client went last, and settles the pot itself if its leave came as one.
    if (others.empty())
        return !departure.leftByChoice;
    // Else the last of the others to go did, if each of them went before the service stopped.
    std::size_t lastGone = 0;
    for (const int other : others) {
        const auto went = std::ranges::find(*departure.wentAfter, other, &std::pair<int, bool>::first);
        if (went == departure.wentAfter->end())
            return true;
        lastGone = std::max(lastGone, static_cast<std::size_t>(went - departure.wentAfter->begin()));
    }
    return departure.wentAfter->at(lastGone).second;
}

std::vector<qint64> CoinClient::filedAt(const RoomDeparture& departure, Kind kind) const {
    std::vector<qint64> filed;
    for (const auto& [id, entry] : entries_)
        if (entry.kind == kind && !entry.standing && entry.serviceId == departure.serviceId &&
            entry.room == departure.room && entry.actor == departure.actor)
            filed.push_back(id);
    return filed;
}

void CoinClient::makeOwed(qint64 id, int amount, const QString& why) {
    Entry& entry = entries_.at(id);
    logInfo(why.arg(amount).arg(entry.move.code));
    entry.kind = Kind::Owed;
    entry.move.amount = amount;
    entry.serviceId.clear();
    entry.others.clear();
    entry.words.clear();
    enqueue(id);
    checkMoves(entry.move.code);
}

std::optional<RoomCall> CoinClient::resultRelayed(const RoomDeparture& departure) const {
    for (const qint64 id : filedAt(departure, Kind::IfResultNames)) {
        const Entry& entry = entries_.at(id);
        for (const RoomCall& call : departure.relayed)
            if (call.name == entry.share.call && call.byMaster && call.mine && *call.mine >= entry.since)
                return call;
    }
    return std::nullopt;
}

std::optional<RoomCall> CoinClient::resultOf(const RoomDeparture& departure) const {
    if (std::optional<RoomCall> relayed = resultRelayed(departure))
        return relayed;
    if (departure.after)
        for (const qint64 id : filedAt(departure, Kind::IfResultNames))
            for (const RoomCall& call : *departure.after)
                if (call.name == entries_.at(id).share.call)
                    return call;
    return std::nullopt;
}

std::optional<int> CoinClient::amountRead(const ResultShare& share, const RoomCall& call, int most) {
    const auto amount = share.amountArgument < 0 ? std::optional(most)
                                                 : decode<int>(at(call.arguments, share.amountArgument));
    return amount && *amount > 0 && *amount <= most ? amount : std::nullopt;
}

void CoinClient::decideFromRecord(const RoomDeparture& departure, bool settledLate, bool settledAsLast,
                                  const std::vector<StakeWord>& givenBack, bool roundGone) {
    const std::vector<qint64> shares = filedAt(departure, Kind::IfResultNames);
    const std::vector<qint64> unlessHeard = filedAt(departure, Kind::UnlessHeard);
    if (!departure.after) {
        // A service that keeps no record tells nothing of what came after, and the master pays a winner that
        // went, as it always did.
        for (const qint64 id : shares)
            erase(id);
        for (const qint64 id : unlessHeard)
            erase(id);
        for (const qint64 id : filedAt(departure, Kind::IfLeaveUnheard))
            erase(id);
        for (const qint64 id : filedAt(departure, Kind::IfInLine))
            erase(id);
        return;
    }
    const std::optional<RoomCall> claimed = resultOf(departure);
    const RoomCall* result = claimed                     ? &*claimed
                             : departure.results.empty() ? nullptr
                                                         : &departure.results.front();
    // Of the local player's own share: a result read from late calls, or the pot it settled as the last of
    // the round, has been collected already.
    for (const qint64 id : shares) {
        const Entry& entry = entries_.at(id);
        int owed = 0;
        const auto named = result ? decode<int>(at(result->arguments, 0)) : std::nullopt;
        if (result && !settledLate && !settledAsLast && named == entry.actor) {
            owed = amountRead(entry.share, *result, entry.move.amount).value_or(0);
        } else if (result && !settledLate && !settledAsLast && named == 0) {
            owed = entry.share.ifNobody;
            // A result that names nobody gives back the stakes that its pot held; one whose word never
            // reached the room was in no pot, and goes back as unheard.
            for (const StakeWord& stake : givenBack)
                if (stake.call >= entry.since)
                    owed -= stake.amount;
        }
        if (owed > 0)
            makeOwed(id, owed,
                     "The room passed on the result of this player's round after it went, so its share of %1 "
                     "is owed to %2.");
        else
            erase(id);
    }
    // The stakes filed to come back should the room end: a round whose result came was paid out with them in
    // it, and one in a room that went on, or whose last player settled it, needs nothing back.
    for (const qint64 id : filedAt(departure, Kind::RefundIfRoomEnds)) {
        const Entry& entry = entries_.at(id);
        if (result)
            logInfo(
                QString(
                    "The pot that held a stake of %1 of %2 was paid after it went, so the stake stays in it.")
                    .arg(entry.move.amount)
                    .arg(entry.move.code));
        if (roundGone && !paidOutHeard(entry, departure))
            makeOwed(
                id, entry.move.amount,
                "The room ended with its service before its round did, so a stake of %1 goes back to %2.");
        else
            erase(id);
    }
    // Those of a leaver: the others saw a leave that came as one go for good, and the player in line gives
    // its stakes back.
    for (const qint64 id : filedAt(departure, Kind::IfLeaveUnheard)) {
        if (roundGone && !departure.leftByChoice && !paidOutHeard(entries_.at(id), departure))
            makeOwed(id, entries_.at(id).move.amount,
                     "The leave of this player never reached the room as one, and the room ended with its "
                     "service before its round did, so a stake of %1 goes back to %2.");
        else
            erase(id);
    }
    // Those of the others of the round that left the room for good: the room ended, so the service tells
    // every player of it the same ones, and gives them back the one dealt in that stayed in the room the
    // longest. What each player saw of who staked may differ, as when a stake's word reaches the room after
    // another's connection dropped, but that one was passed on every stake that reached any of them, and the
    // service names the same one to every player.
    for (const qint64 id : filedAt(departure, Kind::IfInLine)) {
        const Entry& entry = entries_.at(id);
        const int owner = entry.others.front();
        const auto gone = [&departure](int actor) {
            return std::ranges::count(*departure.leftForGood, actor) > 0;
        };
        std::optional<int> inLine;
        if (roundGone && departure.leftForGood && departure.stayed) {
            const auto dealtIn = [&entry](int actor) {
                return actor == entry.actor || std::ranges::count(entry.others, actor) > 0;
            };
            if (const auto first = std::ranges::find_if(*departure.stayed, dealtIn);
                first != departure.stayed->end())
                inLine = *first;
        }
        // Its stake's words that died with this client's connection say more of it than this client knew.
        int amount = entry.words.empty() ? 0 : entry.words.front().amount;
        for (const RoomCall& call : departure.late) {
            if (call.sender != owner || call.name != entry.share.call)
                continue;
            amount = std::max(amount, amountRead(entry.share, call, entry.move.amount).value_or(0));
        }
        if (inLine == entry.actor && gone(owner) && amount > 0 && !paidOutHeard(entry, departure))
            makeOwed(id, amount,
                     "The room ended with its service before its round did, and the player in line gives "
                     "back %1 to %2, who left the round for good.");
        else
            erase(id);
    }
    // A winner that was away when this client announced its win is told of it by the service, unless it
    // came back before the announcement reached the service, which the room passed on as this client left,
    // or left by choice before then, which the room told as this client left.
    for (const qint64 id : unlessHeard) {
        const Entry& entry = entries_.at(id);
        const auto back =
            std::ranges::find(departure.returns, entry.others.front(), &std::pair<int, int>::first);
        const auto left =
            std::ranges::find(departure.lateLeaves, entry.others.front(), &std::pair<int, int>::first);
        if (back != departure.returns.end())
            decideOnReturn(id, back->second);
        else if (left != departure.lateLeaves.end() && left->second < entry.words.front().call)
            makeOwed(id, entry.move.amount,
                     "The winner left before the word of its win reached the room service, so %1 is owed to "
                     "%2.");
        else
            erase(id);
    }
}

void CoinClient::roomServiceSeen(const QString& serviceId) {
    // Whatever the service has not decided by now, it cannot.
    lateWatches_.clear();
    std::vector<qint64> gone;
    std::vector<qint64> owed;
    // What stands for a leave that has not happened waits for it.
    for (const auto& [id, entry] : entries_)
        if (entry.kind == Kind::RefundIfRoomEnds && !entry.standing)
            (entry.serviceId == serviceId ? gone : owed).push_back(id);
    // A move that waits on a departure and that the service has not decided, because it has started again
    // or forgotten the departure, is dropped: the round is gone, or cannot be told.
    const auto undecided = std::erase_if(entries_, [](const auto& item) {
        if ((!waitsOnDeparture(item.second) && item.second.kind != Kind::UnlessHeard) || item.second.standing)
            return false;
        logUndecided(item.second);
        return true;
    });
    // The local player's own win whose word the service never acknowledged, nor a departure decided, is made
    // as it always was, at once.
    std::vector<qint64> ownWins;
    for (const auto& [id, entry] : entries_)
        if (entry.kind == Kind::OncePassedOn)
            ownWins.push_back(id);
    for (const qint64 id : ownWins)
        makeOwed(id, entries_.at(id).words.front().amount, "%1 is owed to %2 for its own win.");
    // A member paid while away that greets a new service gives its own stakes back; if this client greets the
    // one that paid it, none has restarted.
    decideUnlessRoomEnds(
        [&serviceId](const Entry& entry) { return std::optional(entry.serviceId == serviceId); });
    // The same service still holds the room, whose round may well go on without this player.
    for (const qint64 id : gone)
        erase(id);
    for (const qint64 id : owed) {
        Entry& entry = entries_.at(id);
        logInfo(QString("The room is gone, so a stake of %1 goes back.").arg(entry.move.amount));
        entry.kind = Kind::Owed;
        entry.serviceId.clear();
        enqueue(id);
        checkMoves(entry.move.code);
    }
    if (!gone.empty() || !owed.empty() || undecided > 0)
        save();
}

qint64 CoinClient::addAt(const RoomDeparture& place, Kind kind, const CraditMapper& move,
                         std::vector<int> others, std::vector<StakeWord> words) {
    return add({.kind = kind,
                .move = move,
                .serviceId = place.serviceId,
                .room = place.room,
                .actor = place.actor,
                .key = place.key,
                .others = std::move(others),
                .words = std::move(words)});
}

qint64 CoinClient::add(Entry entry) {
    CARDROOM_ASSERT(entry.move.amount > 0, "a coin move moves at least one coin");
    entry.id = ++lastId_;
    entry.standing = filingStanding_;
    if (entry.path.isEmpty())
        entry.path = "updateuserscoinapi.php";
    const qint64 id = entry.id;
    const QString code = entry.move.code;
    entries_.emplace(id, std::move(entry));
    save();
    emit balanceChanged(code);
    return id;
}

CoinClient::Entry* CoinClient::find(qint64 id) {
    const auto found = entries_.find(id);
    return found == entries_.end() ? nullptr : &found->second;
}

void CoinClient::checkMoves(const QString& code) const {
    const auto account = accounts_.find(code);
    for (const auto& [id, entry] : entries_) {
        if (entry.move.code != code)
            continue;
        CARDROOM_ASSERT(entry.move.amount > 0, "a coin move moves at least one coin");
        CARDROOM_ASSERT(entry.kind != Kind::Stake || entry.move.action == TransactionActions::debit,
                        "a stake is a debit until it goes back as a credit that is owed");
        CARDROOM_ASSERT(!(entry.kept && entry.released), "a stake is either kept or let go");
        CARDROOM_ASSERT(entry.kind != Kind::Stake || !entry.settled || !(entry.kept || entry.released),
                        "a settled stake that is kept or let go is no longer a stake");
        CARDROOM_ASSERT(!stakeAnswers_.contains(id) || (entry.kind == Kind::Stake && !entry.settled),
                        "only a stake that is still to be settled has an answer to give");
        CARDROOM_ASSERT(!isUnderWay(entry) || (account != accounts_.end() && account->second.working &&
                                               (account->second.current == id ||
                                                std::ranges::count(account->second.queue, id) > 0)),
                        "a move under way waits in its account's queue or is being worked on");
    }
}

void CoinClient::erase(qint64 id) {
    entries_.erase(id);
    stakeAnswers_.erase(id);
}

void CoinClient::release(qint64 id, bool keep) {
    Entry* entry = find(id);
    if (!entry)
        return;
    const QString code = entry->move.code;
    (keep ? entry->kept : entry->released) = true;
    if (entry->settled && (entry->kept || !entry->landed)) {
        erase(id);
    } else if (entry->settled && entry->released) {
        // Landed, and nothing holds it: the coins go back.
        logInfo(QString("A stake of %1 was not used and goes back.").arg(entry->move.amount));
        entry->kind = Kind::Owed;
        entry->move.action = TransactionActions::credit;
        entry->settled = entry->landed = false;
        enqueue(id);
    }
    save();
    checkMoves(code);
}

void CoinClient::enqueue(qint64 id) {
    const QString code = entries_.at(id).move.code;
    Account& account = accounts_[code];
    account.queue.push_back(id);
    if (!account.working)
        scope_.start(work(code));
}

std::optional<CoinClient::Entry> CoinClient::readEntry(const Json& item) {
    // Strictly as `save` writes it: a field of another type, or a word it never writes, is damage, and
    // reading it leniently would turn it into a move that nobody owed, such as a credit into a debit.
    const auto kind = decode<int>(at(item, "kind"));
    const auto code = decode<QString>(at(item, "code"));
    const auto amount = decode<int>(at(item, "amount"));
    const auto action = decode<QString>(at(item, "action"));
    const auto path = decode<QString>(at(item, "path"));
    const auto serviceId = decode<QString>(at(item, "service"));
    const auto settled = decode<bool>(at(item, "settled"));
    const auto landed = decode<bool>(at(item, "landed"));
    const Json& baseline = at(item, "baseline");
    const bool coinPath = path && (path->endsWith(".php") || path->endsWith(".php/"));
    QString fault;
    if (!kind || *kind < static_cast<int>(Kind::Stake) || *kind > static_cast<int>(Kind::IfInLine))
        fault = "an unknown kind";
    else if (!action || (*action != actionName(TransactionActions::credit) &&
                         *action != actionName(TransactionActions::debit)))
        fault = "an unknown action";
    else if (!amount || *amount <= 0)
        fault = "no amount of one coin or more";
    else if (!code || code->isEmpty())
        fault = "no account code";
    else if (!coinPath)
        fault = "no coin endpoint";
    else if (!serviceId || !settled || !landed || (!baseline.is_null() && !decode<int>(baseline)))
        fault = "a damaged state";
    else if (static_cast<Kind>(*kind) == Kind::Stake && *action != actionName(TransactionActions::debit))
        fault = "a stake that is not a debit";
    Entry entry;
    entry.kind = static_cast<Kind>(kind.value_or(0));
    entry.serviceId = serviceId.value_or(QString());
    entry.move.amount = amount.value_or(0);
    if (fault.isEmpty())
        fault = readPlace(item, entry);
    if (!fault.isEmpty()) {
        logError(QString("A coin move in the journal has %1, so it is dropped: %2")
                     .arg(fault, forLog(toText(item))));
        return std::nullopt;
    }
    entry.move = {*code, *amount,
                  *action == actionName(TransactionActions::credit) ? TransactionActions::credit
                                                                    : TransactionActions::debit};
    entry.path = *path;
    entry.baseline = decode<int>(baseline);
    entry.settled = *settled;
    entry.landed = *landed;
    return entry;
}

QString CoinClient::readPlace(const Json& item, Entry& entry) {
    // A journal of an earlier version has none of these fields, and its moves are read as they were.
    const auto optional = [&item]<class T>(const char* key, T absent) {
        const Json& value = at(item, key);
        return value.is_null() ? std::optional<T>(std::move(absent)) : decode<T>(value);
    };
    const auto room = optional("room", QString());
    const auto actor = optional("actor", 0);
    const auto key = optional("key", QString());
    const auto others = optional("others", std::vector<int>());
    const auto words = optional("words", std::vector<std::vector<int>>());
    if (!room || !actor || *actor < 0 || !key)
        return "a damaged place in a room";
    if (!others || !words ||
        std::ranges::any_of(*words, [](const auto& word) { return word.size() != 2 || word[0] <= 0; }))
        return "damaged stake words";
    entry.room = *room;
    entry.actor = *actor;
    entry.key = *key;
    entry.others = *others;
    int unheard = 0;
    for (const auto& word : *words) {
        entry.words.push_back({word[0], word[1]});
        unheard += word[0];
    }
    if (entry.kind == Kind::UnlessRoomEnds)
        return entry.serviceId.isEmpty() || entry.room.isEmpty() || entry.others.size() != 1
                   ? "a move owed unless its room ends that cannot be decided"
                   : QString();
    if (entry.kind == Kind::UnlessHeard)
        return entry.serviceId.isEmpty() || entry.room.isEmpty() || entry.others.size() != 1 ||
                       entry.words.size() != 1
                   ? "a move owed unless heard that cannot be decided"
                   : QString();
    if (entry.kind == Kind::IfInLine && entry.others.empty())
        return "a stake to give back by the player in line without its round";
    if (entry.kind == Kind::OncePassedOn && (entry.serviceId.isEmpty() || entry.room.isEmpty() ||
                                             entry.words.size() != 1 || entry.words.front().call <= 0))
        return "an own win waiting on its word that cannot be decided";
    if (entry.kind == Kind::IfResultNames || entry.kind == Kind::OncePassedOn ||
        entry.kind == Kind::IfInLine) {
        const auto share = decode<std::vector<int>>(at(item, "share"));
        const auto call = decode<QString>(at(item, "result"));
        if (!share || share->size() != 3 || share->at(0) < -1 || share->at(1) < 0 || share->at(2) <= 0 ||
            !call)
            return "a damaged share of a result";
        entry.share = {*call, entry.move.amount, share->at(0), share->at(1)};
        entry.since = share->at(2);
    }
    if (!waitsOnDeparture(entry))
        return {};
    // The room service is asked about the departure by these, and one that lacks them can never be decided.
    if (entry.serviceId.isEmpty() || entry.room.isEmpty() || entry.actor <= 0 || entry.key.isEmpty())
        return "a move that waits on a departure that cannot be asked about";
    if (entry.kind == Kind::IfUnheard && unheard != entry.move.amount)
        return "unheard stakes that do not make up its amount";
    return {};
}

void CoinClient::load() {
    const QString text = preferences_.text(journalKey);
    const Json saved = parseJson(text.toUtf8());
    if (!saved.is_array() && !text.isEmpty())
        logError("The journal of coin moves cannot be read, so it is dropped: " + forLog(text.toUtf8()));
    for (const Json& item : saved.is_array() ? saved : Json::array()) {
        std::optional<Entry> read = readEntry(item);
        if (!read)
            continue;
        Entry& entry = *read;
        // Whoever held a stake is gone: one that may have landed is given back.
        if (entry.kind == Kind::Stake && !entry.baseline && !entry.settled)
            continue;
        entry.released = true;
        entry.sentBeforeLaunch = entry.baseline.has_value();
        const qint64 id = add(std::move(entry));
        Entry& added = entries_.at(id);
        if (added.kind == Kind::Stake && added.settled)
            release(id, false);
        else if (added.kind != Kind::RefundIfRoomEnds && added.kind != Kind::UnlessRoomEnds &&
                 added.kind != Kind::UnlessHeard && added.kind != Kind::OncePassedOn &&
                 !waitsOnDeparture(added))
            enqueue(id);
    }
    // What was dropped goes from the file too.
    save();
}

void CoinClient::save() {
    if (heldWrites_ > 0) {
        unsaved_ = true;
        return;
    }
    Json journal = Json::array();
    for (const auto& [id, entry] : entries_) {
        if (entry.kind == Kind::Stake && entry.settled && !entry.landed)
            continue;
        Json item = {{"kind", static_cast<int>(entry.kind)},
                     {"code", entry.move.code},
                     {"amount", entry.move.amount},
                     {"action", actionName(entry.move.action)},
                     {"path", entry.path},
                     {"service", entry.serviceId},
                     {"settled", entry.settled},
                     {"landed", entry.landed}};
        if (entry.baseline)
            item["baseline"] = *entry.baseline;
        // Where a move waits on the room service, whose answer to a relaunched app decides it.
        if (!entry.room.isEmpty()) {
            item["room"] = entry.room;
            item["actor"] = entry.actor;
            item["key"] = entry.key;
        }
        if (!entry.others.empty())
            item["others"] = entry.others;
        if (entry.kind == Kind::IfResultNames || entry.kind == Kind::OncePassedOn ||
            entry.kind == Kind::IfInLine) {
            item["share"] = {entry.share.amountArgument, entry.share.ifNobody, entry.since};
            item["result"] = entry.share.call;
        }
        if (!entry.words.empty()) {
            Json words = Json::array();
            for (const StakeWord& word : entry.words)
                words.push_back({word.amount, word.call});
            item["words"] = std::move(words);
        }
        journal.push_back(std::move(item));
    }
    if (journal.empty())
        preferences_.remove(journalKey);
    else
        preferences_.set(journalKey, QString::fromUtf8(toText(journal)));
    preferences_.save();
}

void CoinClient::recordOut() {
    preferences_.set(recordOutKey, 1);
    preferences_.save();
}

void CoinClient::recordSettled() {
    if (!preferences_.has(recordOutKey))
        return;
    preferences_.remove(recordOutKey);
    preferences_.save();
}

void CoinClient::readOnceRecordSettled() {
    scope_.start(clock_.after(recordSettledWithinSeconds, [this] {
        recordSettled();
        emit moved();
    }));
}

// The moves

bool CoinClient::isUnderWay(const Entry& entry) {
    return entry.kind == Kind::Owed || (entry.kind == Kind::Stake && !entry.settled);
}

int CoinClient::deltaOf(const CraditMapper& move) {
    return move.action == TransactionActions::credit ? move.amount : -move.amount;
}

int CoinClient::shownBalance(const QString& code, int fallback) const {
    const auto account = accounts_.find(code);
    qint64 shown = account != accounts_.end() ? account->second.confirmed.value_or(fallback) : fallback;
    for (const auto& [id, entry] : entries_)
        if (entry.move.code == code && isUnderWay(entry))
            shown += deltaOf(entry.move);
    return static_cast<int>(std::clamp<qint64>(shown, 0, INT_MAX));
}

bool CoinClient::busy(const QString& code) const {
    const auto account = accounts_.find(code);
    if (account != accounts_.end() && (account->second.working || !account->second.queue.empty()))
        return true;
    return std::ranges::any_of(entries_, [&code](const auto& item) {
        return item.second.move.code == code &&
               (isUnderWay(item.second) || item.second.kind == Kind::OncePassedOn ||
                (waitsOnDeparture(item.second) && !item.second.standing));
    });
}

Async<std::optional<int>> CoinClient::balance(QString code) {
    Pending<std::optional<int>> reading;
    Account& account = accounts_[code];
    account.readers.push_back(reading);
    account.queue.push_back(0);
    if (!account.working)
        scope_.start(work(code));
    co_return co_await reading;
}

Task CoinClient::work(QString code) {
    Account& account = accounts_[code];
    account.working = true;
    while (!account.queue.empty()) {
        // A move that waits for the server to come back lets the others go first.
        const auto ready = std::ranges::find_if(account.queue, [this](qint64 id) {
            const Entry* entry = find(id);
            return !entry || entry->retrySeconds <= clock_.nowSeconds();
        });
        if (ready == account.queue.end()) {
            co_await clock_.seconds(0.25);
            continue;
        }
        const qint64 id = *ready;
        account.queue.erase(ready);
        if (id == 0) {
            const auto reading = co_await readOnce(code);
            for (const auto& reader : std::exchange(account.readers, {}))
                reader.resolve(reading);
            continue;
        }
        Entry* entry = find(id);
        if (!entry)
            continue;
        account.current = id;
        Verdict verdict = Verdict::Unknown;
        if (!entry->baseline) {
            verdict = co_await send(id);
        } else if (std::exchange(entry->sentBeforeLaunch, false)) {
            // Until it is judged, the account's other moves wait, since one landing in between would leave
            // the reading unclear.
            verdict = co_await awaitSentBeforeLaunch(id);
        }
        if (verdict == Verdict::Unknown)
            verdict = co_await settle(id);
        conclude(id, verdict);
        account.current = 0;
        checkMoves(code);
    }
    account.working = false;
}

Async<std::optional<int>> CoinClient::readOnce(const QString& code) {
    const Invitecode request{code};
    const auto record = accepted(co_await http_.post(baseURL_ + "getuserscoin.php", request.toJson()));
    const std::optional<int> coins = record ? intAt(*record, "coins") : std::nullopt;
    if (coins && *coins >= 0) {
        accounts_[code].confirmed = *coins;
        emit balanceChanged(code);
        co_return coins;
    }
    co_return std::nullopt;
}

/// Reads the balance, sends the move, and judges the answer where it can.
Async<CoinClient::Verdict> CoinClient::send(qint64 id) {
    const QString code = entries_.at(id).move.code;
    // A damaged answer can still read as a balance, and a move judged against it is judged wrongly. So a
    // reading is taken as the balance only when it agrees with the one before it, as it does unless another
    // move of the account landed in between.
    std::optional<int> earlier = accounts_[code].confirmed;
    std::optional<int> baseline = co_await readOnce(code);
    for (int readings = 1; baseline && baseline != earlier; ++readings) {
        earlier = baseline;
        baseline = readings < mostBaselineReadings ? co_await readOnce(code) : std::nullopt;
    }
    Entry* entry = find(id);
    if (!entry)
        co_return Verdict::Refused;
    // Nothing has been sent yet, and a stake that nobody holds any more need not be.
    if (!baseline || (entry->kind == Kind::Stake && entry->released))
        co_return Verdict::Missed;
    entry->baseline = *baseline;
    save();

    const QString url = baseURL_ + entry->path;
    const Json body = entry->move.toJson();
    const HttpResponse answer = co_await http_.post(url, body);
    entry = find(id);
    if (!entry)
        co_return Verdict::Refused;
    if (answer.unsent) {
        logError(answer.error);
        co_return Verdict::Missed;
    }
    const Json record = answer.json();
    if (!answer.failed() && textAt(record, "status") == "success") {
        logInfo("Amount Debit/Cradit");
        const std::optional<int> coins = intAt(record, "coins");
        if (coins && *coins >= 0) {
            accounts_[code].confirmed = *coins;
        } else if (auto& confirmed = accounts_[code].confirmed) {
            confirmed = *entry->baseline + deltaOf(entry->move);
        }
        co_return Verdict::Landed;
    }
    logError(answer.failed() ? answer.error : "Not accepted: " + forLog(answer.body));
    // A refusal that is written out is believed once the balance bears it out.
    entry->refusedOutright = !answer.failed() && record.is_object() && textAt(record, "status") == "error";
    co_return Verdict::Unknown;
}

/// Its request may still be on its way, and the balance shows it only once it lands: the move is judged
/// missed no sooner than the app that sent it would have given up on the answer. But it has landed as soon as
/// a reading shows it, so the balance is read at once and now and then until then: meanwhile the player's
/// coins may move by what the backend makes by itself, such as a purchase or a spin, and after that no
/// reading fits either outcome.
Async<CoinClient::Verdict> CoinClient::awaitSentBeforeLaunch(qint64 id) {
    for (double waitedSeconds = 0; waitedSeconds < requestLimitSeconds;
         waitedSeconds += landingCheckSeconds) {
        const Entry* entry = find(id);
        if (!entry)
            co_return Verdict::Refused;
        const QString code = entry->move.code;
        const int after = *entry->baseline + deltaOf(entry->move);
        if (co_await readOnce(code) == after)
            co_return Verdict::Landed;
        co_await clock_.seconds(landingCheckSeconds);
    }
    co_return Verdict::Unknown;
}

/// Reads the balance until it shows whether the move landed.
Async<CoinClient::Verdict> CoinClient::settle(qint64 id) {
    int failures = 0;
    int unclear = 0;
    for (;;) {
        Entry* entry = find(id);
        if (!entry)
            co_return Verdict::Refused;
        const QString code = entry->move.code;
        const std::optional<int> reading = co_await readOnce(code);
        entry = find(id);
        if (!entry)
            co_return Verdict::Refused;
        CARDROOM_ASSERT(entry->baseline.has_value(), "a move is settled against the balance read before it");
        const int before = *entry->baseline;
        const int after = before + deltaOf(entry->move);
        if (!reading) {
            co_await clock_.seconds(pauseSeconds(failures++));
            continue;
        }
        if (*reading == after)
            co_return Verdict::Landed;
        if (*reading == before)
            co_return entry->refusedOutright ? Verdict::Refused : Verdict::Missed;
        if (++unclear >= mostUnclearReadings) {
            const bool landed = std::abs(*reading - after) < std::abs(*reading - before);
            logWarning(
                QString("A coin move of %1 could not be told from the balance, which is %2 and was %3; "
                        "it is taken as %4.")
                    .arg(entry->move.amount)
                    .arg(*reading)
                    .arg(before)
                    .arg(landed ? "landed" : "not landed"));
            co_return landed ? Verdict::Landed : Verdict::Missed;
        }
        co_await clock_.seconds(0.5);
    }
}

void CoinClient::conclude(qint64 id, Verdict verdict) {
    Entry* entry = find(id);
    if (!entry)
        return;
    CARDROOM_ASSERT(verdict != Verdict::Unknown, "a move is concluded only once its outcome is known");
    const QString code = entry->move.code;
    entry->baseline.reset();
    entry->refusedOutright = false;
    if (entry->kind == Kind::Stake) {
        entry->settled = true;
        entry->landed = verdict == Verdict::Landed;
        const auto answer = stakeAnswers_.find(id);
        if (answer != stakeAnswers_.end()) {
            const Pending<bool> landed = answer->second;
            stakeAnswers_.erase(answer);
            landed.resolve(entry->landed);
        }
        entry = find(id);
        if (entry && (entry->kept || entry->released))
            release(id, entry->kept);
    } else if (verdict == Verdict::Landed) {
        erase(id);
    } else if (verdict == Verdict::Refused) {
        logError(QString("The backend refuses a %1 of %2 that is owed to %3; it is dropped.")
                     .arg(actionName(entry->move.action))
                     .arg(entry->move.amount)
                     .arg(code));
        erase(id);
    } else {
        entry->retrySeconds = clock_.nowSeconds() + pauseSeconds(entry->failures++);
        accounts_[code].queue.push_back(id);
    }
    save();
    emit balanceChanged(code);
    if (verdict == Verdict::Landed)
        emit moved();
}

Async<std::optional<User>> CoinClient::profile(QString code) {
    const Invitecode request{code};
    const auto record =
        accepted(co_await http_.get(baseURL_ + "getuserprofilewithcodeapi.php", request.toJson()));
    co_return record ? User::fromJson(*record) : std::nullopt;
}
