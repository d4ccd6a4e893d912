#pragma once

#include "tests/support/Player.h"
#include "tests/support/World.h"

/// How a winner comes back as its master is lost, for the tests of both games. The master is on a slow link.
/// The winner's connection drops before or after the word of its win reaches the room service, and it
/// greets the service again at its next try once online; the service's "returned" is then on its way to the
/// master as the master's connection dies or its app is killed. The seconds count from the pay-out.
struct MasterLost {
    const char* what;
    bool killed;
    double dropSeconds;
    double onlineAfterSeconds;
    double lostAfterSeconds;
};

/// Plays it from the pay-out on, and leaves a killed master's app down for the caller to launch again. False,
/// with the master not lost, when the service told the master nothing of the return before it was to be.
[[nodiscard]] inline bool loseTheMasterAsTheWinnerComesBack(World& world, Player& master, Player& winner,
                                                            const MasterLost& lost) {
    bool returnedSent = false;
    master.network.tamperMessage = [&returnedSent](const QUrl&, QByteArray& message) {
        returnedSent = returnedSent || message.contains("\"returned\"");
    };
    world.run(lost.dropSeconds);
    winner.network.offline = true;
    winner.network.cutChannels();
    world.run(lost.onlineAfterSeconds);
    winner.network.offline = false;
    world.run(lost.lostAfterSeconds);
    if (!returnedSent)
        return false;
    if (lost.killed)
        master.kill();
    else
        master.network.cutChannels();
    master.network.delaySeconds = [] { return 0.0; };
    master.network.tamperMessage = {};
    world.run(5);
    return true;
}
