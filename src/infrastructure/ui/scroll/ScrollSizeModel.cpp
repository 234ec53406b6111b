/*
 * Keeps a running end offset beside each size, so that a position can be turned into a cell by
 * binary search. The search relies on sizes that are never negative.
 */
#include "infrastructure/ui/scroll/ScrollSizeModel.h"

#include <algorithm>

namespace Infrastructure {

int ScrollSizeModel::IndexAt(float position, float lead) const {
    if (_offsets.empty()) return 0;
    // With a padding, a cell that only touches the position does not count.
    const float edge = position + (lead == 0 ? 0 : 1.00001f);
    // The last cell is left out of the search and so becomes the fallback: ends 10, 20 and 30 with
    // position 50 give 2.
    const auto found = std::partition_point(_offsets.begin(), _offsets.end() - 1,
                                            [=](float offset) { return !(offset + lead >= edge); });
    return static_cast<int>(found - _offsets.begin());
}

void ScrollSizeModel::Clear() {
    _sizes.clear();
    _offsets.clear();
}

void ScrollSizeModel::Append(float size) {
    _offsets.push_back(Length() + size);
    _sizes.push_back(size);
}

void ScrollSizeModel::AppendPasses(int times, int count, float gap) {
    for (int pass = 0; pass < times; ++pass) {
        for (int i = 0; i < count; ++i) Append(Size(i) + (i == 0 ? gap : 0));
    }
}

}  // namespace Infrastructure
