#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace Engine {

/// How long a routine rests before its next step; never less than until the next frame.
struct RoutineWait {
    float seconds = 0;
    bool isUnscaled = false;
};

/// Work cut into steps, one a frame, for `Component::StartRoutine`. Unlike a task it does nothing until it is stepped.
///
///     Routine Blink() {
///         co_yield {};                  // until the next frame
///         co_yield {.seconds = 0.5f};
///     }
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        std::suspend_always yield_value(RoutineWait value) {
            wait = value;
            return {};
        }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine();

    /// Runs to the next `co_yield`; false once it has ended. Throws what the step threw.
    bool MoveNext();
    /// What the last step asked for.
    [[nodiscard]] RoutineWait Current() const { return _frame ? _frame.promise().wait : RoutineWait(); }

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// Names a started routine. The default names none.
enum class RoutineId : uint64_t {};

}  // namespace Engine
