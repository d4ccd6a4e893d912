#pragma once

#include <functional>
#include <list>
#include <optional>
#include <unordered_map>

namespace server {

/// The order in which the peers of a bounded set were last heard from, for the bound to make room with the
/// one that has been quiet longest. The HTTP connections, the room service's clients and the Socket.IO peers
/// each keep one, and a listener keeps its requests under way in it in the order they began; what counts as
/// being heard from, and who may not be made to go, is theirs to say.
template <class Key>
class QuietOrder {
public:
    std::size_t size() const { return places_.size(); }
    bool contains(const Key& key) const { return places_.contains(key); }

    /// Puts the peer last, as the one heard from most recently; a new one joins there.
    void heard(const Key& key) {
        if (const auto found = places_.find(key); found != places_.end())
            return order_.splice(order_.end(), order_, found->second);
        order_.push_back(key);
        places_.emplace(key, std::prev(order_.end()));
    }

    /// Puts the peer first, as the one to go before any other.
    void first(const Key& key) {
        if (const auto found = places_.find(key); found != places_.end())
            order_.splice(order_.begin(), order_, found->second);
    }

    void forget(const Key& key) {
        if (const auto found = places_.find(key); found != places_.end()) {
            order_.erase(found->second);
            places_.erase(found);
        }
    }

    /// The one quiet longest of those that `mayGo` lets go; nullopt when there is none.
    template <class MayGo>
    std::optional<Key> quietest(MayGo mayGo) const {
        for (const Key& key : order_)
            if (std::invoke(mayGo, key))
                return key;
        return std::nullopt;
    }

private:
    std::list<Key> order_;
    std::unordered_map<Key, typename std::list<Key>::iterator> places_;
};

} // namespace server
