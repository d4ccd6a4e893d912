#include "server/rooms/RoomService.h"

#include "platform/Log.h"
#include "rules/Invariant.h"

#include <limits>
#include <set>

namespace server {
namespace {

constexpr std::size_t mostClients = 2000;
/// Connections that have not said hello; the oldest gives way to a new one.
constexpr std::size_t mostWaiting = 1000;
constexpr double helloLimitSeconds = 10;
/// A client silent this long is pinged, and closed when it is silent for as long again.
constexpr double quietSeconds = 20;
constexpr std::size_t mostBuffered = 64;
constexpr int largestRoom = 16;
constexpr qsizetype largestMessageBytes = 64 << 10;
constexpr qsizetype largestHelloBytes = 1 << 10;
constexpr qsizetype longestRoomName = 128;
constexpr qsizetype mostListed = 100;
/// The properties that a room shows in the lobby and is matched on; the app lists one or two. Each is looked
/// up in a list, so more would make every create and every random join slow.
constexpr qsizetype mostListedProperties = 16;
constexpr double listIntervalSeconds = 0.25;
/// What may wait for a client that does not read before it is cut off.
constexpr qint64 mostWaitingBytes = 512 << 10;
/// What one client may send in a second, and all of them together; more is dropped.
constexpr Allowance eachClient{128 << 10, 100};
constexpr Allowance allClients{8 << 20, 10'000};
/// What a room keeps of its buffered calls. A joiner is sent them all at once, after its own welcome and
/// whatever it was waiting for, so they must fit well within what may wait for it.
constexpr qsizetype mostBufferedBytes = 256 << 10;
static_assert(mostBufferedBytes <= mostWaitingBytes / 2 && mostBufferedBytes >= 2 * largestMessageBytes);

/// Code points, as a person counts the characters of a name.
/// Drops the oldest of `kept` until it holds at most `most` of them and `mostBytes` in all, as `bytesOf`
/// counts each.
template <class Kept, class BytesOf>
void keepNewest(Kept& kept, std::size_t most, qsizetype mostBytes, BytesOf bytesOf) {
    qsizetype bytes = 0;
    for (const auto& item : kept)
        bytes += bytesOf(item);
    auto oldest = kept.begin();
    for (; bytes > mostBytes || std::distance(oldest, kept.end()) > qsizetype(most); ++oldest)
        bytes -= bytesOf(*oldest);
    kept.erase(kept.begin(), oldest);
}

qsizetype characters(const QString& text) {
    return QStringView(text).toUcs4().size();
}
/// How many departures are remembered, and for how long. A member away from a room settles its own coins
/// from what the service tells it when it greets it again, after a drop, a kill or a restart: a killed app
/// may be launched again hours later, and a day covers that. The count bounds the memory to a few MB even
/// with the longest room names and the fullest rooms.
constexpr std::size_t mostDepartures = 4096;
/// What a member's departure keeps of the calls relayed to it just before its connection dropped: more than a
/// table sends in the seconds a drop takes to be seen, a few KB a departure at the most.
constexpr std::size_t mostRelayedKept = 32;
constexpr qsizetype mostRelayedBytes = 4 << 10;
/// Of the returns told to a member before its connection dropped: far more than come back in the seconds a
/// drop takes to be seen, since each member comes back from a room once.
constexpr std::size_t mostReturnsKept = 16;
constexpr qint64 departureKeptMs = 24 * 3600 * 1000;
/// Of the calls that end a round, passed on after a member went: the first is the one it needs, the end of
/// the round it was in.
constexpr std::size_t mostAfterKept = 4;
constexpr qsizetype mostAfterBytes = 2 << 10;
/// The names of those calls that a member may ask to be kept, and the members gone from one room that are
/// kept for.
constexpr qsizetype mostResultNames = 4;
constexpr std::size_t mostAwayInARoom = 64;
constexpr double recordIntervalSeconds = 0.1;

} // namespace

Json RoomService::Room::lastCalls() const {
    Json calls = Json::array();
    for (const Client* member : members)
        calls.push_back({member->actor, member->lastCall});
    return calls;
}

RoomService::RoomService(FrameClock& clock, rules::Random& random, Database& db,
                         std::function<QDateTime()> now)
    : clock_(clock), random_(random), now_(std::move(now)), record_(db),
      budget_(clock, eachClient, allClients, mostClients) {
    // What the services before this one witnessed, each place under the identity of its own service. A member
    // still in a room when its service stopped went with it, at a moment this one can only bound.
    for (Departure& place : record_.load()) {
        // Noted once, by the first service after the stop, so that such a place too is kept for a day.
        if (!place.departed && !place.stopped) {
            place.atMs = std::max(place.atMs, nowMs());
            place.stopped = true;
            record_.keep(place);
        }
        if (place.atMs + departureKeptMs < nowMs()) {
            record_.forget(place.key);
            continue;
        }
        depart(std::move(place));
    }
    record_.flush();
    scope_.start(publishLists());
    scope_.start(watchConnections());
    scope_.start(keepRecord());
}

RoomService::~RoomService() {
    // Of the members still in a room, the record keeps the last call that went out to it, so that each can
    // tell which of its own the room heard.
    for (const auto& [id, client] : clients_) {
        if (!client.room)
            continue;
        Departure place = placeOf(client, *client.room);
        place.lastCall = client.lastCall;
        record_.keep(place);
    }
}

void RoomService::accept(ChannelPtr channel) {
    if (waiting_.size() >= mostWaiting)
        waiting_.erase(waiting_.begin());
    const qint64 id = ++lastNumber_;
    connect(channel.get(), &Channel::received, this, [this, id](const QByteArray& text) {
        const auto found = clients_.find(id);
        if (found == clients_.end())
            return greet(id, text);
        Client& client = found->second;
        client.heard = true;
        quiet_.heard(id);
        if (!withinBudget(client, text.size()))
            return;
        receive(client, text.size() > largestMessageBytes ? Json() : parseJson(text));
        dropStalled();
    });
    connect(channel.get(), &Channel::answered, this, [this, id] {
        if (const auto found = clients_.find(id); found != clients_.end())
            found->second.heard = true;
    });
    connect(channel.get(), &Channel::closed, this, [this, id] {
        waiting_.erase(id);
        drop(id);
        dropStalled();
    });
    waiting_.emplace(id, std::pair{std::move(channel), clock_.nowSeconds()});
}

void RoomService::greet(qint64 id, const QByteArray& text) {
    // Nothing but a hello is read from a connection that has not said one.
    const auto found = waiting_.find(id);
    if (found == waiting_.end())
        return;
    ChannelPtr channel = std::move(found->second.first);
    waiting_.erase(found);
    const Json message = text.size() > largestHelloBytes ? Json() : parseJson(text);
    if (textAt(message, "op") != "hello")
        return warnClosed_("The room service closed a connection that did not begin with a hello.");
    if (clients_.size() >= mostClients) {
        // As the HTTP connections do, the quietest makes room; a member of a room never does.
        const auto quietest = quiet_.quietest([this](qint64 other) { return !clients_.at(other).room; });
        if (!quietest)
            return warnClosed_("The room service is full and closed a new connection.");
        stall(clients_.at(*quietest), "was quiet longest outside a room, to let a new one in");
        dropStalled();
    }
    quiet_.heard(id);
    Client& client = clients_[id];
    client.id = id;
    client.channel = std::move(channel);
    receive(client, message);
    dropStalled();
}

void RoomService::drop(qint64 id) {
    const auto found = clients_.find(id);
    if (found == clients_.end())
        return;
    leave(found->second, true);
    clients_.erase(found);
    quiet_.forget(id);
}

void RoomService::dropStalled() {
    // A leave tells the other members, which may mark more.
    while (!stalled_.empty()) {
        const qint64 id = stalled_.back();
        stalled_.pop_back();
        drop(id);
    }
}

void RoomService::stall(Client& client, const QString& reason) {
    if (std::exchange(client.stalled, true))
        return;
    warnClosed_("The room service closed a connection that " + reason + '.');
    stalled_.push_back(client.id);
}

void RoomService::deliver(Client& client, const QByteArray& text) {
    if (client.stalled)
        return;
    if (client.channel->bytesWaiting() + text.size() > mostWaitingBytes)
        return stall(client, "does not read what it is sent");
    client.channel->send(text);
}

bool RoomService::withinBudget(Client& client, qsizetype bytes) {
    const auto verdict = budget_.take(client.sent, bytes);
    if (verdict == SendingBudget::Verdict::OverOwnShare)
        warnDropped_("The room service dropped what a client sent beyond its share of a second.");
    else if (verdict == SendingBudget::Verdict::OverAllShare)
        warnDropped_("The room service dropped what a client sent beyond its part of what all may send "
                     "together in a second.");
    return verdict == SendingBudget::Verdict::Taken;
}
int RoomService::playersAt(Games game, std::optional<int> tableNumber) const {
    return static_cast<int>(std::ranges::count_if(clients_, [&](const auto& entry) {
        const Client& client = entry.second;
        return client.room && intAt(client.room->listed, "gm") == static_cast<int>(game) &&
               client.tableNumber == tableNumber.value_or(client.tableNumber);
    }));
}

void RoomService::receive(Client& client, const Json& message) {
    const QString operation = textAt(message, "op");
    if (operation == "hello" || operation == "leave") {
        std::optional<Departure> departure;
        if (operation == "hello") {
            client.version = textAt(message, "version");
            const Json& lost = at(message, "lost");
            const QString room = textAt(lost, "room");
            const int actor = intAt(lost, "actor").value_or(0);
            const QString key = textAt(lost, "key");
            closeOldPlace(client, room, actor, key);
            departure = departureOf(room, actor, key);
            // It has given up giving its own stakes in that room back, and the room should know, unless
            // the room is gone and another has taken its name. The others learn which of their calls had
            // been passed on by then, and so are in what the member was told.
            if (const auto room = departure && departure->service == identity_ ? rooms_.find(departure->room)
                                                                               : rooms_.end();
                room != rooms_.end() && room->second.number == departure->roomNumber) {
                Departure& returned = departures_.at(departure->key);
                returned.returned = true;
                record_.keep(returned);
                tell(room->second, {{"op", "returned"},
                                    {"actor", departure->actor},
                                    {"lastCalls", room->second.lastCalls()}});
                // That word may die with a member's connection, and the member's departure tells of it.
                for (Client* member : room->second.members) {
                    member->returnsTold.emplace_back(departure->actor, member->lastCall);
                    if (member->returnsTold.size() > mostReturnsKept)
                        member->returnsTold.pop_front();
                }
            }
        }
        const bool inRoom = client.room != nullptr;
        leave(client);
        if (inRoom)
            departure = departures_.at(departureOrder_.back());
        deliver(client, toText(ready(departure)));
    } else if (!client.room &&
               (operation == "joinRandom" || operation == "create" || operation == "joinOrCreate")) {
        join(client, operation, message);
    } else if (!client.room && operation == "lobby") {
        // The others hear of a change in the next window; this one hears at once.
        if (!std::exchange(client.inLobby, true)) {
            client.listed = roomList(client.version);
            deliver(client, client.listed);
        }
    } else if (client.room && operation == "call") {
        relay(client, message);
    } else if (client.room && operation == "master") {
        handOver(client, intAt(message, "actor").value_or(0));
    } else if (client.room && operation == "close" && client.actor == client.room->master) {
        client.room->open = false;
        offerPlaces(*client.room);
        listRooms();
    } else {
        warnDropped_("The room service dropped a message \"" + operation.left(32) +
                     "\" that it cannot take now.");
    }
}

void RoomService::join(Client& client, const QString& operation, const Json& message) {
    client.nickName = textAt(message, "nickName").left(64);
    client.tableNumber = intAt(message, "table").value_or(1);
    client.inLobby = false;
    client.results.clear();
    for (const Json& name : at(message, "results"))
        if (std::ssize(client.results) < mostResultNames && name.is_string())
            client.results.push_back(asText(name).left(64));

    const QString name =
        operation == "create" ? "room-" + QString::number(++lastNumber_) : textAt(message, "room");
    Room* room = operation == "joinRandom"            ? findRandom(client, message)
                 : characters(name) > longestRoomName ? nullptr
                 : rooms_.contains(name)              ? &rooms_.at(name)
                                                      : create(client, name, message);
    if (room && room->hasPlace() && room->version == client.version)
        enter(client, *room);
    else
        deliver(client, toText({{"op", "joinFailed"}, {"reason", "No match found"}}));
}

RoomService::Room* RoomService::findRandom(const Client& client, const Json& message) {
    const Json& wanted = at(message, "properties");
    const auto maxPlayers = intAt(message, "maxPlayers");
    if (!maxPlayers || !(wanted.is_object() || wanted.is_null()) || std::ssize(wanted) > mostListedProperties)
        return nullptr;
    const auto name = randomJoins_.pick(client.version, *maxPlayers, wanted, random_);
    return name ? &rooms_.at(*name) : nullptr;
}

void RoomService::offerPlaces(const Room& room) {
    if (room.hasPlace())
        randomJoins_.add(room.name, room.version, room.maxPlayers, room.listed);
    else
        randomJoins_.remove(room.name);
}

RoomService::Room* RoomService::create(const Client& client, const QString& name, const Json& message) {
    Room room{name, client.version, std::clamp(intAt(message, "maxPlayers").value_or(0), 1, largestRoom)};
    room.number = ++lastNumber_;
    for (const Json& key : at(message, "listed")) {
        if (std::ssize(room.listed) == mostListedProperties)
            break;
        room.listed[asText(key).toStdString()] = at(at(message, "properties"), asText(key).toStdString());
    }
    return &(rooms_[name] = std::move(room));
}

void RoomService::enter(Client& client, Room& room) {
    client.room = &room;
    client.actor = ++room.lastActor;
    client.key = QUuid::createUuid().toString(QUuid::Id128);
    client.lastCall = 0;
    tell(room, {{"op", "entered"}, {"actor", client.actor}, {"nickName", client.nickName}});
    room.members.push_back(&client);

    Json members = Json::array();
    for (const Client* member : room.members)
        members.push_back({{"actor", member->actor}, {"nickName", member->nickName}});
    record_.keep(placeOf(client, room));
    deliver(client, toText({{"op", "joined"},
                            {"room", room.name},
                            {"created", client.actor == 1},
                            {"actor", client.actor},
                            {"key", client.key},
                            {"master", room.master},
                            {"members", members}}));
    for (const auto& [sender, text] : room.buffered)
        deliver(client, text);
    checkMembers(room);
    offerPlaces(room);
    listRooms();
    emit membershipChanged();
}

void RoomService::leave(Client& client, bool dropped) {
    Room* room = std::exchange(client.room, nullptr);
    if (!room)
        return;
    std::erase(room->members, &client);
    std::erase_if(room->buffered, [&client](const auto& entry) { return entry.first == client.actor; });
    Departure departure = placeOf(client, *room);
    departure.departed = true;
    departure.dropped = dropped;
    departure.lastCall = client.lastCall;
    if (dropped)
        for (const Client::Relayed& relayed : client.relayedTo) {
            Json call = parseJson(relayed.text);
            call["mine"] = relayed.mine;
            if (relayed.byMaster)
                call["master"] = true;
            departure.relayed.push_back(toText(call));
        }
    client.relayedTo.clear();
    if (dropped)
        departure.returns.assign(client.returnsTold.begin(), client.returnsTold.end());
    client.returnsTold.clear();
    for (const Client* member : room->members)
        departure.remaining.push_back(member->actor);
    // The record of each member that went before, while this one remained, notes how this one went: should
    // the room end with the service, that tells whether the last of the member's round left it by choice.
    for (const QString& key : room->away)
        if (const auto found = departures_.find(key);
            found != departures_.end() && std::ranges::count(found->second.remaining, client.actor) > 0) {
            found->second.wentAfter.emplace_back(client.actor, dropped);
            record_.keep(found->second);
        }
    record_.keep(depart(std::move(departure)));
    if (!client.results.empty()) {
        room->away.push_back(client.key);
        if (room->away.size() > mostAwayInARoom)
            room->away.pop_front();
    }
    if (room->members.empty()) {
        record_.closed(identity_, room->number);
        randomJoins_.remove(room->name);
        rooms_.erase(QString(room->name));
    } else {
        offerPlaces(*room);
        if (room->master == client.actor)
            room->master = room->members.front()->actor;
        // Which calls of each member had reached the room before the leaver went, and so could reach it.
        tell(*room, {{"op", "left"},
                     {"actor", client.actor},
                     {"master", room->master},
                     {"dropped", dropped},
                     {"lastCalls", room->lastCalls()}});
        checkMembers(*room);
    }
    listRooms();
    emit membershipChanged();
}

Json RoomService::ready(const std::optional<Departure>& departure) const {
    // `record`: this service keeps what it witnessed, and tells a member what became of a room it was away
    // from.
    Json message = {{"op", "ready"}, {"service", identity_}, {"record", true}};
    if (!departure)
        return message;
    const auto calls = [](const std::vector<QByteArray>& texts) {
        Json list = Json::array();
        for (const QByteArray& text : texts)
            list.push_back(parseJson(text));
        return list;
    };
    message["room"] = departure->room;
    message["actor"] = departure->actor;
    if (departure->service != identity_)
        message["heldBy"] = departure->service;
    // Of a member still in the room when its service stopped, nobody can say who went last.
    if (departure->departed) {
        message["remaining"] = departure->remaining;
        message["lastCall"] = departure->lastCall;
        message["dropped"] = departure->dropped;
        if (!departure->relayed.empty())
            message["relayed"] = calls(departure->relayed);
        if (!departure->returns.empty()) {
            Json returns = Json::array();
            for (const auto& [actor, passedOn] : departure->returns)
                returns.push_back({actor, passedOn});
            message["returns"] = std::move(returns);
        }
    } else if (departure->lastCall > 0) {
        // Written as its service stopped with the member still in the room; a record written before such
        // places kept it holds none.
        message["lastCall"] = departure->lastCall;
    }
    message["after"] = calls(departure->after);
    if (departure->ended) {
        message["ended"] = true;
        // Who of the room went for good, as the others were told, over the room's whole life: the room
        // ended, so this is the same for every member that asks.
        Json gone = Json::array();
        for (const auto& [key, place] : departures_)
            if (place.service == departure->service && place.roomNumber == departure->roomNumber &&
                place.departed && (!place.dropped || place.returned))
                gone.push_back(place.actor);
        message["leftForGood"] = std::move(gone);
        // The others, from the one that stayed in the room the longest: those still in it as the service
        // stopped, by actor, then those whose connection dropped, the latest first. The one that stayed the
        // longest was passed on every stake that reached any of them, so the same one gives the stakes back.
        std::vector<std::pair<qint64, int>> stayed;
        for (const auto& [key, place] : departures_)
            if (place.service == departure->service && place.roomNumber == departure->roomNumber &&
                !(place.departed && (!place.dropped || place.returned)))
                stayed.emplace_back(place.departed ? -place.atMs : std::numeric_limits<qint64>::min(),
                                    place.actor);
        std::ranges::sort(stayed);
        Json longest = Json::array();
        for (const auto& [when, actor] : stayed)
            longest.push_back(actor);
        message["stayed"] = std::move(longest);
    }
    if (departure->ended && departure->departed) {
        Json wentAfter = Json::array();
        for (const auto& [actor, dropped] : departure->wentAfter)
            wentAfter.push_back({actor, dropped});
        message["wentAfter"] = std::move(wentAfter);
    }
    return message;
}

void RoomService::closeOldPlace(const Client& client, const QString& room, int actor, const QString& key) {
    // The member noticed that its link died before this service did. The key shows that it is that member,
    // and its old place goes now, as after a drop, so that it learns who remained.
    if (key.isEmpty())
        return;
    for (auto& [id, old] : clients_)
        if (&old != &client && old.room && old.room->name == room && old.actor == actor && old.key == key) {
            leave(old, true);
            return stall(old, "its member replaced by greeting the service again");
        }
}

std::optional<RoomService::Departure> RoomService::departureOf(const QString& room, int actor,
                                                               const QString& key) const {
    // A room's name, and so its actor numbers, may be given again once it is gone, and anyone may name a
    // room and an actor: the key, known only to the member, tells which departure is meant, if any.
    const auto found = departures_.find(key);
    if (key.isEmpty() || found == departures_.end() || found->second.actor != actor ||
        found->second.room != room || found->second.atMs + departureKeptMs < nowMs())
        return std::nullopt;
    return found->second;
}

RoomService::Departure& RoomService::depart(Departure departure) {
    while (!departureOrder_.empty() &&
           (departures_.size() >= mostDepartures ||
            departures_.at(departureOrder_.front()).atMs + departureKeptMs < departure.atMs)) {
        record_.forget(departureOrder_.front());
        departures_.erase(departureOrder_.front());
        departureOrder_.pop_front();
    }
    const QString key = departure.key;
    // A key is drawn anew for every place, so only a damaged record could repeat one.
    if (departures_.contains(key))
        std::erase(departureOrder_, key);
    departureOrder_.push_back(key);
    return departures_[key] = std::move(departure);
}

RoomService::Departure RoomService::placeOf(const Client& client, const Room& room) const {
    Departure place{identity_, room.name, room.number, client.actor, client.key, client.results};
    place.atMs = nowMs();
    return place;
}

void RoomService::relay(Client& sender, const Json& message) {
    Json call = {{"op", "call"},
                 {"actor", sender.actor},
                 {"name", textAt(message, "name")},
                 {"args", at(message, "args")}};
    // The client numbers its calls in a room from 1. Whatever it numbered up to here went out, but for any
    // dropped over its budget: so a call is reported lost only when it surely did not go out.
    const auto number = intAt(message, "n");
    if (number && *number > sender.lastCall)
        sender.lastCall = *number;
    // Passed on with its number, so that a member whose connection dropped can tell which it never had.
    if (number)
        call["n"] = *number;
    const QByteArray text = toText(call);
    tellText(*sender.room, text, &sender);
    // A round is ended by its master, as the tables take it. The master learns that its word of a result
    // reached the room, since it credits its own win only then.
    const bool byMaster = sender.actor == sender.room->master;
    if (byMaster)
        keepForAway(*sender.room, textAt(message, "name"), text);
    if (number && std::ranges::count(sender.results, textAt(message, "name")) > 0)
        deliver(sender, toText({{"op", "passed"}, {"n", *number}}));
    for (Client* member : sender.room->members)
        if (member != &sender) {
            member->relayedTo.push_back({text, member->lastCall, byMaster});
            keepNewest(member->relayedTo, mostRelayedKept, mostRelayedBytes,
                       [](const Client::Relayed& kept) { return kept.text.size(); });
        }
    if (at(message, "buffered") != true)
        return;
    // The newest calls are the ones a joiner needs: the tables buffer calls that reset what a newcomer sees,
    // so the oldest give way, by count and by size.
    auto& buffered = sender.room->buffered;
    buffered.emplace_back(sender.actor, text);
    keepNewest(buffered, mostBuffered, mostBufferedBytes,
               [](const std::pair<int, QByteArray>& kept) { return kept.second.size(); });
}

void RoomService::keepForAway(Room& room, const QString& name, const QByteArray& text) {
    for (const QString& key : room.away) {
        const auto found = departures_.find(key);
        if (found == departures_.end())
            continue;
        Departure& departure = found->second;
        qsizetype bytes = text.size();
        for (const QByteArray& kept : departure.after)
            bytes += kept.size();
        // The first are the ones that matter, so a call that does not fit is the one left out.
        if (std::ranges::count(departure.results, name) == 0 || departure.after.size() >= mostAfterKept ||
            bytes > mostAfterBytes)
            continue;
        departure.after.push_back(text);
        record_.keep(departure);
    }
}

void RoomService::handOver(Client& client, int actor) {
    Room& room = *client.room;
    // When the chosen member has just left, the sender has already been told that the role stays with it.
    if (room.master != client.actor || std::ranges::count(room.members, actor, &Client::actor) == 0)
        return;
    room.master = actor;
    tell(room, {{"op", "master"}, {"actor", actor}});
    checkMembers(room);
}

void RoomService::checkMembers(const Room& room) const {
    CARDROOM_ASSERT(!room.members.empty() && std::ssize(room.members) <= room.maxPlayers,
                    "a room that stands holds from one member up to its size");
    std::set<int> actors;
    for (const Client* member : room.members) {
        CARDROOM_ASSERT(member->room == &room, "a member of a room is in that room");
        CARDROOM_ASSERT(member->actor >= 1 && member->actor <= room.lastActor &&
                            actors.insert(member->actor).second,
                        "the members of a room have distinct actor numbers that the room gave out");
    }
    CARDROOM_ASSERT(actors.contains(room.master), "a room's master is one of its members");
}

void RoomService::tell(const Room& room, const Json& message, const Client* except) {
    tellText(room, toText(message), except);
}

void RoomService::tellText(const Room& room, const QByteArray& text, const Client* except) {
    for (Client* member : room.members)
        if (member != except)
            deliver(*member, text);
}

QByteArray RoomService::roomList(const QString& version) const {
    Json names = Json::array();
    for (const auto& [name, room] : rooms_) {
        if (std::ssize(names) == mostListed)
            break;
        if (room.open && room.version == version)
            names.push_back(name);
    }
    return toText({{"op", "rooms"}, {"names", names}});
}

Task RoomService::publishLists() {
    for (;;) {
        co_await clock_.seconds(listIntervalSeconds);
        if (!std::exchange(listsDue_, false))
            continue;
        std::map<QString, QByteArray> lists;
        for (auto& [id, client] : clients_) {
            if (!client.inLobby)
                continue;
            auto list = lists.find(client.version);
            if (list == lists.end())
                list = lists.emplace(client.version, roomList(client.version)).first;
            if (list->second != client.listed) {
                client.listed = list->second;
                deliver(client, client.listed);
            }
        }
        dropStalled();
    }
}

Task RoomService::keepRecord() {
    for (;;) {
        co_await clock_.seconds(recordIntervalSeconds);
        try {
            record_.flush();
        } catch (const DatabaseError& error) {
            logError(QString("The room service could not keep its record: ") + error.what());
        }
    }
}

Task RoomService::watchConnections() {
    double lastLook = clock_.nowSeconds();
    for (;;) {
        co_await clock_.seconds(1);
        const double now = clock_.nowSeconds();
        while (!waiting_.empty() && waiting_.begin()->second.second + helloLimitSeconds <= now)
            waiting_.erase(waiting_.begin());
        if (now - lastLook < quietSeconds)
            continue;
        lastLook = now;
        for (auto& [id, client] : clients_) {
            if (std::exchange(client.heard, false))
                client.pinged = false;
            else if (!std::exchange(client.pinged, true))
                client.channel->ping();
            else
                stall(client, "stayed silent and did not answer a ping");
        }
        dropStalled();
    }
}

} // namespace server
