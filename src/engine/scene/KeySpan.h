#pragma once

#include <algorithm>
#include <vector>

namespace Engine::Internal {

/// Keys of one time keep their order, which makes a step.
template <class Key>
void SortByTime(std::vector<Key>& keys) {
    for (auto key = keys.begin(); key != keys.end(); ++key) {
        std::rotate(std::ranges::upper_bound(keys.begin(), key, key->time, {}, &Key::time), key, key + 1);
    }
}

/// The keys on either side of a time, and how far between them it lies. Beyond an end, both are the key there.
template <class Key>
struct KeySpan {
    const Key& from;
    const Key& to;
    float fraction;
};

/// `keys` must be sorted by time, and not empty.
template <class Key>
[[nodiscard]] KeySpan<Key> FindKeySpan(const std::vector<Key>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return {keys.front(), keys.front(), 0};
    if (next == keys.end()) return {keys.back(), keys.back(), 0};
    const Key& previous = *(next - 1);
    return {previous, *next, (time - previous.time) / (next->time - previous.time)};
}

}  // namespace Engine::Internal
