#pragma once

// What our own code guarantees, stated where it must hold. One that fails is a fault of this code and never
// of its input, so it writes the condition and where it stands to stderr and stops the program, in every
// build.
//
// Never for what comes from outside: answers, socket events, room messages and files are checked where they
// enter, and logged and dropped when bad.

#include <cstdio>
#include <cstdlib>

namespace rules::detail {

[[noreturn]] inline void invariantFailed(const char* condition, const char* file, int line,
                                         const char* message) {
    std::fprintf(stderr, "%s:%d: invariant failed: %s\n    %s\n", file, line, condition, message);
    std::fflush(stderr);
    std::abort();
}

} // namespace rules::detail

/// `message` says, as a plain string, what should have held.
#define CARDROOM_ASSERT(condition, message)                                                                  \
    (static_cast<bool>(condition)                                                                            \
         ? void(0)                                                                                           \
         : ::rules::detail::invariantFailed(#condition, __FILE__, __LINE__, message))
