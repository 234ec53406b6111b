/*
 * Compares filling a SimpleList with 10,000 ints and walking it against the same work on a
 * std::vector.
 */
#include <vector>

#include "corvantis/collections/SimpleList.h"
#include "support/Bench.h"

namespace {

constexpr int COUNT = 10'000;
/// Enough of them that the clock's own cost does not show.
constexpr int REPEATS = 20;

template <class List>
void AddAndWalk(auto add) {
    for (int repeat = 0; repeat < REPEATS; ++repeat) {
        // A new list in each repeat makes growth from empty part of the time.
        List list;
        for (int i = 0; i < COUNT; ++i) add(list, i);
        int sum = 0;
        for (const int value : list) sum += value;
        // Using the sum keeps the compiler from dropping the walk; 0 to 9,999 add up to
        // 49,995,000, which fits an int.
        benchmark::DoNotOptimize(sum);
    }
}

double MeasureAdd() {
    return Bench::Ratio([] { AddAndWalk<Corvantis::SimpleList<int>>([](auto& list, int i) { list.Add(i); }); },
                        [] { AddAndWalk<std::vector<int>>([](auto& list, int i) { list.push_back(i); }); });
}

}  // namespace

int main(int argc, char** argv) {
    return Bench::Run(argc, argv, {{"list/add", 1.0, MeasureAdd}});
}
