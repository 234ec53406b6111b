/*
 * Puts stat widgets into a scrolling grid. Each row's record carries a stat and its place, and the
 * row passes the stat on to an inner stat widget.
 */
#pragma once

#include <span>

#include "game/screens/widgets/StatWidget.h"
#include "infrastructure/ui/lists/UIScrollGrid.h"

namespace GameUI {

struct StatsScrollItemLayout final : Infrastructure::UIScrollItemLayout {
    Engine::Handle<StatWidgetLayout> stat;

    REFLECT(StatsScrollItemLayout, (Infrastructure::UIScrollItemLayout), stat)
};

struct StatsScrollItemArgs {
    // Part of the comparison, so equal stats in different rows still count as different records.
    int Index = 0;
    GameLogic::StatInfoData stat;

    bool operator==(const StatsScrollItemArgs&) const = default;
};

class StatsScrollItem final : public Infrastructure::UIScrollListItem<StatsScrollItemLayout, StatsScrollItemArgs> {
    void OnLayoutInstalled() override { CreateWidget(_stat, Layout().stat); }
    void OnShow(Args& args) override { _stat->Show(args.stat, /*immediate=*/true); }

    std::shared_ptr<StatWidget> _stat;
};

/// The stats of a character or a spell.
class StatsScrollGrid final : public Infrastructure::UIScrollGrid<StatsScrollItem> {};

namespace StatsScrollGridExt {

// The stats are copied during the call, so the span itself need not outlive it. An empty span
// shows an empty grid.
void Show(StatsScrollGrid& grid, std::span<const GameLogic::StatInfoData> stats, bool preservePosition = false);

}  // namespace StatsScrollGridExt
}  // namespace GameUI
