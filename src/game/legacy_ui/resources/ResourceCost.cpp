/*
 * Shows what something costs beside what the player owns, and enables a button only if that is
 * enough. The button hands the cost to its panel, whose `TryShow` fills the rows and returns the
 * verdict.
 */
#include "game/legacy_ui/resources/ResourceCost.h"

#include "game/legacy_ui/resources/ProgressQueries.h"
#include "interop/model/ProgressLineData.h"

using namespace Corvantis;
using namespace GameMeta;
using Ostrevan::ComplexResourceCost;

namespace GameUI {

void ResourceCostHelper::UpdateContent(int currentCount, int requiredCount, const ResourceConfig& config) const {
    if (progressText) progressText->SetProgress(currentCount, requiredCount);
    resourceIcon->SetSprite(config.icon);
}

bool ResourceCostPanelHelper::TryShow(const ComplexResourceCost& cost, EnumMask<ResourceType> types) {
    bool isEnough = true;
    resourceCostAllocator.SetupLenght(0);
    for (const auto& [id, required] : cost.resources) {
        const ResourceConfig* resource = ProgressQueries::ListedResource(id.resourceIndex, types);
        // A resource that is not listed gets no row and has no say in the result. If none is
        // listed, the panel is hidden and the result is true.
        if (!resource) continue;

        const int owned = ProgressQueries::OwnedCount(id.resourceIndex);
        resourceCostAllocator.Allocate().UpdateContent(owned, required, *resource);
        isEnough = isEnough && owned >= required;
    }
    resourceCostAllocator.SetActiveAll();
    GetSceneObject().SetActive(resourceCostAllocator.Length() > 0);
    return isEnough;
}

void ResourceCostButtonHelper::Show(const ComplexResourceCost& cost, EnumMask<ResourceType> types) {
    SetInteractable(resourceCostPanel->TryShow(cost, types));
    Show();
}

void ResourceCostButtonHelper::ShowNextOf(std::span<const ComplexResourceCost> costs, int purchaseCount) {
    // The purchases made so far are the index of the next cost: with 3 costs, 0 to 2 show one and
    // 3 hides the button.
    if (!Ostrevan::IsIndexOf(purchaseCount, costs)) return Hide();
    Show(costs[purchaseCount]);
}

}  // namespace GameUI
