/*
 * Keeps members' places in rooms in the database, so that they can be loaded again after the
 * service stops. `keep`, `forget` and `closed` only note changes in memory; `flush` writes them
 * together in one transaction, and the destructor flushes whatever is left. Fields that queries
 * need have columns of their own, and the rest of a place is stored as JSON in `details`. `load`
 * reverses that, so the two must agree on the names and shapes of its entries.
 */
#include "server/rooms/RoomRecord.h"

#include "platform/Json.h"
#include "platform/Log.h"

namespace server {
namespace {

// The counterpart of `bytesOf`: each call becomes one JSON string.
Json texts(const std::vector<QByteArray>& calls) {
    Json list = Json::array();
    for (const QByteArray& call : calls)
        list.push_back(call.toStdString());
    return list;
}

// The list is decoded as a whole, so one that is not made of strings gives no calls at all.
std::vector<QByteArray> bytesOf(const Json& list) {
    std::vector<QByteArray> calls;
    for (const std::string& text :
         decode<std::vector<std::string>>(list).value_or(std::vector<std::string>()))
        calls.push_back(QByteArray::fromStdString(text));
    return calls;
}

} // namespace

RoomRecord::RoomRecord(Database& db) : db_(db) {
    db_.run("CREATE TABLE IF NOT EXISTS room_places ("
            " key TEXT PRIMARY KEY, service TEXT NOT NULL, room TEXT NOT NULL, room_number INTEGER NOT NULL,"
            " actor INTEGER NOT NULL, departed INTEGER NOT NULL, at_ms INTEGER NOT NULL,"
            " closed INTEGER NOT NULL DEFAULT 0, details TEXT NOT NULL)");
    // Serves the update in `flush` that closes all the places of one room.
    db_.run("CREATE INDEX IF NOT EXISTS room_places_by_room ON room_places (service, room_number)");
}

// An exception that left a destructor would end the program, so a database failure is logged
// instead. The database must outlive this object.
RoomRecord::~RoomRecord() {
    try {
        flush();
    } catch (const DatabaseError& error) {
        logError(QString("The room service could not keep its record: ") + error.what());
    }
}

// The oldest places come first, and rows with equal times follow their rowid.
std::vector<RoomPlace> RoomRecord::load() {
    std::vector<RoomPlace> places;
    for (const Row& row :
         db_.rows("SELECT key, service, room, room_number, actor, departed, at_ms, closed, details "
                  "FROM room_places ORDER BY at_ms, rowid")) {
        const Json details = parseJson(row["details"].toString().toUtf8());
        RoomPlace place{row["service"].toString(), row["room"].toString(), row["room_number"].toLongLong(),
                        row["actor"].toInt(), row["key"].toString()};
        place.results = decode<std::vector<QString>>(at(details, "results")).value_or(std::vector<QString>());
        place.departed = row["departed"].toBool();
        // Anything but a stored false counts as dropped, so an entry without the field does too.
        // `stopped` and `returned` below work the other way: only a stored true sets them.
        place.dropped = at(details, "dropped") != false;
        place.atMs = row["at_ms"].toLongLong();
        place.remaining = decode<std::vector<int>>(at(details, "remaining")).value_or(std::vector<int>());
        // Each entry is a pair such as [3, true], an actor and whether it dropped. A pair that
        // does not decode is left out and the others are kept.
        for (const Json& went : at(details, "wentAfter")) {
            const auto actor = decode<int>(at(went, 0));
            const auto dropped = decode<bool>(at(went, 1));
            if (actor && dropped)
                place.wentAfter.emplace_back(*actor, *dropped);
        }
        place.lastCall = intAt(details, "lastCall").value_or(0);
        place.relayed = bytesOf(at(details, "relayed"));
        // Pairs again, here of two whole numbers.
        for (const Json& back : at(details, "returns")) {
            const auto actor = decode<int>(at(back, 0));
            const auto passedOn = decode<int>(at(back, 1));
            if (actor && passedOn)
                place.returns.emplace_back(*actor, *passedOn);
        }
        place.after = bytesOf(at(details, "after"));
        place.stopped = at(details, "stopped") == true;
        place.returned = at(details, "returned") == true;
        // A room that had not emptied when its service stopped ended with it, and so did the place of every
        // member still in it.
        place.ended = !row["closed"].toBool();
        places.push_back(std::move(place));
    }
    return places;
}

void RoomRecord::keep(const RoomPlace& place) {
    // One pending write is held for each key, so a later `keep` or `forget` replaces an earlier
    // one and only the last reaches the database.
    writes_[place.key] = place;
}

void RoomRecord::forget(const QString& key) {
    // An empty value stands for a deletion. The entry has to stay in the map, because the row may
    // have been written by an earlier flush.
    writes_[key] = std::nullopt;
}

void RoomRecord::closed(const QString& service, qint64 roomNumber) {
    // A closing concerns the whole room, so it is held apart from the writes, which go by place.
    closings_.emplace(service, roomNumber);
}

void RoomRecord::flush() {
    if (!hasWrites())
        return;
    Transaction transaction(db_);
    // `exchange` empties the pending writes as it hands them over, so the next flush starts with
    // none.
    for (const auto& [key, place] : std::exchange(writes_, {})) {
        if (!place) {
            db_.run("DELETE FROM room_places WHERE key = ?", {key});
            continue;
        }
        Json wentAfter = Json::array();
        for (const auto& [actor, dropped] : place->wentAfter)
            wentAfter.push_back({actor, dropped});
        Json returns = Json::array();
        for (const auto& [actor, passedOn] : place->returns)
            returns.push_back({actor, passedOn});
        const Json details = {{"results", place->results},         {"remaining", place->remaining},
                              {"lastCall", place->lastCall},       {"relayed", texts(place->relayed)},
                              {"after", texts(place->after)},      {"stopped", place->stopped},
                              {"dropped", place->dropped},         {"returned", place->returned},
                              {"wentAfter", std::move(wentAfter)}, {"returns", std::move(returns)}};
        // A place already in the table changes only its departure, time and details; its service,
        // room and actor stay as first written. `closed` is not named, so a new row starts at 0
        // and an existing one keeps its mark.
        db_.run(
            "INSERT INTO room_places (key, service, room, room_number, actor, departed, at_ms, details) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (key) DO UPDATE SET departed = excluded.departed, "
            "at_ms = excluded.at_ms, details = excluded.details",
            {key, place->service, place->room, place->roomNumber, place->actor, place->departed ? 1 : 0,
             place->atMs, QString::fromUtf8(toText(details))});
    }
    // Closings come after the places, so that a place first written in this same flush is already
    // a row and gets marked too. Without the mark, `load` would report it as ended.
    for (const auto& [service, number] : std::exchange(closings_, {}))
        db_.run("UPDATE room_places SET closed = 1 WHERE service = ? AND room_number = ?", {service, number});
    transaction.commit();
}

} // namespace server
