/*
 * Checks that an invariant which holds does nothing, while a failed one ends the program and
 * prints its place, condition and explanation.
 */
#include "rules/Invariant.h"

#include <gtest/gtest.h>

TEST(InvariantDeathTest, AFailedInvariantSaysWhatAndWhereAndStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const int pot = 3;
    CARDROOM_ASSERT(pot == 3, "holds, so nothing happens");
    EXPECT_DEATH(
        CARDROOM_ASSERT(pot == 4, "the pot is the sum of its stakes"),
        "InvariantTest.cpp:[0-9]+: invariant failed: pot == 4\n    the pot is the sum of its stakes");
}
