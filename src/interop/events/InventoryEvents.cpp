/*
 * Tests and applies changes to resource counts, in the inventory or in what the running level has
 * collected. The changes themselves are left to `ChangeResourceExt` and
 * `ChangeCollectedResourceExt`; what is worked out here are the checks on the two events that can
 * serve as rewards.
 */
#include "interop/events/InventoryEvents.h"

#include <fmt/format.h>

#include "interop/events/ChangeResourceExt.h"
#include "interop/rules/RulesCheck.h"

namespace Ostrevan {

bool ChangeResourceEvent::Try(const GameModel& model) const {
    return ChangeResourceExt::TryChangeResource(model.InventoryGameModel, resource);
}

void ChangeResourceEvent::CheckReward(RulesCheck& check) const {
    check.ExpectResource(resource.resourceId, "resource.resourceId");
    check.ExpectAmount(resource.change, "resource.change");
}

void ChangeResourceEvent::ApplyExecute(GameModel& model) const {
    ChangeResourceExt::ExecuteChangeResource(model, resource);
}

bool ChangeResourcesEvent::Try(const GameModel& model) const {
    return ChangeResourceExt::TryChangeResources(model.InventoryGameModel, resources, Count());
}

void ChangeResourcesEvent::CheckReward(RulesCheck& check) const {
    check.ExpectAmount(Count(), "Count");
    // The loop below has nothing to check in an empty list, so that case is caught here.
    check.Expect(resources.Length() > 0, "resources", "The event gives at least one resource.");
    const RulesCheck::Step list(check, "resources");
    for (size_t i = 0; i < resources.size(); ++i) {
        const RulesCheck::Step at(check, i);
        check.ExpectResource(resources[i].resourceId, "resourceId");
        const int change = resources[i].change;
        // Widened before multiplying, since 2,000,000 times 2,000 is 4,000,000,000, more than a
        // 32-bit `int` holds.
        const long long amount = static_cast<long long>(change) * Count();
        // `change` is tested by itself too: -5 with a `Count` of -2 gives 10, which would pass as
        // a product.
        check.Expect(change >= 1 && amount <= RulesCheck::MAX_AMOUNT, "change",
                     fmt::format("Times the Count of {}, it must be from 1 to {}, not {}.", Count(),
                                 RulesCheck::MAX_AMOUNT, amount));
    }
}

bool ChangeResourcesEvent::GivesTheSame(const ChangeResourcesEvent& other) const {
    // Order matters: the same resources listed in another order count as different.
    return std::ranges::equal(resources, other.resources) && Count() == other.Count();
}

void ChangeResourcesEvent::ApplyExecute(GameModel& model) const {
    ChangeResourceExt::ExecuteChangeResources(model, resources, Count());
}

bool PickUpResourceEvent::Try(const GameModel& model) const {
    return ChangeCollectedResourceExt::TryChangeResource(model, resource);
}

void PickUpResourceEvent::ApplyExecute(GameModel& model) const {
    ChangeCollectedResourceExt::ExecuteChangeResource(model, resource);
}

}  // namespace Ostrevan
