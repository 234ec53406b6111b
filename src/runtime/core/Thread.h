#pragma once

#include <cstdint>

inline namespace Runtime {
namespace Thread {

namespace Detail {
/// 0 until the thread first asks for its id.
inline thread_local int32_t currentId = 0;
[[nodiscard]] int32_t AssignCurrentId();
}  // namespace Detail

/// A positive number that no other thread of the process has. Inline, since busy counters ask for it at every take.
[[nodiscard]] inline int32_t CurrentId() {
    const int32_t id = Detail::currentId;
    return id != 0 ? id : Detail::AssignCurrentId();
}

void Sleep(int milliseconds);

}  // namespace Thread
}  // namespace Runtime
