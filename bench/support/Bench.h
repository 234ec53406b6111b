#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

/// A benchmark is a program named `…Bench.cpp` whose `main` hands its rows to `Run`.
/// Times are reported as ratios to a baseline taken in the same run, so they compare across machines.
namespace Bench {

struct Row {
    std::string_view name;
    /// The highest acceptable measurement.
    double target = 0;
    std::function<double()> measure;
};

/// Measures and prints the rows whose name starts with the first command-line argument (all without one).
int Run(int argc, char** argv, std::initializer_list<Row> rows);

/// The time of `work` over that of `baseline`. They take turns and each keeps its median, so noise hits both alike.
[[nodiscard]] double Ratio(const std::function<void()>& work, const std::function<void()>& baseline, int rounds = 51);

[[nodiscard]] double Median(std::vector<double> samples);

/// The processor time that this thread spends in one call.
[[nodiscard]] double Seconds(const std::function<void()>& work);

/// How often this thread has called `operator new`.
[[nodiscard]] int64_t AllocationCount();

}  // namespace Bench
