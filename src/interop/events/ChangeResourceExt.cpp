#include "interop/events/ChangeResourceExt.h"

#include <algorithm>

#include "interop/events/CallbackHandler.h"
#include "interop/rules/InventoryModelConfig.h"

namespace Ostrevan {
namespace {

bool IsHeld(const InventoryGameModel& inventory, int resourceIndex) {
    return inventory.Resources && IsIndexOf(resourceIndex, inventory.Resources->Values);
}

bool IsCounted(int resourceIndex) {
    const auto& resources = InventoryModelConfig::Current().resources;
    return IsIndexOf(resourceIndex, resources) && !resources[resourceIndex].hide;
}

ResourceChange Payment(const ResourceCost& cost) {
    return {cost.resourceId, WrappingSubtract(0, cost.count)};
}

}  // namespace

namespace ChangeResourceExt {

bool TryChangeResource(const InventoryGameModel& inventory, ResourceChange resource) {
    const auto [index, gameConfigId] = resource.resourceId;
    if (resource.change == 0 || !IsHeld(inventory, index)) return false;
    if (!IsCounted(index)) return true;

    const ResourceValue held = inventory.ReadResource(index);
    if (gameConfigId >= 0 && gameConfigId != held.GameConfigId) return false;
    return WrappingAdd(held.Count, resource.change) >= 0;
}

bool TryChangeResources(const InventoryGameModel& inventory, std::span<const ResourceChange> resources) {
    return std::ranges::all_of(resources,
                               [&](ResourceChange resource) { return TryChangeResource(inventory, resource); });
}

void ExecuteChangeResource(GameModel& gameModel, ResourceChange resource) {
    const int index = resource.resourceId.resourceIndex;
    if (!IsCounted(index) || !IsHeld(gameModel.InventoryGameModel, index)) return;
    int& count = gameModel.InventoryGameModel.Resources->Values[index].Count;
    count = WrappingAdd(count, resource.change);
    ResourceListUpdatedCallback::ExecuteCallback(gameModel);
}

void ExecuteChangeResources(GameModel& gameModel, std::span<const ResourceChange> resources, int count) {
    for (const auto& [id, change] : resources) ExecuteChangeResource(gameModel, {id, WrappingMultiply(count, change)});
}

bool TrySpendResources(const InventoryGameModel& inventory, std::span<const ResourceCost> costs) {
    return std::ranges::all_of(costs,
                               [&](const ResourceCost& cost) { return TryChangeResource(inventory, Payment(cost)); });
}

void ExecuteSpendResources(GameModel& gameModel, std::span<const ResourceCost> costs) {
    for (const ResourceCost& cost : costs) ExecuteChangeResource(gameModel, Payment(cost));
}

}  // namespace ChangeResourceExt

namespace ChangeCollectedResourceExt {

bool TryChangeResource(const GameModel& gameModel, ResourceChange resource) {
    const auto& run = gameModel.LocationLevelsGameModel.ActiveLevel;
    if (!run) return false;
    const int* collected = run->CollectedResources.Find(resource.resourceId);
    if (WrappingAdd(collected ? *collected : 0, resource.change) < 0) return false;
    return ChangeResourceExt::TryChangeResource(gameModel.InventoryGameModel, resource);
}

void ExecuteChangeResource(GameModel& gameModel, ResourceChange resource) {
    int& collected =
        Require(gameModel.LocationLevelsGameModel.ActiveLevel).CollectedResources.GetOrAdd(resource.resourceId);
    collected = WrappingAdd(collected, resource.change);
    CollectedResourceListUpdatedCallback::ExecuteCallback(gameModel);
}

}  // namespace ChangeCollectedResourceExt
}  // namespace Ostrevan
