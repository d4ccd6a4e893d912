/*
 * Checks when coroutine tasks resume and when they are dropped, with time moved on by hand through
 * the fixture's clock. The tasks run in the fixture's scope and note their progress as numbers in
 * one shared list, so its order is the order of execution.
 */
#include "platform/FrameClock.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

struct Sequences : testing::Test {
    Async<int> doubled(int value) {
        co_await clock.seconds(1);
        co_return value * 2;
    }

    Task count(std::shared_ptr<int> resource) {
        steps.push_back(*resource);
        const int next = co_await doubled(*resource);
        steps.push_back(next);
        co_await clock.nextFrame();
        steps.push_back(0);
    }

    Task cancelOwnScope() {
        // The scope being cancelled runs this very task, which still goes on to its next co_await
        // and ends there: 1 is noted, 2 is not.
        scope.cancel();
        steps.push_back(1);
        co_await clock.nextFrame();
        steps.push_back(2);
    }

    Task take(Pending<int> pending) {
        const int value = co_await pending;
        steps.push_back(value);
    }

    FrameClock clock;
    Scope scope;
    std::vector<int> steps;
};

} // namespace

TEST_F(Sequences, ResumeOnTheFrameInWhichTheirWaitEnds) {
    scope.start(count(std::make_shared<int>(3)));
    // 59 frames add up to 59/60 s, just short of the second that doubled() waits.
    for (int frame = 0; frame < 59; ++frame)
        clock.advance(1.0 / 60);
    EXPECT_THAT(steps, ElementsAre(3));
    clock.advance(1.0 / 60);
    EXPECT_THAT(steps, ElementsAre(3, 6));
    clock.advance(1.0 / 60);
    EXPECT_THAT(steps, ElementsAre(3, 6, 0));
    EXPECT_FALSE(scope.busy());
}

TEST_F(Sequences, EndWithTheirScopeAndReleaseWhatTheyHold) {
    const auto resource = std::make_shared<int>(3);
    const Pending<int> answer;
    scope.start(count(resource));
    scope.start(take(answer));
    scope.start(cancelOwnScope());
    answer.resolve(9);
    clock.advance(5);
    EXPECT_THAT(steps, ElementsAre(3, 1));
    // Drops back to 1 only once the copy held by the cancelled count() is destroyed.
    EXPECT_EQ(resource.use_count(), 1);
}
