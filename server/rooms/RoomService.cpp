#include "server/rooms/RoomService.h"

#include "platform/Log.h"

namespace server {
namespace {

constexpr std::size_t mostClients = 2000;
constexpr std::size_t mostBuffered = 64;
constexpr int largestRoom = 16;
constexpr qsizetype largestMessageBytes = 64 << 10;

} // namespace

void RoomService::accept(ChannelPtr channel) {
    if (clients_.size() >= mostClients)
        return;
    const qint64 id = ++lastNumber_;
    connect(channel.get(), &Channel::received, this, [this, id](const QByteArray& text) {
        receive(clients_.at(id), text.size() > largestMessageBytes ? Json() : parseJson(text));
    });
    connect(channel.get(), &Channel::closed, this, [this, id] {
        leave(clients_.at(id));
        clients_.erase(id);
    });
    clients_[id].channel = std::move(channel);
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
        if (operation == "hello")
            client.version = textAt(message, "version");
        leave(client);
        client.channel->send(toText({{"op", "ready"}, {"service", identity_}}));
    } else if (!client.room &&
               (operation == "joinRandom" || operation == "create" || operation == "joinOrCreate")) {
        join(client, operation, message);
    } else if (!client.room && operation == "lobby") {
        client.inLobby = true;
        listRooms();
    } else if (client.room && operation == "call") {
        relay(client, message);
    } else if (client.room && operation == "master") {
        handOver(client, intAt(message, "actor").value_or(0));
    } else if (client.room && operation == "close" && client.actor == client.room->master) {
        client.room->open = false;
        listRooms();
    } else {
        logWarning("The room service dropped a message: " + forLog(toText(message)));
    }
}

void RoomService::join(Client& client, const QString& operation, const Json& message) {
    client.nickName = textAt(message, "nickName").left(64);
    client.tableNumber = intAt(message, "table").value_or(1);
    client.inLobby = false;

    const QString name =
        operation == "create" ? "room-" + QString::number(++lastNumber_) : textAt(message, "room");
    Room* room = operation == "joinRandom" ? findRandom(client, message)
                 : rooms_.contains(name)   ? &rooms_.at(name)
                                           : create(client, name, message);
    if (room && room->hasPlace() && room->version == client.version)
        enter(client, *room);
    else
        client.channel->send(toText({{"op", "joinFailed"}, {"reason", "No match found"}}));
}

RoomService::Room* RoomService::findRandom(const Client& client, const Json& message) {
    const Json& wanted = at(message, "properties");
    std::vector<Room*> matches;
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
    for (const Json& key : at(message, "listed"))
        room.listed[asText(key).toStdString()] = at(at(message, "properties"), asText(key).toStdString());
    return &(rooms_[name] = std::move(room));
}

void RoomService::enter(Client& client, Room& room) {
    client.room = &room;
    client.actor = ++room.lastActor;
    tell(room, {{"op", "entered"}, {"actor", client.actor}, {"nickName", client.nickName}});
    room.members.push_back(&client);

    Json members = Json::array();
    for (const Client* member : room.members)
        members.push_back({{"actor", member->actor}, {"nickName", member->nickName}});
    client.channel->send(toText({{"op", "joined"},
                                 {"room", room.name},
                                 {"created", client.actor == 1},
                                 {"actor", client.actor},
                                 {"master", room.master},
                                 {"members", members}}));
    for (const auto& [sender, text] : room.buffered)
        client.channel->send(text);
    listRooms();
    emit membershipChanged();
}

void RoomService::leave(Client& client) {
    Room* room = std::exchange(client.room, nullptr);
    if (!room)
        return;
    std::erase(room->members, &client);
    std::erase_if(room->buffered, [&client](const auto& entry) { return entry.first == client.actor; });
    if (room->members.empty()) {
        rooms_.erase(QString(room->name));
    } else {
        if (room->master == client.actor)
            room->master = room->members.front()->actor;
        tell(*room, {{"op", "left"}, {"actor", client.actor}, {"master", room->master}});
    }
    listRooms();
    emit membershipChanged();
}

void RoomService::relay(Client& sender, const Json& message) {
    const Json call = {{"op", "call"},
                       {"actor", sender.actor},
                       {"name", textAt(message, "name")},
                       {"args", at(message, "args")}};
    tell(*sender.room, call, &sender);
    if (at(message, "buffered") != true)
        return;
    auto& buffered = sender.room->buffered;
    if (buffered.size() >= mostBuffered)
        buffered.erase(buffered.begin());
    buffered.emplace_back(sender.actor, toText(call));
}

void RoomService::handOver(Client& client, int actor) {
    Room& room = *client.room;
    // When the chosen member has just left, the sender has already been told that the role stays with it.
    if (room.master != client.actor || std::ranges::count(room.members, actor, &Client::actor) == 0)
        return;
    room.master = actor;
    tell(room, {{"op", "master"}, {"actor", actor}});
}

void RoomService::tell(const Room& room, const Json& message, const Client* except) {
    const QByteArray text = toText(message);
    for (const Client* member : room.members)
        if (member != except)
            member->channel->send(text);
}

void RoomService::listRooms() {
    for (const auto& [id, client] : clients_) {
        if (!client.inLobby)
            continue;
        Json names = Json::array();
        for (const auto& [name, room] : rooms_)
            if (room.open && room.version == client.version)
                names.push_back(name);
        client.channel->send(toText({{"op", "rooms"}, {"names", names}}));
    }
}

} // namespace server
