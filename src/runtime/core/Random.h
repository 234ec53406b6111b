#pragma once

#include <cstdint>
#include <vector>

inline namespace Runtime {

/// A seedable generator whose sequence is the same on every platform. Copy it to save its state.
/// Draw in separate statements: the order in which a call's arguments are evaluated is not defined.
class Random {
public:
    /// Close seeds give unrelated sequences.
    explicit Random(uint64_t seed = 0) : _state(seed) {}

    /// The generator that the whole game shares. It starts at seed 0; the application seeds it.
    [[nodiscard]] static Random& Shared();

    void Seed(uint64_t seed) { *this = Random(seed); }

    /// From 0 to 1, both included.
    [[nodiscard]] float Value();
    /// From `min` to `max`, both included.
    [[nodiscard]] float Range(float min, float max);
    /// From `min` up to but not including `max`; `min` when they are equal.
    [[nodiscard]] int Range(int min, int max);
    [[nodiscard]] uint64_t NextBits();

    /// Fixes the next draws, for tests: each is a place in the range asked for, 0 the lowest and 1 the highest.
    void Script(std::vector<float> places);

private:
    uint64_t _state;
    std::vector<float> _script;  // the next draw last
};

}  // namespace Runtime
