/*
 * Tests and applies changes to resource counts, both in the inventory and in what a run has
 * collected. A list is tested with running counts, so that several changes to one resource are
 * judged together. Costs take the same path as changes, with their sign turned. The execute
 * functions do not repeat the test of the amount: they saturate, then post a callback for the
 * interface.
 */
#include "interop/events/ChangeResourceExt.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <vector>

#include "interop/events/CallbackHandler.h"
#include "interop/rules/InventoryModelConfig.h"

namespace Ostrevan {
namespace {

bool IsHeld(const InventoryGameModel& inventory, int resourceIndex) {
    return inventory.Resources && IsIndexOf(resourceIndex, inventory.Resources->Values);
}

// False for an index outside the config as well as for a hidden resource, whose count is neither
// tested nor changed here.
bool IsCounted(int resourceIndex) {
    const auto& resources = InventoryModelConfig::Current().resources;
    return IsIndexOf(resourceIndex, resources) && !resources[resourceIndex].hide;
}

ResourceChange Payment(const ResourceCost& cost) {
    // A cost of 30 becomes a change of -30. Wrapping keeps the negation of the smallest int
    // defined.
    return {cost.resourceId, WrappingSubtract(0, cost.count)};
}

/// The count after a change; none where it would not fit or would go below 0.
std::optional<int> CountAfter(int count, int change) {
    // With 5 held, a change of -5 leaves 0 and passes, while -6 gives none.
    const std::optional<int> after = CheckedAdd(count, change);
    return after && *after >= 0 ? after : std::nullopt;
}

/// Tests the changes in order, each against the count that those before it leave.
bool TryInOrder(const InventoryGameModel& inventory, const auto& changes) {
    std::vector<std::pair<int, int>> counts;  // by resource index; a list names a few
    for (const ResourceChange resource : changes) {
        // Covers what the running count does not: a change of 0, an unknown resource and a
        // different `gameConfigId`.
        if (!ChangeResourceExt::TryChangeResource(inventory, resource)) return false;
        const int index = resource.resourceId.resourceIndex;
        if (!IsCounted(index)) continue;

        auto entry = std::ranges::find(counts, index, &std::pair<int, int>::first);
        // The first mention of a resource starts from the inventory's count. `insert` returns the
        // new element's position, which stays usable even if the vector has moved.
        if (entry == counts.end()) entry = counts.insert(counts.end(), {index, inventory.ReadResource(index).Count});
        // With 10 held, two costs of 6 each pass alone, but the running count goes from 10 to 4
        // and the second is refused.
        const std::optional<int> after = CountAfter(entry->second, resource.change);
        if (!after) return false;
        entry->second = *after;
    }
    return true;
}

}  // namespace

namespace ChangeResourceExt {

bool TryChangeResource(const InventoryGameModel& inventory, ResourceChange resource) {
    const auto [index, gameConfigId] = resource.resourceId;
    if (resource.change == 0 || !IsHeld(inventory, index)) return false;
    // Hidden resources are accepted before the id and the amount are looked at.
    if (!IsCounted(index)) return true;

    const ResourceValue held = inventory.ReadResource(index);
    // A negative `gameConfigId` matches whatever is held; any other has to be the same.
    if (gameConfigId >= 0 && gameConfigId != held.GameConfigId) return false;
    return CountAfter(held.Count, resource.change).has_value();
}

bool TryChangeResources(const InventoryGameModel& inventory, std::span<const ResourceChange> resources, int count) {
    std::vector<ResourceChange> multiplied;
    multiplied.reserve(resources.size());
    for (const auto& [id, change] : resources) {
        // An overflowing product refuses the whole list, whereas `ExecuteChangeResources` would
        // saturate it.
        const std::optional<int> times = CheckedMultiply(change, count);
        if (!times) return false;
        multiplied.push_back({id, *times});
    }
    // With a `count` of 0 every product is 0, which is refused; an empty list passes.
    return TryInOrder(inventory, multiplied);
}

// A test has passed, so only the later members of a reward group can reach past it: they stop at the limit.
void ExecuteChangeResource(GameModel& gameModel, ResourceChange resource) {
    const int index = resource.resourceId.resourceIndex;
    // Hidden and unknown resources are skipped silently, without a callback.
    if (!IsCounted(index) || !IsHeld(gameModel.InventoryGameModel, index)) return;
    int& count = gameModel.InventoryGameModel.Resources->Values[index].Count;
    count = SaturatingAdd(count, resource.change);
    ResourceListUpdatedCallback::ExecuteCallback(gameModel);
}

void ExecuteChangeResources(GameModel& gameModel, std::span<const ResourceChange> resources, int count) {
    for (const auto& [id, change] : resources)
        ExecuteChangeResource(gameModel, {id, SaturatingMultiply(count, change)});
}

bool TrySpendResources(const InventoryGameModel& inventory, std::span<const ResourceCost> costs) {
    // The payments are computed as the list is walked. A cost of 0 becomes a change of 0, so it
    // refuses the list.
    return TryInOrder(inventory, costs | std::views::transform(Payment));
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
    // The change has to fit the run's own tally as well as the inventory: with 3 collected and 50
    // held, taking 4 is refused. A resource not collected yet counts as 0.
    if (!CountAfter(collected ? *collected : 0, resource.change)) return false;
    return ChangeResourceExt::TryChangeResource(gameModel.InventoryGameModel, resource);
}

void ExecuteChangeResource(GameModel& gameModel, ResourceChange resource) {
    int& collected =
        Require(gameModel.LocationLevelsGameModel.ActiveLevel).CollectedResources.GetOrAdd(resource.resourceId);
    // Only the run's tally changes here; the inventory receives it when the run ends.
    collected = SaturatingAdd(collected, resource.change);
    CollectedResourceListUpdatedCallback::ExecuteCallback(gameModel);
}

}  // namespace ChangeCollectedResourceExt
}  // namespace Ostrevan
