#pragma once

#include <ostream>
#include <string>

/// How the last two players of a round go at almost the same moment, for the tests of both games that check
/// who is left the pot.
enum class Going { OneFrame, ApartOnASlowLink, LeaveAsTheOtherDrops, DropAsTheOtherLeaves };

struct LastTwo {
    Going going;
    bool newcomer;
};

inline std::string nameOf(const LastTwo& lastTwo) {
    static const char* names[] = {"InOneFrame", "ApartOnASlowLink", "OneLeavesAsTheOtherDrops",
                                  "OneDropsAsTheOtherLeaves"};
    return std::string(names[static_cast<int>(lastTwo.going)]) + (lastTwo.newcomer ? "WithANewcomer" : "");
}

inline void PrintTo(const LastTwo& lastTwo, std::ostream* stream) {
    *stream << nameOf(lastTwo);
}
