#pragma once

#include <span>

#include "interop/model/GameModel.h"
#include "interop/rules/Reward.h"

namespace Ostrevan {

/// The rules of the inventory. Each `Execute…` relies on its `Try…`.
namespace ChangeResourceExt {

/// Refuses a change of 0, an unknown resource, and more taken than is held. A hidden resource accepts the rest.
[[nodiscard]] bool TryChangeResource(const InventoryGameModel& inventory, ResourceChange resource);
/// Tests each change, `count` times over, against what the changes before it leave. A change that does not fit in
/// 32 bits is refused.
[[nodiscard]] bool TryChangeResources(const InventoryGameModel& inventory, std::span<const ResourceChange> resources,
                                      int count = 1);
void ExecuteChangeResource(GameModel& gameModel, ResourceChange resource);
void ExecuteChangeResources(GameModel& gameModel, std::span<const ResourceChange> resources, int count);

/// Tests each cost against what the costs before it leave.
[[nodiscard]] bool TrySpendResources(const InventoryGameModel& inventory, std::span<const ResourceCost> costs);
void ExecuteSpendResources(GameModel& gameModel, std::span<const ResourceCost> costs);

}  // namespace ChangeResourceExt

/// The rules of what the running level has collected.
namespace ChangeCollectedResourceExt {

[[nodiscard]] bool TryChangeResource(const GameModel& gameModel, ResourceChange resource);
void ExecuteChangeResource(GameModel& gameModel, ResourceChange resource);

}  // namespace ChangeCollectedResourceExt
}  // namespace Ostrevan
