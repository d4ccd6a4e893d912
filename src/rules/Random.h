#pragma once

#include "rules/Invariant.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>

namespace rules {

/// The source of every draw: shuffles, dice, wheels and decoration alike. All its draws are uniform.
/// The programs use the system's secure generator; tests and benchmarks use a seeded one.
class Random {
public:
    using result_type = std::uint64_t;

    virtual ~Random() = default;
    virtual result_type operator()() = 0;
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    /// A whole number from `from` up to, and never equal to, `until`; `from` when the two are equal.
    int range(int from, int until) {
        return until <= from ? from : std::uniform_int_distribution<int>(from, until - 1)(*this);
    }

    double real(double from, double to) { return std::uniform_real_distribution<double>(from, to)(*this); }

    template <class Items>
    auto pick(const Items& items) {
        CARDROOM_ASSERT(std::size(items) > 0, "a pick is from at least one item");
        return *std::next(std::begin(items), range(0, static_cast<int>(std::size(items))));
    }

    template <class Items>
    void shuffle(Items& items) {
        std::shuffle(std::begin(items), std::end(items), *this);
    }
};

/// Gives the same draws for the same seed, so that a run can be replayed.
class SeededRandom : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    result_type operator()() override { return engine_(); }

private:
    std::mt19937_64 engine_;
};

} // namespace rules
