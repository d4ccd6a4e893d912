/*
 * Runs coroutines on behalf of scopes. Starting one moves its frame from the task into a shared
 * Run, which each wake resumes; finishing or cancelling destroys the root frame, and with it those
 * of the sequences it awaits.
 */
#include "platform/Task.h"

#include "platform/Log.h"

#include <algorithm>

namespace {

void report(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        logError(QString("A timed sequence failed: ") + error.what());
    }
}

} // namespace

void detail::Run::resume(std::coroutine_handle<> point) {
    // The sequence may cancel its own scope, which lets go of this run while it is still
    // executing.
    const auto keepAlive = shared_from_this();
    executing = true;
    point.resume();
    executing = false;
    // Read before cancel, because the pointer leads into the root frame.
    if (*failure)
        report(*failure);
    if (cancelled || root.done())
        cancel();
}

void detail::Run::cancel() {
    cancelled = true;
    // A running frame cannot be destroyed, so a cancel from inside only sets the flag, and resume
    // destroys the frame afterwards.
    if (root && !executing)
        std::exchange(root, {}).destroy();
}

bool Waker::alive() const {
    const auto run = run_.lock();
    return run && !run->cancelled;
}

void Waker::wake() const {
    if (const auto run = run_.lock(); run && !run->cancelled)
        run->resume(point_);
}

void Scope::start(Task task) {
    std::erase_if(runs_, [](const auto& run) { return run->cancelled; });
    const auto handle = std::exchange(task.handle_, {});
    const auto run = std::make_shared<detail::Run>();
    run->root = handle;
    run->failure = &handle.promise().failure;
    handle.promise().run = run.get();
    runs_.push_back(run);
    run->resume(handle);
}

void Scope::restart(Task task) {
    cancel();
    start(std::move(task));
}

void Scope::cancel() {
    // The list is emptied first, so a destructor that calls back into this scope cannot change the
    // list being walked.
    for (const auto& run : std::exchange(runs_, {}))
        run->cancel();
}

bool Scope::busy() const {
    return std::any_of(runs_.begin(), runs_.end(), [](const auto& run) { return !run->cancelled; });
}
