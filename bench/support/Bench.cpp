/*
 * Runs benchmark rows and supplies the clock, the median and the allocation counter that they use.
 * Linking it replaces the global operator new and delete of the whole program. Ratio is built on
 * Seconds and Median, and Run only prints what a row's own function returns.
 */
#include "support/Bench.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>
#include <vector>

#include <fmt/format.h>

#include "runtime/core/Static.h"

namespace {

// One counter per thread needs no locking, and allocations of other threads don't show in it.
thread_local int64_t allocationCount = 0;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

void* operator new(size_t size) {
    ++allocationCount;
    // malloc may return null for zero bytes, which would pass for a failure, so at least one byte
    // is requested.
    if (void* memory = std::malloc(std::max<size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace Bench {

int Run(int argc, char** argv, std::initializer_list<Row> rows) {
    const std::string_view prefix = argc > 1 ? argv[1] : "";
    for (const Row& row : rows) {
        if (!row.name.starts_with(prefix)) continue;
        const double measured = row.measure();
        fmt::print("{:<20} {:>8.2f} {:>8.2f} {}\n", row.name, measured, row.target,
                   measured <= row.target ? "ok" : "over");
        std::fflush(stdout);
        ResetStatics();
    }
    // A row over its target is only printed as such; the exit code stays 0.
    return 0;
}

double Ratio(const std::function<void()>& work, const std::function<void()>& baseline, int rounds) {
    // One untimed call of each keeps first-call costs out of the samples.
    work();
    baseline();

    std::vector<double> workTimes;
    std::vector<double> baselineTimes;
    for (int round = 0; round < rounds; ++round) {
        workTimes.push_back(Seconds(work));
        baselineTimes.push_back(Seconds(baseline));
    }
    return Median(std::move(workTimes)) / Median(std::move(baselineTimes));
}

double Median(std::vector<double> samples) {
    // Of 51 samples this is index 25; of an even number, the upper of the two middle ones. There
    // must be at least one sample.
    const auto middle = samples.begin() + std::ssize(samples) / 2;
    std::ranges::nth_element(samples, middle);
    return *middle;
}

double Seconds(const std::function<void()>& work) {
    const double start = ThreadSeconds();
    work();
    return ThreadSeconds() - start;
}

int64_t AllocationCount() {
    return allocationCount;
}

}  // namespace Bench
