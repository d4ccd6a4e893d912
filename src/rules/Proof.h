#pragma once

#include <cstdint>

/// What a proof of payment may be. The server refuses a larger one, and the app makes its pictures fit.
namespace rules {

/// The largest proof, in bytes, that the server takes.
constexpr std::int64_t largestProofBytes = 8 << 20;
/// A picture is sent with its longer side at most this many pixels, which keeps a receipt's print readable.
constexpr int proofLongestSide = 1600;

} // namespace rules
