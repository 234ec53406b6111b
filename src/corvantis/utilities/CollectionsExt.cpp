#include "corvantis/utilities/CollectionsExt.h"

#include <numeric>

namespace Corvantis::CollectionsExt {

void FillIndexes(std::span<int> array) {
    std::iota(array.begin(), array.end(), 0);
}

void FillIndexes(SimpleList<int>& list, int length) {
    list.Expand(list.Count() + length);
    for (int i = 0; i < length; ++i) list.AddWithoutExpand(i);
}

}  // namespace Corvantis::CollectionsExt
