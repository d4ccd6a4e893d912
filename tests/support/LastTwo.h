#pragma once

#include <ostream>
#include <string>
#include <vector>

/// How the last two players of a round go at almost the same moment, for the tests of both games that check
/// who is left the pot. In the last two the app of the one that goes last is killed, and launched again a
/// few seconds later: before the room service said who remained, or while still seated.
enum class Going {
    OneFrame,
    ApartOnASlowLink,
    LeaveAsTheOtherDrops,
    DropAsTheOtherLeaves,
    DropUnseenAsTheOtherLeaves,
    KilledBeforeTheAnswerToItsLeave,
    KilledAsTheOtherLeaves
};

struct LastTwo {
    Going going;
    bool newcomer;
};

inline std::string nameOf(const LastTwo& lastTwo) {
    static const char* names[] = {"InOneFrame",
                                  "ApartOnASlowLink",
                                  "OneLeavesAsTheOtherDrops",
                                  "OneDropsAsTheOtherLeaves",
                                  "OneDropsUnseenByTheServiceAsTheOtherLeaves",
                                  "TheLastIsKilledBeforeTheAnswerToItsLeave",
                                  "OneLeavesAsTheOthersAppIsKilled"};
    return std::string(names[static_cast<int>(lastTwo.going)]) + (lastTwo.newcomer ? "WithANewcomer" : "");
}

/// Every way, with and without a newcomer.
inline std::vector<LastTwo> allWaysOfTheLastTwo() {
    std::vector<LastTwo> ways;
    for (int going = 0; going <= static_cast<int>(Going::KilledAsTheOtherLeaves); ++going)
        for (const bool newcomer : {false, true})
            ways.push_back({static_cast<Going>(going), newcomer});
    return ways;
}

inline bool killsTheLast(Going going) {
    return going == Going::KilledBeforeTheAnswerToItsLeave || going == Going::KilledAsTheOtherLeaves;
}

inline void PrintTo(const LastTwo& lastTwo, std::ostream* stream) {
    *stream << nameOf(lastTwo);
}
