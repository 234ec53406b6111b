#pragma once

#include <cstdint>

inline namespace Runtime {
namespace Thread {

/// A positive number that no other thread of the process has.
[[nodiscard]] int32_t CurrentId();

void Sleep(int milliseconds);

}  // namespace Thread
}  // namespace Runtime
