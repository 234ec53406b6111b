#pragma once

#include <optional>

#include "corvantis/world/Archetype.h"
#include "corvantis/world/WorldStatePart.h"
#include "game/battle/stats/EntitySet.h"
#include "game/battle/stats/StatGroupElement.h"

namespace GameLogic {

struct StatConfig {
    bool trackChanges = false;
};

/// Holds the stats of a world's entities. All work on them goes through a `StatsContext`.
class StatStatePart final : public Corvantis::WorldStatePart {
public:
    using Store = Corvantis::Archetype<StatGroupElement>;

    static constexpr auto STAT_CONFIGS = [] {
        std::array<StatConfig, STAT_COUNT> configs;
        for (const StatIndex stat : STATS_OF<TrackChangesStatType>) configs[stat].trackChanges = true;
        return configs;
    }();

    /// By stat number, the entities whose stat changed. Only tracked stats have a set; its consumer clears it.
    std::array<std::optional<EntitySet>, STAT_COUNT> changedStats;
    /// By stat number, the entities whose stat has run out. Only limited stats have a set.
    std::array<std::optional<EntitySet>, STAT_COUNT> emptyStats;
    Store* statGroupArchetype = nullptr;

    void Initialize() override;

private:
    void EntityDestroyed(Store::Element& element);
    void EntityArrayDestroyed(const Store::ElementArray& elements, int count);
};

}  // namespace GameLogic
