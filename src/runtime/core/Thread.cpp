/*
 * Gives threads their ids and puts them to sleep.
 */
#include "runtime/core/Thread.h"

#include <atomic>
#include <chrono>
#include <thread>

inline namespace Runtime {

int32_t Thread::Detail::AssignCurrentId() {
    static std::atomic<int32_t> lastId = 0;
    // Incrementing first keeps 0 free, which marks a thread without an id.
    currentId = ++lastId;
    return currentId;
}

void Thread::Sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace Runtime
