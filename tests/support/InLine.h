#pragma once

#include "tests/support/World.h"

#include <functional>

/// How the app of the player in line to give back the stakes of one who left for good is killed, for the
/// tests of both games. In a round of four, the second player leaves for good and its stake stays in the
/// pot; the first, in the room longest, is the one in line should the service restart, and its app dies
/// instead of dropping. The third is next in line.
enum class InLine {
    RestartThenRelaunch,
    RelaunchThenRestart,
    RelaunchThenNextInLineKilled,
    LeftThenNextKilled
};

inline constexpr InLine everyWayInLine[] = {InLine::RestartThenRelaunch, InLine::RelaunchThenRestart,
                                            InLine::RelaunchThenNextInLineKilled, InLine::LeftThenNextKilled};

inline const char* describe(InLine way) {
    switch (way) {
    case InLine::RestartThenRelaunch:
        return "the service restarts before the app is launched again";
    case InLine::RelaunchThenRestart:
        return "the app is launched again before the restart";
    case InLine::RelaunchThenNextInLineKilled:
        return "launched again, and the app of the next in line is killed before the restart";
    case InLine::LeftThenNextKilled:
        return "it leaves the table, and the app of the next in line is killed";
    }
    return "";
}

/// Plays `way` out on a round of four that is under way: `leave` makes the player of that index leave its
/// table, and `fourthPlays` says whether the fourth still plays the round just before the restart.
inline void killInLine(InLine way, World& world, Player& first, Player& next,
                       const std::function<void(int)>& leave, const std::function<bool()>& fourthPlays) {
    leave(1);
    world.run(0.5);
    if (way == InLine::LeftThenNextKilled) {
        leave(0);
        world.run(0.5);
    } else {
        first.network.offline = true;
        first.kill();
        world.run(1);
    }
    if (way == InLine::RelaunchThenRestart || way == InLine::RelaunchThenNextInLineKilled) {
        first.network.offline = false;
        first.launch(); // It greets the same service, and the room hears that it is gone for good.
        world.run(0.5);
    }
    const bool nextKilled = way == InLine::RelaunchThenNextInLineKilled || way == InLine::LeftThenNextKilled;
    EXPECT_TRUE(fourthPlays());
    if (nextKilled) {
        // The service goes down before it sees the drop, which would leave the fourth the last of the round.
        next.network.offline = true;
        next.kill();
    }
    world.restartServer();
    if (way == InLine::RestartThenRelaunch) {
        first.network.offline = false;
        first.launch();
    }
    if (nextKilled) {
        next.network.offline = false;
        next.launch();
    }
}
