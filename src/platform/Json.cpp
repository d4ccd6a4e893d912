/*
 * Reads JSON text under limits, writes it back, and offers lenient readers that answer bad input
 * with null, empty text or nothing. parseJson() feeds the parser's events to a builder, which puts
 * each value straight into its final place in the tree. The readers build on each other: asInt()
 * uses asReal(), which uses asText() for anything that is not a number.
 */
#include "platform/Json.h"

#include <cmath>
#include <limits>
#include <unordered_map>

namespace {

// at() returns references, so a missing value needs an object that outlives the call.
const Json nothing;

/// Builds a value from the parser's events, counting against its `JsonLimits` as it goes, so that reading
/// stops at the first byte past a bound. The parser itself keeps no stack of its own calls, and neither does
/// this.
class BoundedBuilder {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    explicit BoundedBuilder(const JsonLimits& limits) : limits_(limits) {}

    Json root;

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    bool number_integer(number_integer_t value) { return add(value); }
    bool number_unsigned(number_unsigned_t value) { return add(value); }
    bool number_float(number_float_t value, const string_t&) { return add(value); }
    bool string(string_t& value) { return add(std::move(value)); }
    bool binary(binary_t&) { return false; }
    bool start_object(std::size_t) { return open(Json::object()); }
    bool start_array(std::size_t) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    // For {"a":1,"b":2,"a":3} the index holds a at 0 and b at 1; the second "a" finds place 0, and
    // the result is {"a":3,"b":2}. Repeats count towards `mostMembers` too, so this object counts
    // 3.
    bool key(string_t& name) {
        Open& object = open_.back();
        if (++object.count > limits_.mostMembers)
            return false;
        // The members are a plain list: appended here, with the index finding a repeated key, the last of
        // which wins in the first one's place as before.
        auto& members = static_cast<Members&>(object.value->get_ref<Json::object_t&>());
        const auto [place, added] = object.index.try_emplace(name, members.size());
        if (added)
            members.emplace_back(std::move(name), nullptr);
        // The pointer holds until the list grows, which needs another key, and that comes only
        // after this value is complete.
        member_ = &members[place->second].second;
        return true;
    }

private:
    using Members = std::vector<std::pair<const std::string, Json>>;
    // key() casts the object to this list to append without a search; the build stops if the
    // library's object is no longer such a list.
    static_assert(std::is_base_of_v<Members, Json::object_t>);

    struct Open {
        Json* value;
        std::size_t count = 0;
        /// Key to place, for the open object; a closed one needs it no more.
        std::unordered_map<std::string, std::size_t> index;
    };

    /// Where the value goes, or null when it may not.
    Json* place() {
        // Each value passes here once, containers when they open, so this one count covers the
        // whole text.
        if (++values_ > limits_.mostValues)
            return nullptr;
        // A discarded root means that nothing has been read yet; it takes one value and no second.
        if (open_.empty())
            return root.is_discarded() ? &root : nullptr;
        Open& container = open_.back();
        // Taking the member clears it, so each key receives one value.
        if (container.value->is_object())
            return std::exchange(member_, nullptr);
        if (++container.count > limits_.mostElements)
            return nullptr;
        return &container.value->get_ref<Json::array_t&>().emplace_back();
    }

    template <class Value>
    bool add(Value&& value) {
        Json* slot = place();
        if (slot)
            *slot = std::forward<Value>(value);
        return slot;
    }

    bool open(Json container) {
        // With `deepest` at 32, the 32nd nested container opens and the 33rd stops the parse.
        if (std::ssize(open_) == limits_.deepest)
            return false;
        Json* slot = place();
        if (!slot)
            return false;
        *slot = std::move(container);
        // The slot's address stays valid while the container is open, because its parent gains no
        // elements until it closes.
        open_.push_back({slot});
        return true;
    }

    bool close() {
        // The container was built in place, so closing it only forgets it and its index.
        open_.pop_back();
        return true;
    }

    const JsonLimits limits_;
    std::vector<Open> open_;
    Json* member_ = nullptr;
    std::size_t values_ = 0;
};

} // namespace

Json parseJson(const QByteArray& text, const JsonLimits& limits) {
    BoundedBuilder builder(limits);
    // A default Json is null, not discarded, and place() would then refuse the first value.
    builder.root = Json(Json::value_t::discarded);
    // Bad syntax and a passed limit give the same null, as does the text "null" itself.
    if (!Json::sax_parse(text.constData(), text.constData() + text.size(), &builder))
        return nullptr;
    return std::move(builder.root);
}

QByteArray toText(const Json& value) {
    // Invalid UTF-8 is written as the replacement character, where the default handler would
    // throw.
    return QByteArray::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// find() on anything but an object gives end(), so lookups can be chained through missing or
// mistyped values. The result refers into `object` and lives no longer than it.
const Json& at(const Json& object, std::string_view key) {
    const auto found = object.find(std::string(key));
    return found == object.end() ? nothing : *found;
}

const Json& at(const Json& array, int index) {
    return array.is_array() && index >= 0 && index < std::ssize(array) ? array[index] : nothing;
}

// The number 5 gives "5" and true gives "true"; null, arrays and objects give empty text.
QString asText(const Json& value) {
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string&>());
    return value.is_number() || value.is_boolean() ? QString::fromUtf8(toText(value)) : QString();
}

std::optional<double> asReal(const Json& value) {
    bool ok = value.is_number();
    const double number = ok ? value.get<double>() : asText(value).toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<int> asInt(const Json& value) {
    const auto number = asReal(value);
    // 3.0 and "3" give 3, while 3.5 and 3e9 give nothing. The range is checked before the cast,
    // which is undefined for a double that does not fit an int.
    if (!number || *number != std::trunc(*number) || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}
