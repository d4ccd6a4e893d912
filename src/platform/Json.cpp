#include "platform/Json.h"

#include <cmath>
#include <limits>

namespace {

const Json nothing;

// Copying and writing a value recurse, so depth is what a hostile message could overflow the stack with.
bool nestedDeeperThan(const Json& value, int depth) {
    if (!value.is_structured())
        return false;
    return depth == 0 || std::any_of(value.begin(), value.end(), [depth](const Json& child) {
               return nestedDeeperThan(child, depth - 1);
           });
}

} // namespace

Json parseJson(const QByteArray& text) {
    constexpr int deepest = 32;
    Json value = Json::parse(text.constData(), text.constData() + text.size(), nullptr, false);
    if (value.is_discarded() || nestedDeeperThan(value, deepest))
        return nullptr;
    return value;
}

QByteArray toText(const Json& value) {
    return QByteArray::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

const Json& at(const Json& object, std::string_view key) {
    const auto found = object.find(std::string(key));
    return found == object.end() ? nothing : *found;
}

const Json& at(const Json& array, int index) {
    return array.is_array() && index >= 0 && index < std::ssize(array) ? array[index] : nothing;
}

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
    if (!number || *number != std::trunc(*number) || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}
