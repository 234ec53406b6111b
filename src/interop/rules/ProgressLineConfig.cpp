/*
 * Matches entries by id, so progress survives a reordered list, while ids that the fresh line
 * lacks are dropped.
 */
#include "interop/rules/ProgressLineConfig.h"

namespace Ostrevan {

void CarryProgress(const ProgressLineData& old, ProgressLineData& fresh) {
    for (const ProgressValue& earned : old.Values) {
        const int index = fresh.IndexOf(earned.GameConfigId);
        if (earned.Level <= 0 || index == NO_INDEX) continue;

        ProgressValue& value = fresh.Values[index];
        if (value.Level < earned.Level) {
            // The experience comes along, since it counts towards that level.
            value = earned;
        } else {
            value.Experience = std::max(value.Experience, earned.Experience);
        }
    }
}

}  // namespace Ostrevan
