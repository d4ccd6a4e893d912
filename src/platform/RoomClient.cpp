/*
 * Keeps a connection to a room service and turns its JSON messages into room state and signals.
 * The service answers hello with ready, after which a join can be asked for; joined fills in the
 * members, and calls then flow both ways. Leaving or losing a room puts a departure aside, and the
 * next ready completes it with what the service still knows before departed reports it. State
 * changes go through setState, which also runs the timer for late answers and reconnection.
 */
#include "platform/RoomClient.h"

#include "platform/Log.h"
#include "platform/RoomMessages.h"

namespace {

constexpr double answerLimitSeconds = 15;
/// Far more calls than a room's members send in the moments that a leave takes to arrive.
constexpr std::size_t mostLateCalls = 256;
constexpr double reconnectDelaySeconds = 2;
/// More than the service keeps of what it relayed to a member, so every call it tells of can be looked up.
constexpr std::size_t mostCallsHad = 64;

// A missing number reads as 0, which receiveInRoom refuses for a member who enters or returns.
RoomMember readMember(const Json& member) {
    return {intAt(member, "actor").value_or(0), textAt(member, "nickName")};
}

Json describe(const char* operation, const RoomOptions& options) {
    Json message = {{"op", operation},
                    {"maxPlayers", options.maxPlayers},
                    {"properties", options.properties},
                    {"listed", options.lobbyProperties}};
    if (!options.resultCalls.empty())
        message["results"] = options.resultCalls;
    return message;
}

RoomCall readCall(const Json& call) {
    return {intAt(call, "actor").value_or(0), textAt(call, "name"),          at(call, "args"),
            decode<int>(at(call, "n")),       decode<int>(at(call, "mine")), at(call, "master") == true};
}

/// The number of the last of `actor`'s calls in a list of [actor, number] pairs.
std::optional<int> lastCallOf(const Json& pairs, int actor) {
    // The first pair for the actor decides. With [[1, 4], [2, 9]], actor 2 gives 9 and actor 3
    // gives nothing, which callers can tell apart from a number 0.
    for (const Json& pair : pairs)
        if (decode<int>(at(pair, 0)) == actor)
            return decode<int>(at(pair, 1));
    return std::nullopt;
}

} // namespace

void RoomClient::connectToService(const QString& gameVersion) {
    // A second call while connecting or connected does nothing, so the reconnect timer cannot
    // replace a live channel.
    if (state_ != State::Disconnected)
        return;
    gameVersion_ = gameVersion;
    channel_ = network_.connectTo(webSocketUrl(url_));
    connect(channel_.get(), &Channel::opened, this, [this] {
        Json hello = {{"op", "hello"}, {"version", gameVersion_}};
        // A departure stays set until a ready is read, so after a failed attempt the next hello
        // names it again. readDeparture matches the answer against the same room and actor.
        if (departure_)
            hello["lost"] = {
                {"room", departure_->room}, {"actor", departure_->actor}, {"key", departure_->key}};
        write(hello);
    });
    connect(channel_.get(), &Channel::received, this, &RoomClient::receive);
    connect(channel_.get(), &Channel::closed, this, &RoomClient::drop);
    setState(State::Connecting);
}

void RoomClient::joinRandomRoom(const Json& expectedProperties, int expectedMaxPlayers,
                                std::vector<QString> resultCalls) {
    requestJoin(describe("joinRandom", {expectedMaxPlayers, expectedProperties, {}, std::move(resultCalls)}));
}

void RoomClient::createRoom(const RoomOptions& options) {
    requestJoin(describe("create", options));
}

void RoomClient::joinOrCreateRoom(const QString& name, const RoomOptions& options) {
    Json message = describe("joinOrCreate", options);
    message["room"] = name;
    requestJoin(std::move(message));
}

void RoomClient::requestJoin(Json message) {
    if (state_ != State::Ready)
        return logWarning("The room service is not ready for a join.");
    message["nickName"] = nickName_;
    message["table"] = tableNumber_;
    // Read back from the message, so the names match what the service was sent. readDeparture uses
    // them to pick results out of the late calls, after the room itself is forgotten.
    resultCalls_ = decode<std::vector<QString>>(at(message, "results")).value_or(std::vector<QString>());
    // Joining ends the stay in the lobby; with the flag left set, a later joinLobby would send
    // nothing.
    inLobby_ = false;
    write(message);
    setState(State::Joining);
}

void RoomClient::joinLobby() {
    // The flag is set only when the state is Ready, as the first test otherwise ends the
    // expression. A repeated call finds it set and stops.
    if (state_ != State::Ready || std::exchange(inLobby_, true))
        return;
    write({{"op", "lobby"}});
    emit joinedLobby();
}

void RoomClient::closeRoom() {
    if (inRoom())
        write({{"op", "close"}});
}

// A join still waiting for its answer can be left too, but then there is no place to put aside.
// From inside a room, the departure must be taken before forgetRoom clears what it is made of. The
// state stays Leaving until the service sends ready or the time limit drops the connection.
void RoomClient::leaveRoom() {
    if (!inRoom() && state_ != State::Joining)
        return;
    write({{"op", "leave"}});
    callsHadAtDrop_.reset();
    if (inRoom()) {
        departure_ = place();
        // The leave may die with the connection, and then the service tells of the calls it relayed.
        callsHadAtDrop_ = std::move(callsHad_);
    }
    forgetRoom();
    setState(State::Leaving);
}

const RoomMember* RoomClient::member(int actorNumber) const {
    // The pointer is good only until members_ next changes.
    const auto found = std::ranges::find(members_, actorNumber, &RoomMember::actorNumber);
    return found == members_.end() ? nullptr : &*found;
}

void RoomClient::setMaster(int actorNumber) {
    // Only the master can hand the role on, and only to another member present. No signal is sent
    // from here: masterChanged follows messages from the service.
    if (!isMaster() || actorNumber == localActor_ || !member(actorNumber))
        return;
    // Whatever this client sent as master from here on, the others would refuse.
    masterActor_ = actorNumber;
    write({{"op", "master"}, {"actor", actorNumber}});
}

// Calls are numbered from 1 in each room, since forgetRoom sets the counter back to 0. The service
// refers to these numbers when it tells how far a client's calls were passed on.
void RoomClient::send(const QString& name, RpcTarget target, const Json& arguments) {
    if (!inRoom())
        return logWarning("Dropped room message " + name + ": not in a room.");
    // Written first, so that what the local handler sends in turn reaches the others after this.
    write({{"op", "call"},
           {"name", name},
           {"args", arguments},
           {"buffered", target == RpcTarget::AllBuffered},
           {"n", ++callsSent_}});
    // With any target but Others the local receiver runs before send returns, so a handler that
    // sends again nests inside this call.
    if (target != RpcTarget::Others)
        deliver(localActor_, name, arguments);
}

// One timer serves all states, so the old one is cancelled first. Disconnected connects again
// after 2 seconds; states that await an answer, such as Joining, are dropped after 15; Ready and
// InRoom wait for nothing. The signal goes last, so that a handler which changes the state again
// has its own timer kept.
void RoomClient::setState(State state) {
    state_ = state;
    timer_.cancel();
    if (state == State::Disconnected)
        timer_.start(clock_.after(reconnectDelaySeconds, [this] { connectToService(gameVersion_); }));
    else if (state != State::Ready && state != State::InRoom)
        timer_.start(clock_.after(answerLimitSeconds, [this] { drop(); }));
    emit stateChanged();
}

void RoomClient::write(const Json& message) {
    channel_->send(toText(message));
}

// A message counts only in a state that expects it. While leaving, room messages are gathered into
// the departure instead of reaching the receiver; in a room they go to receiveInRoom. What fits
// neither is ignored.
void RoomClient::receive(const QByteArray& text) {
    const Json message = parseJson(text);
    const QString operation = textAt(message, "op");
    if (operation == "ready" && (state_ == State::Connecting || state_ == State::Leaving)) {
        // Noted before setState, since ready also answers a leave and only a new connection should
        // announce the service.
        const bool greeting = state_ == State::Connecting;
        serviceId_ = textAt(message, "service");
        keepsRecord_ = at(message, "record") == true;
        // The state is Ready before departed is emitted, so a handler of that signal can ask for a
        // new join. The service's id is already stored, as readDeparture compares against it.
        setState(State::Ready);
        readDeparture(message);
        if (greeting)
            emit serviceReady(serviceId_);
    } else if (operation == "joined" && state_ == State::Joining) {
        enterRoom(message);
    } else if (operation == "joinFailed" && state_ == State::Joining) {
        setState(State::Ready);
        emit joinFailed(textAt(message, "reason"));
    } else if (operation == "rooms") {
        const auto names =
            decode<std::vector<QString>>(at(message, "names")).value_or(std::vector<QString>());
        emit roomListUpdated({names.begin(), names.end()});
    } else if (operation == "call" && state_ == State::Leaving && departure_) {
        // Relayed before the service took the leave, so the one who settles the round may need it.
        if (departure_->late.size() < mostLateCalls) {
            departure_->late.push_back(readCall(message));
            // Counted as had, so that if the connection drops before ready, readDeparture does not
            // add the same call to the late ones again.
            if (const auto number = intAt(message, "n"); number && callsHadAtDrop_)
                callsHadAtDrop_->emplace_back(departure_->late.back().sender, *number);
        }
    } else if (operation == "returned" && state_ == State::Leaving && departure_) {
        // So may a return that the table never heard of.
        const int actor = intAt(message, "actor").value_or(0);
        // The pair holds the returning actor and the last of this client's calls listed in the
        // message, or 0 when none is listed.
        if (departure_->returns.size() < mostLateCalls && actor > 0)
            departure_->returns.emplace_back(
                actor, lastCallOf(at(message, "lastCalls"), departure_->actor).value_or(0));
    } else if (operation == "passed" && state_ == State::Leaving && intAt(message, "n")) {
        // The maximum keeps the mark from falling: after 7, a 5 leaves it at 7.
        callsPassedOn_ = std::max(callsPassedOn_, *intAt(message, "n"));
    } else if (operation == "left" && state_ == State::Leaving && departure_ &&
               at(message, "dropped") == false) {
        // And a leave by choice: a member that went before this client's word of its win reached the room
        // cannot learn of it.
        const int actor = intAt(message, "actor").value_or(0);
        // Pairs the leaver with the highest call number passed on so far, which places the leave
        // among this client's own calls.
        if (departure_->lateLeaves.size() < mostLateCalls && actor > 0)
            departure_->lateLeaves.emplace_back(actor, callsPassedOn_);
    } else if (inRoom()) {
        receiveInRoom(operation, message);
    }
}

void RoomClient::receiveInRoom(const QString& operation, const Json& message) {
    const RoomMember subject = readMember(message);
    // Known members can call, leave or become master, while only unknown ones can enter or return.
    // A message that breaks this is logged and changes nothing.
    const bool known = member(subject.actorNumber) != nullptr;
    // Calls under the local actor's number are refused, because send makes the local delivery
    // itself.
    if (operation == "call" && known && subject.actorNumber != localActor_) {
        if (const auto number = intAt(message, "n")) {
            // Noted before the delivery: its handler may leave the room, which moves this list
            // away, and the call being handled must be in it. The list keeps the latest 64, so the
            // 65th pushes out the first.
            callsHad_.emplace_back(subject.actorNumber, *number);
            if (callsHad_.size() > mostCallsHad)
                callsHad_.pop_front();
        }
        deliver(subject.actorNumber, textAt(message, "name"), at(message, "args"));
    } else if (operation == "entered" && !known && subject.actorNumber > 0) {
        members_.push_back(subject);
        emit memberEntered(subject);
    } else if (operation == "left" && known && subject.actorNumber != localActor_) {
        // When the message names no master, the present one is passed on unchanged.
        removeMember(subject.actorNumber, intAt(message, "master").value_or(masterActor_),
                     at(message, "dropped") == true, lastCallOf(at(message, "lastCalls"), localActor_));
    } else if (operation == "returned" && !known && subject.actorNumber > 0) {
        emit memberReturned(subject.actorNumber, lastCallOf(at(message, "lastCalls"), localActor_));
    } else if (operation == "passed" && intAt(message, "n")) {
        callsPassedOn_ = std::max(callsPassedOn_, *intAt(message, "n"));
        emit callPassedOn(*intAt(message, "n"));
    } else if (operation == "master" && known) {
        masterActor_ = subject.actorNumber;
        emit masterChanged(masterActor_);
    } else {
        logWarning("Dropped a room service message: " + forLog(toText(message)));
    }
}

void RoomClient::enterRoom(const Json& message) {
    roomName_ = textAt(message, "room");
    localActor_ = intAt(message, "actor").value_or(0);
    key_ = textAt(message, "key");
    masterActor_ = intAt(message, "master").value_or(0);
    // Reset here and not in forgetRoom, because receive still raises and reads it while the client
    // is leaving.
    callsPassedOn_ = 0;
    for (const Json& entry : at(message, "members"))
        members_.push_back(readMember(entry));
    // Later code relies on both being in the list. The state is still Joining here, so drop clears
    // the half-filled room without noting a departure or sending roomLost.
    if (!member(localActor_) || !member(masterActor_))
        return drop();

    // Comes before the signals, so that their handlers can already send to the room.
    setState(State::InRoom);
    if (at(message, "created") == true)
        emit roomCreated();
    emit joinedRoom();
}

void RoomClient::removeMember(int actorNumber, int newMaster, bool dropped,
                              std::optional<int> callsPassedOn) {
    // The actor must be in the list, as the pointer is not tested. The copy is needed because the
    // erase below ends the life of the original.
    RoomMember leaver = *member(actorNumber);
    leaver.dropped = dropped;
    leaver.callsPassedOn = callsPassedOn;
    std::erase_if(members_,
                  [actorNumber](const RoomMember& other) { return other.actorNumber == actorNumber; });
    const bool masterLeft = masterActor_ == actorNumber;
    // Set before memberLeft, so its handlers already see the new master. If master 2 leaves and 3
    // follows, memberLeft tells of 2 while the master is 3, and masterChanged then gives 3.
    if (masterLeft)
        masterActor_ = newMaster;
    emit memberLeft(leaver);
    // Asked again because a handler of memberLeft may have left the room, which sets the master to
    // 0.
    if (masterLeft && inRoom())
        emit masterChanged(masterActor_);
}

void RoomClient::deliver(int sender, const QString& name, const Json& arguments) {
    // Whether the sender is master is decided at delivery, by the master known here at that
    // moment. The name may come from another client, so the log takes only 64 characters of it.
    if (!receiver_ || !receiver_->dispatch(name, {sender, sender == masterActor_}, arguments))
        logWarning(QString("Dropped room message %1 from actor %2.").arg(name.left(64)).arg(sender));
}

// Leaves the state and the departure alone. Callers take place() and the list of calls had first,
// as both would be empty afterwards.
void RoomClient::forgetRoom() {
    members_.clear();
    roomName_.clear();
    localActor_ = masterActor_ = callsSent_ = 0;
    key_.clear();
    callsHad_.clear();
}

void RoomClient::readDeparture(const Json& message) {
    // Taken out at once, so each departure is settled by one ready, whether or not the service
    // knows of it. departed is emitted in both cases; without an answer the service's fields stay
    // unset.
    auto departure = std::exchange(departure_, std::nullopt);
    if (!departure)
        return;
    // A service that has started again knows nothing of the room, unless it keeps the record of the one
    // that held it.
    const bool answers =
        (departure->serviceId == serviceId_ || textAt(message, "heldBy") == departure->serviceId) &&
        textAt(message, "room") == departure->room && intAt(message, "actor") == departure->actor;
    const auto remaining = decode<std::vector<int>>(at(message, "remaining"));
    const auto lastCall = intAt(message, "lastCall");
    if (answers && at(message, "after").is_array()) {
        // Set even when the list is empty, so that "no calls came after" differs from "the service
        // did not say".
        departure->after.emplace();
        for (const Json& call : at(message, "after"))
            if (departure->after->size() < mostLateCalls)
                departure->after->push_back(readCall(call));
        departure->ended = at(message, "ended") == true;
        departure->leftForGood = decode<std::vector<int>>(at(message, "leftForGood"));
        departure->stayed = decode<std::vector<int>>(at(message, "stayed"));
        if (at(message, "wentAfter").is_array()) {
            departure->wentAfter.emplace();
            for (const Json& went : at(message, "wentAfter")) {
                const auto actor = decode<int>(at(went, 0));
                const auto dropped = decode<bool>(at(went, 1));
                // A pair with either half unreadable is skipped, and the others are kept.
                if (actor && dropped && departure->wentAfter->size() < mostLateCalls)
                    departure->wentAfter->emplace_back(*actor, *dropped);
            }
        }
    }
    if (answers && remaining && lastCall) {
        departure->remaining = remaining;
        departure->lastCall = lastCall;
        // Only an explicit false counts as a choice; a missing value does not.
        departure->leftByChoice = at(message, "dropped") == false;
        // relayed takes these as they come, and the ones this client never had are also added to
        // late below. If calls 3 and 4 of actor 2 were relayed and only 3 is in callsHadAtDrop_,
        // late gains call 4.
        for (const Json& call : at(message, "relayed"))
            if (departure->relayed.size() < mostLateCalls)
                departure->relayed.push_back(readCall(call));
        // Told before the connection dropped, and perhaps never had: a return that this client's table heard
        // of decided what it filed then, and one heard while its leave was on its way is noted already.
        for (const Json& back : at(message, "returns")) {
            const auto actor = decode<int>(at(back, 0));
            const auto passedOn = decode<int>(at(back, 1));
            // An empty actor compares as less than 0 and so fails the first test. The count keeps
            // one entry for each actor, the earliest noted.
            if (actor > 0 && passedOn && *passedOn >= 0 && departure->returns.size() < mostLateCalls &&
                std::ranges::count(departure->returns, *actor, &std::pair<int, int>::first) == 0)
                departure->returns.emplace_back(*actor, *passedOn);
        }
        // Relayed before the connection dropped, and never had: they died with it.
        if (const auto had = std::exchange(callsHadAtDrop_, std::nullopt))
            for (const RoomCall& call : departure->relayed)
                if (call.number && call.sender > 0 && departure->late.size() < mostLateCalls &&
                    std::ranges::find(*had, std::pair{call.sender, *call.number}) == had->end())
                    departure->late.push_back(call);
    }
    // Of a member still in the room when its service stopped, the service says only which of its calls it had
    // passed on by then.
    if (answers && !remaining && lastCall)
        departure->lastCall = lastCall;
    // Cleared even without an answer, so that the numbers of one room are not compared with the
    // calls of another.
    callsHadAtDrop_.reset();
    // The service keeps nothing but such calls after a departure, and a relaunched app, which has joined
    // nothing yet, knows them only from there.
    std::ranges::copy_if(
        departure->late, std::back_inserter(departure->results),
        [this](const RoomCall& call) { return std::ranges::count(resultCalls_, call.name) > 0; });
    if (departure->after)
        std::ranges::copy(*departure->after, std::back_inserter(departure->results));
    // The departure is a local copy by now, so a handler may leave or lose another room without
    // changing it.
    emit departed(*departure);
}

// Serves a closed connection, an answer that took too long and an unusable joined message. When
// the connection goes during a leave, the departure that leaveRoom noted is kept for the next
// hello.
void RoomClient::drop() {
    const bool wasInRoom = inRoom();
    if (wasInRoom) {
        departure_ = place();
        callsHadAtDrop_ = std::move(callsHad_);
    }
    // Releasing the channel disconnects its signals before closing it, so its closed signal cannot
    // call drop again.
    channel_.reset();
    inLobby_ = false;
    forgetRoom();
    // Starts the reconnect timer. roomLost follows it, so its handlers find the room forgotten and
    // the state Disconnected.
    setState(State::Disconnected);
    if (wasInRoom)
        emit roomLost();
}
