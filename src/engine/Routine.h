#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

// Routines are coroutines that the engine resumes between frames:
//
//     Routine Countdown(int seconds) {
//         for (; seconds > 0; --seconds) {
//             timeText.SetText(std::to_string(seconds));
//             co_await Seconds(1);
//         }
//     }
//     ...
//     countdown = Start(Countdown(3));
//
// A routine takes its parameters by value and is never a capturing lambda. g++ 12 miscompiles a lambda or a braced
// aggregate written inside a co_await expression: give it a name in the statement before.

namespace varnok {

/// What a paused routine waits for. Made by the functions below.
struct Wait {
    enum class Kind { Frame, ScaledTicks, RealTicks, Condition };

    Kind kind = Kind::Frame;
    double ticks = 0;
    const void* condition = nullptr;
    bool (*holds)(const void* condition) = nullptr;

    bool await_ready() const { return kind == Kind::Condition && holds(condition); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        routine.promise().outermost->wait = *this;
    }
    void await_resume() const {}
};

Wait NextFrame();

/// Game time, which stands still at time scale 0. Rounded up to whole frames, and at least one.
Wait Seconds(float seconds);

/// Like Seconds, whatever the time scale.
Wait RealSeconds(float seconds);

/// Goes on at once if `condition()` holds, else in the first frame in which it does. It takes only a named callable.
template <class Condition>
Wait Until(Condition& condition) {
    const auto holds = [](const void* callable) -> bool { return (*static_cast<const Condition*>(callable))(); };
    return {Wait::Kind::Condition, 0, &condition, holds};
}

template <class Condition>
Wait Until(const Condition&& condition) = delete;

/// A value that arrives later, such as a reply. Copies share it; `co_await` gives it. Unset, it never resumes.
template <class T>
class Future {
public:
    void Set(T value) const { *state = std::move(value); }
    bool IsReady() const { return state->has_value(); }

    /// A callback that sets the value, for an interface that answers through one.
    std::function<void(T)> Setter() const {
        return [future = *this](T value) { future.Set(std::move(value)); };
    }

    bool await_ready() const { return IsReady(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        const auto holds = [](const void* value) { return static_cast<const std::optional<T>*>(value)->has_value(); };
        routine.promise().outermost->wait = {Wait::Kind::Condition, 0, state.get(), holds};
    }
    T await_resume() const { return **state; }

private:
    std::shared_ptr<std::optional<T>> state = std::make_shared<std::optional<T>>();
};

/// One routine in a chain of routines that await each other. The outermost knows where the chain stands.
struct RoutineLink {
    RoutineLink* outermost = this;
    std::coroutine_handle<> innermost;
    std::coroutine_handle<> caller = std::noop_coroutine();
    Wait wait;
    std::exception_ptr failure;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> routine) const noexcept {
            RoutineLink& link = routine.promise();
            link.outermost->innermost = link.caller;
            return link.caller;
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }
};

template <class T>
struct RoutineResult : RoutineLink {
    std::optional<T> result;
    void return_value(T value) { result = std::move(value); }
};

template <>
struct RoutineResult<void> : RoutineLink {
    void return_void() const {}
};

/// A routine that gives a T to the routine that awaits it. It does nothing until it is started, awaited or stepped.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : RoutineResult<T> {
        Task get_return_object() {
            const auto routine = std::coroutine_handle<promise_type>::from_promise(*this);
            this->innermost = routine;
            return Task(routine);
        }
    };

    Task(Task&& other) noexcept : routine(std::exchange(other.routine, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        std::swap(routine, other.routine);
        return *this;
    }
    ~Task() {
        if (routine) {
            routine.destroy();
        }
    }

    /// Runs it to its next wait, without regard to what it was waiting for. False once it has ended.
    bool Step() {
        const std::coroutine_handle<promise_type> running = routine; // The task may be moved while it runs.
        if (!running.done()) {
            running.promise().innermost.resume();
        }
        if (running.promise().failure) {
            std::rethrow_exception(std::exchange(running.promise().failure, nullptr));
        }
        return !running.done();
    }

    Wait& CurrentWait() { return routine.promise().wait; }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) const {
        RoutineLink& link = routine.promise();
        link.caller = caller;
        link.outermost = caller.promise().outermost;
        link.outermost->innermost = routine;
        return routine;
    }
    T await_resume() const {
        if (routine.promise().failure) {
            std::rethrow_exception(routine.promise().failure);
        }
        if constexpr (!std::is_void_v<T>) {
            return std::move(*routine.promise().result);
        }
    }

private:
    explicit Task(std::coroutine_handle<promise_type> routine) : routine(routine) {}

    std::coroutine_handle<promise_type> routine;
};

using Routine = Task<void>;

struct RunningRoutine;

/// Refers to a started routine. An empty handle, or one whose routine has ended, does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    /// The routine never resumes. One that stops itself runs on to its next wait.
    void Stop() const;
    bool IsRunning() const;

private:
    std::weak_ptr<RunningRoutine> running;
};

} // namespace varnok
