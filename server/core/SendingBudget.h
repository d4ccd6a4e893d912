#pragma once

#include "platform/FrameClock.h"

namespace server {

/// What may be sent in one second.
struct Allowance {
    qint64 bytes = 0;
    int messages = 0;
};

/// What the peers of one service may send it in a second, each alone and all together; what comes beyond is
/// dropped unread. Each peer keeps its own `Window`. The room service and the Socket.IO endpoint keep one
/// each.
///
/// Past what all may send together, a peer is still heard within the part of it that each would have were the
/// service full: so many peers that each keep within their own share cannot take the whole thread, and a
/// quiet one, such as a player at a table, is heard while they are cut. What is taken in a second is then at
/// most twice what all may send.
class SendingBudget {
public:
    /// What one peer sent in its current second.
    struct Window {
        double startSeconds = 0;
        qint64 bytes = 0;
        int messages = 0;
    };

    enum class Verdict {
        Taken,
        OverOwnShare,
        OverAllShare,
    };

    /// `mostPeers`: how many peers the service takes at once.
    SendingBudget(const FrameClock& clock, Allowance each, Allowance all, std::size_t mostPeers);

    /// Counts a message of `bytes` against the peer's window and the total, and says whether to take it.
    Verdict take(Window& peer, qsizetype bytes);

    const Allowance each;
    const Allowance all;
    /// What a peer is still heard within once all together have sent more than `all`.
    const Allowance part;

private:
    const FrameClock& clock_;
    Window all_;
};

} // namespace server
