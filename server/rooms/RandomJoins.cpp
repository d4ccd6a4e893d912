#include "server/rooms/RandomJoins.h"

#include <cmath>
#include <cstdio>

namespace server {
namespace {

/// The text of a value by which equal values are found alike: a number by its value, whether written as an
/// integer or not, and everything else as JSON.
std::string canonical(const Json& value) {
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (number == std::trunc(number) && std::abs(number) < 9e18)
            return std::to_string(static_cast<long long>(number));
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", number);
        return text;
    }
    if (value.is_array() || value.is_object()) {
        std::string text(1, value.is_array() ? '[' : '{');
        for (const auto& [key, element] : value.items()) {
            if (text.size() > 1)
                text += ',';
            if (value.is_object())
                text += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace) + ':';
            text += canonical(element);
        }
        return text + (value.is_array() ? ']' : '}');
    }
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const std::string null = "null";

} // namespace

void RandomJoins::Posting::add(const QString& room) {
    places.insert(room, rooms.size());
    rooms.push_back(room);
}

void RandomJoins::Posting::remove(const QString& room) {
    const std::size_t place = places.take(room);
    if (place + 1 != rooms.size()) {
        rooms[place] = std::move(rooms.back());
        places[rooms[place]] = place;
    }
    rooms.pop_back();
}

void RandomJoins::add(const QString& room, const QString& version, int maxPlayers, const Json& listed) {
    if (rooms_.contains(room))
        return;
    Room& entry = rooms_[room];
    entry.shape = {version, maxPlayers};
    byShape_[entry.shape].add(room);
    for (const auto& [key, value] : listed.items()) {
        const std::string& text = entry.values[key] = canonical(value);
        byValue_[{entry.shape, key, text}].add(room);
    }
}

void RandomJoins::remove(const QString& room) {
    const auto found = rooms_.constFind(room);
    if (found == rooms_.cend())
        return;
    const auto leave = [&room](auto& postings, const auto& key) {
        const auto posting = postings.find(key);
        posting->second.remove(room);
        if (posting->second.rooms.empty())
            postings.erase(posting);
    };
    leave(byShape_, found->shape);
    for (const auto& [key, text] : found->values)
        leave(byValue_, Value{found->shape, key, text});
    rooms_.erase(found);
}

std::optional<QString> RandomJoins::pick(const QString& version, int maxPlayers, const Json& wanted,
                                         rules::Random& random) const {
    const Shape shape{version, maxPlayers};
    const auto all = byShape_.find(shape);
    if (all == byShape_.end())
        return std::nullopt;
    const Posting* among = &all->second;
    std::vector<std::pair<std::string, std::string>> values;
    for (const auto& [key, value] : wanted.items()) {
        const std::string& text = values.emplace_back(key, canonical(value)).second;
        // A room that does not list a property meets a wanted null as well, so a null narrows nothing down.
        if (text == null)
            continue;
        const auto posting = byValue_.find({shape, key, text});
        if (posting == byValue_.end())
            return std::nullopt;
        if (posting->second.rooms.size() < among->rooms.size())
            among = &posting->second;
    }
    const auto fits = [&](const QString& room) {
        const Room& entry = *rooms_.constFind(room);
        return std::ranges::all_of(values, [&entry](const auto& value) {
            const auto found = entry.values.find(value.first);
            return (found == entry.values.end() ? null : found->second) == value.second;
        });
    };

    if (among->rooms.size() <= mostCompared) {
        std::vector<QString> matches;
        std::ranges::copy_if(among->rooms, std::back_inserter(matches), fits);
        // By name, so that a draw depends on which rooms match and not on the order they were offered in.
        std::ranges::sort(matches);
        return matches.empty() ? std::nullopt : std::optional(random.pick(matches));
    }
    // Each draw is uniform among `among`, so the first that fits is uniform among the rooms that fit.
    for (std::size_t draw = 0; draw < mostCompared; ++draw)
        if (const QString& room = random.pick(among->rooms); fits(room))
            return room;
    return std::nullopt;
}

} // namespace server
