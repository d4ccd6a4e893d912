/*
 * Starts the server as a program of its own and lets a separate script play against it, which
 * reports exact settlement in its output.
 */
#include "tests/support/Processes.h"

#include <gtest/gtest.h>

TEST(RouletteServer, AnIndependentClientPlaysARoundAndIsSettledExactly) {
    ServerProgram server({"--token", "RIGHT", "--tick-ms", "60"});
    const auto peer = startPeer("roulette-player.js", {server.apiRoot(), server.socketRoot(), "RIGHT"});
    EXPECT_TRUE(peer->prints("settled exactly")) << peer->output.toStdString();
}
