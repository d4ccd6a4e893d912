/*
 * Spoils one message at random, either in its JSON or in its bytes. JSON is parsed, followed down
 * a random path to one value, changed there and written out again; other input, and one JSON
 * message in five, loses its tail or has one byte overwritten. The two functions call each other,
 * since a string in the JSON may hold JSON text itself.
 */
#include "Damage.h"

#include "platform/Json.h"

#include <climits>

namespace {

Json oddValue(rules::Random& random) {
    static const std::vector<Json> values = {nullptr,
                                             true,
                                             false,
                                             -1,
                                             0,
                                             1,
                                             3,
                                             7,
                                             52,
                                             157,
                                             1000,
                                             INT_MAX,
                                             INT_MIN,
                                             1e300,
                                             0.5,
                                             "",
                                             "-1",
                                             "2147483648",
                                             "<b>x</b>",
                                             "../..",
                                             "error",
                                             Json::array(),
                                             Json::object(),
                                             Json::array({-1, 99}),
                                             std::string(300, 'W')};
    return random.pick(values);
}

void damageValue(Json& value, rules::Random& random) {
    // A scalar or an empty container has no child to go down to, so the walk ends here; a filled
    // one is replaced whole one time in eight.
    if (!value.is_structured() || value.empty() || random.range(0, 8) == 0) {
        // Some arguments are JSON text themselves.
        const bool holdsJson = value.is_string() && parseJson(asText(value).toUtf8()).is_structured();
        // Damaged inner text goes back in as a string, so the outer message stays well formed.
        value = holdsJson ? Json(damaged(asText(value).toUtf8(), random).toStdString()) : oddValue(random);
        return;
    }
    const auto child = std::next(value.begin(), random.range(0, static_cast<int>(value.size())));
    // An object cannot hold a key twice, so for it a 1 goes deeper, as 2 to 9 do.
    const int choice = random.range(0, 10);
    if (choice == 0)
        value.erase(child);
    else if (choice == 1 && value.is_array())
        value.push_back(Json(*child));
    else
        damageValue(*child, random);
}

} // namespace

QByteArray damaged(const QByteArray& message, rules::Random& random) {
    // The text 42["abresult",{}] is JSON only without its 42, which is put back after the damage.
    const QByteArray prefix = message.startsWith("42[") ? "42" : "";
    Json value = parseJson(message.mid(prefix.size()));
    if (value.is_structured() && random.range(0, 5) > 0) {
        damageValue(value, random);
        return prefix + toText(value);
    }

    QByteArray bytes = message;
    // The upper bound is left out, so a cut takes at least one byte: of 5 bytes, 0 to 4 stay.
    const int place = random.range(0, static_cast<int>(bytes.size()));
    if (bytes.isEmpty() || random.range(0, 2) == 0)
        bytes.truncate(place);
    else
        bytes[place] = static_cast<char>(random.range(0, 256));
    return bytes;
}
