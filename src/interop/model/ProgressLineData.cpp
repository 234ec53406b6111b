/*
 * Finds a value's position by its id in a linear search; among duplicates the first wins.
 */
#include "interop/model/ProgressLineData.h"

#include <algorithm>

namespace Ostrevan {

int ProgressLineData::IndexOf(int gameConfigId) const {
    const auto value = std::ranges::find(Values, gameConfigId, &ProgressValue::GameConfigId);
    return value == Values.end() ? NO_INDEX : static_cast<int>(value - Values.begin());
}

}  // namespace Ostrevan
