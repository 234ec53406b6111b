#include "interop/events/RegisterTypes.h"

#include "interop/events/CharacterEvents.h"
#include "interop/events/InventoryEvents.h"
#include "interop/events/LocationLevelEvents.h"
#include "interop/events/RewardEvents.h"
#include "interop/events/SpellEvents.h"
#include "runtime/reflection/TypeOf.h"

namespace Ostrevan {

// Saves and the backend hold these names: never change one.
void RegisterInteropTypes() {
    TypeModule("Ostrevan.Interop")
        .Add<ChangeResourceEvent, ChangeResourcesEvent, PickUpResourceEvent>("Ostrevan.Interop.ChangeEvents.Inventory")
        .Add<SetCharacterSelectionEvent, SwapCharacterSelectionOrderEvent, UpgradeCharacterEvent,
             AddCharacterRewardExperienceEvent>("Ostrevan.Interop.ChangeEvents.Characters")
        .Add<SetSpellSelectionEvent, UpgradeSpellEvent>("Ostrevan.Interop.ChangeEvents.Spells")
        .Add<PurchaseCharacterLevelEvent, PurchaseSpellLevelEvent>("Ostrevan.Interop.ChangeEvents.Complex")
        .Add<SelectLevelEvent, PlaySelectedLevelEvent, ChangeActiveLevelStatusEvent, RefreshSpellCardsEvent,
             RevivePlayerEvent, EndActiveLevelEvent>("Ostrevan.Interop.ChangeEvents.LocationLevels")
        .Add<ClaimDailyRewardEvent, ClaimAllDailyRewardsEvent, IncrementDailyRewardEvent, RewardGroupEvent>(
            "Ostrevan.Interop.ChangeEvents.Rewards")
        .Add<LogInEvent>("Ostrevan.Interop.ChangeEvents.LogIn");
}

}  // namespace Ostrevan
