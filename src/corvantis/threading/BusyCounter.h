#pragma once

#include <atomic>
#include <cstdint>

#include "runtime/core/Thread.h"

namespace Corvantis {

/// A count of holds tied to the thread that took them: the protocol under `AsyncClass` and the `AsyncValue`s.
/// The owner may take it again, other threads sleep and retry without limit, and any thread may release a hold.
/// Holds belong to threads, not to operations: two tasks on the main thread both pass.
class BusyCounter {
public:
    /// Stores how long a waiting take sleeps between attempts. It is no time-out.
    void SetMillisecondsTimeout(int millisecondsTimeout);

    /// Releases one hold, without checking that there is one.
    void SetFree() { _state.fetch_sub(ONE_HOLD, std::memory_order_release); }

protected:
    enum class Take {
        Reentrant,
        /// Takes only a free counter, and becomes its owner.
        Exclusive,
        /// Takes only a free counter, and leaves the owner as it was.
        Anonymous,
    };

    /// The two differ only after more releases than takes.
    enum class FreeWhen { Zero, BelowOne };

    explicit BusyCounter(int millisecondsTimeout) : _millisecondsTimeout(millisecondsTimeout) {}
    ~BusyCounter() = default;

    /// Inline, so that an uncontended take is one compare-exchange in the caller.
    [[nodiscard]] bool TryAcquire(Take take, FreeWhen freeWhen) {
        const auto caller = static_cast<uint32_t>(Thread::CurrentId());
        uint64_t state = _state.load(std::memory_order_relaxed);
        while (true) {
            const auto count = static_cast<int32_t>(state >> 32);
            const bool isFree = freeWhen == FreeWhen::Zero ? count == 0 : count < 1;
            const bool reenters = take == Take::Reentrant && (state & OWNER_MASK) == caller;
            if (!isFree && !reenters) return false;

            const uint64_t owner = take == Take::Anonymous ? state & OWNER_MASK : caller;
            const uint64_t taken = ((state & ~OWNER_MASK) + ONE_HOLD) | owner;
            if (_state.compare_exchange_weak(state, taken, std::memory_order_acquire)) return true;
        }
    }

    void Acquire(Take take, FreeWhen freeWhen) {
        if (!TryAcquire(take, freeWhen)) [[unlikely]]
            Wait(take, freeWhen);
    }

    /// Releases a hold with a plain store, which spares the fence of a read-modify-write. Right only while no other
    /// thread can change the counter: while the caller holds a counter that nothing but anonymous holds ever take.
    void SetFreeUnshared() {
        _state.store(_state.load(std::memory_order_relaxed) - ONE_HOLD, std::memory_order_release);
    }

private:
    friend class BusyScope;

    /// Sleeps and retries until the take succeeds.
    [[gnu::noinline]] void Wait(Take take, FreeWhen freeWhen);

    /// Releases a hold that exists. When it is the only one and the caller owns the counter, nothing else can change
    /// the state meanwhile: no other thread may take it, nor release a hold that it has not got. A plain store then
    /// does, without the fence of a read-modify-write.
    void Release() {
        const uint64_t state = _state.load(std::memory_order_relaxed);
        if (state == (ONE_HOLD | static_cast<uint32_t>(Thread::CurrentId()))) {
            _state.store(state - ONE_HOLD, std::memory_order_release);
        } else {
            SetFree();
        }
    }

    static constexpr uint64_t ONE_HOLD = uint64_t{1} << 32;
    static constexpr uint64_t OWNER_MASK = ONE_HOLD - 1;
    static constexpr uint64_t NO_OWNER = OWNER_MASK;

    std::atomic<int> _millisecondsTimeout;
    /// The count above the owner's id, so that one exchange changes both.
    std::atomic<uint64_t> _state = NO_OWNER;
};

/// Owns one hold that was already taken, and releases it once. It must not outlive the counter.
class [[nodiscard]] BusyScope {
public:
    BusyScope() = default;
    explicit BusyScope(BusyCounter& counter) : _counter(&counter) {}
    BusyScope(BusyScope&& other) noexcept;
    BusyScope& operator=(BusyScope&& other) noexcept;
    ~BusyScope() { Dispose(); }

    /// True while it holds the counter.
    explicit operator bool() const { return _counter != nullptr; }

    void Dispose() {
        if (_counter) _counter->Release();
        _counter = nullptr;
    }

private:
    BusyCounter* _counter = nullptr;
};

}  // namespace Corvantis
