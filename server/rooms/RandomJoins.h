#pragma once

#include "platform/Json.h"
#include "rules/Random.h"

#include <QHash>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace server {

/// The rooms that a random join may enter, indexed by the values of the properties they list, so that a join
/// looks at a few rooms however many stand. `RoomService` tells it whenever a room gains or loses a free
/// place, and asks it for a room drawn uniformly among those that match a join.
///
/// A join looks among the rooms that list the rarest of the values it asks for. When more than
/// `mostCompared` rooms list each of them, it draws that many of those rooms at random and takes the first
/// that holds every value asked for. So a join that asks for several values, each common but rarely together,
/// may find none; it then opens a room of its own, as when none matches. The app asks for one value.
class RandomJoins {
public:
    static constexpr std::size_t mostCompared = 32;

    /// A room with a free place, with what a join must match: its version, its size and the values it lists,
    /// none of which change while it stands. Nothing when it is in already.
    void add(const QString& room, const QString& version, int maxPlayers, const Json& listed);
    /// A room that is full, closed or gone; nothing when it is not in.
    void remove(const QString& room);
    /// A room of that version and size that lists each of the `wanted` values, uniformly drawn. A wanted null
    /// is also met by a room that does not list that property. Numbers compare by their value.
    std::optional<QString> pick(const QString& version, int maxPlayers, const Json& wanted,
                                rules::Random& random) const;

private:
    using Shape = std::pair<QString, int>;
    using Value = std::tuple<Shape, std::string, std::string>;

    /// Rooms in an order that allows a uniform draw and a removal in constant time.
    struct Posting {
        std::vector<QString> rooms;
        QHash<QString, std::size_t> places;

        void add(const QString& room);
        void remove(const QString& room);
    };

    struct Room {
        Shape shape;
        /// Each listed property with its value as `canonical` writes it.
        std::map<std::string, std::string> values;
    };

    bool fits(const Room& room, const std::vector<std::pair<std::string, std::string>>& wanted) const;

    QHash<QString, Room> rooms_;
    /// Every room of a version and size, for a join that asks for no value that narrows it down.
    std::map<Shape, Posting> byShape_;
    std::map<Value, Posting> byValue_;
};

} // namespace server
