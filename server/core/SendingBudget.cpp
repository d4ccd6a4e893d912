#include "server/core/SendingBudget.h"

#include "rules/Invariant.h"

namespace server {
namespace {

/// Starts a new second for the window when its last one is over.
void renew(SendingBudget::Window& window, double nowSeconds) {
    if (nowSeconds - window.startSeconds < 1)
        return;
    window.startSeconds = nowSeconds;
    window.bytes = 0;
    window.messages = 0;
}

bool within(const SendingBudget::Window& window, const Allowance& allowance) {
    return window.bytes <= allowance.bytes && window.messages <= allowance.messages;
}

} // namespace

SendingBudget::SendingBudget(const FrameClock& clock, Allowance each, Allowance all, std::size_t mostPeers)
    : each(each), all(all), part{all.bytes / qint64(mostPeers), int(all.messages / qint64(mostPeers))},
      clock_(clock) {
    CARDROOM_ASSERT(mostPeers > 0 && part.messages >= 1 && part.bytes <= each.bytes &&
                        part.messages <= each.messages && each.bytes <= all.bytes &&
                        each.messages <= all.messages,
                    "a peer's part of what all may send is at most its own share, which is at most theirs");
    all_.startSeconds = clock_.nowSeconds();
}

SendingBudget::Verdict SendingBudget::take(Window& peer, qsizetype bytes) {
    const double now = clock_.nowSeconds();
    renew(peer, now);
    renew(all_, now);
    // What is dropped counts too, so that one over its share stays over it for the rest of its second.
    peer.bytes += bytes;
    ++peer.messages;
    all_.bytes += bytes;
    ++all_.messages;
    if (!within(peer, each))
        return Verdict::OverOwnShare;
    if (!within(all_, all) && !within(peer, part))
        return Verdict::OverAllShare;
    return Verdict::Taken;
}

} // namespace server
