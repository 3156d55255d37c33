// Routines: work that takes several frames, written as a coroutine and run on a host component.
//
//     Routine Door::Open(float seconds) {
//         co_await Seconds(seconds);
//         co_await Until([this] { return _clear; });
//     }
//     StartRoutine(Open(2));
//
// Take parameters by value, and never make a capturing lambda a routine: its captures die before it does.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Ref.h"

namespace Engine {

struct RoutineState;

/// Names a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(RoutineState& state, Ticket life) : _state(&state), _life(life) {}

    bool Running() const { return _life.Alive(); }
    /// Harmless once it has ended. A routine that stops itself still finishes its running step.
    void Stop() const;

private:
    RoutineState* _state = nullptr;
    Ticket _life;
};

/// A coroutine that has not begun. Start it with `Component::StartRoutine`, or `co_await` it inside another routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct ReturnToCaller : std::suspend_always {
                std::coroutine_handle<> await_suspend(Frame done) noexcept { return done.promise().caller; }
            };
            return ReturnToCaller{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return !_frame; }
    Frame await_suspend(Frame caller) {
        _frame.promise().state = caller.promise().state;
        _frame.promise().caller = caller;
        return _frame;
    }
    void await_resume() const {
        if (_frame && _frame.promise().error) std::rethrow_exception(_frame.promise().error);
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Something a routine can wait for. A plain value, so it can be kept in a field and awaited again.
struct Wait {
    enum class Kind { Frame, EndOfFrame, FixedStep, Seconds, RealSeconds };

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

    Kind kind = Kind::Frame;
    float seconds = 0;
};

inline Wait NextFrame() {
    return {Wait::Kind::Frame};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
inline Wait FixedStep() {
    return {Wait::Kind::FixedStep};
}
/// Ends on the first later frame at or past its time.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}

void WaitUntil(Routine::Frame frame, bool (*test)(void*), void* condition);

/// Waits until a condition holds, testing it once a frame. Does not wait at all if it holds already.
template <class Condition>
struct Until {
    explicit Until(Condition condition) : _condition(std::move(condition)) {}

    bool await_ready() { return Test(this); }
    void await_suspend(Routine::Frame frame) { WaitUntil(frame, &Test, this); }
    void await_resume() const {}

private:
    static bool Test(void* self) { return bool(static_cast<Until*>(self)->_condition()); }

    Condition _condition;
};

/// Waits for another started routine to end.
inline auto operator co_await(RoutineHandle other) {
    return Until([other] { return !other.Running(); });
}

} // namespace Engine
