#pragma once

#include "rules/Random.h"

#include <array>
#include <string_view>

namespace rules {

/// The prizes on the lucky wheel's segments, clockwise from the top.
constexpr std::array<int, 16> wheelnumbers = {5, 18, 28, 58, 0, 1, 5, 18, 28, 58, 88, 188, 0, 888, 7288, 1};

constexpr int silverspinprice = 10;
constexpr int goldspinprice = 50;
constexpr int diamondspinprice = 100;

constexpr int spinPrice(std::string_view type) {
    return type == "silver" ? silverspinprice : type == "gold" ? goldspinprice : diamondspinprice;
}

/// Every segment is equally likely, whatever was paid for the spin.
inline int drawSpinPrize(Random& random) {
    return random.pick(wheelnumbers);
}

} // namespace rules
