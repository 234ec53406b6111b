/*
 * Draws numbers from a mixed 64-bit counter, or from a script for as long as one is left. Scripted
 * draws do not move the counter, and `NextBits` called directly ignores the script.
 */
#include "runtime/core/Random.h"

#include <algorithm>
#include <cstdlib>

#include "runtime/core/Static.h"

inline namespace Runtime {

Random& Random::Shared() {
    return Static<Random>();
}

float Random::Value() {
    if (_script.empty()) {
        constexpr float LARGEST = (1 << 24) - 1;
        return static_cast<float>(NextBits() >> 40) / LARGEST;
    }
    const float place = _script.back();
    _script.pop_back();
    return place;
}

float Random::Range(float min, float max) {
    const float place = Value();
    return place >= 1 ? max : min + (max - min) * place;
}

int Random::Range(int min, int max) {
    // Uses up no draw, neither a random nor a scripted one.
    if (min == max) return min;
    const int64_t count = std::abs(int64_t{max} - min);
    // Scales the top 32 bits to [0, count): for (1, 7) the count is 6, and bits half-way up give
    // 3, so the result is 4. A scripted 1 would give 6 and is capped at 5, so the result is 6.
    const int64_t offset = _script.empty() ? static_cast<int64_t>((NextBits() >> 32) * count >> 32)
                                           : std::min(static_cast<int64_t>(double{Value()} * count), count - 1);
    return static_cast<int>(max > min ? min + offset : min - offset);
}

// SplitMix64: a counter passed through a strong mixer.
uint64_t Random::NextBits() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

void Random::Script(std::vector<float> places) {
    // Reversed, so that the next draw can be popped off the back.
    _script.assign(places.rbegin(), places.rend());
}

}  // namespace Runtime
