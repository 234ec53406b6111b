#include "runtime/core/Thread.h"

#include <atomic>
#include <chrono>
#include <thread>

inline namespace Runtime {

int32_t Thread::CurrentId() {
    static std::atomic<int32_t> lastId = 0;
    thread_local const int32_t id = ++lastId;
    return id;
}

void Thread::Sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace Runtime
