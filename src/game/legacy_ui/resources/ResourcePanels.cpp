/*
 * Fills two lists of icons with counts: one from the player's inventory, one from what the active
 * run has collected. Both ask `ProgressQueries::ListedResource` which resources the panel's type
 * mask lets through and skip the rest. The inventory panel fills itself again at each inventory
 * callback while it is enabled. The run's panel is filled only on enabling, whereas `LargestCount`
 * reads the run anew at each call.
 */
#include "game/legacy_ui/resources/ResourcePanels.h"

#include <algorithm>

#include "game/legacy_ui/resources/ProgressQueries.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/model/GameModel.h"
#include "interop/rules/LocationLevelsModelConfig.h"

using namespace GameMeta;

namespace GameUI {

void ResourcePanelHelper::OnEnable() {
    // First, so that the subscription ends again if the fill switches the panel off.
    _inventoryChanges = GameModelHandler::SubscribeResourceListUpdatedCallback({this, &ResourcePanelHelper::Fill});
    Fill();
}

void ResourcePanelHelper::Fill() {
    const int resourceCount = Require(GameModelHandler::RequireGameModel().InventoryGameModel.Resources).ValuesLenght();
    int shown = 0;
    for (int index = 0; index < resourceCount; ++index) {
        if (const ResourceConfig* resource = ProgressQueries::ListedResource(index, resourceType)) {
            // `shown` moves on only for a listed resource, so the rows have no gaps: if 1 is the
            // unlisted one of the indices 0 to 2, rows 0 and 1 show resources 0 and 2.
            resourceAllocator.EnsureGet(shown++).Show(resource->icon, ProgressQueries::OwnedCount(index));
        }
    }
    resourceAllocator.SetupLenght(shown);
    // This also ends the subscription through `OnDisable`, so a later inventory change does not
    // bring the panel back; somebody has to call `Show`.
    if (shown == 0) Hide();
}

void GameCollectedResourcesPanelHelper::OnEnable() {
    // Before the check for a run, so that without one no rows stay from an earlier enabling.
    resourceAllocator.SetupLenght(0);
    const auto* run = ProgressQueries::ActiveLevel();
    if (!run) return;

    for (const auto& [id, collected] : run->ReadCollectedResources()) {
        const ResourceConfig* resource = ProgressQueries::ListedResource(id.resourceIndex, resourceType);
        const int count = ShownCount(collected);
        // The limit applies to the count after the penalty rules: a resource of which several were
        // collected still gets no row if `ShownCount` gives 1.
        if (resource && count >= MIN_SHOWN_COUNT) resourceAllocator.Allocate().Show(resource->icon, count);
    }
}

int GameCollectedResourcesPanelHelper::LargestCount() const {
    const auto* run = ProgressQueries::ActiveLevel();
    if (!run) return 0;

    int largest = 0;
    for (const auto& [id, collected] : run->ReadCollectedResources()) {
        if (ProgressQueries::ListedResource(id.resourceIndex, resourceType))
            largest = std::max(largest, ShownCount(collected));
    }
    return largest;
}

// `applyPenalty` wins when both flags are set; with neither, the collected count passes unchanged.
int GameCollectedResourcesPanelHelper::ShownCount(int collected) const {
    const auto& rules = Ostrevan::LocationLevelsModelConfig::Current();
    if (applyPenalty) return rules.ApplyPenalty(collected);
    return showPenaltyCount ? rules.GetPenaltyCount(collected) : collected;
}

}  // namespace GameUI
