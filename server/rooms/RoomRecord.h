#pragma once

#include "server/core/Database.h"

#include <QDateTime>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace server {

/// A member's place in a room, as the room service witnessed it: while the member is in the room, and
/// after it went, who remained and which calls were passed on to it and to the room.
struct RoomPlace {
    /// The identity of the service that held the room.
    QString service;
    QString room;
    qint64 roomNumber = 0;
    int actor = 0;
    QString key;
    /// The names of the calls that end a round, as the member gave them when it joined: those that the
    /// room passes on after the member went are kept for it.
    std::vector<QString> results;
    bool departed = false;
    /// Of a departure: the member's connection dropped, rather than it leaving by choice, whom the others
    /// count as gone for good.
    bool dropped = true;
    /// Since the epoch: when it went, or, while it is in the room, when it came.
    qint64 atMs = 0;
    std::vector<int> remaining;
    /// Of a departure: those of `remaining` that went from the room after it, in the order they went, each
    /// with whether its connection dropped.
    std::vector<std::pair<int, bool>> wentAfter;
    /// The number of the member's last call that the service passed on: by when it went, or by when its
    /// service stopped with it still in the room; 0 while it is in the room.
    int lastCall = 0;
    /// Of a member whose connection dropped: the newest calls relayed to it, for it to find those it never
    /// had.
    std::vector<QByteArray> relayed;
    /// Of a member whose connection dropped: the members that the service said came back while it was in the
    /// room, the newest, each with the number of this member's last call passed on by then. The word of one
    /// may have died with the connection, and a master that paid a winner while it was away learns from it
    /// whether its announcement came too late for the winner.
    std::vector<std::pair<int, int>> returns;
    /// The calls among `results` that the room passed on after the member went, the oldest first.
    std::vector<QByteArray> after;
    /// The room ended with the service that held it, which stopped while the room stood.
    bool ended = false;
    /// Of a member still in the room when its service stopped: a later service has noted when it learnt of
    /// that, which `atMs` holds from then on.
    bool stopped = false;
    /// Of a member whose connection dropped: it greeted the same service again while the room stood, after
    /// which the others count it gone for good, as one that left by choice.
    bool returned = false;
};

/// Keeps the room service's places in the server's database, so that a service started again can still
/// answer a member who greets it after a drop, a kill or a restart. Writes are gathered and made in one
/// transaction a few times a second, and at once when the service stops, so that a busy room costs the
/// thread no write per call.
class RoomRecord {
public:
    explicit RoomRecord(Database& db);
    ~RoomRecord();
    RoomRecord(const RoomRecord&) = delete;
    RoomRecord& operator=(const RoomRecord&) = delete;

    /// What earlier services left, newest last. A place still in a room when its service stopped is
    /// read as having ended with it.
    std::vector<RoomPlace> load();
    /// The place is written as it stands now, or removed.
    void keep(const RoomPlace& place);
    void forget(const QString& key);
    /// Every place of the room, departed or not, is no longer in a room that stands: it emptied.
    void closed(const QString& service, qint64 roomNumber);
    /// Makes the writes gathered since the last time.
    void flush();
    bool hasWrites() const { return !writes_.empty() || !closings_.empty(); }

private:
    Database& db_;
    /// By key: the place to write, or nothing to remove it.
    std::map<QString, std::optional<RoomPlace>> writes_;
    std::set<std::pair<QString, qint64>> closings_;
};

} // namespace server
