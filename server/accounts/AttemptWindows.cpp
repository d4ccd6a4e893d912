/*
 * Counts tries in a hash of windows by key, replacing a key's window at its first try after the
 * old one has run out.
 */
#include "server/accounts/AttemptWindows.h"

namespace server {

bool AttemptWindows::take(const QString& key, double nowSeconds) {
    auto found = windows_.find(key);
    // With a window of 60 seconds begun at 100, a try at 159 still counts in it and one at 160
    // begins a new one.
    if (found != windows_.end() && nowSeconds - found->startSeconds >= windowSeconds_) {
        windows_.erase(found);
        found = windows_.end();
    }
    if (found == windows_.end()) {
        makeRoom(nowSeconds);
        windows_.insert(key, {nowSeconds, 1});
        return true;
    }
    if (found->attempts >= mostAttempts_)
        return false;
    ++found->attempts;
    return true;
}

bool AttemptWindows::allows(const QString& key, double nowSeconds) const {
    const auto found = windows_.constFind(key);
    return found == windows_.cend() || nowSeconds - found->startSeconds >= windowSeconds_ ||
           found->attempts < mostAttempts_;
}

// Runs before an insert, so the new key cannot push the count past `mostKeys_`. The search for the
// oldest window is needed only when none has run out.
void AttemptWindows::makeRoom(double nowSeconds) {
    if (windows_.size() < mostKeys_)
        return;
    windows_.removeIf(
        [&](const auto& entry) { return nowSeconds - entry.value().startSeconds >= windowSeconds_; });
    if (windows_.size() < mostKeys_)
        return;
    windows_.erase(std::ranges::min_element(windows_, {}, &Window::startSeconds));
}

} // namespace server
