#pragma once

#include <QByteArray>
#include <QString>
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>
#include <vector>

/// JSON whose keys keep their order, as the wire formats need. Outside input is read through the functions
/// below, none of which throws.
using Json = nlohmann::ordered_json;

inline void to_json(Json& json, const QString& text) {
    json = text.toStdString();
}

/// What one text may hold, counted while it is read, so that reading it costs no more than its length and
/// what its sender is trusted with. Who sent the text decides which of the two bounds below apply.
struct JsonLimits {
    /// Copying, comparing and writing a value recurse.
    int deepest = 32;
    /// A lookup by key looks along the members, so a wide object makes every lookup slow.
    std::size_t mostMembers = 1'000;
    std::size_t mostElements = 10'000;
    /// Values of every kind, containers included.
    std::size_t mostValues = 1 << 18;

    /// A message from anyone who may be hostile: a request to the server, a room member's call, a Socket.IO
    /// event. A few tens of megabytes at the most, beside the text. The largest that the server and the app
    /// send hold a few hundred values (a wallet's history of 200 rows, a list of 100 rooms) in objects of a
    /// few dozen members.
    static const JsonLimits message;
    /// An answer of the backend that the app was given, whose length that backend decides: a banner's
    /// picture may come as the list of its byte values, and a leaderboard or a history is as long as it
    /// keeps. Room for a picture of 4 MB and for 8 million values in all, a few hundred megabytes at the
    /// most, where the text itself may be as long as 256 MB.
    static const JsonLimits answer;
};

inline constexpr JsonLimits JsonLimits::message{};
inline constexpr JsonLimits JsonLimits::answer{.mostElements = 1 << 22, .mostValues = 1 << 23};

/// The value that `text` holds; null when it is not JSON or goes beyond a bound of `limits`. Reading stops
/// at the first byte past a bound.
Json parseJson(const QByteArray& text, const JsonLimits& limits = JsonLimits::message);

/// Compact JSON text.
QByteArray toText(const Json& value);

/// The value under a key or at an index; null when there is none.
const Json& at(const Json& object, std::string_view key);
const Json& at(const Json& array, int index);

// Lenient readers for backend answers, which send numbers as text and text as numbers.
QString asText(const Json& value);
std::optional<int> asInt(const Json& value);
std::optional<double> asReal(const Json& value);

inline QString textAt(const Json& object, std::string_view key) {
    return asText(at(object, key));
}

inline std::optional<int> intAt(const Json& object, std::string_view key) {
    return asInt(at(object, key));
}

/// Strict reader: nothing unless the value is exactly a `T`, which is an int, a bool, a double, a QString,
/// a std::string, a Json, or a std::vector of one of them.
template <class T>
std::optional<T> decode(const Json& value) {
    if constexpr (std::is_same_v<T, Json>) {
        return std::make_optional<Json>(value);
    } else if constexpr (std::is_same_v<T, int>) {
        return value.is_number_integer() ? asInt(value) : std::nullopt;
    } else if constexpr (std::is_same_v<T, double>) {
        return value.is_number() ? asReal(value) : std::nullopt;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
    } else if constexpr (std::is_same_v<T, QString>) {
        return value.is_string() ? std::optional(asText(value)) : std::nullopt;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.is_string() ? std::optional(value.get<std::string>()) : std::nullopt;
    } else {
        if (!value.is_array())
            return std::nullopt;
        T items;
        for (const Json& element : value) {
            auto item = decode<typename T::value_type>(element);
            if (!item)
                return std::nullopt;
            items.push_back(std::move(*item));
        }
        return items;
    }
}
