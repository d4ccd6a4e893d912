#include "server/rooms/RoomService.h"

#include "platform/Log.h"
#include "rules/Invariant.h"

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
/// How many departures are remembered, and for how long. An app that was killed asks about its departure when
/// it is launched again, which takes a player some minutes at most, so ten minutes cover it. The count bounds
/// the memory to a few MB even with the longest room names and the fullest rooms.
constexpr std::size_t mostDepartures = 4096;
/// What a member's departure keeps of the calls relayed to it just before its connection dropped: more than a
/// table sends in the seconds a drop takes to be seen, a few KB a departure at the most.
constexpr std::size_t mostRelayedKept = 32;
constexpr qsizetype mostRelayedBytes = 4 << 10;
constexpr double departureKeptSeconds = 600;

} // namespace

RoomService::RoomService(FrameClock& clock, rules::Random& random)
    : clock_(clock), random_(random), budget_(clock, eachClient, allClients, mostClients) {
    scope_.start(publishLists());
    scope_.start(watchConnections());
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
            // the room is gone and another has taken its name.
            if (const auto room = departure ? rooms_.find(departure->room) : rooms_.end();
                room != rooms_.end() && room->second.number == departure->roomNumber)
                tell(room->second, {{"op", "returned"}, {"actor", departure->actor}});
        }
        const bool inRoom = client.room != nullptr;
        leave(client);
        if (inRoom)
            departure = departures_.back();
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
    std::vector<Room*> matches;
    if (std::ssize(wanted) > mostListedProperties)
        return nullptr;
    for (auto& [name, room] : rooms_) {
        bool fits = room.hasPlace() && room.version == client.version &&
                    intAt(message, "maxPlayers") == room.maxPlayers;
        for (const auto& property : wanted.items())
            fits = fits && at(room.listed, property.key()) == property.value();
        if (fits)
            matches.push_back(&room);
    }
    return matches.empty() ? nullptr : random_.pick(matches);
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
    listRooms();
    emit membershipChanged();
}

void RoomService::leave(Client& client, bool dropped) {
    Room* room = std::exchange(client.room, nullptr);
    if (!room)
        return;
    std::erase(room->members, &client);
    std::erase_if(room->buffered, [&client](const auto& entry) { return entry.first == client.actor; });
    const double now = clock_.nowSeconds();
    while (!departures_.empty() && (departures_.size() >= mostDepartures ||
                                    departures_.front().atSeconds + departureKeptSeconds < now))
        departures_.pop_front();
    Departure& departure = departures_.emplace_back(
        Departure{room->name, room->number, client.actor, client.key, {}, client.lastCall, now});
    if (dropped)
        departure.relayedTo.assign(client.relayedTo.begin(), client.relayedTo.end());
    client.relayedTo.clear();
    for (const Client* member : room->members)
        departure.remaining.push_back(member->actor);
    if (room->members.empty()) {
        rooms_.erase(QString(room->name));
    } else {
        if (room->master == client.actor)
            room->master = room->members.front()->actor;
        tell(*room,
             {{"op", "left"}, {"actor", client.actor}, {"master", room->master}, {"dropped", dropped}});
        checkMembers(*room);
    }
    listRooms();
    emit membershipChanged();
}

Json RoomService::ready(const std::optional<Departure>& departure) const {
    Json message = {{"op", "ready"}, {"service", identity_}};
    if (departure) {
        message["room"] = departure->room;
        message["actor"] = departure->actor;
        message["remaining"] = departure->remaining;
        message["lastCall"] = departure->lastCall;
        if (!departure->relayedTo.empty()) {
            Json relayed = Json::array();
            for (const QByteArray& text : departure->relayedTo)
                relayed.push_back(parseJson(text));
            message["relayed"] = std::move(relayed);
        }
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
    const double oldest = clock_.nowSeconds() - departureKeptSeconds;
    const auto found =
        std::ranges::find_if(departures_.rbegin(), departures_.rend(), [&](const Departure& departure) {
            return departure.actor == actor && departure.room == room && departure.key == key &&
                   !key.isEmpty() && departure.atSeconds >= oldest;
        });
    return found == departures_.rend() ? std::nullopt : std::optional(*found);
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
    for (Client* member : sender.room->members)
        if (member != &sender) {
            member->relayedTo.push_back(text);
            keepNewest(member->relayedTo, mostRelayedKept, mostRelayedBytes,
                       [](const QByteArray& kept) { return kept.size(); });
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
