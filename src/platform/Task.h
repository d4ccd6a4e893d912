#pragma once

// Timed sequences: coroutines that run on the frame loop and end with the scope that started them.
//
// Two rules keep them safe. A coroutine takes its arguments by value, and is a member or free function, never
// a capturing lambda. And a braced list or a lambda is built in a named local before the co_await that uses
// it, and a co_await never stands in the condition of an `if`, because GCC 12 miscompiles both.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace detail {

/// One started sequence, with all the coroutines that it is awaiting.
struct Run : std::enable_shared_from_this<Run> {
    std::coroutine_handle<> root;
    std::exception_ptr* failure = nullptr;
    bool executing = false;
    bool cancelled = false;

    void resume(std::coroutine_handle<> point);
    void cancel();
};

struct PromiseBase {
    struct HandBack {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept {
            PromiseBase& promise = done.promise();
            return promise.caller && !promise.run->cancelled ? promise.caller : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    HandBack final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { failure = std::current_exception(); }

    Run* run = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr failure;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    T take() { return std::move(*result); }
    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
    void take() {}
};

} // namespace detail

/// A timed sequence that yields a `T`. Creating one does nothing: a `Scope` starts it, or another sequence
/// awaits it.
template <class T>
class [[nodiscard]] Async {
public:
    struct promise_type : detail::Promise<T> {
        Async get_return_object() { return Async(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Async(Async&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Async() {
        if (handle_)
            handle_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
        handle_.promise().caller = caller;
        handle_.promise().run = caller.promise().run;
        return handle_;
    }
    T await_resume() {
        if (handle_.promise().failure)
            std::rethrow_exception(handle_.promise().failure);
        return handle_.promise().take();
    }

private:
    friend class Scope;
    explicit Async(std::coroutine_handle<promise_type> handle) : handle_(handle) {}
    std::coroutine_handle<promise_type> handle_;
};

using Task = Async<void>;

/// Resumes a waiting sequence, unless that has ended in the meantime.
class Waker {
public:
    Waker() = default;
    template <class Promise>
    explicit Waker(std::coroutine_handle<Promise> point)
        : run_(point.promise().run->weak_from_this()), point_(point) {}

    bool alive() const;
    void wake() const;

private:
    std::weak_ptr<detail::Run> run_;
    std::coroutine_handle<> point_;
};

/// A value that is already on its way, such as the answer to a request. One sequence may await it; the work
/// goes on whether or not anyone does. Copies share the value.
template <class T>
class Pending {
public:
    void resolve(T value) const {
        const auto state = state_;
        state->value.emplace(std::move(value));
        std::exchange(state->waiter, {}).wake();
    }

    bool await_ready() const noexcept { return state_->value.has_value(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        state_->waiter = Waker(waiter);
    }
    T await_resume() const { return *state_->value; }

private:
    struct State {
        std::optional<T> value;
        Waker waiter;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// Owns running sequences and ends them when it is cancelled or destroyed. A sequence that cancels its own
/// scope runs on to its next wait.
class Scope {
public:
    Scope() = default;
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { cancel(); }

    /// Runs the sequence up to its first wait before returning.
    void start(Task task);
    /// Ends what is running and starts `task` in its place.
    void restart(Task task);
    void cancel();
    bool busy() const;

private:
    std::vector<std::shared_ptr<detail::Run>> runs_;
};
