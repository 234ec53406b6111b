/*
 * Copies the stats into list records numbered from 0 by their place in the span, then hands them
 * to the grid.
 */
#include "game/screens/widgets/StatsScrollGrid.h"

namespace GameUI {

void StatsScrollGridExt::Show(StatsScrollGrid& grid, std::span<const GameLogic::StatInfoData> stats,
                              bool preservePosition) {
    const SharedArray<StatsScrollItemArgs> items(CountOf(stats));
    for (int index = 0; index < items.Length(); ++index) items[index] = {index, stats[index]};
    grid.Show(items, preservePosition);
}

}  // namespace GameUI
