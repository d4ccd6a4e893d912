#pragma once

#include "platform/Json.h"

#include <functional>
#include <map>
#include <tuple>

/// A table's handlers for room messages, by name. A handler runs only when the arguments have exactly the
/// declared types; checking their range is its own job. It gets the sender's actor number first, as the
/// room service stamped it:
///
///     messages.on<int, bool>("Stake", [this](int sender, int amount, bool blind) { ... });
class RoomMessages {
public:
    struct Sender {
        int actorNumber;
        bool isMaster;
    };

    template <class... Args, class Handler>
    void on(const QString& name, Handler handler) {
        add<Args...>(name, false, std::move(handler));
    }

    /// As `on`, for a message that only the room's master may send.
    template <class... Args, class Handler>
    void onFromMaster(const QString& name, Handler handler) {
        add<Args...>(name, true, std::move(handler));
    }

    /// False when the name, the sender or the arguments are not accepted.
    bool dispatch(const QString& name, Sender sender, const Json& arguments) const {
        const auto found = handlers_.find(name);
        return found != handlers_.end() && found->second(sender, arguments);
    }

private:
    template <class... Args, class Handler>
    void add(const QString& name, bool masterOnly, Handler handler) {
        handlers_[name] = [masterOnly, handler = std::move(handler)](Sender sender, const Json& arguments) {
            if ((masterOnly && !sender.isMaster) || !arguments.is_array() ||
                arguments.size() != sizeof...(Args))
                return false;
            [[maybe_unused]] auto next = [&arguments, index = 0]() mutable -> const Json& {
                return at(arguments, index++);
            };
            std::tuple<std::optional<Args>...> values{decode<Args>(next())...};
            return std::apply(
                [&](auto&... value) {
                    if (!(value.has_value() && ...))
                        return false;
                    handler(sender.actorNumber, std::move(*value)...);
                    return true;
                },
                values);
        };
    }

    std::map<QString, std::function<bool(Sender, const Json&)>> handlers_;
};
